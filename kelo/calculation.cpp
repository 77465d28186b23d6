#include "kelo/calculation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "common/ptbr.h"
#include "common/worker_pool.h"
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

// The depths a point is solved at: its own, or the two of the near-surface interpolation.
DepthList DepthsOf(const RowJob& job, const LoadSet& loads, bool& interpolated) {
    DepthList depths;
    interpolated = IsNearSurface(job.z, loads.radius);
    if (interpolated) {
        depths.count = 2;
        depths.z[0] = 0;
        depths.z[1] = 0.2 * loads.radius;
    } else {
        depths.count = 1;
        depths.z[0] = job.z;
    }
    return depths;
}

RowResult ResultAt(const RowJob& job, const ResponseGrid& grid, int position, bool interpolated,
                   const LoadSet& loads) {
    RowResult out;
    out.response = interpolated ? Interpolate(grid.at[0][position], grid.at[1][position], 0,
                                              0.2 * loads.radius, job.z)
                                : grid.at[0][position];
    return out;
}

RowResult ComputeRow(const RowJob& job, const LoadSet& loads, const LayerList& layers,
                     bool linearOnly) {
    RowResult out;
    out.layers = layers;
    PositionList pos;
    pos.count = 1;
    pos.point[0] = {job.x, job.y};
    bool interpolated = false;
    const DepthList depths = DepthsOf(job, loads, interpolated);
    // The grid is large; each call gets its own on the heap rather than on a thread's stack.
    auto grid = std::make_unique<ResponseGrid>();
    out.code = ComputeResponses(loads, out.layers, pos, depths, *grid, linearOnly, true);
    if (out.code == 0) out.response = ResultAt(job, *grid, 0, interpolated, loads).response;
    return out;
}

// Points solved at the same depths share one engine call (up to the engine's 25 positions): the
// node systems of a depth serve every position, and each position's values are those of its own
// call. A call that fails is repeated point by point, so each point gets its own code.
struct Batch {
    std::vector<int> jobs;  // indexes into the job list
};

std::vector<Batch> BatchesOf(const std::vector<RowJob>& jobs, const LoadSet& loads) {
    std::vector<Batch> batches;
    std::vector<std::pair<DepthList, size_t>> open;  // depths and the batch being filled
    for (size_t i = 0; i < jobs.size(); ++i) {
        bool interpolated = false;
        const DepthList d = DepthsOf(jobs[i], loads, interpolated);
        auto same = [&d](const DepthList& o) {
            if (o.count != d.count) return false;
            for (int j = 0; j < d.count; ++j)
                if (std::memcmp(&o.z[j], &d.z[j], sizeof(double)) != 0) return false;
            return true;
        };
        auto it =
            std::find_if(open.begin(), open.end(), [&](const auto& o) { return same(o.first); });
        if (it == open.end() || batches[it->second].jobs.size() == kMaxPositions) {
            batches.emplace_back();
            if (it == open.end())
                open.emplace_back(d, batches.size() - 1);
            else
                it->second = batches.size() - 1;
            it = std::find_if(open.begin(), open.end(),
                              [&](const auto& o) { return same(o.first); });
        }
        batches[it->second].jobs.push_back(static_cast<int>(i));
    }
    return batches;
}

void ComputeBatch(const Batch& batch, const std::vector<RowJob>& jobs, const LoadSet& loads,
                  const LayerList& layers, bool linearOnly, std::vector<RowResult>& results) {
    const RowJob& first = jobs[static_cast<size_t>(batch.jobs.front())];
    bool interpolated = false;
    const DepthList depths = DepthsOf(first, loads, interpolated);
    PositionList pos;
    for (int i : batch.jobs) {
        const RowJob& j = jobs[static_cast<size_t>(i)];
        pos.point[static_cast<size_t>(pos.count++)] = {j.x, j.y};
    }
    LayerList reached = layers;
    auto grid = std::make_unique<ResponseGrid>();
    const int code = ComputeResponses(loads, reached, pos, depths, *grid, linearOnly, true);
    for (int k = 0; k < pos.count; ++k) {
        const auto i = static_cast<size_t>(batch.jobs[static_cast<size_t>(k)]);
        if (code != 0) {
            results[i] = ComputeRow(jobs[i], loads, layers, linearOnly);
            continue;
        }
        results[i] = ResultAt(jobs[i], *grid, k, interpolated, loads);
        results[i].layers = reached;
    }
}

}  // namespace

int RunCalculation(KeloProject& p, RunMonitor& monitor, QString* refusal) {
    const int count = p.countCompletePoints();
    if (count == 0) return TxtNoPoints;

    QElapsedTimer clock;
    clock.start();
    p.modified = true;
    monitor.setRange(0, count);
    monitor.setValue(0);
    for (int r = 1; r < p.points.rows(); ++r) p.points.setCellForeground(r, kFirstResultColumn, {});

    if (const records::KeloProblem problem = FindInputProblem(p)) {
        if (refusal) *refusal = InputProblemMessage(problem, p);
        return InputProblemText(problem);
    }
    const LayerList layers = p.engineLayers();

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
    const std::vector<Batch> batches = BatchesOf(jobs, loads);
    std::atomic<int> done{0};
    // The monitor belongs to this thread: only its own worker, worker 0, reports progress.
    WorkerPool::program().team(0).run(static_cast<int>(batches.size()), [&](int b, int worker) {
        const Batch& batch = batches[static_cast<size_t>(b)];
        ComputeBatch(batch, jobs, loads, layers, linearOnly, results);
        const int size = static_cast<int>(batch.jobs.size());
        const int finished = done.fetch_add(size) + size;
        if (worker == 0) monitor.setValue(std::min(finished, count));
    });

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
