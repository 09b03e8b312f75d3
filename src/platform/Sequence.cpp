/*
 * Destroys the coroutine frame a Sequence still holds and logs exceptions that escape a sequence's
 * body.
 */
#include "platform/Sequence.h"

#include "platform/Log.h"

#include <exception>

namespace sl {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (frame_)
            frame_.destroy();
        // Emptying the source leaves the frame with one owner, so it is not destroyed twice.
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (frame_)
        frame_.destroy();
}

void Sequence::promise_type::unhandled_exception() const noexcept {
    try {
        // Rethrows the exception the coroutine is handling, to learn its type.
        throw;
    } catch (const std::exception& error) {
        Log::get().error("timed sequence {} ended by an error: {}", id, error.what());
    } catch (...) {
        Log::get().error("timed sequence {} ended by an unknown error", id);
    }
}

} // namespace sl
