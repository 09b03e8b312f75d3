/*
 * Ends shown videos oldest first; finish reports a reward, abandon does not, and both return false
 * when none is showing.
 */
#include "platform/headless/ScriptedAds.h"

namespace sl {

bool ScriptedAds::finish() {
    if (showing_.empty())
        return false;
    // Copied, because erasing the entry would leave a reference dangling.
    auto place = showing_.front();
    showing_.erase(showing_.begin());
    reportRewardEarned(place);
    return true;
}

bool ScriptedAds::abandon() {
    if (showing_.empty())
        return false;
    showing_.erase(showing_.begin());
    return true;
}

} // namespace sl
