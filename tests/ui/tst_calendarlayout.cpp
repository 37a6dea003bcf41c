// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/CalendarTestSupport.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/calendar/CalendarPainting.h"

#include <QFontMetrics>
#include <QtTest>

using namespace callayout;
using qul::DateTime;

// Registering LineSpan with the meta-type system lets QList<LineSpan> be used as a QTest data
// column; without it, addColumn and QFETCH would not compile for that type.
Q_DECLARE_METATYPE(callayout::LineSpan)

namespace {
// Dereferences the parse result without checking it, so every caller must pass text that parses.
// The rows below pass both date-only and date-time forms.
DateTime At(const char* text)
{
    return *DateTime::Parse(text);
}
// Turns an optional time into ISO text, or "none" when empty. This lets data rows state "nothing
// to save" as an ordinary string, and failed comparisons print readable text.
QString IsoOf(const std::optional<DateTime>& t)
{
    return t ? QString::fromStdString(t->Iso()) : QStringLiteral("none");
}
} // namespace

// The layout and hit tests of the calendar lists against known grids.
class TestCalendarLayout : public QObject {
    Q_OBJECT
private slots:
    void dayHitTest_data()
    {
        // For example, 0x13 sets bits 0, 1 and 4: two first-half meetings and one second-half
        // meeting.
        QTest::addColumn<uint>("mask"); // bit i: slot i (0-3 first half, 4-7 second) taken
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("onMarker");
        const QRect top(0, 0, 640, 48);
        // Same geometry as top, but 480 lower. The row using it shows that hit testing is measured
        // from the cell's own top, not from y 0.
        const QRect row10(0, 480, 640, 48);
        // One first-half meeting: its box spans the whole width right of the labels.
        QTest::newRow("on the marker") << 0x1u << top << QPoint(45, 10) << 0 << true;
        // x 30 is left of x 40, where the boxes start, so it falls on the hour labels and yields
        // slot -1.
        QTest::newRow("beside the marker") << 0x1u << top << QPoint(100, 10) << 0 << false;
        QTest::newRow("hour labels") << 0x1u << top << QPoint(30, 10) << -1 << false;
        // y 30 is below the middle (24) of a 48-high cell, so it lies in the second half, which
        // holds no meeting here.
        QTest::newRow("empty second half") << 0x1u << top << QPoint(45, 30) << -1 << false;
        // The middle pixel row, y 24, counts as the first half. DayDropMinute at the middle agrees
        // with this further down.
        QTest::newRow("middle is the first half") << 0x1u << top << QPoint(45, 24) << 0 << true;
        QTest::newRow("row below the top") << 0x1u << row10 << QPoint(45, 490) << 0 << true;
        // Two first-half meetings and one second-half one: boxes 300 wide.
        QTest::newRow("second box marker") << 0x13u << top << QPoint(350, 10) << 1 << true;
        QTest::newRow("second box body") << 0x13u << top << QPoint(380, 10) << 1 << false;
        // The second half holds only one meeting (bit 4), so x 350 at y 30 lies past its single
        // 300-wide box.
        QTest::newRow("no second second-half box")
            << 0x13u << top << QPoint(350, 30) << -1 << false;
        QTest::newRow("second-half marker") << 0x13u << top << QPoint(45, 30) << 4 << true;
        // A full hour: boxes 150 wide.
        QTest::newRow("last box of a full hour") << 0xFFu << top << QPoint(495, 40) << 7 << true;
        // x 640 is one past the cell's last column, since a QRect of width 640 from x 0 ends at
        // 639. No slot is expected there.
        QTest::newRow("right edge stays in its half")
            << 0xFu << top << QPoint(640, 10) << -1 << false;
        // With no bits set, no point in the row hits a meeting.
        QTest::newRow("empty row") << 0x0u << top << QPoint(100, 10) << -1 << false;
    }
    void dayHitTest()
    {
        QFETCH(uint, mask);
        QFETCH(QRect, cell);
        QFETCH(QPoint, point);
        QFETCH(int, slot);
        QFETCH(bool, onMarker);
        // Both fields are checked: the slot index (-1 for nothing) and whether the point falls on
        // that box's marker rather than its body.
        const DayHit hit = DayHitTest(mask, cell, point);
        QCOMPARE(hit.slot, slot);
        QCOMPARE(hit.onMarker, onMarker);
    }

    // Box rectangles are absolute. They are placed from the cell's top T = 96, its middle 96 + 24
    // = 120 and its bottom B = 144.
    void dayBoxesFollowTheSlotWidth()
    {
        // Two first-half meetings and one second-half one in a 640-wide row at y 96.
        const auto boxes = DayBoxes(0x13u, QRect(0, 96, 640, 48));
        QCOMPARE(boxes.size(), size_t(3));
        // Height 26 from y 95 gives a last row of 120, the middle. The first-half box therefore
        // ends exactly where the second-half box begins at 121, with no overlap.
        QCOMPARE(boxes[0].rect, QRect(40, 95, 300, 26)); // T - 1 to mid + 1
        QCOMPARE(boxes[1].rect, QRect(340, 95, 300, 26));
        // 121 + 23 = 144, so this box stops at the cell's bottom edge. Its width is still 300,
        // following the larger half's count.
        QCOMPARE(boxes[2].rect, QRect(40, 121, 300, 23)); // mid + 1 to B
    }

    // A drop keeps the date and seconds and replaces the hour and minute. The result is "none"
    // only when the new time equals the old one.
    void dayDropTime_data()
    {
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("saved");
        // 10:15 already lies in the upper half of hour 10, yet it still moves to 10:00. The
        // seconds (07) survive.
        QTest::newRow("10:15 to the upper half of 10")
            << "2006-03-15T10:15:07" << 10 << 0 << "2006-03-15T10:00:07";
        QTest::newRow("10:00 to its own half") << "2006-03-15T10:00:00" << 10 << 0 << "none";
        QTest::newRow("to the lower half of 14")
            << "2006-03-15T10:00:00" << 14 << 30 << "2006-03-15T14:30:00";
    }
    void dayDropTime()
    {
        QFETCH(QString, meeting);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, saved);
        // At parses the latin-1 bytes of the row's text. IsoOf maps an empty result to "none".
        QCOMPARE(IsoOf(DayDropTime(At(meeting.toLatin1()), hour, minute)), saved);
    }

    // Dropping and adding disagree by one pixel at the middle row. A drop at 504 lands on :00,
    // matching the hit test's first half, while adding at 504 already gives :30.
    void dayMinutesAtTheMiddle()
    {
        // The cell covers y 480 to 527, so its middle is 480 + 48 / 2.
        const QRect cell(0, 480, 640, 48); // middle at 504
        QCOMPARE(DayDropMinute(cell, 504), 0);
        QCOMPARE(DayDropMinute(cell, 505), 30);
        QCOMPARE(DayAddMinute(cell, 503), 0);
        QCOMPARE(DayAddMinute(cell, 504), 30);
    }

    // By the comment below, the three lines cover y 2–15, 16–29 and 30–43. Anything outside these
    // rows or the 90-wide cell yields -1.
    void weekHitTest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QPoint>("inCell");
        QTest::addColumn<int>("slot");
        // A 90 x 46 cell holds three lines, 14 high from y 2.
        QTest::newRow("on the first marker") << 1 << QPoint(10, 5) << 0;
        QTest::newRow("on the first title") << 1 << QPoint(80, 10) << 0;
        // With one meeting, that meeting owns all three lines. y 20 falls on its second, wrapped
        // line.
        QTest::newRow("on the wrapped title of the only one") << 1 << QPoint(10, 20) << 0;
        QTest::newRow("under the lines of the only one") << 1 << QPoint(10, 45) << -1;
        QTest::newRow("the first of two takes two lines") << 2 << QPoint(10, 20) << 0;
        QTest::newRow("the second of two") << 2 << QPoint(10, 35) << 1;
        // y 1 lies in the 2-pixel top margin above the first line.
        QTest::newRow("above the first line") << 1 << QPoint(10, 1) << -1;
        QTest::newRow("left of the cell") << 1 << QPoint(-1, 5) << -1;
        QTest::newRow("right of the cell") << 1 << QPoint(90, 5) << -1;
        QTest::newRow("second of three") << 3 << QPoint(10, 20) << 1;
        QTest::newRow("third of three") << 3 << QPoint(10, 35) << 2;
        QTest::newRow("under the third") << 3 << QPoint(10, 45) << -1;
        QTest::newRow("second of nine") << 9 << QPoint(10, 20) << 1;
        // Nine meetings do not fit three lines. Two are shown, and the third line reports the
        // rest, hit as kMoreLine rather than as a meeting index.
        QTest::newRow("the count of the rest") << 9 << QPoint(60, 35) << kMoreLine;
        QTest::newRow("empty cell") << 0 << QPoint(10, 5) << -1;
    }
    void weekHitTest()
    {
        QFETCH(int, count);
        QFETCH(QPoint, inCell);
        QFETCH(int, slot);
        // The cell size is passed separately, so inCell is relative to the cell's top-left corner.
        QCOMPARE(WeekHitTest(count, QSize(90, kWeekRowHeight), inCell), slot);
    }

    void weekLineSpans_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<LineSpan>>("spans");
        QTest::newRow("none") << 0 << 3 << QList<LineSpan>{};
        QTest::newRow("one takes the cell") << 1 << 3 << QList<LineSpan>{{0, 3}};
        // Three lines split between two meetings as 2 + 1. The extra line goes to the earlier
        // meeting, and for five lines the split is 3 + 2.
        QTest::newRow("two: the earlier takes the odd line")
            << 2 << 3 << QList<LineSpan>{{0, 2}, {2, 1}};
        QTest::newRow("two in five lines") << 2 << 5 << QList<LineSpan>{{0, 3}, {3, 2}};
        QTest::newRow("as many as lines") << 3 << 3 << QList<LineSpan>{{0, 1}, {1, 1}, {2, 1}};
        // Five meetings in three lines: each of the first two gets one line, and the third line is
        // left for the count of the rest, so only two spans come back.
        QTest::newRow("too many: a line each before the count")
            << 5 << 3 << QList<LineSpan>{{0, 1}, {1, 1}};
        // With zero lines there is nothing to place, whatever the count.
        QTest::newRow("no room") << 2 << 0 << QList<LineSpan>{};
    }
    void weekLineSpans()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(QList<LineSpan>, spans);
        const auto found = WeekLineSpans(count, lines);
        QCOMPARE(QList<LineSpan>(found.begin(), found.end()), spans);
    }

    void wrapTextBreaksAtBlanksAndElidesTheLastLine()
    {
        // Widths are measured with the running application font, so the expectations hold for
        // whatever font the test machine uses.
        const QFontMetrics fm(QApplication::font());
        const int time = fm.horizontalAdvance(QStringLiteral("09:30"));
        const int word = fm.horizontalAdvance(QStringLiteral("Interview"));
        // Room for the time beside the marker, for a word on the lines below it.
        QCOMPARE(calpaint::WrapText(fm, "09:30 Interview", time + 2, word + 2, 3),
                 (QStringList{"09:30", "Interview"}));
        // With ample width the whole text stays on one line, even though there are three lines to
        // spare.
        QCOMPARE(calpaint::WrapText(fm, "09:30 Interview", 1000, 1000, 3),
                 QStringList{"09:30 Interview"});
        // Only two lines are allowed for text that needs more. The second line must end in the
        // horizontal ellipsis U+2026, showing it was cut.
        const QStringList two =
            calpaint::WrapText(fm, "09:30 Interview of the board", time + 2, word + 2, 2);
        QCOMPARE(two.size(), 2);
        QCOMPARE(two[0], QStringLiteral("09:30"));
        QVERIFY(two[1].endsWith(QChar(0x2026)));
        // A word longer than a line is broken inside it, nothing lost.
        const int part = fm.horizontalAdvance(QStringLiteral("Inter")) + 1;
        const QStringList broken = calpaint::WrapText(fm, "Interviewing", part, part, 6);
        QVERIFY(broken.size() > 1);
        QCOMPARE(broken.join(QString()), QStringLiteral("Interviewing"));
        // Without room it ends after the lines it may take.
        QVERIFY(calpaint::WrapText(fm, "Interview", 0, 0, 2).size() <= 2);
    }

    // Markers sit 2 pixels in from the cell's left and top, one per 14-high line: y 302, 316, 330.
    void weekMarkersStandOnePerLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QPoint>>("points");
        // Cell at (100, 300), 88 wide.
        QTest::newRow("one") << 1 << QList<QPoint>{{102, 302}};
        // The first meeting covers two lines, 302 and 316, so the second meeting's marker moves
        // down to 330.
        QTest::newRow("two: the first has two lines") << 2 << QList<QPoint>{{102, 302}, {102, 330}};
        QTest::newRow("three fill the cell")
            << 3 << QList<QPoint>{{102, 302}, {102, 316}, {102, 330}};
        // Four meetings in three lines: two are shown and the third line holds the count, which
        // gets no marker.
        QTest::newRow("four: two and the count") << 4 << QList<QPoint>{{102, 302}, {102, 316}};
    }
    void weekMarkersStandOnePerLine()
    {
        QFETCH(int, count);
        QFETCH(QList<QPoint>, points);
        const auto found = WeekMarkerPositions(count, QRect(100, 300, 88, kWeekRowHeight));
        QCOMPARE(QList<QPoint>(found.begin(), found.end()), points);
    }

    // Whenever count exceeds lines, the last line is given to the count, so shown is lines - 1 and
    // more is count - shown.
    void linesFitOrEndInACount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("more");
        QTest::newRow("none") << 0 << 3 << 0 << 0;
        QTest::newRow("fewer than the lines") << 2 << 3 << 2 << 0;
        QTest::newRow("exactly the lines") << 3 << 3 << 3 << 0;
        // Four in three lines: 3 - 1 = 2 shown, 4 - 2 = 2 counted, even though only one meeting is
        // over the limit.
        QTest::newRow("one more: the last line counts two") << 4 << 3 << 2 << 2;
        QTest::newRow("many") << 40 << 5 << 4 << 36;
        // A single line holds only the count, so both meetings are counted and none shown.
        QTest::newRow("one line, two meetings") << 2 << 1 << 0 << 2;
        // With zero lines, FitLines returns 0 and 0, so shown + more does not equal count here.
        // The overlap test below therefore requires at least two lines.
        QTest::newRow("no room") << 5 << 0 << 0 << 0;
    }
    void linesFitOrEndInACount()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(int, shown);
        QFETCH(int, more);
        QCOMPARE(FitLines(count, lines), (LineFit{shown, more}));
    }

    // Whatever the cell's size and meetings, each text line stands on its own inside the
    // cell, clear of the edge lines and of the day number, and every meeting is either shown
    // or counted.
    void textLinesNeverOverlap_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("cell");
        QTest::newRow("week row") << "week" << QSize(88, kWeekRowHeight);
        QTest::newRow("week, narrow") << "week" << QSize(40, kWeekRowHeight);
        QTest::newRow("month at 1280 x 900") << "month" << QSize(130, 110);
        QTest::newRow("month, two lines") << "month" << QSize(70, 48);
        QTest::newRow("month, odd height") << "month" << QSize(100, 77);
    }
    void textLinesNeverOverlap()
    {
        QFETCH(QString, view);
        QFETCH(QSize, cell);
        const bool week = view == "week";
        const QRect r(QPoint(35, 400), cell);
        // The right and bottom kMonthEdge pixels are left for the grid's edge lines, and every
        // text line must stay out of them.
        const QRect inside = r.adjusted(0, 0, -kMonthEdge, -kMonthEdge);
        // Week rows derive their line count from height alone, while month cells use the whole
        // rectangle.
        const int lines = week ? WeekLineCount(r.height()) : MonthTextLines(r);
        // This guards the test's own premise. With fewer than two lines, the shown-or-counted
        // checks below would not be meaningful.
        QVERIFY(lines >= 2);
        // Counts 1 to 12 cover fewer, exactly as many and more meetings than lines for every cell
        // size in the rows.
        for (int count = 1; count <= 12; ++count) {
            const LineFit fit = FitLines(count, lines);
            // Every meeting must be either drawn or included in the count.
            QCOMPARE(fit.shown + fit.more, count);
            QList<QRect> drawn;
            // One rectangle per shown meeting, plus one more for the count line when anything is
            // left over.
            for (int k = 0; k < fit.shown + (fit.more > 0 ? 1 : 0); ++k)
                drawn << (week ? WeekLineRect(r, k) : MonthLineRect(r, k));
            QVERIFY(drawn.size() <= lines);
            for (int a = 0; a < drawn.size(); ++a) {
                // The message names the index of the offending rectangle when one pokes out of the
                // cell.
                QVERIFY2(inside.contains(drawn[a]), qPrintable(QString::number(a)));
                // Only month cells carry a day number that text must avoid.
                if (!week)
                    QVERIFY(!drawn[a].intersects(MonthDayNumberRect(r)));
                for (int b = a + 1; b < drawn.size(); ++b)
                    QVERIFY(!drawn[a].intersects(drawn[b]));
            }
        }
    }

    // A month cell may drop its text lines and even its picture, but the count area must always be
    // present and whole.
    void smallMonthCellsKeepPictureAndCountWhole_data()
    {
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("picture");
        QTest::newRow("1280 x 900") << QSize(130, 110) << true << true;
        QTest::newRow("800 x 520") << QSize(64, 40) << false << true;
        QTest::newRow("too narrow for text or picture") << QSize(44, 80) << false << false;
        QTest::newRow("too low for the picture") << QSize(64, 30) << false << false;
        QTest::newRow("smallest row") << QSize(30, 24) << false << false;
    }
    void smallMonthCellsKeepPictureAndCountWhole()
    {
        QFETCH(QSize, cell);
        QFETCH(bool, text);
        QFETCH(bool, picture);
        const QRect r(QPoint(200, 100), cell);
        QCOMPARE(MonthTextLines(r) > 0, text);
        // The picture is placed at 30 × 20. A null picture rectangle means there was no room for
        // it.
        const MonthPicture place = MonthPictureLayout(r, QSize(30, 20));
        QCOMPARE(!place.picture.isNull(), picture);
        const QRect inside = r.adjusted(0, 0, -kMonthEdge, -kMonthEdge);
        // The count rectangle must be non-empty and inside the cell's edges in every row, even the
        // 30 × 24 one.
        QVERIFY(inside.contains(place.count));
        QVERIFY(place.count.height() > 0 && place.count.width() > 0);
        // Overlap checks only apply when a picture was actually placed.
        if (picture) {
            QVERIFY(inside.contains(place.picture));
            QVERIFY(!place.picture.intersects(MonthDayNumberRect(r)));
            QVERIFY(!place.picture.intersects(place.count));
        }
    }

    // Columns run 1 = Sunday to 7 = Saturday. A drop keeps minutes and seconds, moves to the
    // column's day and the given hour, and gives "none" when nothing changes.
    void weekDropTime_data()
    {
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("saved");
        // Monday 13 March is column 2. Column 5 is three days later, Thursday the 16th, at
        // 14:45:10.
        QTest::newRow("Monday 09:45 to Thursday 14")
            << "2006-03-13T09:45:10" << 14 << 5 << "2006-03-16T14:45:10";
        QTest::newRow("its own cell") << "2006-03-13T09:45:10" << 9 << 2 << "none";
        QTest::newRow("same day, later hour")
            << "2006-03-13T09:45:10" << 10 << 2 << "2006-03-13T10:45:10";
        // Saturday the 18th dropped in column 1 goes back six days to Sunday the 12th, within the
        // same Sunday-to-Saturday week.
        QTest::newRow("Saturday back to Sunday")
            << "2006-03-18T08:00:00" << 8 << 1 << "2006-03-12T08:00:00";
    }
    void weekDropTime()
    {
        QFETCH(QString, meeting);
        QFETCH(int, hour);
        QFETCH(int, column);
        QFETCH(QString, saved);
        QCOMPARE(IsoOf(WeekDropTime(At(meeting.toLatin1()), hour, column)), saved);
    }

    void weekCellsAndCaptions()
    {
        // The week of Wednesday 29 March 2006 ends on Saturday 1 April.
        const DateTime shown = At("2006-03-29T11:12:13");
        // Column 7 is the Saturday of the week of Wednesday 29 March, here 1 April, at the given
        // hour with minutes and seconds zeroed.
        QCOMPARE(WeekCellTime(shown, 23, 7).Iso(), std::string("2006-04-01T23:00:00"));
        QCOMPARE(WeekCellTime(shown, 0, 1).Iso(), std::string("2006-03-26T00:00:00"));
        QList<int> days;
        for (int column = 1; column <= 7; ++column)
            days << WeekCaptionDay(shown, column);
        // Captions are day-of-month numbers, so the Saturday in April reads 1 rather than 32.
        QCOMPARE(days, (QList<int>{26, 27, 28, 29, 30, 31, 1}));
        QCOMPARE(WeekDayColumnWidth(650), 90);
    }

    // firstCell is the index of the month's 1st in a grid whose cell 0 is a Sunday. The grid
    // always starts with at least one day of the previous month.
    void monthGridCells_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<QString>("firstShown");
        QTest::newRow("1st a Wednesday") << "2006-03-15" << 3 << "2006-02-26T00:00:00";
        // When the 1st is a Sunday, a whole previous week is shown first, so the 1st lands in cell
        // 7, not cell 0.
        QTest::newRow("1st a Sunday: previous week first")
            << "2006-01-20" << 7 << "2005-12-25T00:00:00";
        QTest::newRow("1st a Monday: one previous day")
            << "2006-05-09" << 1 << "2006-04-30T00:00:00";
    }
    void monthGridCells()
    {
        QFETCH(QString, date);
        QFETCH(int, firstCell);
        QFETCH(QString, firstShown);
        // The store is built on a fresh temporary directory and the fixed clock from the test
        // support.
        qul::test::TempDir dir;
        qul::FixedClock clock = qul::test::MakeFixedClock();
        qul::MeetingStore store(dir.Path(), clock);
        const qul::MonthGrid grid =
            qul::FillMonthGrid(store.ByDate(), At(date.toLatin1()), store.GetClock());
        QCOMPARE(QString::fromStdString(MonthCellDate(grid, 0).Iso()), firstShown);
        // The cell before the 1st is outside the month, and the 1st's cell is inside it, so the
        // month's first boundary is exact.
        QVERIFY(!MonthCellInMonth(grid, firstCell - 1));
        QVERIFY(MonthCellInMonth(grid, firstCell));
        QCOMPARE(MonthCellDate(grid, firstCell).Day(), 1);
        // nextMonthCell is the first cell after the month: the one before it is still in the
        // month, and it holds the next month's 1st.
        QVERIFY(MonthCellInMonth(grid, grid.nextMonthCell - 1));
        QVERIFY(!MonthCellInMonth(grid, grid.nextMonthCell));
        QCOMPARE(MonthCellDate(grid, grid.nextMonthCell).Day(), 1);
    }

    // The width handed to WrapToWidth is the widest of the listed lines, so those lines just fit
    // and anything wider must break.
    void toolTipLinesWrapAtBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("widest"); // lines that must just fit
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("fits") << "Budget\n03/15/06\n10:00" << QStringList{"Budget"}
                              << "Budget\n03/15/06\n10:00";
        QTest::newRow("broken at a blank")
            << "Supplier call: Norkett & Sons" << QStringList{"Supplier call:", "Norkett & Sons"}
            << "Supplier call:\nNorkett & Sons";
        // "Extraordinarily" is wider than the allowed width of "long" but has no blank to break
        // at, so it stays whole on its own line.
        QTest::newRow("a long word stays whole")
            << "Extraordinarily long" << QStringList{"long"} << "Extraordinarily\nlong";
        // Existing line breaks are kept, and each line is then wrapped by itself at its blanks.
        QTest::newRow("each line on its own")
            << "Weekly kickoff\nHiring panel" << QStringList{"Weekly", "kickoff", "Hiring", "panel"}
            << "Weekly\nkickoff\nHiring\npanel";
    }
    void toolTipLinesWrapAtBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, widest);
        QFETCH(QString, wrapped);
        const QFontMetrics metrics(QApplication::font());
        // The width starts at 0 and grows to the widest listed line measured with the application
        // font.
        int width = 0;
        for (const QString& line : widest)
            width = std::max(width, metrics.horizontalAdvance(line));
        QCOMPARE(calcmd::WrapToWidth(text, metrics, width), wrapped);
    }

    void hourLabels()
    {
        QList<int> labels;
        for (int hour : {0, 1, 11, 12, 13, 23})
            labels << TwelveHour(hour);
        // 0 and 12 both read 12; 13 and 23 wrap down to 1 and 11.
        QCOMPARE(labels, (QList<int>{12, 1, 11, 12, 1, 11}));
    }

    void hourLabelsFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<int>>("labels"); // of 0, 9, 12, 23
        QTest::newRow("English (US): AM and PM") << "en_US" << QList<int>{12, 9, 12, 11};
        QTest::newRow("German: 24 hours") << "de_DE" << QList<int>{0, 9, 12, 23};
        QTest::newRow("English (UK): 24 hours") << "en_GB" << QList<int>{0, 9, 12, 23};
    }
    void hourLabelsFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QList<int>, labels);
        // Whether the locale uses a 12-hour clock decides the mapping. Without it, hours are shown
        // unchanged from 0 to 23.
        const bool twelve = calpaint::TwelveHourClock(QLocale(locale));
        QList<int> found;
        for (int hour : {0, 9, 12, 23})
            found << HourLabelNumber(hour, twelve);
        QCOMPARE(found, labels);
    }

    void meetingLinesCarryTheLocalesTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::newRow("English (US)") << "en_US"
                                      << "2:05 PM Budget";
        QTest::newRow("German") << "de_DE"
                                << "14:05 Budget";
        QTest::newRow("C: no seconds") << "C"
                                       << "14:05 Budget";
    }
    void meetingLinesCarryTheLocalesTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        // Seconds of 59 are dropped, not rounded, so every locale shows 14:05.
        const qul::CalendarEntry entry{"k", "Budget", At("2006-03-15T14:05:59")};
        // Some locale data puts a narrow no-break space (U+202F) before AM/PM. Replacing it with a
        // plain space keeps the expected text stable.
        QCOMPARE(calpaint::MeetingLine(entry, QLocale(locale)).replace(QChar(0x202F), ' '), line);
    }

    // The opening hour is the hour of the earliest meeting time of day across all entries,
    // whatever their dates. With no entries it is 8.
    void openingHour_data()
    {
        QTest::addColumn<QStringList>("meetings");
        QTest::addColumn<int>("hour");
        QTest::newRow("no meeting: 8:00") << QStringList{} << 8;
        // 06:45 on the 16th beats 10:00 on the 15th, so the time of day decides, not the date, and
        // the minutes are dropped.
        QTest::newRow("early meeting")
            << QStringList{"2006-03-15T10:00:00", "2006-03-16T06:45:00"} << 6;
        QTest::newRow("afternoon only") << QStringList{"2006-03-15T14:30:00"} << 14;
        // Midnight gives 0, not the default of 8.
        QTest::newRow("at midnight") << QStringList{"2006-03-15T00:00:00"} << 0;
    }
    void openingHour()
    {
        QFETCH(QStringList, meetings);
        QFETCH(int, hour);
        std::vector<qul::CalendarEntry> entries;
        for (const QString& m : meetings)
            entries.push_back({"k", "t", At(m.toLatin1())});
        QCOMPARE(OpeningHour(entries), hour);
    }

    void periodText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        // The week runs Sunday to Saturday. Within one month the month name and year are written
        // once. The expected dash is an en dash (U+2013).
        QTest::newRow("week in a month") << int(ViewMode::Week) << "2026-12-16"
                                         << "Dec 13 – 19, 2026";
        QTest::newRow("week over a month end") << int(ViewMode::Week) << "2026-03-31"
                                               << "Mar 29 – Apr 4, 2026";
        // Over a year end both ends carry their own year.
        QTest::newRow("week over a year end") << int(ViewMode::Week) << "2026-12-30"
                                              << "Dec 27, 2026 – Jan 2, 2027";
        QTest::newRow("day") << int(ViewMode::Day) << "2024-02-29"
                             << "Thursday, February 29, 2024";
        QTest::newRow("month") << int(ViewMode::Month) << "2024-02-29"
                               << "February 2024";
        // The agenda shares the month's heading, and the single-meeting view has none.
        QTest::newRow("agenda") << int(ViewMode::Agenda) << "2024-02-29"
                                << "February 2024";
        QTest::newRow("one meeting") << int(ViewMode::Detail) << "2024-02-29"
                                     << "";
    }
    void periodText()
    {
        QFETCH(int, mode);
        QFETCH(QString, date);
        QFETCH(QString, text);
        // The locale is fixed to English (US), so the texts do not depend on the machine's locale.
        QCOMPARE(CalendarPage::PeriodText(At(date.toLatin1()), static_cast<ViewMode>(mode),
                                          QLocale(QLocale::English, QLocale::UnitedStates)),
                 text);
    }

    // Each step keeps the time of day. Day and agenda move by days, week by seven days, and month
    // by calendar months, clamped to the target month's last day.
    void stepDate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("to");
        const int day = int(ViewMode::Day);
        const int week = int(ViewMode::Week);
        const int month = int(ViewMode::Month);
        const int agenda = int(ViewMode::Agenda);
        QTest::newRow("day over a year end")
            << day << "2026-12-31T09:30:00" << 1 << "2027-01-01T09:30:00";
        QTest::newRow("day back over a month end")
            << day << "2026-03-01T00:00:00" << -1 << "2026-02-28T00:00:00";
        QTest::newRow("day onto a leap day")
            << day << "2024-02-28T12:00:00" << 1 << "2024-02-29T12:00:00";
        QTest::newRow("agenda by day")
            << agenda << "2024-02-29T12:00:00" << 1 << "2024-03-01T12:00:00";
        // From Sunday 27 December 2026, one week on gives Sunday 3 January 2027.
        QTest::newRow("week over a year end")
            << week << "2026-12-27T08:00:00" << 1 << "2027-01-03T08:00:00";
        QTest::newRow("week back over a leap day")
            << week << "2024-03-04T08:00:00" << -1 << "2024-02-26T08:00:00";
        QTest::newRow("month over a year end")
            << month << "2026-12-15T10:00:00" << 1 << "2027-01-15T10:00:00";
        QTest::newRow("month back over a year end")
            << month << "2027-01-15T10:00:00" << -1 << "2026-12-15T10:00:00";
        // 31 January plus one month clamps to 28 February in 2026 and to 29 February in the leap
        // year 2024.
        QTest::newRow("31st into February")
            << month << "2026-01-31T10:00:00" << 1 << "2026-02-28T10:00:00";
        QTest::newRow("31st into a leap February")
            << month << "2024-01-31T10:00:00" << 1 << "2024-02-29T10:00:00";
        QTest::newRow("back from the 31st to a leap February")
            << month << "2024-03-31T10:00:00" << -1 << "2024-02-29T10:00:00";
        // Twelve monthly steps from the leap day land on 28 February 2025, since 2025 has no 29th.
        QTest::newRow("a leap day a year on")
            << month << "2024-02-29T10:00:00" << 12 << "2025-02-28T10:00:00";
    }
    void stepDate()
    {
        QFETCH(int, mode);
        QFETCH(QString, from);
        QFETCH(int, steps);
        QFETCH(QString, to);
        QCOMPARE(QString::fromStdString(
                     StepDate(At(from.toLatin1()), static_cast<ViewMode>(mode), steps).Iso()),
                 to);
    }
};

// QTEST_MAIN builds main with an application object, which QApplication::font() in the wrapping
// tests needs. The moc include supplies the meta-object code for this class, which is declared in
// a .cpp file.
QTEST_MAIN(TestCalendarLayout)
#include "tst_calendarlayout.moc"
