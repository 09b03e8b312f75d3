#include "progress/MapQueue.h"

#include "data/DbKeyStore.h"
#include "data/DbKeys.h"
#include "progress/RateUsPanel.h"
#include "progress/SignInRules.h"

#include <array>
#include <utility>

namespace sl {

namespace {

// The levels whose first win unlocks a booster the map announces, and that booster's unlock flag.
constexpr std::array<std::pair<int, int>, 7> kUnlocks{
    {{5, 4}, {7, 9}, {8, 3}, {11, 2}, {13, 10}, {14, 5}, {17, 11}}};

// The notice names boosters by their number, which differs from the flag for the dropper (flag 2,
// number 4) and the shuffle (flag 4, number 2).
int boosterNumber(int flag) {
    return flag == 2 ? 4 : flag == 4 ? 2 : flag;
}

} // namespace

MapQueue::MapQueue(DbKeyStore& db, const DeviceClock& clock) : db_(db), clock_(clock) {}

MapQueue::Plan MapQueue::Make(const Situation& now) const {
    Plan plan;
    if (now.newLevel) {
        plan.list.push_back(UIPanelType::Play);
        for (const auto& [level, flag] : kUnlocks) {
            if (level == now.passed && db_.GetDBKey(DbKeys::DB_SkillOpen_(flag), 0) == 1) {
                plan.unlockFlag = flag;
                plan.FreeDropsID = boosterNumber(flag);
                plan.list.push_back(UIPanelType::FreeDrops);
            }
        }
        if (RateUsPanel::Due(now.passed, db_))
            plan.list.push_back(UIPanelType::RateUs);
    } else if (now.bReplay) {
        plan.replayLevel = now.iReplay;
        plan.list.push_back(UIPanelType::Play);
        return plan;
    }
    if (SignInRules(db_, clock_).ShouldOpenToday(now.IsSignTan, now.passed)) {
        plan.signOffered = true;
        plan.list.push_back(UIPanelType::Sign);
    }
    return plan;
}

void MapQueue::Apply(const Plan& plan) const {
    if (plan.unlockFlag)
        db_.SaveDBKey(DbKeys::DB_SkillOpen_(*plan.unlockFlag), 0);
}

std::vector<UIPanelType> MapQueue::Plan::OpeningOrder() const {
    if (list.empty())
        return {};
    std::vector<UIPanelType> order{list.back()};
    order.insert(order.end(), list.begin(), list.end() - 1);
    return order;
}

} // namespace sl
