#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace sl {

// A board-sized grid of owned objects indexed [row, column] (row 0 at the bottom). Objects move
// between slots (falls, belts) and leave them (removal) without copying.
template <typename T>
class OwnedGrid final {
  public:
    OwnedGrid() = default;
    OwnedGrid(int rows, int columns) : rows_(rows), columns_(columns), revision_(++lastStamp_) {
        slots_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
        columnStamps_.resize(static_cast<std::size_t>(columns));
        for (auto& stamp : columnStamps_)
            stamp = ++lastStamp_;
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return slots_.empty(); }
    bool inside(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }

    // The object at a slot, or nullptr when the slot is empty or outside the grid.
    T* get(int row, int column) const {
        return inside(row, column) ? slots_[index(row, column)].get() : nullptr;
    }
    // The same for a slot known to be inside the grid (whole-board sweeps).
    T* at(int row, int column) const {
        assert(inside(row, column));
        return slots_[index(row, column)].get();
    }
    void put(int row, int column, std::unique_ptr<T> object) {
        assert(inside(row, column));
        changed(column);
        slots_[index(row, column)] = std::move(object);
    }
    std::unique_ptr<T> take(int row, int column) {
        assert(inside(row, column));
        changed(column);
        return std::move(slots_[index(row, column)]);
    }
    // Moves whatever stands at one slot to another, which must be empty.
    void move(int fromRow, int fromColumn, int toRow, int toColumn) {
        if (fromRow == toRow && fromColumn == toColumn)
            return;
        assert(!get(toRow, toColumn));
        put(toRow, toColumn, take(fromRow, fromColumn));
    }
    void clear() {
        slots_.clear();
        columnStamps_.clear();
        rows_ = 0;
        columns_ = 0;
        revision_ = ++lastStamp_;
    }

    // Grows with every change of what stands where, so readers can tell the grid is as they saw it;
    // never repeats, not even across grids.
    std::uint64_t revision() const { return revision_; }
    // The same for one column.
    std::uint64_t columnStamp(int column) const { return columnStamps_[static_cast<std::size_t>(column)]; }

    // Every occupied slot in storage order (rows from the bottom, columns from the left).
    template <typename F>
    void forEach(F&& visit) const {
        for (const auto& slot : slots_)
            if (slot)
                visit(*slot);
    }

  private:
    void changed(int column) {
        revision_ = ++lastStamp_;
        columnStamps_[static_cast<std::size_t>(column)] = revision_;
    }
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::unique_ptr<T>> slots_;
    std::uint64_t revision_ = 0;
    std::vector<std::uint64_t> columnStamps_;
    static inline std::uint64_t lastStamp_ = 0;
};

} // namespace sl
