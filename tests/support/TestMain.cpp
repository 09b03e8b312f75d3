// The main of every test program: Google Test's own, with the game's log watched for sequences that
// threw.
#include "SequenceErrors.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    sl::watchSequenceErrors();
    return RUN_ALL_TESTS();
}
