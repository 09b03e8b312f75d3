// The kill harness: every kind of write the game makes to the save, killed with SIGKILL at random
// moments, and the save checked after each kill: it opens, and every key holds either the value it
// had before the write or the value the write gives it.
//
//   save_kill TRIALS [SEED]        TRIALS kills spread over the kinds of write
//   save_kill --child KIND SAVE LEVEL   one write made in the game (booster, purchase)
//
// The writes: a first creation (the first start on no save: the save made, the first-run grants), a
// level result (a won level), a sign-in, a spin of the prize wheel, a booster bought with
// gold, a gold pack bought through the store. The reference for each is the same write run to its
// end from the same save twice; keys the two references disagree on (times of the real clock) may
// hold anything, and so may keys named with a random part. Kills come from the start of the process
// to a little past the reference's end.
#include "../soak/RandomLevel.h"
#include "ChildWrites.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;

struct Write {
    std::string name;
    // The command line of the process that makes it, with SAVE where the save goes.
    std::vector<std::string> command;
    // Makes the save as it stands before the write; none: the write finds no save.
    bool onExistingSave = true;
    // Values a key may hold between two whole steps of the action ("kind value").
    std::map<std::string, std::string> between = {};
};

std::string self;
fs::path work;

// Runs a command to its end, or kills it after `killAfter`; the exit status, or -1 when killed.
int run(const std::vector<std::string>& command, const fs::path& save,
        std::optional<std::chrono::microseconds> killAfter) {
    std::vector<std::string> args;
    for (const std::string& arg : command)
        args.push_back(arg == "SAVE" ? save.string() : arg);
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every value of a save as "kind value"; nothing when the file is not there.
Values valuesOf(const fs::path& save) {
    Values values;
    if (!fs::exists(save))
        return values;
    const auto store = sl::SettingsStore::open(save);
    for (const sl::SettingsStore::Entry& entry : store->entries())
        values[entry.key] = std::to_string(static_cast<int>(entry.kind)) + " " + entry.value;
    return values;
}

void copySave(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(to.string() + suffix, ignored);
    if (fs::exists(from))
        fs::copy_file(from, to);
}

std::string valueOr(const Values& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? "absent" : found->second;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--child") {
        sl::Log::setLevel("off");
        try {
            return sl::kill::runChildWrite(argv[2], argv[3], argv[4]);
        } catch (const sl::DataError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 5;
        }
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: save_kill TRIALS [SEED] | save_kill --child KIND SAVE LEVEL\n");
        return 2;
    }
    const int trials = std::stoi(argv[1]);
    std::mt19937_64 rng(argc == 3 ? std::stoull(argv[2]) : 1);
    self = fs::canonical("/proc/self/exe").string();
    work = fs::temp_directory_path() / ("sugarlane-kill-" + std::to_string(::getpid()));
    fs::create_directories(work);

    const fs::path level = work / "one-move.json";
    std::ofstream(level) << sl::soak::fixedLevel(
        {"B C D B C", "C D B C D", "D B C D B", "A A B A C", "B C D B D"}, "A", 3, 3);
    const std::string cli = SUGARLANE_CLI_BINARY;
    const std::vector<std::string> common{
        cli, "--log-level", "off", "--data-dir", SUGARLANE_KILL_DATA_DIR, "--save", "SAVE"};
    auto with = [&common](std::vector<std::string> rest) {
        std::vector<std::string> all = common;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const std::vector<Write> writes{
        {"first creation", {self, "--child", "creation", "SAVE", level.string()}, false},
        {"level result", with({"play", "--level-file", level.string(), "--swap", "1 2 right"})},
        {"sign-in", with({"sign", "--now", "2027-03-02T10:00:00"})},
        // The spin is paid (the video watched) and then spun; a kill in between keeps the paid spin,
        // which the wheel resumes at the next start.
        {"spin",
         with({"spin", "--now", "2027-03-02T11:00:00", "--video"}),
         true,
         {{"DB_Lottey_ChargesPaid", "0 1"}}},
        {"booster bought", {self, "--child", "booster", "SAVE", level.string()}},
        {"purchase grant", {self, "--child", "purchase", "SAVE", level.string()}},
    };

    // The save before every write but the first: made by a first day's sign-in, with gold to spend and
    // the spoon unlocked but used up, so its button opens the booster shop.
    const fs::path before = work / "before.db";
    if (run(with({"sign", "--now", "2027-03-01T10:00:00"}), before, std::nullopt) != 0 ||
        run(with({"save", "set", "db_gold", "5000"}), before, std::nullopt) != 0 ||
        run(with({"save", "set", "DB_SkillOpen_1", "0"}), before, std::nullopt) != 0 ||
        run(with({"save", "set", "skill_spoon", "0"}), before, std::nullopt) != 0) {
        std::fprintf(stderr, "save_kill: the save before the writes could not be made\n");
        return 1;
    }

    struct Reference {
        Values old, made;
        std::set<std::string> loose;
        // The part before "-" of loose keys: keys named with a random part (a purchase's order id).
        std::set<std::string> looseKinds;
        std::chrono::microseconds length{};
    };
    std::vector<Reference> references;
    for (const Write& write : writes) {
        Reference reference;
        const fs::path save = work / "reference.db";
        std::vector<Values> made;
        for (int round = 0; round < 2; ++round) {
            // A second apart, so that values written from the real clock differ between the two.
            if (round > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            copySave(write.onExistingSave ? before : fs::path(), save);
            reference.old = valuesOf(save);
            const auto start = std::chrono::steady_clock::now();
            if (const int status = run(write.command, save, std::nullopt); status != 0) {
                std::fprintf(stderr, "save_kill: %s exits %d when it is not killed\n", write.name.c_str(),
                             status);
                return 1;
            }
            reference.length = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start);
            made.push_back(valuesOf(save));
        }
        reference.made = made[0];
        for (const auto& [key, value] : made[0])
            if (valueOr(made[1], key) != value)
                reference.loose.insert(key);
        for (const auto& [key, value] : made[1])
            if (valueOr(made[0], key) != value)
                reference.loose.insert(key);
        for (const std::string& key : reference.loose)
            if (key.find('-') != std::string::npos)
                reference.looseKinds.insert(key.substr(0, key.find('-')));
        if (reference.made == reference.old) {
            std::fprintf(stderr, "save_kill: %s changes nothing in the save\n", write.name.c_str());
            return 1;
        }
        references.push_back(std::move(reference));
    }

    int broken = 0;
    std::map<std::string, std::array<int, 3>> seen; // before, after, in between
    for (int trial = 0; trial < trials; ++trial) {
        const std::size_t kind = static_cast<std::size_t>(trial) % writes.size();
        const Write& write = writes[kind];
        const Reference& reference = references[kind];
        const fs::path save = work / "trial.db";
        copySave(write.onExistingSave ? before : fs::path(), save);
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long long>(0, reference.length.count() * 6 / 5)(rng));
        run(write.command, save, delay);

        Values now;
        try {
            now = valuesOf(save);
        } catch (const sl::DataError& error) {
            std::printf("trial %d (%s, killed after %lld us): the save does not open: %s\n", trial,
                        write.name.c_str(), static_cast<long long>(delay.count()), error.what());
            ++broken;
            continue;
        }
        std::set<std::string> keys;
        for (const Values* values : {&reference.old, &reference.made, static_cast<const Values*>(&now)})
            for (const auto& entry : *values)
                keys.insert(entry.first);
        bool allOld = true, allNew = true, sound = true;
        for (const std::string& key : keys) {
            if (reference.loose.count(key) || reference.looseKinds.count(key.substr(0, key.find('-'))))
                continue;
            const std::string value = valueOr(now, key);
            const bool isOld = value == valueOr(reference.old, key),
                       isNew = value == valueOr(reference.made, key);
            if (const auto step = write.between.find(key);
                step != write.between.end() && value == step->second)
                continue;
            allOld = allOld && isOld;
            allNew = allNew && isNew;
            if (!isOld && !isNew) {
                std::printf(
                    "trial %d (%s, killed after %lld us): %s holds %s, neither %s before nor %s after\n",
                    trial, write.name.c_str(), static_cast<long long>(delay.count()), key.c_str(),
                    value.c_str(), valueOr(reference.old, key).c_str(), valueOr(reference.made, key).c_str());
                sound = false;
            }
        }
        broken += sound ? 0 : 1;
        ++seen[write.name][allOld ? 0 : allNew ? 1 : 2];
    }
    std::printf("save_kill: %d trials, %d saves broken\n", trials, broken);
    for (const auto& [name, counts] : seen)
        std::printf("  %-15s %4d as before, %4d as after, %4d part way (each key whole)\n", name.c_str(),
                    counts[0], counts[1], counts[2]);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return broken == 0 ? 0 : 1;
}
