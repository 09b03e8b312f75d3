#pragma once

#include "ui/BasePanel.h"
#include "ui/PanelBinder.h"

namespace sl {

// The generic part of a dialog's Base class: holds its Detail record and binds it by the record's
// paths at the panel's first frame. A dialog's Base derives from this, calls it from its own
// SetAllMemberValue and then wires its buttons to its handlers:
//
//   struct RateUsPanelDetail {
//       Button* RetrytButton_Button = nullptr;
//       Image* RetrytButton_Image = nullptr;
//       void Bind(const PanelBinder& bind) {
//           bind(RetrytButton_Button, "bg_ft/RetrytButton");
//           bind(RetrytButton_Image, "bg_ft/RetrytButton");
//       }
//   };
//   class RateUsPanelBase : public PanelBase<RateUsPanelDetail> {
//     public:
//       void SetAllMemberValue() override {
//           PanelBase::SetAllMemberValue();
//           detail.RetrytButton_Button->onClick = [this] { OnRetrytButton(); };
//       }
//       virtual void OnRetrytButton() {}
//   };
template <class Detail>
class PanelBase : public BasePanel {
  public:
    void SetAllMemberValue() override { detail.Bind(PanelBinder(canvas(), node())); }

    Detail detail;
};

} // namespace sl
