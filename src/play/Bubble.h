#pragma once

#include "platform/Geometry.h"
#include "play/BubblePictures.h"

#include <array>
#include <cstdint>
#include <string>

namespace sl {

class DataManager;
class Node;

// One goal's counter over the board: the goal's picture and the count still to collect (met at 0 or
// less; the count changes when a goal icon lands, so it may go below 0), drawn with the goal digits;
// a met goal shows the finished mark instead. The level run creates one per goal under the goal bar
// and destroys them with it.
//
//   Bubble counter(bar.createChild("Bubble0"));
//   counter.SetBubbleStyle("A", Bubble::kPiece);
//   counter.SetBubbleNumber(12);                // two digits
class Bubble final {
  public:
    // The layer a goal's key belongs to, as SetBubbleStyle draws it.
    static constexpr int kPiece = BubblePictures::kPiece;
    static constexpr int kBarrier = BubblePictures::kBarrier;
    static constexpr int kTop = BubblePictures::kTop;
    static constexpr int kIce = BubblePictures::kIce;
    // The finished mark's index among the digit pictures.
    static constexpr int kFinishedMark = 10;
    // How big a digit picture is drawn in its slot at scale 1, and the goal's picture.
    static constexpr float kDigitSize = 0.4f;
    static constexpr float kIconSize = 0.52f;

    // Builds the counter's parts (its goal picture and three digit slots) under `node`. Goal pictures
    // are looked up in `data`'s tables (the run's data manager when none is given).
    explicit Bubble(Node& node, const DataManager* data = nullptr);
    Bubble(const Bubble&) = delete;
    Bubble& operator=(const Bubble&) = delete;

    // Stores n and draws it: one digit below 10 (the finished mark when n < 1), two below 100, three
    // narrowed to 0.8 from 100 on.
    void SetBubbleNumber(std::int32_t n);
    // Stores the key and shows the goal's picture for its layer; the counter is scaled to 1.
    void SetBubbleStyle(const std::string& goalKey, int kind);
    // The picture of a goal key of a layer, from the run's tables (BubblePictures).
    static std::string GoalPicture(const std::string& goalKey, int kind);

    // The tutorial lifts the counter above its mask, and puts it back.
    void GuideEnhanceSprite();
    void GuideRestoreSprite();
    static constexpr int kLiftedOrder = 1001;

    std::string key;
    std::int32_t value = 0;
    float posx = 0;
    // The goal's picture, which its flying icons show too.
    std::string picture;
    // The digit pictures 0 … 9 and, at 10, the finished mark.
    std::array<std::string, 11> LNumber;
    Node& node;

    Node& icon() const { return *icon_; }
    // Digit slot 0, 1 or 2 (a single digit uses slot 2).
    Node& digit(int slot) const { return *digits_.at(static_cast<std::size_t>(slot)); }

  private:
    void showDigit(int slot, int digitPicture, Vec2 at, float widthScale);

    const DataManager* data_;
    int normalOrder_ = 0;
    bool lifted_ = false;
    Node* icon_ = nullptr;
    std::array<Node*, 3> digits_{};
};

} // namespace sl
