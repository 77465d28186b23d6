#pragma once
// Batch mode of the three programs: they run without a window when the first argument starts
// with "--"; messages go to standard error as UTF-8 lines.

#include <QString>
#include <QStringList>

bool IsBatchCommandLine(const QStringList& args);
void PrintErrLine(const QString& text);
