/*
 * Builds faults from board coordinates, from a field path or from a reader's error, and prints
 * them. Coordinates are stored as file rows, so a board row is flipped on the way in. Text() picks
 * the cell form whenever layer is not empty, so a cell fault must carry a layer name.
 */
#include "data/LevelFault.h"

#include "platform/DataError.h"

#include <regex>

namespace sl {

LevelFault LevelFault::OnBoardCell(std::string file, std::string layer, int height, int row, int col,
                                   std::string message) {
    LevelFault fault;
    fault.file = std::move(file);
    fault.layer = std::move(layer);
    // On a board 9 high, board row 0 becomes file row 8 and board row 8 becomes file row 0.
    fault.row = height - 1 - row;
    fault.col = col;
    fault.message = std::move(message);
    return fault;
}

LevelFault LevelFault::OnField(std::string file, std::string field, std::string message) {
    LevelFault fault;
    fault.file = std::move(file);
    fault.field = std::move(field);
    fault.message = std::move(message);
    return fault;
}

LevelFault LevelFault::FromDataError(const DataError& error) {
    // The message is "file: place: problem"; the fault keeps the problem alone.
    std::string problem = error.what();
    const std::string prefix = error.file() + ": " + (error.place().empty() ? "" : error.place() + ": ");
    if (problem.starts_with(prefix))
        problem.erase(0, prefix.size());
    static const std::regex cell(R"(^board\.(\w+)\[([0-9]+)\]\[([0-9]+)\]$)");
    std::smatch parts;
    if (!std::regex_match(error.place(), parts, cell))
        return OnField(error.file(), error.place(), problem);
    LevelFault fault;
    fault.file = error.file();
    fault.layer = parts[1].str();
    // The reader builds its places from file indices, so the row is taken as it stands, without
    // the flip of OnBoardCell.
    fault.row = std::stoi(parts[2].str());
    fault.col = std::stoi(parts[3].str());
    fault.message = std::move(problem);
    return fault;
}

std::string LevelFault::Text() const {
    if (!layer.empty())
        return file + ":" + layer + ":" + std::to_string(row) + ":" + std::to_string(col) + ": " + message;
    return file + ": " + (field.empty() ? std::string("file") : field) + ": " + message;
}

} // namespace sl
