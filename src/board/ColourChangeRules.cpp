// Pieces that change what they are in place: a piece taking another key of the GameObj table, and
// the mood candies (specialtype "300") drawing a new colour at the end of every move.
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/SkillController.h"
#include "platform/Node.h"

namespace sl {

void CandyObj::SetKey(const std::string& key) {
    kind = &scene_.kinds().obj(key);
    candy.Key = key;
    candy.CandyType = kind->candyType;
    if (!node.children().empty())
        node.children().front()->picture = PictureName(candy.Key, candy.skillType);
}

void CandyObj::ChangeColorCandy() {
    const int row = candy.Position.r(), col = candy.Position.c();
    // The new colour is drawn as the refill draws one, never the colour it has now.
    const std::string drawn =
        scene_.candies().RandomCandy2(row, col, SkillController::PlainKey(candy.CandyType));
    const ObjKind* plain = scene_.kinds().findObj(drawn);
    if (plain == nullptr || plain->type < 1 || plain->type > 6)
        return;
    // It keeps the mood look: the mood candy of the new colour (type + 46).
    const std::string moodKey = SkillController::PlainKey(plain->type) + "_R";
    const ObjKind* mood = scene_.kinds().findObj(moodKey);
    if (mood == nullptr || mood->type != plain->type + 46)
        return;
    SetKey(moodKey);
}

} // namespace sl
