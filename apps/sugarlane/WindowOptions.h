#pragma once

#include "common/LaunchOptions.h"
#include "window/WindowGame.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace sl {

// The window's own flags beside the common ones.
struct WindowOptions {
    LaunchOptions launch;
    // --save was given: a screenshot run keeps the player's own save untouched otherwise.
    bool saveGiven = false;
    int level = 0;
    std::string language;
    bool mute = false;
    std::string screenshot;
    double after = 1;
    std::vector<std::string> drags;
    bool printBoard = false;
    bool skipTutorial = false;
    int width = 540;
    int height = 960;
    std::string gamePage = std::string(kDefaultGamePage);

    // The run these flags describe (drags already checked by the parser).
    WindowGame::Options toRun() const;
};

void addWindowOptions(CLI::App& app, WindowOptions& options);

} // namespace sl
