/*
 * Turns logged errors that begin with kSequenceThrew into test failures, or collects them while an
 * expectation is open. A sink added to the game's log hands such a line to the innermost
 * ExpectSequenceErrors; these scopes form a stack, linked through outer_.
 */
#include "SequenceErrors.h"

#include "platform/Log.h"
#include "platform/Sequence.h"

#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <spdlog/sinks/base_sink.h>

namespace sl {

namespace {

// The innermost open expectation; sequences run on the test's own thread.
ExpectSequenceErrors* expected = nullptr;

} // namespace

class SequenceErrorSink final : public spdlog::sinks::base_sink<std::mutex> {
  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string_view text(msg.payload.data(), msg.payload.size());
        if (msg.level < spdlog::level::err || !text.starts_with(kSequenceThrew))
            return;
        if (expected) {
            expected->lines_.emplace_back(text);
            return;
        }
        ADD_FAILURE() << "a timed sequence threw (the game logged it and went on): " << text;
    }
    void flush_() override {}
};

void watchSequenceErrors() {
    // The static's initializer runs once, so calling this again adds no second sink, which would
    // report one throw twice.
    static const bool installed = [] {
        Log::get().sinks().push_back(std::make_shared<SequenceErrorSink>());
        return true;
    }();
    (void)installed;
}

ExpectSequenceErrors::ExpectSequenceErrors() : outer_(expected) {
    expected = this;
}

ExpectSequenceErrors::~ExpectSequenceErrors() {
    // Scopes must end in the reverse of the order they began, as locals do.
    expected = outer_;
    if (lines_.empty())
        ADD_FAILURE() << "a timed sequence was expected to throw, but none did";
}

std::vector<std::string> ExpectSequenceErrors::lines() const {
    return lines_;
}

} // namespace sl
