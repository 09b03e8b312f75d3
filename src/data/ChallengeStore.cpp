/*
 * Counts task progress in the key store against targets read from the Challenge table. Adding
 * progress walks the slots, fills the counter of a matching task up to its target and carries the
 * rest on. Nothing is cached: each query reads store and table again through references, so both
 * must outlive this object.
 */
#include "data/ChallengeStore.h"

#include "data/DataTable.h"
#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "platform/DataError.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace sl {

namespace {

// A whole decimal number and nothing else; nothing for any other text.
bool parseWhole(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so "12a" gives 12 with ptr short
    // of end and is refused. "-5" does parse; the constructor's check for at least 1 turns it
    // down.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

ChallengeStore::ChallengeStore(DbKeyStore& db, const DataTable& challenge, std::string_view tableName)
    : db_(db), table_(challenge) {
    for (const DataRow& row : table_) {
        if (row.key().empty())
            continue; // the row a final line feed leaves behind
        int target = 0;
        if (!parseWhole(row.get("number"), target) || target < 1)
            throw DataError(std::string(tableName), "row " + row.key() + ", column number",
                            "expected a whole number of at least 1, found '" + row.get("number") + "'");
    }
}

int ChallengeStore::taskInSlot(int slot) const {
    return db_.GetDBKey(DbKeys::DB_ChallengeID(slot), 0);
}

int ChallengeStore::targetOf(int id) const {
    int target = 0;
    const DataRow* row = table_.find(std::to_string(id));
    return row && parseWhole(row->get("number"), target) ? target : 0;
}

int ChallengeStore::getChallenge(std::string_view titlekey, int id) const {
    return db_.GetDBKey(DbKeys::ChallengeCounter(id, titlekey), 0);
}

bool ChallengeStore::isComplete(int id) const {
    const DataRow* row = table_.find(std::to_string(id));
    // The row test matters: an unknown id has target 0, and a counter of 0 would otherwise pass as
    // complete.
    return row && getChallenge(row->get("titlekey"), id) >= targetOf(id);
}

void ChallengeStore::SetChallenge(std::string_view titlekey, int amount) {
    if (amount <= 0)
        return;
    int left = amount;
    for (int slot = 1; slot <= kSlots && left > 0; ++slot) {
        const int id = taskInSlot(slot);
        if (id <= 0)
            continue;
        const DataRow* row = table_.find(std::to_string(id));
        if (!row || row->get("titlekey") != titlekey)
            continue;
        const int target = targetOf(id);
        const int counter = getChallenge(titlekey, id);
        // Added as long long because counter and left together may exceed an int.
        const long long reached = static_cast<long long>(counter) + left;
        if (reached <= target) {
            db_.SaveDBKey(DbKeys::ChallengeCounter(id, titlekey), static_cast<int>(reached));
            return;
        }
        // Only what this task could not take goes on; a counter already past its target (the
        // table changed) does not mint extra progress for the next one.
        db_.SaveDBKey(DbKeys::ChallengeCounter(id, titlekey), target);
        // With counter 8, target 10 and left 5, reached is 13: the counter is saved as 10 and 3 go
        // on. With counter 12, reached is 17 and the excess 7 is capped at the 5 that came in.
        left = static_cast<int>(std::min<long long>(left, reached - target));
    }
}

void ChallengeStore::SetChallenge(std::string_view titlekey, int amount, bool reset, int id) {
    if (!reset) {
        SetChallenge(titlekey, amount);
        return;
    }
    // A reset ignores amount and the slots; it writes the counter of the given id even if that
    // task sits in no slot.
    db_.SaveDBKey(DbKeys::ChallengeCounter(id, titlekey), 0);
}

} // namespace sl
