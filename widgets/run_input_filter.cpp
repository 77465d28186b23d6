#include "widgets/run_input_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

RunInputFilter::~RunInputFilter() { stop(); }

void RunInputFilter::start(QWidget* window) {
    stop();
    m_cancel = m_skip = false;
    m_closeRequests = 0;
    m_window = window;
    if (m_window) qApp->installEventFilter(this);
}

void RunInputFilter::stop() {
    if (m_window) qApp->removeEventFilter(this);
    m_window = nullptr;
}

bool RunInputFilter::eventFilter(QObject* watched, QEvent* e) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_window || widget->window() != m_window)
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Escape) m_cancel = true;
            if (key == Qt::Key_Tab) m_skip = true;
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Close:
            // Not swallowed silently: the run hears it as Escape.
            if (widget == m_window) {
                ++m_closeRequests;
                m_cancel = true;
            }
            e->ignore();
            return true;
        default:
            return QObject::eventFilter(watched, e);
    }
}
