#pragma once

#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of one task entry of the daily-task panel ("bg_ft/Obj1" … "bg_ft/Obj3" in
// assets/Panels/ChallengePanel.json): the task's picture, title, progress bar and count, up to three
// rewards ("reward1" … "reward3", each a picture and an "x" count), the claim button Btn1 and the
// replace button Btn2 with its price.
struct ChallengeObjDetail {
    struct Reward {
        Node* node = nullptr;
        Image* Image_Image = nullptr;
        Text* num_Text = nullptr;
    };

    Node* node = nullptr;
    Image* Icon_Image = nullptr;
    Text* Title_Text = nullptr;
    Node* Fill = nullptr;
    Text* Progress_Text = nullptr;
    std::array<Reward, 3> rewards;
    Button* Btn1_Button = nullptr;
    Image* Btn1_Image = nullptr;
    Button* Btn2_Button = nullptr;
    Image* Btn2_Image = nullptr;

    void Bind(const PanelBinder& bind, const std::string& path) {
        bind(node, path);
        bind(Icon_Image, path + "/Icon");
        bind(Title_Text, path + "/Title");
        bind(Fill, path + "/Bar/Fill");
        bind(Progress_Text, path + "/Bar/Progress");
        for (std::size_t k = 0; k < rewards.size(); ++k) {
            const std::string reward = path + "/reward" + std::to_string(k + 1);
            bind(rewards[k].node, reward);
            bind(rewards[k].Image_Image, reward + "/Image");
            bind(rewards[k].num_Text, reward + "/num");
        }
        bind(Btn1_Button, path + "/Btn1");
        bind(Btn1_Image, path + "/Btn1");
        bind(Btn2_Button, path + "/Btn2");
        bind(Btn2_Image, path + "/Btn2");
    }
};

// The members of the daily-task panel's layout: its title, the line on replacing, the close button,
// the three entries and the placeholder shown when no slot holds a task.
struct ChallengePanelDetail {
    Text* title_Text = nullptr;
    Text* Tip_Text = nullptr;
    Button* S_CloseButton_Button = nullptr;
    std::array<ChallengeObjDetail, 3> objs;
    Node* NoTask = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(title_Text, "bg_ft/TitleBar/title");
        bind(Tip_Text, "bg_ft/Tip");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
        for (std::size_t i = 0; i < objs.size(); ++i)
            objs[i].Bind(bind, "bg_ft/Obj" + std::to_string(i + 1));
        bind(NoTask, "bg_ft/NoTask");
    }
};

} // namespace sl
