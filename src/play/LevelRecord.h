#pragma once

#include "platform/AnalyticsSink.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sl {

// The analytics record of one level played: when it was chosen, started and ended, whether it was won,
// the moves left, the stars, the goals still open and the boosters used. The level panel resets it,
// the ready banner stamps the start, the win screen or the lose panel completes and sends it.
class LevelRecord final {
  public:
    // Field names of the record.
    static constexpr const char* kPlayTime = "playTime";
    static constexpr const char* kStartTime = "startTime";
    static constexpr const char* kEndTime = "endTime";
    static constexpr const char* kWin = "win";
    static constexpr const char* kMoves = "moves";
    static constexpr const char* kStars = "stars";
    static constexpr const char* kGoals = "goals";
    static constexpr const char* kBoosters = "boosters";
    static constexpr const char* kBoostersOwned = "boostersOwned";
    static constexpr const char* kLevel = "level";

    // "yyyy:MM:dd HH:mm:ss" of a timestamp (UTC).
    static std::string Stamp(std::int64_t timestamp);

    // Every field back to "0", the lists empty; the play time stamped with now.
    void Reset(std::int64_t now);
    // The ready banner: the play time if it is still "0" (a level started without the level
    // panel), and the start time.
    void StampStart(std::int64_t now);
    void Set(const std::string& field, std::string value) { fields[field] = std::move(value); }
    const std::string& Get(const std::string& field) const;
    void UseBooster(const std::string& name) { boostersUsed.push_back(name); }

    struct Goal {
        std::string key;
        int left = 0;
    };
    // Completes the record (end time, win "1" or "0", the goals as "key#left" joined by "|"), sends
    // it and clears it, so one level is sent once.
    void CompleteAndSend(AnalyticsSink& sink, std::int64_t now, bool win, const std::vector<Goal>& goals);

    AnalyticsSink::Params fields = blank();
    std::vector<std::string> boostersUsed;

  private:
    static AnalyticsSink::Params blank();
};

} // namespace sl
