#pragma once
// "Exportar para o Excel": the structure, the load and the point table as a semicolon-separated
// spreadsheet file in Windows-1252 with CR LF line ends.

#include <QByteArray>
#include <QIODevice>

#include "common/save_file.h"

namespace kelo {

class KeloProject;

// The file's bytes.
QByteArray KeloCsv(const KeloProject& project);
bool WriteKeloCsv(QIODevice& device, const KeloProject& project);
// Through QSaveFile.
SaveResult SaveKeloCsv(const KeloProject& project, const QString& path);

}  // namespace kelo
