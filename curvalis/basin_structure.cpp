#include "curvalis/basin_structure.h"

#include "curvalis/curvalis_texts.h"
#include "engine/engineering_rules.h"
#include "records/basin_texts.h"

namespace curvalis {

namespace {
// The kinds' texts are TxtKindAsphalt + the kind's place.
struct KindRow {
    LayerKind kind;
    const char* thickness;  // nullptr: the name only
    const char* modulus;
    const char* poisson;
};
constexpr KindRow kKinds[] = {
    {LayerKind::Asphalt, "10,0", "5000", "0,30"},
    {LayerKind::SurfaceTreatment, nullptr, nullptr, nullptr},
    {LayerKind::Stabilised, "20,0", "12000", "0,20"},
    {LayerKind::Granular, "20,0", "400", "0,40"},
    {LayerKind::NaturalSoil, "20,0", "200", "0,45"},
    {LayerKind::Subgrade, nullptr, nullptr, nullptr},
};
constexpr int kInterfaceTexts[] = {TxtBonded, TxtUnbonded, TxtNoInterface};

enum Cell { CellLabel, CellKind, CellThickness, CellModulus, CellPoisson, CellInterface };
}  // namespace

QString layerKindName(LayerKind kind) { return T(TxtKindAsphalt + static_cast<int>(kind)); }

std::optional<LayerKind> layerKindFromName(QStringView name) {
    for (const auto& row : kKinds)
        if (name == layerKindName(row.kind)) return row.kind;
    return std::nullopt;
}

std::optional<KindDefaults> layerKindDefaults(LayerKind kind) {
    for (const auto& row : kKinds)
        if (row.kind == kind && row.thickness)
            return KindDefaults{QString::fromUtf8(row.thickness), QString::fromUtf8(row.modulus),
                                QString::fromUtf8(row.poisson)};
    return std::nullopt;
}

QList<LayerKind> offeredLayerKinds() {
    return {LayerKind::Asphalt, LayerKind::Stabilised, LayerKind::Granular, LayerKind::NaturalSoil};
}

QString interfaceName(LayerInterface interface) {
    return T(kInterfaceTexts[static_cast<int>(interface)]);
}

std::optional<LayerInterface> interfaceFromName(QStringView name) {
    for (const LayerInterface i :
         {LayerInterface::Bonded, LayerInterface::Unbonded, LayerInterface::None})
        if (name == interfaceName(i)) return i;
    return std::nullopt;
}

std::optional<BasinLayer> layerFromCells(const QString (&cells)[6]) {
    const auto label = records::ReadLayerLabel(cells[CellLabel]);
    const auto kind = layerKindFromName(cells[CellKind]);
    const auto thickness = records::ReadCellNumber(cells[CellThickness]);
    const auto modulus = records::ReadCellNumber(cells[CellModulus]);
    const auto poisson = records::ReadCellNumber(cells[CellPoisson]);
    const auto interface = interfaceFromName(cells[CellInterface]);
    if (!label || !kind || !thickness || !modulus || !poisson || !interface) return std::nullopt;
    return BasinLayer{label->number, label->fixed, *kind,     *thickness,
                      *modulus,      *poisson,     *interface};
}

void layerCells(const BasinLayer& l, QString (&cells)[6]) {
    cells[CellLabel] = layerLabel(l.label, l.fixed);
    cells[CellKind] = layerKindName(l.kind);
    cells[CellThickness] = l.thickness.text();
    cells[CellModulus] = l.modulus.text();
    cells[CellPoisson] = l.poisson.text();
    cells[CellInterface] = interfaceName(l.interface);
}

records::EnteredNumber typedNumber(const QString& cell) {
    return records::ReadCellNumber(cell).value_or(records::EnteredNumber::Typed(cell, 0));
}

records::EnteredNumber foundModulus(double megapascals) {
    return records::EnteredNumber::Worked(megapascals, records::ModulusDecimals);
}

BasinStructure defaultStructure() {
    const auto layer = [](int k, LayerKind kind, const char* h, const char* e, const char* nu,
                          LayerInterface interface) {
        return BasinLayer{k,
                          false,
                          kind,
                          typedNumber(QString::fromUtf8(h)),
                          typedNumber(QString::fromUtf8(e)),
                          typedNumber(QString::fromUtf8(nu)),
                          interface};
    };
    BasinStructure s;
    s.layers = {
        layer(1, LayerKind::Asphalt, "10,0", "5000", "0,30", LayerInterface::Unbonded),
        layer(2, LayerKind::Granular, "20,0", "400", "0,40", LayerInterface::Unbonded),
        layer(3, LayerKind::Subgrade, "0", "150", "0,45", LayerInterface::None),
    };
    return s;
}

BasinStructure shownStructureOf(const DeflectionBasin& b) {
    return b.structure.layers.isEmpty() ? defaultStructure() : b.structure;
}

QString layerLabel(int number, bool fixed) { return records::LayerLabelText(number, fixed); }

QString structureProblems(const BasinStructure& structure) {
    QString out;
    const auto n = structure.layers.size();
    for (qsizetype k = 0; k < n; ++k) {
        const auto& l = structure.layers[k];
        const double h = l.thickness.value();
        if (k < n - 1 && (h <= 0 || h > rules::LayerMaxThicknessCm)) out += T(TxtThicknessRange);
        if (l.modulus.value() <= 0) out += T(TxtInvalidModulus);
        const double nu = l.poisson.value();
        // Both bounds taken, where the stress tool refuses them: a structure on a bound has
        // always been back-analysed, and saved projects hold such structures.
        if (nu < rules::PoissonMin || nu > rules::PoissonCalculationMax) out += T(TxtPoissonRange);
    }
    return out;
}

}  // namespace curvalis
