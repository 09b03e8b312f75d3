/*
 * Checks the guide text of a level that opens with a tutorial: it takes the text handed in or
 * reads the resource, parses it against the board's size, then looks at the steps that wait for a
 * swap. Without a parsed guide there are no steps to look at, so a missing file or a DataError is
 * reported and ends the check.
 */
#include "data/DataManager.h"
#include "data/GuideFile.h"
#include "data/LevelChecks.h"
#include "data/LevelManager.h"
#include "platform/DataError.h"
#include "platform/Resources.h"

#include <cstdlib>

namespace sl::LevelChecks {

void Guide(const Report& report, int levelNumber, std::optional<std::string_view> text) {
    if (!report.level.isOpenGuide || levelNumber <= 0)
        return;
    const std::string name = GuideFile::ResourceName(levelNumber);
    const Resources& resources = report.tables.resources();
    if (!text && !resources.exists(name)) {
        report.field("isOpenGuide", "the level runs a guided tutorial, and there is no guide file " + name);
        return;
    }
    GuideFile guide;
    try {
        // The string must outlive the Parse call, whose view points into it; with text handed in
        // it stays empty and no resource is read.
        const std::string read = text ? std::string() : resources.readText(name);
        guide = GuideFile::Parse(text ? *text : std::string_view(read), name, report.level.GribVisibleSize);
    } catch (const DataError& error) {
        report.faults.push_back(LevelFault::FromDataError(error));
        return;
    }
    // The swap a step waits for is one a finger can make: its two marked cells side by side.
    for (std::size_t i = 0; i < guide.guideList.size(); ++i) {
        const GuideStep& step = guide.guideList[i];
        if (step.isguideCandyContr != 1)
            continue;
        std::vector<std::pair<int, int>> ends;
        for (int r = 0; r < step.guideCandy.rows(); ++r)
            for (int c = 0; c < step.guideCandy.columns(); ++c)
                if (step.guideCandy.at(r, c) == 2)
                    ends.emplace_back(r, c);
        // The count is tested first because ends[0] and ends[1] need two entries. Cells (2,3) and
        // (2,4) give 0 + 1 = 1 and pass; (2,3) and (3,4) give 2 and are reported as "2 apart".
        const bool neighbours =
            ends.size() == 2 &&
            std::abs(ends[0].first - ends[1].first) + std::abs(ends[0].second - ends[1].second) == 1;
        if (!neighbours)
            report.field("guide Setp" + std::to_string(i + 1),
                         "the swap the step waits for needs exactly two neighbouring cells marked 2 in " +
                             name + ", found " + std::to_string(ends.size()) +
                             (ends.size() == 2 ? " apart" : ""));
    }
}

} // namespace sl::LevelChecks
