/*
 * Turns the clip table's JSON into figures, clips and removal delays, and answers lookups by name.
 * load() and parse() differ only in where the JSON comes from; both end in fromJson(), which
 * checks values as it reads them. The first problem found throws a DataError through Reader, so a
 * caller gets a complete table or none. find() points into the table's own maps, so its result
 * must not outlive the table.
 */
#include "platform/ClipTable.h"

#include "platform/DataError.h"
#include "platform/Resources.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace sl {

namespace {

using nlohmann::json;

// The checks shared by the reading code, each failing with the file's name filled in. It keeps
// that name by reference, so the string must outlive the reader, as fromJson()'s parameter does.
class Reader {
  public:
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw DataError(file_, place, problem);
    }

    // Returns a reference into parent, not a copy, so parent must stay alive while the result is
    // used. place describes the parent, for the message.
    const json& object(const json& parent, const char* key, const std::string& place) const {
        auto found = parent.find(key);
        if (found == parent.end())
            fail(place, std::string("missing \"") + key + "\"");
        if (!found->is_object())
            fail(place, std::string("\"") + key + "\" must be an object");
        return *found;
    }

    // Whole numbers pass as well as fractions; a number written in quotes is refused, and the
    // message shows the value found.
    double number(const json& value, const std::string& place, const std::string& what) const {
        if (!value.is_number())
            fail(place, what + " must be a number, not " + value.dump());
        return value.get<double>();
    }

    // Without this check a misspelled optional key, such as "lop" for "loop", would silently leave
    // the default in force.
    void onlyKeys(const json& object, std::initializer_list<std::string_view> allowed,
                  const std::string& place) const {
        for (const auto& item : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
                fail(place, "unknown key \"" + item.key() + "\"");
        }
    }

  private:
    const std::string& file_;
};

std::string clipPlace(const std::string& name) {
    return "clip \"" + name + "\"";
}

// Reads one clip, taking the length before the events because each event's time is checked against
// it.
Clip readClip(const Reader& reader, const std::string& name, const json& value) {
    const std::string place = clipPlace(name);
    if (!value.is_object())
        reader.fail(place, "must be an object with \"length\"");
    reader.onlyKeys(value, {"length", "loop", "events"}, place);

    Clip clip;
    clip.name = name;
    auto length = value.find("length");
    if (length == value.end())
        reader.fail(place, "missing \"length\"");
    clip.length = reader.number(*length, place, "\"length\"");
    // Written as a negated test so that NaN fails too. ClipPlayer divides by the length for its
    // progress and its rounds, so 0 must not get through.
    if (!(clip.length > 0))
        reader.fail(place, "\"length\" must be above 0 seconds");

    if (auto loop = value.find("loop"); loop != value.end()) {
        if (!loop->is_boolean())
            reader.fail(place, "\"loop\" must be true or false");
        clip.loop = loop->get<bool>();
    }

    if (auto events = value.find("events"); events != value.end()) {
        if (!events->is_array())
            reader.fail(place, "\"events\" must be a list");
        for (std::size_t i = 0; i < events->size(); ++i) {
            const json& event = (*events)[i];
            // Events are counted from 0 in messages, so the second in the list is "event 1".
            const std::string eventPlace = place + " event " + std::to_string(i);
            if (!event.is_object())
                reader.fail(eventPlace, "must be an object with \"name\" and \"time\"");
            reader.onlyKeys(event, {"name", "time"}, eventPlace);
            auto eventName = event.find("name");
            if (eventName == event.end() || !eventName->is_string() || eventName->get<std::string>().empty())
                reader.fail(eventPlace, "needs a non-empty \"name\"");
            auto time = event.find("time");
            if (time == event.end())
                reader.fail(eventPlace, "missing \"time\"");
            const double at = reader.number(*time, eventPlace, "\"time\"");
            // Both ends are allowed: in a 1 s clip, times 0 and 1 pass and 1.2 fails.
            if (at < 0 || at > clip.length)
                reader.fail(eventPlace, "\"time\" " + time->dump() + " lies outside the clip (0 to " +
                                            length->dump() + " s)");
            clip.events.push_back({eventName->get<std::string>(), at});
        }
        // ClipPlayer stops at the first event still ahead, so an unsorted list would delay events.
        // The stable sort keeps events with equal times in the order the file gives them.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return clip;
}

} // namespace

ClipTable ClipTable::load(const Resources& resources) {
    // Messages name the path when the resource is found, and otherwise fall back to the resource's
    // name.
    const auto path = resources.find(kResourceName);
    const std::string fileName = path ? path->string() : std::string(kResourceName);
    return fromJson(resources.readJson(kResourceName), fileName);
}

ClipTable ClipTable::parse(std::string_view text, const std::string& fileName) {
    return fromJson(Resources::parseJson(text, fileName), fileName);
}

ClipTable ClipTable::fromJson(const json& root, const std::string& fileName) {
    const Reader reader(fileName);
    if (!root.is_object())
        reader.fail("", "the clip table must be an object with \"removeDelay\" and \"figures\"");
    reader.onlyKeys(root, {"removeDelay", "figures"}, "top level");

    ClipTable table;
    table.fileName_ = fileName;

    const json& removal = reader.object(root, "removeDelay", "top level");
    reader.onlyKeys(removal, {"default", "pieces"}, "removeDelay");
    auto fallback = removal.find("default");
    if (fallback == removal.end())
        reader.fail("removeDelay", "missing \"default\"");
    table.defaultRemoveDelay_ = reader.number(*fallback, "removeDelay", "\"default\"");
    // A delay of 0 is accepted.
    if (table.defaultRemoveDelay_ < 0)
        reader.fail("removeDelay", "\"default\" must not be negative");
    // The list is optional, since removeDelay() falls back to the default for a piece without an
    // entry.
    if (removal.contains("pieces")) {
        for (const auto& piece : reader.object(removal, "pieces", "removeDelay").items()) {
            const std::string place = "removeDelay piece \"" + piece.key() + "\"";
            const double delay = reader.number(piece.value(), place, "the delay");
            if (delay < 0)
                reader.fail(place, "the delay must not be negative");
            table.removeDelays_.emplace(piece.key(), delay);
        }
    }

    for (const auto& figure : reader.object(root, "figures", "top level").items()) {
        const std::string figurePlace = "figure \"" + figure.key() + "\"";
        // The slash separates figure from clip in full names. If figures could contain one, figure
        // "a/b" with clip "c" and figure "a" with clip "b/c" would both be called "a/b/c".
        if (figure.key().empty() || figure.key().find('/') != std::string::npos)
            reader.fail(figurePlace, "a figure name must be non-empty and contain no '/'");
        // Each figure needs at least one clip, although "figures" itself may be empty.
        if (!figure.value().is_object() || figure.value().empty())
            reader.fail(figurePlace, "must be an object of clips by name");
        Clips& clips = table.figures_[figure.key()];
        for (const auto& clip : figure.value().items()) {
            const std::string name = figure.key() + "/" + clip.key();
            if (clip.key().empty())
                reader.fail(clipPlace(name), "a clip name must not be empty");
            clips.emplace(clip.key(), readClip(reader, name, clip.value()));
        }
    }
    return table;
}

// Null covers both an unknown figure and an unknown clip. The maps' transparent comparison lets a
// string_view be looked up without building a string.
const Clip* ClipTable::find(std::string_view figure, std::string_view clip) const {
    auto clips = figures_.find(figure);
    if (clips == figures_.end())
        return nullptr;
    auto found = clips->second.find(clip);
    return found == clips->second.end() ? nullptr : &found->second;
}

// The maps are sorted by key, so the order is by figure and then by clip, not that of the file.
std::vector<std::string> ClipTable::names() const {
    std::vector<std::string> all;
    for (const auto& [figure, clips] : figures_) {
        for (const auto& [name, clip] : clips)
            all.push_back(clip.name);
    }
    return all;
}

// Adds up the clips of the figures, not the figures themselves.
std::size_t ClipTable::size() const {
    std::size_t count = 0;
    for (const auto& [figure, clips] : figures_)
        count += clips.size();
    return count;
}

// With the sample table in the header, "GD" gives 0.08 and a key that is not listed gives 0.05.
double ClipTable::removeDelay(std::string_view pieceKey) const {
    auto found = removeDelays_.find(pieceKey);
    return found == removeDelays_.end() ? defaultRemoveDelay_ : found->second;
}

} // namespace sl
