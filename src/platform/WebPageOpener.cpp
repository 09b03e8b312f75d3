/*
 * Judges an address by its text alone; nothing is looked up or opened.
 */
#include "platform/WebPageOpener.h"

namespace sl {

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")})
        if (address.substr(0, scheme.size()) == scheme) {
            rest = address.substr(scheme.size());
            break;
        }
    if (rest.empty() || rest.front() == '/' || rest.front() == '-')
        return false;
    for (const char c : address) {
        // Unsigned, because a signed char would make UTF-8 bytes negative and fail them below
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

} // namespace sl
