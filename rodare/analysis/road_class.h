#pragma once
// What each road class asks of a pavement: the reliability of the analysis, its normal deviate
// and the cracked-area and rut limits.

namespace rodare {

struct RoadClassCriteria {
    double reliability = 0;       // %
    double z = 0;                 // standard normal deviate of the reliability
    double crackedAreaLimit = 0;  // %
    double rutLimit = 0;          // mm
};

// False for a class outside 1753 … 1758.
bool FindRoadClassCriteria(int roadClass, RoadClassCriteria& out);

}  // namespace rodare
