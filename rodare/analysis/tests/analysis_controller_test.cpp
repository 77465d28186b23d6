#include "rodare/analysis/analysis_controller.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "rodare/analysis/analysis_texts.h"

using namespace rodare;
using namespace rodare::testing;

namespace {
class RecordingView : public AnalysisView {
public:
    std::vector<std::pair<int, QString>> thicknesses;
    void showLayerThickness(int row, const QString& text) override { thicknesses.push_back({row, text}); }
};
struct Fixture {
    Project project = MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
    AnalysisParameters parameters = AnalysisParameters::defaults();
    AnalysisResults results;
    ScriptedPrompter prompter;
    ScriptedMonitor monitor;
    RecordingView view;
    AnalysisController controller{project, parameters, results, prompter, monitor, &view};
};
}  // namespace

TEST(AnalysisController, EscapeYesDuringDesignRestoresTheThickness) {
    Fixture f;
    f.monitor.escapeAtPoll = {130};  // in the second attempt
    f.prompter.answers = {Prompter::Answer::Yes};
    EXPECT_EQ(f.controller.design(), CodeCancelled);
    EXPECT_EQ(f.project.layers[0].thickness, 10);
    EXPECT_EQ(f.view.thicknesses.front(), (std::pair<int, QString>{1, QStringLiteral("10,0")}));
    EXPECT_EQ(f.view.thicknesses.back(), (std::pair<int, QString>{1, QStringLiteral("10,0")}));
    ASSERT_EQ(f.prompter.shown.size(), 2u);
    EXPECT_EQ(f.prompter.shown[1].text, ResultCodeText(CodeCancelled));
    EXPECT_FALSE(f.controller.analysed());
    EXPECT_FALSE(f.controller.designed());
}

TEST(AnalysisController, DesignThenAskBeforeRedoing) {
    Fixture f;
    EXPECT_EQ(f.controller.design(), 0);
    EXPECT_TRUE(f.controller.designed());
    EXPECT_TRUE(f.controller.analysed());
    EXPECT_TRUE(f.controller.modified());
    EXPECT_LE(f.results.crackedArea, 30);
    EXPECT_TRUE(f.controller.summary().startsWith(QStringLiteral("--- DIMENSIONAMENTO DO PAVIMENTO NOVO ---")));
    const double designed = f.project.layers[0].thickness;
    // F3 on the designed project asks first; No changes nothing.
    f.prompter.shown.clear();
    f.prompter.answers = {Prompter::Answer::No};
    EXPECT_EQ(f.controller.evaluate(), CommandNotRun);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text, QStringLiteral("Esta seção já está avaliada! \r\nReavaliar assim mesmo?"));
    EXPECT_TRUE(f.controller.designed());
    // After a change nothing is asked, and an evaluation is not a design.
    f.controller.projectChanged();
    EXPECT_TRUE(f.controller.summary().isEmpty());
    f.prompter.shown.clear();
    EXPECT_EQ(f.controller.evaluate(), 0);
    EXPECT_TRUE(f.prompter.shown.empty());
    EXPECT_FALSE(f.controller.designed());
    EXPECT_EQ(f.project.layers[0].thickness, designed);
    EXPECT_TRUE(f.controller.summary().startsWith(QStringLiteral("--- ANÁLISE DO PAVIMENTO NOVO ---")));
}

TEST(AnalysisController, SearchGivingUpAtTheUpperBoundRestoresTheThickness) {
    Fixture f;
    f.project.traffic.nAnnual = f.project.traffic.nAnnualLane = 5e8;  // far too much traffic
    RecomputeTraffic(f.project.traffic);
    EXPECT_EQ(f.controller.design(), CodeMaxThickness);
    EXPECT_EQ(f.project.layers[0].thickness, 10);
    EXPECT_EQ(f.view.thicknesses.back(), (std::pair<int, QString>{1, QStringLiteral("10,0")}));
    EXPECT_EQ(f.prompter.shown.back().text, ResultCodeText(CodeMaxThickness));
    EXPECT_FALSE(f.controller.designed());
}

TEST(AnalysisController, InvalidInputRunsNothing) {
    Fixture f;
    f.project.layers[1].poisson = 0.5;
    EXPECT_EQ(f.controller.evaluate(), CommandNotRun);
    EXPECT_EQ(f.monitor.polls, 0);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].icon, Prompter::Icon::Error);
}
