#pragma once

#include "common/LaunchOptions.h"
#include "platform/DataError.h"
#include "platform/Log.h"

#include <cstdlib>
#include <iostream>

namespace sl {

// How every headless command ends: the log at the level asked for, the command run, what it printed
// flushed, and the program ended with the command's code. The command closes what it opened (its
// store) before it returns, since std::exit runs no destructors of the caller's locals. A data file
// or save that turns out unusable where the command did not expect it still ends the program with
// its message and 1, never an abort.
template <typename Command>
[[noreturn]] void runAndExit(const LaunchOptions& options, Command command) {
    Log::setLevel(options.logLevel);
    int code = 1;
    try {
        code = command();
    } catch (const DataError& e) {
        std::cerr << "sugarlane-cli: " << e.what() << "\n";
    }
    std::cout.flush();
    std::exit(code);
}

} // namespace sl
