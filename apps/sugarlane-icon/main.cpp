// Draws the game's desktop icon and writes it as a PNG file: run by the build, installed beside the
// desktop entry.
#include "art/AppIconPainter.h"
#include "art/PngEncoder.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sugarlane-icon OUT.png\n";
        return 2;
    }
    if (!sl::art::PngEncoder::write(sl::art::AppIconPainter::icon(), argv[1])) {
        std::cerr << "sugarlane-icon: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
