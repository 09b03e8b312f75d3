/*
 * Checks the drawn pictures by measuring their pixels rather than comparing them with stored
 * images. The tests ask the library for pictures by name and test visibility, uniqueness, shape,
 * stripe direction and size against thresholds, so artwork may change as long as it stays
 * readable. Two helpers carry the measuring: mask gives the visible outline and luminance the
 * brightness of a pixel. The first test also writes contact sheets to disk.
 */
#include "art/ContactSheet.h"
#include "art/PictureLibrary.h"
#include "art/PngEncoder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace sl::art {
namespace {

const PictureLibrary& library() {
    return PictureLibrary::instance();
}

// A missing picture fails the calling test without stopping it and comes back as an empty Image.
Image picture(const std::string& name) {
    auto image = library().draw(name);
    EXPECT_TRUE(image) << name;
    return image ? *image : Image();
}

// Pixels whose alpha is at least half: the shape a player sees.
std::vector<bool> mask(const Image& image) {
    std::vector<bool> out(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels are stored row by row, so two masks can be compared index by index only when
            // their pictures have the same width.
            out[static_cast<std::size_t>(y) * image.width() + x] = image.at(x, y)[3] >= 128;
        }
    }
    return out;
}

// The colour weights add up to 1 and the sum is scaled by alpha: opaque white gives 255, and a
// fully transparent pixel gives 0 whatever its colour.
float luminance(const Image& image, int x, int y) {
    auto p = image.at(x, y);
    return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) * static_cast<float>(p[3]) / 255.0f;
}

TEST(PictureQuality, EveryPictureDrawsSomethingAndNoTwoAreAlike) {
    std::unordered_map<std::uint64_t, std::string> seen;
    std::map<std::string, std::vector<Image>> families;
    // Problems are gathered instead of asserted one by one, so a single run names all the pictures
    // at fault.
    std::vector<std::string> problems;
    for (const std::string& name : library().names()) {
        auto image = library().draw(name);
        if (!image || image->width() == 0 || image->height() == 0) {
            problems.push_back(name + " (not drawn)");
            continue;
        }
        int maxAlpha = 0;
        // Starting at 3 and stepping by 4 visits just the alpha byte of each pixel.
        for (std::size_t i = 3; i < image->pixels().size(); i += 4) {
            maxAlpha = std::max<int>(maxAlpha, image->pixels()[i]);
        }
        // Effects fade in and out, so their first and last frames may be faint, never empty.
        bool effect = name.rfind("Effect/", 0) == 0;
        if (maxAlpha < (effect ? 8 : 64)) {
            problems.push_back(name + " (nearly invisible)");
        }
        // emplace keeps the first name for a hash, so later copies are reported against that one.
        // A nearly invisible picture is still compared and still goes on its sheet.
        auto [it, fresh] = seen.emplace(image->contentHash(), name);
        if (!fresh) {
            problems.push_back(name + " (same as " + it->second + ")");
        }
        // The part before the first slash is the family, "Candy" for "Candy/A"; a name without a
        // slash is a family of its own.
        families[name.substr(0, name.find('/'))].push_back(*image);
    }
    // The message is put together only when the expectation fails.
    EXPECT_TRUE(problems.empty()) << [&] {
        std::string all;
        for (const auto& p : problems) {
            all += p + "\n";
        }
        return all;
    }();
    // Keeps the loop above from passing on an empty or badly shortened list of names.
    EXPECT_GT(library().names().size(), 600u);
    // Contact sheets beside the test program, for people to look over.
    std::filesystem::path folder = std::filesystem::path(SUGARLANE_TEST_BINARY).parent_path() / "art-sheets";
    std::filesystem::create_directories(folder);
    for (const auto& [family, images] : families) {
        EXPECT_TRUE(
            PngEncoder::write(ContactSheet::compose(images, 16, 112), (folder / (family + ".png")).string()))
            << family;
    }
}

TEST(PictureQuality, AliasesShowTheSamePictureAsTheirTarget) {
    // Without this an empty alias table would pass, as the loop would have nothing to check.
    ASSERT_FALSE(library().aliases().empty());
    for (const auto& [alias, target] : library().aliases()) {
        EXPECT_EQ(library().canonical(alias), target) << alias;
        auto a = library().draw(alias), b = library().draw(target);
        // Both must be there before they are dereferenced, so this one stops the test instead of
        // going on.
        ASSERT_TRUE(a && b) << alias;
        EXPECT_EQ(a->contentHash(), b->contentHash()) << alias;
    }
}

TEST(PictureQuality, UnknownNamesHaveNoPicture) {
    // Several names lie just outside a valid range: skills 0 and 18 flank the 1 to 17 drawn in a
    // later test, and "candy/A" shows that case matters.
    for (const char* name :
         {"", "Candy/", "Candy/Z", "Candy/A/skill/0", "Candy/A/skill/18", "Candy/QP/segment/9", "Top/Q",
          "Sub/N/0", "Cell/2", "Corner/3_0", "Corner/0_4", "Img/ShowIcon/boosters_icon_0",
          "Img/ShowIcon/boosters_icon_15", "Effect/ring/8", "UI/icon/nothing", "candy/A"}) {
        // The list of names and the drawing function are asked separately, so neither may know a
        // name that the other refuses.
        EXPECT_FALSE(library().contains(name)) << name;
        EXPECT_FALSE(drawPicture(name)) << name;
    }
}

TEST(PictureQuality, TheSixCandiesDifferInShape) {
    std::vector<std::vector<bool>> masks;
    for (char c : std::string("ABCDEF")) {
        Image image = picture(std::string("Candy/") + c);
        // The limits below are worked out for 96 by 96 pixels, and equal widths keep an index on
        // the same pixel in each mask.
        ASSERT_EQ(image.width(), 96);
        masks.push_back(mask(image));
        // Of 9216 pixels the shape has to cover more than 1843 and fewer than 7372.
        long filled = std::count(masks.back().begin(), masks.back().end(), true);
        // A real piece: neither a speck nor the whole cell.
        EXPECT_GT(filled, 96 * 96 / 5) << c;
        EXPECT_LT(filled, 96 * 96 * 4 / 5) << c;
    }
    for (std::size_t i = 0; i < masks.size(); ++i) {
        for (std::size_t j = i + 1; j < masks.size(); ++j) {
            // The pixels in just one of the shapes are divided by those in at least one, so the
            // empty margin does not water down the result. Two candies that together cover 4000
            // pixels must differ in more than 480.
            long either = 0, onlyOne = 0;
            for (std::size_t p = 0; p < masks[i].size(); ++p) {
                either += (masks[i][p] || masks[j][p]) ? 1 : 0;
                onlyOne += (masks[i][p] != masks[j][p]) ? 1 : 0;
            }
            EXPECT_GT(static_cast<double>(onlyOne) / static_cast<double>(either), 0.12)
                << "candies " << static_cast<char>('A' + i) << " and " << static_cast<char>('A' + j)
                << " are too alike in shape";
        }
    }
}

TEST(PictureQuality, StripedCandiesShowTheirDirection) {
    // Horizontal stripes make brightness change going down the picture; vertical ones going across.
    for (char c : std::string("ABCDEF")) {
        for (int kind : {2, 3, 7, 8}) {
            Image image = picture(std::string("Candy/") + c + "/skill/" + std::to_string(kind));
            double across = 0.0, down = 0.0;
            // The middle 64 by 64 pixels leave out the picture's border, and the neighbours at x +
            // 1 and y + 1 reach 80 at most, still inside a 96-pixel picture.
            for (int y = 16; y < 80; ++y) {
                for (int x = 16; x < 80; ++x) {
                    across += std::abs(luminance(image, x + 1, y) - luminance(image, x, y));
                    down += std::abs(luminance(image, x, y + 1) - luminance(image, x, y));
                }
            }
            // Kinds 2 and 7 are expected to have horizontal stripes, 3 and 8 vertical ones. The
            // stronger direction must win by a fifth: 1300 against 1000 passes, 1100 against 1000
            // does not.
            bool horizontal = kind == 2 || kind == 7;
            if (horizontal) {
                EXPECT_GT(down, across * 1.2) << c << " kind " << kind;
            } else {
                EXPECT_GT(across, down * 1.2) << c << " kind " << kind;
            }
        }
    }
}

TEST(PictureQuality, SpecialsStandOutFromThePlainCandy) {
    for (char c : std::string("ABCDEF")) {
        Image plain = picture(std::string("Candy/") + c);
        for (int kind = 1; kind <= 17; ++kind) {
            Image special = picture(std::string("Candy/") + c + "/skill/" + std::to_string(kind));
            // The loops run over the plain picture's size and read the special one at the same
            // places.
            ASSERT_EQ(special.width(), plain.width());
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    auto a = plain.at(x, y), b = special.at(x, y);
                    // The largest difference over the four channels counts, alpha included, so a
                    // pixel that only turns transparent is a change too. A difference of exactly
                    // 48 is not.
                    int diff = 0;
                    for (int k = 0; k < 4; ++k) {
                        diff = std::max(
                            diff, std::abs(a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]));
                    }
                    changed += diff > 48 ? 1 : 0;
                }
            }
            // At 96 by 96 pixels this asks for more than 460 changed ones, about a twentieth of
            // the picture.
            EXPECT_GT(changed, plain.width() * plain.height() / 20) << c << " kind " << kind;
        }
    }
}

TEST(PictureQuality, BoardPicturesAreOneCellPerCoveredCell) {
    for (const std::string& name : library().names()) {
        // rfind with position 0 can match only at the start, so each of these tests a prefix.
        bool board = name.rfind("Candy/", 0) == 0 || name.rfind("Top/", 0) == 0 ||
                     name.rfind("Fence/", 0) == 0 || name.rfind("Barrier/", 0) == 0 ||
                     name.rfind("Transfer/", 0) == 0 || name.rfind("Cell/", 0) == 0 ||
                     name.rfind("Corner/", 0) == 0;
        if (!board) {
            continue;
        }
        // These cover two cells each way, hence 192 pixels instead of 96. The prefix also takes in
        // longer names that begin with "Candy/QP".
        bool twoByTwo = name == "Candy/FM" || name.rfind("Candy/QP", 0) == 0;
        Image image = picture(name);
        EXPECT_EQ(image.width(), twoByTwo ? 192 : 96) << name;
        EXPECT_EQ(image.height(), twoByTwo ? 192 : 96) << name;
    }
}

TEST(PictureQuality, DrawingIsRepeatable) {
    for (const char* name :
         {"Candy/E/skill/9", "Img/map/map3", "Effect/confetti/5", "Candy/A_B", "Praise/amazing"}) {
        // Comparing hashes elsewhere rests on this: an alias and its target are drawn separately
        // and must still come out equal.
        EXPECT_EQ(picture(name).contentHash(), picture(name).contentHash()) << name;
    }
}

} // namespace
} // namespace sl::art
