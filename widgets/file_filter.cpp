#include "widgets/file_filter.h"

#include <QStringList>

QString qtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ').trimmed();
        if (name.isEmpty() && patterns.isEmpty()) continue;
        if (patterns.isEmpty()) {
            out << name;
            continue;
        }
        // Qt takes the patterns from the last parentheses of the entry, so a description's own
        // "(...)" is replaced by the real patterns.
        if (name.endsWith(u')')) {
            const qsizetype open = name.lastIndexOf(u'(');
            if (open >= 0) name = name.left(open).trimmed();
        }
        out << (name.isEmpty() ? patterns : name + QStringLiteral(" (") + patterns + u')');
    }
    return out.join(QStringLiteral(";;"));
}

QString firstFilterExtension(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    if (parts.size() < 2) return {};
    const QString first = parts[1].split(u';').value(0).trimmed();
    const qsizetype dot = first.lastIndexOf(u'.');
    if (dot < 0) return {};
    const QString ext = first.mid(dot + 1);
    return ext.contains(u'*') || ext.contains(u'?') ? QString() : ext;
}

QString WithExtension(const QString& name, const QString& extension) {
    if (name.isEmpty() || extension.isEmpty() ||
        name.endsWith(u'.' + extension, Qt::CaseInsensitive))
        return name;
    return name.endsWith(u'.') ? name + extension : name + u'.' + extension;
}
