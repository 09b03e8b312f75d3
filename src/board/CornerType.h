#pragma once

namespace sl {

// The three families of outline pieces drawn round the playing field.
enum class CornerType { Interior = 0, Line = 1, OutSide = 2 };
// Which picture of a family's four a corner uses.
enum class CornerDirectionType { Left = 0, Top = 1, Right = 2, Bot = 3 };
// Line pieces come in two halves per side.
enum class CornerABType { A = 0, B = 1 };

} // namespace sl
