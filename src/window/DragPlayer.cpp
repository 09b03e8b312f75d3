#include "window/DragPlayer.h"

#include "platform/FrameTime.h"
#include "platform/Log.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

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
    std::stable_sort(drags.begin(), drags.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    pending_.assign(drags.begin(), drags.end());
}

void DragPlayer::update(double gameScreenTime, const CellCentre& cellCentre) {
    if (steps_.empty()) {
        while (!pending_.empty() && pending_.front().at <= gameScreenTime + kTimeEpsilon) {
            const ScriptedDrag drag = pending_.front();
            pending_.pop_front();
            const std::optional<Vec2> from = cellCentre(drag.row, drag.col);
            if (!from) {
                Log::get().warn("Scripted drag at row {}, column {}: there is no such cell", drag.row,
                                drag.col);
                continue;
            }
            const Vec2 way = offsetOf(drag.direction);
            steps_.push_back({SDL_MOUSEBUTTONDOWN, *from});
            for (int i = 1; i <= kMoveSteps; ++i) {
                const float part = kDistance * static_cast<float>(i) / kMoveSteps;
                steps_.push_back({SDL_MOUSEMOTION, {from->x + way.x * part, from->y + way.y * part}});
            }
            const Vec2 to{from->x + way.x * kDistance, from->y + way.y * kDistance};
            steps_.push_back({SDL_MOUSEMOTION, to}); // held a frame where it ended
            steps_.push_back({SDL_MOUSEBUTTONUP, to});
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
    const Vec2 output = window_.letterbox().toArea(step.screen);
    const Vec2 points = window_.windowSize(), pixels = window_.outputSize();
    const float sx = pixels.x > 0 ? points.x / pixels.x : 1, sy = pixels.y > 0 ? points.y / pixels.y : 1;
    const int x = static_cast<int>(std::lround(output.x * sx)),
              y = static_cast<int>(std::lround(output.y * sy));
    SDL_Event event{};
    event.type = step.type;
    if (step.type == SDL_MOUSEMOTION) {
        event.motion.windowID = SDL_GetWindowID(window_.window());
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = SDL_GetWindowID(window_.window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = step.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

} // namespace sl
