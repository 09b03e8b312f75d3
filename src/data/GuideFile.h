#pragma once

#include "data/Grid.h"
#include "data/LevelTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

// One step of a level's guided tutorial.
struct GuideStep {
    // Empty: the step has no next button (its own text is never shown, only whether it is there).
    std::string BtnText;
    // Language key of the explanation; empty: no explanation box.
    std::string sText;
    // Where the explanation box stands, in the display's pixels (origin at the screen's centre, y up).
    int sTextPosX = 0;
    int sTextPosY = 0;
    // "TASK", "TASKCOUNT", "PANDASKILL", "WOLFUI", "END" or empty.
    std::string SpecialUI;
    // 1: the step waits for the swap between the two cells marked "2".
    int isguideCandyContr = 0;
    // The board mask turned the board's way up ([row, column], row 0 at the bottom): 0 plain, above 0
    // lifted above the tutorial's mask, 2 also one end of the allowed swap. Empty: the step has none.
    Grid<int> guideCandy;
};

// A level's tutorial, the text resource "Data/guide/lv" + level number, in JSON:
//
//   {"guideListCount": "2",
//    "guideList": {
//      "Setp1": {"BtnText": "", "sText": "Guide_1_1", "sTextPosX": "0", "sTextPosY": "-300",
//                "SpecialUI": "", "isguideCandyContr": "1",
//                "guideCandy": [["0","0","0"], ["0","2","0"], ["0","2","0"]]},
//      "Setp2": {"BtnText": "OK", "sText": "Guide_1_2", "sTextPosX": "0", "sTextPosY": "0",
//                "SpecialUI": "END", "isguideCandyContr": "0"}}}
//
// Numbers may be written as numbers or as their text. "guideListCount" steps "Setp1" … "SetpN" must all
// be there; every field but "guideCandy" must be present. "BtnText" non-empty shows the next button.
// "SpecialUI" lifts a display element: "TASK" the first goal counter (the boss's bar on a boss level),
// "TASKCOUNT" the moves counter, "PANDASKILL" the panda icon (and makes the panda power ready, the step
// waiting for a tap on it), "WOLFUI" the boss bar, "END" nothing, the button then reading "DONE".
// "guideCandy" is written like the level file's layers, top row first, one text per cell, and must have
// the board's size. A step that waits for a swap ("isguideCandyContr" 1) needs a mask with cells
// marked "2", and one without a next button must wait for a swap or the panda icon, or it could never
// be left.
struct GuideFile {
    static constexpr std::string_view kSpecialUIs[] = {"TASK", "TASKCOUNT", "PANDASKILL", "WOLFUI", "END"};

    int guideListCount = 0;
    // Step n is guideList[n - 1].
    std::vector<GuideStep> guideList;

    // "Data/guide/lv" + level.
    static std::string ResourceName(int level);
    // Reads and checks a guide's text; a fault is a DataError naming fileName and the step. With a
    // board size, every mask must be of that size.
    static GuideFile Parse(std::string_view text, const std::string& fileName,
                           std::optional<Size> boardSize = std::nullopt);
};

} // namespace sl
