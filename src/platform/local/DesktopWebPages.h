#pragma once

#include "platform/WebPageOpener.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace sl {

// Opens pages with the desktop's standard opener, xdg-open. The address goes to it as one argument
// of its argument vector, never through a shell, so no text in it can become a command.
class DesktopWebPages final : public WebPageOpener {
  public:
    // The opener's program name, looked up on PATH.
    explicit DesktopWebPages(std::string opener = "xdg-open");
    ~DesktopWebPages() override;
    DesktopWebPages(const DesktopWebPages&) = delete;
    DesktopWebPages& operator=(const DesktopWebPages&) = delete;

    bool open(const std::string& address) override;

  private:
    // Collects openers that have finished, so none lingers as a zombie.
    void reap();

    std::string opener_;
    std::vector<pid_t> running_;
};

} // namespace sl
