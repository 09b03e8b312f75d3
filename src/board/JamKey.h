#pragma once

namespace sl {

// The GameBarrier key of jam: the ground layer a blast from a piece on jam spreads along its way, and
// that a piece laying jam leaves on its cell when it goes.
inline constexpr const char* kJam = "PDB";

} // namespace sl
