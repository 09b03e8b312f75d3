#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The daily-task pictures "Img/challenge/" + icon (120 × 120): one badge per task kind, named
// "task_" + kind as the task table names them.
class ChallengePainter {
  public:
    static constexpr int kSize = 120;
    static std::span<const std::string_view> icons();
    static std::optional<Image> draw(std::string_view icon);
};

} // namespace sl::art
