#pragma once

namespace sl {

// Where a screen of the screen manager is in its life.
enum class EnumObjectState { None = 0, Initial = 1, Loading = 2, Ready = 3, Disabled = 4, Closing = 5 };

} // namespace sl
