#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The gold shop's pictures ("UI/shop/" + name): the six gold packs from a coin to a heap
// ("pack_0" … "pack_5"), the ads-free product, the sale badge and the frame of a chosen item ("mark").
class ShopPainter {
  public:
    static constexpr int kSize = 128;
    static constexpr int kPacks = 6;

    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name);
};

} // namespace sl::art
