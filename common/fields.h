#pragma once
#include <QString>
#include <QStringView>

// The n-th (0-based) field of a text whose fields are separated by `separator` (';' in the basin
// files, '|' in the back-analysis records). No quoting. A field beyond the last one is empty.
QString FieldAt(QStringView text, int n, QChar separator = u';');
