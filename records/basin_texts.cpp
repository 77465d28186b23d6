#include "records/basin_texts.h"

#include <QString>

#include "common/fields.h"
#include "common/ptbr.h"

namespace records {

namespace {

template <std::size_t N>
bool oneOf(QStringView text, const std::array<const char16_t*, N>& names) {
    for (const char16_t* name : names)
        if (text == QStringView(name)) return true;
    return false;
}

bool plainDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool numberOrEmpty(QStringView cell) {
    return cell.isEmpty() || ptbr::readGridNumber(cell).has_value();
}

// A layer number, or one held fixed. Rows copied from another place of the structure grid keep
// their numbers, so the number need not be the layer's own.
bool layerLabel(QStringView label) {
    if (label.size() > 4 && label.startsWith(u"< ") && label.endsWith(u" >"))
        label = label.sliced(2, label.size() - 4);
    return plainDigits(label) && label.size() <= 6 && label.front() != u'0';
}

}  // namespace

bool StructureTextReadable(QStringView text) {
    if (text.isEmpty()) return true;
    const QString countText = FieldAt(text, 0);
    // Six digits are far beyond any layer count; they keep the conversion below from overflowing.
    if (!plainDigits(countText) || countText.size() > 6) return false;
    const int count = countText.toInt();
    if (count < 1 || countText != QString::number(count) || !text.endsWith(u';') ||
        text.count(u';') != 1 + 6 * count)
        return false;
    for (int k = 0; k < count; ++k) {
        const auto cell = [&](int c) { return FieldAt(text, 6 * k + c); };
        if (!layerLabel(cell(1)) || !oneOf(cell(2), BasinLayerKindNames) ||
            !numberOrEmpty(cell(3)) || !numberOrEmpty(cell(4)) || !numberOrEmpty(cell(5)) ||
            !oneOf(cell(6), BasinInterfaceNames))
            return false;
    }
    return true;
}

bool ResultTextReadable(QStringView text, int sensorCount) {
    if (text.isEmpty()) return true;
    if (text.count(u';') != sensorCount) return false;
    for (int i = 0; i <= sensorCount; ++i)
        if (!ptbr::readGridNumber(FieldAt(text, i))) return false;
    return true;
}

DeflectionCheck CheckMeasuredDeflections(QStringView sourceLine, int sensorCount) {
    for (int i = 0; i < sensorCount; ++i) {
        const QString field = FieldAt(sourceLine, 8 + i);
        DeflectionFault fault = DeflectionFault::None;
        if (field.trimmed().isEmpty())
            fault = DeflectionFault::Blank;
        else if (!ptbr::readGridNumber(field))
            fault = DeflectionFault::NotANumber;
        else if (const double v = ptbr::parseNumber(field); v == 0)
            fault = DeflectionFault::Zero;
        else if (v < 0)
            fault = DeflectionFault::Negative;
        if (fault != DeflectionFault::None) return {fault, i};
    }
    return {};
}

}  // namespace records
