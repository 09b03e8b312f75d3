// What happens once a player's move has settled, in this order: the cascade praise, the fleas'
// jumps, chocolate thickening and spreading (unless the move destroyed chocolate), the fountains
// when no chocolate is left, and the mood candies' new colours. And the cake refill check.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CalcScore.h"
#include "board/CandySpawner.h"
#include "board/GribSpawner.h"
#include "board/RemoveControlle.h"
#include "board/TopSpawner.h"
#include "platform/Random.h"

#include <vector>

namespace sl {

namespace {

constexpr const char* kChocolate = "GD";
constexpr const char* kThickChocolate = "GD2";
constexpr const char* kFountain = "GDFSQ";
constexpr const char* kMoodCandy = "300";
constexpr const char* kCake = "DG";
constexpr double kCakeCheckDelay = 0.1;

// Looks up the top at the piece's own stored Position. Only the keys X1 and X2 count; a piece
// under another top is not caged.
bool caged(const BoardScene& scene, const CandyObj& piece) {
    const TopObj* top = scene.tops().TopAt(piece.candy.Position.r(), piece.candy.Position.c());
    return top != nullptr && (top->top.Key == "X1" || top->top.Key == "X2");
}

// Every piece in scan order (columns from the left, rows from the bottom in each) that passes.
template <typename Keep>
std::vector<CandyObj*> collect(const BoardScene& scene, Keep&& keep) {
    // The list is a snapshot, so callers can change the board while walking it. Its order decides
    // ties and which piece a drawn index means.
    std::vector<CandyObj*> pieces;
    const CandySpawner& candies = scene.candies();
    for (int col = 0; col < scene.width(); ++col)
        for (int row = 0; row < scene.height(); ++row)
            if (CandyObj* piece = candies.CandyAt(row, col); piece && keep(*piece))
                pieces.push_back(piece);
    return pieces;
}

// The list must not be empty, since an index is drawn and used unchecked; both callers test for
// that first.
CandyObj* drawOne(Random& random, const std::vector<CandyObj*>& pieces) {
    return pieces[static_cast<std::size_t>(random.range(0, static_cast<int>(pieces.size())))];
}

} // namespace

// A cell qualifies only with a resting, skill-less piece of type below 7 and no top of any kind,
// which is stricter than the caged test.
bool RemoveControlle::CheckCanJelly(int row, int col) const {
    const CandyObj* piece = scene_.candies().CandyAt(row, col);
    return piece != nullptr && piece->candy.CandyType < 7 && piece->candy.State == CandyState::NONE &&
           piece->candy.skillType == SkillType::NONE && scene_.tops().TopAt(row, col) == nullptr;
}

// Counts both chocolate keys, caged pieces included, unlike the chocolateLeft test in
// _checkAction. Each comparison adds 0 or 1.
int RemoveControlle::JellyCount() const {
    int count = 0;
    scene_.candies().CandyObjArray.forEach([&](const CandyObj& piece) {
        count += piece.candy.Key == kChocolate || piece.candy.Key == kThickChocolate;
    });
    return count;
}

void RemoveControlle::_checkAction() {
    PlayDoubleSonudLv(scene_.score().bdoubleHit);

    // Fleas jump one after the other, each seeing where the ones before it went.
    std::vector<TopObj*> fleas;
    const TopSpawner& tops = scene_.tops();
    for (int col = 0; col < scene_.width(); ++col)
        for (int row = 0; row < scene_.height(); ++row)
            if (TopObj* top = tops.TopAt(row, col); top && TopObj::isFlea(top->top.Key))
                fleas.push_back(top);
    for (TopObj* flea : fleas)
        flea->jump();

    Random& random = scene_.rules();
    if (isJelly) {
        // The thick chocolate with the most chocolate beside it (the last on a tie) thickens one.
        CandyObj* thickest = nullptr;
        int most = 0;
        for (CandyObj* piece : collect(scene_, [&](const CandyObj& p) {
                 return p.candy.Key == kThickChocolate && !caged(scene_, p);
             })) {
            if (const int count = piece->getJellyCount(); count > 0 && count >= most) {
                most = count;
                thickest = piece;
            }
        }
        if (thickest != nullptr)
            thickest->UpJelly();
    }

    const std::vector<CandyObj*> spreading = collect(scene_, [&](const CandyObj& p) {
        return p.candy.Key == kChocolate && !caged(scene_, p) && !p.getJelly().empty();
    });
    if (isJelly) {
        if (!spreading.empty()) {
            drawOne(random, spreading)->Jelly(1);
        } else if (const std::vector<CandyObj*> thick = collect(scene_,
                                                                [&](const CandyObj& p) {
                                                                    return p.candy.Key == kThickChocolate &&
                                                                           !caged(scene_, p) &&
                                                                           !p.getJelly().empty();
                                                                });
                   !thick.empty()) {
            drawOne(random, thick)->Jelly(3);
        }
    }
    const bool chocolateLeft =
        !collect(scene_, [&](const CandyObj& p) {
             return (p.candy.Key == kChocolate || p.candy.Key == kThickChocolate) && !caged(scene_, p);
         }).empty();
    if (spreading.empty() && isJelly && !chocolateLeft)
        for (CandyObj* fountain : collect(scene_, [](const CandyObj& p) { return p.candy.Key == kFountain; }))
            fountain->JellyMachine();

    for (CandyObj* mood :
         collect(scene_, [](const CandyObj& p) { return p.kind->specialtype == kMoodCandy; }))
        mood->ChangeColorCandy();

    // The cake check also runs once the move has settled: the one started when a cake was served
    // still sees that cake on its way out, so on its own it would never ask for the next cake.
    checkAddDangao();
}

// Returns at once; addDangao can change only after the delay, when the sequence resumes.
void RemoveControlle::checkAddDangao() {
    sequences_.start(addDangaoLater());
}

Sequence RemoveControlle::addDangaoLater() {
    co_await Wait{kCakeCheckDelay};
    int cakes = 0;
    scene_.candies().CandyObjArray.forEach([&](const CandyObj& piece) { cakes += piece.candy.Key == kCake; });
    // With no cakes and one goal left, addDangao becomes 1; with two or more cakes it becomes 0.
    // Exactly one cake, or none with no goal left, keeps the earlier value.
    const int wanted = dangaoGoalsLeft();
    if (cakes == 0 && wanted > 0)
        addDangao = 1;
    else if (cakes >= 2)
        addDangao = 0;
}

} // namespace sl
