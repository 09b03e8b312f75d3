/*
 * Opens a font face through FreeType and renders single characters as coverage bitmaps, sized by
 * advance width instead of point size. If the library or the face fails to open, face_ stays null,
 * which shared() reports as nullptr and glyph() as nullopt. glyph() loads a character twice:
 * unscaled to read its advance, then rendered at the size worked out from it.
 */
#include "art/DigitFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace sl::art {

struct DigitFont::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle)
            FT_Done_FreeType(handle);
    }
};

DigitFont* DigitFont::shared() {
    static DigitFont font(kFontFile);
    return font.opened() ? &font : nullptr;
}

DigitFont::DigitFont(const std::filesystem::path& file) : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->handle) != 0) {
        library_->handle = nullptr;
        return;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_->handle, file.string().c_str(), 0, &face) == 0)
        face_ = face;
}

// The face is closed here, before the member library_ is destroyed and shuts FreeType down.
DigitFont::~DigitFont() {
    if (face_)
        FT_Done_Face(static_cast<FT_Face>(face_));
}

std::optional<DigitFont::Glyph> DigitFont::glyph(char32_t character, float advance) {
    if (!face_ || advance <= 0)
        return std::nullopt;
    // Each load overwrites the face's one glyph slot, so the lock is held until the coverage has
    // been copied out.
    std::lock_guard lock(mutex_);
    auto face = static_cast<FT_Face>(face_);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0)
        return std::nullopt;
    // The advance in font units gives the size at which the glyph is `advance` pixels wide.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->advance.x <= 0)
        return std::nullopt;
    // With 2048 units per em and a glyph advance of 1024, an advance of 20 pixels needs an em of
    // 40. FreeType takes that in 64ths of a point, 2560, and at 72 dpi a point is one pixel.
    const double emPixels = advance * face->units_per_EM / static_cast<double>(face->glyph->advance.x);
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0)
        return std::nullopt;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] =
                bitmap.buffer[y * bitmap.pitch + x];
    return glyph;
}

} // namespace sl::art
