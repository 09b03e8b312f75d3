/*
 * Turns a guide's JSON text into checked steps, stopping at the first fault with a DataError.
 * Parse reads the step count, then has GuideReader read that many steps in order; a step's fields
 * pass through text and number, and its board mask through mask, which turns it the board's way
 * up. Along the way a place text grows, from the step to the field to the row and column, so that
 * the error names the exact spot.
 */
#include "data/GuideFile.h"

#include "platform/DataError.h"
#include "platform/Resources.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace sl {

namespace {

using Json = nlohmann::json;

// The most steps a guide may have: step numbers from 100 on mean "finished".
constexpr int kMaxSteps = 99;

class GuideReader final {
  public:
    explicit GuideReader(const std::string& file) : file_(file) {}

    // Never returns, which is why text can end on a call to it without a value and field can use
    // its iterator right after the check.
    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw DataError(file_, place, problem);
    }

    // The result refers into the parsed JSON, which must stay alive while it is used; Parse keeps
    // it in a local until all steps are read.
    const Json& field(const Json& object, const char* key, const std::string& place) const {
        auto it = object.find(key);
        if (it == object.end())
            fail(place, std::string("\"") + key + "\" is missing");
        return *it;
    }

    // Text, or a number written as its text.
    std::string text(const Json& value, const std::string& place) const {
        if (value.is_string())
            return value.get<std::string>();
        // Only whole numbers are turned into text: 300 becomes "300", while 1.5, true and null are
        // refused.
        if (value.is_number_integer())
            return value.dump();
        fail(place, "expected text, found " + std::string(value.type_name()));
    }

    int number(const Json& value, const std::string& place, int lo, int hi) const {
        const std::string written = text(value, place);
        int result = 0;
        const char* end = written.data() + written.size();
        // The whole text must be used up: "-300" passes, but "12a" stops at the "a" and fails, as
        // do "+5", " 5" and a value too large for int.
        auto [at, error] = std::from_chars(written.data(), end, result);
        if (error != std::errc() || at != end || written.empty())
            fail(place, "expected a whole number, found \"" + written + "\"");
        if (result < lo || result > hi)
            fail(place,
                 "must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", found " + written);
        return result;
    }

    Grid<int> mask(const Json& rows, const std::string& place, std::optional<Size> size) const {
        if (!rows.is_array())
            fail(place, "expected an array of rows");
        // An empty array counts as no mask, like a missing guideCandy, and returns before the size
        // is compared.
        if (rows.empty())
            return {};
        const int height = static_cast<int>(rows.size());
        // A first row that is no array gives width 0 here, and the row check below refuses it if
        // the size check has not already.
        const int width = rows.front().is_array() ? static_cast<int>(rows.front().size()) : 0;
        if (size && (height != size->height || width != size->width))
            fail(place, "is " + std::to_string(width) + " x " + std::to_string(height) +
                            " but the board is " + std::to_string(size->width) + " x " +
                            std::to_string(size->height));
        Grid<int> grid(height, width, 0);
        // With three rows, i = 0 fills grid row 2 and i = 2 fills grid row 0. Fault places keep
        // the file's own order, counted from 1.
        for (int i = 0; i < height; ++i) {
            const Json& row = rows[static_cast<std::size_t>(i)];
            const std::string rowPlace = place + " row " + std::to_string(i + 1);
            if (!row.is_array() || static_cast<int>(row.size()) != width)
                fail(rowPlace, "expected " + std::to_string(width) + " cells like the first row");
            for (int j = 0; j < width; ++j)
                // The file's first row is the board's top row.
                grid.at(height - 1 - i, j) = number(row[static_cast<std::size_t>(j)],
                                                    rowPlace + " column " + std::to_string(j + 1), 0, 9);
        }
        return grid;
    }

    GuideStep step(const Json& object, const std::string& place, std::optional<Size> size) const {
        if (!object.is_object())
            fail(place, "expected an object");
        GuideStep step;
        step.BtnText = text(field(object, "BtnText", place), place + " BtnText");
        step.sText = text(field(object, "sText", place), place + " sText");
        step.sTextPosX = number(field(object, "sTextPosX", place), place + " sTextPosX", -2000, 2000);
        step.sTextPosY = number(field(object, "sTextPosY", place), place + " sTextPosY", -2000, 2000);
        step.SpecialUI = text(field(object, "SpecialUI", place), place + " SpecialUI");
        // The name must match exactly, capitals included; empty is allowed and means no lifted
        // element.
        if (!step.SpecialUI.empty() &&
            std::find(std::begin(GuideFile::kSpecialUIs), std::end(GuideFile::kSpecialUIs), step.SpecialUI) ==
                std::end(GuideFile::kSpecialUIs))
            fail(place + " SpecialUI",
                 "\"" + step.SpecialUI + "\" is none of TASK, TASKCOUNT, PANDASKILL, WOLFUI, END");
        step.isguideCandyContr =
            number(field(object, "isguideCandyContr", place), place + " isguideCandyContr", 0, 1);
        // The one field that may be absent; the grid then stays empty, with no rows.
        if (auto candy = object.find("guideCandy"); candy != object.end())
            step.guideCandy = mask(*candy, place + " guideCandy", size);
        // A missing or empty mask counts no marked cells, so it is refused here too. Only the
        // number of marks is tested, not where they lie.
        if (step.isguideCandyContr == 1) {
            int marked = 0;
            for (int r = 0; r < step.guideCandy.rows(); ++r)
                for (int c = 0; c < step.guideCandy.columns(); ++c)
                    marked += step.guideCandy.at(r, c) == 2 ? 1 : 0;
            if (marked < 2)
                fail(place, "waits for a swap but its guideCandy marks no two cells \"2\"");
        } else if (step.BtnText.empty() && step.SpecialUI != "PANDASKILL") {
            // For example, an empty BtnText with isguideCandyContr 0 and SpecialUI "TASK" ends
            // here, while the same step with "PANDASKILL" passes.
            fail(place, "has no next button and waits for neither a swap nor the panda icon");
        }
        return step;
    }

  private:
    // Held by reference, so the name must outlive the reader; in Parse it is the caller's
    // fileName, which lasts for the whole call.
    const std::string& file_;
};

} // namespace

std::string GuideFile::ResourceName(int level) {
    return "Data/guide/lv" + std::to_string(level);
}

GuideFile GuideFile::Parse(std::string_view text, const std::string& fileName,
                           std::optional<Size> boardSize) {
    const Json json = Resources::parseJson(text, fileName);
    GuideReader reader(fileName);
    if (!json.is_object())
        reader.fail("", "expected an object");
    GuideFile guide;
    guide.guideListCount =
        reader.number(reader.field(json, "guideListCount", ""), "guideListCount", 0, kMaxSteps);
    const Json& list = reader.field(json, "guideList", "");
    if (!list.is_object())
        reader.fail("guideList", "expected an object");
    // Steps are looked up by name, not by their order in the JSON: a count of 2 reads "Setp1" and
    // "Setp2", and a "Setp3" would be ignored. Pushing in this order puts step n at index n - 1.
    for (int n = 1; n <= guide.guideListCount; ++n) {
        const std::string key = "Setp" + std::to_string(n);
        guide.guideList.push_back(reader.step(reader.field(list, key.c_str(), "guideList"), key, boardSize));
    }
    return guide;
}

} // namespace sl
