#pragma once

#include "progress/BackpackItems.h"
#include "ui/Button.h"
#include "ui/PanelBase.h"
#include "ui/PanelBinder.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sl {

class DataManager;
class DeviceClock;
class Image;
class Text;
class UserManager;

// One item cell of the backpack (beibaoScript).
struct BeibaoCell {
    Button* button = nullptr;
    Image* Icon = nullptr;
    Text* Count = nullptr;
    Text* Time = nullptr;
    Node* Selected = nullptr;
};

// The members of the backpack's layout (assets/Panels/BeiBaoPanel.json).
struct BeiBaoDetail {
    static constexpr std::size_t kCells = 16;
    std::array<BeibaoCell, kCells> Cells{};
    Text* Empty_Text = nullptr;
    Text* Name_Text = nullptr;
    Text* Remark_Text = nullptr;
    Button* UseButton_Button = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        for (std::size_t i = 0; i < kCells; ++i) {
            const std::string at = "bg_ft/Item" + std::to_string(i + 1);
            bind(Cells[i].button, at);
            bind(Cells[i].Icon, at + "/Icon");
            bind(Cells[i].Count, at + "/Count");
            bind(Cells[i].Time, at + "/Time");
            bind(Cells[i].Selected, at + "/Selected");
        }
        bind(Empty_Text, "bg_ft/Empty");
        bind(Name_Text, "bg_ft/Name");
        bind(Remark_Text, "bg_ft/Remark");
        bind(UseButton_Button, "bg_ft/UseButton");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

// The backpack (panel type BeiBao, opened from the map): every owned item with its count, then the
// time-limited boosters with their time left (HH:mm). Tapping an item shows its name and description;
// the life items can be used, which gives their lives at once.
class BeiBaoPanel final : public PanelBase<BeiBaoDetail> {
  public:
    static inline BeiBaoPanel* panel = nullptr;

    struct Services {
        DataManager& data;
        UserManager& user;
        const DeviceClock& clock;
        std::function<void(const std::string& key)> playSound;
        // The map redraws its lives.
        std::function<void()> refreshMap;
    };

    explicit BeiBaoPanel(Services services) : services_(std::move(services)) {}
    ~BeiBaoPanel() override;

    void SetAllMemberValue() override;
    void InitUI() override;
    void Select(std::size_t cell);
    // Uses the selected item: true when it was a life item held.
    bool UseSelected();

    const std::vector<BackpackItem>& Items() const { return items_; }
    // The item selected, or nullptr.
    const BackpackItem* Selected() const;

  private:
    void rebuild();

    Services services_;
    std::vector<BackpackItem> items_;
    std::size_t selected_ = BeiBaoDetail::kCells;
};

} // namespace sl
