/*
 * Appends each reported event and level record to its own list, in call order, and hands the lists
 * out by const reference. Entries stay as long as the object lives.
 */
#pragma once

#include "platform/AnalyticsSink.h"

#include <string>
#include <utility>
#include <vector>

namespace sl {

// Keeps every event and level record in memory for tests to read.
class RecordingAnalytics final : public AnalyticsSink {
  public:
    void event(const std::string& name, const Params& params = {}) override {
        events_.emplace_back(name, params);
    }
    void levelRecord(const Params& record) override { records_.push_back(record); }

    // Refers to the live list, so events reported later show up in it too.
    const std::vector<std::pair<std::string, Params>>& events() const { return events_; }
    const std::vector<Params>& records() const { return records_; }
    // Matches the exact name among events only; level records are not searched.
    bool has(const std::string& name) const {
        for (const auto& e : events_)
            if (e.first == name)
                return true;
        return false;
    }

  private:
    std::vector<std::pair<std::string, Params>> events_;
    std::vector<Params> records_;
};

} // namespace sl
