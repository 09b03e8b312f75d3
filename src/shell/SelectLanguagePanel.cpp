/*
 * Keeps the chosen language in on_ and repaints the toggles and title from it. A tap passes the
 * choice to the language settings before the title is redrawn, because drawTitle takes its text
 * and font from there.
 */
#include "shell/SelectLanguagePanel.h"

#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/SettingPanel.h"
#include "shell/StyledText.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

namespace sl {

SelectLanguagePanel::SelectLanguagePanel(Game& game) : game_(game) {}

void SelectLanguagePanel::InitUI() {
    title_ = &canvas().attach<StyledText>(*detail.Title, *detail.Title_Text);
    // A stored language that matches no column shows English as on.
    on_ = parseLanguageColumn(game_.language().Language).value_or(LanguageType::English);
    showToggles();
    drawTitle();
}

void SelectLanguagePanel::showToggles() {
    // The enum value is the index into the toggle arrays, so each language's value must stay below
    // kLanguages.
    for (LanguageType type : allLanguageTypes())
        detail.Toggle_Image.at(static_cast<std::size_t>(type))
            ->setSprite(type == on_ ? "UI/button/green" : "UI/button/blue");
}

void SelectLanguagePanel::drawTitle() {
    LanguageSettings& language = game_.language();
    language.SetLanguageFont(title_, language.LanguageColor.at(0), language.LanguageColor.at(1), 0.f,
                             "Language_Title", "Public");
}

void SelectLanguagePanel::OnToggle(LanguageType type) {
    // A toggle of the group that is on already stays on and changes nothing.
    if (!inFront() || type == on_)
        return;
    on_ = type;
    game_.language().ChooseLanguage(languageColumn(type));
    showToggles();
    drawTitle();
}

void SelectLanguagePanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

void SelectLanguagePanel::OnExit() {
    // Both checks are needed: the settings panel must exist and still be open before its texts are
    // refilled.
    if (SettingPanel::panel && ui().IsOpen(UIPanelType::Setting))
        SettingPanel::panel->RefreshTexts();
}

} // namespace sl
