/*
 * Keeps the cells of a board in one flat vector, row after row, and turns row and column numbers
 * into positions in it.
 */
#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace sl {

// A board-sized array indexed [row, column]; row 0 is the bottom row, column 0 the leftmost.
template <typename T>
class Grid final {
    static_assert(!std::is_same_v<T, bool>, "vector<bool> hands out no references; use Grid<char>");

  public:
    Grid() = default;
    Grid(int rows, int columns, const T& fill = T())
        : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows) * columns, fill) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return cells_.empty(); }
    bool inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    // The caller must pass a cell that is inside the grid; the assertion checks this only in
    // builds without NDEBUG.
    T& at(int row, int column) {
        assert(inside(row, column));
        return cells_[index(row, column)];
    }
    const T& at(int row, int column) const {
        assert(inside(row, column));
        return cells_[index(row, column)];
    }

  private:
    // With 9 columns, row 2, column 3 is cell 2 * 9 + 3 = 21. Widening before the multiplication
    // keeps the product out of int arithmetic.
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

} // namespace sl
