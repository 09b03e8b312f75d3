#pragma once

#include "platform/WebPageOpener.h"

#include <string>
#include <vector>

namespace sl {

// No browser: the pages asked for are kept for tests and the headless tool to read.
class RecordingWebPages final : public WebPageOpener {
  public:
    bool open(const std::string& address) override {
        if (!IsWebAddress(address))
            return false;
        opened_.push_back(address);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

} // namespace sl
