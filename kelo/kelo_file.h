#pragma once
// The ".pKL" project file (the record in records/kelo_file_record.h) as Kelo's project: written
// in version 2420; versions 2014 and 2400 are read too.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/save_file.h"
#include "kelo/load_config.h"
#include "records/kelo_file_record.h"

namespace kelo {

class KeloProject;

constexpr int kKeloFileVersion = records::KeloFileVersion;
constexpr int kKeloFileVersion2400 = records::KeloFileVersion2400;
constexpr int kKeloFileVersion2014 = records::KeloFileVersion2014;
constexpr int kLayerTexts = records::KeloLayerTexts;  // columns 1 … 10 of a layer row
constexpr int kPointTexts = records::KeloPointTexts;  // columns 1 … 26 of a point row

// Everything a file holds, apart from any window. Reading fills one of these; only a complete,
// well-formed file is then applied to the open project.
struct KeloFileContent {
    QVector<QStringList> layers;  // each kLayerTexts texts
    int listIndex = 0;
    LoadConfiguration load;
    bool resultsPresent = false;
    QString statusText;
    QVector<QStringList> points;  // rows 1 … pointCount, each kPointTexts texts
};

bool WriteKeloFile(QIODevice& device, const KeloFileContent& content,
                   int version = kKeloFileVersion);
// False for another version, a truncated file or values no program writes (layer count outside
// 1 … 12, wheel count outside 1 … 6, an unknown load type or list entry, more than 400 points).
// A type 3001 is read as 2996.
bool ReadKeloFile(QIODevice& device, KeloFileContent& content);

// The project's tables and configuration as a file holds them. The point rows (only with
// resultsPresent) run to the last complete row, so no computed row is left out.
KeloFileContent ContentOf(const KeloProject& project);
// Replaces the project's tables, load, list entry and results by the content's; the point table
// is emptied first. File name and flags are left to the caller.
void ApplyContent(const KeloFileContent& content, KeloProject& project);

// Through QSaveFile: the previous file survives a failed write.
SaveResult SaveKeloFile(const KeloProject& project, const QString& path);
// Reads into a copy; the project is untouched unless the whole file was read.
bool OpenKeloFile(KeloProject& project, const QString& path);

}  // namespace kelo
