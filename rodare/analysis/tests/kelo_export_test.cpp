#include "rodare/analysis/kelo_export.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "analysis_fixture.h"
#include "common/archive.h"
#include "common/ptbr.h"
#include "common/testing/test_environment.h"
#include "engine/engineering_rules.h"
#include "rodare/project/rodare_texts.h"

using namespace rodare;
using namespace rodare::testing;

namespace {

// Asphalt 10 cm (fatigue curve), a stress-dependent base, a cement-treated (sigmoidal) layer and
// the subgrade.
Project FourLayers() {
    PavementLayer base = GranularLayer(20);
    base.modulusModel = ModulusNonLinear;
    base.k1 = 400, base.k2 = 0.4, base.k3 = -0.2, base.k4 = 0.1;
    base.contact = 1;
    return MakeProject({AsphaltLayer(10, 4500), base, BgtcLayer(15), Subgrade()});
}

// x = 3,65 × i cm, as the file prints it.
QString FatigueX(int i) {
    static const char* xs[10] = {"0,000",  "3,650",  "7,300",  "10,950", "14,600",
                                 "18,250", "21,900", "25,550", "29,200", "32,850"};
    return QString::fromLatin1(xs[i]);
}

QByteArray Export(const Project& p) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteKeloExport(b, p));
    return bytes;
}

}  // namespace

TEST(rodare_KeloExport, FileLayout) {
    const Project p = FourLayers();
    QByteArray bytes = Export(p);
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    ArchiveReader r(b);
    EXPECT_EQ(r.readInt32(), 2400);
    ASSERT_EQ(r.readInt32(), 4);
    QList<QStringList> rows;
    for (int i = 0; i < 4; ++i) {
        QStringList row;
        for (int k = 0; k < 10; ++k) row << r.readString();
        rows << row;
    }
    EXPECT_EQ(rows[0], QStringList({"10,00", "2,400", "LINEAR", "4500", "0,0", "0,0", "0,0", "0,0",
                                    "0,30", "0"}));
    EXPECT_EQ(rows[1], QStringList({"20,00", "2,250", "NÃO LINEAR", "(--)", "400,000", "0,400",
                                    "-0,200", "0,100", "0,35", "1"}));
    // The sigmoidal layer goes with its initial modulus Ei, kept in k1.
    EXPECT_EQ(rows[2], QStringList({"15,00", "2,300", "LINEAR", "15000", "0,0", "0,0", "0,0", "0,0",
                                    "0,20", "0"}));
    EXPECT_EQ(rows[3][0], "0,00");  // the subgrade keeps its stored thickness
    EXPECT_EQ(rows[3][3], "100");

    EXPECT_EQ(r.readInt32(), 0);     // list entry
    EXPECT_EQ(r.readInt32(), 3001);  // standard axle
    EXPECT_EQ(r.readInt32(), 2);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0.56);
    const double radius = r.readDouble();
    EXPECT_NEAR(radius, 10.7946, 1e-4);  // √(2,05 / 0,56 × 100 / π)
    EXPECT_NEAR(r.readDouble(), 366.0714, 1e-4);
    EXPECT_DOUBLE_EQ(r.readDouble(), 8.2);
    EXPECT_DOUBLE_EQ(r.readDouble(), 32.4);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0);
    EXPECT_DOUBLE_EQ(r.readDouble(), 16.2);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0);
    EXPECT_DOUBLE_EQ(r.readDouble(), -16.2);
    EXPECT_DOUBLE_EQ(r.readDouble(), 0);

    EXPECT_EQ(r.readInt32(), 1);
    EXPECT_EQ(r.readString(), " ");
    ASSERT_EQ(r.readInt32(), 20);
    // Fatigue depths: the surface (the top layer has a fatigue curve) and just above the bottom
    // of the 10 cm asphalt.
    const char* depth[2] = {"0,000", "9,999"};
    for (int d = 0; d < 2; ++d)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(d * 10 + i);
            EXPECT_EQ(r.readString(), FatigueX(i));
            EXPECT_EQ(r.readString(), "0,000");
            EXPECT_EQ(r.readString(), depth[d]);
            for (int k = 0; k < 23; ++k) EXPECT_EQ(r.readString(), " ");
        }
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

// The command starts the "kelo" beside the design program with the written file, without the
// desktop's file associations; a program that does not start is reported.
TEST(rodare_KeloExport, CommandWritesTheTemporaryFileAndStartsKeloWithIt) {
    QTemporaryDir folder;
    QFile program(folder.filePath("kelo"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    EXPECT_EQ(KeloProgramPath(folder.path()), QFileInfo(program).absoluteFilePath());

    ScriptedPrompter prompter;
    const Project p = FourLayers();
    ASSERT_TRUE(ExportToKelo(p, prompter, folder.path()));
    EXPECT_TRUE(prompter.opened.isEmpty()) << "no desktop association is asked";
    EXPECT_EQ(prompter.started,
              QStringList{QFileInfo(program).absoluteFilePath() + u'\n' + KeloExportPath()});
    EXPECT_TRUE(KeloExportPath().endsWith("/DadosRodare.pKL"));
    QFile f(KeloExportPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Export(p));
    prompter.startSucceeds = false;
    EXPECT_FALSE(ExportToKelo(p, prompter, folder.path()));
    EXPECT_EQ(prompter.texts().back(), "Erro de Sistema!");
    EXPECT_EQ(prompter.shown.back().icon, Prompter::Icon::Error);
}

// A folder without the program and a search path without it: reported, nothing started.
TEST(rodare_KeloExport, NoKeloProgramIsReported) {
    QTemporaryDir empty;
    ScriptedPrompter prompter;
    bool ok = false;
    {
        const ScopedEnvironmentVariable path("PATH", empty.path());
        ok = ExportToKelo(FourLayers(), prompter, empty.path());
    }
    EXPECT_FALSE(ok);
    EXPECT_TRUE(prompter.started.isEmpty());
    EXPECT_EQ(prompter.texts(), QStringList{"Erro de Sistema!"});
}

TEST(rodare_KeloExport, DynamicAndNoModulusLayersGoAsLinearWithTheirModulus) {
    PavementLayer dynamic = AsphaltLayer(12, 5200);
    dynamic.modulusModel = ModulusDynamic;
    dynamic.k1 = 11, dynamic.k2 = 22, dynamic.k3 = 33, dynamic.k4 = 44;  // not Kelo's k1 … k4
    PavementLayer none = GranularLayer(15);
    none.modulusModel = ModulusNone;
    none.modulus = 250;
    const Project p = MakeProject({dynamic, none, Subgrade()});
    QByteArray bytes = Export(p);
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    ArchiveReader r(b);
    EXPECT_EQ(r.readInt32(), 2400);
    ASSERT_EQ(r.readInt32(), 3);
    QList<QStringList> rows;
    for (int i = 0; i < 3; ++i) {
        QStringList row;
        for (int k = 0; k < 10; ++k) row << r.readString();
        rows << row;
    }
    EXPECT_EQ(rows[0].mid(0, 8),
              QStringList({"12,00", "2,400", "LINEAR", "5200", "0,0", "0,0", "0,0", "0,0"}));
    EXPECT_EQ(rows[1].mid(2, 6), QStringList({"LINEAR", "250", "0,0", "0,0", "0,0", "0,0"}));
    EXPECT_EQ(r.readInt32(), 0);
    EXPECT_EQ(r.readInt32(), 3001);
    EXPECT_TRUE(r.ok());
}

// Kelo's own checks run on the texts the file would hold: a project Kelo would refuse at
// "Calcular" is not handed over, and the message names what it would refuse.
TEST(rodare_KeloExport, WhatKeloWouldRefuseIsNotExportedAndIsNamed) {
    const QString head =
        QString::fromUtf8("A estrutura não foi exportada: o Kelo recusaria o cálculo.\n");
    struct Case {
        const char* what;
        std::function<void(Project&)> change;
        const char* problem;  // none: exported
    };
    const Case cases[] = {
        {"the four layers", [](Project&) {}, nullptr},
        {"subgrade -1e308", [](Project& p) { p.layers[3].thickness = -1e308; },
         "CAM 4: a espessura do subleito (-1e+308 cm) deve ser um número maior ou igual a 0,0 "
         "cm."},
        {"subgrade -1", [](Project& p) { p.layers[3].thickness = -1; },
         "CAM 4: a espessura do subleito (-1 cm) deve ser um número maior ou igual a 0,0 cm."},
        {"subgrade 300 cm", [](Project& p) { p.layers[3].thickness = 300; }, nullptr},
        // Written "0,50": Kelo reads 0,50 and refuses it.
        {"Poisson 0,499 written as 0,50", [](Project& p) { p.layers[1].poisson = 0.499; },
         "CAM 2: coeficiente de Poisson fora do limite do Kelo, ]0,05; 0,499[."},
        {"Poisson 0,4949 written as 0,49", [](Project& p) { p.layers[1].poisson = 0.4949; },
         nullptr},
        {"asphalt 80 cm", [](Project& p) { p.layers[0].thickness = 80; },
         "CAM 1: espessura fora do limite do Kelo, ]0,0; 75,0] cm."},
        {"no density", [](Project& p) { p.layers[2].density = 0; },
         "CAM 3: massa específica fora do limite do Kelo, ]0,0; 4,0[ g/cm³."},
        {"no modulus", [](Project& p) { p.layers[0].modulus = 0; },
         "CAM 1: módulo de resiliência inválido para o Kelo."},
        {"contact 2", [](Project& p) { p.layers[0].contact = 2; },
         "CAM 1: aderência fora do intervalo [0 (não aderido), 1 (aderido)] do Kelo."},
        {"tyre pressure 12 MPa", [](Project& p) { p.load.tyrePressure = 12; },
         "Carregamento fora dos limites do Kelo (raio de contato até 100 cm, pressão até 10 "
         "MPa)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p = FourLayers();
        c.change(p);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        if (!c.problem) {
            EXPECT_EQ(KeloExportProblem(p), QString());
            EXPECT_TRUE(WriteKeloExport(b, p));
            continue;
        }
        EXPECT_EQ(KeloExportProblem(p), head + QString::fromUtf8(c.problem));
        EXPECT_FALSE(WriteKeloExport(b, p));
        EXPECT_TRUE(bytes.isEmpty());

        // The menu command shows the message and starts nothing.
        ScriptedPrompter prompter;
        EXPECT_FALSE(ExportToKelo(p, prompter, QStringLiteral("/no/such/folder")));
        EXPECT_EQ(prompter.texts(), QStringList{head + QString::fromUtf8(c.problem)});
        EXPECT_EQ(prompter.shown.back().icon, Prompter::Icon::Warning);
        EXPECT_TRUE(prompter.started.isEmpty());
    }
}

// The hand-over's messages state Kelo's own bounds, the shared rules.
TEST(rodare_KeloExport, TheMessagesStateKelosBounds) {
    const QString poisson = ProgramText(TextKeloRefusesPoisson);
    EXPECT_TRUE(poisson.contains(ptbr::format("]%1.2f", rules::PoissonMin)));
    EXPECT_TRUE(poisson.contains(ptbr::format("%1.3f[", rules::PoissonCalculationMax)));
    EXPECT_TRUE(ProgramText(TextKeloRefusesThickness)
                    .contains(ptbr::format("%1.1f]", rules::LayerMaxThicknessCm)));
    EXPECT_TRUE(ProgramText(TextKeloRefusesDensity)
                    .contains(ptbr::format("%1.1f[", rules::DensityMaxGPerCm3)));
}
