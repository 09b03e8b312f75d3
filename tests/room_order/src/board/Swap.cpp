// A board file that reaches up into the shell and sideways into the panels.
#include "board/Candy.h"
#include "data/DataManager.h"
#include "platform/Node.h"
#include "shell/Game.h"
#include "ui/UI.h"

#include <vector>
