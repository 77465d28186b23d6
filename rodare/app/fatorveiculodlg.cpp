#include "rodare/app/fatorveiculodlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ctabela.h"
#include "rodare/analysis/traffic_laws.h"
#include "rodare/project/rodare_texts.h"

using rodare::VehicleFactorController;

namespace {

struct AxleShape {
    int axles;
    bool dual;
    bool wide;  // super single tyres
};

AxleShape ShapeOf(int type) {
    switch (type) {
        case rodare::AxleSingle:
            return {1, false, false};
        case rodare::AxleTwoSingleSteering:
            return {2, false, false};
        case rodare::AxleSingleDual:
            return {1, true, false};
        case rodare::AxleTwoDual:
        case rodare::AxleTandemDouble:
            return {2, true, false};
        case rodare::AxleTandemTriple:
            return {3, true, false};
        case rodare::AxleSpecial:
            return {2, true, false};
        case rodare::AxleTwoSuperSingle:
            return {2, false, true};
        case rodare::AxleThreeSuperSingle:
            return {3, false, true};
        default:
            return {1, true, false};
    }
}

}  // namespace

QPixmap CFatorVeiculoDlg::axleIcon(int axleType) {
    QPixmap pm(96, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const AxleShape s = ShapeOf(axleType);
    const int pitch = 22;
    const int x0 = 48 - (s.axles - 1) * pitch / 2;
    for (int a = 0; a < s.axles; ++a) {
        const int x = x0 + a * pitch;
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.drawLine(x, 5, x, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        const int w = s.wide ? 9 : 6;
        // "Eixo especial": a single-wheel axle ahead of a dual one.
        const bool dual = s.dual && !(axleType == rodare::AxleSpecial && a == 0);
        for (int side : {0, 1}) {
            const int y = side == 0 ? 0 : 18;
            if (dual) {
                p.drawRoundedRect(QRectF(x - 4, y, 8, 3), 1, 1);
                p.drawRoundedRect(QRectF(x - 4, side == 0 ? y + 3.5 : y - 3.5, 8, 3), 1, 1);
            } else {
                p.drawRoundedRect(QRectF(x - w / 2.0, y, w, side == 0 ? 5 : 6), 1.5, 1.5);
            }
        }
    }
    return pm;
}

CFatorVeiculoDlg::CFatorVeiculoDlg(const rodare::AxleMix& mix, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_controller(mix, prompter) {
    setWindowTitle(VehicleFactorController::caption());

    m_list = new QListWidget(this);
    m_list->setViewMode(QListView::ListMode);
    m_list->setIconSize(QSize(96, 24));
    m_list->setSpacing(2);
    m_list->setToolTip(rodare::ProgramText(rodare::TextAxleListTip));
    for (const auto& e : rodare::AxleLibrary())
        new QListWidgetItem(QIcon(axleIcon(e.type)), rodare::AxleTypeText(e.type).trimmed(),
                            m_list);
    m_list->setMinimumWidth(330);

    m_insert = new QPushButton(rodare::ProgramText(rodare::TextAxleInsert), this);
    m_insert->setToolTip(rodare::ProgramText(rodare::TextAxleInsertTip));
    m_remove = new QPushButton(rodare::ProgramText(rodare::TextAxleRemove), this);
    m_remove->setToolTip(rodare::ProgramText(rodare::TextAxleRemoveTip));
    m_removeAll = new QPushButton(QStringLiteral("<<<<"), this);
    m_removeAll->setToolTip(rodare::ProgramText(rodare::TextAxleRemoveAllTip));

    m_total = new QLabel(this);
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setFrameShape(QFrame::StyledPanel);
    m_total->setToolTip(rodare::ProgramText(rodare::TextVehicleFactorTotalTip));
    QFont bold = m_total->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_total->setFont(bold);
    m_total->setMinimumHeight(36);

    m_table = new CTabela(this);
    m_table->setModel(&m_controller.grid());
    m_table->setProgram(GridModel::Program::Design);
    m_table->setToolTip(rodare::ProgramText(rodare::TextAxleTableTip));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(font().pointSizeF() * 0.9);
    m_table->setFont(tahoma);
    const int rowTwips = m_table->defaultRowHeightTwips();
    auto& g = m_controller.grid();
    g.setRowHeight(0, rowTwips * 23 / 10);
    for (int r = 1; r < g.rows(); ++r) g.setRowHeight(r, rowTwips * 14 / 10);

    m_transport = new QPushButton(rodare::ProgramText(rodare::TextVehicleFactorTransport), this);
    m_transport->setToolTip(rodare::ProgramText(rodare::TextVehicleFactorTransportTip));
    m_exit = new QPushButton(rodare::ProgramText(rodare::TextVehicleFactorExit), this);
    m_exit->setToolTip(rodare::ProgramText(rodare::TextVehicleFactorExitTip));
    for (auto* b : {m_insert, m_remove, m_removeAll, m_transport, m_exit}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addWidget(m_insert);
    left->addWidget(m_remove);
    left->addWidget(m_removeAll);
    left->addSpacing(8);
    left->addWidget(m_total);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_transport);
    buttons->addWidget(m_exit);
    auto* right = new QVBoxLayout;
    right->addWidget(m_table, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(m_insert, &QPushButton::clicked, this, &CFatorVeiculoDlg::onInsert);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CFatorVeiculoDlg::onInsert);
    connect(m_remove, &QPushButton::clicked, this, [this] { m_controller.remove(); });
    connect(m_removeAll, &QPushButton::clicked, this, [this] { m_controller.removeAll(); });
    connect(m_transport, &QPushButton::clicked, this, &CFatorVeiculoDlg::onTransport);
    connect(m_exit, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(m_table, &CTabela::cellClicked, this,
            [this](int row, int) { m_controller.clickRow(row); });
    connect(&m_controller, &VehicleFactorController::stateChanged, this,
            &CFatorVeiculoDlg::paintState);
    m_table->viewport()->installEventFilter(this);
    resize(1180, 560);
    paintState();
}

CFatorVeiculoDlg::~CFatorVeiculoDlg() = default;

bool CFatorVeiculoDlg::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_table->viewport() && e->type() == QEvent::Resize) fitColumns();
    return QDialog::eventFilter(watched, e);
}

void CFatorVeiculoDlg::fitColumns() {
    // The columns keep their proportions and fill the grid, never narrower than their widths.
    static const int widths[] = {500, 2800, 700, 1600, 1600, 1600, 1600};
    const int total = 10400;
    const int available = m_table->twipsFromPixelsX(m_table->viewport()->width() - 2);
    const double scale = std::max(1.0, double(available) / total);
    auto& g = m_controller.grid();
    for (int c = 0; c < 7; ++c) g.setColumnWidth(c, int(widths[c] * scale));
}

void CFatorVeiculoDlg::paintState() {
    m_total->setText(m_controller.totalText());
    m_remove->setEnabled(m_controller.count() > 0);
    m_removeAll->setEnabled(m_controller.count() > 0);
}

void CFatorVeiculoDlg::onInsert() {
    m_controller.insert(m_list->currentItem() ? m_list->currentRow() : -1);
    m_table->scrollRowIntoView(m_controller.count());
}

void CFatorVeiculoDlg::onTransport() {
    m_table->commitEdit();
    if (!m_controller.transport()) return;
    m_accepting = true;
    QDialog::done(QDialog::Accepted);
}

void CFatorVeiculoDlg::done(int r) {
    if (r == QDialog::Accepted && m_accepting) {
        QDialog::done(r);
        return;
    }
    m_table->commitEdit();
    if (m_controller.requestExit()) QDialog::done(QDialog::Rejected);
}

void CFatorVeiculoDlg::keyPressEvent(QKeyEvent* e) {
    // Enter and Escape do not close the dialog.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void CFatorVeiculoDlg::closeEvent(QCloseEvent* e) {
    m_table->commitEdit();
    if (m_controller.requestExit()) {
        e->accept();
        QDialog::done(QDialog::Rejected);
    } else {
        e->ignore();
    }
}
