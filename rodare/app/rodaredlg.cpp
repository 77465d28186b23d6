#include "rodare/app/rodaredlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/ptbr.h"
#include "rodare/project/rodare_texts.h"
#include "rodare/app/estrutura.h"
#include "rodare/app/structure_controller.h"
#include "rodare/app/fatorveiculodlg.h"
#include "rodare/app/help_window.h"
#include "rodare/app/modelos.h"
#include "rodare/app/plangrafs.h"
#include "rodare/app/propmateriais.h"
#include "grid/ctabela.h"
#include "widgets/about_box.h"
#include "widgets/property_grid.h"
#include "widgets/status_line.h"

using rodare::MainController;

namespace {

// The status icons: a green disc for a saved or new project, an orange one for a changed project.
QIcon StateIcon(const QColor& colour) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawEllipse(QRectF(4.5, 4.5, 15, 15));
    return QIcon(pm);
}

// The program's icon: the layers of a pavement.
QIcon ProgramIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor layers[] = {QColor(60, 60, 60), QColor(150, 120, 80), QColor(200, 170, 110),
                             QColor(170, 140, 100)};
    for (int i = 0; i < 4; ++i) p.fillRect(4, 8 + i * 13, 56, i == 0 ? 9 : 13, layers[i]);
    p.fillRect(10, 11, 14, 3, Qt::white);
    p.fillRect(40, 11, 14, 3, Qt::white);
    return QIcon(pm);
}

// A field the user types into: there Ctrl+A selects the text, as everywhere else on the desktop.
bool IsTextField(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    return false;
}

// The keys the main window takes before the control with the focus sees them.
bool IsWindowKey(const QKeyEvent* k, const QWidget* target) {
    const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    switch (k->key()) {
        case Qt::Key_F1:
        case Qt::Key_F2:
        case Qt::Key_F3:
            return mods == Qt::NoModifier || (k->key() == Qt::Key_F1 && mods == Qt::AltModifier);
        case Qt::Key_A:
            return mods == Qt::ControlModifier && !IsTextField(target);
        // A text field undoes its own typing; elsewhere the keys undo the project's edits.
        case Qt::Key_Z:
            return (mods == Qt::ControlModifier ||
                    mods == (Qt::ControlModifier | Qt::ShiftModifier)) &&
                   !IsTextField(target);
        case Qt::Key_Y:
            return mods == Qt::ControlModifier && !IsTextField(target);
        case Qt::Key_B:
        case Qt::Key_N:
        case Qt::Key_R:
            return mods == Qt::ControlModifier;
        default:
            return false;
    }
}

}  // namespace

CRodareDlg::CRodareDlg(const rodare::LibraryPaths& paths, QWidget* parent)
    : QDialog(parent), m_prompter(this), m_controller(m_prompter, m_monitor, paths) {
    setWindowTitle(MainController::windowCaption());
    setWindowIcon(ProgramIcon());
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_monitor.setWindow(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 0);
    root->setSpacing(2);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(false);
    // Tabs half as wide again as their texts need.
    m_tabs->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 130px; padding: 5px 18px; }"));
    m_structure = new Estrutura(m_controller.project(), m_controller.library(), m_prompter, m_tabs);
    m_models = new Modelos(m_controller.parameters(), m_prompter, m_tabs);
    m_results = new PlanGrafs(m_prompter, m_tabs);
    m_tabs->addTab(m_structure, QStringLiteral("ESTRUTURA"));
    m_tabs->addTab(m_models, QStringLiteral("MODELAGEM"));
    m_tabs->addTab(m_results, QStringLiteral("RESULTADOS"));
    root->addWidget(m_tabs, 1);

    buildStatusLine();
    root->addWidget(m_status);
    m_monitor.setStatusLine(m_status);
    buildMenu();

    m_about = new AboutBox(this, rodare::ProgramText(rodare::TextAboutTitle), windowIcon(), {});
    m_about->hide();

    connect(m_tabs, &QTabWidget::currentChanged, this, &CRodareDlg::onTabChosen);
    connect(m_structure, &Estrutura::changed, this, &CRodareDlg::onProjectChanged);
    connect(m_models, &Modelos::changed, this, &CRodareDlg::onProjectChanged);
    connect(m_structure, &Estrutura::modeRequested, this,
            [this](int mode) { m_controller.newProject(mode); });
    connect(m_structure, &Estrutura::vehicleFactorRequested, this, [this] {
        CFatorVeiculoDlg dlg(m_controller.project().axleMix, m_prompter, this);
        if (dlg.exec() != QDialog::Accepted) return;
        // The FV item's change: the structure page notifies, the main window marks the project.
        m_structure->applyVehicleFactor(dlg.axleMix(), dlg.vehicleFactor());
    });

    connect(m_structure, &Estrutura::propertiesRequested, this, [this](int row) {
        rodare::Project& project = m_controller.project();
        PropMateriais dlg(m_controller.library(), project.mode, m_prompter, this);
        const bool ok = dlg.edit(row, project.layer(row - 1));
        m_structure->applyEditedLayer(row, dlg.result(), ok);
    });

    connect(&m_controller, &MainController::stateChanged, this, &CRodareDlg::paintState);
    connect(&m_controller, &MainController::projectReloaded, this, &CRodareDlg::refreshPages);
    connect(&m_controller, &MainController::projectReplaced, this, [this] {
        m_structure->rebuildForNewProject();
        m_models->setProject(&m_controller.project());
        m_models->refresh();
    });
    connect(&m_controller, &MainController::pageChanged, this, &CRodareDlg::showPage);
    connect(&m_controller, &MainController::summaryChanged, m_structure, &Estrutura::setSummary);
    connect(&m_controller, &MainController::layerThicknessShown, m_structure,
            &Estrutura::setDesignedThickness);
    connect(&m_controller, &MainController::busyChanged, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    connect(&m_controller, &MainController::resultsReset, m_results, &PlanGrafs::reset);
    connect(&m_controller, &MainController::recentFilesChanged, this,
            &CRodareDlg::rebuildRecentFiles);
    connect(&m_controller, &MainController::helpRequested, this, [this](const QString& path) {
        if (!m_help) m_help = new HelpWindow(this);
        m_help->showPage(path);
    });
    connect(&m_controller, &MainController::reportWritten, this,
            [this] { m_results->showResults(m_controller.project(), m_controller.results()); });

    qApp->installEventFilter(this);
    // The opening size is also the smallest: it must fit a 768-pixel-high laptop screen.
    QSize size(1180, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.92);
    resize(size);
}

CRodareDlg::~CRodareDlg() { qApp->removeEventFilter(this); }

bool CRodareDlg::startUp(const QString& commandLine) {
    m_controller.enableAutosave();
    const bool ok = m_controller.startUp(commandLine);
    paintState();
    return ok;
}

QAction* CRodareDlg::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void CRodareDlg::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    const auto add = [this](QMenu* menu, const char* name, const QString& text,
                            const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    MainController& c = m_controller;
    QMenu* file = bar->addMenu(rodare::ProgramText(rodare::TextMenuProject));
    file->setObjectName(QStringLiteral("projectMenu"));
    add(file, "newPavement", rodare::ProgramText(rodare::TextMenuNewPavement),
        QKeySequence(Qt::CTRL | Qt::Key_N), [&c] { c.newPavement(); });
    // "R&eforço": R is the mnemonic of "Sai&r" in the same menu.
    QMenu* reinforcement = file->addMenu(rodare::ProgramText(rodare::TextMenuReinforcement));
    add(reinforcement, "newReinforcement", rodare::ProgramText(rodare::TextMenuNewData), {},
        [&c] { c.newReinforcement(); });
    add(reinforcement, "importBackAnalysis",
        rodare::ProgramText(rodare::TextMenuImportBackAnalysis), {},
        [&c] { c.importBackAnalysis(); });
    file->addSeparator();
    add(file, "open", rodare::ProgramText(rodare::TextMenuOpen), QKeySequence(Qt::CTRL | Qt::Key_A),
        [&c] { c.open(); });
    add(file, "save", rodare::ProgramText(rodare::TextMenuSave), QKeySequence(Qt::CTRL | Qt::Key_B),
        [&c] { c.save(); });
    add(file, "saveAs", rodare::ProgramText(rodare::TextMenuSaveAs), {}, [&c] { c.saveAs(); });
    m_recentSeparator = file->addSeparator();
    m_projectMenu = file;
    // Alt+F4 is the window manager's key; the label only says so.
    add(file, "exit", rodare::ProgramText(rodare::TextMenuExit), {}, [this] { close(); });

    QMenu* edit = bar->addMenu(rodare::ProgramText(rodare::TextMenuEdit));
    m_undo = add(edit, "undo", rodare::ProgramText(rodare::TextMenuUndo),
                 QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { onUndo(false); });
    m_redo = add(edit, "redo", rodare::ProgramText(rodare::TextMenuRedo),
                 QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { onUndo(true); });
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    add(edit, "showStructure", rodare::ProgramText(rodare::TextMenuStructure), {},
        [&c] { c.selectPage(rodare::PageStructure); });
    add(edit, "showModels", rodare::ProgramText(rodare::TextMenuModels), {},
        [&c] { c.selectPage(rodare::PageModels); });
    edit->addSeparator();
    add(edit, "restoreLibrary", rodare::ProgramText(rodare::TextMenuRestoreLibrary), {},
        [&c] { c.restoreLibrary(); });

    QMenu* analysis = bar->addMenu(rodare::ProgramText(rodare::TextMenuAnalysis));
    add(analysis, "design", rodare::ProgramText(rodare::TextMenuDesign), QKeySequence(Qt::Key_F2),
        [this] { onDesign(); });
    add(analysis, "evaluate", rodare::ProgramText(rodare::TextMenuEvaluate),
        QKeySequence(Qt::Key_F3), [this] { onEvaluate(); });
    analysis->addSeparator();
    add(analysis, "exportKelo", rodare::ProgramText(rodare::TextMenuExportKelo), {},
        [&c] { c.exportToKelo(); });
    add(analysis, "results", rodare::ProgramText(rodare::TextMenuResults),
        QKeySequence(Qt::CTRL | Qt::Key_R), [&c] { c.selectPage(rodare::PageResults); });

    QMenu* help = bar->addMenu(rodare::ProgramText(rodare::TextMenuHelp));
    add(help, "help", rodare::ProgramText(rodare::TextMenuHelpContents), QKeySequence(Qt::Key_F1),
        [&c] { c.help(); });
    // The desktops this runs on have no window menu a program can add to: "Sobre o Rodare..."
    // lives here.
    add(help, "about", rodare::ProgramText(rodare::TextMenuAbout),
        QKeySequence(Qt::ALT | Qt::Key_F1), [this] { showAbout(); });
    rebuildRecentFiles();
}

void CRodareDlg::rebuildRecentFiles() {
    for (QAction* a : std::as_const(m_recentActions)) {
        m_projectMenu->removeAction(a);
        delete a;
    }
    m_recentActions.clear();
    const QStringList files = m_controller.recentFiles();
    QAction* before = m_recentSeparator;
    for (int i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName().replace(u'&', QStringLiteral("&&"));
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), m_projectMenu);
        a->setObjectName(QStringLiteral("recent%1").arg(i));
        a->setToolTip(QDir::toNativeSeparators(files[i]));
        a->setStatusTip(a->toolTip());
        connect(a, &QAction::triggered, this, [this, i] { m_controller.openRecent(i); });
        m_projectMenu->insertAction(before, a);
        m_recentActions << a;
    }
    if (!files.isEmpty()) {
        QAction* sep = new QAction(m_projectMenu);
        sep->setSeparator(true);
        m_projectMenu->insertAction(before, sep);
        m_recentActions << sep;
    }
}

void CRodareDlg::buildStatusLine() {
    m_status = new StatusLine(this);
    m_status->setPartEdges(
        {StatusLine::fraction(0.03), StatusLine::fraction(0.48), StatusLine::fraction(0.60)});
    m_status->setIconPart(0);
    // Index 0: changed, index 1: saved or new.
    m_status->setIcons({StateIcon(QColor(240, 150, 40)), StateIcon(QColor(70, 170, 80))});
    m_status->setProgressPart(3);
    m_status->setProgressRange(0, 100);
    m_status->setProgressValue(0);
}

void CRodareDlg::paintState() {
    setWindowTitle(m_controller.windowTitle());
    setWindowFilePath(m_controller.filePath());
    if (m_controller.fatal() && !m_closing) {
        // The library cannot be used (the user has been told): the program ends.
        m_closing = true;
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(1); });
        return;
    }
    m_status->setIconIndex(m_controller.statusIcon());
    if (m_controller.statusIsPath()) {
        // 0,47 of the client width at 96 dpi, as the part grows with the window.
        m_status->setPath(1, m_controller.statusFileText());
    } else {
        m_status->setText(1, m_controller.statusFileText());
    }
    m_status->setText(2, m_controller.statusModeText());
    if (!m_controller.analysed() && !m_monitor.running()) m_status->setProgressValue(0);
    m_undo->setEnabled(m_controller.canUndo());
    m_redo->setEnabled(m_controller.canRedo());
    m_results->controller().setExportName(m_controller.exportBaseName());
}

void CRodareDlg::onUndo(bool redo) {
    if (m_monitor.running()) return;
    // A value typed but not yet committed is an edit of its own, the first to be undone.
    commitPendingEdits();
    // The traffic grid hands its value over queued: it must reach the project first.
    QCoreApplication::sendPostedEvents(&m_structure->controller(), QEvent::MetaCall);
    redo ? m_controller.redo() : m_controller.undo();
}

void CRodareDlg::commitPendingEdits() {
    m_structure->layerTable()->commitEdit();
    m_structure->trafficGrid()->commitEdit();
    m_structure->layerGrid()->commitEdit();
}

void CRodareDlg::refreshPages() {
    m_structure->refresh();
    m_models->setProject(&m_controller.project());
    m_models->reload();
}

void CRodareDlg::showPage(int page) {
    m_showingPage = true;
    m_tabs->setCurrentIndex(page);
    m_showingPage = false;
    if (page == rodare::PageModels) {
        m_models->setProject(&m_controller.project());
        m_models->refresh();
    }
}

void CRodareDlg::onTabChosen(int index) {
    if (m_showingPage) return;
    // The controller answers with pageChanged: the chosen page, or the previous one again.
    m_controller.selectPage(index);
}

void CRodareDlg::onProjectChanged() { m_controller.projectChanged(); }

void CRodareDlg::runAnalysis(bool design) {
    if (m_monitor.running()) return;
    // A value typed but not yet committed counts in the run, as it would after a click elsewhere.
    commitPendingEdits();
    m_monitor.begin();
    const int code = design ? m_controller.design() : m_controller.evaluate();
    m_monitor.end();
    paintState();
    // A close during the run: the run has asked to cancel; the normal exit follows.
    if (m_monitor.closeStillWanted(code == rodare::CodeCancelled)) close();
}

void CRodareDlg::onDesign() { runAnalysis(true); }
void CRodareDlg::onEvaluate() { runAnalysis(false); }

void CRodareDlg::showAbout() {
    // The library version is read anew: a restore may have changed it.
    delete m_about;
    m_about = new AboutBox(this, rodare::ProgramText(rodare::TextAboutTitle), windowIcon(),
                           m_controller.aboutLines());
    m_about->setLink(rodare::ProgramText(rodare::TextAboutHelpLink),
                     [this] { m_controller.help(); });
    m_about->setModal(false);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

bool CRodareDlg::eventFilter(QObject* watched, QEvent* e) {
    // The window's keys win over the pages' controls, which could keep one for themselves; a
    // text field keeps Ctrl+A.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && IsWindowKey(static_cast<QKeyEvent*>(e), w)) {
            e->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void CRodareDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The window cannot be made smaller than it opened.
    if (!m_sizeFixed) {
        setMinimumSize(size());
        m_sizeFixed = true;
    }
}

void CRodareDlg::keyPressEvent(QKeyEvent* e) {
    // Enter would press a page's button (the dialog's default-button rule) and Esc would close.
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

void CRodareDlg::closeEvent(QCloseEvent* e) {
    if (m_monitor.running()) {
        e->ignore();
        return;
    }
    if (m_closing || m_controller.requestExit()) {
        m_closing = true;
        e->accept();
        QDialog::done(QDialog::Rejected);
    } else {
        e->ignore();
    }
}
