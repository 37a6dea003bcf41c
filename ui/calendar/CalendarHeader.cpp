// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarHeader.h"

#include "ui/calendar/CalendarPainting.h"
#include "ui/common/Theme.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The pixel size of the bold Tahoma caption font set in the constructor.
constexpr int kCaptionPixels = 13;
} // namespace

// Mouse tracking delivers move events with no button pressed, which the hot section needs.
CalendarHeader::CalendarHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMouseTracking(true);
    setFixedHeight(kHeight);
    QFont captionFont(QStringLiteral("Tahoma"));
    captionFont.setPixelSize(kCaptionPixels);
    captionFont.setWeight(QFont::Bold);
    setFont(captionFont);
}

std::pair<QColor, QColor> CalendarHeader::Gradient()
{
    const Theme& theme = CurrentTheme();
    return {theme.headerTop, theme.headerBottom};
}

void CalendarHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    const Theme& theme = CurrentTheme();
    // The hot picture is a light face: the desktop's colours shade the gradient instead.
    const bool hot = logicalIndex == m_hot;
    // A hot section under a non-System look shows the picture; otherwise the gradient is drawn,
    // and a hot one under the System look runs from highlight.lighter(110) down to highlight.
    if (hot && theme.look != Look::System) {
        painter->drawPixmap(rect, calpaint::Image(calpaint::Picture::HeaderFace));
    } else {
        auto [top, bottom] = Gradient();
        if (hot)
            std::tie(top, bottom) = std::pair{theme.highlight.lighter(110), theme.highlight};
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->fillRect(rect, gradient);
    }
    // A light edge on the left, a dark one on the right, the caption colour along the bottom.
    painter->setPen(theme.headerLightEdge);
    // The side edges stop 3 pixels below the top and 4 above the bottom.
    painter->drawLine(rect.left(), rect.top() + 3, rect.left(), rect.bottom() - 4);
    painter->setPen(theme.headerDarkEdge);
    painter->drawLine(rect.right(), rect.top() + 3, rect.right(), rect.bottom() - 4);
    calpaint::DrawCaptionLine(*painter, rect.bottomLeft(), rect.bottomRight(), 1);

    painter->setFont(font());
    painter->setPen(hot && theme.look == Look::System ? theme.highlightText : theme.headerText);
    const QString caption =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    calpaint::DrawTextLine(*painter, rect.adjusted(2, 0, -2, -1), Qt::AlignHCenter, caption);
    painter->restore();
}

QSize CalendarHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Every section takes kHeight, whatever its contents would ask for.
    size.setHeight(kHeight);
    return size;
}

void CalendarHeader::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = logicalIndexAt(event->position().toPoint());
    // Repaints only when the hot section changes; off any section logicalIndexAt gives -1.
    if (hot != m_hot) {
        m_hot = hot;
        viewport()->update();
    }
}

void CalendarHeader::mousePressEvent(QMouseEvent* event)
{
    // The event is accepted without calling the base class, so presses, releases and double-clicks
    // never select, sort or resize.
    event->accept();
}

void CalendarHeader::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CalendarHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void CalendarHeader::leaveEvent(QEvent* event)
{
    // The pointer has left, so no section stays hot.
    m_hot = -1;
    viewport()->update();
    QHeaderView::leaveEvent(event);
}
