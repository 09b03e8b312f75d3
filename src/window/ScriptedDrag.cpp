/*
 * Parses one scripted drag in two halves split at the last @: first the time or frame after it,
 * then the three words before it. Each failed check leaves through refuse, so a drag comes back
 * only when all its parts were accepted.
 */
#include "window/ScriptedDrag.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace sl {
namespace {

// Returns the empty result itself, so parse can report and leave in one statement. A null error
// means the caller does not want the reason.
std::optional<ScriptedDrag> refuse(std::string* error, std::string_view text, const std::string& why) {
    if (error)
        *error = "\"" + std::string(text) + "\": " + why +
                 " (expected \"ROW COL DIRECTION@SECONDS\" or \"ROW COL DIRECTION@fFRAME\", e.g. \"4 3 "
                 "up@2.5\" or "
                 "\"4 3 up@f90\")";
    return std::nullopt;
}

template <class Number>
bool read(std::string_view word, Number& value) {
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The word must be used up to its end, since from_chars alone would read "4x" as 4. An empty
    // word or a number too large for the type fails as well.
    return failure == std::errc{} && end == word.data() + word.size();
}

std::string lower(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::optional<ScriptedDrag> ScriptedDrag::parse(std::string_view text, std::string* error) {
    const auto at = text.rfind('@');
    if (at == std::string_view::npos)
        return refuse(error, text, "no @ before the time");
    ScriptedDrag drag;
    std::string_view seconds = text.substr(at + 1);
    // read refuses spaces around a number, so they are trimmed first: "@ 2.5 " gives 2.5.
    while (!seconds.empty() && std::isspace(static_cast<unsigned char>(seconds.front())))
        seconds.remove_prefix(1);
    while (!seconds.empty() && std::isspace(static_cast<unsigned char>(seconds.back())))
        seconds.remove_suffix(1);
    // "f90" sets frame to 90 and leaves at on 0; the presence of frame is what marks the drag as
    // counted in frames.
    if (!seconds.empty() && (seconds.front() == 'f' || seconds.front() == 'F')) {
        std::uint64_t frame = 0;
        if (!read(seconds.substr(1), frame))
            return refuse(error, text, "the frame is not a whole number from 0 up");
        drag.frame = frame;
    } else if (!read(seconds, drag.at) || !std::isfinite(drag.at) || drag.at < 0) {
        // from_chars also takes "inf" and "nan" as numbers, which is why a successful read is not
        // enough.
        return refuse(error, text, "the time is not a number of seconds from 0 up");
    }

    std::istringstream words{std::string(text.substr(0, at))};
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    if (parts.size() != 3)
        return refuse(error, text, "needs a row, a column and a direction");
    // Only the lower bound can be checked here, because the board's size is not known until its
    // screen is up; DragPlayer drops a drag whose cell does not exist.
    if (!read(std::string_view(parts[0]), drag.row) || drag.row < 0)
        return refuse(error, text, "the row is not a whole number from 0 up");
    if (!read(std::string_view(parts[1]), drag.col) || drag.col < 0)
        return refuse(error, text, "the column is not a whole number from 0 up");
    const std::string direction = lower(parts[2]);
    if (direction == "up")
        drag.direction = Direction::Up;
    else if (direction == "down")
        drag.direction = Direction::Down;
    else if (direction == "left")
        drag.direction = Direction::Left;
    else if (direction == "right")
        drag.direction = Direction::Right;
    else
        return refuse(error, text, "the direction is not up, down, left or right");
    return drag;
}

} // namespace sl
