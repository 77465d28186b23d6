#include <QCoreApplication>
#include <cstdio>

#include "rodare/app/batch.h"

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (IsBatchCommandLine(args)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("TRIVEL"));
        QCoreApplication::setApplicationName(QStringLiteral("Rodare"));
        return rodare::RunBatch(args);
    }
    // The window is not part of this build yet: say how the program can be used.
    std::fputs(rodare::BatchUsage().toUtf8().constData(), stdout);
    return args.isEmpty() ? 0 : 1;
}
