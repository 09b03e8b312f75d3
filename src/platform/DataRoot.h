#pragma once

#include <filesystem>
#include <optional>

namespace sl {

// Where the game's data lies when no --data-dir is given, the first of: the data installed with the
// running program, $SUGARLANE_DATA_DIR, the assets/ folder of the checkout the build was made from.
std::filesystem::path findDataRoot();

// The data installed with a program at `program`: share/sugarlane beside its bin/ folder, when that
// folder exists.
std::optional<std::filesystem::path> installedDataRoot(const std::filesystem::path& program);

} // namespace sl
