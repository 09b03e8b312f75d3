#include "SequenceErrors.h"
#include "platform/GameClock.h"
#include "platform/Sequence.h"
#include "platform/SequenceOwner.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace sl {
namespace {

Sequence spills() {
    co_await Wait{0.05};
    throw std::runtime_error("caramel burnt");
}

void runASpillingSequence() {
    GameClock clock;
    SequenceOwner owner(clock.sequences());
    owner.start(spills());
    clock.advanceSeconds(0.1);
}

void expectButSeeNone() {
    ExpectSequenceErrors expected;
}

// The watch every test program runs under: an unexpected throw fails the test it happened in, an
// expected one does not, and an expectation that nothing met fails too.
TEST(SequenceErrorWatch, FailsTheTestUnlessTheThrowWasExpected) {
    EXPECT_NONFATAL_FAILURE(runASpillingSequence(), "sequence threw: caramel burnt");
    {
        ExpectSequenceErrors expected;
        runASpillingSequence();
        EXPECT_EQ(expected.lines().size(), 1u);
    }
    EXPECT_NONFATAL_FAILURE(expectButSeeNone(), "expected to throw, but none did");
}

} // namespace
} // namespace sl
