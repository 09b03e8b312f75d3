/*
 * Ties the settings panel's widgets to named members, so panel code can use them without searching
 * the layout. The members stay null until Bind has run. Music, sound and push have a button and an
 * image on the same child, so a tap handler can also change the picture.
 */
#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Image;
class Text;

// The members of the settings panel's layout (assets/Panels/SettingPanel.json), bound by child path.
// Each sound switch is one picture with its knob drawn in.
struct SettingPanelDetail {
    Text* Title_Text = nullptr;
    Text* UserID_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;
    Button* MusicButton_Button = nullptr;
    Image* MusicButton_Image = nullptr;
    Button* SoundButton_Button = nullptr;
    Image* SoundButton_Image = nullptr;
    Button* PushToggle_Button = nullptr;
    Image* PushToggle_Image = nullptr;
    Button* LanguageButton_Button = nullptr;
    Button* HelpButton_Button = nullptr;
    Button* PrivacyButton_Button = nullptr;
    Button* TermsButton_Button = nullptr;
    Button* SupportButton_Button = nullptr;

    // The paths must match the layout's child names, so renaming a child there means changing its
    // path here. A switch passes its path twice, once per element kind.
    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(UserID_Text, "bg_ft/UserID");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
        bind(MusicButton_Button, "bg_ft/MusicButton");
        bind(MusicButton_Image, "bg_ft/MusicButton");
        bind(SoundButton_Button, "bg_ft/SoundButton");
        bind(SoundButton_Image, "bg_ft/SoundButton");
        bind(PushToggle_Button, "bg_ft/PushToggle");
        bind(PushToggle_Image, "bg_ft/PushToggle");
        bind(LanguageButton_Button, "bg_ft/LanguageButton");
        bind(HelpButton_Button, "bg_ft/HelpButton");
        bind(PrivacyButton_Button, "bg_ft/PrivacyButton");
        bind(TermsButton_Button, "bg_ft/TermsButton");
        bind(SupportButton_Button, "bg_ft/SupportButton");
    }
};

} // namespace sl
