#pragma once

#include <string_view>

namespace sl {

class DataTable;
class DbKeyStore;

// The progress counters of the daily tasks. A task sits in one of three slots ("DB_ChallengeID" +
// slot); its counter (<task id> + "Challenge" + <kind>) counts up to the row's "number" in the
// Challenge table and the task is complete when it gets there.
class ChallengeStore final {
  public:
    static constexpr int kSlots = 3;

    // Checks every task row up front (a "number" that is not a positive whole number is a DataError
    // naming the table and the row), so counting during play never meets a bad row.
    ChallengeStore(DbKeyStore& db, const DataTable& challenge, std::string_view tableName = "Data/Challenge");
    ChallengeStore(const ChallengeStore&) = delete;
    ChallengeStore& operator=(const ChallengeStore&) = delete;

    // Counts amount for the tasks of this kind, slot 1 first: the first unfinished task takes what it
    // can, and what goes beyond its target spills over to the next task of the same kind.
    void SetChallenge(std::string_view titlekey, int amount);
    // The reset form: with reset set, the counter of task id for this kind goes back to 0.
    void SetChallenge(std::string_view titlekey, int amount, bool reset, int id);
    int getChallenge(std::string_view titlekey, int id) const;

    // Task id in slot 1 … 3; 0 when the slot is empty.
    int taskInSlot(int slot) const;
    // The target ("number") of a task; 0 for an id the table does not have.
    int targetOf(int id) const;
    bool isComplete(int id) const;

  private:
    DbKeyStore& db_;
    const DataTable& table_;
};

} // namespace sl
