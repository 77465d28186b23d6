#include "rodare/analysis/analysis_results.h"

namespace rodare {

void AnalysisResults::resetForNewProject() {
    crackedAreaLimit = 30;
    rutLimit = 10;
    stabilizedModulusDrop = false;
    minThicknessReached = false;
    supportDeflectionExceeded = false;
}

}  // namespace rodare
