// A folder no room owns.
#include "board/Candy.h"
