/*
 * Turns the button table into map points and scroll positions. The constructor checks and converts
 * all 52 places once; later calls only look a level up by its place and section, and the scroll
 * methods build on that. Levels are expected to be 1 or more, and the scroll methods raise a lower
 * passed count to 1 first.
 */
#include "progress/MapLayout.h"

#include "data/DataTable.h"
#include "platform/DataError.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sl {

namespace {

constexpr const char* kTable = "Data/MapBtnConf";
// The table's sections are 720 pixels wide; the map is drawn about their middle.
constexpr float kHalfWidth = 360;

float number(const DataTable& table, const std::string& row, const char* column) {
    const std::string text = table.get(row, column);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12px"; the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw DataError(kTable, "row " + row + ", column " + column,
                        "expected a number of pixels, found \"" + text + "\"");
    return value;
}

} // namespace

MapLayout::MapLayout(const DataTable& mapBtnConf) {
    for (int r = 1; r <= kPlaces; ++r) {
        const std::string row = std::to_string(r);
        if (!mapBtnConf.has(row))
            throw DataError(kTable, "row " + row, "missing: the map needs button places 1 to 52");
        const float x = number(mapBtnConf, row, "x");
        const float y = number(mapBtnConf, row, "y");
        if (x < 0 || x > 2 * kHalfWidth || y < 0 || y > kSectionHeight)
            throw DataError(kTable, "row " + row, "the place lies outside its 720 x 1280 section");
        // Moves x to the centre line and flips y to count upwards: (60, 1180) becomes (-300, 100).
        places_[static_cast<std::size_t>(r - 1)] = {x - kHalfWidth, kSectionHeight - y};
    }
}

int MapLayout::PlaceOf(int level) {
    // Level 52 leaves 0 and takes place 52; level 53 starts again at place 1.
    const int r = level % kPlaces;
    return r == 0 ? kPlaces : r;
}

Vec2 MapLayout::InSection(int level) const {
    return places_[static_cast<std::size_t>(PlaceOf(level) - 1)];
}

Vec2 MapLayout::LevelPoint(int level) const {
    const Vec2 at = InSection(level);
    return {at.x, at.y + kSectionHeight * static_cast<float>(SectionOf(level))};
}

Vec2 MapLayout::AvatarPoint(int level) const {
    const Vec2 at = LevelPoint(level);
    return {at.x, at.y + kAvatarLift};
}

std::string MapLayout::SectionPicture(int section) {
    const int m = (section + 1) % 4;
    return "Img/map/map" + std::to_string(m == 0 ? 4 : m);
}

float MapLayout::restingY(int passed) const {
    const int level = std::max(passed, 1);
    return -kSectionHeight * static_cast<float>(SectionOf(level)) - 200 - InSection(level).y;
}

float MapLayout::OpeningContentY(int passed, float viewHeight) const {
    const float y = passed < 7 ? MaxContentY(viewHeight) : restingY(passed);
    // Low places need the clamp: with a height of 1280 and a place at y 300, -500 becomes -640.
    return std::clamp(y, MinContentY(viewHeight), MaxContentY(viewHeight));
}

bool MapLayout::TopButtonShown(int passed, float contentY) const {
    return std::abs(restingY(passed) - contentY) >= 500;
}

float MapLayout::TopButtonTarget(int passed) const {
    const int level = std::max(passed, 1);
    // Heights under 400 count as 400, so the target is at most 400 from restingY, inside the 500
    // that shows the button.
    return -kSectionHeight * static_cast<float>(SectionOf(level)) - std::max(InSection(level).y, 400.f) - 200;
}

} // namespace sl
