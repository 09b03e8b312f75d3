#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sl::FileReader {

// The whole content of a regular file of at most limit bytes. Anything else is a DataError naming the
// path: a file that cannot be opened, a pipe, a device or a folder (opened without waiting, so a pipe
// with no writer never blocks), or a file larger than the limit (checked before reading, and again
// while reading, for a file that grows).
std::string readWhole(const std::filesystem::path& path, std::uintmax_t limit);

} // namespace sl::FileReader
