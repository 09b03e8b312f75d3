#pragma once

namespace sl {

// How a panel moves: POP drops in from above and falls out below; STATIC shows and vanishes in place.
enum class UIType { POP = 0, STATIC = 1 };

} // namespace sl
