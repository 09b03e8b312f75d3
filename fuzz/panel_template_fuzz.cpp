// Feeds arbitrary text to the reader of panel and prefab templates: it must either give a tree of
// nodes or a DataError naming the node.
#include "platform/DataError.h"
#include "platform/Resources.h"
#include "ui/UITemplate.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

std::size_t countNodes(const sl::UITemplateNode& node, int depth) {
    if (depth > 10000)
        __builtin_trap();
    std::size_t count = 1;
    for (const sl::UITemplateNode& child : node.children)
        count += countNodes(child, depth + 1);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        const sl::UITemplate made =
            sl::UITemplate::parse(sl::Resources::parseJson(text, "Panels/Fuzz.json"), "Panels/Fuzz.json");
        if (countNodes(made.root(), 0) == 0)
            __builtin_trap();
    } catch (const sl::DataError&) {
    }
    return 0;
}
