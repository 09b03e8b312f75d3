/*
 * Builds a PayManager on the stage's data and registers the progress and result panels, with
 * callbacks that append scene changes, sounds and music to the stage's own lists.
 */
#include "play/ResultPanelsStage.h"

#include "play/PlayStage.h"
#include "play/ResultPanels.h"
#include "progress/PayManager.h"
#include "progress/ProgressPanels.h"

namespace sl {

ResultPanelsStage::ResultPanelsStage(PlayStage& stage) {
    // Captures the stage by reference and is handed to both the PayManager and the result panels,
    // so the stage must outlive them.
    const auto changeScene = [&stage](EnumSceneType scene) {
        stage.scenes.push_back(scene);
        if (stage.onChangeScene)
            stage.onChangeScene(scene);
    };
    // Created before the result panels are registered, because they receive the raw pointer from
    // pay_.
    pay_ = std::make_unique<PayManager>(stage.data, stage.level, stage.user(), stage.ads, stage.deviceClock,
                                        PayManager::Hooks{.ChangeScene = changeScene});
    registerProgressPanels(stage.ui(), {stage.data, stage.user(), stage.deviceClock});
    registerResultPanels(
        stage.ui(), pay_.get(),
        ResultPanelContext{.data = stage.data,
                           .level = stage.level,
                           .user = stage.user(),
                           .clock = stage.deviceClock,
                           .analytics = stage.analytics,
                           .bReplay = bReplay,
                           .iReplay = iReplay,
                           .playSound = [&stage](const std::string& key) { stage.sounds.push_back(key); },
                           .ReturnLevelMusic = [&stage] { stage.music.push_back(LevelMusic::Level); },
                           .ChangeScene = changeScene});
}

// Defined here, where PayManager.h is included: the unique_ptr needs the complete type to delete
// it.
ResultPanelsStage::~ResultPanelsStage() = default;

} // namespace sl
