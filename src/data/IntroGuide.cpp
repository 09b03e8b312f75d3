#include "data/IntroGuide.h"

namespace sl {

namespace {

// Box places in the display's units: the first box stands above the board, over the booster bar, so
// that it covers none of the cells it shows; the goal's box just under the goal counter it speaks of.
constexpr int kMechanicBoxY = 240;
constexpr int kGoalBoxY = 180;

// One step with a next button, its closing brace left to the caller (a mask may follow).
std::string step(int number, const std::string& text, int y, const char* special) {
    return "    \"Setp" + std::to_string(number) + "\": {\n      \"BtnText\": \"OK\",\n      \"sText\": \"" +
           text + "\",\n      \"sTextPosX\": \"0\",\n      \"sTextPosY\": \"" + std::to_string(y) +
           "\",\n      \"SpecialUI\": \"" + special + "\",\n      \"isguideCandyContr\": \"0\"";
}

} // namespace

std::string IntroGuideText(int level, const std::vector<std::vector<bool>>& lifted) {
    const std::string prefix = "Guide_" + std::to_string(level) + "_";
    std::string out = "{\n  \"guideListCount\": \"3\",\n  \"guideList\": {\n";
    out += step(1, prefix + "1", kMechanicBoxY, "") + ",\n      \"guideCandy\": [\n";
    for (std::size_t r = 0; r < lifted.size(); ++r) {
        out += "        [";
        for (std::size_t c = 0; c < lifted[r].size(); ++c)
            out += std::string(c == 0 ? "" : ", ") + (lifted[r][c] ? "\"1\"" : "\"0\"");
        out += r + 1 < lifted.size() ? "],\n" : "]]},\n";
    }
    out += step(2, prefix + "2", kGoalBoxY, "TASK") + "},\n";
    out += step(3, "Guide_End", 0, "END") + "}\n  }\n}\n";
    return out;
}

} // namespace sl
