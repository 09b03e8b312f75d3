#pragma once

#include "art/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sl::art {

// Every picture the game names, drawn on request. Drawing takes a few milliseconds, so callers keep
// what they draw. Names:
//   Candy/<piece key>                 every piece key of the piece table ("A", "G", "A_B", "FM", "bgs1"…)
//   Candy/<A-F|G>/skill/<1..17>       a special kind on a colour (G: on the colour bomb); G/17 is G
//   Candy/QP/segment/<1..8>           a filled segment of the wheel, drawn over "Candy/QP"
//   Candy/<FSQ|JNFSQ1-3>/charge/<1..3> a launcher with that many charge lights lit
//   Top/<top key>, Fence/<SZ key>/<1..4> (side 1 upper, 2 lower, 3 left, 4 right)
//   Barrier/<ground key>, Ice/<buried object key>, Transfer/<conveyor or pipe key>
//   Cell/<picture>/<0|1>              cell picture ("cell", "cell_wafer", "cell_glazed") by (row + col) mod
//   2;
//                                     also as Sub/<cell key>/<0|1> and Cell/<0|1> (the plain cell)
//   Corner/<kind>_<direction>         outline piece: kind 0 interior, 1 line, 2 outside; direction 0 left,
//                                     1 top, 2 right, 3 bottom; one cell wide, centred where the board puts
//                                     it
//   Img/score/score_<type>_<digit>    score digits by piece colour type 1..6; any other type is 0 (gold)
//   UI/goal/<0..10>                   goal counter digits and (10) the finished mark
//   Img/ShowIcon/boosters_icon_<1..13> reward items by reward item id
//   Img/map/map<1..4>, Map/<piece>    map sections and the map's buttons, stars, avatar, cloud
//   Img/challenge/<icon>              daily task badges
//   Praise/<word>, Character/<name>, Background/<name>
//   UI/icon/<name>, UI/panel/…, UI/button/…, UI/hud/…, UI/settings_btn_…, UI/lottery/…
//   Effect/<name>/<0..7>              eight frames of each effect
//   Particle/<kind>/<0..6>            the pieces bursts throw (spark, star, confetti, crumb in a colour;
//                                     tear/0, heart/0)
// Multi-cell pictures (the jar, the wheel, buried objects) cover their cells with the anchor cell top
// left; board pictures are 96 pixels per cell.
class PictureLibrary final {
  public:
    static const PictureLibrary& instance();

    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // Every name that is drawn (aliases not included), in a stable order.
    const std::vector<std::string>& names() const { return names_; }
    // Names that show the same picture as another name: (alias, drawn name).
    const std::vector<std::pair<std::string, std::string>>& aliases() const { return aliasList_; }
    // The drawn name a name stands for, or "" when the library has no such picture.
    std::string canonical(std::string_view name) const;
    bool contains(std::string_view name) const { return !canonical(name).empty(); }
    std::optional<Image> draw(std::string_view name) const;

  private:
    PictureLibrary();
    void add(std::string name, std::function<std::optional<Image>()> draw);
    void alias(std::string name, std::string target);

    std::vector<std::string> names_;
    std::unordered_map<std::string, std::function<std::optional<Image>()>> drawers_;
    std::unordered_map<std::string, std::string> aliasMap_;
    std::vector<std::pair<std::string, std::string>> aliasList_;
};

// The picture of that name, or nothing when no such picture exists.
std::optional<Image> drawPicture(std::string_view name);

} // namespace sl::art
