#pragma once

#include <memory>
#include <mutex>
#include <spdlog/logger.h>
#include <string>
#include <vector>

namespace sl {

// The game's one logger. Everything logs through here so a test can capture what was written.
class Log final {
  public:
    static spdlog::logger& get();
    // Sets the lowest level written ("trace" … "off"); unknown names leave the level as it is.
    static void setLevel(const std::string& level);
};

// Collects every line logged while it lives (tests read what the game reported).
class LogCapture final {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;

  private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

} // namespace sl
