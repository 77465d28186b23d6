/*
 * Converts the parts of a stored basin to and from text, checking their form on the way in. A
 * structure is a layer count and six cells per layer, each ended by ';'; a result is the rms and
 * one value per sensor, with ';' only between them. An empty structure or result text is valid and
 * means there is none, which is also what the writers produce for it. Typed numbers are passed on
 * with their text, and the structure is written from that text.
 */
#include "records/basin_texts.h"

#include "common/fields.h"
#include "common/ptbr.h"

namespace records {

namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> named(QStringView text, const std::array<const char16_t*, N>& names) {
    // The position of the name becomes the enum value, so the array has to follow the order of the
    // enumerators.
    for (std::size_t i = 0; i < N; ++i)
        if (text == QStringView(names[i])) return static_cast<Enum>(i);
    return std::nullopt;
}

bool plainDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

QString LayerKindFileName(LayerKind kind) {
    return QStringView(BasinLayerKindNames[static_cast<size_t>(kind)]).toString();
}

QString InterfaceFileName(LayerInterface interface) {
    return QStringView(BasinInterfaceNames[static_cast<size_t>(interface)]).toString();
}

QString LayerLabelText(int number, bool fixed) {
    return fixed ? QStringLiteral("< %1 >").arg(number) : QString::number(number);
}

std::optional<LayerLabel> ReadLayerLabel(QStringView text) {
    LayerLabel label;
    // The length test leaves at least one character between the brackets: "< 12 >" has six, and
    // sliced(2, 2) gives "12".
    if (text.size() > 4 && text.startsWith(u"< ") && text.endsWith(u" >")) {
        text = text.sliced(2, text.size() - 4);
        label.fixed = true;
    }
    // plainDigits also rules out an empty text before front() is called. Six digits fit an int; a
    // leading zero, or 0 itself, is no label.
    if (!plainDigits(text) || text.size() > 6 || text.front() == u'0') return std::nullopt;
    label.number = text.toInt();
    return label;
}

std::optional<EnteredNumber> ReadCellNumber(QStringView cell) {
    if (cell.isEmpty()) return EnteredNumber();
    const std::optional<double> v = ptbr::readGridNumber(cell);
    if (!v) return std::nullopt;
    return EnteredNumber::Typed(cell.toString(), *v);
}

std::optional<BasinStructure> ReadStructureText(QStringView text) {
    if (text.isEmpty()) return BasinStructure{};
    const QString countText = FieldAt(text, 0);
    // Six digits are far beyond any layer count; they keep the conversion below from overflowing.
    if (!plainDigits(countText) || countText.size() > 6) return std::nullopt;
    const int count = countText.toInt();
    // Four layers need 1 + 24 = 25 semicolons. A count written as "04" is refused because it does
    // not print back the same.
    if (count < 1 || countText != QString::number(count) || !text.endsWith(u';') ||
        text.count(u';') != 1 + 6 * count)
        return std::nullopt;
    BasinStructure s;
    for (int k = 0; k < count; ++k) {
        // Field 0 is the count, so the second layer (k = 1) has its label in field 7.
        const auto cell = [&](int c) { return FieldAt(text, 6 * k + c); };
        const auto label = ReadLayerLabel(cell(1));
        const auto kind = named<LayerKind>(cell(2), BasinLayerKindNames);
        const auto thickness = ReadCellNumber(cell(3));
        const auto modulus = ReadCellNumber(cell(4));
        const auto poisson = ReadCellNumber(cell(5));
        const auto interface = named<LayerInterface>(cell(6), BasinInterfaceNames);
        if (!label || !kind || !thickness || !modulus || !poisson || !interface)
            return std::nullopt;
        s.layers.append(
            {label->number, label->fixed, *kind, *thickness, *modulus, *poisson, *interface});
    }
    return s;
}

QString StructureText(const BasinStructure& s) {
    if (s.layers.isEmpty()) return {};
    QString out = QString::number(s.layers.size()) + u';';
    for (const StructureLayer& l : s.layers)
        for (const QString& cell :
             {LayerLabelText(l.label, l.fixed), LayerKindFileName(l.kind), l.thickness.text(),
              l.modulus.text(), l.poisson.text(), InterfaceFileName(l.interface)})
            out += cell + u';';
    return out;
}

bool ReadResultText(QStringView text, int sensorCount, std::optional<BasinFit>& out) {
    if (text.isEmpty()) {
        out.reset();
        return true;
    }
    // Seven sensors mean eight fields and seven separators. The upper limit guards the index into
    // computedUm.
    if (text.count(u';') != sensorCount || sensorCount > BasinFileMaxSensors) return false;
    BasinFit fit;
    for (int i = 0; i <= sensorCount; ++i) {
        const std::optional<double> v = ptbr::readGridNumber(FieldAt(text, i));
        if (!v) return false;
        (i == 0 ? fit.rms : fit.computedUm[static_cast<size_t>(i - 1)]) = *v;
    }
    // Assigned only once every field has been read, so a refused text leaves the caller's value
    // unchanged.
    out = fit;
    return true;
}

QString ResultText(const std::optional<BasinFit>& fit, int sensorCount) {
    if (!fit) return {};
    QString t = ptbr::format("%1.3f", fit->rms);
    // Computed values are written without decimals: 123.6 is read back as 124.
    for (int i = 0; i < sensorCount && i < BasinFileMaxSensors; ++i)
        t += u';' + ptbr::format("%1.0f", fit->computedUm[static_cast<size_t>(i)]);
    return t;
}

EnteredNumber PlateRadius(QString text) {
    // Parsed first, because the next line moves the text away.
    const double cm = ptbr::parseNumber(text);
    return EnteredNumber::Typed(std::move(text), cm);
}

QString StationText(const BasinReading& r) {
    return QStringLiteral("Estaca: ") + r.field(BasinReading::Station) + QStringLiteral(" + ") +
           r.field(BasinReading::StationOffset) + u'm';
}

std::optional<int> ReadOffsetText(QStringView text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    // Refuses "+20" and " 20" even where toInt accepts them; a minus sign passes.
    if (!ok || text.startsWith(u'+') || text.trimmed() != text) return std::nullopt;
    return v;
}

}  // namespace records
