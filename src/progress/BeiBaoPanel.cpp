/*
 * Shows the backpack as a grid of cells and lets the player use a life item. rebuild copies the
 * items into items_, and selected_ indexes both that copy and the cells, with kCells standing for
 * no selection. Taps arrive through the handlers set in SetAllMemberValue. A successful use lowers
 * the count in the copy, or rebuilds everything once that item is used up.
 */
#include "progress/BeiBaoPanel.h"

#include "data/DataManager.h"
#include "platform/DeviceClock.h"
#include "platform/Node.h"
#include "progress/TimeFormat.h"
#include "progress/UserManager.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

#include <algorithm>

namespace sl {

namespace {

// The time left of a time-limited booster, "HH:mm": the first five characters of "HH:mm:ss".
std::string hoursMinutes(std::int64_t seconds) {
    // The cap of 1 << 30 keeps the cast to int in range for a very distant expiry.
    return TimeFormat::HoursMinutesSeconds(static_cast<int>(std::min<std::int64_t>(seconds, 1 << 30)))
        .substr(0, 5);
}

// A time-limited booster shows the picture of its booster.
int pictureOf(int id) {
    return id > 100 ? id - 100 : id;
}

} // namespace

BeiBaoPanel::~BeiBaoPanel() {
    // Another panel may have taken over the static pointer in its InitUI, so it is cleared only
    // while it still names this one.
    if (panel == this)
        panel = nullptr;
}

void BeiBaoPanel::SetAllMemberValue() {
    PanelBase::SetAllMemberValue();
    for (std::size_t i = 0; i < detail.Cells.size(); ++i)
        detail.Cells[i].button->onClick = [this, i] { Select(i); };
    detail.UseButton_Button->onClick = [this] { UseSelected(); };
    detail.S_CloseButton_Button->onClick = [this] {
        if (inFront())
            ui().ClosePanel(true, false);
    };
}

void BeiBaoPanel::InitUI() {
    panel = this;
    rebuild();
}

void BeiBaoPanel::rebuild() {
    items_ = BackpackItems::List(services_.user, services_.data.DB(), services_.clock.now());
    const std::int64_t now = services_.clock.now();
    for (std::size_t i = 0; i < detail.Cells.size(); ++i) {
        BeibaoCell& cell = detail.Cells[i];
        cell.button->node().visible = i < items_.size();
        cell.Selected->visible = false;
        if (i >= items_.size())
            continue;
        const BackpackItem& item = items_[i];
        cell.Icon->setSprite("Img/ShowIcon/boosters_icon_" + std::to_string(pictureOf(item.id)));
        cell.Count->node().visible = !item.timed();
        cell.Count->setText("x" + std::to_string(item.count));
        cell.Time->node().visible = item.timed();
        cell.Time->setText(hoursMinutes(item.expiry - now));
    }
    detail.Empty_Text->node().visible = items_.empty();
    // The loop has already hidden every selection mark, so the old index is dropped before the
    // first item is selected. With no items, Select(0) hides the name, the remark and the use
    // button.
    selected_ = BeiBaoDetail::kCells;
    Select(0);
}

// The pointer leads into items_, so the next rebuild, including one made by UseSelected,
// invalidates it.
const BackpackItem* BeiBaoPanel::Selected() const {
    return selected_ < items_.size() ? &items_[selected_] : nullptr;
}

void BeiBaoPanel::Select(std::size_t cell) {
    const bool shown = cell < items_.size() && cell < detail.Cells.size();
    if (selected_ < detail.Cells.size())
        detail.Cells[selected_].Selected->visible = false;
    selected_ = shown ? cell : BeiBaoDetail::kCells;
    detail.Name_Text->node().visible = shown;
    detail.Remark_Text->node().visible = shown;
    detail.UseButton_Button->node().visible = shown && items_[cell].usable();
    if (!shown)
        return;
    detail.Cells[cell].Selected->visible = true;
    // The texts use the full id, unlike the picture: a timed booster 101 looks up "BeibaiName101"
    // but shows picture 1.
    const std::string id = std::to_string(items_[cell].id);
    detail.Name_Text->setText(languageText("BeibaiName" + id));
    detail.Remark_Text->setText(languageText("BeibaiRemark" + id));
}

bool BeiBaoPanel::UseSelected() {
    if (!inFront() || selected_ >= items_.size() || !items_[selected_].usable())
        return false;
    BackpackItem& item = items_[selected_];
    if (!BackpackItems::Use(services_.user, services_.data.DB(), item.id))
        return false;
    if (services_.playSound)
        services_.playSound("ui_shop_buy");
    if (services_.refreshMap)
        services_.refreshMap();
    // A count of 3 becomes 2 and only the label changes; a count of 1 becomes 0 and the list is
    // rebuilt. rebuild replaces items_, so the reference item must not be used after it.
    if (--item.count <= 0) {
        rebuild();
        return true;
    }
    detail.Cells[selected_].Count->setText("x" + std::to_string(item.count));
    return true;
}

} // namespace sl
