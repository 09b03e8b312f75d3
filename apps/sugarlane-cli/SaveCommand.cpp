/*
 * Registers a command whose dump, get and set subcommands read or change the save file through
 * SaveTool. Parsing fills the shared arguments, then the chosen subcommand's callback goes through
 * runAndExit, so control does not come back to the caller once one has run. The exit code is
 * whatever SaveTool returned.
 */
#include "SaveCommand.h"

#include "RunAndExit.h"
#include "progress/SaveTool.h"

#include <iostream>
#include <memory>
#include <string>

namespace sl {

namespace {

struct SaveArgs {
    std::string key;
    std::string value;
    std::string kind;
};

} // namespace

void addSaveCommand(CLI::App& app, LaunchOptions& options) {
    // The callbacks share ownership of this because they run during parsing, after this function
    // has returned; `options` is captured by reference and must outlive the parse.
    auto args = std::make_shared<SaveArgs>();
    auto* save = app.add_subcommand("save", "Show or change values of the player's save (--save PATH)");
    // Fallthrough here and on each subcommand lets a flag such as --save, typed after `get`, climb
    // to the app that defines it.
    save->fallthrough();
    save->require_subcommand(1);

    auto* dump = save->add_subcommand("dump", "Print every value as key<TAB>kind<TAB>value, sorted by key");
    dump->fallthrough();
    dump->callback([&options] {
        runAndExit(options, [&] { return SaveTool::dump(options.savePath, std::cout, std::cerr); });
    });

    auto* get = save->add_subcommand("get", "Print one value; exit 1 when the key is absent");
    get->fallthrough();
    get->add_option("KEY", args->key, "The key")->required();
    get->callback([&options, args] {
        runAndExit(options, [&] { return SaveTool::get(options.savePath, args->key, std::cout, std::cerr); });
    });

    auto* set = save->add_subcommand(
        "set", "Write one value in the kind the key already has, else --kind; creates the save when missing");
    set->fallthrough();
    set->add_option("KEY", args->key, "The key")->required();
    set->add_option("VALUE", args->value, "The value, taken as it stands")->required();
    set->add_option("--kind", args->kind, "Kind of a new key (default int)")
        ->check(CLI::IsMember({"int", "string", "float"}));
    set->callback([&options, args] {
        runAndExit(options, [&] {
            return SaveTool::set(options.savePath, args->key, args->value, SaveTool::kindNamed(args->kind),
                                 std::cout, std::cerr);
        });
    });
}

} // namespace sl
