#include "kelo/csv_export.h"

#include <charconv>
#include <optional>

#include "common/cp1252.h"
#include "common/csv_cells.h"
#include "common/ptbr.h"
#include "common/save_file.h"
#include "kelo/kelo_project.h"
#include "kelo/kelo_texts.h"
#include "kelo/point_results.h"

namespace kelo {

namespace {

// A number of the point table as a spreadsheet reads it, with at least the significant digits the
// table shows: strains in exponent form ("%11.5e" in the table), the others with six decimals, or
// every digit a typed coordinate has beyond them.
QString CsvNumber(double v, int column) {
    if (IsStrainColumn(column)) return ptbr::format("%1.5e", v);
    const QString six = ptbr::format("%f", v);
    if (ptbr::parseNumber(six) == v) return six;
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return r.ec == std::errc() ? QString::fromLatin1(buf, r.ptr - buf) : six;
}

// A cell of the point table: its number, or the mark of a row that failed as the table shows it;
// a cell without a number (the rest of a failed row, a row not yet computed) stays empty rather
// than reading as 0.
QString CsvCell(const QString& text, int column) {
    if (const std::optional<double> v = ptbr::readGridNumber(text)) return CsvNumber(*v, column);
    return column == kFirstResultColumn && IsRowErrorText(text) ? text : QString();
}

}  // namespace

QByteArray KeloCsv(const KeloProject& p) {
    QString out;
    out += QStringLiteral("DADOS DA ESTRUTURA\n");
    for (int r = 0; r <= p.layerCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < kLayerColumns; ++c) {
            QString t = p.layers.text(r, c);
            // A computed modulus "(101)" is written as the bare number; the heading loses its
            // parentheses as well.
            if (c == ColModulus) t.remove(u'(').remove(u')');
            fields << t;
        }
        out += fields.join(u';') + u'\n';
    }
    out += QStringLiteral("\nDADOS DO CARREGAMENTO\n");
    out += QStringLiteral("Tipo:;") + T(p.load.type) + u'\n';
    out += ptbr::sprintf("Pressão de Pneus (MPa):;%1.5f\n", {p.load.loads.pressure});
    out += ptbr::sprintf("Raio do Carregamento (m):;%1.5f\n", {p.load.loads.radius / 100.0});
    out += QStringLiteral("\nRESULTADOS\n");
    for (int r = 0; r < p.points.rows(); ++r) {
        if (p.points.text(r, 1).isEmpty()) continue;
        QString line;
        if (r == 0) {
            for (int c = 0; c < p.points.cols(); ++c) line += p.points.text(0, c) + u';';
        } else {
            line += ptbr::sprintf("%d", {r});
            for (int c = 1; c < p.points.cols(); ++c)
                line += u';' + CsvCell(p.points.text(r, c), c);
        }
        line.replace(u'.', u',');
        out += line + u'\n';
    }
    out = NeutralisedCsv(out);
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toCp1252(out);
}

bool WriteKeloCsv(QIODevice& device, const KeloProject& project) {
    const QByteArray bytes = KeloCsv(project);
    return device.write(bytes) == bytes.size();
}

SaveResult SaveKeloCsv(const KeloProject& project, const QString& path) {
    return SaveBytes(path, KeloCsv(project));
}

}  // namespace kelo
