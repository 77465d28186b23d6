#pragma once
// The input checks run before a calculation.

#include "engine/layered_elastic.h"
#include "kelo/load_config.h"

namespace kelo {

// 0, or the number of the text of the first failed check, walking the layers from the top and
// checking per layer: linear modulus (4023), thickness except the last layer (4021), bond (4024),
// Poisson's ratio (4022), k1 of a stress-dependent layer (4023), density (4025), then the load
// (4026). The bounds 0.05 and 0.499 of Poisson's ratio are themselves refused.
int ValidateKeloInput(const LayerList& layers, const LoadConfiguration& cfg);

}  // namespace kelo
