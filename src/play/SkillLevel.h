#pragma once

#include "board/PieceRef.h"
#include "platform/GameClock.h"
#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"
#include "progress/Boosters.h"

#include <functional>
#include <memory>
#include <string>

namespace sl {

class AnalyticsSink;
class BoardScene;
class BoosterEffects;
class CandyObj;
class Node;
class SkillLevelHud;
class SkillLevelPresentation;
class UI;
class UserManager;
struct PlayFlags;

// The in-level boosters of one game screen: the tap on a booster button, arming (the button lifted
// above the dark mask), the choice of a target piece with the finger, refusal, disarming by a second
// tap, and the five board boosters' effects, scores and counts. It also runs the timed presentations
// of the pre-level and replay boosters when the in-game display starts. Reached through
// SkillLevel::action while it lives.
//
//   SkillLevel boosters({board, hud, user, flags, analytics, &ui});
//   boosters.OnSkillButton(Put_SkillType::skill_spoon);   // the spoon's button was tapped
//   // ... a press and release on a piece applies it (KillCandy)
class SkillLevel final {
  public:
    static inline SkillLevel* action = nullptr;

    struct Services {
        BoardScene& board;
        SkillLevelHud& hud;
        UserManager& user;
        // The level run's flags: bSkillIng (a booster effect is running) and bplayGameSkill (the
        // pre-level presentation is running).
        PlayFlags& flags;
        AnalyticsSink& analytics;
        // The panel stack: an open panel makes the armed booster ignore touches, and the booster shop
        // opens on it. Without one (the headless tool) no shop can open.
        UI* ui = nullptr;
    };

    explicit SkillLevel(Services services);
    ~SkillLevel();
    SkillLevel(const SkillLevel&) = delete;
    SkillLevel& operator=(const SkillLevel&) = delete;

    // The tap on an in-level booster's button (GamePanelUI.spoonSkill … skill_cream): the armed
    // booster's own button disarms it; otherwise, when nothing blocks, the tap animation plays and
    // after btnAnimationTime the booster is armed, or the booster shop opens when none is owned.
    void OnSkillButton(Put_SkillType type);
    void spoonSkill() { OnSkillButton(Put_SkillType::skill_spoon); }
    void skill_dropper() { OnSkillButton(Put_SkillType::skill_dropper); }
    void skill_brush() { OnSkillButton(Put_SkillType::skill_brush); }
    void skill_xipai() { OnSkillButton(Put_SkillType::skill_xipai); }
    void skill_cream() { OnSkillButton(Put_SkillType::skill_cream); }
    // The player owns at least one (GamePanelUI.CheckSkillisNull).
    bool CheckSkillisNull(Put_SkillType type) const;
    // The booster's lock key "DB_SkillOpen_" + k is 1: its button is disabled.
    bool isLocked(Put_SkillType type) const;

    // Arming; only when nothing is armed.
    void CreateSkill_spoon() { Create(Put_SkillType::skill_spoon); }
    void Createskill_dropper() { Create(Put_SkillType::skill_dropper); }
    void Createskill_brush() { Create(Put_SkillType::skill_brush); }
    void Createskill_xipai() { Create(Put_SkillType::skill_xipai); }
    void Createskill_cream() { Create(Put_SkillType::skill_cream); }
    void Create(Put_SkillType type);

    // Applies the armed booster to a piece: a piece the booster cannot take is refused and the
    // booster stays armed but inactive; otherwise one is spent and its effect starts. True when
    // applied.
    bool KillCandy(CandyObj& piece);
    // Disarms: the button back under the mask, hint timer reset, masks and icon hidden.
    void CloseSkill();
    // One use: the stored count −1 and the button's badge redrawn.
    void DelSkillConut(Put_SkillType type);

    // The in-game display has started: the pre-level and replay boosters' timed presentations.
    void StartPresentations();
    SkillLevelPresentation& presentation() const { return *presentation_; }

    // The finger while a booster is armed, once per frame.
    void Update();
    // Swaps wait: a booster is armed or running, or the pre-level boosters are being shown. The
    // board's input gate asks this (over the level run's own gate, which it keeps).
    bool blocksSwaps() const;

    // The piece may be chosen: it moves, its type is a colour, a striped-to-be or a mood candy, and
    // no flea or cage sits on it.
    bool Eligible(const CandyObj& piece) const;
    // The explanation key of a booster ("SKILLREMARK" + 1 … 5).
    static std::string RemarkKey(Put_SkillType type);

    // A booster is armed.
    bool bskill_spoon = false;
    // A booster is armed or running: no swaps, no pause.
    bool bskill_spoon_Switch = false;
    Put_SkillType put_SkillType = Put_SkillType::NONE;
    // A press on an eligible piece is in progress, and the piece highlighted under the finger.
    bool ClickMouse = false;
    PieceRef LastSelectCandy;
    // The touch point in the board root's units, where an effect object is placed.
    Vec3 oldSkillClick;

    // The level run's reshuffle, asked for by the shuffle booster (PassLevel.StartCheckStalemate(false)),
    // with its banner and flights; the game screen and the headless tool install it. Without one (a
    // board without a level run) the board's deal is made at once.
    std::function<void(bool bauto)> StartCheckStalemate;

  private:
    Sequence tapSequence(Put_SkillType type);
    CandyObj* pieceUnderFinger(Vec3* touch) const;
    void highlight(CandyObj* piece);
    void dealAtOnce();
    int levelNumber() const;

    Services services_;
    std::unique_ptr<BoosterEffects> effects_;
    std::unique_ptr<SkillLevelPresentation> presentation_;
    GameClock::HookId hook_ = 0;
    // Last, so it goes first.
    SequenceOwner sequences_;
};

} // namespace sl
