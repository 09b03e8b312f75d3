#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <array>
#include <functional>
#include <string>

namespace sl {

class DbKeyStore;
class MapLayout;
class Node;
class UICanvas;

// The boosters the map shows beside the levels that unlock them (3 spoon, 5 shuffle, 8 brush,
// 11 dropper, 14 cream) while the level is still ahead and the booster still locked. A tap shows
// the booster with a line saying where it unlocks, for a short while.
class MapRewardBtnScript final {
  public:
    struct Preview {
        int level;
        int unlockFlag; // "DB_SkillOpen_" + this
        int booster;    // its number: the picture and the line
    };
    static constexpr std::array<Preview, 5> kPreviews{
        {{3, 1, 1}, {5, 4, 2}, {8, 3, 3}, {11, 2, 4}, {14, 5, 5}}};
    static constexpr double kTipSeconds = 2.5;

    using TextOf = std::function<std::string(const std::string& key)>;
    // Places the previews in the map's content and the tip on the screen's `tipRoot`.
    MapRewardBtnScript(UICanvas& canvas, SequenceOwner& sequences, Node& content, Node& tipRoot,
                       const MapLayout& layout, TextOf text);

    // Shows the previews due for a player who passed `passed` levels with the save's unlock flags.
    void Show(const DbKeyStore& db, int passed);
    bool Shown(int level) const;
    // The tap on the preview of a level.
    void OnTap(int level);
    bool TipShown() const;
    const std::string& TipText() const;

  private:
    Sequence hideLater(int shownAs);

    UICanvas& canvas_;
    SequenceOwner& sequences_;
    TextOf text_;
    std::array<Node*, kPreviews.size()> icons_{};
    Node* tip_ = nullptr;
    Node* tipPicture_ = nullptr;
    Node* tipText_ = nullptr;
    int shown_ = 0;
};

} // namespace sl
