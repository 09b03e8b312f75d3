#pragma once

#include "board/BoardKinds.h"
#include "board/PassLevel.h"
#include "data/LevelTypes.h"
#include "platform/Camera.h"
#include "platform/DataError.h"

#include <functional>
#include <memory>
#include <optional>

namespace sl {

class BoardSounds;
class CalcScore;
class CandySpawner;
class ClipRunner;
class ClipTable;
class DataManager;
class DropController;
class EffectSpawner;
class GameClock;
class GameLogic;
class GribSpawner;
class Input;
class LevelManager;
class Node;
class Random;
class RemoveControlle;
class SkillController;
class SequenceRunner;
class TopSpawner;
class TweenRunner;
struct FrameTime;

// One game screen's board: owns the spawners, the drop controller, the controller that builds and
// ticks the board, and the board's display tree. Everything it makes lives exactly as long as it
// does, so each level (and each test) starts from nothing.
//
//   BoardScene board({data, level, clock, clips, randoms.rules, sounds}, worldRoot);
//   board.passLevel().present = true;   // the level controller is up (MarkLevelStarted: and started)
//   board.Start();                      // loads the level, builds the board next frame
//   clock.advanceSeconds(1);            // falls, refill and transfers run on the clock
//   board.candies().CandyAt(row, col)   // read the pieces
class BoardScene final {
  public:
    struct Services {
        DataManager& data;
        LevelManager& level;
        GameClock& clock;
        const ClipTable& clips;
        Random& rules;
        BoardSounds& sounds;
        // Screen size in pixels (the headless screen unless the window says otherwise).
        float screenWidth = 540;
        float screenHeight = 960;
        // The finger, in screen pixels; without one the board takes no input.
        const Input* input = nullptr;
        // What effects draw their particles from; without one the board keeps a source of its own.
        // Never the rules' source: effects must not shift the game.
        Random* presentation = nullptr;
    };

    // The middle of a nine-column board: every board's centre line, where the camera looks.
    static constexpr float kCentreLineX = 4 * 0.76f;

    // The display tree hangs under parent: Screen_play, then the board root with its layers.
    BoardScene(Services services, Node& parent);
    ~BoardScene();
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    // The game screen's start: with loadLevel the level manager loads the chosen level first; the
    // board is built at the end of the frame and GameLogic::GameReday set. A level that cannot be
    // played is reported through onBuildError (and kept in buildError()).
    void Start(bool loadLevel = true);
    // Starts with the level read from a level file's text instead of its file.
    void StartFromText(std::string text, std::string fileName);

    // The board at rest, as the level controller's isCanUseSkill asks: no piece moving, removing or
    // waiting, shaking, flying into a special or untouchable, and no top jumping or dropping; with
    // isCheckShake false the landing bounce is allowed.
    bool isCanUseSkill(bool isCheckShake) const;
    // isCanUseSkill(true) with no piece shaking before a four's special either, in one pass: the
    // board's stillness, tested every frame while the player may move.
    bool isStill() const { return atRest(true, true); }

    // Checks the loaded level against what the board needs before anything is built.
    void checkLevel() const;
    void reportBuildError(const DataError& error);
    // How errors name the level ("level 7").
    std::string levelFile() const;
    const std::optional<DataError>& buildError() const { return buildError_; }

    // Called by the start once the level is in, before the grid is built.
    std::function<void()> onRegisterScreens = [] {};
    std::function<void(const DataError&)> onBuildError = [](const DataError&) {};

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    float screenWidth() const { return services_.screenWidth; }
    float screenHeight() const { return services_.screenHeight; }

    DataManager& data() const { return services_.data; }
    LevelManager& level() const { return services_.level; }
    Random& rules() const { return services_.rules; }
    Random* presentation() const { return services_.presentation; }
    BoardSounds& sounds() const { return services_.sounds; }
    const ClipTable& clipTable() const { return services_.clips; }
    GameClock& clock() const { return services_.clock; }
    TweenRunner& tweens() const;
    SequenceRunner& sequenceRunner() const;
    ClipRunner& clipRunner() const;
    const FrameTime& frameTime() const;
    const BoardKinds& kinds() const { return kinds_; }
    PassLevel& passLevel() { return passLevel_; }
    const PassLevel& passLevel() const { return passLevel_; }
    const Input* input() const { return services_.input; }
    // The game screen's camera as the first frame fitted it: what the board is drawn with and what
    // the finger's screen pixels are read through.
    Camera camera() const;

    // The play area (PassLevel's Screen_play) and the board root inside it.
    Node& screenPlay() const { return *screenPlay_; }
    Node& root() const { return *root_; }

    GribSpawner& grib() const { return *grib_; }
    TopSpawner& tops() const { return *tops_; }
    CandySpawner& candies() const { return *candies_; }
    DropController& drop() const { return *drop_; }
    GameLogic& logic() const { return *logic_; }
    RemoveControlle& remove() const { return *remove_; }
    EffectSpawner& effects() const { return *effects_; }
    SkillController& skills() const { return *skills_; }
    CalcScore& score() const { return *score_; }

  private:
    bool atRest(bool isCheckShake, bool checkFourShake) const;
    Services services_;
    // The loaded level's visibleSize.
    const Size& size_;
    Node& parent_;
    BoardKinds kinds_;
    PassLevel passLevel_;
    std::optional<DataError> buildError_;
    Node* screenPlay_ = nullptr;
    Node* root_ = nullptr;
    std::unique_ptr<GribSpawner> grib_;
    std::unique_ptr<TopSpawner> tops_;
    std::unique_ptr<CandySpawner> candies_;
    std::unique_ptr<CalcScore> score_;
    std::unique_ptr<EffectSpawner> effects_;
    std::unique_ptr<SkillController> skills_;
    std::unique_ptr<RemoveControlle> remove_;
    std::unique_ptr<DropController> drop_;
    std::unique_ptr<GameLogic> logic_;
    std::uint64_t hook_ = 0;
};

} // namespace sl
