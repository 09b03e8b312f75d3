// Feeds arbitrary bytes to the save's opening as a file on disk: the store must either open and give
// every value back as it lists it (and take a new one), or refuse with a DataError and leave the file exactly
// as it was.
#include "platform/DataError.h"
#include "platform/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("sugarlane-save-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return made;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::filesystem::path file = folder() / "save.db";
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix, ignored);
    const std::string written(reinterpret_cast<const char*>(bytes), size);
    {
        std::ofstream out(file, std::ios::binary);
        out << written;
    }
    try {
        auto store = sl::SettingsStore::open(file);
        for (const sl::SettingsStore::Entry& entry : store->entries()) {
            const bool same = entry.kind == sl::SettingsStore::Kind::Int
                                  ? std::to_string(store->getInt(entry.key, 0)) == entry.value
                              : entry.kind == sl::SettingsStore::Kind::String
                                  ? store->getString(entry.key, "") == entry.value
                                  : store->hasKey(entry.key);
            if (!same)
                __builtin_trap();
        }
        store->setInt("fuzz_written", 7);
        if (store->getInt("fuzz_written", 0) != 7)
            __builtin_trap();
    } catch (const sl::DataError&) {
        if (contents(file) != written)
            __builtin_trap();
    }
    return 0;
}
