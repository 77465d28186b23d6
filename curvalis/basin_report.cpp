#include "curvalis/basin_report.h"

#include "common/cp1252.h"
#include "common/csv_cells.h"
#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/save_file.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "curvalis/curvalis_texts.h"
#include "curvalis/refinement.h"

#include <QHash>
#include <algorithm>

namespace curvalis {

namespace {

// Replaces each "!WORD" of the template in one left-to-right scan, longest name first, so a value
// that itself holds a "!" word is never substituted again.
QString fill(int patternId, const QHash<QString, QString>& values) {
    QStringList names = values.keys();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QString t = T(patternId);
    QString out;
    for (qsizetype i = 0; i < t.size();) {
        bool done = false;
        if (t[i] == u'!') {
            for (const QString& n : names) {
                if (QStringView(t).mid(i).startsWith(n)) {
                    out += values.value(n);
                    i += n.size();
                    done = true;
                    break;
                }
            }
        }
        if (!done) out += t[i++];
    }
    return out;
}

}  // namespace

QString basinReportText(const BasinSet& set) {
    QString out =
        T(TxtReportTitle) + u'\n' + T(TxtReportSection) + set.sectionName + QStringLiteral("\n\n");
    using F = records::BasinReading::Field;
    for (const DeflectionBasin& b : set.basins) {
        QHash<QString, QString> v{
            {"!ESTACA", b.stationText},
            {"!FAIXA", b.laneText},
            {"!TRILHA", b.wheelPathText},
            {"!RAIO", set.plateRadius.text()},
            {"!TAR", b.reading.field(F::AirTemperature)},
            {"!TPAV", b.reading.field(F::PavementTemperature)},
            {"!CARGA", b.reading.field(F::Load)},
        };
        for (int n = 0; n < kMaxSensors; ++n) {
            const bool used = n < set.sensorCount;
            v.insert(QStringLiteral("!DT%1").arg(n),
                     used ? ptbr::formatInt("%d", set.sensorDistance(n)) : QString());
            v.insert(QStringLiteral("!D%1").arg(n),
                     used ? b.reading.field(F::FirstDeflection + n) : QString());
        }
        QString block = fill(TxtReportMeasuredBlock, v);
        if (b.analysed()) {
            // A basin marked analysed without a result (a file may hold one) shows empty cells.
            QHash<QString, QString> c{
                {"!ERR", b.result ? ptbr::format("%1.3f", b.result->rms) : QString()}};
            for (int n = 0; n < kMaxSensors; ++n)
                c.insert(QStringLiteral("!C%1").arg(n),
                         b.result && n < set.sensorCount
                             ? ptbr::format("%1.0f", b.result->computedUm[static_cast<size_t>(n)])
                             : QString());
            block += fill(TxtReportComputedBlock, c);
            const QList<BasinLayer>& layers = b.structure.layers;
            for (int k = 0; k < layers.size() && k < kMaxStructureLayers; ++k) {
                const BasinLayer& layer = layers[k];
                QString line = fill(TxtReportLayerLine, {{"!CAM", QString::number(k + 1)},
                                                         {"!MAT", layerKindName(layer.kind)},
                                                         {"!ESP", layer.thickness.text()},
                                                         {"!MR", layer.modulus.text()},
                                                         {"!CP", layer.poisson.text()},
                                                         {"!CDI", interfaceName(layer.interface)}});
                // One more column after the existing ones, so theirs keep their places.
                if (modulusAtBound(layer))
                    line.insert(line.size() - 1, QStringLiteral("; ") + kAtBoundText);
                block += line;
            }
        }
        out += block + QStringLiteral("\n\n");
    }
    return NeutralisedCsv(out);
}

QByteArray basinReportBytes(const BasinSet& set) {
    QString text = basinReportText(set);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toCp1252(text);
}

bool WriteBasinReport(QIODevice& device, const BasinSet& set) {
    const QByteArray bytes = basinReportBytes(set);
    return device.write(bytes) == bytes.size();
}

namespace {

void tellReportFailed(const SaveResult& failure, Prompter& prompter) {
    prompter.message(WithSaveFailure(T(TxtFileOpenError), failure), Prompter::Icon::Error);
}

}  // namespace

bool StageBasinReport(StagedSave& staged, const BasinSet& set, Prompter& prompter) {
    const QByteArray bytes = basinReportBytes(set);
    const SaveResult prepared =
        staged.prepare([&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); });
    if (!prepared) tellReportFailed(prepared, prompter);
    return prepared;
}

bool CommitBasinReport(StagedSave& staged, Prompter& prompter) {
    const SaveResult committed = staged.commit();
    if (!committed) tellReportFailed(committed, prompter);
    return committed;
}

bool ExportBasinReportTo(const QString& path, const BasinSet& set, Prompter& prompter) {
    StagedSave staged(path);
    return StageBasinReport(staged, set, prompter) && CommitBasinReport(staged, prompter);
}

bool ExportBasinReport(const BasinSet& set, Prompter& prompter) {
    const QString path =
        prompter.saveFileName(T(TxtReportFilter), QStringLiteral("csv"), QString());
    if (path.isEmpty()) return false;
    if (!ExportBasinReportTo(path, set, prompter)) return false;
    if (!prompter.shellOpen(path)) prompter.message(T(TxtReportOpenError), Prompter::Icon::Error);
    return true;
}

}  // namespace curvalis
