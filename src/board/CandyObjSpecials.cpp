// What the blockers with behaviour of their own do when the board hits them. The match and removal
// rules call these entry points; each says what it still has to do. (The specials are in
// CandyObjSkill.cpp.)
#include "board/CandyObj.h"

namespace sl {

void CandyObj::qingPing() {
    // pending: the wheel fills a segment of the quarter that was hit (once per swap) and clears the
    // board round it when all eight are full.
}

void CandyObj::AddCandyFM(const std::string& /*key*/) {
    // pending: the jar records the remover's colour ("A" -> "AF" ...) and reports it to the goals.
}

void CandyObj::AddCandyFSQ() {
    // pending: the launcher takes a charge; the third makes it ready to fire once the board is idle.
}

void CandyObj::AddJNFSQ() {
    // pending: the striper takes a charge; the third makes it ready to fire once the board is idle.
}

} // namespace sl
