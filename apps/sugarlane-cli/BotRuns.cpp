/*
 * Plays all runs of a rating and gathers the results by level and run. Play numbers the runs as
 * tasks and either plays them in this process or forks jobs that each take a fixed share. A job
 * sends every result back through its own pipe as a Record, and the parent polls the pipes, puts
 * the records in their places and finally checks how each job ended.
 */
#include "BotRuns.h"

#include "platform/DataError.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace sl {

namespace {

// One finished run as a job sends it.
struct Record {
    // Only plain integers belong here: the bytes travel through the pipe as they are, and a string
    // or pointer would mean nothing in the other process.
    std::int32_t task = 0;
    std::int32_t outcome = 0; // 0 won, 1 lost, 2 stuck
    std::int32_t movesLeftAtWin = -1;
    std::int32_t score = 0;
    std::int32_t stars = 0;
    std::int32_t swaps = 0;
    std::int32_t boostersUsed = 0;
};

const std::array<const char*, 3> kOutcomes{"won", "lost", "stuck"};

Record recordOf(int task, const SimulatedPlayer::Result& result) {
    Record record{.task = task,
                  .movesLeftAtWin = result.movesLeftAtWin,
                  .score = result.score,
                  .stars = result.stars,
                  .swaps = result.swaps,
                  .boostersUsed = result.boostersUsed};
    record.outcome = result.outcome == "won" ? 0 : result.outcome == "lost" ? 1 : 2;
    return record;
}

SimulatedPlayer::Result resultOf(const Record& record) {
    // The remainder keeps the index inside the table whatever number arrives.
    return {.outcome = kOutcomes[static_cast<std::size_t>(record.outcome) % kOutcomes.size()],
            .movesLeftAtWin = record.movesLeftAtWin,
            .score = record.score,
            .stars = record.stars,
            .swaps = record.swaps,
            .boostersUsed = record.boostersUsed};
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0)
            return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::vector<std::vector<SimulatedPlayer::Result>>> BotRuns::Play() const {
    std::vector<std::vector<SimulatedPlayer::Result>> results(levels.size());
    // Tasks count through the runs of the first level, then the second, and so on. With 20 runs,
    // task 45 is level index 2, run 5, played with seed + 5.
    const int total = static_cast<int>(levels.size()) * runs;
    auto play = [&](int task) {
        const Game::DirectLevel& level = levels[static_cast<std::size_t>(task / runs)];
        return SimulatedPlayer::Play(dataDir, seed + static_cast<std::uint64_t>(task % runs), level, policy,
                                     boosters);
    };
    auto keep = [&](int task, SimulatedPlayer::Result result) {
        auto& runsOfLevel = results[static_cast<std::size_t>(task / runs)];
        // The first result of a level sizes its row, so the results may arrive in any order; later
        // calls change nothing here.
        runsOfLevel.resize(static_cast<std::size_t>(runs));
        runsOfLevel[static_cast<std::size_t>(task % runs)] = std::move(result);
    };
    if (jobs <= 1 || total <= 1) {
        for (int task = 0; task < total; ++task) {
            keep(task, play(task));
            if (progress)
                progress(task + 1, total);
        }
        return results;
    }

    struct Job {
        pid_t pid = -1;
        int fd = -1;
        std::string pending;
    };
    std::vector<Job> pool;
    // A forked process inherits whatever is still buffered, and text left here could be printed
    // again by each job.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    for (int j = 0; j < jobs && j < total; ++j) {
        int channel[2];
        if (::pipe(channel) != 0)
            throw DataError("bot", "--jobs", "cannot open a pipe to a job");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(channel[0]);
            // The job inherits the read ends of the jobs started before it and has no use for
            // them. The parent has already closed the matching write ends, so no job holds
            // another's pipe open and each pipe ends with its own job.
            for (const Job& other : pool)
                ::close(other.fd);
            int code = 0;
            try {
                // Job j takes every jobs-th task: with 3 jobs and 8 tasks, job 0 plays 0, 3 and 6,
                // job 1 plays 1, 4 and 7, job 2 plays 2 and 5.
                for (int task = j; task < total; task += jobs) {
                    const Record record = recordOf(task, play(task));
                    if (!writeAll(channel[1], &record, sizeof record)) {
                        code = 1;
                        break;
                    }
                }
            } catch (const DataError& e) {
                std::cerr << "sugarlane-cli: " << e.what() << "\n";
                code = 1;
            }
            // _exit skips the exit handlers and destructors inherited from the parent, so the
            // error text is flushed by hand.
            std::cerr.flush();
            ::_exit(code);
        }
        ::close(channel[1]);
        if (pid < 0)
            throw DataError("bot", "--jobs", "cannot start a job");
        pool.push_back({pid, channel[0], {}});
    }

    int done = 0;
    std::size_t open = pool.size();
    while (open > 0) {
        std::vector<pollfd> watched;
        for (const Job& job : pool)
            if (job.fd >= 0)
                watched.push_back({job.fd, POLLIN, 0});
        // Waits without a time limit; a wait cut short by a signal is started again with a fresh
        // list.
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        for (const pollfd& ready : watched) {
            if (ready.revents == 0)
                continue;
            Job& job =
                *std::find_if(pool.begin(), pool.end(), [&](const Job& j) { return j.fd == ready.fd; });
            std::array<char, 4096> chunk{};
            const ssize_t n = ::read(job.fd, chunk.data(), chunk.size());
            // Zero means the job has closed its end. The descriptor becomes -1 so that later
            // rounds leave it out.
            if (n <= 0) {
                ::close(job.fd);
                job.fd = -1;
                --open;
                continue;
            }
            job.pending.append(chunk.data(), static_cast<std::size_t>(n));
            // Reads do not keep to record borders: a full chunk of 4096 bytes holds 146 records of
            // 28 bytes and 8 bytes of the next, which wait in pending for the rest.
            while (job.pending.size() >= sizeof(Record)) {
                Record record;
                std::memcpy(&record, job.pending.data(), sizeof record);
                job.pending.erase(0, sizeof record);
                if (record.task >= 0 && record.task < total) {
                    keep(record.task, resultOf(record));
                    ++done;
                }
                if (progress)
                    progress(done, total);
            }
        }
    }
    // Both checks count: a missing result fails the rating, and so does a job that was killed or
    // exited with an error. Every job is waited for even after a failure, so none is left behind
    // as a zombie.
    bool failed = done != total;
    for (const Job& job : pool) {
        int status = 0;
        ::waitpid(job.pid, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed)
        return std::nullopt;
    return results;
}

std::function<void(int, int)> TerminalProgressBar() {
    if (::isatty(STDERR_FILENO) == 0)
        return nullptr;
    return [](int done, int total) {
        constexpr int kWidth = 40;
        // Whole-number division rounds down: 5 of 20 runs fill 10 of the 40 places, and the bar is
        // full only at the end. The carriage return draws each state over the last.
        const int filled = total == 0 ? kWidth : done * kWidth / total;
        std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                  << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << done << "/"
                  << total << " runs" << (done == total ? "\n" : "") << std::flush;
    };
}

} // namespace sl
