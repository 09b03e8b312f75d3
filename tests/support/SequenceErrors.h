#pragma once

#include <string>
#include <vector>

namespace sl {

// Every test program watches the game's log: a timed sequence that throws fails the test during which
// it threw, because the game itself only logs the error and goes on.
void watchSequenceErrors();

// Inside its scope a test may let sequences throw on purpose: their error lines are collected instead
// of failing the test, and the scope fails it when none was logged at all.
class ExpectSequenceErrors final {
  public:
    ExpectSequenceErrors();
    ~ExpectSequenceErrors();
    ExpectSequenceErrors(const ExpectSequenceErrors&) = delete;
    ExpectSequenceErrors& operator=(const ExpectSequenceErrors&) = delete;

    // The error lines logged so far in this scope.
    std::vector<std::string> lines() const;

  private:
    ExpectSequenceErrors* outer_;
    std::vector<std::string> lines_;

    friend class SequenceErrorSink;
};

} // namespace sl
