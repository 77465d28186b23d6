#pragma once
// The moduli a layer of each kind plausibly has: the refinement keeps a free layer inside them
// and the plausibility marks name a result outside them. Plain values, so that the survey,
// confidence and plausibility code needs none of the window's or the file's types.

namespace curvalis {

// Whole MPa.
struct ModulusBounds {
    double lower = 0;
    double upper = 0;
    bool operator==(const ModulusBounds&) const = default;
};

// The layer kinds of a structure, in the order of their names in the project file.
enum class MaterialKind { Asphalt, SurfaceTreatment, Stabilised, Granular, NaturalSoil, Subgrade };

// From the psi ranges of the published table (1 psi = 0,006894757 MPa): asphalt concrete
// 20 000 (at 60 °C) to 5 000 000 psi (at 0 °C); cement- or lime-stabilized layers 20 000 to
// 2 000 000 psi; granular bases 3 000 to 80 000 psi; soils 1 500 to 60 000 psi. A surface
// treatment is taken as asphalt and the subgrade as soil.
constexpr ModulusBounds TypicalModulusRange(MaterialKind kind) {
    switch (kind) {
        case MaterialKind::Asphalt:
        case MaterialKind::SurfaceTreatment:
            return {138, 34474};
        case MaterialKind::Stabilised:
            return {138, 13790};
        case MaterialKind::Granular:
            return {21, 552};
        case MaterialKind::NaturalSoil:
        case MaterialKind::Subgrade:
            return {10, 414};
    }
    return {};
}

}  // namespace curvalis
