#pragma once

#include "platform/TweenStep.h"

#include <cstddef>
#include <span>
#include <vector>

namespace sl {

// The steps of one tween in the order they were added. Most tweens are a fall, a pop or a fade of
// a step or a few: those stay inside the tween, so building and playing one allocates nothing;
// longer timelines move to the heap as a whole.
class TweenSteps {
  public:
    // The inline slots stay unset until used: a fall is built, moved into the runner and dropped
    // without ever touching the three it does not need.
    TweenSteps() {}

    TweenStep& push_back(const TweenStep& step) {
        if (spilled_.empty() && size_ < kInline) {
            inline_[size_] = step;
            return inline_[size_++];
        }
        if (spilled_.empty())
            spilled_.assign(inline_, inline_ + size_);
        ++size_;
        return spilled_.emplace_back(step);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<TweenStep> all() { return {spilled_.empty() ? inline_ : spilled_.data(), size_}; }
    std::span<const TweenStep> all() const { return {spilled_.empty() ? inline_ : spilled_.data(), size_}; }

  private:
    static constexpr std::size_t kInline = 4;

    union {
        TweenStep inline_[kInline];
    };
    std::vector<TweenStep> spilled_;
    std::size_t size_ = 0;
};

} // namespace sl
