#pragma once

#include "ui/Button.h"
#include "ui/PanelBase.h"
#include "ui/PanelBinder.h"

#include <array>
#include <string>

namespace sl {

class DataManager;
class Image;
class Text;

// The members of the video reward list's layout (assets/Panels/AwardCataloguePanel.json).
struct AwardCatalogueDetail {
    static constexpr std::size_t kSlots = 9;
    std::array<Image*, kSlots> Icon_Image{};
    std::array<Text*, kSlots> Count_Text{};
    std::array<Node*, kSlots> Next{};
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            const std::string at = "bg_ft/Slot" + std::to_string(i + 1);
            bind(Icon_Image[i], at + "/Icon");
            bind(Count_Text[i], at + "/Count");
            bind(Next[i], at + "/Next");
        }
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

// The free videos' reward list (panel type AwardCatalogue, opened from the map): the nine rewards in
// turn, the next one marked.
class AwardCataloguePanel final : public PanelBase<AwardCatalogueDetail> {
  public:
    explicit AwardCataloguePanel(DataManager& data) : data_(data) {}

    void SetAllMemberValue() override;
    void InitUI() override;
    // The slot (0-based) marked as the next reward.
    std::size_t NextSlot() const { return next_; }

  private:
    DataManager& data_;
    std::size_t next_ = 0;
};

} // namespace sl
