/*
 * Chooses the keys of new pieces and owns the pieces through their whole life, from the pool to
 * the grid, at times through leaving_, and back to the pool. The first fill has two passes:
 * CandyInit plans keys as text while b_CandyObjArray is set, and creates pieces only after the
 * whole plan is accepted. GetMapKey hides that difference from the neighbour tests. Refills draw
 * through drawRefillKey, which notes each key in CandyDropObjArray so that later refills are
 * checked against it until ClearCandyDropObjArray runs. New pieces of both kinds go through place,
 * which reuses pooled objects, so a pointer kept to an old piece may come to name a new one.
 */
#include "board/CandySpawner.h"

#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/BoardSpace.h"
#include "board/CalcScore.h"
#include "board/CellObj.h"
#include "board/GribSpawner.h"
#include "board/PassLevel.h"
#include "board/RemoveControlle.h"
#include "board/StalemateCheck.h"
#include "data/CellText.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/TweenRunner.h"

#include <cassert>

namespace sl {

namespace {

// Limits two nested loops in randomKey: draws of the wrong type for one candidate, and candidates
// refused by the neighbour test.
constexpr int kMaxRejectedDraws = 1001;
constexpr int kRefillDraws = 10;
// Draws a wound-down refill may take to find a key that completes no line.
constexpr int kCalmDraws = 20;
const std::string kNoneKey = "@";

// Sugar-dusted colours count as their plain colour for the neighbour test.
std::string_view plainColour(std::string_view key) {
    // Static, so the returned view stays valid after the call. Other keys come back as a view of
    // the argument and live only as long as the caller's string.
    static constexpr std::string_view kPlain[] = {"A", "B", "C", "D", "E", "F"};
    // For "C_B" the index is 'C' - 'A' = 2, which gives "C".
    if (key.size() == 3 && key[1] == '_' && key[2] == 'B' && key[0] >= 'A' && key[0] <= 'F')
        return kPlain[key[0] - 'A'];
    return key;
}

} // namespace

CandySpawner::CandySpawner(BoardScene& scene, Node& layer)
    : scene_(scene), layer_(layer), sequences_(scene.sequenceRunner()) {
    spawn = this;
}

// Sequences stop before the pieces go, so none can resume on a destroyed piece. The static pointer
// is cleared only if it still names this spawner, which leaves a newer one registered.
CandySpawner::~CandySpawner() {
    sequences_.stopAll();
    CandyObjArray.clear();
    leaving_.clear();
    pool_.clear();
    if (spawn == this)
        spawn = nullptr;
}

std::string_view CandySpawner::objField(int row, int col, std::size_t field) const {
    return CellText::field(scene_.level().obj.at(row, col), field);
}

// The cache is rebuilt when its size differs from the board's, which covers the first call. It
// stores views, not copies, so the level's "obj" text has to stay in place while the cache is
// used.
std::string_view CandySpawner::createdKey(int row, int col) {
    if (createdKeys_.rows() != scene_.height() || createdKeys_.columns() != scene_.width()) {
        createdKeys_ = Grid<std::string_view>(scene_.height(), scene_.width());
        for (int r = 0; r < scene_.height(); ++r)
            for (int c = 0; c < scene_.width(); ++c)
                createdKeys_.at(r, c) = objField(r, c, 3);
    }
    return createdKeys_.at(row, col);
}

const std::vector<LevelObject>& CandySpawner::SpawnPool() const {
    const PassLevel& flags = scene_.passLevel();
    return flags.present && flags.isWinFlag ? scene_.level().gemSpawnChanceAll
                                            : scene_.level().gemSpawnChance;
}

// During planning, a cell not planned yet falls through to field 0 of its level text, so a fixed
// piece further along the board already counts as a neighbour. On the live board an empty cell
// falls through in the same way.
std::string_view CandySpawner::GetMapKey(int x, int y) const {
    const int height = scene_.height(), width = scene_.width();
    if (x < 0 || y < 0 || x >= height || y >= width)
        return "ERROR";
    if (b_CandyObjArray) {
        const std::string& planned = _CandyObjArray.at(x, y);
        if (!planned.empty())
            return plainColour(planned);
    } else if (const CandyObj* piece = CandyObjArray.get(x, y)) {
        return plainColour(piece->candy.Key);
    }
    return plainColour(objField(x, y, 0));
}

// Tests the six ways (x, y) can complete a line of three: two equal keys below, above, left or
// right, or one on each side. With "A" at (x, y - 1) and (x, y - 2), the key "A" is refused. An
// empty mkey switches the last test off.
bool CandySpawner::rejects(int x, int y, std::string_view k, std::string_view mkey) const {
    auto K = [&](int a, int b) { return GetMapKey(a, b) == k; };
    return (K(x + 1, y) && K(x + 2, y)) || (K(x - 1, y) && K(x - 2, y)) || (K(x, y + 1) && K(x, y + 2)) ||
           (K(x, y - 1) && K(x, y - 2)) || (K(x - 1, y) && K(x + 1, y)) || (K(x, y - 1) && K(x, y + 1)) ||
           (!mkey.empty() && mkey == k);
}

// Draws until a key passes rejects. An empty pool answers kCreateError at once, before any draw,
// since there would be nothing to index.
std::string CandySpawner::randomKey(int x, int y, std::string_view mkey, bool coloursOnly) {
    const std::vector<LevelObject>& pool = SpawnPool();
    if (pool.empty())
        return std::string(kCreateError);
    Random& random = scene_.rules();
    const BoardKinds& kinds = scene_.kinds();
    // Answers a pointer into the pool rather than a copy, and nullptr when the colour filter
    // refused every draw. Without coloursOnly the first draw is taken.
    auto draw = [&]() -> const std::string* {
        for (int redraw = 0; redraw < kMaxRejectedDraws; ++redraw) {
            const std::string& key =
                pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))].key;
            if (!coloursOnly || kinds.obj(key).type <= 6)
                return &key;
        }
        return nullptr; // a pool without a single colour
    };
    for (int rejected = 0; rejected < kMaxRejectedDraws; ++rejected) {
        const std::string* k = draw();
        if (k == nullptr)
            break;
        if (!rejects(x, y, *k, mkey))
            return *k;
    }
    Log::get().error("create Candy Error 100+");
    return std::string(kCreateError);
}

std::string CandySpawner::RandomCandy(int x, int y, std::string_view mkey) {
    return randomKey(x, y, mkey, false);
}

std::string CandySpawner::RandomCandy2(int x, int y, std::string_view mkey) {
    return randomKey(x, y, mkey, true);
}

// Mirrors the branch of CandyInstantiate that calls RandomCandy; the two conditions have to change
// together.
bool CandySpawner::FillDrawsKey(int row, int col) const {
    return objField(row, col, 0) == kNoneKey && objField(row, col, 3) == kNoneKey;
}

int CandySpawner::CandyInit() {
    const int height = scene_.height(), width = scene_.width();
    b_CandyObjArray = true;
    // Fresh grids on each call, so nothing of a refused plan leaks into the next. CandyObjArray is
    // not touched until a plan is accepted.
    _CandyObjArray = Grid<std::string>(height, width);
    _CandySkillObjArray = Grid<CreateSkillType>(height, width, CreateSkillType::NONE);

    GribSpawner& grib = scene_.grib();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const CellObj* cell = grib.CellAt(row, col);
            // Cells skipped here keep an empty planned key, which the creating pass below takes as
            // "no piece".
            if (cell == nullptr || cell->cell.Key == "K")
                continue;
            if (CandyInstantiate(row, col, "", CreateSkillType::NONE, "0") == kCreateError)
                return 1;
        }
    }

    // Judged while b_CandyObjArray is still set, because the check has to read the planned keys;
    // no pieces exist for this plan yet.
    if (!scene_.remove().stalemate().deal().AcceptFirstFill())
        return 1;

    // From here on GetMapKey reads real pieces instead of the plan.
    b_CandyObjArray = false;
    CandyObjArray = OwnedGrid<CandyObj>(height, width);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            if (!_CandyObjArray.at(row, col).empty())
                CandyInstantiate(row, col, _CandyObjArray.at(row, col), _CandySkillObjArray.at(row, col),
                                 std::string(objField(row, col, 2)));
    return 0;
}

// Does two separate jobs, chosen by skey. When planning, field 0 wins unless it is "@", then field
// 3, and only with both at "@" is a key drawn. Fields 0 and 3 of "@" and "B" thus give "B", and
// "A" in field 0 gives "A".
std::string CandySpawner::CandyInstantiate(int row, int col, const std::string& skey,
                                           CreateSkillType iCreateSkillType, const std::string& index) {
    if (!skey.empty()) {
        place(row, col, skey, iCreateSkillType, index);
        return {};
    }
    const std::string_view field0 = objField(row, col, 0);
    const std::string_view field3 = objField(row, col, 3);
    std::string k(field0);
    if (field0 == kNoneKey) {
        if (field3 == kNoneKey) {
            k = RandomCandy(row, col, "");
            if (k == kCreateError)
                return k;
        } else {
            k = std::string(field3);
        }
    } else if (const std::string_view field1 = objField(row, col, 1); field1 != kNoneKey) {
        // Only a piece fixed by field 0 can start as a special; drawn keys and keys from field 3
        // keep NONE.
        _CandySkillObjArray.at(row, col) = LevelManager::GetCreateSkillTypeForID(field1);
    }
    // Leaves the cell unplanned. The empty answer differs from kCreateError, so CandyInit goes on,
    // and its second pass creates nothing here.
    if (field3 == "G")
        return {};
    _CandyObjArray.at(row, col) = k;
    return k;
}

CandyObj& CandySpawner::place(int row, int col, const std::string& key, CreateSkillType skill,
                              const std::string& index) {
    std::unique_ptr<CandyObj> piece;
    if (pool_.empty()) {
        piece = std::make_unique<CandyObj>(scene_, layer_);
    } else {
        piece = std::move(pool_.back());
        pool_.pop_back();
    }
    // Stays valid after the move below, since moving a unique_ptr does not move the piece it owns.
    CandyObj& made = *piece;
    piece->InitCandyObj(row, col, key, static_cast<int>(skill), index);
    // A new number for each life, so a reused object can be told from the piece it was before. The
    // first piece gets 1.
    made.serial = ++lastSerial_;
    CandyObjArray.put(row, col, std::move(piece));
    return made;
}

void CandySpawner::ClearCandyDropObjArray() {
    // A new grid starts out all nullptr, so only a grid of the right size needs its written cells
    // wiped.
    if (CandyDropObjArray.rows() != scene_.height() || CandyDropObjArray.columns() != scene_.width())
        CandyDropObjArray = Grid<const std::string*>(scene_.height(), scene_.width(), nullptr);
    else
        for (auto [row, col] : dropWritten_)
            CandyDropObjArray.at(row, col) = nullptr;
    dropWritten_.clear();
}

std::string_view CandySpawner::GetDropTmpKey(int x, int y) const {
    if (!CandyDropObjArray.inside(x, y) || CandyDropObjArray.at(x, y) == nullptr)
        return "ERROR";
    return *CandyDropObjArray.at(x, y);
}

// Looks only at keys of this tick's refill; pieces already on the board are not in this grid and
// never match. The cell itself is not tested, just the three others of each possible line. Pass k
// as the reference into the pool, since a copy would lose the quick address match and always need
// the text comparison.
bool CandySpawner::fourInLine(int row, int col, const std::string& k) const {
    // Keys of one pool compare by address; keys of the other pool (the bonus phase began meanwhile)
    // by text.
    auto T = [&](int a, int b) {
        if (!CandyDropObjArray.inside(a, b))
            return false;
        const std::string* here = CandyDropObjArray.at(a, b);
        return here == &k || (here != nullptr && *here == k);
    };
    auto all = [&](int a1, int b1, int a2, int b2, int a3, int b3) {
        return T(a1, b1) && T(a2, b2) && T(a3, b3);
    };
    const int r = row, c = col;
    return all(r + 1, c, r + 2, c, r + 3, c) || all(r - 1, c, r - 2, c, r - 3, c) ||
           all(r, c + 1, r, c + 2, r, c + 3) || all(r, c - 1, r, c - 2, r, c - 3) ||
           all(r - 1, c, r + 1, c, r + 2, c) || all(r, c - 1, r, c + 1, r, c + 2) ||
           all(r - 2, c, r - 1, c, r + 1, c) || all(r, c - 2, r, c - 1, r, c + 1);
}

// Needs a spawn pool that is not empty. The answer refers into the pool, so callers copy it before
// changing it.
const std::string& CandySpawner::drawRefillKey(int row, int col) {
    if (CandyDropObjArray.rows() != scene_.height() || CandyDropObjArray.columns() != scene_.width())
        ClearCandyDropObjArray();
    const std::vector<LevelObject>& pool = SpawnPool();
    Random& random = scene_.rules();
    const std::string* k = nullptr;
    // Noted before the write below and only while the entry is nullptr, so a cell drawn twice in a
    // tick is listed once.
    if (CandyDropObjArray.at(row, col) == nullptr)
        dropWritten_.emplace_back(row, col);
    // The stricter search may fail all 20 draws; the ordinary one below then starts afresh, for at
    // most 30 draws in total.
    if (scene_.score().LongCascade()) {
        for (int draw = 0; draw < kCalmDraws; ++draw) {
            k = &pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))].key;
            CandyDropObjArray.at(row, col) = k;
            if (!rejects(row, col, *k, {}) && !fourInLine(row, col, *k))
                return *k;
        }
    }
    for (int draw = 1;; ++draw) {
        k = &pool[static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())))].key;
        CandyDropObjArray.at(row, col) = k;
        if (!fourInLine(row, col, *k))
            break;
        // The tenth key is kept even if it makes four in a line, so a pool with a single key
        // cannot loop forever.
        if (draw >= kRefillDraws) {
            Log::get().warn("Create  10+");
            break;
        }
    }
    return *k;
}

// The last row always qualifies. Elsewhere the cell must be "X" with no other "X" between it and
// the last row, which is itself not looked at: with height 9 and row 5, rows 6 and 7 are checked.
bool CandySpawner::cakeCell(int row, int col) const {
    const int height = scene_.height();
    if (row == height - 1)
        return true;
    const GribSpawner& grib = scene_.grib();
    const CellObj* cell = grib.CellAt(row, col);
    if (cell == nullptr || cell->cell.Key != "X")
        return false;
    for (int above = row + 1; above < height - 1; ++above)
        if (const CellObj* other = grib.CellAt(above, col); other && other->cell.Key == "X")
            return false;
    return true;
}

void CandySpawner::createAndDropObjByPoint(int index, int row, int col, int type) {
    // The lowest of four sources: the cell's own key replaces it, the cake replaces that, and a
    // scripted key beats them all.
    std::string k = drawRefillKey(row, col);
    if (const std::string_view created = createdKey(row, col);
        !created.empty() && created != kNoneKey && created != "G")
        k = std::string(created);
    RemoveControlle& remove = scene_.remove();
    if (remove.addDangao >= 1 && cakeCell(row, col)) {
        k = "DG";
        remove.addDangao -= 1;
    }
    // The lists count from 1 while columns count from 0. Reading a key uses it up.
    std::string scripted = GetKeyFromData(col + 1);
    CandyObj& piece = place(row, col, scripted.empty() ? k : scripted, CreateSkillType::NONE, "0");
    // Rows grow upwards, so with height 9 an index of 1 gives row 9, one above the top row 8.
    piece.node.position =
        GetPositionByRowCol(static_cast<float>(index + scene_.height() - 1), static_cast<float>(col));
    piece.DropTo(row, col, type, 1);
}

// Unlike the falling refill, this one takes neither cakes nor scripted keys, only the drawn key or
// the cell's own.
void CandySpawner::createAndDropObjByPoint(Vec3 pos, int row, int col) {
    static constexpr double kAppear = 0.2;
    std::string k = drawRefillKey(row, col);
    if (const std::string_view created = createdKey(row, col);
        !created.empty() && created != kNoneKey && created != "G")
        k = std::string(created);
    CandyObj& piece = place(row, col, k, CreateSkillType::NONE, "0");
    piece.node.position = pos;
    // The piece holds its cell from now on; it may be taken once it has grown into view.
    piece.candy.State = CandyState::MOVING;
    piece.node.scale = {0, 0};
    CandyObj* made = &piece;
    scene_.tweens().play(piece.node,
                         Tween::of(TweenStep::scaleTo(1.0f, kAppear, Ease::OutQuad)).onComplete([made] {
                             // Something else may have changed the state while the piece grew;
                             // only an untouched MOVING is released.
                             if (made->candy.State == CandyState::MOVING)
                                 made->candy.State = CandyState::NONE;
                         }));
}

std::string CandySpawner::GetKeyFromData(int col) {
    std::deque<std::string>* list = scene_.data().levelList(col);
    if (list == nullptr || list->empty())
        return {};
    // The text is moved out before pop_front destroys the emptied entry.
    std::string key = std::move(list->front());
    list->pop_front();
    return key;
}

CandyObj& CandySpawner::createCandyByRowAndCol(int row, int col) {
    const std::vector<LevelObject>& pool = SpawnPool();
    assert(!pool.empty());
    const std::string& key =
        pool[static_cast<std::size_t>(scene_.rules().range(0, static_cast<int>(pool.size())))].key;
    return createCandyByRowAndCol(row, col, key);
}

CandyObj& CandySpawner::createCandyByRowAndCol(int row, int col, const std::string& key) {
    // Empties the cell first. The old piece goes to the back of the pool, and place takes from the
    // back, so the new piece may be the very same object; do not use references to the old one
    // after this call.
    DestroyCandy(row, col);
    CandyObj& piece = place(row, col, key, CreateSkillType::NONE, "0");
    piece.candy.isProtect = true;
    return piece;
}

void CandySpawner::MoveInGrid(CandyObj& piece, int x, int y) {
    const int fromRow = piece.candy.Position.r(), fromCol = piece.candy.Position.c();
    // A piece that is not the one stored at its Position, such as one off the grid, only gets new
    // coordinates, so another piece's entry is not dragged along.
    if (CandyObjArray.get(fromRow, fromCol) == &piece)
        CandyObjArray.move(fromRow, fromCol, x, y);
    piece.candy.Position = {static_cast<float>(x), static_cast<float>(y)};
}

// DestroyCandy on an empty cell arrives here with null, which is ignored. Recycle runs before the
// piece can be handed out again.
void CandySpawner::ReturnToPool(std::unique_ptr<CandyObj> piece) {
    if (!piece)
        return;
    piece->Recycle();
    pool_.push_back(std::move(piece));
}

void CandySpawner::ReturnToPool(CandyObj& piece) {
    const int row = piece.candy.Position.r(), col = piece.candy.Position.c();
    // Compares the piece itself, not just the cell: after ReplaceWithNextLevel the old piece still
    // has the Position where its successor now stands.
    if (CandyAt(row, col) == &piece) {
        ReturnToPool(TakeCandy(row, col));
        return;
    }
    for (auto it = leaving_.begin(); it != leaving_.end(); ++it) {
        if (it->get() == &piece) {
            // Ownership is taken out before the erase, which would otherwise destroy the piece.
            // The erase makes the iterator invalid, so the loop is left at once.
            std::unique_ptr<CandyObj> done = std::move(*it);
            leaving_.erase(it);
            ReturnToPool(std::move(done));
            return;
        }
    }
}

// The piece must stand on the grid at its Position. It moves to leaving_ before the successor is
// made, so the DestroyCandy inside createCandyByRowAndCol finds an empty cell and does not recycle
// a piece that is still animating.
CandyObj& CandySpawner::ReplaceWithNextLevel(CandyObj& piece, const std::string& nextKey) {
    const int row = piece.candy.Position.r(), col = piece.candy.Position.c();
    std::unique_ptr<CandyObj> old = TakeCandy(row, col);
    old->candy.State = CandyState::REMOVEEND;
    leaving_.push_back(std::move(old));
    return createCandyByRowAndCol(row, col, nextKey);
}

std::unique_ptr<CandyObj> CandySpawner::TakeCandy(int row, int col) {
    if (!CandyObjArray.inside(row, col))
        return nullptr;
    return CandyObjArray.take(row, col);
}

} // namespace sl
