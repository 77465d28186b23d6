#include "widgets/status_line.h"

#include "gui_test_app.h"

#include <QFontMetrics>
#include <QProgressBar>

namespace {

TEST(widgets_status_line, PartsSitAtTheirEdgesAndTheBarIsInset) {
    StatusLine line;
    line.resize(1000, 28);
    line.setPartEdges(
        {StatusLine::pixels(30), StatusLine::fraction(0.60), StatusLine::fraction(0.75)});
    ASSERT_EQ(line.partCount(), 4);
    EXPECT_EQ(line.partRect(0), QRect(0, 0, 30, 28));
    EXPECT_EQ(line.partRect(1), QRect(30, 0, 570, 28));
    EXPECT_EQ(line.partRect(2), QRect(600, 0, 150, 28));
    EXPECT_EQ(line.partRect(3), QRect(750, 0, 250, 28));
    line.setProgressPart(3);
    line.show();  // a hidden widget gets its resize events only when shown
    EXPECT_EQ(line.progressBar()->geometry(), QRect(755, 3, 230, 23));
    line.resize(500, 28);
    EXPECT_EQ(line.progressBar()->geometry(), QRect(380, 3, 105, 23));
    line.setProgressRange(0, 40);
    line.setProgressValue(10);
    EXPECT_EQ(line.progressBar()->value(), 10);
}

TEST(widgets_status_line, LongPathIsShortenedInTheMiddle) {
    StatusLine line;
    line.resize(400, 28);
    line.setPartEdges(
        {StatusLine::fraction(0.03), StatusLine::fraction(0.48), StatusLine::fraction(0.60)});
    const QString path = QStringLiteral(
        "/home/engenheiro/Documentos/Projetos de Pavimentação/BR-116 trecho norte/estrutura "
        "final.pvt");
    line.setPath(1, path);
    const QString shown = line.shownText(1);
    EXPECT_EQ(line.text(1), path);
    EXPECT_LT(shown.size(), path.size());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("final.pvt")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(line.fontMetrics().horizontalAdvance(shown), line.partRect(1).width());
    EXPECT_EQ(line.toolTip(), path);
    line.setText(2, QStringLiteral("NÍVEL <A>"));  // another part: the path's tooltip stays
    EXPECT_EQ(line.toolTip(), path);
    line.setText(1, QStringLiteral("Projeto novo"));
    EXPECT_EQ(line.shownText(1), QStringLiteral("Projeto novo"));
    EXPECT_EQ(line.toolTip(), QString());
}

}  // namespace
