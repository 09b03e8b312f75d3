/*
 * Keeps one spdlog logger for the process, writing to stderr, and lets a LogCapture attach a
 * further sink to it for its own lifetime.
 */
#include "platform/Log.h"

#include <algorithm>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace sl {

spdlog::logger& Log::get() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = std::make_shared<spdlog::logger>("sugarlane",
                                                     std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_pattern("[%l] %v");
        made->set_level(spdlog::level::info);
        return made;
    }();
    return *logger;
}

void Log::setLevel(const std::string& level) {
    // spdlog answers off for a name it does not know, so off is accepted only when it was spelled
    // out; otherwise a typo would silence the log.
    auto parsed = spdlog::level::from_str(level);
    if (parsed != spdlog::level::off || level == "off")
        get().set_level(parsed);
}

struct LogCapture::Sink final : spdlog::sinks::base_sink<std::mutex> {
  private:
    std::vector<std::string> captured;

  public:
    std::vector<std::string> snapshot() {
        // base_sink holds this mutex while it calls sink_it_, but a reader comes from outside and
        // must take it itself.
        std::lock_guard lock(mutex_);
        return captured;
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Copied because the payload is a view that ends with the call. It is the bare message,
        // without the level prefix of the pattern.
        captured.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    // The logger's level is checked before its sinks, so lines below it are not captured.
    Log::get().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Log::get().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::lines() const {
    return sink_->snapshot();
}

bool LogCapture::contains(const std::string& text) const {
    auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

} // namespace sl
