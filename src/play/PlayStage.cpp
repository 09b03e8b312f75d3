/*
 * Assembles the parts a level needs and plays one level at a time on them. The constructor loads
 * the tables and sets up the panel stack and the player's managers once. Play and PlayText then
 * drop the previous level, build a board, and start a level run and a driver on it. Both of those
 * work on the board, so it is made first and dropped last.
 */
#include "play/PlayStage.h"

#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "play/LevelRun.h"
#include "play/PlayPanels.h"
#include "ui/Image.h"

namespace sl {

namespace {

// Only a 0, which a missing key also reads as, is replaced by 2; a save holding another value
// keeps it.
std::unique_ptr<SettingsStore> storeOf(std::unique_ptr<SettingsStore> given) {
    auto store = given ? std::move(given) : SettingsStore::openInMemory();
    // As start-up does: levels 1 … 100 play their variant files.
    if (store->getInt("DB_Level_10_Type", 0) == 0)
        store->setInt("DB_Level_10_Type", 2);
    if (store->getInt("DB_Level_Type", 0) == 0)
        store->setInt("DB_Level_Type", 2);
    return store;
}

} // namespace

PlayStage::PlayStage() : PlayStage(Options{}) {}

// Members are initialised in the header's order, so store and data exist before level takes them.
PlayStage::PlayStage(Options options)
    : resources(options.dataDir), randoms(options.seed), store(storeOf(std::move(options.store))),
      data(resources), level(data, *store, deviceClock, randoms.rules), templates(resources),
      language_(std::move(options.language)) {
    data.setSettingsStore(store.get());
    data.LocalStaticLoadData();
    clips = ClipTable::load(resources);

    Node& mask = canvas.createChild(canvas.root(), "Mask", UICanvas::kReferenceSize);
    canvas.add<Image>(mask).setSprite("UI/panel/mask");
    mask.visible = false;
    UIContext context{
        .clock = clock, .templates = templates, .input = &input, .text = [this](const std::string& key) {
            // A key with no text in the chosen language is shown as the key itself.
            const std::string text = data.dDataLanguage.get(key, language_);
            return text.empty() ? key : text;
        }};
    ui_ = std::make_unique<UI>(context, resources);
    ui_->SetCanvas(&canvas);
    registerPlayPanels(*ui_);

    challenges_ = std::make_unique<ChallengeStore>(data.DB(), data.dDataChallenge);
    UserManager::Hooks hooks;
    hooks.playSound = [this](std::string_view key) { sounds.emplace_back(key); };
    user_ =
        std::make_unique<UserManager>(data.DB(), deviceClock, *challenges_, data.dDataAwardCatalogue, hooks);
    user_->LoadFromStore();
}

PlayStage::~PlayStage() {
    Leave();
    ui_.reset();
}

// The driver and the run were handed the board, and the run the panel stack too, so both go before
// the panels are cleared and the board is destroyed.
void PlayStage::Leave() {
    driver_.reset();
    run_.reset();
    if (ui_)
        ui_->ClearUI();
    board_.reset();
}

void PlayStage::buildBoard() {
    BoardScene::Services services{data, level, clock, clips, randoms.rules, boardSounds_};
    services.input = &input;
    board_ = std::make_unique<BoardScene>(services, world_);
}

void PlayStage::startRun() {
    PlayContext context{.board = *board_,
                        .world = world_,
                        .ui = *ui_,
                        .user = *user_,
                        .deviceClock = deviceClock,
                        .ads = ads,
                        .analytics = analytics,
                        .leaderboard = leaderboard,
                        .record = record,
                        .playSound = [this](const std::string& key) { sounds.push_back(key); },
                        .playMusic = [this](LevelMusic track) { music.push_back(track); },
                        .changeScene =
                            [this](EnumSceneType scene) {
                                // Recorded first, so a callback that reads scenes finds the new
                                // screen as the last entry.
                                scenes.push_back(scene);
                                if (onChangeScene)
                                    onChangeScene(scene);
                            }};
    run_ = std::make_unique<LevelRun>(std::move(context), hud);
    run_->Start();
    driver_ = std::make_unique<BoardDriver>(*board_, clock, finger);
}

void PlayStage::Play(int levelNumber) {
    Leave();
    data.iSelectNowLv = levelNumber;
    buildBoard();
    board_->Start(true);
    // Thrown before startRun, so run_ stays null and playing() returns false.
    if (board_->buildError())
        throw *board_->buildError();
    startRun();
}

void PlayStage::PlayText(std::string_view text, const std::string& fileName, int levelNumber) {
    Leave();
    data.iSelectNowLv = levelNumber;
    // The text must be in level before the board starts; Start gets false here, where Play passes
    // true to have the file loaded.
    level.LoadLevelText(text, fileName);
    buildBoard();
    board_->Start(false);
    startRun();
}

} // namespace sl
