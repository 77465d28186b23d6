// "Refinar" in the window, driven as a user would on the offscreen platform: the option beside
// "RETROANALISAR", the entry of the "RETROANALISAR TODAS >>" menu, Esc during a refinement, and
// the "no limite" flag in the structure grid.
#include "curvalis/retroanalisedlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "common/fields.h"
#include "common/ptbr.h"
#include "curvalis/basin_file.h"
#include "curvalis/curvalis_icons.h"
#include "curvalis/refinement.h"
#include "curvalis/tests/engine_basin.h"
#include "curvalis/tests/typed_project.h"
#include "engine/layered_elastic.h"
#include "grid/ctabela.h"
#include "widgets/status_line.h"

using namespace curvalis;
using namespace curvalistest;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "curvalis_refine_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

const double kOffsets[9] = {0, 20, 30, 45, 60, 90, 120, 150, 180};

// A project of `copies` basins measured exactly on 10 cm asphalt, 20 cm granular of `granular`
// MPa and a 110 MPa subgrade (4100 kgf, plate of 15 cm); with `structure` each basin holds it as
// an accepted result of quality Fair.
QString WriteProject(const QTemporaryDir& dir, double asphalt, double granular, int copies,
                     const QString& structure = {}) {
    LayerList layers;
    layers.count = 3;
    const double h[] = {10, 20, 0}, e[] = {asphalt, granular, 110}, nu[] = {0.30, 0.40, 0.45};
    for (size_t k = 0; k < 3; ++k) {
        layers.layer[k].thickness = h[k];
        layers.layer[k].modulus = e[k];
        layers.layer[k].poisson = nu[k];
        layers.layer[k].bond = 0;
    }
    const curvalistest::EngineBasinResult measured = curvalistest::EngineBasin(layers, 9);
    EXPECT_EQ(measured.code, 0);

    BasinSet set;
    set.sectionName = QStringLiteral("Trecho sintético");
    set.plateRadius = Radius(QStringLiteral("15,0"));
    set.sensorCount = 9;
    for (size_t i = 0; i < 9; ++i) set.offsetsCm[i] = static_cast<int>(kOffsets[i]);
    for (int b = 0; b < copies; ++b) {
        DeflectionBasin basin;
        basin.numberText = QString::number(b + 1);
        basin.stationText = QStringLiteral("Estaca: %1 + 0m").arg(b + 1);
        QString line = QStringLiteral("E%1;25;30;4100,00;%1;0;D;E").arg(b + 1);
        for (size_t i = 0; i < 9; ++i)
            line += u';' + ptbr::format("%1.3f", measured.deflections[i]);
        basin.reading = Line(line);
        if (!structure.isEmpty()) {
            basin.structure = Structure(structure);
            basin.result = Result(u"0,080;1;1;1;1;1;1;1;1;1", 9);
            basin.quality = FitQuality::Fair;
        }
        set.basins.append(basin);
    }
    const QString path = dir.filePath(QStringLiteral("sintetico.bac"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(WriteBasinProject(f, set));
    return path;
}

QString Structure(int asphalt, int granular) {
    return QStringLiteral(
               "3;1;Camadas Asfálticas;10,0;%1;0,30;NÃO ADERIDO;2;Camadas Granulares;20,0;%2;"
               "0,40;NÃO ADERIDO;3;Subleito;0;120;0,45;-;")
        .arg(asphalt)
        .arg(granular);
}

struct Window {
    ScriptedPrompter prompter;
    CRetroAnaliseDlg dlg{&prompter};
    explicit Window(const QString& path = {}) {
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.startUp(path);
        QApplication::processEvents();
    }
    GridModel& structure() { return *dlg.structureTable()->model(); }
    double modulus(int layer) { return structure().cellNumber(layer, kColModulus); }
    QAction* refineEntry() {
        for (QAction* a : dlg.runAllMenuEntries())
            if (a->text() == QStringLiteral("Refinar")) return a;
        return nullptr;
    }
};

}  // namespace

TEST(curvalis_RefineWindow, TheOptionBesideTheButtonRefinesAfterTheSearch) {
    App();
    {
        Window empty;
        EXPECT_EQ(empty.dlg.refineOption()->text(), QStringLiteral("Refinar"));
        EXPECT_FALSE(empty.dlg.refineOption()->isEnabled());
    }
    QTemporaryDir dir;
    const QString path = WriteProject(dir, 3500, 320, 1);
    const double known[] = {3500, 320, 110};
    for (bool refine : {false, true}) {
        Window w(path);
        QCheckBox* option = w.dlg.refineOption();
        ASSERT_TRUE(option->isEnabled());
        ASSERT_FALSE(option->isChecked());
        // Beside "RETROANALISAR", on its row, to its left.
        EXPECT_EQ(option->geometry().center().y(), w.dlg.runButton()->geometry().center().y());
        EXPECT_LT(option->geometry().right(), w.dlg.runButton()->geometry().left());
        if (refine) QTest::mouseClick(option, Qt::LeftButton);
        EXPECT_EQ(option->isChecked(), refine);
        QTest::keyClick(&w.dlg, Qt::Key_F2);
        QApplication::processEvents();
        // The default structure (5000/400/150): the search alone stops far from the known
        // moduli on the granular layer; the refinement lands on them.
        const double granular = w.modulus(2);
        if (refine) {
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(w.modulus(k + 1), known[k], 0.005 * known[k]) << k;
        } else {
            EXPECT_GT(std::abs(granular - 320), 0.05 * 320);
        }
        const DeflectionBasin& b = w.dlg.controller().project().basins[0];
        EXPECT_EQ(shownStructureOf(b).layers[1].modulus.value(), granular);
        EXPECT_EQ(b.quality, FitQuality::Good);
        EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
        EXPECT_TRUE(w.prompter.shown.empty());
    }
}

TEST(curvalis_RefineWindow, RefinarInTheBatchMenuFlagsAModulusAtItsBound) {
    App();
    QTemporaryDir dir;
    // Measured on a granular layer of 900 MPa, beyond the granular range (21 to 552 MPa).
    Window w(WriteProject(dir, 3000, 900, 2, Structure(3000, 500)));
    // Before: no flag, and the flag column takes no room.
    EXPECT_EQ(w.structure().cols(), kStructureGridCols);
    EXPECT_EQ(w.structure().text(0, kColAtBound), QStringLiteral("LIMITE"));
    EXPECT_TRUE(w.structure().text(2, kColAtBound).isEmpty());
    EXPECT_EQ(w.dlg.structureTable()->cellRect(1, kColAtBound).width(), 0);

    QStringList entries;
    for (QAction* a : w.dlg.runAllMenuEntries())
        if (!a->isSeparator()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Todas as bacias", "Bacias não calculadas", "Refinar"}));
    ASSERT_NE(w.refineEntry(), nullptr);
    w.refineEntry()->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(w.prompter.shown.empty());
    for (const DeflectionBasin& b : w.dlg.controller().project().basins) {
        const BasinStructure s = shownStructureOf(b);
        EXPECT_EQ(s.layers[1].modulus.text(), QStringLiteral("552"));
        // The stored structure keeps its six cells per layer.
        EXPECT_EQ(Text(b.structure).count(u';'), 1 + 3 * 6);
    }
    // The last basin refined is shown: its granular modulus on the bound, flagged.
    EXPECT_EQ(w.structure().text(2, kColModulus), QStringLiteral("552"));
    EXPECT_EQ(w.structure().text(2, kColAtBound), QStringLiteral("no limite"));
    EXPECT_TRUE(w.structure().text(1, kColAtBound).isEmpty());
    EXPECT_TRUE(w.structure().text(3, kColAtBound).isEmpty());
    EXPECT_GT(w.dlg.structureTable()->cellRect(2, kColAtBound).width(), 0);
    EXPECT_EQ(w.dlg.controller().progressValue(), 100);

    // Typing another modulus takes the flag away, as it takes the result.
    w.structure().setText(2, kColModulus, QStringLiteral("500"));
    w.dlg.controller().StructureChanged();
    EXPECT_TRUE(w.structure().text(2, kColAtBound).isEmpty());
}

TEST(curvalis_RefineWindow, NothingAnalysedIsSaidAndEscapeStopsTheRefinements) {
    App();
    QTemporaryDir dir;
    {
        Window w(WriteProject(dir, 3500, 320, 1));
        ASSERT_NE(w.refineEntry(), nullptr);
        w.refineEntry()->trigger();
        QApplication::processEvents();
        ASSERT_EQ(w.prompter.shown.size(), 1u);
        EXPECT_EQ(w.prompter.shown[0].text,
                  QString::fromUtf8("Nenhuma bacia foi retroanalisada ainda: o refinamento "
                                    "parte do resultado da busca."));
    }
    Window w(WriteProject(dir, 3500, 320, 6, Structure(3940, 262)));
    QStringList before;
    for (const DeflectionBasin& b : w.dlg.controller().project().basins)
        before << Text(b.structure);
    // Esc typed into the window as the run reaches basin 3, whatever the speed of the build: the
    // key goes through the run's input filter there and then, the question is answered Yes.
    bool escaped = false;
    QObject::connect(&w.dlg.controller(), &RetroAnaliseController::basinSelected, &w.dlg,
                     [&](int basin) {
                         if (basin != 2 || escaped || !w.dlg.running()) return;
                         escaped = true;
                         QTest::keyClick(w.dlg.structureTable(), Qt::Key_Escape);
                     });
    w.refineEntry()->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(escaped);
    EXPECT_EQ(w.prompter.texts(),
              (QStringList{QStringLiteral("Deseja interromper o processo de cálculo?"),
                           QStringLiteral("A retroanálise foi interrompida!")}));
    const QList<DeflectionBasin>& basins = w.dlg.controller().project().basins;
    // The two basins before the Esc were refined towards the measured 3500/320 MPa; the ones
    // after it were never reached.
    for (int i : {0, 1}) {
        const BasinStructure s = shownStructureOf(basins[i]);
        EXPECT_NEAR(s.layers[1].modulus.value(), 320, 0.005 * 320) << i;
    }
    for (int i : {3, 4, 5}) EXPECT_EQ(Text(basins[i].structure), before[i]) << i;
    EXPECT_FALSE(w.dlg.running());
}

TEST(curvalis_RefineWindow, HelpPageStatesTheBoundsInForceAndTheirSource) {
    App();
    QFile page(QStringLiteral(CURVALIS_PROGRAM_DIR "/Ajuda/refinar.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Whole MPa with a space between thousands, as the page writes them.
    const auto mpa = [](double v) {
        QString t = QString::number(static_cast<long long>(v));
        for (qsizetype i = t.size() - 3; i > 0; i -= 3) t.insert(i, u' ');
        return t;
    };
    for (const LayerKind kind :
         {LayerKind::Asphalt, LayerKind::Stabilised, LayerKind::Granular, LayerKind::NaturalSoil}) {
        const ModulusBounds b = boundsForKind(kind);
        const QString range = mpa(b.lower) + QStringLiteral(" a ") + mpa(b.upper);
        EXPECT_TRUE(html.contains(layerKindName(kind))) << layerKindName(kind).toStdString();
        EXPECT_TRUE(html.contains(range)) << range.toStdString();
    }
    // The source is cited by the table's own title; the text may wrap anywhere.
    const QString flat = html.simplified();
    for (const char* words :
         {"no limite",
          "Typical Values of Young's Elastic Modulus and Poisson's Ratio for Pavement Materials",
          "--refine", "Quando refinar"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(words))) << words;
}
