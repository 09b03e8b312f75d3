/*
 * Starts sequences under an owner and, on stopAll or the owner's death, has the runner end those
 * still live.
 */
#include "platform/SequenceOwner.h"

#include "platform/Sequence.h"
#include "platform/SequenceRunner.h"

namespace sl {

SequenceOwner::~SequenceOwner() {
    stopAll();
}

SequenceHandle SequenceOwner::start(Sequence sequence) {
    return runner_.start(*this, std::move(sequence));
}

void SequenceOwner::stopAll() {
    if (live_ > 0)
        runner_.stopOwnedBy(*this);
}

} // namespace sl
