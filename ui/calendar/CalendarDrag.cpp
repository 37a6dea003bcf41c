// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarDrag.h"

#include "ui/calendar/CalendarPainting.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>

// The list is not owned; it is used to map the pointer and to scroll.
CalendarDrag::CalendarDrag(QAbstractScrollArea* list) : m_list(list) {}

CalendarDrag::~CalendarDrag() = default;

void CalendarDrag::Start(std::string key, const QPoint& globalPos)
{
    m_key = std::move(key);
    m_origin = globalPos;
    m_active = true;
    m_moved = false;
    // The picture window is made on the first Start and reused after that. It passes input
    // through, so the list keeps getting the pointer's events.
    if (!m_image) {
        m_image = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                                        Qt::WindowTransparentForInput);
        m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_image->setAttribute(Qt::WA_ShowWithoutActivating);
        m_image->setAttribute(Qt::WA_TranslucentBackground);
        m_image->setPixmap(calpaint::Image(calpaint::Picture::DragImage));
        m_image->adjustSize();
    }
}

int CalendarDrag::Move(const QPoint& globalPos)
{
    if (!m_active)
        return 0;
    // Once the pointer has gone startDragDistance (Manhattan) from the press, the drag counts as
    // moved until Finish, even if it comes back.
    if ((globalPos - m_origin).manhattanLength() >= QApplication::startDragDistance())
        m_moved = true;
    const QPoint local = m_list->mapFromGlobal(globalPos);
    const bool over = m_list->rect().contains(local);
    if (over && m_moved) {
        m_image->move(globalPos + QPoint(kImageOffset, kImageOffset));
        m_image->show();
    } else {
        m_image->hide();
    }
    // Scrolls by one step on each call while the pointer is above or below the list; there is no
    // timer, so scrolling goes on only while the mouse keeps moving.
    int step = 0;
    if (local.y() < 0)
        step = -kScrollStep;
    else if (local.y() >= m_list->height())
        step = kScrollStep;
    if (step != 0) {
        QScrollBar* bar = m_list->verticalScrollBar();
        bar->setValue(bar->value() + step);
    }
    return step;
}

bool CalendarDrag::Finish()
{
    // A drop happens only if the drag had started and had moved; both flags are reset either way,
    // so a later Finish returns false.
    const bool drop = m_active && m_moved;
    m_active = false;
    m_moved = false;
    if (m_image)
        m_image->hide();
    return drop;
}
