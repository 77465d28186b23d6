#pragma once
// Structures built in code for the analysis tests, so that no test depends on the shipped
// library's values.

#include <QString>
#include <ostream>
#include <set>
#include <vector>

#include "common/run_monitor.h"
#include "rodare/project/project.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace rodare::testing {

PavementLayer AsphaltLayer(double thickness, double modulus = 5500);
PavementLayer GranularLayer(double thickness, int family = FamilyGranular);
PavementLayer Subgrade(int family = FamilySubgrade);
PavementLayer BgtcLayer(double thickness);
PavementLayer SurfaceTreatment(double thickness);

// A new-pavement project of the given layers (top first, subgrade last), 10 years of 500 050
// standard axles a year, road class 1754.
Project MakeProject(const std::vector<PavementLayer>& layers, int mode = ModeNewPavement);

// Records progress and answers Escape at the polls listed (1-based).
class ScriptedMonitor : public RunMonitor {
  public:
    std::set<int> escapeAtPoll;
    int polls = 0;
    std::vector<int> values;
    int rangeMin = -1, rangeMax = -1;
    void setRange(int a, int b) override { rangeMin = a, rangeMax = b; }
    void setValue(int v) override { values.push_back(v); }
    bool pollCancel() override { return escapeAtPoll.count(++polls) > 0; }
};

}  // namespace rodare::testing
