// Feeds arbitrary text to the level file reader, with the shipped tables loaded once: it must either
// give a whole level whose layers match its size, or a DataError.
#include "data/DataManager.h"
#include "data/LevelFile.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

const sl::DataManager& tables() {
    static sl::Resources resources(SUGARLANE_FUZZ_DATA_DIR);
    static std::unique_ptr<sl::DataManager> data = [] {
        sl::Log::setLevel("off");
        auto made = std::make_unique<sl::DataManager>(resources);
        made->LocalStaticLoadData();
        return made;
    }();
    return *data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const sl::DataManager& data = tables();
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        sl::LevelFile level = sl::LevelFile::read(text, "Data/level/fuzz", data);
        const sl::Size visible = level.GribVisibleSize;
        for (const auto* layer :
             {&level.sub, &level.obj, &level.top, &level.ice, &level.transfer, &level.barrier}) {
            if (layer->rows() != visible.height || layer->columns() != visible.width)
                __builtin_trap();
        }
        if (level.gemSpawnChance.empty())
            __builtin_trap();
    } catch (const sl::DataError&) {
    }
    return 0;
}
