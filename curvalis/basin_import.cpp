#include "curvalis/basin_import.h"

#include "common/cp1252.h"
#include "common/data_files.h"
#include "common/fields.h"
#include "common/prompter.h"
#include "common/ptbr.h"
#include "curvalis/basin_set.h"
#include "curvalis/curvalis_texts.h"
#include "records/basin_texts.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QStringDecoder>

namespace curvalis {

namespace {

// Lines ended by LF or CR LF; a final line feed does not open another line.
QStringList splitLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

// Today's editors and spreadsheets save UTF-8; older tools the Windows code page. A file that
// starts with the UTF-8 byte-order mark, or is valid UTF-8 holding non-ASCII text, is UTF-8;
// anything else is Windows-1252 (which any byte sequence is).
QString decodeBasinText(const QByteArray& bytes) {
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom)) return QString::fromUtf8(bytes.sliced(bom.size()));
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return fromCp1252(bytes);
}

}  // namespace

bool ImportBasinCsv(QIODevice& device, BasinSet& set, Prompter& prompter, bool* truncated) {
    if (truncated) *truncated = false;
    set.reset();
    const QStringList lines = splitLines(decodeBasinText(device.readAll()));
    auto line = [&](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };

    if (!line(0).startsWith(QStringLiteral("CURVALIS"))) return false;

    BasinSet read;
    read.sectionName = FieldAt(line(1), 1);
    read.plateRadius = records::PlateRadius(FieldAt(line(2), 1));

    QString sensors = line(3);
    int count = static_cast<int>(sensors.count(QStringLiteral(";d")));
    sensors.replace(QStringLiteral(";d"), QStringLiteral(";"));
    count = std::min(count, kMaxSensors);
    if (count < kMinSensors) {
        prompter.message(T(TxtTooFewSensors) + QString::number(kMinSensors), Prompter::Icon::Error);
        return false;
    }
    read.sensorCount = count;
    for (int i = 0; i < count; ++i)
        read.offsetsCm[static_cast<size_t>(i)] =
            ptbr::parseInt(FieldAt(sensors, records::BasinReading::FirstDeflection + i));

    for (qsizetype i = 4; i < lines.size(); ++i) {
        using F = records::BasinReading::Field;
        DeflectionBasin b;
        // The saved project joins a basin's texts with "|": one inside a field would shift the
        // basin's values into the wrong places on reopening.
        b.reading = records::BasinReading::FromLine(QString(lines[i]).replace(u'|', u'/'));
        b.numberText = ptbr::formatInt("%d", read.basins.size() + 1);
        b.stationText = records::StationText(b.reading);
        b.laneText = b.reading.field(F::Lane);
        b.wheelPathText = b.reading.field(F::WheelPath);
        read.basins.append(b);
        if (read.basins.size() == kMaxBasins) {
            prompter.message(T(TxtBasinLimit) + QString::number(kMaxBasins),
                             Prompter::Icon::Information);
            // Blank lines at the end of a file are no basins left out.
            if (truncated)
                *truncated = std::any_of(lines.begin() + i + 1, lines.end(),
                                         [](const QString& l) { return !l.trimmed().isEmpty(); });
            break;
        }
    }
    read.filePath.clear();
    read.modified = true;
    read.askForName = true;
    set = std::move(read);
    TellUnusableBasins(set, prompter);
    return true;
}

void TellUnusableBasins(const BasinSet& set, Prompter& prompter, bool resultsDropped) {
    // A box of a few dozen lines still fits a screen; the rest are counted.
    constexpr int kListed = 30;
    QString lines;
    int unusable = 0;
    for (const DeflectionBasin& b : set.basins) {
        const QString why = BasinMeasurementProblem(b, set.sensorCount);
        if (why.isEmpty()) continue;
        if (++unusable <= kListed)
            lines += u'\n' + TFormat(TxtUnusableBasinLine, {b.numberText, b.stationText, why});
    }
    if (unusable == 0) return;
    if (unusable > kListed) lines += u'\n' + TFormat(TxtUnusableBasinsMore, {unusable - kListed});
    if (resultsDropped) lines += u'\n' + T(TxtUnusableResultsDropped);
    prompter.message(T(TxtUnusableBasins) + lines, Prompter::Icon::Warning);
}

bool ImportBasinCsv(const QString& path, BasinSet& set, Prompter& prompter, bool* truncated) {
    if (truncated) *truncated = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        set.reset();
        prompter.message(T(TxtFileOpenError) + path, Prompter::Icon::Error);
        return false;
    }
    return ImportBasinCsv(file, set, prompter, truncated);
}

bool OpenBasinTemplate(Prompter& prompter) {
    // The program's folder, not the working folder a Linux desktop starts programs in; installed,
    // the template sits in the suite's data folder.
    if (prompter.shellOpen(FindDataFile(T(TxtTemplateFile)).path)) return true;
    prompter.message(T(TxtTemplateOpenError), Prompter::Icon::Error);
    return false;
}

}  // namespace curvalis
