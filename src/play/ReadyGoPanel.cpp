/*
 * Fills the banner shown at a level's start and ends it after a fixed time. InitUI writes the
 * texts, stamps the start time in the level's record and starts a sequence that waits and then
 * calls Close. The level run is fetched anew from LevelRun::action in each step, so without one no
 * text is set and no timer starts.
 */
#include "play/ReadyGoPanel.h"

#include "board/BoardScene.h"
#include "board/PassLevel.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "play/LevelGoalText.h"
#include "play/LevelRecord.h"
#include "play/LevelRun.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

ReadyGoPanel::~ReadyGoPanel() {
    // Another banner may have taken the pointer since, so only its own entry is cleared.
    if (panel == this)
        panel = nullptr;
}

void ReadyGoPanel::InitUI() {
    panel = this;
    LevelRun* run = LevelRun::action;
    if (run == nullptr)
        return;
    run->Sound("ui_infoboard_in");
    LevelManager& level = run->level();
    std::string caption = run->Text("Level_Interface_Level");
    // Only the first "%s" is replaced: "Level %s" on level 12 becomes "Level 12".
    if (auto at = caption.find("%s"); at != std::string::npos)
        caption.replace(at, 2, std::to_string(level.iLevelIndex));
    detail.Level_Text->setText(std::move(caption));
    detail.Target_Text->setText(
        LevelGoalText::Build(run->data(), level, level.iLevelIndex, LevelGoalText::Where::ReadyBanner,
                             [run](const std::string& key) { return run->Text(key); }));
    run->context().record.StampStart(run->context().deviceClock.now());
    sequences().start(closeLater());
}

Sequence ReadyGoPanel::closeLater() {
    co_await Wait{iCloseTime};
    Close();
}

void ReadyGoPanel::Close() {
    if (closed)
        return;
    closed = true;
    LevelRun* run = LevelRun::action;
    if (run != nullptr) {
        run->passLevel().isLevelStart = true;
        run->Sound("ui_infoboard_out");
        run->BannerClosing();
    }
    // ClosePanel is not told which panel to close, so it is called only while this banner is on
    // top.
    if (ui().Top() == this)
        ui().ClosePanel(true, false);
    if (run != nullptr && run->level().isOpenGuide && run->StartGuide)
        run->StartGuide();
}

void ReadyGoPanel::OnExit() {
    if (LevelRun* run = LevelRun::action)
        run->ReadyBannerClosed();
}

} // namespace sl
