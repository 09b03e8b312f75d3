/*
 * Picks the data folder by trying candidates in turn, starting from the running program's
 * location.
 */
#include "platform/DataRoot.h"

#include <cstdlib>
#include <system_error>

namespace sl {

namespace {

// The running program's own file; empty when the system does not say.
std::filesystem::path runningProgram() {
    std::error_code error;
    // Linux exposes the executable as this link; a failed read gives an empty path, which
    // installedDataRoot() turns into no result.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

} // namespace

std::optional<std::filesystem::path> installedDataRoot(const std::filesystem::path& program) {
    if (program.empty())
        return std::nullopt;
    std::filesystem::path root = program.parent_path() / SUGARLANE_DATA_FROM_BIN;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return std::nullopt;
    // Folds ".." by text alone: /opt/bin/../share becomes /opt/share.
    return root.lexically_normal();
}

std::filesystem::path findDataRoot() {
    if (auto installed = installedDataRoot(runningProgram()))
        return *installed;
    // A variable set to an empty string counts as unset.
    if (const char* fromEnv = std::getenv("SUGARLANE_DATA_DIR"); fromEnv && *fromEnv)
        return fromEnv;
    return SUGARLANE_DEFAULT_DATA_DIR;
}

} // namespace sl
