/*
 * Turns scripted drags into single mouse events and hands the window at most one of them per
 * update. Drags wait in pending_ in order of due time, and the front one is expanded into steps_
 * once it is due. A new drag is taken up only when steps_ is empty, so drags that would overlap
 * play one after another, the second later than its stated time.
 */
#include "window/DragPlayer.h"

#include "platform/FrameTime.h"
#include "platform/GameClock.h"
#include "platform/Log.h"

#include <algorithm>

namespace sl {
namespace {

Vec2 offsetOf(ScriptedDrag::Direction direction) {
    switch (direction) {
    case ScriptedDrag::Direction::Up:
        return {0, -1}; // the screen's y grows downward
    case ScriptedDrag::Direction::Down:
        return {0, 1};
    case ScriptedDrag::Direction::Left:
        return {-1, 0};
    case ScriptedDrag::Direction::Right:
        return {1, 0};
    }
    return {};
}

} // namespace

DragPlayer::DragPlayer(const SdlWindow& window, std::vector<ScriptedDrag> drags) : window_(window) {
    // A stable sort keeps drags that fall due at the same moment in the order they were given.
    std::stable_sort(drags.begin(), drags.end(),
                     [](const auto& a, const auto& b) { return dueTime(a) < dueTime(b); });
    pending_.assign(drags.begin(), drags.end());
}

double DragPlayer::dueTime(const ScriptedDrag& drag) {
    return drag.frame ? static_cast<double>(*drag.frame) * GameClock::kFixedStep : drag.at;
}

void DragPlayer::update(double gameScreenTime, std::uint64_t gameScreenFrame, const CellCentre& cellCentre) {
    auto due = [&](const ScriptedDrag& drag) {
        // A frame drag is tested on the whole frame count, so rounding in dueTime cannot shift it.
        return drag.frame ? *drag.frame <= gameScreenFrame : drag.at <= gameScreenTime + kTimeEpsilon;
    };
    if (steps_.empty()) {
        while (!pending_.empty() && due(pending_.front())) {
            const ScriptedDrag drag = pending_.front();
            pending_.pop_front();
            const std::optional<Vec2> from = cellCentre(drag.row, drag.col);
            if (!from) {
                Log::get().warn("Scripted drag at row {}, column {}: there is no such cell", drag.row,
                                drag.col);
                // A drag off the board is dropped, and the next due one gets its chance in the
                // same frame.
                continue;
            }
            const Vec2 way = offsetOf(drag.direction);
            steps_.push_back({SdlWindow::Mouse::Press, *from});
            // With a distance of 60 and three steps the moves land 20, 40 and 60 pixels from the
            // centre; with the press, the hold and the release a drag takes six frames.
            for (int i = 1; i <= kMoveSteps; ++i) {
                const float part = kDistance * static_cast<float>(i) / kMoveSteps;
                steps_.push_back({SdlWindow::Mouse::Move, {from->x + way.x * part, from->y + way.y * part}});
            }
            const Vec2 to{from->x + way.x * kDistance, from->y + way.y * kDistance};
            steps_.push_back({SdlWindow::Mouse::Move, to}); // held a frame where it ended
            steps_.push_back({SdlWindow::Mouse::Release, to});
            break; // one drag at a time; the next starts when this one is done
        }
    }
    if (!steps_.empty()) {
        push(steps_.front());
        steps_.pop_front();
    }
}

void DragPlayer::push(const Step& step) const {
    // Reference screen pixels back to window points, the way the window's events come.
    window_.pushMouse(step.action, window_.screenToWindow(step.screen));
}

} // namespace sl
