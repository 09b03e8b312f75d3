#pragma once

#include <map>
#include <string>

namespace sl {

// Fire-and-forget analytics: named events with text parameters, and one record per level played.
class AnalyticsSink {
  public:
    using Params = std::map<std::string, std::string>;

    virtual ~AnalyticsSink() = default;
    virtual void event(const std::string& name, const Params& params = {}) = 0;
    virtual void levelRecord(const Params& record) = 0;
};

} // namespace sl
