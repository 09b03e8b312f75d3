// The score bar: its fill per star band, and the celebration of each star as it is earned.
#include "data/LevelManager.h"
#include "platform/Easing.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "play/GamePanelUI.h"
#include "play/HudEffect.h"
#include "ui/UICanvas.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace sl {

namespace {

// The flight takes 1.0 seconds and the sound comes at 1.4, between the landing and the moment the
// earned star appears at about 1.6.
constexpr double kFlight = 1.0;
constexpr double kSoundDelay = 1.4;
constexpr Vec2 kFlyingStarSize{60, 60};

// A curve through three points: the start, the middle at half time, the end.
Vec3 throughThree(Vec3 a, Vec3 middle, Vec3 b, float t) {
    // A quadratic curve is at a/4 + control/2 + b/4 at half time; solving that for the control
    // point makes it pass through middle. With a 0, middle 80 and b 100, control is 110, and half
    // time gives 0 + 55 + 25 = 80.
    const Vec3 control{2 * middle.x - (a.x + b.x) / 2, 2 * middle.y - (a.y + b.y) / 2,
                       2 * middle.z - (a.z + b.z) / 2};
    const float u = 1 - t;
    return {u * u * a.x + 2 * u * t * control.x + t * t * b.x,
            u * u * a.y + 2 * u * t * control.y + t * t * b.y,
            u * u * a.z + 2 * u * t * control.z + t * t * b.z};
}

} // namespace

Node& GamePanelUI::star(int rank) const {
    return part(rank == 1   ? "Top/Score/Stars/star1"
                : rank == 2 ? "Top/Score/Stars/star2"
                            : "Top/Score/Stars/star3");
}

// True means the star has yet to be celebrated. It returns a reference so that celebrate can clear
// the flag in place.
bool& GamePanelUI::starLatch(int rank) {
    return rank == 1 ? _parUI_star_01 : rank == 2 ? _parUI_star_02 : _parUI_star_03;
}

void GamePanelUI::UpdateScoreprogressUI(int star, float progress) {
    UpdateStar(star, progress);
}

// p is the progress within the band. With two stars and p 0.4 the bar stands at (65 + 10) / 100 =
// 0.75. Only stars above the band are hidden here; an earned one is shown by flyStar when its
// flight is over.
void GamePanelUI::UpdateStar(int stars, float p) {
    float fill = 0;
    switch (std::clamp(stars, 0, 3)) {
    case 0:
        fill = p * 20 / 100 - 0.1f;
        for (int rank = 1; rank <= 3; ++rank)
            star(rank).visible = false;
        break;
    case 1:
        fill = (20 + 45 * p) / 100;
        star(2).visible = false;
        star(3).visible = false;
        break;
    case 2:
        fill = (65 + 25 * p) / 100;
        star(3).visible = false;
        break;
    default:
        fill = std::min(1.0f, (90 + 10 * p) / 100);
        break;
    }
    if (scoreBar_)
        scoreBar_->set(fill);
    // Every star up to the band reached, lowest first, each once.
    for (int rank = 1; rank <= std::min(stars, 3); ++rank)
        if (starLatch(rank))
            celebrate(rank);
}

void GamePanelUI::celebrate(int rank) {
    // Cleared before anything starts, since the next score update would otherwise send a second
    // star.
    starLatch(rank) = false;
    sequences().start(playStarSound());
    Node& mark = star(rank);
    Node& flying = canvas().createChild(node(), "FlyStar" + std::to_string(rank), kFlyingStarSize);
    flying.picture = "UI/icon/star";
    flying.sortingOrder = 10;
    flying.position = {300, -canvas().size().y / 2, 0};
    flying.moveUnder(*mark.parent(), true);
    sequences().start(flyStar(rank, &flying));
}

Sequence GamePanelUI::playStarSound() {
    co_await Wait{kSoundDelay};
    if (services_.playSound)
        services_.playSound("ui_star");
}

Sequence GamePanelUI::flyStar(int rank, Node* flying) {
    GameClock& clock = manager().context().clock;
    Node& mark = star(rank);
    // The flying star already sits under the mark's parent, so the start and the mark's position
    // are in the same space.
    const Vec3 from = flying->position;
    const Vec3 turn{from.x - 200, from.y + 10, from.z};
    const Vec3 to = mark.position;
    clock.tweens().play(*flying, Tween::of(TweenStep::scaleTo(0.5f, kFlight, Ease::Linear))
                                     .at(kFlight, TweenStep::rotateBy(-360, kFlight, Ease::Linear)));
    const double start = clock.time();
    for (;;) {
        // Capping t at 1 puts the last step exactly on the mark, however late the frame comes.
        const double t = std::min(1.0, (clock.time() - start) / kFlight);
        flying->position = throughThree(from, turn, to, static_cast<float>(ease(Ease::InQuad, t)));
        if (t >= 1)
            break;
        co_await NextFrame{};
    }
    sequences().start(HudEffect::play(canvas(), *mark.parent(), "star", 1.0, mark.position, {90, 90}));
    // The flying star stays briefly under the burst, and the real mark appears half a second after
    // it is gone.
    co_await Wait{0.1};
    canvas().destroy(*flying);
    co_await Wait{0.5};
    mark.visible = true;
}

} // namespace sl
