/*
 * Reads a bounded regular file into a string, turning each failure into a DataError. The file is
 * opened first and then examined through its descriptor, so the checks and the reading concern the
 * same file even if the path is replaced meanwhile.
 */
#include "platform/FileReader.h"

#include "platform/DataError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sl::FileReader {

namespace {

// Closes the file however reading ends.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string inMiB(std::uintmax_t bytes) {
    // The shift rounds down: 1,572,864 bytes read as 1 MiB, and less than 1 MiB as 0.
    return std::to_string(bytes >> 20) + " MiB";
}

} // namespace

std::string readWhole(const std::filesystem::path& path, std::uintmax_t limit) {
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0)
        throw DataError(path.string(), "", "cannot be read");
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throw DataError(path.string(), "", "cannot be read");
    if (!S_ISREG(info.st_mode))
        throw DataError(path.string(), "",
                        "is not a regular file (a folder, pipe or device); it was not read");
    const auto tooLarge = [&] {
        return DataError(path.string(), "", "is larger than the " + inMiB(limit) + " such a file may hold");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw tooLarge();

    std::string text;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        if (n == 0)
            return text;
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw DataError(path.string(), "", "cannot be read");
        // Checked before appending, so text never grows past the limit; exactly limit bytes is
        // still accepted.
        if (text.size() + static_cast<std::size_t>(n) > limit)
            throw tooLarge();
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

} // namespace sl::FileReader
