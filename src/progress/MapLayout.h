#pragma once

#include "platform/Geometry.h"

#include <array>
#include <string>

namespace sl {

class DataTable;

// Where things stand on the world map. The map is a column of 50 sections of 1280 units, counted
// from the bottom; section k holds the buttons of levels 13k + 1 … 13k + 13, the last section is a
// cloud. Points are in map units: x from the map's centre line, y up from the bottom of section 0.
// The 52 places of the button table repeat every four sections.
//
// The scroll position is the content's y: a map point (x, y) is drawn at canvas y = y + contentY, so
// contentY = -y brings a point to the middle of the screen.
class MapLayout final {
  public:
    static constexpr int mapCount = 50;
    static constexpr int maxLevel = 920;
    static constexpr int kLevelsPerSection = 13;
    static constexpr float kSectionHeight = 1280;
    static constexpr int kPlaces = 52;
    // Levels with a button: every section but the cloud.
    static constexpr int kLastButtonLevel = (mapCount - 1) * kLevelsPerSection;
    // The avatar stands this far above its level's button.
    static constexpr float kAvatarLift = 125;

    // Reads rows "1" … "52" of the button table ("x", "y" in section pixels from its top-left, the
    // section 720 wide): a missing row or a value that is no number is a DataError naming the table
    // and the row.
    explicit MapLayout(const DataTable& mapBtnConf);

    // The 52 places as the map keeps them (mapposTmp2): (x - 360, 1280 - y) within a section.
    const std::array<Vec2, kPlaces>& places() const { return places_; }
    static int PlaceOf(int level);
    static int SectionOf(int level) { return (level - 1) / kLevelsPerSection; }
    static bool HasButton(int level) { return level >= 1 && level <= kLastButtonLevel; }
    // The level's point within its section (y(L)) and on the whole map.
    Vec2 InSection(int level) const;
    Vec2 LevelPoint(int level) const;
    Vec2 AvatarPoint(int level) const;
    // "Img/map/map" + 1 … 4 in a cycle; the cloud section lies over its picture instead of buttons.
    static std::string SectionPicture(int section);
    static bool IsCloud(int section) { return section == mapCount - 1; }

    // The scroll range: the screen (viewHeight high) never leaves the map.
    static float MinContentY(float viewHeight) { return -(mapCount * kSectionHeight - viewHeight / 2); }
    static float MaxContentY(float viewHeight) { return -viewHeight / 2; }
    // Where the map opens: at the bottom for a player below level 7, otherwise with the highest
    // passed level 200 units below the middle of the screen.
    float OpeningContentY(int passed, float viewHeight) const;
    // The way back to the current section: shown once the highest passed level is 500 units or more
    // from where the map opens for it; tapping it scrolls to Target.
    bool TopButtonShown(int passed, float contentY) const;
    float TopButtonTarget(int passed) const;

  private:
    float restingY(int passed) const;

    std::array<Vec2, kPlaces> places_{};
};

} // namespace sl
