#pragma once

#include <string>

namespace sl {

class DataError;

// One thing wrong with a level file, said where a person editing the file finds it: a cell by its
// layer and the row and column of that layer's array in the file (row 0 the top row, as written),
// anything else by the JSON path of its value.
struct LevelFault {
    std::string file;
    // A cell's layer ("sub", "obj", "top", "ice", "transfer", "barrier"); empty for a field.
    std::string layer;
    int row = -1;
    int col = -1;
    // The JSON path of the value ("Objective.target[0].A"), or what else the fault is about.
    std::string field;
    std::string message;

    // A cell given by its board row (row 0 the bottom row) on a board of this height.
    static LevelFault OnBoardCell(std::string file, std::string layer, int height, int row, int col,
                                  std::string message);
    static LevelFault OnField(std::string file, std::string field, std::string message);
    // A data error of the level reader; a place "board.LAYER[r][c]" becomes that cell. An error of
    // another file (a scripted-drop table) keeps that file's name.
    static LevelFault FromDataError(const DataError& error);

    // "file:LAYER:ROW:COL: message" for a cell, "file: FIELD: message" for anything else.
    std::string Text() const;
};

} // namespace sl
