#pragma once

#include <string>
#include <vector>

namespace sl {

// A level file being written: its six layers as the file holds them (row 0 the top row), each cell
// its text, and the file's text made from them and the objective. Cells start as the format's empty
// texts; "sub" as an ordinary cell.
class LevelDraft final {
  public:
    LevelDraft(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < height_ && col < width_; }

    // A playing cell (its kind is not the no-cell kind "N").
    bool isCell(int row, int col) const;
    void removeCell(int row, int col) { sub_[at(row, col)] = "N#@#0#@#"; }
    void setPiece(int row, int col, const std::string& key, int part = 0);
    void setTop(int row, int col, const std::string& key, int index = 0, const std::string& sides = "0");
    void setBuried(int row, int col, const std::string& key, bool own);
    void setPath(int row, int col, const std::string& key, int role);
    void setGround(int row, int col, const std::string& key);

    bool hasPiece(int row, int col) const { return obj_[at(row, col)] != kNoPiece; }
    bool hasTop(int row, int col) const { return top_[at(row, col)] != kNoTop; }
    bool hasBuried(int row, int col) const { return ice_[at(row, col)] != kNoBuried; }
    bool hasPath(int row, int col) const { return transfer_[at(row, col)] != kNoPath; }
    bool hasGround(int row, int col) const { return barrier_[at(row, col)] != kNoGround; }
    // The key of the cell's piece or ground layer ("" for none).
    std::string pieceKey(int row, int col) const { return keyOf(obj_[at(row, col)], kNoPiece); }
    std::string groundKey(int row, int col) const { return keyOf(barrier_[at(row, col)], kNoGround); }
    // Nothing but an ordinary cell: free for a blocker.
    bool isPlain(int row, int col) const;
    int cellCount() const;

    // The level file: the root keys in the game's order (name, Objective, star scores, panda score,
    // spawn keys, board), one board row to a line so that files stay short and diffs readable.
    // objective and the rest are JSON texts placed as they stand. guided: the level runs its guided
    // tutorial.
    std::string Text(int name, bool guided, const std::string& objective, int score1, int score2, int score3,
                     int panda, const std::vector<std::string>& colours) const;

    static constexpr const char* kNoPiece = "@#@#0#@#";
    static constexpr const char* kNoTop = "@#0#0#";
    static constexpr const char* kNoBuried = "X#0#N#";
    static constexpr const char* kNoPath = "N#0#";
    static constexpr const char* kNoGround = "N#0#";

  private:
    static std::string keyOf(const std::string& cell, const char* none) {
        return cell == none ? std::string() : cell.substr(0, cell.find('#'));
    }
    std::size_t at(int row, int col) const { return static_cast<std::size_t>(row * width_ + col); }

    int width_;
    int height_;
    std::vector<std::string> sub_, obj_, top_, ice_, transfer_, barrier_;
};

} // namespace sl
