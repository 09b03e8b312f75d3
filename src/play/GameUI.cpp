/*
 * Builds the mask, the praise word and the title once, all hidden, and afterwards only fills,
 * shows and hides them. A praise word is looked up in a fixed table whose row picks the animation
 * and the burst of particles. The end of the animation hides the word, while the burst runs
 * separately as a sequence with its own length. The mask and the title simply follow their last
 * call.
 */
#include "play/GameUI.h"

#include "platform/ClipPlayer.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "play/HudEffect.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"

#include <array>

namespace sl {

namespace {

constexpr std::array kPraises{
    GameUI::Praise{"good", 0, "show1", "", 0},
    // The great burst plays once, as long as the word's own animation.
    GameUI::Praise{"great", 1, "show1", "great", 1.2},
    GameUI::Praise{"nice", 2, "show1", "great", 3},
    GameUI::Praise{"perfect", 3, "show2", "amazing", 2},
    GameUI::Praise{"amazing", 4, "show2", "amazing", 2},
    GameUI::Praise{"wonderful", 5, "show2", "wonderful", 3},
};

// Where the word shows: over the upper middle of the board.
constexpr Vec3 kWordAt{0, 120, 0};
constexpr Vec2 kWordSize{480, 150};
constexpr Vec2 kParticleSize{360, 360};

} // namespace

std::span<const GameUI::Praise> GameUI::praises() {
    return kPraises;
}

// Compares the whole word, case included; null means the word is not a praise.
const GameUI::Praise* GameUI::praiseOf(std::string_view word) {
    for (const Praise& praise : kPraises)
        if (praise.word == word)
            return &praise;
    return nullptr;
}

GameUI::GameUI(UICanvas& canvas, Node& parent, GameClock& clock, const ClipTable& clips)
    : canvas_(canvas), clips_(clips), clock_(clock), sequences_(clock.sequences()) {
    root_ = &canvas_.createChild(parent, "GameUI", UICanvas::kReferenceSize);
    mask_ = &canvas_.createChild(*root_, "SkillMask", UICanvas::kReferenceSize);
    // The board under it still takes the finger: the armed booster waits for a piece.
    canvas_.add<Image>(*mask_).raycastTarget = false;
    mask_->picture = "UI/panel/mask";
    mask_->visible = false;
    word_ = &canvas_.createChild(*root_, "EffectText", kWordSize);
    word_->position = kWordAt;
    word_->sortingOrder = 2;
    word_->visible = false;
    title_ = &canvas_.createChild(*root_, "WinTitle", {480, 90});
    title_->position = {0, 300, 0};
    title_->sortingOrder = 3;
    title_->textSize = 56;
    canvas_.add<Text>(*title_);
    title_->visible = false;
    player_ = std::make_unique<ClipPlayer>(clock_.clips(), clips_, "Praise");
    player_->attach(word_);
    // The first instance keeps the place, and the destructor clears it only if it is its own.
    if (!action)
        action = this;
}

GameUI::~GameUI() {
    // The completion callback captures this and the bursts draw under root_, so the player is
    // detached and the sequences stopped before the members go.
    player_->attach(nullptr);
    sequences_.stopAll();
    if (action == this)
        action = nullptr;
}

void GameUI::ShowEffectText(const std::string& word) {
    const Praise* praise = praiseOf(word);
    if (!praise)
        return;
    // Set only after the lookup, so an unknown word leaves the last one in place.
    shownWord_ = word;
    word_->picture = "Praise/" + word;
    word_->visible = true;
    ClipCallbacks callbacks;
    callbacks.onComplete = [this] { word_->visible = false; };
    player_->play(praise->clip, ClipLoop::Once, std::move(callbacks));
    // "nice" runs the "great" burst for 3 seconds, while "good" has no effect name and starts
    // none.
    if (!praise->effect.empty())
        sequences_.start(HudEffect::play(canvas_, *root_, std::string(praise->effect), praise->effectSeconds,
                                         kWordAt, kParticleSize));
}

void GameUI::ShowSkillMask(bool shown) {
    mask_->visible = shown;
}

void GameUI::ShowWinTitle(const std::string& text) {
    if (Text* label = canvas_.get<Text>(*title_))
        label->setText(text);
    title_->visible = !text.empty();
}

} // namespace sl
