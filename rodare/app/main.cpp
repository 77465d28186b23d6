// Rodare: the design program's window, or with "--" options a batch run without any widget.

#include <QCoreApplication>
#include <cstdio>

#include "rodare/app/batch.h"

#ifdef RODARE_WITH_WINDOW
#include <QApplication>
#include <unistd.h>

#include "common/window_start.h"

#include "rodare/app/report_pdf.h"
#include "rodare/app/rodaredlg.h"
#include "rodare/app/splash_window.h"

namespace {

QtMessageHandler g_qtMessages = nullptr;

// Standard error of a batch run carries the program's own messages, which never go through Qt's
// logging. Qt WebEngine, started only to print the PDF, reports how it started (its context, the
// sandbox, the graphics it did without, the page's console) as Qt debug, info and warning
// messages: they are not for the user. Critical and fatal ones still show.
void KeepPrintingEngineQuiet(QtMsgType type, const QMessageLogContext& context,
                             const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_qtMessages)
        g_qtMessages(type, context, text);
}

}  // namespace
#endif

int main(int argc, char** argv) {
    const QStringList args = ProgramArguments(argc, argv);
    if (IsBatchCommandLine(args)) {
#ifdef RODARE_WITH_WINDOW
        if (rodare::BatchWantsPdf(args)) {
            // The PDF is printed by Qt WebEngine, which needs a GUI application; no window is
            // shown, so no display is needed.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
                qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
            // Whoever sets logging rules asks for Qt's messages and gets them.
            if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
                g_qtMessages = qInstallMessageHandler(KeepPrintingEngineQuiet);
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
            QApplication app(argc, argv);
            QCoreApplication::setOrganizationName(QStringLiteral("TRIVEL"));
            QCoreApplication::setApplicationName(QStringLiteral("Rodare"));
            return rodare::RunBatch(args, SaveReportPdf);
        }
#endif
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("TRIVEL"));
        QCoreApplication::setApplicationName(QStringLiteral("Rodare"));
        return rodare::RunBatch(args);
    }
#ifdef RODARE_WITH_WINDOW
    if (!GraphicalSessionAvailable(args))
        return RefuseWithoutGraphicalSession(QStringLiteral("rodare"));
    // The report's browser refuses to start as root with its sandbox; only then is it turned off.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InstallQtTranslations(app);
    QCoreApplication::setOrganizationName(QStringLiteral("TRIVEL"));
    QCoreApplication::setApplicationName(QStringLiteral("Rodare"));
    // No display name: the desktop would add it to the window's own caption.
    // Started with a project file, the program opens it without the opening picture.
    CRodareDlg dlg(rodare::LibraryPaths::standard());
    // The picture comes after the start-up checks: it would hide their questions (a damaged
    // library, a backup to take back) and, while they wait, could not be clicked away.
    if (!dlg.startUp(args.join(u' '))) return 1;
    // Nor does it cover a project just taken back after a crash.
    SplashWindow* splash =
        args.isEmpty() && !dlg.controller().modified() ? new SplashWindow : nullptr;
    dlg.show();
    if (splash) {
        splash->showCentred();
        splash->raise();
    }
    return app.exec();
#else
    // A build without widgets: say how the program can be used.
    std::fputs(rodare::BatchUsage().toUtf8().constData(), stdout);
    return args.isEmpty() ? 0 : 1;
#endif
}
