// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarPainting.h"

#include "ui/calendar/CalendarLayout.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/Theme.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace calpaint {

namespace {
constexpr int kFocusInset = 3; // inside the 2-pixel edge lines

struct StripSource {
    int bitmapId;
    int width;
};

StripSource SourceOf(Picture picture)
{
    switch (picture) {
    case Picture::DayMarker:
        return {131, 16};
    case Picture::DragImage:
        return {132, 16};
    case Picture::WeekMarker:
        return {139, 15};
    case Picture::MonthMarker:
        return {136, 30};
    case Picture::MeetingIcon:
        return {141, 32};
    case Picture::NoMeetings:
        return {140, 350};
    case Picture::HeaderFace:
        return {133, 64};
    }
    return {0, 0};
}
} // namespace

const QPixmap& Image(Picture picture, int index)
{
    static QHash<int, QList<QPixmap>> strips;
    static const QPixmap none;
    const StripSource source = SourceOf(picture);
    auto it = strips.find(source.bitmapId);
    if (it == strips.end())
        it = strips.insert(source.bitmapId, LoadImageStrip(source.bitmapId, source.width));
    if (index < 0 || index >= it->size())
        return none;
    return (*it)[index];
}

QFont ListFont(const QWidget* widget, int pixelSize, bool bold)
{
    QFont font = widget->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QColor HourColour(int hour)
{
    return hour >= kFirstTintedHour && hour <= kLastTintedHour ? FaceColour()
                                                               : CurrentTheme().offHours;
}

QColor FaceColour()
{
    return CurrentTheme().face;
}

QColor CaptionColour()
{
    return CurrentTheme().caption;
}

QColor MarkColour()
{
    return CurrentTheme().highlight;
}

QColor MarkTextColour()
{
    return CurrentTheme().highlightText;
}

QColor BaseColour()
{
    return CurrentTheme().base;
}

QColor TextColour()
{
    return CurrentTheme().text;
}

QColor TitleColour()
{
    return CurrentTheme().titleText;
}

QColor CountColour()
{
    return CurrentTheme().countText;
}

QColor BoxFrameColour()
{
    return CurrentTheme().boxFrame;
}

void DrawTextLine(QPainter& painter, const QRect& rect, int horizontalAlignment,
                  const QString& text, bool elide)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QString shown =
        elide ? painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()) : text;
    painter.drawText(rect, horizontalAlignment | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void DrawCaptionLine(QPainter& painter, QPoint a, QPoint b, int width)
{
    painter.save();
    // A horizontal or vertical band of `width` pixels starting at the line's own pixels and
    // reaching up (horizontal) or left (vertical), so that it stays inside its cell.
    const QRect band = a.y() == b.y() ? QRect(QPoint(std::min(a.x(), b.x()), a.y() - width + 1),
                                              QPoint(std::max(a.x(), b.x()), a.y()))
                                      : QRect(QPoint(a.x() - width + 1, std::min(a.y(), b.y())),
                                              QPoint(a.x(), std::max(a.y(), b.y())));
    painter.fillRect(band, CaptionColour());
    painter.restore();
}

void DrawCellEdges(QPainter& painter, const QRect& cell)
{
    const int right = cell.x() + cell.width() - 1;
    const int bottom = cell.y() + cell.height() - 1;
    DrawCaptionLine(painter, {cell.x(), bottom}, {right, bottom}, 2);
    DrawCaptionLine(painter, {right, cell.y()}, {right, bottom}, 2);
}

void DrawFocusFrame(QPainter& painter, const QStyleOptionViewItem& option)
{
    if (option.state & QStyle::State_HasFocus)
        calpaint::DrawFocusFrame(painter, option.rect);
}

void DrawFocusFrame(QPainter& painter, const QRect& area)
{
    ::DrawFocusFrame(painter, area.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

QFont LabelFont(const QWidget* widget)
{
    return ListFont(widget, kLabelPixels, true);
}

void DrawHourLabel(QPainter& painter, const QRect& rect, int hour, const QWidget* widget)
{
    painter.save();
    painter.setFont(LabelFont(widget));
    DrawTextLine(painter, rect, Qt::AlignRight, QString::number(callayout::TwelveHour(hour)),
                 false);
    painter.restore();
}

} // namespace calpaint
