#pragma once

#include "platform/AnalyticsSink.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace sl {

// The analytics of the local game: one JSON object per line appended to a file beside the save
// ("analytics.jsonl", readable by the player only), written line by line so a killed game keeps what
// it sent. An event reads {"time": T, "event": NAME, "params": {...}}, a level record
// {"time": T, "record": {...}}. No secret is ever written: a parameter whose name speaks of a token,
// password, secret, receipt, signature or credential is written as "[redacted]". A file that cannot
// be written loses the line (analytics are fire and forget) and is reported once in the log.
// The file is never reached through a symbolic link (another file must not be written in its name),
// and it stays bounded: a line that would take it past the size limit first moves it to
// "analytics.jsonl.1", replacing the one before, and starts a new file.
class LocalAnalytics final : public AnalyticsSink {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRedacted = "[redacted]";
    static constexpr std::uintmax_t kSizeLimit = std::uintmax_t{8} << 20;

    // now: whole seconds since 1970 (the system clock when none is given).
    explicit LocalAnalytics(std::filesystem::path file, std::function<std::int64_t()> now = {},
                            std::uintmax_t sizeLimit = kSizeLimit);

    // The file beside a save file.
    static std::filesystem::path BesideSave(const std::filesystem::path& saveFile);
    // Whether a parameter of this name may hold a secret.
    static bool Secret(const std::string& name);

    void event(const std::string& name, const Params& params = {}) override;
    void levelRecord(const Params& record) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    void append(const std::string& line);
    // The file opened for appending text, moved aside first when text would take it past the limit;
    // -1 when it cannot be written (or is a link, or no regular file).
    int openFor(const std::string& text);

    std::filesystem::path file_;
    std::function<std::int64_t()> now_;
    std::uintmax_t sizeLimit_;
    bool reported_ = false;
};

} // namespace sl
