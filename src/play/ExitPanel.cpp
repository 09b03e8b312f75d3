/*
 * Asks the player to confirm leaving and carries it out. InitUI fills the texts and does the
 * counting, the close and continue buttons only close the panel, and the sure button picks the way
 * out from the current scene.
 */
#include "play/ExitPanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DeviceClock.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

namespace {

constexpr int kCountedFromLevel = 24;

} // namespace

ExitPanel::~ExitPanel() {
    // A newer panel may have taken the pointer over already, and then it stays.
    if (panel == this)
        panel = nullptr;
}

bool ExitPanel::InLevel(EnumSceneType scene) {
    return scene != EnumSceneType::MainScene && scene != EnumSceneType::LevelScene &&
           scene != EnumSceneType::None;
}

void ExitPanel::InitUI() {
    panel = this;
    DataManager& data = context_.data;
    detail.Remark_Text->setText(
        languageText(InLevel(data.ChangeSceneType) ? "ExitUIRemark2" : "ExitUIRemark1"));
    detail.CostText_Text->setText("-1");
    if (data.iSelectNowLv < kCountedFromLevel)
        return;
    data.exitCount += 1;
    // The count has just gone up, so from 0 the 2nd, 4th and 6th openings pass. Openings that fail
    // the other conditions still advance it.
    if (data.exitCount % 2 == 0 && data.GetDBKey(DbKeys::db_ADFree, 0) != 1 && context_.platformAndroid &&
        DataManager::b_isGoolge) {
        const std::string key = DbKeys::FB_inadsnum(context_.deviceClock.dayStamp());
        data.SaveDBKey(key, data.GetDBKey(key, 0) + 1);
    }
}

void ExitPanel::closeSelf() {
    if (inFront())
        ui().ClosePanel(true, false);
}

void ExitPanel::OnS_Close_Button() {
    closeSelf();
}

void ExitPanel::OnContinue_Button() {
    closeSelf();
}

void ExitPanel::OnSure_Button() {
    // Ignores a press while the panel is going away or another one lies above it.
    if (removed() || ui().Top() != this)
        return;
    switch (context_.data.ChangeSceneType) {
    case EnumSceneType::MainScene:
    case EnumSceneType::None:
        if (context_.quitApp)
            context_.quitApp();
        break;
    case EnumSceneType::LevelScene:
        if (context_.changeScene)
            context_.changeScene(EnumSceneType::MainScene);
        break;
    default:
        if (context_.changeScene)
            context_.changeScene(EnumSceneType::LevelScene);
        break;
    }
}

} // namespace sl
