#pragma once

#include "progress/ChallengeObj.h"
#include "progress/ChallengePanelBase.h"

#include <array>
#include <functional>
#include <string>

namespace sl {

class ChallengeRules;

// The daily tasks (panel type Challenge), opened from the map: one entry per occupied slot in slot
// order, each with its progress, its rewards, a claim button that acts once the task is finished and
// a replace button (10 gold, once a day for all tasks). With no task at all a placeholder line shows.
class ChallengePanel final : public ChallengePanelBase {
  public:
    static inline ChallengePanel* panel = nullptr;

    struct Services {
        ChallengeRules& rules;
        std::function<void(const std::string& key)> playSound;
    };

    explicit ChallengePanel(Services services);
    ~ChallengePanel() override;

    void InitUI() override;
    void OnS_CloseButton() override;
    // Claim (entry 0 … 2).
    void OnBtn1(std::size_t entry) override;
    // Replace.
    void OnBtn2(std::size_t entry) override;

    // The entries as shown, in slot order; the ones past the occupied slots are hidden.
    const ChallengeObj& Obj(std::size_t entry) const { return objs_.at(entry); }
    // The entry that shows a slot; nothing when no entry does.
    const ChallengeObj* ObjOfSlot(int slot) const;
    bool PlaceholderShown() const;

  private:
    void showTasks();
    void sound(const std::string& key) const;

    Services services_;
    std::array<ChallengeObj, 3> objs_;
};

} // namespace sl
