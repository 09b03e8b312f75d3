#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// The small pieces effects throw about, each one picture of 40 × 40 pixels: "spark", "star",
// "confetti" and "crumb" in a colour (0 gold, 1..6 the candy colours), a "tear" and a "heart".
// The picture library names them "Particle/" + kind + "/" + colour ("Particle/tear/0").
class ParticlePainter {
  public:
    static constexpr int kSize = 40;
    static constexpr int kColours = 7;
    static std::span<const std::string_view> kinds();
    // Whether a kind comes in every colour (else in colour 0 alone).
    static bool coloured(std::string_view kind) { return kind != "tear" && kind != "heart"; }
    static std::optional<Image> draw(std::string_view kind, int colour);
};

} // namespace sl::art
