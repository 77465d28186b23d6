#include "kelo/kelo_controller.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/ptbr.h"
#include "kelo/csv_export.h"
#include "kelo/kelo_file.h"
#include "kelo/kelo_texts.h"

using namespace kelo;
using Answer = Prompter::Answer;

namespace {
QString Data(const char* name) { return QStringLiteral(SUITE_TEST_DATA_DIR "/") + name; }

struct Fixture {
    ScriptedPrompter prompter;
    KeloController c{prompter};
    QTemporaryDir dir;
    NullRunMonitor monitor;
    Fixture() { c.startUp({}); }
    KeloProject& p() { return c.project(); }
    QString panel(int id) const {
        for (const auto& it : c.panelItems())
            if (it.id == id) return it.value;
        return "?";
    }
    const KeloController::PanelItem* item(int id) const {
        static QVector<KeloController::PanelItem> items;
        items = c.panelItems();
        for (const auto& it : items)
            if (it.id == id) return &it;
        return nullptr;
    }
    // A user edit of a layer cell, as the grid reports it.
    void typeInLayer(int row, int col, const QString& text) {
        p().layers.setCurrentCell(row, col);
        p().layers.gridKey(GridModel::Key::Character, text);
        p().layers.commitEdit();
    }
};
}  // namespace

TEST(kelo_Controller, NewProjectState) {
    Fixture f;
    EXPECT_EQ(f.c.windowCaption(), "Kelo v.2.4.2 (jun/2020)");
    EXPECT_EQ(f.c.fileStatusText(), "Estrutura Inicial");
    EXPECT_FALSE(f.c.showsChangedState());
    EXPECT_FALSE(f.c.exportAvailable());
    EXPECT_TRUE(f.p().askForName);
    EXPECT_EQ(f.p().layerCount(), 4);
    EXPECT_EQ(f.p().layers.text(1, ColModulus), "4500");
    EXPECT_EQ(f.p().layers.text(4, ColPoisson), "0,40");
    EXPECT_EQ(f.p().layers.text(3, 0), "3");
    EXPECT_EQ(f.p().layers.highlightedRow(), 1);
    EXPECT_EQ(f.c.listIndex(), 0);
    EXPECT_EQ(f.p().load.type, StandardAxle);
    EXPECT_EQ(f.c.panelGroupName(), "Eixo padrão rodoviário");
    EXPECT_EQ(f.panel(PanelWheels), "4");
    EXPECT_EQ(f.panel(PanelWheelLoad), "2,05");
    EXPECT_EQ(f.panel(PanelArea), "366,07");
    EXPECT_EQ(f.panel(PanelRadius), "10,79");
    EXPECT_EQ(f.panel(PanelAnalysis), "Semi-eixo");
    EXPECT_TRUE(f.prompter.shown.empty());
    const QStringList about = f.c.aboutLines();
    ASSERT_EQ(about.size(), 3);
    EXPECT_EQ(about[0], "Kelo - Módulo de cálculo de tensões e deformações");
    EXPECT_EQ(about[1], "versão: 2.4.2 (jun/2020)");
}

TEST(kelo_Controller, TypingAThicknessMarksTheChangeAndDropsResults) {
    Fixture f;
    f.p().points.setText(1, 1, "0");
    f.p().points.setText(1, 2, "0");
    f.p().points.setText(1, 3, "10");
    ASSERT_TRUE(f.c.calculate(f.monitor));
    EXPECT_TRUE(f.c.exportAvailable());
    EXPECT_FALSE(f.p().points.text(1, 9).isEmpty());
    f.typeInLayer(2, ColThickness, "2");
    EXPECT_EQ(f.p().layers.text(2, ColThickness), "2");
    EXPECT_TRUE(f.c.showsChangedState());
    EXPECT_FALSE(f.c.exportAvailable());
    EXPECT_TRUE(f.p().points.text(1, 9).isEmpty());
    EXPECT_EQ(f.p().points.text(1, 3), "10");
    EXPECT_TRUE(f.c.timeStatusText().isEmpty());
    EXPECT_EQ(f.c.progressValue(), 0);
}

TEST(kelo_Controller, LoadPanelEditsAndReverts) {
    Fixture f;
    f.c.loadPanelChanged(PanelPressure, "0");
    EXPECT_EQ(f.panel(PanelPressure), "0,56");
    EXPECT_DOUBLE_EQ(f.p().load.loads.pressure, 0.56);
    EXPECT_TRUE(f.c.showsChangedState());
    // 2,5 t per wheel → 10 t on the axle; at 0,56 MPa 446,43 cm² and 11,92 cm.
    f.c.loadPanelChanged(PanelWheelLoad, "2,5");
    EXPECT_DOUBLE_EQ(f.p().load.axleLoad, 10.0);
    EXPECT_EQ(f.panel(PanelAxleLoad), "10,00");
    EXPECT_EQ(f.panel(PanelArea), "446,43");
    EXPECT_EQ(f.panel(PanelRadius), "11,92");
    f.c.loadPanelChanged(PanelAxleLoad, "-3");
    EXPECT_EQ(f.panel(PanelAxleLoad), "10,00");  // the value in force, not the one of the build
    EXPECT_DOUBLE_EQ(f.p().load.axleLoad, 10.0);
    f.c.loadPanelChanged(PanelLx, "200,5");
    EXPECT_DOUBLE_EQ(f.p().load.track, 200.5);
    f.c.loadPanelChanged(PanelTx, "-1");
    EXPECT_DOUBLE_EQ(f.p().load.wheelSpacing, 32.4);
    f.c.loadPanelChanged(PanelAnalysis, "Eixo Completo");
    EXPECT_EQ(f.p().load.fullAxle, 1);
}

// New project, "Pressão" 0,70 then 0: the refused 0 brings back 0,70, the pressure calculated with.
TEST(kelo_Controller, ARefusedPanelValueShowsTheValueInForce) {
    Fixture f;
    f.c.loadPanelChanged(PanelPressure, "0,70");
    f.c.loadPanelChanged(PanelPressure, "0");
    EXPECT_EQ(f.panel(PanelPressure), "0,70");
    EXPECT_EQ(ptbr::parseNumber(f.panel(PanelPressure)), f.p().load.loads.pressure);
    // 8,2 t over four wheels at 0,70 MPa: 2,05 / 0,70 × 100 = 292,857 cm², √(A/π) = 9,655 cm.
    EXPECT_EQ(f.panel(PanelArea), "292,86");
    EXPECT_EQ(f.panel(PanelRadius), "9,66");
    // Under the centre of a wheel at the surface the vertical stress is the contact pressure.
    f.p().points.setText(1, 1, "16,2");
    f.p().points.setText(1, 2, "0");
    f.p().points.setText(1, 3, "0");
    ASSERT_TRUE(f.c.calculate(f.monitor));
    EXPECT_NEAR(ptbr::parseNumber(f.p().points.text(1, 9)), 0.70, 5e-6);

    // The same for every editable number, each refused after an accepted one.
    struct Case {
        int id;
        const char *accepted, *refused, *shown;
        double LoadConfiguration::*field;
    };
    const Case cases[] = {
        {PanelAxleLoad, "9,5", "0", "9,50", &LoadConfiguration::axleLoad},
        {PanelWheelLoad, "2,5", "0", "2,50", nullptr},
        {PanelTy, "130", "-1", "130,00", &LoadConfiguration::axleSpacing},
        {PanelTx, "30,25", "-5", "30,25", &LoadConfiguration::wheelSpacing},
        {PanelLx, "190,125", "-2", "190,125", &LoadConfiguration::track},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        f.c.loadPanelChanged(k.id, k.accepted);
        f.c.loadPanelChanged(k.id, k.refused);
        EXPECT_EQ(f.panel(k.id), k.shown);
        const double used = k.field ? f.p().load.*k.field : WheelLoadOf(f.p().load);
        EXPECT_EQ(ptbr::parseNumber(f.panel(k.id)), used);
    }
    // The wheel load follows the axle load it is derived from: 10 t over four wheels.
    EXPECT_EQ(f.panel(PanelAxleLoad), "10,00");
}

TEST(kelo_Controller, ChoosingALoadType) {
    Fixture f;
    f.c.loadPanelChanged(PanelAnalysis, "Eixo Completo");
    f.c.loadPanelChanged(PanelLx, "190");
    f.p().modified = false;
    f.c.selectLoadType(0);  // the entry already chosen
    EXPECT_FALSE(f.p().modified);
    EXPECT_EQ(f.p().load.fullAxle, 1);
    EXPECT_DOUBLE_EQ(f.p().load.track, 190);
    f.c.selectLoadType(4);  // two dual axles: four wheels per side
    EXPECT_TRUE(f.p().modified);
    EXPECT_EQ(f.p().load.fullAxle, 0);
    EXPECT_DOUBLE_EQ(f.p().load.track, 181);
    EXPECT_EQ(f.panel(PanelWheels), "8");
    // The full axle is not offered where both sides exceed six loads, and the panel says why.
    const auto* analysis = f.item(PanelAnalysis);
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->options, QStringList{"Semi-eixo"});
    EXPECT_TRUE(analysis->description.contains("6 cargas"));
    f.c.loadPanelChanged(PanelAnalysis, "Eixo Completo");
    EXPECT_EQ(f.p().load.fullAxle, 0);
    f.c.selectLoadType(-1);  // nothing selected: the remembered entry stays
    EXPECT_EQ(f.c.listIndex(), 4);
}

TEST(kelo_Controller, PanelRowsSayHowEachItemIsEdited) {
    Fixture f;
    const PropertyRows rows = f.c.panelRows();
    ASSERT_GT(rows.size(), 1);
    EXPECT_TRUE(rows[0].group);
    EXPECT_EQ(rows[0].label, f.c.panelGroupName());
    for (int i = 1; i < rows.size(); ++i) {
        const PropertyRow& r = rows[i];
        EXPECT_EQ(r.parent, 0) << r.id;
        const bool computed = r.id == PanelWheels || r.id == PanelArea || r.id == PanelRadius;
        EXPECT_EQ(r.readOnly, computed) << r.id;
        if (r.id == PanelAnalysis)
            EXPECT_FALSE(r.options.isEmpty());
        else
            EXPECT_EQ(r.number, !computed) << r.id;
    }
}

TEST(kelo_Controller, StrainColumnsAreWider) {
    // Columns 13–18 and 22–24 hold the strains in exponent form.
    for (int c = 1; c <= 26; ++c) {
        const bool strain = (c >= 13 && c <= 18) || (c >= 22 && c <= 24);
        EXPECT_EQ(KeloController::pointColumnWidth(c), strain ? 1400 : 1200) << c;
    }
    EXPECT_EQ(KeloController::pointColumnWidth(0), 600);
}

TEST(kelo_Controller, StructureMenuOffers) {
    Fixture f;
    struct Case {
        int highlighted;
        bool insert, remove;
    };
    for (const Case& k : {Case{1, true, false}, Case{2, true, true}, Case{4, false, false}}) {
        f.p().layers.setCurrentCell(k.highlighted, 2);
        EXPECT_EQ(f.p().layers.highlightedRow(), k.highlighted);
        EXPECT_EQ(f.c.canInsertLayer(), k.insert) << k.highlighted;
        EXPECT_EQ(f.c.canDeleteLayer(), k.remove) << k.highlighted;
    }
    f.p().layers.setCurrentCell(2, 2);
    f.c.insertLayerBelow();
    ASSERT_EQ(f.p().layerCount(), 5);
    EXPECT_EQ(f.p().layers.text(3, ColThickness), "20,0");
    EXPECT_EQ(f.p().layers.text(3, ColModulus), "200");
    EXPECT_EQ(f.p().layers.text(4, ColModulus), "300");
    EXPECT_EQ(f.p().layers.text(5, 0), "5");
    EXPECT_TRUE(f.p().modified);
    for (int i = 0; i < 3; ++i) f.c.insertLayerBelow();
    EXPECT_EQ(f.p().layerCount(), 8);
    EXPECT_FALSE(f.c.canInsertLayer());  // eight layers
    f.p().layers.setCurrentCell(3, 1);
    f.c.deleteSelectedLayer();
    EXPECT_EQ(f.p().layerCount(), 7);
    EXPECT_EQ(f.p().layers.highlightedRow(), 1);
    EXPECT_EQ(f.p().layers.text(7, 0), "7");
    // Two layers left: nothing to delete.
    f.prompter.answers = {Answer::No};  // do not save the changes
    ASSERT_TRUE(f.c.newProject());
    f.p().layers.setCurrentCell(2, 1);
    f.c.deleteSelectedLayer();
    f.p().layers.setCurrentCell(2, 1);
    f.c.deleteSelectedLayer();
    EXPECT_EQ(f.p().layerCount(), 2);
    f.p().layers.setCurrentCell(1, 1);
    EXPECT_FALSE(f.c.canDeleteLayer());
}

TEST(kelo_Controller, BehaviourToggle) {
    Fixture f;
    f.c.toggleBehaviour(2);
    EXPECT_EQ(f.p().layers.text(2, ColBehaviour), "NÃO LINEAR");
    EXPECT_EQ(f.p().layers.text(2, ColModulus), "(--)");
    EXPECT_TRUE(f.p().modified);
    f.c.toggleBehaviour(2);
    EXPECT_EQ(f.p().layers.text(2, ColBehaviour), "LINEAR");
    EXPECT_EQ(f.p().layers.text(2, ColModulus), "0,0");
}

TEST(kelo_Controller, GeneratedPointsAndClearing) {
    Fixture f;
    f.p().points.setText(60, 1, "1");  // below the generated rows: kept
    f.c.generatePoints();
    // Four layers: 6 depths × 1 lateral × 9 horizontal positions.
    EXPECT_EQ(f.p().points.text(1, 1), "0,0000");
    EXPECT_EQ(f.p().points.text(2, 1), "2,7027");
    EXPECT_EQ(f.p().points.text(3, 1), "5,4044");
    EXPECT_EQ(f.p().points.text(5, 1), "26,9956");
    EXPECT_EQ(f.p().points.text(9, 1), "107,0000");
    EXPECT_EQ(f.p().points.text(10, 3), "3,7500");
    EXPECT_EQ(f.p().points.text(54, 3), "60,5000");
    EXPECT_TRUE(f.p().points.text(55, 1).isEmpty());
    EXPECT_EQ(f.p().points.text(60, 1), "1");
    f.prompter.answers = {Answer::No};
    f.c.clearPointTable();
    EXPECT_EQ(f.prompter.texts().back(),
              "A tabela dos resultados será totalmente apagada! Apagar tudo?");
    EXPECT_EQ(f.prompter.shown.back().icon, Prompter::Icon::Warning);
    EXPECT_EQ(f.p().points.text(1, 1), "0,0000");
    f.c.toggleFrozenCoordinates();  // clearing works with the coordinates frozen too
    EXPECT_TRUE(f.c.coordinatesFrozen());
    f.c.clearPointTable();  // Yes
    EXPECT_TRUE(f.p().points.text(1, 1).isEmpty());
    EXPECT_TRUE(f.p().points.text(60, 1).isEmpty());
    EXPECT_EQ(f.p().points.text(60, 0), "60");
    f.prompter.answers = {Answer::No};
    ASSERT_TRUE(f.c.newProject());
    EXPECT_FALSE(f.c.coordinatesFrozen());
}

TEST(kelo_Controller, SaveQuestionsAndNames) {
    Fixture f;
    const QString path = f.dir.filePath("obra.pKL");
    f.c.loadPanelChanged(PanelLx, "190");
    // New with changes: Cancel keeps everything.
    f.prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(f.c.newProject());
    EXPECT_EQ(f.prompter.texts().back(), "Deseja salvar as alterações da análise ?");
    EXPECT_DOUBLE_EQ(f.p().load.track, 190);
    // Exit: Yes, then a cancelled file dialog: the window stays open.
    EXPECT_FALSE(f.c.requestExit());
    EXPECT_EQ(f.prompter.texts().back(), "O arquivo não foi salvo!!!");
    // Save with a name.
    f.prompter.fileNames = {path};
    EXPECT_TRUE(f.c.save());
    EXPECT_FALSE(f.p().modified);
    EXPECT_EQ(f.c.fileStatusText(), path);
    EXPECT_TRUE(QFile::exists(path));
    // Save as, cancelled: the message, and the next save goes to the same file unasked.
    f.c.loadPanelChanged(PanelLx, "195");
    EXPECT_FALSE(f.c.saveAs());
    EXPECT_EQ(f.prompter.texts().back(), "O arquivo não foi salvo!!!");
    EXPECT_TRUE(f.c.save());
    EXPECT_TRUE(f.prompter.fileNames.empty());
    KeloProject back;
    ASSERT_TRUE(OpenKeloFile(back, path));
    EXPECT_DOUBLE_EQ(back.load.track, 195);
    // Unchanged: exit asks nothing.
    const auto shown = f.prompter.shown.size();
    EXPECT_TRUE(f.c.requestExit());
    EXPECT_EQ(f.prompter.shown.size(), shown);
}

TEST(kelo_Controller, FailedSaveKeepsTheProjectModified) {
    Fixture f;
    f.c.markChanged();
    f.prompter.fileNames = {f.dir.filePath("no/such/folder/obra.pKL")};
    EXPECT_FALSE(f.c.save());
    EXPECT_EQ(f.prompter.texts().back(), "ERRO 3\nProblemas para salvar o arquivo!\n" +
                                             f.dir.filePath("no/such/folder/obra.pKL") +
                                             ": No such file or directory");
    EXPECT_EQ(f.prompter.shown.back().icon, Prompter::Icon::Error);
    EXPECT_EQ(f.prompter.shown.back().caption, "Kelo");
    EXPECT_TRUE(f.p().modified);
}

TEST(kelo_Controller, OpeningFiles) {
    Fixture f;
    f.c.startUp("\"" + Data("version2014_no_density.pKL") + "\"");
    EXPECT_EQ(f.c.fileStatusText(), Data("version2014_no_density.pKL"));
    EXPECT_EQ(f.p().layerCount(), 3);
    EXPECT_EQ(f.c.listIndex(), 3);
    EXPECT_EQ(f.c.panelGroupName(), "Eixo duplo");
    EXPECT_EQ(f.panel(PanelAxleLoad), "10,00");
    EXPECT_FALSE(f.p().askForName);
    // A broken file: the message, and the open project stays, name included.
    f.prompter.fileNames = {Data("truncated_in_points.pKL")};
    EXPECT_FALSE(f.c.open());
    EXPECT_EQ(f.prompter.texts().back(), "ERRO 4\nProblemas para abrir o arquivo!");
    EXPECT_EQ(f.p().layerCount(), 3);
    EXPECT_EQ(f.c.fileStatusText(), Data("version2014_no_density.pKL"));
    // The design program's file: points ready, progress full.
    EXPECT_TRUE(f.c.openFile(Data("type3001_standard_axle.pKL")));
    // The standard axle (3001) is named as itself in the list, the panel and the export.
    EXPECT_EQ(f.c.listIndex(), 0);
    EXPECT_EQ(T(LoadPresets()[0].type), "Eixo padrão rodoviário");
    EXPECT_EQ(f.c.panelGroupName(), "Eixo padrão rodoviário");
    EXPECT_TRUE(KeloCsv(f.p()).contains("\r\nTipo:;Eixo padr\xe3o rodovi\xe1rio\r\n"));
    EXPECT_TRUE(f.c.exportAvailable());
    EXPECT_EQ(f.c.progressValue(), 2);
    EXPECT_EQ(f.c.progressMaximum(), 2);
    EXPECT_TRUE(f.c.calculate(f.monitor));
    EXPECT_FALSE(f.p().points.text(2, 15).trimmed().isEmpty());
}

TEST(kelo_Controller, CalculationMessagesAndExport) {
    Fixture f;
    EXPECT_FALSE(f.c.calculate(f.monitor));
    EXPECT_EQ(f.prompter.texts().back(), "Insira as coordenadas de pelo menos um ponto!");
    EXPECT_FALSE(f.p().modified);
    f.c.generatePoints();
    f.p().layers.setText(1, ColThickness, "80");
    EXPECT_FALSE(f.c.calculate(f.monitor));
    EXPECT_EQ(f.prompter.texts().back(),
              "Verifique a espessura das camadas. O limite está entre ]0,0; 75,0]cm");
    f.p().layers.setText(1, ColThickness, "7,5");
    EXPECT_TRUE(f.c.calculate(f.monitor));
    EXPECT_EQ(f.c.progressValue(), 54);
    EXPECT_TRUE(f.c.timeStatusText().startsWith("Processamento: "));
    const QString csv = f.dir.filePath("tabela.csv");
    f.prompter.fileNames = {csv};
    f.c.exportCsv();
    EXPECT_EQ(f.prompter.opened, QStringList{csv});
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("DADOS DA ESTRUTURA\r\n"));
    f.prompter.shellOpenSucceeds = false;
    f.prompter.fileNames = {csv};
    f.c.exportCsv();
    EXPECT_EQ(f.prompter.texts().back(), "ERRO 3\nProblemas ao abrir a planilha CSV!");
    const QString bad = f.dir.filePath("none/t.csv");
    f.prompter.fileNames = {bad};
    f.c.exportCsv();
    EXPECT_EQ(f.prompter.texts().back(),
              "ERRO 1\n Problemas ao abrir o arquivo\n" + bad + ": No such file or directory");
}

TEST(kelo_Controller, HelpPage) {
    Fixture f;
    f.c.setHelpPath(f.dir.filePath("Ajuda/kelo.htm"));
    f.c.help();
    EXPECT_EQ(f.prompter.texts().back(),
              "Problemas ao apresentar a ajuda em um navegador de internet.");
    QDir(f.dir.path()).mkdir("Ajuda");
    QFile page(f.dir.filePath("Ajuda/kelo.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    f.c.help();
    EXPECT_EQ(f.prompter.opened.back(), f.dir.filePath("Ajuda/kelo.htm"));
}
