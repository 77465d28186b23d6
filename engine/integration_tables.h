#pragma once
// Fixed Hankel-integration tables: 500 nodes t_l (decreasing with l) and
// weights w_l that already hold the decay factor e^(-t). Index l runs 1 .. 500;
// element 0 is unused. Built once, on first use, from the zeros of J0.

#include <array>

#include "engine/solution_steps.h"

using engine_detail::kIntegrationNodes;

using IntegrationTable = std::array<double, kIntegrationNodes + 1>;

const IntegrationTable& IntegrationNodes();
const IntegrationTable& IntegrationWeights();

// k-th positive zero of J0 (k >= 1), to full double precision of the C
// library's j0.
double BesselJ0Zero(int k);
