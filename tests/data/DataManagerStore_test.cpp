#include "data/DataManager.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

namespace sl {
namespace {

// The data manager is the board's way into the save: task counters and saved keys go through it.
TEST(DataManagerStore, ForwardsSavedKeysAndTaskCountersToTheStore) {
    Resources resources(SUGARLANE_TEST_DATA_DIR);
    DataManager data(resources);
    auto store = SettingsStore::openInMemory();

    // Before the store is connected, counting is harmless and reads nothing.
    data.SetChallenge("start", 2);
    EXPECT_EQ(data.getChallenge("start", 3), 0);
    EXPECT_THROW(data.GetDBKey("Gold", 0), std::logic_error);

    data.setSettingsStore(store.get());
    data.SaveDBKey("Gold", 75);
    EXPECT_EQ(data.GetDBKey("Gold", 0), 75);
    EXPECT_EQ(store->getInt("Gold", 0), 75);

    // Tables loaded after the store: the counters connect then. Task 3 ("start") sits in slot 1.
    data.LocalStaticLoadData();
    store->setInt(DbKeys::DB_ChallengeID(1), 3);
    data.SetChallenge("start", 2);
    EXPECT_EQ(data.getChallenge("start", 3), 2);
    EXPECT_EQ(store->getInt(DbKeys::ChallengeCounter(3, "start"), 0), 2);
}

} // namespace
} // namespace sl
