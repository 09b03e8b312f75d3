/*
 * Asks the player to rate the game and notes in the save that the rate button was used. Due
 * decides from the passed level and that note, while both buttons act only with the prompt in
 * front and then close it.
 */
#include "progress/RateUsPanel.h"

#include "data/DataManager.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "ui/Text.h"
#include "ui/UI.h"

namespace sl {

bool RateUsPanel::Rated(const DbKeyStore& db) {
    return db.GetDBKey(DbKeys::DB_Google_Score, 0) == 1;
}

bool RateUsPanel::Due(int passedLevel, const DbKeyStore& db) {
    // Without this, 0 would count as a multiple of kEveryLevels and be due.
    if (passedLevel <= 0)
        return false;
    // A given rating silences only the first prompt; the repeated ones ignore it.
    return (passedLevel == kFirstLevel && !Rated(db)) || passedLevel % kEveryLevels == 0;
}

RateUsPanel::RateUsPanel(Services services) : services_(std::move(services)) {}

RateUsPanel::~RateUsPanel() {
    // A newer prompt may have taken the handle already and must keep it.
    if (panel == this)
        panel = nullptr;
}

void RateUsPanel::InitUI() {
    panel = this;
    bHaoPin = false;
    services_.data.bRateUsUIOpen = true;
    detail.title_Text->setText(languageText("RateUs_Title"));
    detail.Tip_Text->setText(languageText("RateUs_Text"));
}

void RateUsPanel::OnRateButton() {
    if (!inFront())
        return;
    if (services_.playSound)
        services_.playSound("button");
    // Once per opening: a second tap while the prompt leaves opens nothing more.
    if (!rated_) {
        rated_ = true;
        if (services_.openGamePage)
            services_.openGamePage();
        services_.data.SaveDBKey(DbKeys::DB_Google_Score, 1);
    }
    close();
}

void RateUsPanel::OnLaterButton() {
    if (!inFront())
        return;
    if (services_.playSound)
        services_.playSound("button");
    close();
}

void RateUsPanel::close() {
    ui().ClosePanel(true, false);
}

} // namespace sl
