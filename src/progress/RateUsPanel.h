#pragma once

#include "progress/RateUsPanelBase.h"

#include <functional>
#include <string>

namespace sl {

class DataManager;
class DbKeyStore;

// The rate prompt (panel type RateUs), queued by the map at fixed levels: the rate button opens the
// game's own page once and remembers that the player went there ("DB_Google_Score"); either button
// closes the prompt.
class RateUsPanel final : public RateUsPanelBase {
  public:
    static inline RateUsPanel* panel = nullptr;
    // Cleared whenever the prompt opens.
    static inline bool bHaoPin = false;

    // The map queues the prompt when the highest passed level becomes 20 (unless the player went to
    // the page already) or a multiple of 40.
    static constexpr int kFirstLevel = 20;
    static constexpr int kEveryLevels = 40;
    static bool Due(int passedLevel, const DbKeyStore& db);
    // The player went to the game's page from the prompt (the game's `rate` is its opposite).
    static bool Rated(const DbKeyStore& db);

    struct Services {
        DataManager& data;
        // Opens the game's page; false when it could not be opened.
        std::function<bool()> openGamePage;
        std::function<void(const std::string& key)> playSound;
    };

    explicit RateUsPanel(Services services);
    ~RateUsPanel() override;

    void InitUI() override;
    void OnRateButton() override;
    void OnLaterButton() override;

  private:
    void close();

    Services services_;
    bool rated_ = false;
};

} // namespace sl
