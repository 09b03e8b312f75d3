#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Node;
class Text;

// The members of the level-complete banner's layout (assets/Panels/TipWinPanel.json).
struct TipWinPanelDetail {
    Node* Banner = nullptr;
    Text* Title_Text = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Banner, "Banner");
        bind(Title_Text, "Banner/Title");
    }
};

} // namespace sl
