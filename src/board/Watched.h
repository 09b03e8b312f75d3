#pragma once

#include <cstdint>
#include <type_traits>

namespace sl {

// Counts the writes that change what the board's scans read (a piece's state, colour, special or
// kind; a top's kind or fences). A scan that remembers the count it last saw can tell that nothing
// it reads has been written since, and answer as it did then.
class BoardChanges final {
  public:
    static std::uint64_t count() { return count_; }
    static void note() { ++count_; }

  private:
    static inline std::uint64_t count_ = 0;
};

// A field that reads as a plain T and notes every write that changes its value.
template <typename T>
class Watched final {
  public:
    Watched() = default;
    Watched(T value) : value_(value) {} // NOLINT: reads and writes as the plain field it stands for
    Watched(const Watched& other) : value_(other.value_) { BoardChanges::note(); }
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value) {
        if (!(value == value_)) {
            value_ = value;
            BoardChanges::note();
        }
        return *this;
    }

    operator T() const { return value_; } // NOLINT: see the constructor
    T get() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }
    decltype(auto) operator*() const requires std::is_pointer_v<T> { return *value_; }

  private:
    T value_{};
};

} // namespace sl
