#pragma once
// What the grid says to the user. GridModel only reports what it refused (GridModel::refused);
// the model's owner (the controller that holds it, or CTabela for its own model) words it
// through its Prompter, each refusal once.
//
//   SayGridRefusals(m_table, prompter);  // beside the model's other set-up

#include "grid/grid_model.h"

#include <QMetaObject>
#include <QString>

class Prompter;

// The warning for a refusal, as the program's copy of the grid words it.
QString GridRefusalText(GridModel::Refusal refusal, GridModel::Program program);

// Says each refusal of `model` through `prompter`, as a warning, for as long as the model lives
// (the prompter must outlive it).
QMetaObject::Connection SayGridRefusals(GridModel& model, Prompter& prompter);
