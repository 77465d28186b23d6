#pragma once
// GridCells: what a grid holds and how it looks, apart from the user. The shape with its fixed
// header rows and columns, the cells (text, bold/italic, text and background colour), the
// per-row and per-column data values (lock mark 7426, edit mark 7425), the numeric rows and
// columns, alignment and sizes, the highlighted row's painting, and the reads and writes of the
// contents that keep the shape.
//
// It is the base of GridModel, which adds the current cell, the in-place edit and the user's
// commands. Whatever changes the shape or moves rows (setRows, insertRowAfter, highlightRow...)
// is GridModel's, because the current cell and an open edit must follow; GridCells keeps only
// the storage side of those, protected.
//
// Indices always include the fixed rows and columns (row 0 is the first header row). updated()
// says that something visible changed; none of these calls is a change made by the user.

#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

// A colour as the programs give it. Colours in the programs are often written as Windows-style
// 0x00BBGGRR values ("text colour 255" is red), so `bgr()` takes that form and `rgb()` the plain
// channels; the grid never mixes them up.
struct GridColour {
    std::uint8_t r = 255, g = 255, b = 255;

    static constexpr GridColour rgb(int r, int g, int b) {
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
    }
    static constexpr GridColour bgr(std::uint32_t v) {
        return rgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                   static_cast<int>((v >> 16) & 0xFF));
    }
    constexpr std::uint32_t toBgr() const { return r | (g << 8) | (std::uint32_t(b) << 16); }
    friend constexpr bool operator==(GridColour, GridColour) = default;
};

// How many rows and columns a table has, and how many of the first ones are fixed headers.
struct GridShape {
    int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;

    bool contains(int row, int col) const {
        return row >= 0 && col >= 0 && row < rows && col < cols;
    }
    bool isFixed(int row, int col) const { return row < fixedRows || col < fixedCols; }
};

// A rectangle of cells, its corners included.
struct GridRange {
    int top = 0, left = 0, bottom = 0, right = 0;

    bool contains(int r, int c) const { return r >= top && r <= bottom && c >= left && c <= right; }
    int rowCount() const { return bottom - top + 1; }
    int colCount() const { return right - left + 1; }
};

class GridCells : public QObject {
    Q_OBJECT
  public:
    static constexpr int LockMark = 7426;  // row/column data: never edited in place
    static constexpr int EditMark = 7425;  // column data: edited in place
    static constexpr GridColour HighlightColour = GridColour::rgb(255, 255, 185);
    static constexpr GridColour White = GridColour::rgb(255, 255, 255);

    enum class Align { General, Left, Center, Right };  // General: numbers right, text left
    using Range = GridRange;

    struct Cell {
        QString text;
        bool bold = false;
        bool italic = false;
        std::optional<GridColour> foreground;  // empty: default text colour
        std::optional<GridColour> background;  // empty: the grid's background
    };

    // --- shape (GridModel sets it) -------------------------------------------------------------
    const GridShape& shape() const { return m_shape; }
    int rows() const { return m_shape.rows; }
    int cols() const { return m_shape.cols; }
    int fixedRows() const { return m_shape.fixedRows; }
    int fixedCols() const { return m_shape.fixedCols; }
    bool isFixed(int row, int col) const { return m_shape.isFixed(row, col); }
    bool contains(int row, int col) const { return m_shape.contains(row, col); }

    // --- cells ---------------------------------------------------------------------------------
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    const Cell& cell(int row, int col) const;
    // Cell text = the number printed with a printf-style pattern, decimal comma ("%1.2f").
    void setCellNumber(int row, int col, const char* format, double value);
    void setCellInt(int row, int col, const char* format, long long value);
    // Cell text read as typed numbers are (ptbr::readGridNumber: thousands dots only in a valid
    // grouping, otherwise a dot is the decimal mark).
    double cellNumber(int row, int col) const;
    int cellInt(int row, int col) const;

    // --- row and column data, locks ------------------------------------------------------------
    int rowData(int row) const;
    void setRowData(int row, int value);
    int colData(int col) const;
    void setColData(int col, int value);
    // The cell cannot be edited in place: fixed, or its row or column carries the lock mark.
    bool isLocked(int row, int col) const;
    // Cells of a numeric column or row take only numbers (or nothing) from the editor, each kept
    // as acceptedText(); the model refuses another text and the cell keeps its previous one.
    void setColumnNumeric(int col, bool numeric);
    void setRowNumeric(int row, bool numeric);
    bool isNumericCell(int row, int col) const;
    // What a cell keeps of a text the user gives it (typed or pasted): in a numeric cell a number
    // becomes its decimal-comma text ("7.5" → "7,5"), so files and exports carry it in that form.
    QString acceptedText(int row, int col, const QString& text) const;

    // --- look ----------------------------------------------------------------------------------
    Align columnAlignment(int col) const;
    void setColumnAlignment(int col, Align a);  // the column's cells and its header cells
    int columnWidth(int col) const;             // twips; -1 = the widget's default
    void setColumnWidth(int col, int twips);
    int rowHeight(int row) const;  // twips; -1 = the widget's default
    void setRowHeight(int row, int twips);
    // Style bits: 1 plain (bold and italic off), 2 bold, 4 italic, 8 text colour,
    // 16 background colour; 6 = bold italic, 9 = plain + text colour, 18 = bold + background...
    void formatCell(int row, int col, int style, GridColour colour = {});
    void setCellBackground(int row, int col, std::optional<GridColour> colour);
    void setCellForeground(int row, int col, std::optional<GridColour> colour);
    // Background of the non-fixed cells without a colour of their own (white unless set).
    GridColour background() const { return m_background; }
    void setBackground(GridColour c);
    int highlightedRow() const { return m_highlightedRow; }  // 0: none

    // --- contents ------------------------------------------------------------------------------
    void clearColumn(int col);        // every non-fixed row of the column emptied
    double sumColumn(int col) const;  // sum of cellNumber over the non-fixed rows
    // Every non-fixed cell, row by row and column by column, each followed by ";"; the column
    // `skipColumn` contributes only the ";" (-1: none skipped).
    QString exportDelimited(int skipColumn = -1) const;
    // Cells of a range: a tab between cells, a carriage return between rows.
    QString rangeText(const Range& r) const;

  signals:
    void updated();  // something visible changed (cells, looks, shape, current cell)

  protected:
    explicit GridCells(QObject* parent = nullptr);

    // The storage side of the model's shape and row operations; none emits updated().
    // Keeps the cells that still fit; a highlight on a row that goes is dropped.
    void resizeCells(int rows, int cols);
    void setFixedCount(int fixedRows, int fixedCols);
    // Rows + 1, the rows below `after` one lower (text, looks, row data), the new row empty.
    void insertCellRow(int after);
    // The rows below `row` one higher, rows - 1.
    void removeCellRow(int row);
    // Texts from (fromRow, fromCol) to the end, and the row data of those rows, emptied.
    void clearCells(int fromRow, int fromCol);
    // The row's cells, headers too, take the highlight colour and the row highlighted before
    // gets its own background back; 0 only removes the highlight. False when nothing changed.
    bool paintHighlight(int row);
    // Empties the cells of the range that can be typed into; how many were emptied.
    int emptyUnlockedCells(const Range& range);

    Cell& cellRef(int row, int col);
    void touch() { emit updated(); }

  private:
    GridShape m_shape;
    QVector<Cell> m_cells;
    QVector<int> m_rowData, m_colData, m_rowHeight, m_colWidth;
    QVector<Align> m_colAlign;
    QVector<bool> m_numericCols, m_numericRows;
    GridColour m_background = White;
    int m_highlightedRow = 0;
};
