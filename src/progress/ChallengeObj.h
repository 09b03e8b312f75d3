#pragma once

#include "progress/ChallengePanelDetail.h"

#include <functional>
#include <string>

namespace sl {

class ChallengeRules;

// One task entry of the daily-task panel: shows the task in a slot with its progress and rewards. A
// finished task hides its replace button, and only then does its claim button act.
class ChallengeObj final {
  public:
    using LanguageText = std::function<std::string(const std::string& key)>;

    explicit ChallengeObj(ChallengeObjDetail& detail) : detail_(detail) {}

    // Shows task id of a slot.
    void InitObj(const ChallengeRules& rules, int id, int slot, const LanguageText& text);
    // The replace buttons go grey once a task was replaced today.
    void GreyReplace(bool grey);
    void Hide();

    int id = 0;
    int slot = 0;
    bool complete = false;
    // The title, the progress as shown ("3 / 5") and the bar's fill (0 … 1).
    std::string title;
    std::string progressText;
    float fill = 0;

  private:
    ChallengeObjDetail& detail_;
};

} // namespace sl
