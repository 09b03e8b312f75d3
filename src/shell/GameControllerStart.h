#pragma once

#include <string>
#include <vector>

namespace sl {

class Game;

// The first half of start-up: the configuration tables, the screen registry, the stored power time,
// and the font and language of every text. Reached through `instance`.
class GameControllerStart final {
  public:
    static inline GameControllerStart* instance = nullptr;

    explicit GameControllerStart(Game& game);
    ~GameControllerStart();
    GameControllerStart(const GameControllerStart&) = delete;
    GameControllerStart& operator=(const GameControllerStart&) = delete;

    // A missing or malformed table (or clip table) is a DataError, thrown before anything else starts.
    void Init();
    // DataManager.LoadPowerTime: the stored "iPowerTimeDKey", stored as 0 when it is 0.
    void LoadPowerTime();

    // The text font of each language (by LanguageType): the window finds each by name, with glyphs
    // for that language's script.
    std::vector<std::string> lLanguage{"Fonts/CJK-Simplified", "Fonts/Latin", "Fonts/CJK-Traditional",
                                       "Fonts/CJK-Korean",     "Fonts/Latin", "Fonts/CJK-Japanese",
                                       "Fonts/Latin"};

  private:
    Game& game_;
};

} // namespace sl
