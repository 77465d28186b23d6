#pragma once
// StatusLine: the bottom line of the main windows, split into parts.
//
// Parts are given by their right edges, each a fixed pixel width or a fraction of the line's
// width; the last part runs to the right edge. One part shows an icon (an image list: the saved
// and the changed state), the others texts; a part may hold a progress bar inset in it, and a
// text part may show a file path shortened in the middle ("/home/…/obra/projeto.pvt") so it fits.
//
//   Rodare:   line->setPartEdges({StatusLine::fraction(0.03), StatusLine::fraction(0.48),
//                                 StatusLine::fraction(0.60)});   // 4 parts, bar in part 3
//   Kelo:     line->setPartEdges({StatusLine::pixels(30), StatusLine::fraction(0.60),
//                                 StatusLine::fraction(0.75)});
//   line->setIcons({savedIcon, changedIcon}); line->setIconIndex(0);
//   line->setPath(1, fileName);  line->setText(2, "Processamento: 0,120 s");
//   line->setProgressPart(3); line->progressBar()->setRange(0, n); line->setProgressValue(k);

#include <QIcon>
#include <QList>
#include <QMargins>
#include <QString>
#include <QVector>
#include <QWidget>

class QFontMetrics;
class QProgressBar;

class StatusLine : public QWidget {
    Q_OBJECT
  public:
    struct Edge {
        bool isFraction = true;
        double value = 1.0;  // pixels, or a fraction of the width
    };
    static Edge pixels(int px) { return {false, double(px)}; }
    static Edge fraction(double f) { return {true, f}; }

    explicit StatusLine(QWidget* parent = nullptr);

    // n right edges make n + 1 parts. Starts as one part.
    void setPartEdges(const QVector<Edge>& rightEdges);
    int partCount() const { return int(m_edges.size()) + 1; }
    QRect partRect(int part) const;

    // The icon part (0 unless set) shows icons[iconIndex] at 24 x 24 (smaller if the line is low).
    void setIconPart(int part);
    void setIcons(const QList<QIcon>& icons);
    void setIconIndex(int index);
    int iconIndex() const { return m_iconIndex; }

    void setText(int part, const QString& text);
    // The path is shown shortened in the middle to fit the part (or `maxWidth` pixels when
    // given); the whole path is the part's tooltip.
    void setPath(int part, const QString& path, int maxWidth = -1);
    QString text(int part) const;       // as given
    QString shownText(int part) const;  // as drawn now (shortened)

    // Puts the progress bar into `part`, inset by (left, top, right, bottom) pixels; it is
    // re-placed on every resize. The bar is smooth, without a border, and shows no percentage.
    void setProgressPart(int part, QMargins inset = QMargins(5, 3, 15, 2));
    QProgressBar* progressBar() const { return m_progress; }
    void setProgressRange(int minimum, int maximum);
    void setProgressValue(int value);
    void setProgressColour(const QColor& colour);  // default red 203, green 232, blue 246

    // A path shortened with "…" in the middle so that it is at most `width` pixels wide.
    static QString shortenPath(const QString& path, const QFontMetrics& fm, int width);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    struct Part {
        QString text;
        bool isPath = false;
        int maxWidth = -1;
    };
    void placeProgress();
    int edgeX(int i) const;

    QVector<Edge> m_edges;
    QVector<Part> m_parts;
    QList<QIcon> m_icons;
    int m_iconPart = 0, m_iconIndex = -1, m_progressPart = -1;
    QMargins m_inset;
    QProgressBar* m_progress = nullptr;
};
