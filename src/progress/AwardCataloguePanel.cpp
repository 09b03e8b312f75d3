/*
 * Fills the nine reward slots from the catalogue table, whose rows are keyed from "1", and marks
 * one slot as next from the number saved in the database.
 */
#include "progress/AwardCataloguePanel.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

void AwardCataloguePanel::SetAllMemberValue() {
    PanelBase::SetAllMemberValue();
    detail.S_CloseButton_Button->onClick = [this] {
        if (inFront())
            ui().ClosePanel(true, false);
    };
}

void AwardCataloguePanel::InitUI() {
    const DataTable& table = data_.dDataAwardCatalogue;
    for (std::size_t i = 0; i < AwardCatalogueDetail::kSlots; ++i) {
        const std::string row = std::to_string(i + 1);
        detail.Icon_Image[i]->setSprite("Img/ShowIcon/boosters_icon_" + table.get(row, "icon"));
        detail.Count_Text[i]->setText("x" + table.get(row, "inumber1"));
    }
    // The row given last is 1-based, so as a 0-based slot it names the next one.
    const int given = data_.GetDBKey(DbKeys::db_AwardCatalogueNumber, 0);
    // A saved 3 marks slot 3, the fourth reward. After the ninth, 9 is out of range and the mark
    // returns to slot 0, as it does for a negative number.
    next_ = given >= 0 && given < static_cast<int>(AwardCatalogueDetail::kSlots)
                ? static_cast<std::size_t>(given)
                : 0;
    for (std::size_t i = 0; i < AwardCatalogueDetail::kSlots; ++i)
        detail.Next[i]->visible = i == next_;
}

} // namespace sl
