/*
 * Collects the picture names the in-game display can ask for and checks each against the picture
 * library, without opening a screen. The names come from four places: the layout file, walked by
 * collect, fixed lists, the praise table with its effect frames, and the goal keys of the loaded
 * data. They all go into one list that is checked at the end, where a repeated name is merely
 * checked twice.
 */
#include "art/PictureLibrary.h"
#include "data/DataManager.h"
#include "platform/Resources.h"
#include "play/Bubble.h"
#include "play/BubblePictures.h"
#include "play/GameUI.h"
#include "play/HudEffect.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// Walks the layout depth first, adding a node's own pictures before those of its children. An
// image is either a plain name or an object with a "sprite" member; an object without one adds an
// empty name, which is checked like the rest.
void collect(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.contains("image")) {
        const auto& image = node["image"];
        out.push_back(image.is_string() ? image.get<std::string>() : image.value("sprite", ""));
    }
    // The member tests must come first: reading a missing key of a const JSON object with [] is
    // undefined.
    if (node.contains("button") && node["button"].is_object() && node["button"].contains("pressed"))
        out.push_back(node["button"]["pressed"].get<std::string>());
    // A node without children yields an empty array here, which ends the recursion.
    for (const auto& child : node.value("children", nlohmann::json::array()))
        collect(child, out);
}

// The in-game display names only pictures the game draws: its layout, the counters' digits and
// marks, the boss bar, the praise words and their particles, and every goal picture a key can ask for.
TEST(HudPictures, EveryPictureTheInGameDisplayShowsCanBeDrawn) {
    const std::filesystem::path root = SUGARLANE_TEST_DATA_DIR;
    std::vector<std::string> names;
    collect(nlohmann::json::parse(std::ifstream(root / "Prefabs/UI/GamePanelUI.json")), names);
    // The bound is inclusive because the finished mark is itself a numbered picture after the
    // digits.
    for (int digit = 0; digit <= Bubble::kFinishedMark; ++digit)
        names.push_back("UI/goal/" + std::to_string(digit));
    for (const char* shown : {"UI/hud/goal", "UI/hud/boss_track", "UI/hud/boss_fill", "UI/icon/lock",
                              "UI/hud/add", "UI/hud/count", "UI/icon/star", "UI/panel/mask", "Effect/glow/3"})
        names.push_back(shown);
    for (const GameUI::Praise& praise : GameUI::praises()) {
        names.push_back("Praise/" + std::string(praise.word));
        // The empty effect is tested in the loop condition, so a praise without particles adds
        // only its word.
        for (int frame = 0; frame < HudEffect::kFrames && !praise.effect.empty(); ++frame)
            names.push_back(HudEffect::frame(std::string(praise.effect), frame));
    }
    for (int frame = 0; frame < HudEffect::kFrames; ++frame)
        names.push_back(HudEffect::frame("star", frame));

    Resources resources(root);
    DataManager data(resources);
    data.LocalStaticLoadData();
    std::size_t goals = 0;
    for (const auto& [key, table] : data.htDataCache) {
        names.push_back(BubblePictures::PictureOf(data, key, BubblePictures::ObjTypeOf(data, key)));
        ++goals;
    }
    // Without this an empty cache would pass with no goal picture checked.
    ASSERT_GT(goals, 50u);

    const art::PictureLibrary& library = art::PictureLibrary::instance();
    // EXPECT keeps the loop going, so one run reports every missing picture.
    for (const std::string& name : names)
        EXPECT_TRUE(library.contains(name)) << name;
}

} // namespace
} // namespace sl::test
