#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Node;
class Text;

// The members of the ready banner's layout (assets/Panels/ReadyGoPanel.json), bound by child path.
struct ReadyGoPanelDetail {
    Node* Banner = nullptr;
    Text* Level_Text = nullptr;
    Text* Target_Text = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Banner, "Banner");
        bind(Level_Text, "Banner/TitleBar/Level");
        bind(Target_Text, "Banner/Target");
    }
};

} // namespace sl
