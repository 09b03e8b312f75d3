// The booster bar as the display shows it: locks and counts, the dark mask behind an armed booster
// and the button lifted above it.
#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/Easing.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "play/GamePanelUI.h"
#include "play/GameUI.h"
#include "progress/UserManager.h"
#include "ui/Button.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"

#include <array>

namespace sl {

namespace {

struct BarSlot {
    Put_SkillType type;
    const char* button;     // below the booster bar
    const char* background; // its background child
    const char* icon;       // its own picture
};

// The numbers of a button and its background need not match: Skill2_Btn holds bgImage4 and
// Skill4_Btn holds bgImage2.
constexpr std::array kSlots{
    BarSlot{Put_SkillType::skill_spoon, "Skill1_Btn", "bgImage1", "UI/icon/spoon"},
    BarSlot{Put_SkillType::skill_dropper, "Skill2_Btn", "bgImage4", "UI/icon/dropper"},
    BarSlot{Put_SkillType::skill_brush, "Skill3_Btn", "bgImage3", "UI/icon/brush"},
    BarSlot{Put_SkillType::skill_xipai, "Skill4_Btn", "bgImage2", "UI/icon/shuffle"},
    BarSlot{Put_SkillType::skill_cream, "Skill5_Btn", "bgImage5", "UI/icon/cream"},
};

// Null for a type without a place on the bar, such as NONE; callers rely on that to turn away
// unknown boosters.
const BarSlot* slotOf(Put_SkillType type) {
    for (const BarSlot& slot : kSlots)
        if (slot.type == type)
            return &slot;
    return nullptr;
}

// The unlock panel's numbering of the board boosters: 1 spoon, 2 shuffle, 3 brush, 4 dropper, 5 cream.
Put_SkillType byUnlockIndex(int index) {
    // This order differs from the bar's: index 2 is skill_xipai, whose button is Skill4_Btn. An
    // index outside 1 to 5 gives NONE, which finds no slot and so no button.
    constexpr std::array kOrder{Put_SkillType::skill_spoon, Put_SkillType::skill_xipai,
                                Put_SkillType::skill_brush, Put_SkillType::skill_dropper,
                                Put_SkillType::skill_cream};
    return index >= 1 && index <= 5 ? kOrder[static_cast<std::size_t>(index - 1)] : Put_SkillType::NONE;
}

constexpr int kLiftedOrder = 101;
constexpr double kMaskFade = 0.2;

} // namespace

// A lifted button is no longer under the bar, where the search by name would miss it, so the
// lifted_ record is asked first. The slot test comes before that, so only a type from the table is
// used as an index.
Node* GamePanelUI::SkillButtonOf(Put_SkillType type) const {
    const BarSlot* slot = slotOf(type);
    if (!slot)
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(type);
    if (lifted_[index].button)
        return lifted_[index].button;
    return part(kSkillBar).findChild(slot->button);
}

Node* GamePanelUI::SkillButton(int index) {
    return SkillButtonOf(byUnlockIndex(index));
}

// A stored 1 means locked. A key that was never written reads as 0 and leaves the button as it is.
void GamePanelUI::InitSuoSkill() {
    if (!services_.data.hasDB())
        return;
    for (const BarSlot& slot : kSlots) {
        const BoosterInfo* booster = boosterOf(slot.type);
        Node* button = SkillButtonOf(slot.type);
        if (!booster || !button ||
            services_.data.GetDBKey(DbKeys::DB_SkillOpen_(booster->unlockFlag), 0) != 1)
            continue;
        button->findChild("Icon")->picture = "UI/icon/lock";
        button->findChild("SkilliNumber")->visible = false;
        button->findChild(slot.background)->visible = false;
        if (Button* press = canvas().get<Button>(*button))
            press->interactable = false;
    }
}

// Undoes on screen what InitSuoSkill did to the button. The stored lock is not changed here, so a
// later InitSuoSkill goes by whatever the key then holds.
void GamePanelUI::unSkill(int index) {
    const Put_SkillType type = byUnlockIndex(index);
    const BarSlot* slot = slotOf(type);
    Node* button = SkillButtonOf(type);
    if (!slot || !button)
        return;
    button->findChild("Icon")->picture = slot->icon;
    button->findChild("SkilliNumber")->visible = true;
    button->findChild(slot->background)->visible = true;
    if (Button* press = canvas().get<Button>(*button))
        press->interactable = true;
    // The badge has just been shown again and must carry the current count.
    ResetSkillIcon(type);
}

void GamePanelUI::ResetSkillIcon(Put_SkillType type) {
    Node* button = SkillButtonOf(type);
    if (!button)
        return;
    // Without a UserManager the count is taken as 0, so the add mark shows.
    const int owned = UserManager::instance ? UserManager::instance->getSkill(type) : 0;
    Node* badge = button->findChild("SkilliNumber");
    // None left: the add mark, which opens the shop.
    badge->picture = owned > 0 ? "UI/hud/count" : "UI/hud/add";
    badge->findChild("Count")->text = owned > 0 ? std::to_string(owned) : "";
}

void GamePanelUI::ResetSkillIconAll() {
    for (const BarSlot& slot : kSlots)
        ResetSkillIcon(slot.type);
}

void GamePanelUI::OpenSkill(bool isPanda) {
    Node& mask = part(kSkillMask);
    // A fade left running by CloseSkill would go on to hide the mask that is being opened. Alpha
    // is then set back to 1, as the fade may have stopped halfway.
    manager().context().clock.tweens().kill(mask);
    mask.alpha = 1;
    mask.visible = true;
    // The panda's power freezes the board itself.
    if (isPanda && GameUI::action)
        GameUI::action->ShowSkillMask(true);
}

void GamePanelUI::CloseSkill(bool bAnimation, bool isPanda) {
    Node& mask = part(kSkillMask);
    GameClock& clock = manager().context().clock;
    clock.tweens().kill(mask);
    if (bAnimation && mask.visible) {
        // The mask has to stay visible while it fades, so it is hidden only on completion, with
        // alpha restored for its next use.
        clock.tweens().play(mask, Tween::of(TweenStep::fade(0, kMaskFade, Ease::OutSine)).onComplete([&mask] {
            mask.visible = false;
            mask.alpha = 1;
        }));
    } else {
        mask.visible = false;
    }
    // The mask over the board goes at once, even while this one is still fading.
    if (isPanda && GameUI::action)
        GameUI::action->ShowSkillMask(false);
}

// Moves the armed booster's button out of the bar and above the mask, with a glow behind it. A
// second call for the same type does nothing; it would otherwise record the lifted place as the
// button's home.
void GamePanelUI::LiftCanvas(Put_SkillType type) {
    const std::size_t index = static_cast<std::size_t>(type);
    const BarSlot* slot = slotOf(type);
    if (!slot || lifted_[index].button)
        return;
    Node& bar = part(kSkillBar);
    Node* button = bar.findChild(slot->button);
    if (!button)
        return;
    // Recorded before the move, because RemoveCanvas puts the button back from these values.
    lifted_[index] = {button, &bar, button->position, button->sortingOrder};
    button->moveUnder(node(), true);
    button->sortingOrder = kLiftedOrder;
    Node& glow = canvas().createChild(*button, "Glow", {150, 150});
    glow.picture = "Effect/glow/3";
    glow.sortingOrder = -1;
}

void GamePanelUI::RemoveCanvas(Put_SkillType type) {
    const std::size_t index = static_cast<std::size_t>(type);
    if (!slotOf(type) || !lifted_[index].button)
        return;
    // The record is copied and then cleared, so SkillButtonOf looks in the bar again and a second
    // RemoveCanvas does nothing.
    Lifted was = lifted_[index];
    lifted_[index] = {};
    if (Node* glow = was.button->findChild("Glow"))
        canvas().destroy(*glow);
    // The saved position was read under the bar, so it is set only after the button has returned
    // there.
    was.button->moveUnder(*was.slot, false);
    was.button->position = was.position;
    was.button->sortingOrder = was.sortingOrder;
}

} // namespace sl
