#include "curvalis/curvalis_icons.h"

#include <QPainter>
#include <QPixmap>

// The pictures are compiled into this static library; its resources must be registered.
static void InitCurvalisResourcesOnce() { Q_INIT_RESOURCE(curvalis); }

namespace curvalis {

namespace {

void InitCurvalisResources() {
    static const bool done = (InitCurvalisResourcesOnce(), true);
    (void)done;
}

QPixmap blank(int size) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

// A rounded square of the quality's colour; the empty box is white with a grey edge.
QPixmap qualityPixmap(FitQuality quality, int size) {
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, size - 3, size - 3);
    QColor fill(Qt::white), edge(128, 128, 128);
    switch (quality) {
        case FitQuality::Poor:
            fill = QColor(220, 40, 30);
            edge = QColor(140, 20, 15);
            break;
        case FitQuality::Good:
            fill = QColor(40, 170, 60);
            edge = QColor(20, 100, 35);
            break;
        case FitQuality::Fair:
            fill = QColor(250, 210, 30);
            edge = QColor(160, 130, 10);
            break;
        case FitQuality::NotAnalysed:
            break;
    }
    g.setPen(QPen(edge, 1.2));
    g.setBrush(fill);
    g.drawRoundedRect(r, size / 6.0, size / 6.0);
    return p;
}

// A grey floppy disk; the changed state carries a red dot in its corner.
QPixmap statusPixmap(int index, int size) {
    QPixmap p = blank(size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double s = size / 16.0;
    g.setPen(QPen(QColor(90, 90, 90), s));
    g.setBrush(QColor(170, 170, 170));
    g.drawRect(QRectF(1.5 * s, 1.5 * s, 13 * s, 13 * s));
    g.setBrush(QColor(235, 235, 235));
    g.drawRect(QRectF(4 * s, 1.5 * s, 8 * s, 5 * s));
    g.setBrush(QColor(120, 120, 120));
    g.drawRect(QRectF(4 * s, 9 * s, 8 * s, 5.5 * s));
    if (index == 1) {
        g.setPen(QPen(QColor(130, 0, 0), s));
        g.setBrush(QColor(225, 20, 20));
        g.drawEllipse(QPointF(11.5 * s, 11.5 * s), 4 * s, 4 * s);
    }
    return p;
}

}  // namespace

QIcon qualityIcon(FitQuality quality) {
    QIcon icon;
    for (int size : {16, 32}) icon.addPixmap(qualityPixmap(quality, size));
    return icon;
}

QIcon statusIcon(int index) {
    QIcon icon;
    for (int size : {16, 24, 32}) icon.addPixmap(statusPixmap(index, size));
    return icon;
}

// The desktop's picture of the program, compiled into this library.
QIcon programIcon() {
    InitCurvalisResources();
    return QIcon(QStringLiteral(":/curvalis/curvalis.svg"));
}

}  // namespace curvalis
