// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarHeaderCtrl.h"

#include "ui/calendar/CalendarPainting.h"
#include "ui/common/Theme.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Subtracted from each channel of the theme's face colour to make the bottom of a section's
// gradient, with each channel clamped at 0.
constexpr int kGradientDarken = 30;
constexpr QColor kGradientTop{250, 250, 249};
constexpr QColor kSeparatorColour{100, 100, 100};
constexpr int kCaptionPixels = 13;
} // namespace

// Sections have a fixed size and ignore clicks and dragging. Mouse tracking makes mouseMoveEvent
// fire with no button held, which the hot-section highlight needs.
CCalendarHeaderCtrl::CCalendarHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMouseTracking(true);
    // sectionSizeFromContents also reports kHeight, so the size hint agrees with this fixed
    // height.
    setFixedHeight(kHeight);
    QFont captionFont(QStringLiteral("Tahoma"));
    captionFont.setPixelSize(kCaptionPixels);
    captionFont.setWeight(QFont::Bold);
    setFont(captionFont);
}

// The top colour is fixed. The bottom is the StyleXP face darkened by 30 per channel, clamped at
// 0: a face of (236, 233, 216) gives (206, 203, 186).
std::pair<QColor, QColor> CCalendarHeaderCtrl::Gradient()
{
    const QColor& face = Theme::ForStyle(Look::StyleXP).face;
    const QColor bottom(std::max(0, face.red() - kGradientDarken),
                        std::max(0, face.green() - kGradientDarken),
                        std::max(0, face.blue() - kGradientDarken));
    return {kGradientTop, bottom};
}

void CCalendarHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    // The section under the pointer (m_hot) is painted with the HeaderFace picture, stretched to
    // the section, instead of the gradient.
    if (logicalIndex == m_hot) {
        painter->drawPixmap(rect, calpaint::Image(calpaint::Picture::HeaderFace));
    } else {
        const auto [top, bottom] = Gradient();
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->fillRect(rect, gradient);
    }
    // A light edge on the left, a dark one on the right, the caption colour along the bottom.
    painter->setPen(Qt::white);
    // Both edge lines stop 3 pixels below the top and 4 above the bottom, leaving the corners to
    // the neighbouring sections and the caption line.
    painter->drawLine(rect.left(), rect.top() + 3, rect.left(), rect.bottom() - 4);
    painter->setPen(kSeparatorColour);
    painter->drawLine(rect.right(), rect.top() + 3, rect.right(), rect.bottom() - 4);
    calpaint::DrawCaptionLine(*painter, rect.bottomLeft(), rect.bottomRight(), 1);

    painter->setFont(font());
    painter->setPen(Qt::black);
    // Without a model the caption is empty, but the section still gets its face and edges.
    const QString caption =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    // The text rect is narrowed by 2 pixels on each side and 1 at the bottom, so it stays off the
    // edge lines and the caption line.
    calpaint::DrawTextLine(*painter, rect.adjusted(2, 0, -2, -1), Qt::AlignHCenter, caption);
    // save and restore keep this section's pen and font from carrying into the next paintSection
    // call.
    painter->restore();
}

QSize CCalendarHeaderCtrl::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    size.setHeight(kHeight);
    return size;
}

void CCalendarHeaderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // logicalIndexAt gives -1 off every section. The header is repainted only when the hot section
    // changes, not on every move.
    const int hot = logicalIndexAt(event->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        viewport()->update();
    }
}

// Press, release and double-click are accepted and not passed to QHeaderView, so clicks on the
// header start no selection, sorting or resizing.
void CCalendarHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void CCalendarHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CCalendarHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void CCalendarHeaderCtrl::leaveEvent(QEvent* event)
{
    // Resetting to -1 keeps a section from staying highlighted after the pointer leaves.
    m_hot = -1;
    viewport()->update();
    QHeaderView::leaveEvent(event);
}
