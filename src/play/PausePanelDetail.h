#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Text;

// The members of the pause panel's layout (assets/Panels/PausePanel.json), bound by child path. Each
// switch is one picture, its knob drawn in: right with the colour when on, left and grey when off.
struct PausePanelDetail {
    Text* LevelText_Text = nullptr;
    Button* S_Muisc_Button2_Button = nullptr;
    Image* S_Muisc_Button2_Image = nullptr;
    Button* S_Sound_Button2_Button = nullptr;
    Image* S_Sound_Button2_Image = nullptr;
    Button* ResumeButton_Button = nullptr;
    Button* ResetButton_Button = nullptr;
    Button* QuitButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(LevelText_Text, "bg_ft/LevelText");
        bind(S_Muisc_Button2_Button, "bg_ft/S_Muisc_Button2");
        bind(S_Muisc_Button2_Image, "bg_ft/S_Muisc_Button2");
        bind(S_Sound_Button2_Button, "bg_ft/S_Sound_Button2");
        bind(S_Sound_Button2_Image, "bg_ft/S_Sound_Button2");
        bind(ResumeButton_Button, "bg_ft/ResumeButton");
        bind(ResetButton_Button, "bg_ft/ResetButton");
        bind(QuitButton_Button, "bg_ft/QuitButton");
    }
};

} // namespace sl
