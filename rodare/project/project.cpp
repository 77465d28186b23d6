#include "rodare/project/project.h"

#include <algorithm>

#include "engine/engineering_rules.h"

namespace rodare {

void ClearLayerSlot(PavementLayer& layer) { layer = PavementLayer{}; }

void ClearLayerSlot(Project& project, int slot) { ClearLayerSlot(project.layers[slot]); }

AxleMix DefaultAxleMix() {
    AxleMix mix{};
    mix[0] = {AxleSingleDual, rules::StandardAxleLoadT, 100};
    return mix;
}

bool IsMaterialFamily(int family) {
    static constexpr int kFamilies[] = {FamilyAsphaltConcrete,
                                        FamilyModifiedAsphalt,
                                        FamilyRubberAsphalt,
                                        FamilySma,
                                        FamilyCpa,
                                        FamilySurfaceTreatment,
                                        FamilyOtherAsphalt,
                                        FamilySoilImprovedCement,
                                        FamilySoilCement,
                                        FamilyBgtc,
                                        FamilyCcr,
                                        FamilyGranular,
                                        FamilyBgs,
                                        FamilyCrackRelief,
                                        FamilyLateriticSoil,
                                        FamilyFineSoil,
                                        FamilySubgrade,
                                        FamilyExistingAsphalt,
                                        FamilyExistingLayer,
                                        FamilyExistingSubgrade};
    return std::ranges::find(kFamilies, family) != std::end(kFamilies);
}

bool IsAxleType(int axleType) {
    static constexpr int kTypes[] = {AxleSingle,  AxleTwoSingleSteering, AxleSingleDual,
                                     AxleTwoDual, AxleTandemDouble,      AxleTandemTriple,
                                     AxleSpecial, AxleTwoSuperSingle,    AxleThreeSuperSingle,
                                     AxleStandard};
    return std::ranges::find(kTypes, axleType) != std::end(kTypes);
}

}  // namespace rodare
