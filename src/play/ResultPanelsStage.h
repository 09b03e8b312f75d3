#pragma once

#include <memory>

namespace sl {

class PayManager;
class PlayStage;

// The out-of-moves panels on a headless stage (the headless tool and tests): the video and purchase
// dispatcher on the stage's advertisements, the gold shop, the continue offer and the lose panel,
// with screen changes, sounds and music recorded on the stage as it records the level run's.
class ResultPanelsStage final {
  public:
    explicit ResultPanelsStage(PlayStage& stage);
    ~ResultPanelsStage();
    ResultPanelsStage(const ResultPanelsStage&) = delete;
    ResultPanelsStage& operator=(const ResultPanelsStage&) = delete;

    PayManager& pay() const { return *pay_; }

    // The lose panel's request that the map reopens the level panel of iReplay.
    bool bReplay = false;
    int iReplay = 0;

  private:
    std::unique_ptr<PayManager> pay_;
};

} // namespace sl
