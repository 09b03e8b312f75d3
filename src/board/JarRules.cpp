// The candy jar ("FM", specialtype "200"): it is never removed; each removal beside it, and each line
// blast through it, drops that colour into the jar ("A" -> "AF" …), which reports it to the goals.
#include "board/BoardScene.h"
#include "board/CandyObj.h"
#include "board/GameLogic.h"
#include "platform/Node.h"

namespace sl {

namespace {

// The colour letter of a colour piece's key: the plain key, or a colour variant ("A_R", "A_C" …).
char colourOf(const std::string& key) {
    const char letter = key.empty() ? '\0' : key[0];
    if (letter < 'A' || letter > 'F')
        return '\0';
    return key.size() == 1 || (key.size() == 3 && key[1] == '_') ? letter : '\0';
}

} // namespace

void CandyObj::AddCandyFM(const std::string& key) {
    const char colour = colourOf(key);
    if (colour == '\0')
        return;
    const std::string collected = std::string(1, colour) + "F";
    // The jar as a whole keeps it, on the part that shows.
    CandyObj* jar = Anchor();
    if (jar == nullptr)
        jar = this;
    jar->jarKey = collected;
    Node* content = jar->node.findChild("Content");
    if (content == nullptr)
        content = &jar->node.createChild("Content");
    content->picture = PictureName(collected, SkillType::NONE);
    // The jar stays, so every colour it takes in is a new report.
    isFly = false;
    scene_.logic().removeObj(GameLogic::kPiece, *this, collected);
    isFly = false;
}

} // namespace sl
