#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace sl {

// The game's two typefaces, opened at each pixel size asked for: DejaVu Sans for Latin, Greek and
// Cyrillic scripts and the WenQuanYi Micro Hei collection for Chinese, Japanese and Korean. A text is
// set in DejaVu unless DejaVu lacks one of its characters, so a string never mixes faces and a
// Latin word stays in the Latin face. Needs a live SdlSystem.
class FontBook final {
  public:
    enum class Face { Latin, Cjk };

    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Throws SdlError when a font file cannot be opened.
    FontBook(std::filesystem::path latin = kLatinFont, std::filesystem::path cjk = kCjkFont);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    Face faceFor(std::string_view utf8) const;
    // The face chosen for the text at a pixel size (at least 1).
    TTF_Font* font(Face face, int pixelSize);
    TTF_Font* fontFor(std::string_view utf8, int pixelSize) { return font(faceFor(utf8), pixelSize); }

    // Whether a face has a glyph for a character.
    bool provides(Face face, char32_t character) const;
    // Characters that need no glyph: line breaks, tabs and other controls.
    static bool needsGlyph(char32_t character);
    // The characters of a UTF-8 text; a byte that starts no valid character reads as U+FFFD.
    static std::u32string decodeUtf8(std::string_view utf8);

  private:
    struct CloseFont {
        void operator()(TTF_Font* font) const;
    };
    using OwnedFont = std::unique_ptr<TTF_Font, CloseFont>;

    OwnedFont open(Face face, int pixelSize) const;
    const std::filesystem::path& path(Face face) const { return face == Face::Latin ? latin_ : cjk_; }

    std::filesystem::path latin_;
    std::filesystem::path cjk_;
    // One font of each face kept open just to ask which glyphs it has.
    OwnedFont latinProbe_;
    OwnedFont cjkProbe_;
    std::map<std::pair<Face, int>, OwnedFont> fonts_;
};

} // namespace sl
