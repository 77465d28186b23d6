#include "rodare/analysis/road_class.h"

namespace rodare {

bool FindRoadClassCriteria(int roadClass, RoadClassCriteria& out) {
    switch (roadClass) {
        case 1753:
            out = {95, 1.6449, 30, 10};
            return true;
        case 1754:
            out = {85, 1.0364, 30, 13};
            return true;
        case 1755:
            out = {75, 0.6745, 30, 20};
            return true;
        case 1756:
            out = {85, 1.0364, 30, 13};
            return true;
        case 1757:
            out = {75, 0.6745, 30, 20};
            return true;
        case 1758:
            out = {65, 0.3853, 30, 20};
            return true;
        default:
            return false;
    }
}

}  // namespace rodare
