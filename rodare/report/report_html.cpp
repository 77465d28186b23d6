#include "rodare/report/report_html.h"

namespace rodare {

QString HtmlText(const QString& text) {
    QString out = text.toHtmlEscaped();
    out.replace(u'!', QStringLiteral("&#33;"));
    return out;
}

void Substitute(QString& text, const char* key, const QString& value) {
    text.replace(QString::fromUtf8(key), value);
}

}  // namespace rodare
