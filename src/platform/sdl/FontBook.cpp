/*
 * Opens fonts through SDL_ttf and chooses the face a text is set in. The constructor opens one
 * probe font per face at size 16. faceFor decodes the text and asks the Latin probe about its
 * characters beyond ASCII; font then opens the chosen face at the wanted size on first use and
 * keeps it in a map. Callers get plain pointers that stay owned by the book, so they must not
 * close them or use them after it is gone.
 */
#include "platform/sdl/FontBook.h"

#include "platform/sdl/SdlError.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace sl {

void FontBook::CloseFont::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontBook::FontBook(std::filesystem::path latin, std::filesystem::path cjk)
    : latin_(std::move(latin)), cjk_(std::move(cjk)) {
    latinProbe_ = open(Face::Latin, 16);
    cjkProbe_ = open(Face::Cjk, 16);
}

FontBook::~FontBook() = default;

FontBook::OwnedFont FontBook::open(Face face, int pixelSize) const {
    OwnedFont font(TTF_OpenFontIndex(path(face).string().c_str(), pixelSize, 0));
    if (!font)
        throw SdlError("Could not open the font " + path(face).string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    return font;
}

bool FontBook::needsGlyph(char32_t character) {
    // Code points below 0x20 and from 0x7F to 0x9F are control characters; 0xA0, the no-break
    // space, needs a glyph again.
    return character >= 0x20 && !(character >= 0x7F && character < 0xA0);
}

bool FontBook::provides(Face face, char32_t character) const {
    TTF_Font* probe = face == Face::Latin ? latinProbe_.get() : cjkProbe_.get();
    return TTF_GlyphIsProvided32(probe, static_cast<Uint32>(character)) != 0;
}

FontBook::Face FontBook::faceFor(std::string_view utf8) const {
    // One character the Latin face lacks switches the whole text. The CJK probe is not asked, so a
    // character neither face has also gives Cjk.
    for (char32_t c : decodeUtf8(utf8))
        if (c >= 0x80 && needsGlyph(c) && !provides(Face::Latin, c))
            return Face::Cjk;
    return Face::Latin;
}

TTF_Font* FontBook::font(Face face, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and -5 share the entry for 1, and 600 shares the
    // one for 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& slot = fonts_[{face, pixelSize}];
    // If open throws, the slot stays empty and the next call tries again.
    if (!slot)
        slot = open(face, pixelSize);
    return slot.get();
}

std::u32string FontBook::decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E4 B8 AD starts as 0x4, becomes 0x138, then
            // 0x4E2D.
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Steps over the lead byte alone, so the bytes after it are read afresh: E4 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace sl
