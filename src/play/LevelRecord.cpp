/*
 * Collects one level's analytics as named text fields plus a list of boosters, and sends them in
 * one go. Moves and stars are not worked out here, so callers must Set them before
 * CompleteAndSend.
 */
#include "play/LevelRecord.h"

#include <cstdio>
#include <ctime>

namespace sl {

std::string LevelRecord::Stamp(std::int64_t timestamp) {
    const std::time_t t = static_cast<std::time_t>(timestamp);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[96];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

AnalyticsSink::Params LevelRecord::blank() {
    // "0" marks a value not yet filled in, which StampStart relies on. The fields for boosters
    // owned and level are absent until Set.
    return {{kPlayTime, "0"}, {kStartTime, "0"}, {kEndTime, "0"}, {kWin, "0"},
            {kMoves, "0"},    {kStars, "0"},     {kGoals, ""},    {kBoosters, ""}};
}

void LevelRecord::Reset(std::int64_t now) {
    fields = blank();
    boostersUsed.clear();
    fields[kPlayTime] = Stamp(now);
}

void LevelRecord::StampStart(std::int64_t now) {
    if (Get(kPlayTime) == "0")
        fields[kPlayTime] = Stamp(now);
    fields[kStartTime] = Stamp(now);
}

const std::string& LevelRecord::Get(const std::string& field) const {
    // Static, so the returned reference stays valid for a missing field.
    static const std::string none;
    auto found = fields.find(field);
    return found == fields.end() ? none : found->second;
}

void LevelRecord::CompleteAndSend(AnalyticsSink& sink, std::int64_t now, bool win,
                                  const std::vector<Goal>& goals) {
    std::string goalList;
    for (const Goal& goal : goals) {
        if (!goalList.empty())
            goalList += "|";
        // Goals A with 0 left and GD with 2 left give "A#0|GD#2".
        goalList += goal.key + "#" + std::to_string(goal.left);
    }
    std::string boosters;
    for (const std::string& name : boostersUsed) {
        if (!boosters.empty())
            boosters += "|";
        boosters += name;
    }
    fields[kEndTime] = Stamp(now);
    fields[kWin] = win ? "1" : "0";
    fields[kGoals] = goalList;
    fields[kBoosters] = boosters;
    sink.levelRecord(fields);
    // Cleared only after sending, since the sink is given these same fields.
    fields = blank();
    boostersUsed.clear();
}

} // namespace sl
