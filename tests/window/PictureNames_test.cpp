// Every picture the game names on the board and on its panels is one the art room draws, so the
// window never falls back to a missing-picture mark.
#include "art/PictureLibrary.h"
#include "board/BoardDriver.h"
#include "board/BoardScene.h"
#include "board/MoveType.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "shell/GameScene.h"
#include "shell/HeadlessGame.h"
#include "ui/UICanvas.h"
#include "ui/UITemplate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace sl::test {
namespace {

const std::filesystem::path kData = SUGARLANE_TEST_DATA_DIR;

bool drawn(const std::string& picture) {
    return picture.empty() || art::PictureLibrary::instance().contains(picture);
}

std::string pathOf(const Node& node) {
    std::string path = node.name();
    for (const Node* up = node.parent(); up != nullptr; up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

// Missing picture name → where it was first seen.
using Missing = std::map<std::string, std::string>;

void collect(const Node& node, const std::string& where, Missing& missing) {
    if (!drawn(node.picture))
        missing.emplace(node.picture, where + ": " + pathOf(node));
    for (const auto& child : node.children())
        collect(*child, where, missing);
}

std::string listed(const Missing& missing) {
    std::string out;
    for (const auto& [name, where] : missing)
        out += "\n  \"" + name + "\" on " + where;
    return out;
}

// Level files by the number the game opens them for: "lv7_1" is level 7, "lv101" level 101. Of the
// drawn levels past the first sixty only every twentieth is taken (they use no piece, layer or
// transfer the first sixty do not), so that playing them stays short.
std::vector<std::pair<int, std::filesystem::path>> shippedLevels() {
    std::vector<std::pair<int, std::filesystem::path>> levels;
    for (const auto& entry : std::filesystem::directory_iterator(kData / "Data/level")) {
        const std::string stem = entry.path().stem().string();
        const int number = std::stoi(stem.substr(2));
        if (number <= 60 || number == 101 || number % 20 == 0)
            levels.emplace_back(number, entry.path());
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each shipped level is played in the game for a few hinted moves while every frame of its game
// screen is looked over: the board's cells, layers, outline, pieces, specials made on the way,
// effects and score bubbles, and the display and panels on the screen's canvas.
TEST(PictureNames, EveryPictureOnTheBoardOfEveryShippedLevelIsDrawn) {
    const auto levels = shippedLevels();
    ASSERT_GE(levels.size(), 10u);
    Missing missing;
    for (const auto& [number, file] : levels) {
        HeadlessGame headless({.dataDir = kData, .seed = 7});
        const std::string where = file.filename().string();
        headless.clock().setDraw([&] {
            if (GameScene* screen = headless.gameScreen()) {
                collect(screen->world(), where, missing);
                collect(screen->canvas().root(), where, missing);
            }
        });
        headless.PlayLevel({.number = number, .text = readFile(file), .fileName = file.string()});
        BoardDriver& driver = headless.driver();
        ASSERT_TRUE(driver.WaitUntilReady(20)) << where;
        ASSERT_GT(headless.board().width(), 0) << where;
        int moves = 0;
        for (int attempt = 0; attempt < 3 && driver.WaitUntilReady(20); ++attempt) {
            // A tutorial's swap step takes its own swap.
            auto hint = headless.board().remove().stalemate().BestHint();
            if (const auto tutorial = headless.tutorialSwap())
                hint = MoveMap{{tutorial->first, static_cast<OrientationType>(tutorial->second)}};
            if (!hint)
                break;
            for (const auto& [at, direction] : *hint)
                if (direction != OrientationType::NONE &&
                    driver.Drag(at.r(), at.c(), static_cast<MoveType>(direction)))
                    ++moves;
            driver.RunToRest(30);
        }
        EXPECT_GT(moves, 0) << where << ": no hinted move was taken";
        headless.clock().setDraw(nullptr);
    }
    EXPECT_TRUE(missing.empty()) << "pictures the art room does not draw:" << listed(missing);
}

// Returns how many pictures the layout names.
int collect(const UITemplateNode& node, const std::string& where, Missing& missing) {
    int pictures = 0;
    if (node.image && !node.image->sprite.empty()) {
        ++pictures;
        if (!drawn(node.image->sprite))
            missing.emplace(node.image->sprite, where + "/" + node.name);
    }
    if (node.button && !node.button->pressed.empty()) {
        ++pictures;
        if (!drawn(node.button->pressed))
            missing.emplace(node.button->pressed, where + "/" + node.name + " (pressed)");
    }
    for (const UITemplateNode& child : node.children)
        pictures += collect(child, where + "/" + node.name, missing);
    return pictures;
}

TEST(PictureNames, EveryPictureThePanelsAndScreensNameIsDrawn) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kData / "Panels"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kData / "Prefabs"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    ASSERT_GE(files.size(), 20u);
    Missing missing;
    int pictures = 0;
    for (const auto& file : files) {
        const UITemplate layout = UITemplate::parse(nlohmann::json::parse(readFile(file)), file.string());
        pictures += collect(layout.root(), file.filename().string() + ": ", missing);
    }
    EXPECT_GT(pictures, 100);
    EXPECT_TRUE(missing.empty()) << "pictures the art room does not draw:" << listed(missing);
}

} // namespace
} // namespace sl::test
