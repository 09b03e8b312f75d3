#pragma once

#include "ui/UITemplate.h"

#include <map>
#include <string>
#include <string_view>

namespace sl {

class Resources;

// The display templates by resource path ("Panels/PausePanel"), read on first use and kept for the
// run, as the game keeps a loaded template.
class UITemplates final {
  public:
    explicit UITemplates(const Resources& resources) : resources_(resources) {}
    UITemplates(const UITemplates&) = delete;
    UITemplates& operator=(const UITemplates&) = delete;

    // The template at a path; a missing or malformed file is a DataError naming it.
    const UITemplate& get(std::string_view path);
    // Whether a template exists at the path (read or not yet).
    bool exists(std::string_view path) const;

  private:
    const Resources& resources_;
    std::map<std::string, UITemplate, std::less<>> loaded_;
};

} // namespace sl
