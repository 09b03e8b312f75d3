/*
 * Finds a drawing function for each picture name and runs it on request. The constructor fills two
 * tables, one from names to functions and one from aliases to names, by walking the lists the
 * painters and BoardKeys give. No picture is painted at that point. A request first turns its name
 * into a registered one through canonical(), then calls the function stored under it. The tables
 * are filled once, and lookups only read them.
 */
#include "art/PictureLibrary.h"

#include "art/BackdropPainter.h"
#include "art/BoardKeys.h"
#include "art/BoosterPainter.h"
#include "art/CandyPainter.h"
#include "art/ChallengePainter.h"
#include "art/CharacterPainter.h"
#include "art/DigitPainter.h"
#include "art/EffectPainter.h"
#include "art/GroundPainter.h"
#include "art/GuidePainter.h"
#include "art/IcePainter.h"
#include "art/IconPainter.h"
#include "art/MachinePainter.h"
#include "art/MapPainter.h"
#include "art/PanelPainter.h"
#include "art/ParticlePainter.h"
#include "art/PiecePainter.h"
#include "art/ShopPainter.h"
#include "art/SpecialPainter.h"
#include "art/TopPainter.h"
#include "art/TransferPainter.h"
#include "art/WheelPainter.h"
#include "art/WordPainter.h"

#include <charconv>

namespace sl::art {

namespace {

constexpr int kSkillKinds = 17;
constexpr int kColourBombSkill = 17;

// Makes an owned copy, so a stored drawing function does not depend on the storage behind the view
// it was given.
std::string text(std::string_view s) {
    return std::string(s);
}

// The parse must reach the end of the text, so "3x" fails, as do a lone minus sign and a number
// too large for int.
bool isInteger(std::string_view s) {
    if (s.empty()) {
        return false;
    }
    int value = 0;
    std::string_view digits = s.front() == '-' ? s.substr(1) : s;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && err == std::errc{} && end == digits.data() + digits.size();
}

} // namespace

// Built on the first call; the language guarantees that threads arriving together wait for one
// construction.
const PictureLibrary& PictureLibrary::instance() {
    static const PictureLibrary library;
    return library;
}

// The name is copied into the list before it is moved into the table, so these two lines cannot
// change places. A repeated name would be listed twice, but emplace keeps the first function.
void PictureLibrary::add(std::string name, std::function<std::optional<Image>()> draw) {
    names_.push_back(name);
    drawers_.emplace(std::move(name), std::move(draw));
}

// The target must be a name registered with add(), not another alias: canonical() follows one step
// only, and draw() would throw from at() on a target without a function. Aliases are kept out of
// names_.
void PictureLibrary::alias(std::string name, std::string target) {
    aliasList_.emplace_back(name, target);
    aliasMap_.emplace(std::move(name), std::move(target));
}

PictureLibrary::PictureLibrary() {
    // The candy size is passed on to the other board painters, so pieces, layers and cells are all
    // requested at one size.
    const int cell = CandyPainter::kSize;
    // Pieces.
    for (std::string_view key : BoardKeys::pieces()) {
        std::string k(key);
        // Single letters A to F map to colours 1 to 6, so "C" becomes 'C' - 'A' + 1 = 3.
        if (k.size() == 1 && k[0] >= 'A' && k[0] <= 'F') {
            add("Candy/" + k, [k] { return std::optional<Image>(CandyPainter::plain(k[0] - 'A' + 1)); });
        } else if (k == "G") {
            add("Candy/G", [] { return std::optional<Image>(SpecialPainter::draw(0, kColourBombSkill)); });
        } else {
            add("Candy/" + k, [k, cell] { return PiecePainter::draw(k, cell); });
        }
    }
    for (char c : std::string("ABCDEFG")) {
        // G stands for colour 0, the same number the colour bomb is drawn with above.
        int colour = c == 'G' ? 0 : c - 'A' + 1;
        for (int skill = 1; skill <= kSkillKinds; ++skill) {
            std::string name = std::string("Candy/") + c + "/skill/" + std::to_string(skill);
            // This combination is the picture already registered as "Candy/G", so it becomes an
            // alias. The 7 letters times 17 skills give 118 functions and this one alias.
            if (colour == 0 && skill == kColourBombSkill) {
                alias(name, "Candy/G");
                continue;
            }
            add(name, [colour, skill] { return std::optional<Image>(SpecialPainter::draw(colour, skill)); });
        }
    }
    for (int segment = 1; segment <= 8; ++segment) {
        add("Candy/QP/segment/" + std::to_string(segment),
            [segment, cell] { return std::optional<Image>(MachinePainter::wheelSegment(segment, cell)); });
    }
    for (int charge = 1; charge <= 3; ++charge) {
        add("Candy/FSQ/charge/" + std::to_string(charge),
            [charge, cell] { return std::optional<Image>(MachinePainter::launcher(charge, cell)); });
        for (int shots = 1; shots <= 3; ++shots) {
            // Shots come before charge in the name: "Candy/JNFSQ2/charge/3" calls the ejector with
            // 2 shots and charge 3.
            add("Candy/JNFSQ" + std::to_string(shots) + "/charge/" + std::to_string(charge),
                [shots, charge, cell] {
                    return std::optional<Image>(MachinePainter::ejector(shots, charge, cell));
                });
        }
    }
    // Layers.
    for (std::string_view key : BoardKeys::tops()) {
        // The key is copied into the capture because the function runs long after this loop has
        // ended.
        add("Top/" + text(key), [k = text(key), cell] { return TopPainter::draw(k, cell); });
    }
    for (std::string_view key : BoardKeys::fences()) {
        for (int side = 1; side <= 4; ++side) {
            add("Fence/" + text(key) + "/" + std::to_string(side),
                [k = text(key), side, cell] { return TopPainter::fence(k, side, cell); });
        }
    }
    for (std::string_view key : BoardKeys::grounds()) {
        add("Barrier/" + text(key), [k = text(key), cell] { return GroundPainter::barrier(k, cell); });
    }
    for (const auto& ice : BoardKeys::ices()) {
        add("Ice/" + text(ice.key), [k = text(ice.key), cell] { return IcePainter::draw(k, cell); });
    }
    for (const auto& transfer : BoardKeys::transfers()) {
        add("Transfer/" + text(transfer.key),
            [k = text(transfer.key), cell] { return TransferPainter::draw(k, cell); });
    }
    for (std::string_view res : {"cell", "cell_wafer", "cell_glazed"}) {
        for (int parity = 0; parity < 2; ++parity) {
            add("Cell/" + text(res) + "/" + std::to_string(parity),
                [r = text(res), parity, cell] { return GroundPainter::cellPicture(r, parity, cell); });
        }
    }
    for (int parity = 0; parity < 2; ++parity) {
        // The short form "Cell/0" means the plain cell, "Cell/cell/0".
        alias("Cell/" + std::to_string(parity), "Cell/cell/" + std::to_string(parity));
        for (const auto& sub : BoardKeys::cells()) {
            // Null entries get no name, so asking for one gives nothing. For the others, resType
            // has to be one of the three cell names registered above, or the alias has no function
            // to reach.
            if (!sub.isNull) {
                alias("Sub/" + text(sub.key) + "/" + std::to_string(parity),
                      "Cell/" + text(sub.resType) + "/" + std::to_string(parity));
            }
        }
    }
    for (int kind = 0; kind < 3; ++kind) {
        for (int direction = 0; direction < 4; ++direction) {
            add("Corner/" + std::to_string(kind) + "_" + std::to_string(direction),
                [kind, direction, cell] { return GroundPainter::corner(kind, direction, cell); });
        }
    }
    // Numbers.
    for (int type = 0; type <= 6; ++type) {
        // Type 0 must have all ten digits, since canonical() falls back to it for types that are
        // not registered.
        for (int digit = 0; digit <= 9; ++digit) {
            add("Img/score/score_" + std::to_string(type) + "_" + std::to_string(digit),
                [type, digit] { return std::optional<Image>(DigitPainter::scoreDigit(type, digit)); });
        }
    }
    // The upper bound is inclusive, so the painter is also asked for 10, which makes eleven
    // pictures.
    for (int digit = 0; digit <= 10; ++digit) {
        add("UI/goal/" + std::to_string(digit),
            [digit] { return std::optional<Image>(DigitPainter::goalDigit(digit)); });
    }
    // Rewards, map, tasks.
    for (int id = BoosterPainter::kFirstReward; id <= BoosterPainter::kLastReward; ++id) {
        add("Img/ShowIcon/boosters_icon_" + std::to_string(id), [id] { return BoosterPainter::reward(id); });
    }
    for (int m = 1; m <= MapPainter::kSections; ++m) {
        add("Img/map/map" + std::to_string(m), [m] { return MapPainter::section(m); });
    }
    for (std::string_view piece : MapPainter::pieceNames()) {
        add("Map/" + text(piece), [p = text(piece)] { return MapPainter::piece(p); });
    }
    for (std::string_view icon : ChallengePainter::icons()) {
        add("Img/challenge/" + text(icon), [i = text(icon)] { return ChallengePainter::draw(i); });
    }
    // Screens and their pieces.
    for (std::string_view word : WordPainter::words()) {
        add("Praise/" + text(word), [w = text(word)] { return WordPainter::praise(w); });
    }
    for (std::string_view name : CharacterPainter::names()) {
        add("Character/" + text(name), [n = text(name)] { return CharacterPainter::draw(n); });
    }
    for (std::string_view name : IconPainter::names()) {
        // The special candies as icons are the board pictures themselves.
        if (name == "bomb") {
            alias("UI/icon/bomb", "Candy/G");
        } else if (name == "line") {
            alias("UI/icon/line", "Candy/A/skill/2");
        } else {
            add("UI/icon/" + text(name), [n = text(name)] { return IconPainter::icon(n); });
        }
    }
    // Panel, guide and wheel names all go directly under "UI/", so they must differ from each
    // other and from the other "UI/" names; on a clash the earlier one is drawn.
    for (std::string_view name : PanelPainter::names()) {
        add("UI/" + text(name), [n = text(name)] { return PanelPainter::draw(n); });
    }
    for (std::string_view name : GuidePainter::names()) {
        add("UI/" + text(name), [n = text(name)] { return GuidePainter::draw(n); });
    }
    // The tutorial's buttons and the panda meter wear the game's own buttons and bars.
    alias("UI/guide/next", "UI/button/green");
    // The guide and panda aliases rely on PanelPainter listing these buttons and score bars.
    alias("UI/guide/skip", "UI/button/yellow");
    alias("UI/hud/panda_track", "UI/hud/score_track");
    alias("UI/hud/panda_fill", "UI/hud/score_fill");
    for (std::string_view name : ShopPainter::names()) {
        add("UI/shop/" + text(name), [n = text(name)] { return ShopPainter::draw(n); });
    }
    for (std::string_view name : WheelPainter::names()) {
        add("UI/" + text(name), [n = text(name)] { return WheelPainter::draw(n); });
    }
    for (std::string_view name : BackdropPainter::names()) {
        add("Background/" + text(name), [n = text(name)] { return BackdropPainter::draw(n); });
    }
    for (std::string_view kind : ParticlePainter::kinds()) {
        for (int colour = 0; colour < ParticlePainter::kColours; ++colour) {
            // Skips the combinations ParticlePainter::draw refuses. Four kinds in 7 colours plus
            // tear and heart in colour 0 make 30 names.
            if (colour == 0 || ParticlePainter::coloured(kind))
                add("Particle/" + text(kind) + "/" + std::to_string(colour),
                    [k = text(kind), colour] { return ParticlePainter::draw(k, colour); });
        }
    }
    for (std::string_view name : EffectPainter::names()) {
        for (int frame = 0; frame < EffectPainter::kFrames; ++frame) {
            add("Effect/" + text(name) + "/" + std::to_string(frame), [n = text(name), frame] {
                // Samples each frame at the middle of its time slice, so the progress stays
                // strictly between 0 and 1. With ten frames, the first would be drawn at 0.05 and
                // the last at 0.95.
                return EffectPainter::draw(n, (static_cast<float>(frame) + 0.5f) /
                                                  static_cast<float>(EffectPainter::kFrames));
            });
        }
    }
}

// Tries a registered name, then an alias, then the score digit fallback; an empty result means the
// name is unknown.
std::string PictureLibrary::canonical(std::string_view name) const {
    std::string key(name);
    if (drawers_.count(key) != 0) {
        return key;
    }
    if (auto it = aliasMap_.find(key); it != aliasMap_.end()) {
        return it->second;
    }
    // Score digits of pieces that are not one of the six colours use the gold digits.
    constexpr std::string_view scorePrefix = "Img/score/score_";
    if (name.substr(0, scorePrefix.size()) == scorePrefix) {
        std::string_view rest = name.substr(scorePrefix.size());
        // Splits at the last underscore: "Img/score/score_9_4" leaves "9_4", cut is 1, and the
        // size 3 equals cut + 2, so exactly one digit follows. The result is
        // "Img/score/score_0_4". Types 0 to 6 were already found as registered names and do not
        // get here.
        std::size_t cut = rest.rfind('_');
        if (cut != std::string_view::npos && isInteger(rest.substr(0, cut)) && rest.size() == cut + 2 &&
            rest[cut + 1] >= '0' && rest[cut + 1] <= '9') {
            return std::string(scorePrefix) + "0_" + rest[cut + 1];
        }
    }
    return {};
}

// Runs the painter again on each call, as no image is kept here. A known name can still give
// nothing when its painter returns nothing.
std::optional<Image> PictureLibrary::draw(std::string_view name) const {
    std::string drawn = canonical(name);
    if (drawn.empty()) {
        return std::nullopt;
    }
    return drawers_.at(drawn)();
}

std::optional<Image> drawPicture(std::string_view name) {
    return PictureLibrary::instance().draw(name);
}

} // namespace sl::art
