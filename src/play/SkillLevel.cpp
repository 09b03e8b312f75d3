/*
 * Runs the board boosters from the button tap to the effect on a piece. A tap waits for the
 * button's animation, then arms the booster, or opens the shop when the player has none; while one
 * is armed, Update follows the finger and its release over a piece leads to KillCandy, which
 * spends the booster and starts the effect. Despite their names, bskill_spoon (armed) and
 * bskill_spoon_Switch (swaps held back) serve all the board boosters, while bSkillIng marks an
 * effect under way. The constructor hooks into the board's swap gate, dead-board check and clock,
 * and the destructor undoes this, so the board must outlive the object.
 */
#include "play/SkillLevel.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/GameLogic.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "board/TopObj.h"
#include "board/TopSpawner.h"
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "data/LevelManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "play/BoosterEffects.h"
#include "play/PlayFlags.h"
#include "play/SkillLevelHud.h"
#include "play/SkillLevelPresentation.h"
#include "progress/UserManager.h"
#include "ui/UI.h"

#include <cmath>

namespace sl {

namespace {

// The analytics event of each board booster's use, followed by the level number.
const char* useEvent(Put_SkillType type) {
    // The spoon on level 12 sends "Level:BuySpoon:Level_12"; a type without an event gives nullptr
    // and KillCandy sends nothing.
    switch (type) {
    case Put_SkillType::skill_spoon:
        return "Level:BuySpoon:Level_";
    case Put_SkillType::skill_dropper:
        return "Level:BuyDropper:Level_";
    case Put_SkillType::skill_brush:
        return "Level:BuyBrush:Level_";
    case Put_SkillType::skill_xipai:
        return "Level:BuyRefresh:Level_";
    case Put_SkillType::skill_cream:
        return "Level:BuyPaint:Level_";
    default:
        return nullptr;
    }
}

// Relies on the board boosters having the numbers 1 to 5 in Put_SkillType; 0 and 6 are refused.
bool boardBooster(Put_SkillType type) {
    const int n = static_cast<int>(type);
    return n >= 1 && n <= 5;
}

// A piece's GameObj type as the boosters read it: the mood candies count as their colour.
int boosterType(const CandyObj& piece) {
    // 47 becomes 1 and 52 becomes 6; a type outside that range, such as 8, stays as it is.
    const int type = piece.kind->type;
    return type >= 47 && type <= 52 ? type - 46 : type;
}

constexpr const char* kSelectMark = "BoosterSelect";

// The board's gate while boosters are up, over whatever gate was there before (the level run's).
struct BoosterGate {
    // Also tells the destructor whose gate is installed.
    const SkillLevel* self;
    std::function<bool()> previous;
    bool operator()() const { return self->blocksSwaps() || (previous && previous()); }
};

} // namespace

SkillLevel::SkillLevel(Services services) : services_(services), sequences_(services.board.sequenceRunner()) {
    action = this;
    BoardScene& board = services_.board;
    effects_ = std::make_unique<BoosterEffects>(board, bskill_spoon_Switch, services_.flags.bSkillIng);
    presentation_ = std::make_unique<SkillLevelPresentation>(
        SkillLevelPresentation::Services{board, services_.hud, services_.user, services_.flags});
    // Swaps wait while a booster is armed or running and while the pre-level boosters are shown.
    GameLogic& logic = board.logic();
    // The old gate is copied into the new one before the assignment replaces it, so the chain ends
    // in the earlier gate and does not call itself.
    logic.isOutsideBlocking = BoosterGate{this, logic.isOutsideBlocking};
    board.remove().stalemate().isBoosterArmed = [this] { return bskill_spoon; };
    // Between a press and its release the finger is followed every frame; otherwise nothing happens
    // until the next press.
    hook_ = board.clock().addHook([this](double) { Update(); },
                                  [this](const DueFrames& due) {
                                      const Input* input = services_.board.input();
                                      const bool armed = bskill_spoon && !services_.flags.bSkillIng;
                                      return armed && input && input->isFingerHeld() ? due.next()
                                                                                     : DueFrames::kNever;
                                  });
}

SkillLevel::~SkillLevel() {
    BoardScene& board = services_.board;
    board.clock().removeHook(hook_);
    // Handed back only while it is still ours: a level run that went first has put its own back.
    GameLogic& logic = board.logic();
    // target gives nullptr when the function holds another type of callable, and the self test
    // leaves alone a gate that another SkillLevel installed.
    if (const BoosterGate* gate = logic.isOutsideBlocking.target<BoosterGate>(); gate && gate->self == this)
        logic.isOutsideBlocking = gate->previous ? gate->previous : [] { return false; };
    board.remove().stalemate().isBoosterArmed = [] { return false; };
    // Stopped before the members go, so a tap still waiting out its animation cannot resume on a
    // destroyed object.
    sequences_.stopAll();
    highlight(nullptr);
    if (action == this)
        action = nullptr;
}

// KillCandy disarms most boosters right after starting their effect, which clears the switch; from
// then on bSkillIng is what still holds swaps back.
bool SkillLevel::blocksSwaps() const {
    return bskill_spoon_Switch || services_.flags.bSkillIng || services_.flags.bplayGameSkill;
}

int SkillLevel::levelNumber() const {
    return services_.board.data().iSelectNowLv;
}

std::string SkillLevel::RemarkKey(Put_SkillType type) {
    return "SKILLREMARK" + std::to_string(static_cast<int>(type));
}

// True when the player has at least one of the booster, the reverse of what the name suggests.
bool SkillLevel::CheckSkillisNull(Put_SkillType type) const {
    return services_.user.getSkill(type) > 0;
}

// Only a stored 1 locks. An unknown booster, a missing database or a flag never stored (default 0)
// counts as unlocked.
bool SkillLevel::isLocked(Put_SkillType type) const {
    const BoosterInfo* booster = boosterOf(type);
    const DataManager& data = services_.board.data();
    return booster && data.hasDB() && data.GetDBKey(DbKeys::DB_SkillOpen_(booster->unlockFlag), 0) == 1;
}

// --- The tap on a booster button.

void SkillLevel::OnSkillButton(Put_SkillType type) {
    if (!boardBooster(type))
        return;
    UI* ui = services_.ui;
    if (bskill_spoon) {
        // The armed booster's own button takes it back; any other button waits.
        if (type == put_SkillType && !(ui && ui->GetUICount() > 0)) {
            services_.hud.ClickSkillButton(type);
            sequences_.start(tapSequence(type));
        }
        return;
    }
    const PlayFlags& flags = services_.flags;
    if (services_.hud.isUseQP() || flags.bplayGameSkill || flags.bSkillIng ||
        services_.board.passLevel().isWinFlag)
        return;
    if (!DataManager::bClick || isLocked(type))
        return;
    services_.hud.ClickSkillButton(type);
    sequences_.start(tapSequence(type));
}

// Whether the tap arms or disarms is decided before the wait, and the state is tested again after
// it. With two quick taps on one button both sequences start unarmed; the first arms the booster
// and the second then finds it armed and stops.
Sequence SkillLevel::tapSequence(Put_SkillType type) {
    const bool wasArmed = bskill_spoon;
    co_await Wait{DataManager::btnAnimationTime};
    if (wasArmed) {
        if (bskill_spoon && put_SkillType == type)
            CloseSkill();
        co_return;
    }
    if (bskill_spoon || !services_.hud.CheckUseSkill())
        co_return;
    if (CheckSkillisNull(type)) {
        Create(type);
        co_return;
    }
    DataManager& data = services_.board.data();
    // Set before the panel opens, so the shop finds the wanted booster already chosen.
    data.OpenBuySkillSwitchIconType = static_cast<int>(type);
    if (services_.ui)
        services_.ui->OpenPanel(UIPanelType::BuySkill);
}

// --- Arming and disarming.

void SkillLevel::Create(Put_SkillType type) {
    if (bskill_spoon || !boardBooster(type))
        return;
    put_SkillType = type;
    const std::string key = RemarkKey(type);
    const UI* ui = services_.ui;
    // Without a text lookup the key itself is shown, such as "SKILLREMARK3".
    const std::string remark = ui && ui->context().text ? ui->context().text(key) : key;
    services_.hud.ShowArmed(type, remark);
    services_.board.passLevel().ResetNowbCheckTipTime();
    bskill_spoon = true;
    bskill_spoon_Switch = true;
}

// May be called with nothing armed: the type is then NONE and the display is left alone. The type
// is cleared last because HideArmed needs it. bSkillIng is not touched, so an effect under way
// still blocks swaps.
void SkillLevel::CloseSkill() {
    if (put_SkillType != Put_SkillType::NONE)
        services_.hud.HideArmed(put_SkillType);
    services_.board.passLevel().ResetNowbCheckTipTime();
    highlight(nullptr);
    ClickMouse = false;
    bskill_spoon = false;
    bskill_spoon_Switch = false;
    put_SkillType = Put_SkillType::NONE;
}

void SkillLevel::DelSkillConut(Put_SkillType type) {
    services_.user.DelSkillConut(type);
    services_.hud.ResetSkillIcon(type);
}

// --- Applying.

bool SkillLevel::Eligible(const CandyObj& piece) const {
    if (!piece.kind->move)
        return false;
    const int type = boosterType(piece);
    // Colours 1 to 6 and types 8 to 11 can be chosen; 7 and anything above 11 cannot. A mood candy
    // of type 49 counts as 3 and passes.
    if (!((type >= 1 && type <= 6) || (type >= 8 && type <= 11)))
        return false;
    // A cover on the cell rules the piece out only if its kind shuts the cell off.
    const TopObj* top = services_.board.tops().TopAt(piece.candy.Position.r(), piece.candy.Position.c());
    return top == nullptr || !top->kind->shutsOut;
}

// Applies the armed booster to the piece and returns whether it was used. The type is tested here
// again, more strictly for some boosters: a piece of type 9 will do for the spoon but not for the
// dropper.
bool SkillLevel::KillCandy(CandyObj& piece) {
    if (!bskill_spoon)
        return false;
    const Put_SkillType type = put_SkillType;
    const int pieceType = boosterType(piece);
    bool refused = pieceType > 11 || pieceType == 7;
    // The dropper and the cream take only plain colour pieces.
    if ((type == Put_SkillType::skill_dropper || type == Put_SkillType::skill_cream) &&
        (pieceType < 1 || pieceType > 6 || piece.candy.skillType != SkillType::NONE))
        refused = true;
    // Decided before the event and the count, so a refused piece costs the player nothing and the
    // booster stays armed.
    if (refused) {
        bskill_spoon_Switch = false;
        return false;
    }
    if (const char* event = useEvent(type))
        services_.analytics.event(event + std::to_string(levelNumber()));
    // Set before the effect starts, because the shuffle branch may clear it again below; set
    // afterwards, it would stay on and keep swaps blocked.
    services_.flags.bSkillIng = true;
    DelSkillConut(type);
    const Vec3 touch = oldSkillClick;
    switch (type) {
    case Put_SkillType::skill_spoon:
        effects_->Spoon(piece, touch);
        CloseSkill();
        break;
    case Put_SkillType::skill_dropper:
        effects_->Dropper(piece, touch);
        CloseSkill();
        break;
    case Put_SkillType::skill_brush:
        // Armed until its lines have gone.
        effects_->Brush(piece, [this] { CloseSkill(); });
        break;
    case Put_SkillType::skill_xipai:
        // The chosen piece only confirms the shuffle.
        if (StartCheckStalemate) {
            // False tells the reshuffle that the booster asked for it, not a dead board.
            StartCheckStalemate(false);
            // A reshuffle that could not start leaves the board to the player again.
            if (!services_.board.passLevel().isRestChange)
                services_.flags.bSkillIng = false;
        } else {
            // Used when no reshuffle callback has been set.
            dealAtOnce();
        }
        CloseSkill();
        break;
    case Put_SkillType::skill_cream:
        effects_->Cream(piece, touch);
        CloseSkill();
        break;
    default:
        break;
    }
    return true;
}

// The shuffle without flights: the pieces are dealt and put straight on their new cells. Finding
// no deal is only logged, and the booster has already been spent by then. No sequence runs on from
// here, so bSkillIng is cleared before returning.
void SkillLevel::dealAtOnce() {
    BoardScene& board = services_.board;
    const BoardDeal::Deal dealt = board.remove().stalemate().deal().Reshuffle();
    if (dealt.outcome != BoardDeal::Outcome::Dealt)
        Log::get().info("the shuffle booster found no deal with a move");
    for (CandyObj* piece : dealt.DealListOver)
        piece->node.position = GetPositionByRowCol(piece->candy.Position.row, piece->candy.Position.col);
    services_.flags.bSkillIng = false;
}

void SkillLevel::StartPresentations() {
    presentation_->Start();
}

// --- The finger while armed.

CandyObj* SkillLevel::pieceUnderFinger(Vec3* touch) const {
    // The board must have an input, which Update checks before calling. The touch point is written
    // in the board root's own space even when the finger is off the board and nullptr is returned.
    const BoardScene& board = services_.board;
    const Input* input = board.input();
    const Vec3 world = board.camera().screenToWorld({input->x(), input->y()});
    const Vec3 local = board.root().worldToLocal(world);
    if (touch)
        *touch = local;
    // Cells are centred on whole multiples of CandySzie, so adding a half and rounding down finds
    // the nearest one: 1.6 cells gives 2. At -0.6 cells floor gives -1, which is refused below; a
    // plain cast would turn it into column 0.
    const int col = static_cast<int>(std::floor(local.x / DataManager::CandySzie + 0.5f));
    const int row = static_cast<int>(std::floor(local.y / DataManager::CandySzie + 0.5f));
    if (row < 0 || col < 0 || row >= board.height() || col >= board.width())
        return nullptr;
    return board.candies().CandyAt(row, col);
}

void SkillLevel::highlight(CandyObj* piece) {
    CandySpawner& candies = services_.board.candies();
    // The marked piece is kept as a reference and looked up again, because it may have left the
    // board since; Find then gives nothing and there is no mark to remove.
    if (CandyObj* previous = candies.Find(LastSelectCandy); previous && previous != piece)
        if (Node* mark = previous->node.findChild(kSelectMark))
            previous->node.destroyChild(*mark);
    LastSelectCandy = piece ? piece->ref() : PieceRef{};
    // Runs on each frame the finger stays on a piece, so an existing mark is kept and not doubled.
    if (piece && !piece->node.findChild(kSelectMark)) {
        Node& mark = piece->node.createChild(kSelectMark);
        mark.picture = "Effect/select/0";
        mark.sortingOrder = -1;
    }
}

void SkillLevel::Update() {
    if (!bskill_spoon || services_.flags.bSkillIng)
        return;
    // While a panel is open the finger belongs to it, and the armed booster waits.
    if (services_.ui && services_.ui->GetUICount() > 0)
        return;
    const Input* input = services_.board.input();
    if (input == nullptr)
        return;
    Vec3 touch;
    CandyObj* under = pieceUnderFinger(&touch);
    if (input->wasFingerPressed()) {
        // A press that does not begin on a piece that can be chosen leaves ClickMouse false, so
        // dragging onto a piece and letting go there does nothing.
        ClickMouse = under != nullptr && Eligible(*under);
        highlight(ClickMouse ? under : nullptr);
    } else if (ClickMouse && input->isFingerHeld()) {
        // Off the pieces the mark goes but ClickMouse stays, so the finger may come back; letting
        // go there keeps the booster armed and unspent.
        if (under == nullptr)
            highlight(nullptr);
        else if (Eligible(*under))
            highlight(under);
    }
    // Not an else branch of the press, so a press and release within one frame still count as a
    // choice.
    if (ClickMouse && input->wasFingerReleased()) {
        ClickMouse = false;
        // The mark comes off before KillCandy, while the piece is still as the player chose it.
        highlight(nullptr);
        if (under != nullptr) {
            // KillCandy reads the touch point from this field, so it has to be stored before the
            // call.
            oldSkillClick = touch;
            KillCandy(*under);
        }
    }
}

} // namespace sl
