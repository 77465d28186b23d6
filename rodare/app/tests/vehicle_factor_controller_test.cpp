// The vehicle-factor calculator's logic: opening on an axle mix, the row and total arithmetic,
// insert, remove, "Transportar" and "Sair" with their questions.

#include <gtest/gtest.h>

#include <cmath>

#include "common/prompter.h"
#include "rodare/analysis/traffic_laws.h"
#include "rodare/app/vehicle_factor_controller.h"

using namespace rodare;
using C = VehicleFactorController;

namespace {

AxleMix Mix(std::initializer_list<AxleMixEntry> rows) {
    AxleMix m{};
    int i = 0;
    for (const auto& r : rows) m[i++] = r;
    return m;
}

// Types into a cell as the user does: select it, type, Enter.
void Type(GridModel& g, int row, int col, const QString& text) {
    g.setCurrentCell(row, col);
    g.gridKey(GridModel::Key::Character, text.left(1));
    g.editorType(text.mid(1));
    g.editorKey(GridModel::Key::Enter);
}

TEST(VehicleFactorController, TheDefaultRowIsWorthOneStandardAxle) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.currentRow(), 1);
    const GridModel& g = c.grid();
    EXPECT_EQ(g.text(1, C::ColNumber), QStringLiteral("1"));
    EXPECT_EQ(g.text(1, C::ColType), QStringLiteral("Eixo simples de roda dupla "));
    EXPECT_EQ(g.text(1, C::ColWheels), QStringLiteral("4"));
    EXPECT_EQ(g.text(1, C::ColAxleFactor), QStringLiteral("100,0"));
    EXPECT_EQ(g.text(1, C::ColLoad), QStringLiteral("8,20"));
    EXPECT_EQ(g.text(1, C::ColLoadFactor), QStringLiteral("1,000"));
    EXPECT_EQ(g.text(1, C::ColShare), QStringLiteral("1,000"));
    EXPECT_EQ(c.totalText(), QStringLiteral("F.V. (TRIVEL) = 1,000"));
    EXPECT_FALSE(c.isModified());
    EXPECT_EQ(g.text(0, C::ColAxleFactor), QStringLiteral("FATOR DE EIXO (%)\n(1º Ano)"));
    EXPECT_TRUE(g.isLocked(1, C::ColLoadFactor));
    EXPECT_FALSE(g.isLocked(1, C::ColLoad));
}

TEST(VehicleFactorController, AMixOfThreeAxlesAddsTheRoundedShares) {
    // By hand from the laws: single 10 t: 1,832e-6 × 10^6,2542 = 3,2895, × 50 % = 1,645;
    // tandem double 17 t: 1,528e-6 × 17^5,484 = 8,5488, × 30 % = 2,565;
    // single 6 t: 2,0782e-4 × 6^4,0175 = 0,27791, × 120 % = 0,333. FV = 4,543.
    ScriptedPrompter prompter;
    C c(Mix({{AxleSingleDual, 10, 50}, {AxleTandemDouble, 17, 30}, {AxleSingle, 6, 120}}),
        prompter);
    const GridModel& g = c.grid();
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(g.text(1, C::ColLoadFactor), QStringLiteral("3,289"));
    EXPECT_EQ(g.text(1, C::ColShare), QStringLiteral("1,645"));
    EXPECT_EQ(g.text(2, C::ColLoadFactor), QStringLiteral("8,549"));
    EXPECT_EQ(g.text(2, C::ColShare), QStringLiteral("2,565"));
    EXPECT_EQ(g.text(3, C::ColShare), QStringLiteral("0,333"));
    EXPECT_NEAR(c.total(), 4.543, 1e-9);
    EXPECT_EQ(c.totalText(), QStringLiteral("F.V. (TRIVEL) = 4,543"));
    EXPECT_TRUE(g.text(4, C::ColType).isEmpty());
}

TEST(VehicleFactorController, InsertingATandemTripleGivesTheUpperBranch) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    c.insert(5);
    const GridModel& g = c.grid();
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(g.rowData(2), AxleTandemTriple);
    EXPECT_EQ(g.text(2, C::ColNumber), QStringLiteral("2"));
    EXPECT_EQ(g.text(2, C::ColWheels), QStringLiteral("12"));
    EXPECT_EQ(g.text(2, C::ColAxleFactor), QStringLiteral("10,0"));
    EXPECT_EQ(g.text(2, C::ColLoad), QStringLiteral("25,50"));
    // 1,3229e-7 × 25,5^5,5789 = 9,2998
    EXPECT_EQ(g.text(2, C::ColLoadFactor), QStringLiteral("9,300"));
    EXPECT_EQ(g.text(2, C::ColShare), QStringLiteral("0,930"));
    EXPECT_NEAR(c.total(), 1.930, 1e-9);
    EXPECT_TRUE(c.isModified());
    EXPECT_EQ(c.currentRow(), 1);
    c.insert(-1);  // nothing selected in the list
    EXPECT_EQ(c.count(), 2);
}

TEST(VehicleFactorController, TheHundredAndFirstRowIsRefused) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    for (int i = 1; i < C::Rows; ++i) c.insert(0);
    EXPECT_EQ(c.count(), 100);
    EXPECT_TRUE(prompter.shown.empty());
    c.insert(0);
    EXPECT_EQ(c.count(), 100);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Você atingiu o limite máximo de configurações de eixo!!!"));
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
}

TEST(VehicleFactorController, SharesJustAboveAThirdAddAsShown) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleSingleDual, 8.2, 30}, {AxleSingleDual, 8.2, 30}}), prompter);
    Type(c.grid(), 1, C::ColAxleFactor, "33,34");
    Type(c.grid(), 2, C::ColAxleFactor, "33,34");
    EXPECT_EQ(c.grid().text(1, C::ColShare), QStringLiteral("0,333"));
    EXPECT_EQ(c.grid().text(2, C::ColShare), QStringLiteral("0,333"));
    EXPECT_EQ(c.totalText(), QStringLiteral("F.V. (TRIVEL) = 0,666"));
    EXPECT_TRUE(c.isModified());
}

TEST(VehicleFactorController, NegativeValuesCountAsZeroButStayInTheCells) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    Type(c.grid(), 1, C::ColLoad, "-5");
    EXPECT_EQ(c.grid().text(1, C::ColLoad), QStringLiteral("-5"));
    EXPECT_EQ(c.grid().text(1, C::ColLoadFactor), QStringLiteral("0,000"));
    EXPECT_EQ(c.total(), 0);
}

TEST(VehicleFactorController, TextTypedBelowTheUsedRowsIsDropped) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    Type(c.grid(), 5, C::ColAxleFactor, "50");
    EXPECT_TRUE(c.grid().text(5, C::ColAxleFactor).isEmpty());
    EXPECT_NEAR(c.total(), 1.0, 1e-9);
}

TEST(VehicleFactorController, AClickOnAnEmptyRowKeepsTheCurrentRow) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleSingleDual, 8.2, 100}, {AxleTandemDouble, 17, 10}}), prompter);
    c.clickRow(2);
    EXPECT_EQ(c.currentRow(), 2);
    EXPECT_EQ(c.grid().highlightedRow(), 2);
    c.clickRow(7);
    EXPECT_EQ(c.currentRow(), 2);
    EXPECT_EQ(c.grid().highlightedRow(), 2);
}

TEST(VehicleFactorController, RemovingARowAsksAndMovesTheRowsBelowUp) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleSingle, 6, 10}, {AxleTandemDouble, 17, 10}, {AxleTandemTriple, 25.5, 10}}),
        prompter);
    c.clickRow(2);
    prompter.answers = {Prompter::Answer::No};
    c.remove();
    EXPECT_EQ(c.count(), 3);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("Tem certeza que deseja remover o Eixo:\n2 - Dois eixos duplos em "
                             "tandem ?"));
    EXPECT_EQ(prompter.shown[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_FALSE(c.isModified());

    c.remove();  // Yes
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.grid().rowData(2), AxleTandemTriple);
    EXPECT_EQ(c.grid().text(2, C::ColNumber), QStringLiteral("2"));
    EXPECT_EQ(c.grid().rowData(3), 0);
    EXPECT_TRUE(c.grid().text(3, C::ColType).isEmpty());
    EXPECT_EQ(c.currentRow(), 2);

    c.remove();  // the last row: the selection moves up
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.currentRow(), 1);
    EXPECT_EQ(c.grid().rowData(1), AxleSingle);
}

TEST(VehicleFactorController, RemovingTheOnlyRowPutsTheDefaultBack) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleTandemDouble, 17, 40}}), prompter);
    c.remove();
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.grid().rowData(1), AxleSingleDual);
    EXPECT_EQ(c.grid().text(1, C::ColAxleFactor), QStringLiteral("100,0"));
    EXPECT_EQ(c.totalText(), QStringLiteral("F.V. (TRIVEL) = 1,000"));
}

TEST(VehicleFactorController, RemovingEverythingAsksFirst) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleSingle, 6, 10}, {AxleTandemDouble, 17, 10}}), prompter);
    prompter.answers = {Prompter::Answer::No};
    c.removeAll();
    EXPECT_EQ(c.count(), 2);
    c.removeAll();
    EXPECT_EQ(prompter.texts(), (QStringList{"Remover todos os eixos inseridos?",
                                             "Remover todos os eixos inseridos?"}));
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.grid().rowData(1), AxleSingleDual);
    EXPECT_EQ(c.grid().rowData(2), 0);
    EXPECT_TRUE(c.grid().text(2, C::ColNumber).isEmpty());
}

TEST(VehicleFactorController, ASuperSingleRowReopensWithFourWheels) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleTwoSuperSingle, 17, 20}}), prompter);
    EXPECT_EQ(c.grid().text(1, C::ColType), QStringLiteral("Dois eixos simples (super single)"));
    EXPECT_EQ(c.grid().text(1, C::ColWheels), QStringLiteral("4"));
}

TEST(VehicleFactorController, ANullTotalCannotBeHandedOver) {
    ScriptedPrompter prompter;
    C c(Mix({{AxleSingle, 6, 10}, {AxleTandemDouble, 17, 10}}), prompter);
    Type(c.grid(), 1, C::ColAxleFactor, "0");
    Type(c.grid(), 2, C::ColAxleFactor, "0");
    EXPECT_FALSE(c.transport());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Valor do Fator de Veículo não permitido"));
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
}

// The table counts a negative load or axle factor as 0, but the project would keep it and a
// project file holding it is refused: it is not handed over.
TEST(VehicleFactorController, ANegativeLoadOrAxleFactorIsNotHandedOver) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    c.insert(4);  // tandem double, 17 t
    Type(c.grid(), 2, C::ColLoad, "-17");
    EXPECT_FALSE(c.transport());
    Type(c.grid(), 2, C::ColLoad, "17");
    Type(c.grid(), 1, C::ColAxleFactor, "-10");
    EXPECT_FALSE(c.transport());
    EXPECT_EQ(
        prompter.texts(),
        (QStringList{
            QStringLiteral("Eixo 2: valor fora do intervalo permitido em \"CARGA (ton)\": -17"),
            QStringLiteral("Eixo 1: valor fora do intervalo permitido em \"FATOR DE EIXO "
                           "(%) (1º Ano)\": -10")}));
    EXPECT_EQ(prompter.shown.back().icon, Prompter::Icon::Warning);
    EXPECT_EQ(c.axleMix(), AxleMix{}) << "nothing handed over";
    Type(c.grid(), 1, C::ColAxleFactor, "0");
    ASSERT_TRUE(c.transport());
    EXPECT_EQ(c.axleMix()[0], (AxleMixEntry{AxleSingleDual, 8.2, 0}));
    EXPECT_EQ(c.axleMix()[1], (AxleMixEntry{AxleTandemDouble, 17, 10}));
}

TEST(VehicleFactorController, TransportHandsBackTheRowsAndTheShownTotal) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    c.insert(4);  // tandem double, FE 10
    Type(c.grid(), 2, C::ColLoad, "16,5");
    ASSERT_TRUE(c.transport());
    const AxleMix& m = c.axleMix();
    EXPECT_EQ(m[0], (AxleMixEntry{AxleSingleDual, 8.2, 100}));
    EXPECT_EQ(m[1].axleType, AxleTandemDouble);
    EXPECT_DOUBLE_EQ(m[1].load, 16.5);
    EXPECT_DOUBLE_EQ(m[1].axleFactor, 10);
    EXPECT_EQ(m[2].axleType, 0);
    // 1,528e-6 × 16,5^5,484 = 7,2578 → share 0,726; FV = 1,000 + 0,726
    EXPECT_DOUBLE_EQ(c.vehicleFactor(), 1.726);
}

TEST(VehicleFactorController, LeavingAfterAChangeAsks) {
    ScriptedPrompter prompter;
    C c(DefaultAxleMix(), prompter);
    EXPECT_TRUE(c.requestExit());
    EXPECT_TRUE(prompter.shown.empty());
    c.insert(0);
    prompter.answers = {Prompter::Answer::No};
    EXPECT_FALSE(c.requestExit());
    EXPECT_TRUE(c.requestExit());
    EXPECT_EQ(prompter.texts().last(),
              QStringLiteral("As alterações serão perdidas. Sair assim mesmo?"));
}

}  // namespace
