/*
 * Runs the short banner between winning and the rest of the win presentation. Opening it saves the
 * result and starts the banner clip and a timed close; when the time is up, a flag on the level
 * manager releases whatever waits for the banner. Without a current level run it only registers
 * itself.
 */
#include "play/TipWinPanel.h"

#include "board/BoardScene.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/ClipPlayer.h"
#include "platform/DeviceClock.h"
#include "play/LevelRun.h"
#include "progress/UserManager.h"
#include "ui/UI.h"

namespace sl {

TipWinPanel::TipWinPanel() = default;

TipWinPanel::~TipWinPanel() {
    clip_.reset();
    // Another banner may have registered since, and its pointer must survive.
    if (panel == this)
        panel = nullptr;
}

void TipWinPanel::InitUI() {
    panel = this;
    LevelRun* run = LevelRun::action;
    if (run == nullptr)
        return;
    DataManager& data = run->data();
    LevelManager& level = run->level();
    data.isreplay = false;
    data.DB().SaveDBKey(DbKeys::FB_isreplay, 0);

    clip_ = std::make_unique<ClipPlayer>(run->board().clipRunner(), run->board().clipTable(), "TipWinBanner");
    clip_->attach(detail.Banner);
    clip_->play("add", ClipLoop::Once);

    // The daily tasks switch on for good from level 25.
    DbKeyStore& db = data.DB();
    if (db.GetDBKey(DbKeys::DB_ChallengeOpen, 0) == 0 && level.iLevelIndex >= kChallengeLevel) {
        db.SaveDBKey(DbKeys::DB_ChallengeOpen, 1);
        if (run->AddChallenge)
            run->AddChallenge(1);
    }
    // Read again from the store, so the win that switches the tasks on also marks today's key.
    if (db.GetDBKey(DbKeys::DB_ChallengeOpen, 0) == 1 && !run->flags.bOpenChallenge) {
        const std::string today = DbKeys::DB_OpenChallengeUI(run->context().deviceClock.dayStamp());
        if (db.GetDBKey(today, 0) == 0)
            db.SaveDBKey(today, 1);
    }

    run->Sound("cheer");
    run->Music(LevelMusic::Win);
    run->context().user.SetLevelStarAndScore(level.iLevelIndex, level.iStarResult, level.LevelScore);
    sequences().start(closeLater());
}

Sequence TipWinPanel::closeLater() {
    co_await Wait{kShowSeconds};
    // The run is looked up afresh after the wait, since it may have ended meanwhile. The flag is
    // raised even if another panel is on top and this one stays open.
    if (LevelRun* run = LevelRun::action)
        run->level().isPlayTipWinUI = true;
    if (ui().Top() == this)
        ui().ClosePanel(true, false);
}

} // namespace sl
