/*
 * Holds the level panel's typed pointers, null until Bind finds them below bg_ft. PlayPanelBase
 * attaches handlers to the start and close buttons, so both must be bound before that. PlayPanel
 * fills the texts and switches the star nodes on or off.
 */
#pragma once

#include "ui/PanelBinder.h"

namespace sl {

class Button;
class Node;
class Text;

// The members of the level panel's layout (assets/Panels/PlayPanel.json), bound by child path.
struct PlayPanelDetail {
    Text* Title_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;
    Node* Star1 = nullptr;
    Node* Star2 = nullptr;
    Node* Star3 = nullptr;
    Text* GoalText_Text = nullptr;
    // Kept as plain nodes because PlayPanel::InitUI passes each one to a SkillPlayBtn.
    Node* S_SkillPlayButton1 = nullptr;
    Node* S_SkillPlayButton2 = nullptr;
    Node* S_SkillPlayButton3 = nullptr;
    Button* StartButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
        bind(Star1, "bg_ft/Stars/Star1");
        bind(Star2, "bg_ft/Stars/Star2");
        bind(Star3, "bg_ft/Stars/Star3");
        bind(GoalText_Text, "bg_ft/GoalBg/GoalText");
        bind(S_SkillPlayButton1, "bg_ft/SkillGroup/S_SkillPlayButton1");
        bind(S_SkillPlayButton2, "bg_ft/SkillGroup/S_SkillPlayButton2");
        bind(S_SkillPlayButton3, "bg_ft/SkillGroup/S_SkillPlayButton3");
        bind(StartButton_Button, "bg_ft/StartButton");
    }
};

} // namespace sl
