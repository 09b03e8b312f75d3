/*
 * Gives the panel tests a complete small interface that needs no shipped data. Every test writes
 * its own panel list and layouts into a temporary folder, from which the templates are read, and
 * the shared canvas has the dark mask that lies behind panels. A scripted finger feeds presses and
 * releases through the clock's input step, so taps arrive frame by frame as in the running game.
 * Tests call makeUI() before opening panels, and then move time on with frames() or seconds().
 */
#pragma once

#include "data/DataManager.h"
#include "platform/GameClock.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UITemplates.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace sl::test {

// A data root of its own per test, with the files the test writes.
class DataDir {
  public:
    DataDir() {
        // The process id separates test programs running at once and the counter separates the
        // folders within one, so no two tests share files.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("sugarlane-shell-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~DataDir() { std::filesystem::remove_all(path_); }
    // A copy would name the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    void write(const std::string& relative, const std::string& text) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes with this statement, so the text can be read as soon as
        // write() returns.
        std::ofstream(file) << text;
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The finger as a player moves it: events are fed at the start of the next frame.
class ScriptedFinger {
  public:
    explicit ScriptedFinger(GameClock& clock) {
        // The clock keeps a callback that points to this object, so no frame may run after the
        // finger is destroyed.
        clock.setInput([this] {
            input.beginFrame();
            // At most one event is delivered per frame. A tap therefore needs two frames, and a
            // second tap queued at once waits until the first is done.
            if (!pending_.empty()) {
                pending_.front()(input);
                pending_.erase(pending_.begin());
            }
        });
    }
    // Press at a canvas point in one frame and release there in the next (screen = canvas size).
    void tap(float canvasX, float canvasY) {
        // Canvas points count from the centre with y upwards, screen points from the top left with
        // y downwards. The canvas point (0, -150) becomes half the width and half the height plus
        // 150.
        const float x = canvasX + UICanvas::kReferenceSize.x / 2;
        const float y = UICanvas::kReferenceSize.y / 2 - canvasY;
        pending_.push_back([x, y](Input& in) { in.fingerDown(x, y); });
        pending_.push_back([x, y](Input& in) { in.fingerUp(x, y); });
    }

    Input input;

  private:
    std::vector<std::function<void(Input&)>> pending_;
};

// Panels used by the stack tests: a plain dialog, a full-screen one, and their hooks recorded.
inline const char* kTestPanelList = R"({"infoList": [
    {"panelTypeString": "Pause", "path": "Panels/PausePanel"},
    {"panelTypeString": "Win", "path": "Panels/WinPanel"},
    {"panelTypeString": "Lose", "path": "Panels/LosePanel"},
    {"panelTypeString": "RateUs", "path": "Panels/RateUsPanel"},
    {"panelTypeString": "Setting", "path": "Panels/MissingPanel"}]})";

// The name must match the panel's file, because tests look the node up by it. The button's centre
// lies at (0, -150), which is where the tests tap once a panel stands at y = 0.
inline std::string dialogLayout(const std::string& name) {
    return R"({"name": ")" + name + R"(", "size": [400, 500], "image": "Img/Panel/frame",
      "children": [
        {"name": "bg_ft", "size": [360, 440], "children": [
          {"name": "Title", "y": 180, "text": {"key": "TITLE_KEY"}},
          {"name": "RetrytButton", "y": -150, "size": [200, 80], "image": "Img/Panel/button", "button": true}]}]})";
}

class PanelFixture : public ::testing::Test {
  protected:
    PanelFixture() {
        data.write("UIPanelType.json", kTestPanelList);
        // No file is written for Panels/MissingPanel, so the list names Setting but opening it
        // fails.
        for (const char* name : {"PausePanel", "WinPanel", "LosePanel", "RateUsPanel"})
            data.write(std::string("Panels/") + name + ".json", dialogLayout(name));
        mask = &canvas.createChild(canvas.root(), "Mask", UICanvas::kReferenceSize);
        canvas.add<Image>(*mask).setSprite("UI/panel/mask");
        mask->visible = false;
    }

    // The panel list is read and the text source handed over here, so both must be set beforehand.
    // A second call replaces the UI, and panel classes registered on the old one have to be
    // registered again.
    UI& makeUI() {
        ui = std::make_unique<UI>(
            UIContext{.clock = clock, .templates = templates, .input = &finger.input, .text = text},
            resources);
        ui->SetCanvas(&canvas);
        return *ui;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            clock.advanceFrame();
    }
    void seconds(double s) { clock.advanceSeconds(s); }

    // The folder comes first because the resources read from it, and the UI comes last so that it
    // is destroyed before the canvas, templates and clock it works with.
    DataDir data;
    Resources resources{data.path()};
    // The run's flags, fresh for every test.
    DataManager dataManager{resources};
    GameClock clock;
    ScriptedFinger finger{clock};
    UITemplates templates{resources};
    UICanvas canvas;
    Node* mask = nullptr;
    TextSource text;
    std::unique_ptr<UI> ui;
};

} // namespace sl::test
