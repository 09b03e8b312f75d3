#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace sl {

class GameClock;
class Node;
class UICanvas;

// The tutorial's display over the game screen: the dimming mask with openings over what a step lifts,
// the explanation box, the next button, the skip button and the hand that shows the swap to make. It
// lives on the in-game display's canvas, above everything on it but the elements a step lifts, and
// keeps no tutorial state: the controller (Guide) tells it what to show and hears its buttons.
class GuideUI final {
  public:
    static inline GuideUI* action = nullptr;

    // Draw order of the display among the in-game display's parts; lifted elements go above it.
    static constexpr int kSortingOrder = 1000;
    // The explanation box's two pictures (lguide_img): 0 with a next button below it, 1 without.
    static constexpr const char* kBoxPictures[2] = {"UI/guide/box", "UI/guide/box_plain"};
    // Where the skip button normally stands, and where the next button stands below the box.
    static constexpr Vec3 kSkipPos{-185, 345, 0};
    static constexpr float kButtonBelowBox = 125;
    static constexpr Vec3 kButtonPos{0, -300, 0};
    // The hand's trip from the first marked cell to the second.
    static constexpr double kHandSeconds = 1.5;

    // A rectangle on the canvas (centre and size, canvas pixels) the mask leaves open.
    struct Opening {
        Vec2 centre;
        Vec2 size;
    };

    GuideUI(UICanvas& canvas, Node& parent, GameClock& clock,
            std::function<std::string(const std::string&)> text);
    ~GuideUI();
    GuideUI(const GuideUI&) = delete;
    GuideUI& operator=(const GuideUI&) = delete;

    // The buttons' taps; the controller installs them.
    std::function<void()> ClickNext;
    std::function<void()> SkipGuid;

    // Everything hidden: the buttons, the hand, the box and the mask.
    void Inithide();
    // The mask shown, open over the given rectangles.
    void ShowMask(const std::vector<Opening>& openings);
    void SetNextLabel(const std::string& languageKey);
    void ShowNext();
    // The skip button at its normal place, or at the next button's.
    void PlaceSkip(bool atNextButton);
    // The explanation box at (x, y) with a language entry, picture 0 when a next button goes with it.
    void ShowBox(const std::string& languageKey, int x, int y, bool withButton);
    // The hand from one canvas point to another and again, until hidden; GuideParent holds it.
    void ShowHand(Vec2 from, Vec2 to);
    void RemoveHand();
    void ShowGuideParent(bool shown);

    UICanvas& canvas() const { return canvas_; }
    Node& root() const { return *root_; }
    Node& bgMask() const { return *bgMask_; }
    Node& BtnObj() const { return *BtnObj_; }
    Node& BtnObjF() const { return *BtnObjF_; }
    Node& clicktext() const { return *clicktext_; }
    Node& skipBtnObj() const { return *skipBtnObj_; }
    Node& GuideObj() const { return *GuideObj_; }
    Node& GuideText() const { return *GuideText_; }
    Node& GuideParent() const { return *GuideParent_; }
    // The hand while one is shown.
    Node* guideIconHand() const { return _guide_icon_hand; }
    // Which box picture shows (0 or 1).
    int boxPicture() const;
    Vec3 skipBtnPos() const { return kSkipPos; }

  private:
    Node& button(const char* name, const char* picture, Vec2 size, std::function<void()> onTap);

    UICanvas& canvas_;
    GameClock& clock_;
    std::function<std::string(const std::string&)> text_;
    Node* root_ = nullptr;
    Node* bgMask_ = nullptr;
    Node* BtnObj_ = nullptr;
    Node* BtnObjF_ = nullptr;
    Node* clicktext_ = nullptr;
    Node* skipBtnObj_ = nullptr;
    Node* skipText_ = nullptr;
    Node* GuideObj_ = nullptr;
    Node* GuideText_ = nullptr;
    Node* GuideParent_ = nullptr;
    Node* _guide_icon_hand = nullptr;
};

} // namespace sl
