#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sl::art {

// The face the game's numbers are set in: DejaVu Sans Bold, rasterised by FreeType. Its digits all
// share one advance width, so a number's digits are spaced by that advance and never run into each
// other whatever the digits are.
class DigitFont final {
  public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // One character's coverage, 0..255 per pixel, rows top to bottom. (left, top) is where its
    // top-left pixel lies from the pen on the baseline (top counts upward).
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        float advance = 0;
        std::vector<std::uint8_t> coverage;
    };

    // The face opened once for the run; nullptr when the font file cannot be read.
    static DigitFont* shared();

    explicit DigitFont(const std::filesystem::path& file);
    ~DigitFont();
    DigitFont(const DigitFont&) = delete;
    DigitFont& operator=(const DigitFont&) = delete;

    bool opened() const { return face_ != nullptr; }
    // The character set so that its advance is `advance` pixels (digits share one advance).
    std::optional<Glyph> glyph(char32_t character, float advance);

  private:
    struct Library;
    std::unique_ptr<Library> library_;
    void* face_ = nullptr;
    std::mutex mutex_;
};

} // namespace sl::art
