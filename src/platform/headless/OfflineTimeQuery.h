#pragma once

#include "platform/TimeQuery.h"

namespace sl {

// No network: the query is answered at once with no time.
class OfflineTimeQuery final : public TimeQuery {
  public:
    void request(Answer answer) override {
        if (answer)
            answer(std::nullopt);
    }
};

} // namespace sl
