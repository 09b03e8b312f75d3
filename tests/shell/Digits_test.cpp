#include "art/PictureLibrary.h"
#include "board/ScoreBubbles.h"
#include "platform/DigitRow.h"
#include "platform/Node.h"
#include "play/Bubble.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace sl::test {
namespace {

// A digit picture seen from below: how strongly each of its columns is inked (alpha 0..1).
using Columns = std::vector<float>;

constexpr float kInk = 0.25f;

const Columns& columnsOf(const std::string& picture) {
    static std::map<std::string, Columns> seen;
    auto found = seen.find(picture);
    if (found != seen.end())
        return found->second;
    const std::optional<art::Image> image = art::drawPicture(picture);
    Columns columns;
    if (image) {
        EXPECT_EQ(image->width(), DigitRow::kPictureWidth) << picture;
        EXPECT_EQ(image->height(), DigitRow::kPictureHeight) << picture;
        columns.assign(static_cast<std::size_t>(image->width()), 0.0f);
        for (int x = 0; x < image->width(); ++x)
            for (int y = 0; y < image->height(); ++y)
                columns[static_cast<std::size_t>(x)] =
                    std::max(columns[static_cast<std::size_t>(x)], image->at(x, y)[3] / 255.0f);
    } else {
        ADD_FAILURE() << picture << " has no picture";
    }
    return seen.emplace(picture, std::move(columns)).first->second;
}

struct PlacedDigit {
    std::string picture;
    float centre = 0; // world units
    float widthScale = 1;
};

// Draws a row of digits as their column profile, one board pixel (96 to a cell) per column, and reads
// back the runs of inked columns: the glyph boxes a reader's eye would find.
std::vector<std::pair<int, int>> glyphBoxes(const std::vector<PlacedDigit>& digits) {
    constexpr int kSpan = 1024, kMiddle = kSpan / 2;
    std::vector<float> row(kSpan, 0.0f);
    for (const PlacedDigit& digit : digits) {
        const Columns& columns = columnsOf(digit.picture);
        const float width = DigitRow::kPictureWidth * digit.widthScale;
        const float left = digit.centre / DigitRow::kWorldUnitsPerPixel - width / 2;
        for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(left + width)); ++x) {
            const int column =
                static_cast<int>(std::floor((static_cast<float>(x) + 0.5f - left) / digit.widthScale));
            if (column < 0 || column >= static_cast<int>(columns.size()) || x + kMiddle < 0 ||
                x + kMiddle >= kSpan)
                continue;
            float& at = row[static_cast<std::size_t>(x + kMiddle)];
            at = std::max(at, columns[static_cast<std::size_t>(column)]);
        }
    }
    std::vector<std::pair<int, int>> boxes;
    for (int x = 0; x < kSpan; ++x) {
        const bool inked = row[static_cast<std::size_t>(x)] >= kInk;
        const bool before = x > 0 && row[static_cast<std::size_t>(x - 1)] >= kInk;
        if (inked && !before)
            boxes.emplace_back(x - kMiddle, x - kMiddle);
        if (inked)
            boxes.back().second = x - kMiddle;
    }
    return boxes;
}

// Every score a bubble can show, in every colour's digits, reads back as one glyph per digit, each
// inside its own place: no digit runs into its neighbour ("500" never reads "5CO").
TEST(Digits, EveryScoreUpTo99999ReadsBackAsSeparateGlyphs) {
    for (int colour : {1, 3, 6}) {
        int failures = 0;
        for (int score = 0; score <= 99'999 && failures < 5; ++score) {
            const std::vector<std::string> pictures = ScoreBubbles::DigitPictures(score, colour);
            const int count = static_cast<int>(pictures.size());
            std::vector<PlacedDigit> digits;
            for (int i = 0; i < count; ++i)
                digits.push_back({pictures[static_cast<std::size_t>(i)],
                                  ScoreBubbles::DigitPosition(i, count) / ScoreBubbles::kDigitScale, 1});
            const auto boxes = glyphBoxes(digits);
            if (static_cast<int>(boxes.size()) != count) {
                ++failures;
                ADD_FAILURE() << "score " << score << " in colour " << colour << " reads as " << boxes.size()
                              << " glyphs";
            }
        }
    }
}

// The goal counters' digits, in their slots and widths, read back the same way for every count a
// counter shows, and the tick of a finished goal stands alone.
TEST(Digits, EveryGoalCountReadsBackAsSeparateGlyphs) {
    Node node;
    Bubble bubble(node, nullptr);
    for (int count = -1; count <= 999; ++count) {
        bubble.SetBubbleNumber(count);
        std::vector<PlacedDigit> digits;
        for (int slot = 0; slot < 3; ++slot) {
            const Node& digit = bubble.digit(slot);
            if (!digit.visible)
                continue;
            // In picture pixels at the digit's own height: the row's spacing relative to its size.
            const float toPictures = 1.0f / digit.scale.y;
            digits.push_back({digit.picture, digit.position.x * toPictures, digit.scale.x / digit.scale.y});
        }
        const std::size_t expected = count < 1 ? 1 : std::to_string(count).size();
        ASSERT_EQ(digits.size(), expected) << count;
        EXPECT_EQ(glyphBoxes(digits).size(), expected) << "count " << count;
    }
}

} // namespace
} // namespace sl::test
