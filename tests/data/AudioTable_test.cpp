/*
 * Checks the shipped Audio table from two sides: its own rows must be well formed, and the sound
 * keys used elsewhere must be found in it. Those keys come from a list kept here by hand and from
 * the sound column of three board tables. Each test parses the tables afresh, so the tests share
 * no state and can run in any order.
 */
#include "data/DataTable.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sl {
namespace {

DataTable shippedTable(const std::string& name) {
    return DataTable::parse(Resources(SUGARLANE_TEST_DATA_DIR).readText("Data/" + name), "Data/" + name);
}

TEST(AudioTable, EverySoundNamesAClip) {
    DataTable audio = shippedTable("Audio");
    EXPECT_EQ(audio.columns(), (std::vector<std::string>{"key", "name"}));
    std::size_t sounds = 0;
    for (const DataRow& row : audio) {
        // Skipped rows are not counted either, so the minimum at the end is about real sounds.
        if (row.key().empty())
            continue; // the final line feed
        ++sounds;
        std::string name = row.get("name");
        EXPECT_EQ(name.find_first_of(" \t\r/"), std::string::npos) << row.key() << ": \"" << name << "\"";
        // The suffix is optional, so it is cut before the emptiness test; a name of just ".mp3"
        // ends up empty and fails.
        if (name.ends_with(".mp3"))
            name.resize(name.size() - 4);
        EXPECT_FALSE(name.empty()) << row.key() << " names no clip";
    }
    EXPECT_GT(sounds, 50u);
}

// A key that is newly played from code has to be added to this list by hand, or its absence from
// the table goes unnoticed here.
TEST(AudioTable, HasEverySoundTheGamePlays) {
    std::vector<std::string> keys{
        // panels, rewards, the win and lose sequences
        "button", "reward", "cheer", "ui_shop_buy", "ui_star", "ui_win", "ui_winStar_1", "ui_winStar_2",
        "ui_winStar_3", "ui_lose", "ui_infoboard_in", "ui_infoboard_out", "ui_level_unlock",
        "ui_reward_7days", "ui_box2", "fly_in", "ui_add_5moves", "ui_add_shill", "ui_add_shill_c",
        "wheel_rot_start", "wheel_rot_end",
        // swaps, falls, cascades and the praise voices
        "switch_sound_2", "candy_fall4", "candy_shuffle", "candy_shuffling", "combo_sound1", "good", "great",
        "nice", "perfect", "amazing", "wonderful",
        // specials and boosters
        "striped_created", "candy_compose_c", "candy_count", "wcc", "line_blast", "striped_cross_1",
        "wrapped_explosion", "skill_x", "skill_c_match", "skill_c_big", "colorbomb_idle", "item_spoon",
        "item_straw", "item_spray",
        // blockers
        "flea_jump_to_candy", "flea_jump_to_remove", "flea_jump_to_break", "obstacle_woodbox",
        "Candy_launcher_1", "Candy_launcher_2", "circle_candy_grow", "item_wobble_jelly", "cake_1"};
    DataTable audio = shippedTable("Audio");
    for (const std::string& key : keys)
        EXPECT_TRUE(audio.has(key)) << key;
}

TEST(AudioTable, EveryRemovalAndHitSoundOfTheBoardTablesIsListed) {
    DataTable audio = shippedTable("Audio");
    for (const char* name : {"GameObj", "GameTop", "GameBarrier"}) {
        for (const DataRow& row : shippedTable(name)) {
            const std::string sound = row.get("sound");
            // An empty cell means that the row names no sound, which is allowed.
            if (sound.empty())
                continue;
            EXPECT_TRUE(audio.has(sound)) << name << " " << row.key() << " plays \"" << sound << "\"";
        }
    }
}

} // namespace
} // namespace sl
