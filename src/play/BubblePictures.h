#pragma once

#include <string>
#include <string_view>

namespace sl {

class DataManager;

// The goal pictures of the counters over the board. The counters draw a goal from the picture sets
// of its layer, by the index its table row gives, so a goal of a variant shows the set's picture for
// that index: "Candy/…" for pieces, "Barrier/…", "Top/…" and "Ice/…" for the layers. A set's index i
// is the picture of the first table row (in file order) that stands at that index; a piece whose key
// does not begin with that row's key is another piece of the same type and shows its own picture.
class BubblePictures final {
  public:
    // A goal's layer as the counters know it.
    static constexpr int kPiece = 1;
    static constexpr int kBarrier = 2;
    static constexpr int kTop = 3;
    static constexpr int kIce = 4;

    // The layer of a goal key from the table that defines it; 0 when no table does.
    static int ObjTypeOf(const DataManager& data, std::string_view key);

    // The picture of a goal of `key` drawn as layer `kind`. A key missing from its table, or a row
    // without a usable index, shows the key's own picture of that set.
    static std::string PictureOf(const DataManager& data, std::string_view key, int kind);

    // The ice set's index for a resType: 12 … 22 share picture 11, anything below 12 shows picture 0,
    // the rest resType − 1.
    static int IceIndex(int resType);
};

} // namespace sl
