// Feeds arbitrary text to the clip table reader: it must either give a table whose every clip is
// found again by its name, runs for a positive time and raises its events within that time in order,
// or a DataError.
#include "platform/ClipTable.h"
#include "platform/DataError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        const sl::ClipTable table = sl::ClipTable::parse(text, "Clips.fuzz");
        for (const std::string& name : table.names()) {
            const std::size_t slash = name.find('/');
            if (slash == std::string::npos)
                __builtin_trap();
            const sl::Clip* clip =
                table.find(std::string_view(name).substr(0, slash), std::string_view(name).substr(slash + 1));
            if (!clip || clip->name != name || !(clip->length > 0))
                __builtin_trap();
            double last = 0;
            for (const sl::ClipEvent& event : clip->events) {
                if (!(event.time >= last) || !(event.time <= clip->length))
                    __builtin_trap();
                last = event.time;
            }
        }
    } catch (const sl::DataError&) {
    }
    return 0;
}
