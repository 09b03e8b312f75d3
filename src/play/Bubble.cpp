/*
 * Draws one goal's counter from a background, an icon and three digit nodes under the given node.
 * The constructor creates the nodes once; later calls swap their pictures and show or hide them.
 * SetBubbleStyle and SetBubbleNumber work independently, so picture and count can change
 * separately.
 */
#include "play/Bubble.h"

#include "data/DataManager.h"
#include "platform/Node.h"

#include <algorithm>

namespace sl {

namespace {

// The goal's picture sits in the upper part of its bubble and the number under it, in the bubble's
// lower part: the digits never cover the picture and their outline keeps them legible on the cream.
constexpr Vec3 kIconAt{0, 0.11f, 0};
constexpr Vec3 kNumberAt{0, -0.27f, -0.01f};
constexpr float kNumberScale = 1.45f;
constexpr float kDigitY = 0.023f;

} // namespace

// data_ may still be null when no instance exists; SetBubbleStyle allows for that.
Bubble::Bubble(Node& node, const DataManager* data) : node(node), data_(data ? data : DataManager::instance) {
    node.picture = "UI/hud/goal";
    icon_ = &node.createChild("Icon");
    icon_->position = kIconAt;
    icon_->scale = {kIconSize, kIconSize};
    icon_->sortingOrder = 1;
    Node& number = node.createChild("Num");
    number.position = kNumberAt;
    number.scale = {kNumberScale, kNumberScale};
    number.sortingOrder = 2;
    for (std::size_t slot = 0; slot < digits_.size(); ++slot) {
        digits_[slot] = &number.createChild("Num" + std::to_string(slot + 1));
        digits_[slot]->visible = false;
    }
    for (std::size_t index = 0; index < LNumber.size(); ++index)
        LNumber[index] = "UI/goal/" + std::to_string(index);
}

void Bubble::showDigit(int slot, int digitPicture, Vec2 at, float widthScale) {
    Node& shown = digit(slot);
    shown.visible = true;
    shown.picture = LNumber.at(static_cast<std::size_t>(digitPicture));
    shown.position = {at.x, at.y, 0};
    // widthScale narrows the width alone: at 0.8 a digit is 0.32 wide and 0.4 high.
    shown.scale = {kDigitSize * widthScale, kDigitSize};
}

void Bubble::SetBubbleNumber(std::int32_t n) {
    // The raw count is kept, negative or not; clamping affects just the drawing.
    value = n;
    // Hiding the slots first keeps old digits from lingering when the count drops from 10 to 9.
    for (Node* slot : digits_)
        slot->visible = false;
    const int v = std::max(n, 0);
    if (v < 10) {
        showDigit(2, n < 1 ? kFinishedMark : v, {-0.007f, kDigitY}, 1);
    } else if (v < 100) {
        showDigit(0, v / 10, {-0.08f, kDigitY}, 1);
        showDigit(1, v % 10, {0.08f, kDigitY}, 1);
    } else {
        // Counts above 999 keep their last three digits; no level asks for that many.
        showDigit(0, v / 100 % 10, {-0.14f, kDigitY}, 0.8f);
        // 305 shows 3, 0, 5, and 1234 shows 2, 3, 4.
        showDigit(1, v / 10 % 10, {-0.022f, kDigitY}, 0.8f);
        showDigit(2, v % 10, {0.102f, kDigitY}, 0.8f);
    }
}

std::string Bubble::GoalPicture(const std::string& goalKey, int kind) {
    if (const DataManager* data = DataManager::instance)
        return BubblePictures::PictureOf(*data, goalKey, kind);
    return "Candy/" + goalKey;
}

void Bubble::SetBubbleStyle(const std::string& goalKey, int kind) {
    key = goalKey;
    // The counter's own tables come first; GoalPicture falls back to the shared instance, then to
    // the plain key.
    picture = data_ ? BubblePictures::PictureOf(*data_, goalKey, kind) : GoalPicture(goalKey, kind);
    icon_->picture = picture;
    node.scale = {1, 1};
}

void Bubble::GuideEnhanceSprite() {
    // A second lift would save kLiftedOrder as the normal order and lose the real one.
    if (lifted_)
        return;
    lifted_ = true;
    normalOrder_ = node.sortingOrder;
    node.sortingOrder = kLiftedOrder;
}

void Bubble::GuideRestoreSprite() {
    // Without a lift before it, normalOrder_ holds nothing worth restoring.
    if (!lifted_)
        return;
    lifted_ = false;
    node.sortingOrder = normalOrder_;
}

} // namespace sl
