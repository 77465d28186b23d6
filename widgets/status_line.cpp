#include "widgets/status_line.h"

#include <QFontMetrics>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), m_parts(1) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->hide();
    setProgressColour(QColor(203, 232, 246));
}

QSize StatusLine::sizeHint() const { return {400, std::max(26, fontMetrics().height() + 10)}; }

void StatusLine::setPartEdges(const QVector<Edge>& rightEdges) {
    m_edges = rightEdges;
    m_parts.resize(m_edges.size() + 1);
    placeProgress();
    update();
}

int StatusLine::edgeX(int i) const {
    if (i < 0) return 0;
    if (i >= m_edges.size()) return width();
    const Edge& e = m_edges[i];
    const int x = e.isFraction ? int(e.value * width() + 0.5) : int(e.value);
    return std::clamp(x, 0, width());
}

QRect StatusLine::partRect(int part) const {
    if (part < 0 || part >= partCount()) return {};
    const int left = edgeX(part - 1), right = std::max(left, edgeX(part));
    return QRect(left, 0, right - left, height());
}

void StatusLine::setIconPart(int part) {
    m_iconPart = part;
    update();
}

void StatusLine::setIcons(const QList<QIcon>& icons) {
    m_icons = icons;
    update();
}

void StatusLine::setIconIndex(int index) {
    m_iconIndex = index;
    update();
}

void StatusLine::setText(int part, const QString& text) {
    if (part < 0 || part >= m_parts.size()) return;
    // The tooltip is the path's: another part's text leaves it alone.
    if (m_parts[part].isPath) setToolTip({});
    m_parts[part] = {text, false, -1};
    update();
}

void StatusLine::setPath(int part, const QString& path, int maxWidth) {
    if (part < 0 || part >= m_parts.size()) return;
    m_parts[part] = {path, true, maxWidth};
    setToolTip(path);
    update();
}

QString StatusLine::text(int part) const {
    return part >= 0 && part < m_parts.size() ? m_parts[part].text : QString();
}

QString StatusLine::shownText(int part) const {
    if (part < 0 || part >= m_parts.size()) return {};
    const Part& p = m_parts[part];
    const int room = partRect(part).width() - 8;
    const int width = p.maxWidth > 0 ? std::min(p.maxWidth, room) : room;
    if (p.isPath) return shortenPath(p.text, fontMetrics(), width);
    return fontMetrics().elidedText(p.text, Qt::ElideRight, width);
}

QString StatusLine::shortenPath(const QString& path, const QFontMetrics& fm, int width) {
    return fm.elidedText(path, Qt::ElideMiddle, std::max(width, 0));
}

void StatusLine::setProgressPart(int part, QMargins inset) {
    m_progressPart = part;
    m_inset = inset;
    m_progress->setVisible(part >= 0);
    placeProgress();
}

void StatusLine::setProgressRange(int minimum, int maximum) {
    m_progress->setRange(minimum, maximum);
}
void StatusLine::setProgressValue(int value) { m_progress->setValue(value); }

void StatusLine::setProgressColour(const QColor& colour) {
    // A flat bar in the programs' light blue; the style's own chunk would ignore the colour.
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar { border: none; background: transparent; }"
                       "QProgressBar::chunk { background-color: %1; }")
            .arg(colour.name()));
}

void StatusLine::placeProgress() {
    if (m_progressPart < 0) return;
    m_progress->setGeometry(partRect(m_progressPart).marginsRemoved(m_inset));
}

void StatusLine::resizeEvent(QResizeEvent*) { placeProgress(); }

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    for (int i = 0; i < partCount(); ++i) {
        const QRect r = partRect(i).adjusted(1, 2, -1, -1);
        if (r.width() <= 2) continue;
        opt.rect = r;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &opt, &p, this);
        if (i > 0) {  // a thin groove between parts, as status bars have
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(r.left() - 1, r.top() + 2, r.left() - 1, r.bottom() - 2);
        }
        if (i == m_iconPart && m_iconIndex >= 0 && m_iconIndex < m_icons.size()) {
            const int side = std::min({24, r.height() - 2, r.width() - 2});
            const QRect ir(r.center().x() - side / 2 + 1, r.center().y() - side / 2 + 1, side,
                           side);
            m_icons[m_iconIndex].paint(&p, ir);
        } else if (i != m_progressPart) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, shownText(i));
        }
    }
}
