/*
 * Builds the set of services for a run without a window. Each pointer of Services is filled, so
 * users of the result need no null checks, and each call makes new objects owned by the returned
 * struct, so two runs share none.
 */
#include "platform/Services.h"

#include "platform/headless/MemoryLeaderboard.h"
#include "platform/headless/OfflineTimeQuery.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingWebPages.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/local/LocalPurchaseService.h"

namespace sl {

Services Services::headless() {
    Services s;
    s.audio = std::make_unique<RecordingAudio>();
    s.purchases = std::make_unique<LocalPurchaseService>();
    s.ads = std::make_unique<ScriptedAds>();
    s.analytics = std::make_unique<RecordingAnalytics>();
    s.leaderboard = std::make_unique<MemoryLeaderboard>();
    s.time = std::make_unique<OfflineTimeQuery>();
    s.pages = std::make_unique<RecordingWebPages>();
    return s;
}

} // namespace sl
