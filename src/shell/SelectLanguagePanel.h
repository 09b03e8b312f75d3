#pragma once

#include "shell/SelectLanguagePanelBase.h"

#include <string>

namespace sl {

class Game;
class StyledText;

// The language panel (panel type SelectLanguage): one toggle per language, the current one on.
// Switching a toggle on shows that language from now on, stores it and redraws the title; the
// settings panel shows the new language once this panel has closed.
class SelectLanguagePanel final : public SelectLanguagePanelBase {
  public:
    explicit SelectLanguagePanel(Game& game);

    void InitUI() override;
    void OnToggle(LanguageType type) override;
    void OnS_CloseButton() override;
    void OnExit() override;

    // The language whose toggle is on.
    LanguageType shownOn() const { return on_; }

  private:
    void showToggles();
    void drawTitle();

    Game& game_;
    StyledText* title_ = nullptr;
    LanguageType on_ = LanguageType::English;
};

} // namespace sl
