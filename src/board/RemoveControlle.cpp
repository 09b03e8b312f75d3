/*
 * Sets up match resolution for one scene and hands its move searches to the StalemateCheck it
 * owns, which is built on the same scene and destroyed with this object.
 */
#include "board/RemoveControlle.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/StalemateCheck.h"
#include "board/TopSpawner.h"

namespace sl {

RemoveControlle::RemoveControlle(BoardScene& scene)
    : scene_(scene), stalemate_(std::make_unique<StalemateCheck>(scene)), sequences_(scene.sequenceRunner()) {
    instance = this;
}

RemoveControlle::~RemoveControlle() {
    // Clears the pointer only when no later object has replaced it.
    if (instance == this)
        instance = nullptr;
}

std::optional<RemoveControlle::MoveMap> RemoveControlle::CheckStalemate(bool isLock, bool isTask,
                                                                        bool bBarrier) {
    return stalemate_->CheckStalemate(isLock, isTask, bBarrier);
}

bool RemoveControlle::CheckThreeRemove() {
    return stalemate_->CheckThreeRemove();
}

} // namespace sl
