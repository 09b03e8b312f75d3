/*
 * Keeps the playing clips in a list of borrowed pointers and advances them in order. Each player
 * stores its own index in slot_, so leaving only blanks that entry, and compact() closes the gaps
 * once the update loop is over.
 */
#include "platform/ClipRunner.h"

#include "platform/ClipPlayer.h"

#include <algorithm>

namespace sl {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

} // namespace

ClipRunner::~ClipRunner() {
    for (ClipPlayer* player : players_) {
        if (player) {
            player->slot_ = kNone;
            // A player may outlive the runner; the null pointer keeps its later calls away from
            // it.
            player->runner_ = nullptr;
            player->playing_ = false;
        }
    }
}

void ClipRunner::update() {
    {
        updating_ = true;
        ClearOnExit clear{updating_};
        // The count is taken once, so players added by callbacks wait for the next update;
        // indexing survives the vector growing meanwhile.
        const std::size_t count = players_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (players_[i])
                players_[i]->advance();
        }
    }
    compact();
}

std::uint64_t ClipRunner::nextDueFrame(const DueFrames& due) const {
    std::uint64_t soonest = DueFrames::kNever;
    for (const ClipPlayer* player : players_) {
        if (player)
            soonest = player->nextDueFrame(due, soonest);
        if (soonest == due.next())
            break;
    }
    return soonest;
}

void ClipRunner::add(ClipPlayer& player) {
    player.slot_ = players_.size();
    players_.push_back(&player);
    ++live_;
}

void ClipRunner::remove(ClipPlayer& player) {
    players_[player.slot_] = nullptr;
    player.slot_ = kNone;
    --live_;
}

void ClipRunner::compact() {
    if (updating_ || live_ == players_.size())
        return;
    std::erase(players_, nullptr);
    // Every slot_ must match its entry again, or remove() would blank another player.
    for (std::size_t i = 0; i < players_.size(); ++i)
        players_[i]->slot_ = i;
}

} // namespace sl
