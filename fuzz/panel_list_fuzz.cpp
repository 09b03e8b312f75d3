// Feeds arbitrary text to the panel list reader: it must either give entries that each name a panel
// type once and a template path, or a DataError.
#include "platform/DataError.h"
#include "platform/Resources.h"
#include "ui/UIPanelInfo.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        const auto infos = sl::UIPanelInfo::parseList(sl::Resources::parseJson(text, "UIPanelType.fuzz"),
                                                      "UIPanelType.fuzz");
        std::set<sl::UIPanelType> seen;
        for (const sl::UIPanelInfo& info : infos)
            if (info.path.empty() || !seen.insert(info.panelType).second)
                __builtin_trap();
        if (sl::UIPanelInfo::pathsByType(infos).size() != infos.size())
            __builtin_trap();
    } catch (const sl::DataError&) {
    }
    return 0;
}
