/*
 * Gathers picture names from three sources, the layout files, the random loading pictures and a
 * list of names used by code, and looks each up in the PictureLibrary. Names are kept in pairs
 * with their origin so that a failure says where the name came from.
 */
#include "art/PictureLibrary.h"
#include "platform/Random.h"
#include "shell/LoadingPictures.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// Walks a layout depth first. An image is either a plain name or an object whose sprite field
// holds it; an object without that field adds an empty name, which is looked up like the others.
void collect(const nlohmann::json& node, const std::string& file,
             std::vector<std::pair<std::string, std::string>>& out) {
    if (node.contains("image")) {
        const auto& image = node["image"];
        out.emplace_back(file, image.is_string() ? image.get<std::string>() : image.value("sprite", ""));
    }
    // A node without children gets an empty array, which ends the recursion.
    for (const auto& child : node.value("children", nlohmann::json::array()))
        collect(child, file, out);
}

// The screens, the overlay and the shell's dialogs name only pictures the game can draw.
TEST(ShellPictures, EveryPictureOfTheShellsLayoutsAndCodeCanBeDrawn) {
    const std::filesystem::path root = SUGARLANE_TEST_DATA_DIR;
    std::vector<std::pair<std::string, std::string>> names;
    std::vector<std::filesystem::path> files{
        root / "Prefabs/UI/LoadingSceneUI.json", root / "Prefabs/UI/LoadFail.json",
        root / "Panels/SettingPanel.json",       root / "Panels/SelectLanguagePanel.json",
        root / "Panels/HelpPanel.json",          root / "Panels/PrivacyPolicyPanel.json",
        root / "Panels/TermsOfServicePanel.json"};
    // A new scene file is covered without touching this test, but whatever lies in this folder
    // must parse as JSON.
    for (const auto& entry : std::filesystem::directory_iterator(root / "Scenes"))
        files.push_back(entry.path());
    for (const auto& file : files)
        collect(nlohmann::json::parse(std::ifstream(file)), file.filename().string(), names);

    Random random(3);
    LoadingPictures pictures(random);
    for (int draw = 0; draw < 40; ++draw) {
        // Read before Draw, so the pair present from construction is checked too.
        names.emplace_back("loading pictures", pictures.pictureName(0));
        names.emplace_back("loading pictures", pictures.pictureName(1));
        pictures.Draw();
    }
    // No layout holds these names, so a picture newly set by code has to be added by hand.
    for (const char* shown : {"UI/settings_btn_Sound_on", "UI/settings_btn_Sound_off",
                              "UI/settings_btn_Audio_on", "UI/settings_btn_Audio_off", "UI/button/green",
                              "UI/button/grey", "UI/button/blue", "UI/panel/mask"})
        names.emplace_back("shell code", shown);

    ASSERT_GT(names.size(), 40u);
    const art::PictureLibrary& library = art::PictureLibrary::instance();
    for (const auto& [file, name] : names)
        EXPECT_TRUE(library.contains(name)) << file << ": " << name;
}

} // namespace
} // namespace sl::test
