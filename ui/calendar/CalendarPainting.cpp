// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarPainting.h"

#include "core/store/MeetingStore.h"

#include "ui/calendar/CalendarLayout.h"
#include "ui/common/DateForms.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/Theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTime>
#include <QWidget>

namespace calpaint {

namespace {
// Each side of the focus frame is pulled in by this amount, so the frame is 6 pixels narrower and
// 6 pixels shorter than the area it marks, and the edge lines drawn over the cell leave it
// visible.
constexpr int kFocusInset = 3; // inside the 2-pixel edge lines
constexpr int kMeridiemPixels = 8;
constexpr int kMeridiemIndent = 2;
constexpr int kMeridiemAlpha = 150;

// The strip a picture is cut from (`bitmapId`) and the pixel width of each image in it; `bitmapId`
// is also the key of the strip cache in Image.
struct StripSource {
    int bitmapId;
    int width;
};

// Maps each picture to its strip; a value outside the listed cases falls through to a zero source.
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

// The first request for any index of a strip loads the whole strip once into the static cache,
// keyed by `bitmapId`; every later request only indexes the cached list.
const QPixmap& Image(Picture picture, int index)
{
    static QHash<int, QList<QPixmap>> strips;
    static const QPixmap none;
    const StripSource source = SourceOf(picture);
    auto it = strips.find(source.bitmapId);
    if (it == strips.end())
        it = strips.insert(source.bitmapId, LoadImageStrip(source.bitmapId, source.width));
    // An index past the strip's end, or any index when the loaded strip is empty, gets the static
    // null pixmap, so callers never index out of range.
    if (index < 0 || index >= it->size())
        return none;
    return (*it)[index];
}

// A copy of the widget's font, so the widget keeps its own font. The weight is set in both cases,
// so a bold widget font becomes normal when `bold` is false.
QFont ListFont(const QWidget* widget, int pixelSize, bool bold)
{
    QFont font = widget->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// Both ends of the range are tinted: hour 16 gets the face colour and hour 17 the off-hours
// colour.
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

// An empty or inverted rectangle draws nothing. Elision measures with the painter's current font,
// so the caller must set the font first.
void DrawTextLine(QPainter& painter, const QRect& rect, int horizontalAlignment,
                  const QString& text, bool elide)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QString shown =
        elide ? painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()) : text;
    painter.drawText(rect, horizontalAlignment | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// Worked example: a=(10,20), b=(30,20), width 2 gives the band from (10,19) to (30,20), 21 by 2
// pixels, which ends on the line's own row.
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

// `right` and `bottom` are the cell's last pixels. For x=0 and width 50, right is 49, so the
// 2-pixel band covers columns 48 and 49 and stays inside the cell.
void DrawCellEdges(QPainter& painter, const QRect& cell)
{
    const int right = cell.x() + cell.width() - 1;
    const int bottom = cell.y() + cell.height() - 1;
    DrawCaptionLine(painter, {cell.x(), bottom}, {right, bottom}, 2);
    DrawCaptionLine(painter, {right, cell.y()}, {right, bottom}, 2);
}

// Draws only when the item has the keyboard focus; the rectangle overload below always draws.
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

// Looks for an 'a' or 'A' in the short time format. For example, "h:mm AP" gives true and "HH:mm"
// gives false.
bool TwelveHourClock(const QLocale& locale)
{
    return locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

// Font and pen changes are undone by save and restore, so the caller's pen colour stays in force
// after the label is drawn.
void DrawHourLabel(QPainter& painter, const QRect& rect, int hour, const QWidget* widget)
{
    const QLocale locale = widget->locale();
    const bool twelve = TwelveHourClock(locale);
    const QString number = QString::number(callayout::HourLabelNumber(hour, twelve));
    painter.save();
    painter.setFont(LabelFont(widget));
    if (!twelve) {
        DrawTextLine(painter, rect, Qt::AlignRight, number, false);
        painter.restore();
        return;
    }
    // For an odd height, the lower half takes the extra pixel: a height of 25 gives 12 pixels for
    // the number and 13 for the AM or PM text.
    const int half = rect.height() / 2;
    DrawTextLine(painter, QRect(rect.x(), rect.y(), rect.width(), half), Qt::AlignRight, number,
                 false);
    // Small, muted and at the left, so that it does not read as part of the half-hour label
    // beside it.
    painter.setFont(ListFont(widget, kMeridiemPixels, false));
    // The caller's pen colour is kept, for example the mark text colour, but at an alpha of 150
    // out of 255.
    QColor muted = painter.pen().color();
    muted.setAlpha(kMeridiemAlpha);
    painter.setPen(muted);
    DrawTextLine(painter,
                 QRect(rect.x() + kMeridiemIndent, rect.y() + half, rect.width() - kMeridiemIndent,
                       rect.height() - half),
                 Qt::AlignLeft | Qt::AlignTop, hour < 12 ? locale.amText() : locale.pmText(),
                 false);
    painter.restore();
}

// Each line measures ever longer prefixes until one no longer fits its room. It then breaks at the
// last blank at or before that point and drops the blank. For example, if "Team sync c" fits, the
// line is "Team sync" and "call" goes on.
QStringList WrapText(const QFontMetrics& metrics, const QString& text, int firstWidth, int width,
                     int lines)
{
    QStringList out;
    QString rest = text;
    // Stops when the text runs out or `lines` is reached; with `lines` at 0 the list is empty.
    while (!rest.isEmpty() && out.size() < lines) {
        const int room = out.isEmpty() ? firstWidth : width;
        if (out.size() == lines - 1) {
            out << metrics.elidedText(rest, Qt::ElideRight, room);
            break;
        }
        qsizetype fit = 0;
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= room)
            ++fit;
        // The rest fits whole, so it becomes the last line with no elision.
        if (fit == rest.size()) {
            out << rest;
            break;
        }
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fit);
        // With no blank, or a blank only at position 0, the word is cut where the room ends. If
        // not even one character fits, the line is empty and the rest moves on unchanged.
        const qsizetype cut = blank > 0 ? blank : fit;
        out << rest.left(cut);
        rest = rest.mid(blank > 0 ? cut + 1 : cut);
    }
    return out;
}

// The time text, one blank, then the title.
QString MeetingLine(const qul::CalendarEntry& entry, const QLocale& locale)
{
    return dateforms::Time(entry.dateTime, locale) + QLatin1Char(' ') +
           QString::fromStdString(entry.title);
}

// Uses the plural form of the "calpaint" translation for `more`; with no translation loaded the
// text reads "+3 more" for 3.
QString MoreText(int more)
{
    return QCoreApplication::translate("calpaint", "+%n more", nullptr, more);
}

QColor MoreColour()
{
    // The caption colour made readable, also on a dark desktop's cells.
    return CurrentTheme().captionOnBase;
}

} // namespace calpaint
