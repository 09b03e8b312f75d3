#pragma once

#include <functional>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// One level button of the map: its picture by the level's kind and state, its number (shown once the
// level is within reach), its stars and the event marker. A section's 13 buttons are kept and
// handed the levels of whichever section their cell shows.
struct MapBtn {
    int level = 0;
    Node* node = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    Text* levelText = nullptr;
    Image* starLv = nullptr;
    Node* huodong = nullptr;
    // Shown on a level within reach whose level file or list row is not there.
    Node* lock = nullptr;

    // The tap (MapBtn.SelectLevel): the map decides whether it opens the level.
    std::function<void(int level)> SelectLevel;
};

} // namespace sl
