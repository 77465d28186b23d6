#include "rodare/app/edit_history.h"

#include <gtest/gtest.h>

using namespace rodare;

namespace {

EditState Start() {
    EditState s;
    s.parameters = AnalysisParameters::defaults();
    s.project.layers[0].thickness = 10;
    s.project.layers[0].system = SystemLibrary;
    s.project.traffic.vmd = 1370;
    return s;
}

EditState WithThickness(EditState s, double cm) {
    s.project.layers[0].thickness = cm;
    return s;
}

EditState WithName(EditState s, const QString& name) {
    s.project.projectName = name;
    return s;
}

}  // namespace

TEST(EditHistory, UndoAndRedoWalkBackAndForthThroughTheStates) {
    EditHistory h;
    const EditState s0 = Start();
    const EditState s1 = WithThickness(s0, 12.5);
    EditState s2 = s1;
    s2.project.traffic.vmd = 2500;
    EditState s3 = s2;
    ASSERT_TRUE(s3.parameters.set(ParamRutCv, QStringLiteral("30")));
    h.reset(s0);
    EXPECT_FALSE(h.canUndo());
    EXPECT_TRUE(h.record(s1));
    EXPECT_TRUE(h.record(s2));
    EXPECT_TRUE(h.record(s3));
    EXPECT_TRUE(h.canUndo());
    EXPECT_FALSE(h.canRedo());

    EXPECT_EQ(h.undo(s3), s2);
    EXPECT_EQ(h.undo(s2), s1);
    EXPECT_EQ(h.undo(s1), s0);
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.undo(s0), std::nullopt);
    EXPECT_EQ(h.redo(s0), s1);
    EXPECT_EQ(h.redo(s1), s2);
    EXPECT_EQ(h.redo(s2), s3);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.redo(s3), std::nullopt);
}

TEST(EditHistory, ANotificationThatChangedNothingIsNoStep) {
    EditHistory h;
    const EditState s0 = Start();
    h.reset(s0);
    EXPECT_FALSE(h.record(s0));
    EXPECT_FALSE(h.canUndo());
}

TEST(EditHistory, ANewEditAfterAnUndoEndsTheRedoSteps) {
    EditHistory h;
    const EditState s0 = Start();
    const EditState s1 = WithThickness(s0, 12);
    const EditState s2 = WithThickness(s0, 14);
    h.reset(s0);
    h.record(s1);
    ASSERT_EQ(h.undo(s1), s0);
    ASSERT_TRUE(h.canRedo());
    h.record(s2);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo(s2), s0);
    // A change that reached the project unrecorded ends them too, and goes back first.
    const EditState s3 = WithThickness(s0, 16);
    ASSERT_EQ(h.redo(s0), s2);
    EXPECT_EQ(h.undo(s3), s2);
    EXPECT_EQ(h.redo(WithThickness(s0, 18)), std::nullopt);
    EXPECT_FALSE(h.canRedo());
}

// The letters typed into the project's name are one step; another edit between ends it, and
// another text is a step of its own.
TEST(EditHistory, TypingIntoOneTextIsOneStep) {
    EditHistory h;
    const EditState s0 = Start();
    h.reset(s0);
    EditState s = s0;
    for (const QString& typed : {QStringLiteral("B"), QStringLiteral("BR"), QStringLiteral("BR-1")})
        h.record(s = WithName(s, typed));
    const EditState named = s;
    const EditState thicker = WithThickness(named, 11);
    h.record(thicker);
    h.record(s = WithName(thicker, QStringLiteral("BR-101")));
    EditState company = s;
    company.project.company = QStringLiteral("Pav");
    h.record(company);

    EXPECT_EQ(h.undo(company), s);
    EXPECT_EQ(h.undo(s), thicker);
    EXPECT_EQ(h.undo(thicker), named);
    EXPECT_EQ(h.undo(named), s0);
    EXPECT_FALSE(h.canUndo());
}

// A new family leaves the layer on the family's "Projeto" entry until the material editor gives
// it a material: both notifications are one step, and the next edit is a step again.
TEST(EditHistory, ANewFamilyAndItsMaterialAreOneStep) {
    EditHistory h;
    const EditState s0 = Start();
    h.reset(s0);
    EditState family = s0;
    family.project.layers[0].family = FamilyBgtc;
    family.project.layers[0].system = SystemProjectEntry;
    EditState material = family;
    material.project.layers[0].system = SystemLibrary;
    material.project.layers[0].modulus = 15000;
    const EditState after = WithThickness(material, 15);
    h.record(family);
    h.record(material);
    h.record(after);
    EXPECT_EQ(h.undo(after), material);
    EXPECT_EQ(h.undo(material), s0);
    EXPECT_FALSE(h.canUndo());

    // A project that already holds such an entry does not make every edit one step.
    EditHistory held;
    held.reset(family);
    const EditState a = WithThickness(family, 11);
    const EditState b = WithThickness(family, 12);
    held.record(a);
    held.record(b);
    EXPECT_EQ(held.undo(b), a);
}

// A run rewrites the project in place: no step, but the edit after it comes back to what the
// run left, and the edit before it to what the user had.
TEST(EditHistory, ARunIsNoStepButTheStateItLeftIs) {
    EditHistory h;
    const EditState s0 = Start();
    const EditState edited = WithThickness(s0, 12);
    const EditState designed = WithThickness(s0, 11.3);
    const EditState after = WithName(designed, QStringLiteral("Trecho 1"));
    h.reset(s0);
    h.record(edited);
    h.rebase(designed);
    EXPECT_FALSE(h.record(designed));
    h.record(after);
    EXPECT_EQ(h.undo(after), designed);
    EXPECT_EQ(h.undo(designed), s0);
    EXPECT_EQ(h.redo(s0), designed);
}

TEST(EditHistory, TheOldestStepsGoBeyondTheLimit) {
    EditHistory h;
    const EditState s0 = Start();
    h.reset(s0);
    EditState s = s0;
    for (int i = 1; i <= EditHistory::MaxSteps + 5; ++i) h.record(s = WithThickness(s0, 10 + i));
    int undone = 0;
    while (const std::optional<EditState> back = h.undo(s)) {
        s = *back;
        ++undone;
    }
    EXPECT_EQ(undone, EditHistory::MaxSteps);
    EXPECT_DOUBLE_EQ(s.project.layers[0].thickness, 15);
}
