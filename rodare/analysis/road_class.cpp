#include "rodare/analysis/road_class.h"

#include "rodare/project/ids.h"

namespace rodare {

bool FindRoadClassCriteria(int roadClass, RoadClassCriteria& out) {
    switch (roadClass) {
        case RoadClassArterialPrincipal:
            out = {95, 1.6449, 30, 10};
            return true;
        case RoadClassArterialPrimary:
            out = {85, 1.0364, 30, 13};
            return true;
        case RoadClassArterialSecondary:
            out = {75, 0.6745, 30, 20};
            return true;
        case RoadClassCollectorPrimary:
            out = {85, 1.0364, 30, 13};
            return true;
        case RoadClassCollectorSecondary:
            out = {75, 0.6745, 30, 20};
            return true;
        case RoadClassLocal:
            out = {65, 0.3853, 30, 20};
            return true;
        default:
            return false;
    }
}

}  // namespace rodare
