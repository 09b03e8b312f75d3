#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

class Resources;

struct ClipEvent {
    std::string name;
    double time = 0; // seconds from the start of the clip
};

// One named animation of a figure: how long it runs and the moments it raises named events.
struct Clip {
    std::string name; // "Figure/clip"
    double length = 0;
    bool loop = false;
    std::vector<ClipEvent> events; // in time order
};

// The game's clip table (resource "Clips"): every figure's animations by name, and the delay a
// piece's removal waits for each step of its RemoveIndex. Read once at start-up; a malformed table is
// a DataError naming the file and the clip.
//
//   { "removeDelay": { "default": 0.05, "pieces": { "GD": 0.08 } },
//     "figures": { "Spoon": { "use": { "length": 1.0, "events": [ { "name": "use", "time": 0.5 } ] } } } }
//
// A clip has "length" (seconds, above 0), optionally "loop" (true or false) and "events" (each with a
// "name" and a "time" from 0 to the length).
class ClipTable final {
  public:
    static constexpr std::string_view kResourceName = "Clips";

    ClipTable() = default;
    static ClipTable load(const Resources& resources);
    static ClipTable parse(std::string_view text, const std::string& fileName);
    static ClipTable fromJson(const nlohmann::json& json, const std::string& fileName);

    const Clip* find(std::string_view figure, std::string_view clip) const;
    bool contains(std::string_view figure, std::string_view clip) const { return find(figure, clip); }
    // Every clip's "Figure/clip" name, figure by figure.
    std::vector<std::string> names() const;
    std::size_t size() const;

    // Seconds a piece's removal waits per unit of its RemoveIndex.
    double removeDelay(std::string_view pieceKey) const;
    double defaultRemoveDelay() const { return defaultRemoveDelay_; }

    const std::string& fileName() const { return fileName_; }

  private:
    using Clips = std::map<std::string, Clip, std::less<>>;

    std::string fileName_;
    std::map<std::string, Clips, std::less<>> figures_;
    double defaultRemoveDelay_ = 0;
    std::map<std::string, double, std::less<>> removeDelays_;
};

} // namespace sl
