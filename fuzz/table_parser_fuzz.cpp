// Feeds arbitrary text to the configuration table reader: it must either give a table whose every
// row can be found again by its key, or a DataError.
#include "data/DataTable.h"
#include "platform/DataError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        sl::DataTable table = sl::DataTable::parse(text, "Data/Fuzz");
        for (const sl::DataRow& row : table) {
            if (table.find(row.key()) != &row)
                __builtin_trap();
            for (const auto& [column, value] : row) {
                if (row.get(column) != value || value.find(',') != std::string::npos)
                    __builtin_trap();
            }
        }
    } catch (const sl::DataError&) {
    }
    return 0;
}
