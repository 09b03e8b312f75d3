/*
 * Loads display templates on demand and caches them by path. Map entries don't move when others
 * are added and none is erased here, so a returned reference lasts as long as this object.
 */
#include "ui/UITemplates.h"

#include "platform/Resources.h"

#include <nlohmann/json.hpp>

namespace sl {

const UITemplate& UITemplates::get(std::string_view path) {
    if (auto found = loaded_.find(path); found != loaded_.end())
        return found->second;
    auto file = resources_.find(path);
    // Errors name the file found for the path, or the path itself if there is none. A throw here
    // leaves the cache untouched, so a later call tries again.
    auto parsed = UITemplate::parse(resources_.readJson(path), file ? file->string() : std::string(path));
    return loaded_.emplace(std::string(path), std::move(parsed)).first->second;
}

bool UITemplates::exists(std::string_view path) const {
    return loaded_.count(path) > 0 || resources_.exists(path);
}

} // namespace sl
