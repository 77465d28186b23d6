#pragma once
// The input checks run before a calculation (the checks themselves are shared with the design
// program's hand-over file: records/kelo_input_check.h).

#include <QString>

#include "engine/layered_elastic.h"
#include "kelo/load_config.h"
#include "records/kelo_input_check.h"

namespace kelo {

class KeloProject;

// 0, or the number of the text of the first failed check, walking the layers from the top and
// checking per layer: linear modulus (4023), thickness except the last layer (4021; the subgrade's
// only ≥ 0), bond (4024), Poisson's ratio (4022), k1 of a stress-dependent layer (4023), density
// (4025), then the load (4026). The bounds 0.05 and 0.499 of Poisson's ratio are themselves
// refused; a value that is not a finite number fails its check.
int ValidateKeloInput(const LayerList& layers, const LoadConfiguration& cfg);

records::KeloCheckedLoad CheckedLoadOf(const LoadConfiguration& cfg);
// The first problem of the project's layer texts and load, then of its complete point rows in
// row order (those a calculation computes).
records::KeloProblem FindInputProblem(const KeloProject& project);
// The number of the problem's text, and the text itself with the layer or point it names.
int InputProblemText(const records::KeloProblem& problem);
QString InputProblemMessage(const records::KeloProblem& problem, const KeloProject& project);

}  // namespace kelo
