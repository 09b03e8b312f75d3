#pragma once

#include "platform/SequenceHandle.h"

#include <cstddef>

namespace sl {

class Sequence;
class SequenceRunner;

// Whatever a sequence works for (a screen, a panel, a piece) holds one of these; when it is destroyed
// every sequence it started is destroyed unresumed, so no sequence ever touches a dead object. Declare
// it as the last member, so it goes first and the sequences never see half-destroyed members.
class SequenceOwner final {
  public:
    explicit SequenceOwner(SequenceRunner& runner) : runner_(runner) {}
    ~SequenceOwner();
    SequenceOwner(const SequenceOwner&) = delete;
    SequenceOwner& operator=(const SequenceOwner&) = delete;

    // Runs the sequence at once up to its first wait; it belongs to this owner from then on.
    SequenceHandle start(Sequence sequence);
    void stopAll();
    std::size_t runningCount() const { return live_; }
    SequenceRunner& runner() const { return runner_; }

  private:
    friend class SequenceRunner;

    SequenceRunner& runner_;
    std::size_t live_ = 0;
};

} // namespace sl
