/*
 * Loads the tables and clips first, then registers the screens and reads the stored power time,
 * and sets the language last.
 */
#include "shell/GameControllerStart.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "shell/Game.h"
#include "shell/LanguageSettings.h"
#include "shell/RunFlags.h"
#include "shell/SceneManager.h"

namespace sl {

GameControllerStart::GameControllerStart(Game& game) : game_(game) {
    if (!instance)
        instance = this;
}

GameControllerStart::~GameControllerStart() {
    if (instance == this)
        instance = nullptr;
}

void GameControllerStart::Init() {
    game_.data().LocalStaticLoadData();
    game_.loadClips();
    game_.scenes().InitSceneInfo();
    LoadPowerTime();
    LanguageSettings& language = game_.language();
    // The language number is the index into the seven fonts: 5 picks "Fonts/CJK-Japanese". at()
    // throws std::out_of_range for a number outside 0 to 6.
    language.LoadLanguage(lLanguage.at(static_cast<std::size_t>(language.LanguageTp)));
}

void GameControllerStart::LoadPowerTime() {
    DataManager& data = game_.data();
    game_.flags().iPowerTime = data.GetDBKey(DbKeys::iPowerTimeDKey, 0);
    if (game_.flags().iPowerTime == 0)
        data.SaveDBKey(DbKeys::iPowerTimeDKey, 0);
}

} // namespace sl
