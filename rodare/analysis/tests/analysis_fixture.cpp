#include "analysis_fixture.h"

namespace rodare::testing {

namespace {
void SetBlock(PerformanceModel& b, int type, bool used,
              std::initializer_list<std::pair<int, const char*>> entries) {
    b.modelType = type;
    b.entries[0] = {ParamUseInDesign, used ? QStringLiteral("SIM") : QStringLiteral("NÃO")};
    int i = 1;
    for (const auto& [id, text] : entries) b.entries[i++] = {id, QString::fromUtf8(text)};
}
PavementLayer Base(int family, int model, double h, double e, double nu, double rho) {
    PavementLayer L;
    L.family = family;
    L.system = SystemLibrary;
    L.modulusModel = model;
    L.thickness = h;
    L.modulus = e;
    L.poisson = nu;
    L.density = rho;
    L.properties.entries[0] = {ParamMaterialName, QStringLiteral("teste")};
    L.properties.entries[1] = {ParamDensity, QString::number(rho).replace('.', ',')};
    return L;
}
}  // namespace

PavementLayer AsphaltLayer(double h, double e) {
    PavementLayer L = Base(FamilyAsphaltConcrete, ModulusLinear, h, e, 0.30, 2.4);
    SetBlock(L.models[0], ModelFatigueCurve, true, {{12001, "1,000E-13"}, {12002, "-4,000"}});
    SetBlock(L.models[1], ModelNone, false, {});
    return L;
}

PavementLayer GranularLayer(double h, int family) {
    PavementLayer L = Base(family, ModulusLinear, h, 300, 0.35, 2.25);
    SetBlock(L.models[0], ModelNone, false, {});
    SetBlock(L.models[1], ModelPermanentDeformation, true,
             {{11553, "0,100"}, {11554, "0,300"}, {11555, "1,200"}, {11556, "0,050"}});
    return L;
}

PavementLayer Subgrade(int family) {
    PavementLayer L = Base(family, ModulusLinear, 0, 100, 0.45, 1.7);
    SetBlock(L.models[0], ModelNone, false, {});
    SetBlock(L.models[1], ModelPermanentDeformation, true,
             {{11553, "0,250"}, {11554, "-0,300"}, {11555, "1,000"}, {11556, "0,050"}});
    return L;
}

PavementLayer BgtcLayer(double h) {
    PavementLayer L = Base(FamilyBgtc, ModulusSigmoidal, h, 15000, 0.20, 2.3);
    L.k1 = 15000, L.k2 = 1000, L.k3 = -4, L.k4 = 10;
    L.properties.entries[2] = {ParamTensileStrength, QStringLiteral("0,80")};
    SetBlock(L.models[0], ModelFatigueBgtc, true, {{11553, "14,000"}, {11554, "-12,000"}});
    SetBlock(L.models[1], ModelNone, false, {});
    return L;
}

PavementLayer SurfaceTreatment(double h) {
    PavementLayer L = Base(FamilySurfaceTreatment, ModulusLinear, h, 2000, 0.30, 2.3);
    SetBlock(L.models[0], ModelNone, false, {});
    SetBlock(L.models[1], ModelNone, false, {});
    return L;
}

Project MakeProject(const std::vector<PavementLayer>& layers, int mode) {
    Project p;
    p.mode = mode;
    p.layerCount = static_cast<int>(layers.size());
    for (int i = 0; i < p.layerCount; ++i) p.layers[i] = layers[i];
    p.designedLayer = 1;
    p.roadClass = RoadClassArterialPrimary;
    p.traffic = TrafficInput{};
    RecomputeTraffic(p.traffic);
    return p;
}

}  // namespace rodare::testing
