#pragma once

#include "ui/Button.h"
#include "ui/PanelBase.h"
#include "ui/PanelBinder.h"

namespace sl {

class Image;
class Text;

// The members of the new-booster notice's layout (assets/Panels/FreeDropsPanel.json).
struct FreeDropsDetail {
    Image* Icon_Image = nullptr;
    Text* Count_Text = nullptr;
    Button* OkButton_Button = nullptr;
    Button* S_CloseButton_Button = nullptr;

    void Bind(const PanelBinder& bind) {
        bind(Icon_Image, "bg_ft/Icon");
        bind(Count_Text, "bg_ft/Count");
        bind(OkButton_Button, "bg_ft/OkButton");
        bind(S_CloseButton_Button, "bg_ft/S_CloseButton");
    }
};

// The notice of a booster just unlocked (panel type FreeDrops), queued by the map with the booster
// number and count it shows (FreeDropsID, FreeDropsCount). It grants nothing: the player was given
// one of each booster at the first start.
class FreeDropsPanel final : public PanelBase<FreeDropsDetail> {
  public:
    // Set by the map before it opens the notice.
    static inline int FreeDropsID = 1;
    static inline int FreeDropsCount = 1;

    void SetAllMemberValue() override;
    void InitUI() override;
};

} // namespace sl
