#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Node;
class Text;

// The members of the level hint's layout (assets/Panels/HintPanel.json), bound by child path. The
// animation templates are the children Hint1, Hint2 … of Templates.
struct HintPanelDetail {
    Text* Title_Text = nullptr;
    Node* Anim = nullptr;
    Node* Templates = nullptr;
    Text* Explain_Text = nullptr;
    Button* OKButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(Anim, "bg_ft/Anim");
        bind(Templates, "bg_ft/Templates");
        bind(Explain_Text, "bg_ft/Explain");
        bind(OKButton_Button, "bg_ft/OKButton");
    }
};

} // namespace sl
