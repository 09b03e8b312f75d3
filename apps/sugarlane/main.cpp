// The game in a window: real time, the player's save, the mouse as the finger. With --screenshot it
// draws offscreen on the fixed step instead and saves one frame.
#include "WindowOptions.h"
#include "platform/DataError.h"
#include "platform/Log.h"
#include "platform/sdl/SdlError.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Sugarlane: a match-3 puzzle game", "sugarlane"};
    sl::WindowOptions options;
    sl::addWindowOptions(app, options);
    sl::parseOrExit(app, argc, argv);
    sl::Log::setLevel(options.launch.logLevel);

    try {
        sl::WindowGame game(options.toRun());
        return game.run();
    } catch (const sl::DataError& error) {
        std::cerr << "sugarlane: " << error.what() << "\n";
    } catch (const sl::SdlError& error) {
        std::cerr << "sugarlane: " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "sugarlane: " << error.what() << "\n";
    }
    return 1;
}
