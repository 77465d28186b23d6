#include "common/fields.h"

QString FieldAt(QStringView text, int n, QChar separator) {
    if (n < 0) return {};
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0) return {};
        start = next + 1;
    }
    qsizetype end = text.indexOf(separator, start);
    if (end < 0) end = text.size();
    return text.mid(start, end - start).toString();
}
