/*
 * Turns the level's text layers into board objects and then lays an outline round the cells that
 * exist. GribInit comes first: it sizes the grids and fills them position by position through
 * CellInstantiate, and CornerInit later reads the finished cell grid to decide where outline
 * pieces go. The grids own the objects put into them, and NewBarrier serves both the first build
 * and play. Grids are indexed row first, while the outline code thinks in x and y, so the order of
 * arguments changes between them.
 */
#include "board/GribSpawner.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "data/CellText.h"
#include "data/LevelManager.h"
#include "platform/Node.h"

namespace sl {

namespace {

// One outline rule: where neighbours must be missing (E) or present (F), and the piece it lays.
struct Need {
    // Steps from the cell being tested: dx in columns, dy in rows, with positive dy pointing up.
    int dx, dy;
    bool present;
};
struct CornerRule {
    Need needs[3];
    // How many needs are in use. The Interior rules fill two; the third is then zero, which would
    // ask for the cell itself to be missing and could never hold, so it must not be tested.
    int count;
    CornerType type;
    CornerDirectionType direction;
    CornerABType ab;
    float ox, oy; // offset from the cell centre in half cells (h)
};

// Each straight side is made of two pieces, A and B, set half of h to either side of its middle.
constexpr float kHalf = 0.5f;
using CT = CornerType;
using CD = CornerDirectionType;
using AB = CornerABType;

// Tested in this order for every cell; every rule that holds lays its piece.
constexpr CornerRule kCornerRules[] = {
    {{{-1, 0, false}, {0, 1, false}, {-1, 1, false}}, 3, CT::OutSide, CD::Left, AB::A, -1, 1},
    {{{1, 0, false}, {0, 1, false}, {1, 1, false}}, 3, CT::OutSide, CD::Top, AB::A, 1, 1},
    {{{-1, 0, false}, {0, -1, false}, {-1, -1, false}}, 3, CT::OutSide, CD::Bot, AB::A, -1, -1},
    {{{1, 0, false}, {0, -1, false}, {1, -1, false}}, 3, CT::OutSide, CD::Right, AB::A, 1, -1},
    {{{1, 0, true}, {0, 1, false}, {1, 1, false}}, 3, CT::Line, CD::Top, AB::B, kHalf, 1},
    {{{-1, 0, true}, {-1, 1, false}, {0, 1, false}}, 3, CT::Line, CD::Top, AB::A, -kHalf, 1},
    {{{1, 0, true}, {0, -1, false}, {1, -1, false}}, 3, CT::Line, CD::Bot, AB::B, kHalf, -1},
    {{{-1, 0, true}, {-1, -1, false}, {0, -1, false}}, 3, CT::Line, CD::Bot, AB::A, -kHalf, -1},
    {{{0, 1, true}, {-1, 0, false}, {-1, 1, false}}, 3, CT::Line, CD::Left, AB::B, -1, kHalf},
    {{{0, -1, true}, {-1, -1, false}, {-1, 0, false}}, 3, CT::Line, CD::Left, AB::A, -1, -kHalf},
    {{{0, 1, true}, {1, 0, false}, {1, 1, false}}, 3, CT::Line, CD::Right, AB::B, 1, kHalf},
    {{{0, -1, true}, {1, -1, false}, {1, 0, false}}, 3, CT::Line, CD::Right, AB::A, 1, -kHalf},
    {{{1, 0, false}, {1, -1, true}}, 2, CT::Interior, CD::Top, AB::A, 1, -1},
    {{{-1, 0, false}, {-1, -1, true}}, 2, CT::Interior, CD::Left, AB::A, -1, -1},
    {{{1, 0, false}, {1, 1, true}}, 2, CT::Interior, CD::Right, AB::A, 1, 1},
    {{{-1, 0, false}, {-1, 1, true}}, 2, CT::Interior, CD::Bot, AB::A, -1, 1},
};

} // namespace

GribSpawner::GribSpawner(BoardScene& scene, Layers layers) : scene_(scene), layers_(layers) {
    spawn = this;
}

GribSpawner::~GribSpawner() {
    // Objects go before spawn is reset, so the pointer is still in place while they are destroyed.
    Corners.clear();
    IceArray.clear();
    BarrierArray.clear();
    BeltArray.clear();
    CellObjArray.clear();
    if (spawn == this)
        spawn = nullptr;
}

void GribSpawner::GribInit() {
    const int height = scene_.height(), width = scene_.width();
    // Fresh grids replace the old ones, so whatever an earlier build put there goes.
    CellObjArray = OwnedGrid<CellObj>(height, width);
    BeltArray = OwnedGrid<BeltObj>(height, width);
    BarrierArray = OwnedGrid<BarrierObj>(height, width);
    IceArray = OwnedGrid<IceCreamObj>(height, width);
    subKinds = Grid<const SubKind*>(height, width, nullptr);
    const LevelManager& level = scene_.level();
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            CellInstantiate(row, col, LevelManager::GetSubKeyByID(level.sub.at(row, col)));
    // A second pass, as it needs the finished belts. Columns are the outer loop here, unlike
    // above: starts at (0,2), (1,2) and (5,0) are listed as (5,0), (0,2), (1,2).
    BeltStarts.clear();
    PipeStarts.clear();
    for (int col = 0; col < width; ++col)
        for (int row = 0; row < height; ++row)
            if (const BeltObj* belt = BeltArray.get(row, col); belt && belt->role == BeltObj::Role::Start) {
                if (belt->kind->isBelt())
                    BeltStarts.push_back({row, col});
                else if (belt->kind->isPipe())
                    PipeStarts.push_back({row, col});
            }
}

void GribSpawner::CellInstantiate(int row, int col, const std::string& key) {
    const LevelManager& level = scene_.level();
    const SubKind& kind = scene_.kinds().sub(key);
    // Recorded even where no cell is made, so SubAt can answer for gaps. The grid stores the
    // address of the scene's own kind record, which has to outlive it.
    subKinds.at(row, col) = &kind;
    if (!kind.isnull) {
        auto cell = std::make_unique<CellObj>(scene_, layers_.cells);
        cell->InitCellObj(row, col, key);
        CellObjArray.put(row, col, std::move(cell));
    }
    const std::string& transfer = level.transfer.at(row, col);
    // The first field is the belt key, with "N" for none. The second gives the role: "1" starts,
    // "2" ends, and anything else is a path piece.
    if (const std::string_view beltKey = CellText::field(transfer, 0); beltKey != "N") {
        const std::string_view role = CellText::field(transfer, 1);
        auto belt = std::make_unique<BeltObj>(scene_, layers_.belts);
        belt->InitBelt(row, col, std::string(beltKey),
                       role == "1"   ? BeltObj::Role::Start
                       : role == "2" ? BeltObj::Role::End
                                     : BeltObj::Role::Path);
        BeltArray.put(row, col, std::move(belt));
    }
    if (const std::string_view barrierKey = CellText::field(level.barrier.at(row, col), 0); barrierKey != "N")
        NewBarrier(row, col, std::string(barrierKey));
    const std::string& ice = level.ice.at(row, col);
    // "X" means nothing is buried here. Only the position whose second field is "0" creates the
    // object; other positions naming it add none.
    if (const std::string_view iceKey = CellText::field(ice, 0);
        iceKey != "X" && CellText::field(ice, 1) == "0") {
        auto object = std::make_unique<IceCreamObj>(scene_, layers_.ices);
        object->InitIceCream(row, col, std::string(iceKey));
        IceArray.put(row, col, std::move(object));
    }
}

BarrierObj& GribSpawner::NewBarrier(int row, int col, const std::string& barrierkey) {
    auto barrier = std::make_unique<BarrierObj>(scene_, layers_.barriers);
    // Taken before the move empties the pointer. BarrierArray owns the layer, so the returned
    // reference lasts until that slot is replaced or cleared.
    BarrierObj& made = *barrier;
    barrier->InitBarrier(row, col, barrierkey);
    BarrierArray.put(row, col, std::move(barrier));
    return made;
}

// Off the board counts as missing, which is what gives cells at the edge their outline. The bounds
// are tested before the grid is read.
bool GribSpawner::CheckSubNull(int x, int y) const {
    if (x < 0 || y < 0 || x > scene_.width() - 1 || y > scene_.height() - 1)
        return true;
    return CellObjArray.get(y, x) == nullptr;
}

// A lone cell gets the four OutSide corners. Two cells side by side get eight pieces: two corners
// each, plus one half of the top and bottom lines each. Corners is only appended to, so a second
// call would add a second outline.
void GribSpawner::CornerInit() {
    const float h = CornerObj::CornerSzie;
    for (int x = 0; x < scene_.width(); ++x) {
        for (int y = 0; y < scene_.height(); ++y) {
            if (CheckSubNull(x, y))
                continue;
            for (const CornerRule& rule : kCornerRules) {
                bool holds = true;
                // CheckSubNull answers "missing" and the rule stores "present", so a need is met
                // when the two differ. The loop stops at the first need that fails.
                for (int i = 0; i < rule.count && holds; ++i)
                    holds = CheckSubNull(x + rule.needs[i].dx, y + rule.needs[i].dy) != rule.needs[i].present;
                if (!holds)
                    continue;
                CornerInstantiate(y, x, rule.type, rule.direction, rule.ab);
                Vec3 at = GetPositionByRowCol(static_cast<float>(y), static_cast<float>(x));
                // CornerInstantiate has just appended the piece without placing it, so back() is
                // the one to move.
                Corners.back()->node.position = {at.x + rule.ox * h, at.y + rule.oy * h, 0};
            }
        }
    }
}

void GribSpawner::CornerInstantiate(int row, int col, CornerType cornerType,
                                    CornerDirectionType cornerDirectionType, CornerABType cornerABType) {
    auto corner = std::make_unique<CornerObj>(layers_.corners);
    corner->InitCorner(row, col, cornerType, cornerDirectionType, cornerABType);
    Corners.push_back(std::move(corner));
}

} // namespace sl
