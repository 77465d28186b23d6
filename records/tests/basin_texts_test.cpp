// The texts of a basin that both programs read: which measured deflections cannot be
// back-analysed. (The structure and result texts are checked through whole files in
// basin_project_record_test.cpp.)

#include "records/basin_texts.h"

#include <gtest/gtest.h>

#include <QString>

using namespace records;

namespace {

TEST(records_BasinTexts, MeasuredDeflectionsThatCannotBeBackAnalysed) {
    using F = DeflectionFault;
    struct Case {
        const char* line;
        F fault;
        int sensor;
    };
    const Case cases[] = {
        {"E1;25;30;4100;1;0;D;E;412;318;262;191;139", F::None, -1},
        {"E1;25;30;4100;1;0;D;E;412,5;318;262;191;1.39", F::None, -1},
        {"E1;25;30;4100;1;0;D;E;412;;262;191;139", F::Blank, 1},
        {"E1;25;30;4100;1;0;D;E;412;318;  ;191;139", F::Blank, 2},
        {"E1;25;30;4100;1;0;D;E;412;318;262", F::Blank, 3},  // too short for five sensors
        {"", F::Blank, 0},
        {"E1;25;30;4100;1;0;D;E;412;318;262;191;abc", F::NotANumber, 4},
        {"E1;25;30;4100;1;0;D;E;412;318;26x;191;139", F::NotANumber, 2},
        {"E1;25;30;4100;1;0;D;E;412;318;262;Infinity;139", F::NotANumber, 3},
        {"E1;25;30;4100;1;0;D;E;0;318;262;191;139", F::Zero, 0},
        {"E1;25;30;4100;1;0;D;E;412;0,0;262;191;139", F::Zero, 1},
        {"E1;25;30;4100;1;0;D;E;412;318;-262;191;139", F::Negative, 2},
        // The first fault is the one named.
        {"E1;25;30;4100;1;0;D;E;412;-318;0;;x", F::Negative, 1},
    };
    for (const Case& c : cases) {
        const DeflectionCheck check = CheckMeasuredDeflections(QString::fromUtf8(c.line), 5);
        EXPECT_EQ(check.fault, c.fault) << c.line;
        EXPECT_EQ(check.sensor, c.sensor) << c.line;
        EXPECT_EQ(check.ok(), c.fault == F::None) << c.line;
    }
}

}  // namespace
