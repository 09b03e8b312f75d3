/*
 * Turns each event or level record into one JSON object, with secret-sounding values replaced, and
 * appends it as a line to a file. Every append opens the file, moves it aside if the line would
 * not fit, writes and closes, so no descriptor is kept between calls. A failure costs that line
 * only; the next call tries again, but the log hears of it just once.
 */
#include "platform/local/LocalAnalytics.h"

#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace sl {

namespace {

nlohmann::json cleaned(const AnalyticsSink::Params& params) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : params)
        object[name] = LocalAnalytics::Secret(name) ? std::string(LocalAnalytics::kRedacted) : value;
    return object;
}

} // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::function<std::int64_t()> now,
                               std::uintmax_t sizeLimit)
    : file_(std::move(file)), now_(std::move(now)), sizeLimit_(sizeLimit) {
    if (!now_)
        now_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
}

std::filesystem::path LocalAnalytics::BesideSave(const std::filesystem::path& saveFile) {
    return saveFile.parent_path() / kFileName;
}

// Matches parts of words in either case: "AuthToken" holds "token", and so does "tokens_left",
// which is redacted as well.
bool LocalAnalytics::Secret(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"token", "password", "passwd", "secret", "receipt", "signature", "credential"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

void LocalAnalytics::event(const std::string& name, const Params& params) {
    nlohmann::json line{{"time", now_()}, {"event", name}, {"params", cleaned(params)}};
    append(line.dump());
}

void LocalAnalytics::levelRecord(const Params& record) {
    nlohmann::json line{{"time", now_()}, {"record", cleaned(record)}};
    append(line.dump());
}

int LocalAnalytics::openFor(const std::string& text) {
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting for a reader
    // when the name is a FIFO.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // With a limit of 100, a file of 90 and a text of 20, the first pass moves the file aside and
    // the second opens a new one. An empty file takes a line of any length, since moving it aside
    // would gain nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(file_.c_str(), kFlags, 0600);
        if (fd < 0)
            return -1;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return -1;
        }
        const bool fits = static_cast<std::uintmax_t>(info.st_size) + text.size() <= sizeLimit_;
        if (fits || info.st_size == 0)
            return fd;
        ::close(fd);
        // rename() moves the name itself, so a link at the old file's name is replaced, not followed.
        const std::string older = file_.string() + ".1";
        if (::rename(file_.c_str(), older.c_str()) != 0)
            return -1;
    }
    return -1;
}

void LocalAnalytics::append(const std::string& line) {
    // Opened per line with O_APPEND, so each line lands whole at the end and nothing is held open.
    const std::string text = line + "\n";
    const int fd = openFor(text);
    bool written = false;
    if (fd >= 0) {
        // A short write counts as a failure too.
        written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
    }
    if (!written && !reported_) {
        reported_ = true;
        Log::get().warn("analytics: cannot write {}; events are dropped", file_.string());
    }
}

} // namespace sl
