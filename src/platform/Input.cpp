/*
 * Turns finger events into a lasting held state and one-frame edges; a tap within one frame leaves
 * both edges set and held false.
 */
#include "platform/Input.h"

namespace sl {

void Input::beginFrame() {
    pressed_ = false;
    released_ = false;
    backPressed_ = false;
    wheel_ = 0;
    quitAsked_ = false;
}

void Input::fingerDown(float x, float y) {
    x_ = x;
    y_ = y;
    held_ = true;
    pressed_ = true;
}

void Input::fingerMove(float x, float y) {
    x_ = x;
    y_ = y;
}

void Input::fingerUp(float x, float y) {
    x_ = x;
    y_ = y;
    held_ = false;
    released_ = true;
}

} // namespace sl
