#pragma once

#include "art/Color.h"

namespace sl::art {

// The four tones a coloured piece is drawn with.
struct Tones {
    Color base;
    Color light;
    Color dark;
    Color outline;
};

// The game's colours. Piece colours follow the piece colour type: 1 red ("A"), 2 yellow ("B"),
// 3 blue ("C"), 4 green ("D"), 5 purple ("E"), 6 orange ("F").
class Palette {
  public:
    // Colour type 1..6; anything else gives the neutral caramel tones.
    static Tones candy(int colourType);
    static Tones caramel();
    static Tones chocolate();
    static Tones wood();
    static Tones stone();
    static Tones ice();
    static Tones gold();
    static Tones jam();
    static Tones metal();
    static Color shadow() { return {0.05f, 0.02f, 0.08f, 0.35f}; }
    static Color ink() { return Color::hex(0x3A1E12); }
};

} // namespace sl::art
