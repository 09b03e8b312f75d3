#pragma once

// Small helpers for the blocker tests: what lies on a cell, stepping until something happens, and a
// record of every object reported to the goals, whatever its kind.
#include "BoardFixture.h"
#include "board/BarrierObj.h"
#include "board/GameLogic.h"
#include "board/GribSpawner.h"
#include "board/TopSpawner.h"
#include "platform/GameClock.h"

#include <functional>
#include <string>
#include <vector>

namespace sl::test {

inline std::string topAt(BoardFixture& f, int row, int col) {
    const TopObj* top = f.board().tops().TopAt(row, col);
    return top ? top->top.Key : ".";
}

inline std::string groundAt(BoardFixture& f, int row, int col) {
    const BarrierObj* ground = f.board().grib().BarrierArray.get(row, col);
    return ground ? ground->barrier.Key : ".";
}

// Steps frames until done() holds (true) or maxSeconds of game time have passed (false).
inline bool runUntil(BoardFixture& f, const std::function<bool()>& done, double maxSeconds = 10) {
    for (double waited = 0; waited < maxSeconds; waited += GameClock::kFixedStep) {
        if (done())
            return true;
        f.frames(1);
    }
    return done();
}

struct Reported {
    int kind;
    std::string key;
    int row;
    int col;
    bool operator==(const Reported&) const = default;
};

// Every object reported to the goals, in order.
class Reports {
  public:
    explicit Reports(BoardFixture& f) : logic_(f.board().logic()) {
        id_ = logic_.addRemoveObjListener([this](const GameLogic::RemovedObject& removed) {
            all.push_back({removed.kind, removed.key, removed.cell.r(), removed.cell.c()});
        });
    }
    ~Reports() { logic_.removeRemoveObjListener(id_); }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    int count(int kind, const std::string& key) const {
        int n = 0;
        for (const Reported& r : all)
            n += r.kind == kind && r.key == key;
        return n;
    }
    int count(int kind) const {
        int n = 0;
        for (const Reported& r : all)
            n += r.kind == kind;
        return n;
    }

    std::vector<Reported> all;

  private:
    GameLogic& logic_;
    std::uint64_t id_ = 0;
};

} // namespace sl::test
