#pragma once

#include "DeviceTime.h"
#include "common/LaunchOptions.h"
#include "shell/HeadlessGame.h"

#include <nlohmann/json.hpp>
#include <string>

namespace sl {

class LevelScene;

// The game headless on the player's save (--save, else the default one), started up as a launch of
// the app has it and standing on the map, with the device clock at the time asked for. The daily
// commands act on it through the map's buttons and the panels they open, as a player would.
class MapSession final {
  public:
    // Start-up may throw the DataError of a table that cannot be used.
    MapSession(const LaunchOptions& options, const DeviceTime& now);

    Game& game() { return headless_.game(); }
    HeadlessGame& headless() { return headless_; }
    LevelScene& map();
    void seconds(double s) { headless_.seconds(s); }

  private:
    HeadlessGame headless_;
};

// What a daily command prints: "key: value" lines in order, or the same as one JSON object.
class CommandReport final {
  public:
    explicit CommandReport(bool json) : json_(json) {}
    nlohmann::ordered_json& operator[](const char* key) { return out_[key]; }
    // Prints the report; returns `code`.
    int print(int code) const;
    // Adds the reason the game refused and prints: exit code 1.
    int refused(const std::string& reason);
    bool json() const { return json_; }
    // A line "key: text" of the plain report (a JSON report takes the same as a field).
    void line(const std::string& key, const std::string& text) { out_[key] = text; }

  private:
    bool json_;
    nlohmann::ordered_json out_ = nlohmann::ordered_json::object();
};

// The name a player knows a reward item id by ("gold", "spoon", "play1" …), or "item <id>".
std::string rewardName(int id);
// A reward as one JSON object: its id, name and count.
nlohmann::ordered_json rewardJson(int id, int count);

} // namespace sl
