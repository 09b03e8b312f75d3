// The swap combinations: two specials, or a colour bomb with any colour piece, swapped together.
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandySpawner.h"
#include "board/RemoveControlle.h"
#include "board/SkillCombo.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

namespace sl {

namespace {

// The praise and the bomb's idle sound follow the combination this much later.
constexpr double kComboSoundDelay = 1.8;

} // namespace

bool CandySpawner::SkillSwitch(CandyObj& pointer, CandyObj& selected) {
    // Kinds with no combination change nothing here: the swap is judged as an ordinary one.
    const SkillCombo combo = SkillComboOf(pointer.candy.skillType, selected.candy.skillType);
    if (combo == SkillCombo::None)
        return false;
    CandyObj& a = pointer;
    CandyObj& b = selected;
    ExchangePlaces(a, b);
    RemoveControlle& remove = scene_.remove();

    if (combo == SkillCombo::DoubleColourBomb) {
        b.candy.skillType = SkillType::NONE;
        // The selected bomb throws itself at the other.
        scene_.tweens().play(b.node, Tween::of(TweenStep::punchScale({0.3f, 0.3f}, 0.5, 6)));
        a.candy.skillType = SkillType::C_C_SKILL;
        a.Destroy();
        scene_.sounds().play("skill_c_big", 0);
        remove.PlayLater("wonderful", kComboSoundDelay);
        return true;
    }

    const bool bombA = a.candy.skillType == SkillType::C_SKILL;
    if (bombA || b.candy.skillType == SkillType::C_SKILL) {
        CandyObj& bomb = bombA ? a : b;
        CandyObj& partner = bombA ? b : a;
        bomb.candy.skillType = SkillOf(combo);
        bomb.candy.CandyType = partner.candy.CandyType;
        partner.candy.State = CandyState::NONE;
        partner.candy.isChangeC = true;
        if (combo != SkillCombo::ColourBomb) {
            partner.candy.isUseSkill = true;
            remove.PlayLater("colorbomb_idle", kComboSoundDelay);
        }
        bomb.Destroy();
        return true;
    }

    // Two other specials: the selected one is used up without going off, the pointer fires both.
    b.candy.isUseSkill = false;
    b.Destroy();
    a.candy.skillType = SkillOf(combo);
    a.Destroy();
    return true;
}

} // namespace sl
