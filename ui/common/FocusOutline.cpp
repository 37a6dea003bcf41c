// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/FocusOutline.h"

#include "ui/common/Theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

FocusOutline::FocusOutline(QAbstractScrollArea* area) : QFocusFrame(area), m_area(area)
{
    // The viewport's own parts stay clickable and droppable through the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Drag events pass through to the viewport, as mouse events do.
    setAttribute(Qt::WA_AcceptDrops, false);
    // Focus changes arrive at the area, while moves and resizes come from the viewport, so both
    // are watched.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    setGeometry(area->viewport()->geometry());
    // Raised so the frame is drawn above the viewport, its sibling.
    raise();
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Repaints on each focus change; paintEvent then draws the frame or nothing.
        update();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_area->viewport()) {
            setGeometry(m_area->viewport()->geometry());
            raise();
        }
        break;
    default:
        break;
    }
    // Returns false, so the area and the viewport still handle every event themselves.
    return false;
}

void FocusOutline::paintEvent(QPaintEvent*)
{
    if (!m_area->hasFocus())
        return;
    QPainter painter(this);
    // Inset by one pixel so the frame lies just inside the viewport's edge.
    DrawFocusFrame(painter, rect().adjusted(1, 1, -1, -1));
}
