#pragma once
// The design project: identification, mode, the pavement structure (top layer first, subgrade
// last), the layer the design loop thickens, the traffic and the standard axle. One instance
// lives for the whole run and is reset in place by new, open and import.

#include <QString>
#include <array>

#include "rodare/project/ids.h"
#include "rodare/project/param_entry.h"
#include "rodare/project/traffic.h"

namespace rodare {

// One layer slot: core values, properties and two performance-model blocks. Units: cm, MPa,
// g/cm³. The core values carry everything the engine's layer record needs (family, system,
// modulusModel, k1..k4, work1..3, thickness, density, poisson, modulus, contact as bond).
struct PavementLayer {
    int family = 0;        // MaterialFamily
    int system = 0;        // SISTEMA of the library entry (1, 10, 100, 110)
    int modulusModel = 0;  // ModulusModel
    double k1 = 0;         // k1, or Ei (MPa) of the sigmoidal model
    double k2 = 0;         // k2, or Ef (MPa)
    double k3 = 0;         // k3, or A
    double k4 = 0;         // k4, or B
    double work1 = 0;      // scratch: the modulus the analysis shows; never stored in files
    double work2 = 0;
    double work3 = 0;
    double thickness = 0;  // cm
    double density = 0;    // g/cm³, always from property 11265
    double poisson = 0;
    double modulus = 0;  // MPa
    double contact = 0;  // bond to the layer below: 0 not bonded, 1 bonded
    PropertyList properties;
    std::array<PerformanceModel, 2> models;  // 0: fatigue or damage, 1: permanent deformation

    int cod() const { return properties.cod; }
    QString name() const { return properties.name(); }
    bool operator==(const PavementLayer&) const = default;
};

struct Project {
    QString projectName;  // "PROJETO:"
    QString responsible;  // "RESPONSÁVEL:"
    QString company;      // "EMPRESA:"
    int mode = ModeNewPavement;
    int layerCount = 4;     // subgrade included
    int designedLayer = 1;  // 1-based row whose thickness the design loop changes
    std::array<PavementLayer, LayerSlots> layers;
    int roadClass = RoadClassArterialPrimary;
    TrafficInput traffic;
    AxleMix axleMix;
    LoadDefinition load;
    double reliability = 85;           // %, set by the analysis from the road class
    bool materialAddedOnLoad = false;  // opening the file added a user material to the library

    PavementLayer& layer(int slot) { return layers[slot]; }
    const PavementLayer& layer(int slot) const { return layers[slot]; }
    PavementLayer& subgrade() { return layers[layerCount - 1]; }
    const PavementLayer& subgrade() const { return layers[layerCount - 1]; }
    bool operator==(const Project&) const = default;
};

// Every core value, the COD and all 60 entries of the slot to 0 / empty.
void ClearLayerSlot(PavementLayer& layer);
void ClearLayerSlot(Project& project, int slot);

// The standard axle row a new project starts with; the other 99 rows empty.
AxleMix DefaultAxleMix();

// One of the material families (the library's version row 5000 is none).
bool IsMaterialFamily(int family);
// One of the axle configurations of the traffic (2976–2982, 2994, 2995, 3001).
bool IsAxleType(int axleType);

}  // namespace rodare
