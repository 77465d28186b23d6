#include "common/console.h"

#include <cstdio>

bool IsBatchCommandLine(const QStringList& args) {
    return !args.isEmpty() && args.first().startsWith(QLatin1String("--"));
}

void PrintErrLine(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }
