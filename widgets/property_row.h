#pragma once
// One row of a property grid as a controller describes it, without widgets: the controllers
// build a list of rows in display order and PropertyGrid::setRows() draws it.

#include <QString>
#include <QStringList>
#include <QVector>

struct PropertyRow {
    bool group = false;
    int id = 0;
    QString label{}, value{}, description{};
    int parent = -1;        // index of the enclosing group in the list; -1 at the top
    int data = 0;           // kept with the grid item (a model block, a model type)
    bool enabled = true;    // false: greyed
    bool readOnly = false;  // shown normally, not editable
    QStringList options{};  // chosen from these, not typed
    bool number = false;    // typed as a number (ptbr::readGridNumber), other text refused
    bool button = false;    // a "..." button
    bool expanded = true;   // of a group

    bool operator==(const PropertyRow&) const = default;
};

using PropertyRows = QVector<PropertyRow>;
