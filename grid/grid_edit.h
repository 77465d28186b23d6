#pragma once
// GridEdit: the in-place edit while it is open. Its cell, the editor's text, and the cell's text
// and background from before: Esc puts the text back, the commit gives the background back (the
// edited cell shows white meanwhile). GridModel opens, commits and cancels it.

#include "grid/grid_cells.h"

#include <QString>
#include <optional>

struct GridEdit {
    bool open = false;
    bool selectsAll = false;  // the editor's text is all selected (Space, a double-click)
    int row = -1, col = -1;
    QString text;
    QString textBefore;
    std::optional<GridColour> savedBackground;

    // Typing with the caret at the end: replaces the text when all of it is selected.
    void type(const QString& chars) {
        if (selectsAll)
            text = chars;
        else
            text += chars;
        selectsAll = false;
    }
};
