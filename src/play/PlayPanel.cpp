/*
 * Fills the level panel from the selected level and turns a start tap into a change to the game
 * screen. InitUI does the whole set-up and runs again when a panel above closes, so it must stand
 * repeated calls. The started_ flag links start and exit: it decides whether the booster choices
 * survive the closing.
 */
#include "play/PlayPanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "play/LevelGoalText.h"
#include "play/LevelRecord.h"
#include "progress/UserManager.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <exception>

namespace sl {

PlayPanel::~PlayPanel() {
    if (panel == this)
        panel = nullptr;
}

// A stored -1 or 7 shows three stars, just as 3 does.
int PlayPanel::StarsShown(int stored) {
    return stored >= 0 && stored <= 2 ? stored : 3;
}

void PlayPanel::InitUI() {
    panel = this;
    DataManager& data = context_.data;
    if (data.iSelectNowLv <= 0)
        data.iSelectNowLv = 1;
    level_ = data.iSelectNowLv;
    // Set before fillTexts, which hands the level manager to the goal text.
    context_.level.iLevelIndex = level_;
    // A fault in the texts (a missing table row) is logged; the boosters are still set up.
    try {
        fillTexts();
    } catch (const std::exception& error) {
        Log::get().error("the level panel of level {} could not show its texts: {}", level_, error.what());
    }
    data.bBuyPlaySkill = false;
    const std::array<Node*, 3> nodes{detail.S_SkillPlayButton1, detail.S_SkillPlayButton2,
                                     detail.S_SkillPlayButton3};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Created on the first run only; a repeated InitUI keeps the objects and just initialises
        // them again with types 9, 10 and 11.
        if (!buttons_[i])
            buttons_[i] = std::make_unique<SkillPlayBtn>(
                SkillPlayBtn::Services{data, context_.user, ui(),
                                       [this](const std::string& key) { return text(key); },
                                       context_.playSound},
                canvas(), *nodes[i]);
        buttons_[i]->InitSkill(9 + static_cast<int>(i));
    }
}

void PlayPanel::fillTexts() {
    std::string caption = text("Level_Interface_Level");
    // Replaces the first %s only: "Level %s" for level 12 becomes "Level 12". A caption without
    // one is shown unchanged.
    if (auto at = caption.find("%s"); at != std::string::npos)
        caption.replace(at, 2, std::to_string(level_));
    detail.Title_Text->setText(caption);
    detail.GoalText_Text->setText(LevelGoalText::Build(context_.data, context_.level, level_,
                                                       LevelGoalText::Where::LevelPanel,
                                                       [this](const std::string& key) { return text(key); }));
    // A level with nothing stored reads as 0 and shows no stars; a stored 2 lights the first two.
    const int stars = StarsShown(context_.data.GetDBKey(DbKeys::DB_LevelStar_(level_), 0));
    detail.Star1->visible = stars >= 1;
    detail.Star2->visible = stars >= 2;
    detail.Star3->visible = stars >= 3;
}

void PlayPanel::OnResume() {
    InitUI();
}

void PlayPanel::OnStartButton() {
    if (!inFront())
        return;
    if (context_.record)
        context_.record->Reset(context_.deviceClock.now());
    UserManager& user = context_.user;
    // Either condition is enough to start: power of at least iCutLove, or infinite time above
    // zero. Nothing is deducted here.
    if (user.getPower() < user.iCutLove && user.getLoveInfinite() <= 0)
        return;
    // Must be set before the panel closes, since OnExit clears the booster choices when it finds
    // this false.
    started_ = true;
    ui().ClosePanel(true, false);
    if (context_.changeScene)
        context_.changeScene(EnumSceneType::GameScene);
}

void PlayPanel::OnS_CloseButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

void PlayPanel::OnExit() {
    if (started_)
        return;
    DataManager& data = context_.data;
    data.bSelectPlaySkill1 = data.bSelectPlaySkill2 = data.bSelectPlaySkill3 = false;
}

} // namespace sl
