#include "kelo/calculation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "common/ptbr.h"
#include "kelo/kelo_project.h"
#include "kelo/kelo_texts.h"
#include "kelo/point_results.h"
#include "kelo/validation.h"

namespace kelo {

namespace {

// The text colour 255 of the program: red.
constexpr GridColour kErrorColour = GridColour::bgr(255);

struct RowJob {
    int row;
    double x, y, z;
};

struct RowResult {
    int code = 0;
    PointResponse response;
    LayerList layers;  // with the moduli reached by the iteration
};

RowResult ComputeRow(const RowJob& job, const LoadSet& loads, const LayerList& layers,
                     bool linearOnly) {
    RowResult out;
    out.layers = layers;
    PositionList pos;
    pos.count = 1;
    pos.point[0] = {job.x, job.y};
    DepthList depths;
    const bool interpolated = IsNearSurface(job.z, loads.radius);
    const double z0 = 0, z1 = 0.2 * loads.radius;
    if (interpolated) {
        depths.count = 2;
        depths.z[0] = z0;
        depths.z[1] = z1;
    } else {
        depths.count = 1;
        depths.z[0] = job.z;
    }
    // The grid is large; each call gets its own on the heap rather than on a thread's stack.
    auto grid = std::make_unique<ResponseGrid>();
    out.code = ComputeResponses(loads, out.layers, pos, depths, *grid, linearOnly, true);
    if (out.code == 0)
        out.response = interpolated ? Interpolate(grid->at[0][0], grid->at[1][0], z0, z1, job.z)
                                    : grid->at[0][0];
    return out;
}

}  // namespace

int RunCalculation(KeloProject& p, RunMonitor& monitor) {
    const int count = p.countCompletePoints();
    if (count == 0) return TxtNoPoints;

    QElapsedTimer clock;
    clock.start();
    p.modified = true;
    monitor.setRange(0, count);
    monitor.setValue(0);
    for (int r = 1; r < p.points.rows(); ++r) p.points.setCellForeground(r, kFirstResultColumn, {});

    const LayerList layers = p.engineLayers();
    if (const int failed = ValidateKeloInput(layers, p.load)) return failed;

    const LoadSet loads = EngineLoads(p.load);
    bool linearOnly = true;
    for (int i = 0; i < layers.count; ++i)
        if (layers.layer[i].modelCode == kStressDependentModel) linearOnly = false;

    std::vector<RowJob> jobs;
    for (int r = 1; r < p.points.rows(); ++r)
        if (p.isCompletePointRow(r))
            jobs.push_back({r, p.points.cellNumber(r, 1), p.points.cellNumber(r, 2),
                            p.points.cellNumber(r, 3)});

    std::vector<RowResult> results(jobs.size());
    std::atomic<int> next{0}, done{0};
    // The monitor belongs to this thread: only its own worker reports progress.
    auto work = [&](bool reports) {
        for (int i; (i = next.fetch_add(1)) < static_cast<int>(jobs.size());) {
            results[i] = ComputeRow(jobs[i], loads, layers, linearOnly);
            const int finished = done.fetch_add(1) + 1;
            if (reports) monitor.setValue(std::min(finished, count));
        }
    };
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                   static_cast<int>(jobs.size()));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, false);
    work(true);
    for (auto& t : pool) t.join();

    const QByteArray rowError = T(TxtRowError).toUtf8();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const int r = jobs[i].row;
        const RowResult& res = results[i];
        if (res.code != 0) {
            p.points.setText(r, kFirstResultColumn,
                             ptbr::sprintf(rowError.constData(), {res.code}));
            p.points.setCellForeground(r, kFirstResultColumn, kErrorColour);
            for (int c = kFirstResultColumn + 1; c < kPointColumns; ++c) p.points.setText(r, c, {});
            continue;
        }
        for (int k = 0; k < res.layers.count; ++k)
            if (res.layers.layer[k].modelCode == kStressDependentModel)
                p.layers.setCellNumber(k + 1, ColModulus, "(%1.0f)", res.layers.layer[k].modulus);
        const auto texts = FormatResults(res.response);
        for (int k = 0; k < kResultCount; ++k)
            p.points.setText(r, kFirstResultColumn + k, texts[k]);
    }
    monitor.setValue(count);
    p.resultsPresent = true;
    p.pointCount = count;
    p.statusText = ptbr::sprintf(T(TxtProcessing).toUtf8().constData(), {clock.elapsed() / 1000.0});
    return 0;
}

}  // namespace kelo
