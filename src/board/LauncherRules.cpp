// Launchers ("FSQ", specialtype "202") and stripers ("JNFSQ1" … "JNFSQ3", "208"): every hit is a
// charge, the third makes the piece ready, and a ready one fires once the board is idle. A launcher's
// four shots turn plain pieces yellow; a striper's one to three shots turn them into line or
// wrapped specials.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSounds.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/PassLevel.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <vector>

namespace sl {

namespace {

constexpr int kChargesToFire = 3;
// How often a ready launcher (striper) looks again for the board to be idle with a target on it.
constexpr double kLauncherLook = 0.02;
constexpr double kStriperLook = 0.05;
constexpr double kShotFlight = 0.6;
constexpr int kLauncherShots = 4;
constexpr const char* kYellow = "B";
constexpr const char* kShot = "Shot";

int striperShots(const std::string& key) {
    if (key == "JNFSQ1")
        return 1;
    if (key == "JNFSQ2")
        return 2;
    return 3;
}

// Still a piece a shot can change: a resting colour piece without a special.
bool plain(const CandyObj& piece) {
    return piece.kind->type <= 6 && piece.candy.skillType == SkillType::NONE &&
           piece.candy.State == CandyState::NONE;
}

} // namespace

void CandyObj::AddCandyFSQ() {
    Charge(false);
}

void CandyObj::AddJNFSQ() {
    Charge(true);
}

void CandyObj::Charge(bool striper) {
    // A blast that reached it only charged it.
    candy.isSkillRemove = false;
    candy.isSkillRemoveC = false;
    removeBySkillKey.clear();
    if (isFSQReady || isFSQShooting)
        return;
    ++iFsqCount;
    if (iFsqCount < kChargesToFire) {
        node.clip = "Launcher/level" + std::to_string(iFsqCount);
        node.clipProgress = 0;
        return;
    }
    isFSQReady = true;
    node.clip = "Launcher/ready";
    node.clipProgress = 0;
    scene_.sounds().play("Candy_launcher_1", 0);
    sequences_.start(FireWhenIdle(striper));
}

Sequence CandyObj::FireWhenIdle(bool striper) {
    const PassLevel& level = scene_.passLevel();
    std::vector<CandyObj*> candidates;
    for (;;) {
        if (level.isCanUseSkill(true)) {
            candidates =
                striper ? level.GetSwitchSkillPos_White_List3() : level.GetSwitchSkillPos_White_List2();
            if (!candidates.empty())
                break;
        }
        co_await Wait{striper ? kStriperLook : kLauncherLook};
    }

    isFSQShooting = true;
    Random& random = scene_.rules();
    std::vector<PieceRef> targets;
    for (int shots = striper ? striperShots(candy.Key) : kLauncherShots; shots > 0 && !candidates.empty();
         --shots) {
        const auto pick = candidates.begin() + random.range(0, static_cast<int>(candidates.size()));
        CandyObj& target = **pick;
        candidates.erase(pick);
        target.issuoding = true;
        targets.push_back(target.ref());
        Node& shot = node.createChild(kShot);
        shot.picture = "Effect/light/0";
        shot.scale = {0.3f, 0.3f};
        const Vec3 offset{target.node.position.x - node.position.x, target.node.position.y - node.position.y,
                          0};
        scene_.tweens().play(shot, Tween::of(TweenStep::move(offset, kShotFlight, Ease::InQuad)));
    }
    scene_.sounds().play("Candy_launcher_2", 0);
    co_await Wait{kShotFlight};
    while (Node* shot = node.findChild(kShot))
        node.destroyChild(*shot);

    const CandySpawner& candies = scene_.candies();
    for (const PieceRef& ref : targets) {
        CandyObj* target = candies.Find(ref);
        if (target == nullptr)
            continue;
        target->issuoding = false;
        // A target that has meanwhile become special or is no longer a colour only sees the shot.
        if (!plain(*target))
            continue;
        if (!striper) {
            if (target->candy.Key != kYellow)
                target->SetKey(kYellow);
            continue;
        }
        const int draw = random.range(0, 300);
        const SkillType kind = draw < 100   ? SkillType::H_SKILL
                               : draw < 200 ? SkillType::V_SKILL
                                            : SkillType::T_SKILL;
        target->ChangeToSkill(kind, false, false, false);
    }
    iFsqCount = 0;
    isFSQReady = false;
    isFSQShooting = false;
    node.clip.clear();
}

} // namespace sl
