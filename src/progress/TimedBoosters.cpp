/*
 * Edits comma-joined lists of expiry times as plain text, without sorting or merging equal
 * entries. prune and expiries share one splitter and one strict number test, so they agree on
 * which entries count.
 */
#include "progress/TimedBoosters.h"

#include <charconv>

namespace sl {

namespace {

bool parseExpiry(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

template <typename Visit>
void forEachEntry(std::string_view list, Visit visit) {
    // Empty entries between commas are visited, but none after a trailing comma: "5,,7," visits
    // "5", "" and "7".
    while (!list.empty()) {
        const auto comma = list.find(',');
        visit(list.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
}

} // namespace

std::string TimedBoosters::append(std::string_view list, int expiry) {
    std::string out(list);
    if (!out.empty())
        out += ',';
    out += std::to_string(expiry);
    return out;
}

std::string TimedBoosters::prune(std::string_view list, int now) {
    std::string out;
    forEachEntry(list, [&](std::string_view entry) {
        int expiry = 0;
        // An expiry equal to now is already over: at now = 100, "100,101" becomes "101". Kept
        // entries retain their original text.
        if (!parseExpiry(entry, expiry) || expiry <= now)
            return;
        if (!out.empty())
            out += ',';
        out += entry;
    });
    return out;
}

std::vector<int> TimedBoosters::expiries(std::string_view list) {
    std::vector<int> out;
    forEachEntry(list, [&](std::string_view entry) {
        int expiry = 0;
        if (parseExpiry(entry, expiry))
            out.push_back(expiry);
    });
    return out;
}

} // namespace sl
