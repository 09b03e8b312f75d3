/*
 * Fills the grid of tops from the level's cell texts. TopInit sizes the grid from the scene and
 * asks it for gribs and texts, so these must be ready before it runs; TopInstantiate turns one
 * text into a top, or leaves the cell null.
 */
#include "board/TopSpawner.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/GribSpawner.h"
#include "data/LevelManager.h"

namespace sl {

TopSpawner::TopSpawner(BoardScene& scene, Node& layer)
    : scene_(scene), layer_(layer), sequences_(scene.sequenceRunner()) {
    spawn = this;
}

TopSpawner::~TopSpawner() {
    // Waiting sequences hold raw pointers to tops and search the grid when they wake, so they stop
    // before the tops are destroyed.
    sequences_.stopAll();
    TopObjArray.clear();
    if (spawn == this)
        spawn = nullptr;
}

void TopSpawner::TopInit() {
    TopObjArray = OwnedGrid<TopObj>(scene_.height(), scene_.width());
    for (int row = 0; row < scene_.height(); ++row)
        for (int col = 0; col < scene_.width(); ++col)
            if (scene_.grib().CellAt(row, col))
                TopInstantiate(row, col);
}

void TopSpawner::TopInstantiate(int row, int col) {
    const std::string& text = scene_.level().top.at(row, col);
    const std::string key = LevelManager::GetTopKeyByID(text);
    if (key == "@")
        return;
    auto top = std::make_unique<TopObj>(scene_, layer_);
    top->InitTopObj(row, col, key);
    top->index = LevelManager::GetTopIndexByID(text);
    if (top->kind->isFence)
        top->SetFences(LevelManager::GetTopTransferByID(text));
    TopObjArray.put(row, col, std::move(top));
}

bool TopSpawner::CheckLock(int row, int col) const {
    const TopObj* top = TopAt(row, col);
    return top && top->kind->shuffle;
}

} // namespace sl
