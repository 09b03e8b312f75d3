#pragma once

#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "ui/CanvasWatcher.h"
#include "ui/UIContext.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sl {

class BaseUI;
class Button;
class Node;
class UI;
class UICanvas;

// The shared presentation helpers: the button press with its tap lock, the reward display of
// granted items, and the screens' opening and closing movements. One instance for the run, reached
// through `action` (the first one made keeps it).
class BaseUIAnimation final : public CanvasWatcher {
  public:
    static inline BaseUIAnimation* action = nullptr;

    BaseUIAnimation(UIContext context, UI& ui);
    ~BaseUIAnimation();
    BaseUIAnimation(const BaseUIAnimation&) = delete;
    BaseUIAnimation& operator=(const BaseUIAnimation&) = delete;

    // Plays a sound by its key at once: the run sets the sound player's playNow; unset, nothing plays.
    std::function<void(const std::string& key)> playSound;

    // The press: taps locked (DataManager::bClick) for 0.5 s, the sound "button", and six scale
    // animations of the button started together.
    void ClickButton(Button& button);
    void ClickButton(Node& button);

    // The reward display of 1 … 6 items (reward item ids and their counts, in parallel); any other
    // number of items, or lists of different lengths, shows nothing. A display too wide for the screen
    // is drawn smaller and closer together, so that every item and its count stay on the screen.
    void ShowProp(const std::vector<int>& ids, const std::vector<int>& counts);

    // The screens' movements of their child "Panel" (a screen without one does not move).
    Sequence StartAnimation(BaseUI& screen);
    void ReleaseAnimation(BaseUI& screen);

    // The reward display's templates.
    std::string Bgmask = "Panels/Bgmask";
    std::string AwardImgObj = "Panels/AwardImgObj";
    std::string lightObj_ = "Panels/LightObj";
    // Items in the display now shown, and its backdrop (nullptr when none).
    int propNum = 0;
    Node* bgmaskObj = nullptr;
    // The blur of the picture behind an opened screen (0 none); the window draws it.
    float blurRadius = 0;

  private:
    Sequence unlockTaps();
    Sequence showItem(int index, int count, int id, int shown, float x, float y, float size, double delay);
    Sequence fadeAndRemove(std::uint64_t backdrop, double from, int count);
    Node* backdrop(std::uint64_t id) const;
    void canvasGone(UICanvas& canvas) override;

    UIContext context_;
    UI& ui_;
    UICanvas* canvas_ = nullptr; // the canvas the backdrops are on
    std::map<std::uint64_t, Node*> backdrops_;
    std::set<std::uint64_t> removing_;
    std::uint64_t currentBackdrop_ = 0;
    std::uint64_t nextBackdrop_ = 1;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
