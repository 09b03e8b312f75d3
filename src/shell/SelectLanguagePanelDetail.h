#pragma once

#include "shell/LanguageType.h"
#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class Button;
class Image;
class Node;
class Text;

// The members of the language panel's layout (assets/Panels/SelectLanguagePanel.json): the title,
// the close button, and one toggle per language under "bg_ft/Toggles", named by its column.
struct SelectLanguagePanelDetail {
    static constexpr std::size_t kLanguages = 7;

    Text* Title_Text = nullptr;
    Node* Title = nullptr;
    Button* S_CloseButton_Button = nullptr;
    // By LanguageType.
    std::array<Button*, kLanguages> Toggle_Button{};
    std::array<Image*, kLanguages> Toggle_Image{};

    void Bind(const PanelBinder& bind) {
        bind(Title_Text, "bg_ft/TitleBar/Title");
        bind(Title, "bg_ft/TitleBar/Title");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
        for (LanguageType type : allLanguageTypes()) {
            const std::string path = "bg_ft/Toggles/" + std::string(languageColumn(type));
            bind(Toggle_Button.at(static_cast<std::size_t>(type)), path);
            bind(Toggle_Image.at(static_cast<std::size_t>(type)), path);
        }
    }
};

} // namespace sl
