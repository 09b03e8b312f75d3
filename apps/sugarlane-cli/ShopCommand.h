#pragma once

#include "common/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace sl {

// sugarlane-cli shop [--now T] [--cancel] [--json] list|buy PRODUCT|offer SLOT|rewards: the gold
// shop as the panel shows it, a purchase through the local store and its confirmation, a daily
// offer, and the video reward list.
void addShopCommand(CLI::App& app, LaunchOptions& options);

} // namespace sl
