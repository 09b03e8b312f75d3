/*
 * Turns a level's table row into a playing hint: cells joined by bars become lists that run in
 * parallel, and one index picks the animation, explanation and time of a step. LoadRow checks the
 * row against the layout's templates while no panel is needed, and InitUI reads it again for the
 * level selected when the panel is set up. InitUI then moves the chosen template into place,
 * attaches the clip player to it, and starts either one endless clip or the endless sequence in
 * cycle.
 */
#include "play/HintPanel.h"

#include "data/DataManager.h"
#include "platform/ClipPlayer.h"
#include "platform/DataError.h"
#include "platform/GameClock.h"
#include "platform/Node.h"
#include "ui/Text.h"
#include "ui/UI.h"
#include "ui/UITemplates.h"

#include <charconv>
#include <string_view>

namespace sl {

namespace {

constexpr const char* kTable = "Data/GameGuide";

// Empty parts are kept, so "a||b" gives three parts and an empty text gives one empty part. The
// result therefore has at least one element, which InitUI and cycle rely on when they index it.
std::vector<std::string> splitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

constexpr const char* kTemplatesPath = "bg_ft/Templates";

const UITemplateNode* childNamed(const UITemplateNode& node, std::string_view name) {
    for (const UITemplateNode& child : node.children) {
        if (child.name == name)
            return &child;
    }
    return nullptr;
}

// The layout's template holder, found by its path from the root.
const UITemplateNode* templatesOf(const UITemplate& layout) {
    const UITemplateNode* node = &layout.root();
    // The first pass looks up "bg_ft" and leaves "Templates"; the second finds no slash, takes the
    // rest and empties the path. A missing step makes node null, which ends the walk and is
    // returned.
    for (std::string_view path = kTemplatesPath; node != nullptr && !path.empty();) {
        const std::size_t slash = path.find('/');
        node = childNamed(*node, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

// Only for the error text in LoadRow; a missing holder and a holder without children both read
// "none".
std::string templateList(const UITemplateNode* templates) {
    std::string names;
    if (templates != nullptr) {
        for (const UITemplateNode& child : templates->children)
            names += (names.empty() ? "" : ", ") + child.name;
    }
    return names.empty() ? "none" : names;
}

} // namespace

std::string HintPanel::TemplateName(int number) {
    return "Hint" + std::to_string(number);
}

std::optional<HintPanel::Row> HintPanel::LoadRow(const DataManager& data, UI& ui, int level) {
    std::optional<Row> row = ReadRow(data, level);
    // A level without a row is a normal case and passes through as an empty result, not an error.
    if (!row)
        return row;
    const std::string& path = ui.PanelPaths().at(UIPanelType::Hint);
    const UITemplateNode* templates = templatesOf(ui.context().templates.get(path));
    if (templates == nullptr || childNamed(*templates, TemplateName(row->Number)) == nullptr)
        throw DataError(kTable, "row " + std::to_string(level) + ", Number",
                        "a template of " + path + " (" + templateList(templates) + "), not " +
                            TemplateName(row->Number));
    return row;
}

HintPanel::~HintPanel() {
    // The player is detached from the template before either goes away. It is null when InitUI
    // found no row or threw before creating it.
    if (player_)
        player_->attach(nullptr);
    // Cleared only if it still points here, because the InitUI of another panel may have taken it
    // over.
    if (panel == this)
        panel = nullptr;
}

void HintPanel::NextGuide2(UI& ui) {
    ui.OpenPanel(UIPanelType::Hint);
}

std::optional<HintPanel::Row> HintPanel::ReadRow(const DataManager& data, int level) {
    const std::string key = std::to_string(level);
    const DataRow* found = data.dDataGameGuide.find(key);
    if (found == nullptr)
        return std::nullopt;
    auto fail = [&key](const char* column, const std::string& expected) {
        return DataError(kTable, "row " + key + ", " + column, expected);
    };
    Row row;
    const std::string number = found->get("Number");
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), row.Number);
    // The whole cell has to be consumed: "2x" parses as 2 but stops before the end, so it is
    // refused, as are an empty cell and 0.
    if (error != std::errc() || end != number.data() + number.size() || row.Number < 1)
        throw fail("Number", "a template number from 1");
    row.Animation = splitBars(found->get("Animation"));
    row.Explain = splitBars(found->get("Explain"));
    for (const std::string& part : splitBars(found->get("ATime"))) {
        double seconds = 0;
        auto [at, bad] = std::from_chars(part.data(), part.data() + part.size(), seconds);
        if (bad != std::errc() || at != part.data() + part.size() || seconds <= 0)
            throw fail("ATime", "seconds above 0 joined by \"|\", not \"" + part + "\"");
        row.ATime.push_back(seconds);
    }
    // The three lists share one index, so "a|b" needs two explanations and two times; a shorter
    // list would be read past its end in show or cycle.
    if (row.Explain.size() != row.Animation.size() || row.ATime.size() != row.Animation.size())
        throw fail("Animation", "as many animations, explanations and times");
    return row;
}

void HintPanel::InitUI() {
    panel = this;
    const std::optional<Row> row = ReadRow(data_, data_.iSelectNowLv);
    if (!row)
        return;
    Node* chosen = detail.Templates->findChild(TemplateName(row->Number));
    if (chosen == nullptr)
        throw DataError(kTable, "row " + std::to_string(data_.iSelectNowLv) + ", Number",
                        "a template the hint panel has, not " + TemplateName(row->Number));
    // The template is created at the animation's place.
    chosen->moveUnder(*detail.Anim, false);
    chosen->position = {0, 0, 0};
    chosen->visible = true;
    template_ = chosen;
    player_ = std::make_unique<ClipPlayer>(clock().clips(), clips_, kFigure);
    player_->attach(template_);
    // A single animation loops by itself and needs no sequence; its time is checked by ReadRow but
    // not used, and index_ stays 0.
    if (row->Animation.size() == 1) {
        detail.Explain_Text->setText(languageText(row->Explain[0]));
        playing_ = row->Animation[0];
        player_->play(playing_, ClipLoop::Forever);
        return;
    }
    sequences().start(cycle(*row));
}

// Sets the index, clip and text of a step together, so that step() and playing() agree with what
// is on screen.
void HintPanel::show(const Row& row, std::size_t i) {
    index_ = static_cast<int>(i);
    player_->stop();
    playing_ = row.Animation[i];
    player_->play(playing_, ClipLoop::Once);
    detail.Explain_Text->setText(languageText(row.Explain[i]));
}

// The row is taken by value because the coroutine runs on after InitUI's own row is gone. With
// three animations i goes 0, 1, 2, 0; the loop has no exit of its own and lasts as long as the
// sequence is kept running.
Sequence HintPanel::cycle(Row row) {
    for (std::size_t i = 0;; i = (i + 1) % row.Animation.size()) {
        show(row, i);
        co_await Wait{row.ATime[i]};
    }
}

const std::string& HintPanel::playing() const {
    return playing_;
}

void HintPanel::OnOKButton() {
    if (inFront())
        ui().ClosePanel(true, false);
}

} // namespace sl
