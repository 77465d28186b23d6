#include "widgets/about_box.h"

#include "common/prompter.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent, const QString& caption, const QIcon& icon,
                   const QStringList& lines)
    : QDialog(parent), m_lines(lines) {
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(icon.pixmap(48, 48));
    iconLabel->setAlignment(Qt::AlignTop);
    row->addWidget(iconLabel);
    m_textColumn = new QVBoxLayout;
    for (int i = 0; i < lines.size(); ++i) {
        auto* l = new QLabel(lines[i], this);
        l->setWordWrap(true);
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        m_textColumn->addWidget(l);
    }
    row->addLayout(m_textColumn, 1);
    outer->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);
    setMinimumWidth(360);
}

void AboutBox::setLink(const QString& text, std::function<void()> activated) {
    if (!m_link) {
        m_link = new QLabel(this);
        m_link->setTextFormat(Qt::RichText);
        m_textColumn->addWidget(m_link);
    }
    m_link->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    disconnect(m_link, &QLabel::linkActivated, nullptr, nullptr);
    connect(m_link, &QLabel::linkActivated, this,
            [activated = std::move(activated)](const QString&) {
                if (activated) activated();
            });
}

void AboutBox::setLink(const QString& text, const QString& target, Prompter* prompter) {
    setLink(text, [prompter, target] {
        if (prompter) prompter->shellOpen(target);
    });
}
