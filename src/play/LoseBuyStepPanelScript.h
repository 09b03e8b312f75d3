#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace sl {

class UI;

// A player's answers to the continue offers of a headless run, one per offer in the order the offers
// come: decline, or continue, paying with the gold held or, with videos, by the offer's video when it
// shows its video button. Run every frame (Update); it answers the offer in front once its set-up has
// run. An offer no answer is left for is left alone, so its countdown ends in the lose panel. A
// continue that cannot be made (short of gold the gold shop opens; a video that does not come to its
// end) leaves the offer open, and the script stops there (stopped).
class LoseBuyStepPanelScript final {
  public:
    enum class Answer { Decline, Continue };

    // finishVideo: ends a video the offer started as watched to its end (the headless service's
    // completion).
    LoseBuyStepPanelScript(UI& ui, std::vector<Answer> answers, bool video,
                           std::function<void()> finishVideo);

    void Update();
    // No continue offer is up: Update has nothing to do until one opens.
    bool idle() const;

    std::size_t answered() const { return next_; }
    bool stopped() const { return stopped_; }

  private:
    UI& ui_;
    std::vector<Answer> answers_;
    bool video_;
    std::function<void()> finishVideo_;
    std::size_t next_ = 0;
    bool stopped_ = false;
};

} // namespace sl
