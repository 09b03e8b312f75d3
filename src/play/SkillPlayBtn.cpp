/*
 * Drives one booster button from the shared data: a booster number is resolved to a type, and that
 * type decides the lock, the stock badge and which choice flag the button edits. The flag lives in
 * the data manager, so a tap changes it there directly and no copy has to be kept in step. Taps
 * are ignored until a known booster has been set.
 */
#include "play/SkillPlayBtn.h"

#include "data/DataManager.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"
#include "platform/Node.h"
#include "progress/UserManager.h"
#include "ui/Button.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"

namespace sl {

SkillPlayBtn::SkillPlayBtn(Services services, UICanvas& canvas, Node& button)
    : services_(std::move(services)), canvas_(canvas), button_(button) {
    // The handler keeps this object's address, so it must live as long as the button can be
    // tapped.
    if (Button* press = canvas_.get<Button>(button_))
        press->onClick = [this] { ClickSelect(); };
}

Node& SkillPlayBtn::child(const char* name) const {
    Node* found = button_.findChild(name);
    if (found == nullptr)
        throw DataError("Panels/PlayPanel", button_.name() + "/" + name,
                        "a pre-level booster button needs this part");
    return *found;
}

// An unknown number gives NONE; the button then keeps its earlier look and ignores taps.
void SkillPlayBtn::InitSkill(int boosterNumber) {
    const BoosterInfo* booster = boosterByNumber(boosterNumber);
    type_ = booster ? booster->type : Put_SkillType::NONE;
    show();
}

bool SkillPlayBtn::isLocked() const {
    const BoosterInfo* booster = boosterOf(type_);
    return booster && services_.data.hasDB() &&
           services_.data.GetDBKey(DbKeys::DB_SkillOpen_(booster->unlockFlag), 0) == 1;
}

// Returns the flag itself for reading or writing. NONE would fall through to the play3 flag, so
// callers rule it out first.
bool& SkillPlayBtn::chosen() const {
    DataManager& data = services_.data;
    switch (type_) {
    case Put_SkillType::play1:
        return data.bSelectPlaySkill1;
    case Put_SkillType::play2:
        return data.bSelectPlaySkill2;
    default:
        return data.bSelectPlaySkill3;
    }
}

bool SkillPlayBtn::isSelected() const {
    return type_ != Put_SkillType::NONE && chosen();
}

std::string SkillPlayBtn::LockText() const {
    const BoosterInfo* booster = boosterOf(type_);
    // The table's level is one below the level shown: 7 gives " Lv8 ". Without a text service the
    // key itself is printed.
    const int level = booster ? booster->unlockLevel + 1 : 0;
    const std::string key = "PLAY_UNLOCK";
    return " Lv" + std::to_string(level) + " " + (services_.text ? services_.text(key) : key);
}

void SkillPlayBtn::show() {
    const BoosterInfo* booster = boosterOf(type_);
    if (booster == nullptr)
        return;
    child("Icon").picture = "Img/ShowIcon/boosters_icon_" + std::to_string(booster->boosterNumber);
    const bool locked = isLocked();
    child("Lock").visible = locked;
    Node& lockText = child("LockText");
    lockText.visible = locked;
    lockText.text = locked ? LockText() : std::string();
    Node& badge = child("SkilliNumber");
    badge.visible = !locked;
    const int owned = services_.user.getSkill(type_);
    badge.picture = owned > 0 ? "UI/hud/count" : "UI/hud/add";
    Node* count = badge.findChild("Count");
    if (count == nullptr)
        throw DataError("Panels/PlayPanel", button_.name() + "/SkilliNumber/Count",
                        "the count badge needs its text");
    count->text = owned > 0 ? std::to_string(owned) : "";
    // A locked booster cannot be chosen, whatever was chosen before.
    if (locked)
        chosen() = false;
    child("Selected").visible = !locked && chosen();
}

void SkillPlayBtn::ClickSelect() {
    if (type_ == Put_SkillType::NONE || isLocked())
        return;
    if (services_.playSound)
        services_.playSound("button");
    if (services_.user.getSkill(type_) <= 0) {
        // The shop must know which booster to open on, so the type is stored before the panel
        // opens. The choice stays unchanged.
        services_.data.OpenBuySkillSwitchIconType = static_cast<int>(type_);
        services_.ui.OpenPanel(UIPanelType::BuySkill);
        return;
    }
    chosen() = !chosen();
    child("Selected").visible = chosen();
}

} // namespace sl
