#pragma once

#include "platform/AdService.h"
#include "platform/AnalyticsSink.h"
#include "platform/AudioOutput.h"
#include "platform/Leaderboard.h"
#include "platform/PurchaseService.h"
#include "platform/TimeQuery.h"
#include "platform/WebPageOpener.h"

#include <memory>

namespace sl {

// The outside services of one run. The window fills it with the local services and the SDL mixer;
// tests and the headless tool with the scripted and recording ones.
struct Services final {
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<PurchaseService> purchases;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<Leaderboard> leaderboard;
    std::unique_ptr<TimeQuery> time;
    std::unique_ptr<WebPageOpener> pages;

    static Services headless();
};

} // namespace sl
