#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sl {

class DataManager;

// A GameObj row read once: what a piece kind does on the board.
struct ObjKind {
    std::string key;
    int type = 0;
    // The colour it counts as: type - 28 for the gummy variants 29 … 34, type - 46 for the mood
    // candies 47 … 52, else type.
    int candyType = 0;
    bool move = false;
    bool iscanmovedown = false;
    bool remove = false;
    bool hintRemove = false;
    std::string specialtype;
    std::string special;
    std::string removebyskill;
    std::string effectround;
    std::string removebyeffect;
    std::string effectsub;
    std::string nextlevel;
    std::string sound;
    int shape = 0;
    // Specialtype "100": makes a line only together with at least one ordinary piece.
    bool pairsOnlyWithOrdinary = false;
};

// A GameSub row: a kind of cell.
struct SubKind {
    std::string key;
    // The cell's picture ("cell", "cell_wafer", "cell_glazed").
    std::string resType;
    // The position holds no cell and lies outside the playing field.
    bool isnull = false;
    // Pieces may fall into and through the cell.
    bool ismovedown = false;
};

// A GameTop row: a layer over the piece.
struct TopKind {
    std::string key;
    int type = 0;
    bool downmove = false;
    bool downremove = false;
    bool iseffect = false;
    bool isground = false;
    bool shuffle = false;
    std::string sound;
    // Keys holding "SZ" carry fences on the cell's sides.
    bool isFence = false;
    bool isDoorIn = false;  // "I", a portal entrance
    bool isDoorOut = false; // "O", a portal exit
    // "T", "T2", "X1", "X2": the piece under it is never matched and lines stop at it.
    bool shutsOut = false;
    bool isChainStart = false; // "topQ", where a chain is checked from
    bool isCakePlate = false;  // "S", which collects the cakes that reach it
};

// A GameBarrier row: a ground layer.
struct BarrierKind {
    std::string key;
    int type = 0;
    bool iseffect = false;
    std::string nextlevel;
    std::string sound;
    bool gather = false;
};

// An Ice row: a buried multi-cell object.
struct IceKind {
    std::string key;
    std::string resType;
    int shape = 0;
    int direction = 0;
};

// A GameTransfer row: a piece of conveyor belt or pipe.
struct TransferKind {
    std::string key;
    int type = 0;
    std::string resType;
    int function = 0;

    static constexpr int kPipe = 1;
    static constexpr int kBelt = 2;
    bool isPipe() const { return function == kPipe; }
    bool isBelt() const { return function == kBelt; }
};

// The board tables read once per board, so pieces and cells keep a pointer to their row instead of
// parsing text in the settle loops. An unknown key is a DataError naming the table and the key.
class BoardKinds final {
  public:
    explicit BoardKinds(const DataManager& data);
    BoardKinds(const BoardKinds&) = delete;
    BoardKinds& operator=(const BoardKinds&) = delete;

    const ObjKind& obj(std::string_view key) const;
    const SubKind& sub(std::string_view key) const;
    const TopKind& top(std::string_view key) const;
    const BarrierKind& barrier(std::string_view key) const;
    const IceKind& ice(std::string_view key) const;
    const TransferKind& transfer(std::string_view key) const;

    const ObjKind* findObj(std::string_view key) const;

    // Looked up by text without building a string (new pieces are looked up in the settle step).
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <typename Kind>
    using Table = std::unordered_map<std::string, Kind, KeyHash, std::equal_to<>>;

  private:
    Table<ObjKind> objs_;
    Table<SubKind> subs_;
    Table<TopKind> tops_;
    Table<BarrierKind> barriers_;
    Table<IceKind> ices_;
    Table<TransferKind> transfers_;
};

} // namespace sl
