// The basin CSV import: what it accepts is saved as a ".bac" project, opened again and saved
// again to the same bytes, so an imported section keeps every value.

#include "common/prompter.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/basin_set.h"
#include "fuzz/fuzz_support.h"

using namespace curvalis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BasinSet set;
    ScriptedPrompter prompter;
    if (!fuzz::ReadFrom(fuzz::Bytes(data, size),
                        [&](QIODevice& d) { return ImportBasinCsv(d, set, prompter); }))
        return 0;
    const QByteArray first = fuzz::Written([&](QIODevice& d) { return WriteBasinProject(d, set); });
    BasinSet again;
    fuzz::Check(fuzz::ReadFrom(first, [&](QIODevice& d) { return ReadBasinProject(d, again); }) ==
                    BasinFileStatus::Ok,
                "an imported section cannot be opened once saved");
    fuzz::Check(again.basins.size() == set.basins.size(), "basins lost on saving");
    for (qsizetype i = 0; i < set.basins.size(); ++i)
        fuzz::Check(again.basins[i].reading == set.basins[i].reading &&
                        again.basins[i].laneText == set.basins[i].laneText &&
                        again.basins[i].stationText == set.basins[i].stationText,
                    "a basin's texts changed on saving");
    const QByteArray second =
        fuzz::Written([&](QIODevice& d) { return WriteBasinProject(d, again); });
    fuzz::Check(first == second, "the two writes differ");
    return 0;
}
