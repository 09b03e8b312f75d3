/*
 * Keeps a level's layers as equally long lists of cell texts, row after row from the top, and
 * joins them into the level file's JSON. A setter replaces the cell's whole text in one layer, and
 * the has-tests compare that text with the layer's empty one, so both must agree on the format to
 * the character. Text changes nothing and can be called at any point.
 */
#include "data/LevelDraft.h"

namespace sl {

// The other layers take their length from sub_, which works because sub_ is declared before them
// in the class.
LevelDraft::LevelDraft(int width, int height)
    : width_(width), height_(height), sub_(static_cast<std::size_t>(width * height), "X#@#0#@#"),
      obj_(sub_.size(), kNoPiece), top_(sub_.size(), kNoTop), ice_(sub_.size(), kNoBuried),
      transfer_(sub_.size(), kNoPath), barrier_(sub_.size(), kNoGround) {}

bool LevelDraft::isCell(int row, int col) const {
    // The range test comes first because at() does none: with width 9, row 1 and column -1 would
    // give index 8, the last cell of row 0.
    return inside(row, col) && sub_[at(row, col)][0] != 'N';
}

void LevelDraft::setPiece(int row, int col, const std::string& key, int part) {
    // Key "A" with part 0 gives "A#@#0#@#"; key "@" with part 0 gives exactly kNoPiece and so
    // empties the cell.
    obj_[at(row, col)] = key + "#@#" + std::to_string(part) + "#@#";
}

void LevelDraft::setTop(int row, int col, const std::string& key, int index, const std::string& sides) {
    top_[at(row, col)] = key + "#" + std::to_string(index) + "#" + sides + "#";
}

void LevelDraft::setBuried(int row, int col, const std::string& key, bool own) {
    // The flag is written reversed: own gives "0" and not own gives "1".
    ice_[at(row, col)] = key + (own ? "#0#N#" : "#1#N#");
}

void LevelDraft::setPath(int row, int col, const std::string& key, int role) {
    transfer_[at(row, col)] = key + "#" + std::to_string(role) + "#";
}

void LevelDraft::setGround(int row, int col, const std::string& key) {
    barrier_[at(row, col)] = key + "#0#";
}

bool LevelDraft::isPlain(int row, int col) const {
    // isCell leads so that a position off the board stops here, before the has-tests index their
    // layers.
    return isCell(row, col) && !hasPiece(row, col) && !hasTop(row, col) && !hasBuried(row, col) &&
           !hasPath(row, col) && !hasGround(row, col);
}

int LevelDraft::cellCount() const {
    int count = 0;
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c)
            count += isCell(r, c) ? 1 : 0;
    return count;
}

namespace {

void writeLayer(std::string& out, const char* name, const std::vector<std::string>& cells, int width,
                bool last) {
    out += " \"";
    out += name;
    out += "\": [\n";
    // The row count comes from the list's length, so width must not be zero.
    const std::size_t rows = cells.size() / static_cast<std::size_t>(width);
    for (std::size_t r = 0; r < rows; ++r) {
        out += "  [";
        for (int c = 0; c < width; ++c) {
            out += c == 0 ? "\"" : ",\"";
            out += cells[r * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)];
            out += '"';
        }
        out += r + 1 < rows ? "],\n" : "]\n";
    }
    out += last ? " ]\n" : " ],\n";
}

} // namespace

std::string LevelDraft::Text(int name, bool guided, const std::string& objective, int score1, int score2,
                             int score3, int panda, const std::vector<std::string>& colours) const {
    std::string out = "{\"name\": " + std::to_string(name) + ",\n";
    if (guided)
        out += "\"isOpenGuide\": \"1\",\n";
    out += "\"Objective\": " + objective + ",\n";
    out += "\"levelMasteryScore1\": " + std::to_string(score1) +
           ", \"levelMasteryScore2\": " + std::to_string(score2) +
           ", \"levelMasteryScore3\": " + std::to_string(score3) +
           ", \"iPandaScore\": " + std::to_string(panda) + ",\n\"gemSpawnChance\": {";
    // Each colour gets the weight 1: "A" and "B" give "A": 1, "B": 1, and an empty list leaves an
    // empty object.
    for (std::size_t i = 0; i < colours.size(); ++i)
        out += (i == 0 ? "\"" : ", \"") + colours[i] + "\": 1";
    out += "},\n\"board\": {\"visibleSize\": {\"width\": " + std::to_string(width_) +
           ", \"height\": " + std::to_string(height_) + "},\n";
    writeLayer(out, "sub", sub_, width_, false);
    writeLayer(out, "obj", obj_, width_, false);
    writeLayer(out, "top", top_, width_, false);
    writeLayer(out, "ice", ice_, width_, false);
    writeLayer(out, "transfer", transfer_, width_, false);
    // Only the final layer passes true, since JSON allows no comma after the last member; a layer
    // added below it would have to take that over.
    writeLayer(out, "barrier", barrier_, width_, true);
    out += "}}\n";
    return out;
}

} // namespace sl
