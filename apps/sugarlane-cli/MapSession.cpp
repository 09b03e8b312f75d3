/*
 * Starts a headless game on the map and turns gathered fields into output. The constructor brings
 * the game up, after which map() can look up the scene. A report collects its fields in insertion
 * order and print writes them as JSON or plain lines; the reward objects built here carry the name
 * and count its list branch reads.
 */
#include "MapSession.h"

#include "platform/SettingsStore.h"
#include "shell/LevelScene.h"
#include "shell/SceneManager.h"

#include <array>
#include <iostream>
#include <stdexcept>

namespace sl {

MapSession::MapSession(const LaunchOptions& options, const DeviceTime& now)
    : headless_(HeadlessGame::Options{.dataDir = options.dataDir,
                                      .store = SettingsStore::open(options.savePath),
                                      .seed = options.seed,
                                      .startTime = now.timestamp,
                                      .utcOffset = now.utcOffset}) {
    headless_.StartOnMap();
}

// Looks the scene up anew on each call, so the reference is good only while that scene lives;
// throws when another scene, or none, is current.
LevelScene& MapSession::map() {
    auto* scene = dynamic_cast<LevelScene*>(game().scenes().current());
    if (!scene)
        throw std::logic_error("the map is not up");
    return *scene;
}

int CommandReport::print(int code) const {
    if (json_) {
        std::cout << out_.dump() << "\n";
        return code;
    }
    for (const auto& [key, value] : out_.items()) {
        std::cout << key << ": ";
        if (value.is_string()) {
            // Read out as text, since dump would put quotes round it.
            std::cout << value.get<std::string>();
        } else if (value.is_array()) {
            std::string list;
            // Items are strings or objects with a name and a count: gold with count 50, then play1
            // with count 1, print as gold x50, play1 x1.
            for (const auto& item : value)
                list += (list.empty() ? "" : ", ") + (item.is_string()
                                                          ? item.get<std::string>()
                                                          : item["name"].get<std::string>() + " x" +
                                                                std::to_string(item["count"].get<int>()));
            std::cout << (list.empty() ? "none" : list);
        } else if (value.is_null()) {
            std::cout << "none";
        } else {
            std::cout << value.dump();
        }
        std::cout << "\n";
    }
    return code;
}

// Fields set earlier are still printed along with the reason.
int CommandReport::refused(const std::string& reason) {
    out_["refused"] = reason;
    return print(1);
}

std::string rewardName(int id) {
    static constexpr std::array<const char*, 14> names{"spoon",           "shuffle",
                                                       "brush",           "dropper",
                                                       "cream",           "gold",
                                                       "lives",           "infinite lives (half hours)",
                                                       "play1",           "play2",
                                                       "play3",           "life item",
                                                       "five-lives item", "infinite lives (half hours)"};
    // Ids count from 1: 6 reads index 5, gold, while 0 and 15 fall outside and give item 0 and
    // item 15. Ids 8 and 14 share a name, so the name alone does not tell the id.
    if (id >= 1 && id <= static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(id - 1)];
    return "item " + std::to_string(id);
}

nlohmann::ordered_json rewardJson(int id, int count) {
    return {{"id", id}, {"name", rewardName(id)}, {"count", count}};
}

} // namespace sl
