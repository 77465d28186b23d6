#include "common/pdf_page_numbers.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QFile>

#include "common/testing/test_environment.h"

namespace {

// A two-page PDF with a classic xref table, one page under a nested /Pages node, as a maker
// without page numbers writes it.
QByteArray TwoPagePdf() {
    QList<QByteArray> objects = {
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R 6 0 R] /Count 2>>",
        "<</Type /Page\n/Resources <</Font <</F1 5 0 R>>>>\n/MediaBox [0 0 595 842]\n"
        "/Contents 4 0 R\n/Parent 2 0 R>>",
        "<</Length 44>>\nstream\nBT /F1 12 Tf 72 700 Td (Primeira folha) Tj ET\nendstream",
        "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>",
        "<</Type /Pages /Kids [7 0 R] /Count 1 /Parent 2 0 R>>",
        "<</Type /Page\n/Resources <</ProcSet [/PDF /Text]>>\n/MediaBox [0 0 612 792]\n"
        "/Contents [8 0 R]\n/Parent 6 0 R>>",
        "<</Length 2>>\nstream\nq\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype o : offsets)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<</Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The text of each page as poppler reads it, blanks removed.
QStringList PageTexts(const QByteArray& pdf, int pages) {
    const QString tool = SystemProgram(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    QStringList texts;
    for (int p = 1; p <= pages; ++p) {
        QProcess run;
        run.start(tool, {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                         QString::number(p), f.fileName(), QStringLiteral("-")});
        run.waitForFinished(20000);
        texts << QString::fromUtf8(run.readAllStandardOutput()).remove(QRegularExpression("\\s"));
    }
    return texts;
}

}  // namespace

TEST(PdfPageNumbers, EveryPageGetsItsNumberAndTheTotalAndKeepsItsContent) {
    const QByteArray pdf = TwoPagePdf();
    const std::optional<QByteArray> numbered = AddPageNumbers(pdf);
    ASSERT_TRUE(numbered);
    EXPECT_TRUE(numbered->startsWith(pdf)) << "an incremental update keeps the original bytes";
    const QStringList before = PageTexts(pdf, 2);
    EXPECT_EQ(before, (QStringList{QStringLiteral("Primeirafolha"), QString()}));
    const QStringList after = PageTexts(*numbered, 2);
    EXPECT_EQ(after, (QStringList{QStringLiteral("Primeirafolha1-2"), QStringLiteral("2-2")}));
}

TEST(PdfPageNumbers, WhatIsNotAReadablePdfIsLeftAlone) {
    EXPECT_FALSE(AddPageNumbers(QByteArray()));
    EXPECT_FALSE(AddPageNumbers("%PDF-1.4\nnot really\n"));
    QByteArray broken = TwoPagePdf();
    broken.replace("/Pages 2 0 R", "/Pages 9 0 R");  // the page tree is missing
    EXPECT_FALSE(AddPageNumbers(broken));
}
