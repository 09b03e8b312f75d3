#include "progress/LivesDisplay.h"

#include "progress/LivesClock.h"
#include "progress/LivesRules.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"

#include <string>

namespace sl {

LivesDisplay::LivesDisplay(LivesClock& lives, UserManager& user) : lives_(lives), user_(user) {}

void LivesDisplay::open() {
    const int infiniteLeft = user_.getLoveInfinite();
    // With 5 or more lives the normal loop is picked even if infinite time is left; the first tick
    // then hands over.
    if (infiniteLeft > 0 && user_.getPower() < LivesRules::iLoveMaxAll) {
        loop_ = Loop::Infinite;
        LoadLove();
        LoadLoveInfiniteTime(infiniteLeft);
        return;
    }
    // The count is brought up to date before it is shown, so a fresh player sees 5 at once rather
    // than a stale 0 for the first second.
    loop_ = Loop::Normal;
    lives_.CalcTime();
    LoadLove();
    LoadTime();
}

void LivesDisplay::tick() {
    if (loop_ == Loop::Normal)
        normalStep();
    else
        infiniteStep();
}

void LivesDisplay::Start(SequenceRunner& runner) {
    // Drops any earlier sequence first, so starting twice never leaves two ticking.
    loops_.reset();
    loops_.emplace(runner);
    open();
    show();
    loops_->start(everySecond());
}

void LivesDisplay::Stop() {
    loops_.reset();
}

Sequence LivesDisplay::everySecond() {
    for (;;) {
        // Waits first, because Start has already shown the opening view.
        co_await Wait{1.0};
        tick();
        show();
    }
}

void LivesDisplay::show() const {
    if (shown)
        shown(view_);
}

void LivesDisplay::normalStep() {
    // CalcTime comes first: it sets the iRtime that LoadTime reads and updates the stored count.
    lives_.CalcTime();
    LoadTime();
    LoadLove();
    if (const int left = user_.getLoveInfinite(); left > 0) {
        // The infinite loop starts at once, up to its first wait.
        loop_ = Loop::Infinite;
        LoadLoveInfiniteTime(left);
    }
}

void LivesDisplay::infiniteStep() {
    if (const int left = user_.getLoveInfinite(); left > 0) {
        LoadLoveInfiniteTime(left);
        return;
    }
    loop_ = Loop::Normal;
    view_.infiniteShown = false;
    // Runs in the same tick, so the countdown or full label replaces the expired time without a
    // blank second.
    normalStep();
}

void LivesDisplay::LoadLove() {
    view_.lives = std::to_string(user_.getPower());
}

void LivesDisplay::LoadTime() {
    view_.infiniteShown = false;
    view_.countdownShown = lives_.iRtime > 0;
    view_.countdown = view_.countdownShown ? TimeFormat::MinutesSeconds(lives_.iRtime) : std::string();
    // At the very second lives are due to be full the last one is still on its way: no countdown
    // then, and no "full" beside a count below five either.
    view_.fullShown = !view_.countdownShown && user_.getPower() >= LivesRules::iLoveMaxAll;
}

void LivesDisplay::LoadLoveInfiniteTime(int secondsLeft) {
    view_.infiniteShown = true;
    view_.infinite = TimeFormat::HoursMinutesSeconds(secondsLeft);
    view_.countdownShown = false;
    view_.fullShown = false;
}

} // namespace sl
