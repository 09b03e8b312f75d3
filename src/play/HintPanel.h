#pragma once

#include "platform/ClipPlayer.h"
#include "platform/Sequence.h"
#include "play/HintPanelBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sl {

class ClipTable;
class DataManager;
class UI;

// The level hint (panel type Hint), opened shortly after the ready banner on levels that bring in a
// new element: the "GameGuide" row of the level chooses an animation template and the animations,
// explanations and times it cycles through. The open one is `panel`.
class HintPanel final : public HintPanelBase {
  public:
    static inline HintPanel* panel = nullptr;
    // The figure of the clip table the templates' animations belong to.
    static constexpr const char* kFigure = "HintPanel";

    HintPanel(DataManager& data, const ClipTable& clips) : data_(data), clips_(clips) {}
    ~HintPanel() override;

    // Opens the hint panel (Guide.NextGuide2, for levels with a "GameGuide" row).
    static void NextGuide2(UI& ui);

    // One level's row: template number, animation names, explanation keys, seconds per animation.
    struct Row {
        int Number = 0;
        std::vector<std::string> Animation;
        std::vector<std::string> Explain;
        std::vector<double> ATime;
    };
    // The row of a level, or nothing when the table has none; a malformed row is a DataError naming
    // the table, the row and the column.
    static std::optional<Row> ReadRow(const DataManager& data, int level);
    // The row of a level read as the level loads, its template looked up in the hint panel's layout:
    // a row naming a template the panel lacks is a DataError naming the table and the row, so the
    // level never opens a blank hint.
    static std::optional<Row> LoadRow(const DataManager& data, UI& ui, int level);
    // The name of template `number` among the layout's Templates.
    static std::string TemplateName(int number);

    void InitUI() override;
    void OnOKButton() override;

    // The template shown, and what plays: the animation's name and the explanation shown now.
    Node* shownTemplate() const { return template_; }
    const std::string& playing() const;
    int step() const { return index_; }

  private:
    Sequence cycle(Row row);
    void show(const Row& row, std::size_t i);

    DataManager& data_;
    const ClipTable& clips_;
    std::unique_ptr<ClipPlayer> player_;
    Node* template_ = nullptr;
    std::string playing_;
    int index_ = 0;
};

} // namespace sl
