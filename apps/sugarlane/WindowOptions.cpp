#include "WindowOptions.h"

#include "platform/WebPageOpener.h"
#include "platform/sdl/SdlQuestion.h"
#include "shell/LanguageType.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sl {

namespace {

// A screenshot run steps every frame up to its time, so the time is bounded: an hour of game time
// (216 000 frames) is far more than any look at the game needs. "nan" would pass a plain range check
// (it compares false with everything), and a run that waits for it never ends.
constexpr double kLongestScreenshotWait = 3600;

CLI::Validator screenshotSeconds() {
    return CLI::Validator(
        [](const std::string& text) {
            double value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0 ||
                value > kLongestScreenshotWait)
                return "'" + text + "' is not a number of seconds from 0 to 3600";
            return std::string();
        },
        "SECONDS");
}

} // namespace

void addWindowOptions(CLI::App& app, WindowOptions& options) {
    addLaunchOptions(app, options.launch);
    app.get_option("--save")->description(
        "The player's save file (a --screenshot run without it plays on a save in memory)");
    app.parse_complete_callback([&app, &options] { options.saveGiven = app.count("--save") > 0; });
    app.add_option("--level", options.level,
                   "Open the game screen of this level at once (no life is asked for)")
        ->check(CLI::Range(1, 100000));
    std::vector<std::string> languages;
    for (LanguageType type : allLanguageTypes())
        languages.emplace_back(languageColumn(type));
    app.add_option("--lang", options.language, "Show the texts of this language column, for this run only")
        ->check(CLI::IsMember(languages));
    app.add_flag("--mute", options.mute, "No sound or music this run (the stored switches stay as they are)");
    auto* screenshot = app.add_option(
        "--screenshot", options.screenshot,
        "Draw offscreen on the fixed step, save the frame as this PNG file after --after seconds, exit");
    app.add_option("--after", options.after, "Seconds of game time from the first frame to the screenshot")
        ->capture_default_str()
        ->check(screenshotSeconds())
        ->needs(screenshot);
    app.add_option(
           "--drag", options.drags,
           "Drag a piece: \"ROW COL DIRECTION@SECONDS\" or \"ROW COL DIRECTION@fFRAME\" (row 0 at the "
           "bottom; up, down, left or right; game time or frames from the game screen's first frame). "
           "Repeatable; a run with drags closes the level hint and claims unlocked boosters by itself")
        ->check(CLI::Validator(
            [](const std::string& text) {
                std::string error;
                return ScriptedDrag::parse(text, &error) ? std::string() : error;
            },
            "DRAG"));
    app.add_flag(
        "--skip-tutorial", options.skipTutorial,
        "Tap the level tutorial's skip button when its first step shows, as sugarlane-cli play does");
    app.add_flag("--print-board", options.printBoard,
                 "At exit, print the game screen's board, moves, score, stars and goals as "
                 "sugarlane-cli play prints them");
    app.add_option("--game-page", options.gamePage,
                   "The game's own web page, which the rate prompt opens (an http or https address)")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                return IsWebAddress(text) ? std::string() : "'" + text + "' is not an http or https address";
            },
            "URL"));
    app.add_option("--width", options.width, "Window width in points")
        ->capture_default_str()
        ->check(CLI::Range(135, 8192));
    app.add_option("--height", options.height, "Window height in points")
        ->capture_default_str()
        ->check(CLI::Range(240, 8192));
}

WindowGame::Options WindowOptions::toRun() const {
    WindowGame::Options run;
    run.dataDir = launch.dataDir;
    // A screenshot is a look at the game, not a session of the player's: without --save it plays on a
    // save in memory, so neither its first-run steps nor its level touch the real save.
    if (screenshot.empty() || saveGiven)
        run.savePath = launch.savePath;
    run.seed = launch.seed;
    run.level = level;
    run.language = language;
    run.mute = mute;
    if (!screenshot.empty())
        run.screenshot = screenshot;
    run.after = after;
    for (const std::string& text : drags)
        if (auto drag = ScriptedDrag::parse(text))
            run.drags.push_back(*drag);
    run.printBoard = printBoard;
    run.skipTutorial = skipTutorial;
    run.width = width;
    run.height = height;
    run.gamePage = gamePage;
    // A player at the window is asked about a damaged save; a screenshot run just refuses it.
    if (screenshot.empty())
        run.askFreshStart = [](const DamagedSaveOffer& offer) {
            return SdlQuestion::ask(offer.title, offer.text, offer.freshStart, offer.quit);
        };
    return run;
}

} // namespace sl
