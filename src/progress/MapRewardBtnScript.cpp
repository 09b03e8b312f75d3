/*
 * Builds the booster previews and one shared tip, all hidden at first. Show decides which previews
 * are visible from the passed level and the saved flags, and must be called again when either
 * changes. A tap fills the tip and starts a timed sequence that hides it, with a running tap count
 * telling that sequence whether it is still the latest.
 */
#include "progress/MapRewardBtnScript.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/Node.h"
#include "progress/MapLayout.h"
#include "ui/UICanvas.h"

namespace sl {

MapRewardBtnScript::MapRewardBtnScript(UICanvas& canvas, SequenceOwner& sequences, Node& content,
                                       Node& tipRoot, const MapLayout& layout, TextOf text)
    : canvas_(canvas), sequences_(sequences), text_(std::move(text)) {
    for (std::size_t i = 0; i < kPreviews.size(); ++i) {
        const Preview& preview = kPreviews[i];
        Node& icon = canvas.createChild(content, "Booster" + std::to_string(preview.level), {62, 44});
        const Vec2 at = layout.LevelPoint(preview.level);
        // Beside the button, on the side towards the middle of the map.
        icon.position = {at.x + (at.x > 0 ? -78.f : 78.f), at.y + 18, 0};
        icon.picture = "Img/ShowIcon/boosters_icon_" + std::to_string(preview.booster);
        icon.sortingOrder = 4;
        icon.visible = false;
        Button& button = canvas.add<Button>(icon);
        // The handler keeps this object's address, so the script must outlive the buttons' taps.
        button.onClick = [this, level = preview.level] { OnTap(level); };
        icons_[i] = &icon;
    }
    tip_ = &canvas.createChild(tipRoot, "BoosterTip", {420, 250});
    tip_->picture = "UI/panel/tip";
    tip_->sortingOrder = 900;
    tip_->visible = false;
    canvas.add<Image>(*tip_).raycastTarget = false;
    tipPicture_ = &canvas.createChild(*tip_, "Picture", {170, 120});
    tipPicture_->position.y = 45;
    tipText_ = &canvas.createChild(*tip_, "Text", {380, 80});
    tipText_->position.y = -70;
    Text& line = canvas.add<Text>(*tipText_);
    line.setFontSize(28);
    line.setColor(Colour{93, 39, 22, 255});
}

void MapRewardBtnScript::Show(const DbKeyStore& db, int passed) {
    for (std::size_t i = 0; i < kPreviews.size(); ++i) {
        const Preview& preview = kPreviews[i];
        icons_[i]->visible =
            preview.level > passed && db.GetDBKey(DbKeys::DB_SkillOpen_(preview.unlockFlag), 0) == 1;
    }
}

bool MapRewardBtnScript::Shown(int level) const {
    for (std::size_t i = 0; i < kPreviews.size(); ++i)
        if (kPreviews[i].level == level)
            return icons_[i]->visible;
    return false;
}

// A level without a preview changes nothing. Visibility is not checked here.
void MapRewardBtnScript::OnTap(int level) {
    for (const Preview& preview : kPreviews) {
        if (preview.level != level)
            continue;
        // Picture and text go by booster number, not unlock flag: level 11 has flag 2 but uses
        // "SkillOpenRemark4".
        const std::string number = std::to_string(preview.booster);
        tipPicture_->picture = "Img/ShowIcon/boosters_icon_" + number;
        tipText_->text = text_ ? text_("SkillOpenRemark" + number) : std::string();
        tip_->visible = true;
        // Taps at 0 and 1 seconds get counts 1 and 2; at 2.5 the first finds 2 and leaves the tip,
        // and the second hides it at 3.5.
        sequences_.start(hideLater(++shown_));
    }
}

Sequence MapRewardBtnScript::hideLater(int shownAs) {
    co_await Wait{kTipSeconds};
    // A later tap keeps the tip up for its own while.
    if (shownAs == shown_)
        tip_->visible = false;
}

bool MapRewardBtnScript::TipShown() const {
    return tip_->visible;
}

// The last text stays here after the tip is hidden.
const std::string& MapRewardBtnScript::TipText() const {
    return tipText_->text;
}

} // namespace sl
