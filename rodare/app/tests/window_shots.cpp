// Not a test: pictures of the main window for a look, after F2 on the default project (the
// structure page, then each view of the results page and the models page). Run under xvfb-run:
//   QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a rodare_window_shots OUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "rodare/app/plangrafs.h"
#include "rodare/app/rodaredlg.h"

namespace {

// Lets the window (and the report's browser) paint for `ms` milliseconds.
void Wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Uso: rodare_window_shots PASTA\n", stderr);
        return 1;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Rodare"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir library;
    CRodareDlg dlg(
        rodare::LibraryPaths::inFolder(library.path(), QStringLiteral(RODARE_MASTER_FILE)));
    if (!dlg.startUp({})) return 1;
    dlg.show();
    Wait(500);
    dlg.onDesign();
    Wait(500);
    bool saved = dlg.grab().save(out.filePath(QStringLiteral("rodare-estrutura.png")));
    dlg.tabs()->setCurrentIndex(rodare::PageResults);
    Wait(4000);
    saved &= dlg.grab().save(out.filePath(QStringLiteral("rodare-relatorio.png")));
    const char* names[] = {"rodare-danos.png", "rodare-atr.png", "rodare-bacias.png"};
    for (int v = rodare::ResultsController::MonthlyDamage;
         v <= rodare::ResultsController::FieldBasins; ++v) {
        dlg.resultsPage()->viewButton(v)->click();
        Wait(300);
        saved &= dlg.grab().save(out.filePath(QLatin1String(names[v])));
    }
    dlg.tabs()->setCurrentIndex(rodare::PageModels);
    Wait(300);
    saved &= dlg.grab().save(out.filePath(QStringLiteral("rodare-modelagem.png")));
    return saved ? 0 : 1;
}
