/*
 * Holds a coroutine frame until the runner takes it over, and turns an exception that escapes a
 * sequence into one line of the log. A frame has a single owner at a time: moving a Sequence
 * empties the source, and whatever a Sequence still holds is destroyed with it.
 */
#include "platform/Sequence.h"

#include "platform/Log.h"

#include <exception>
#include <string>

namespace sl {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (frame_)
            frame_.destroy();
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (frame_)
        frame_.destroy();
}

namespace {

std::string_view baseName(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

} // namespace

void Sequence::promise_type::unhandled_exception() const noexcept {
    logError("");
}

void Sequence::promise_type::logError(std::string_view during) const noexcept {
    try {
        std::string what;
        try {
            // Rethrows the exception in flight to learn its type, so logError() may only be called
            // while one is being handled; otherwise a bare throw ends the program.
            throw;
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
            what = "an exception that is not a std::exception";
        }
        std::string where = "timed sequence " + std::to_string(id);
        if (*origin.function_name())
            where += std::string(", ") + origin.function_name();
        if (*origin.file_name())
            where += ", " + std::string(baseName(origin.file_name())) + ":" + std::to_string(origin.line());
        Log::get().error("{}{}: {} [{}]", kSequenceThrew, during, what, where);
    } catch (...) {
        // Out of memory while reporting: the sequence still ends, unreported.
    }
}

} // namespace sl
