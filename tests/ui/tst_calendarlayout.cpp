// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/CalendarTestSupport.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarLayout.h"

#include <QFontMetrics>
#include <QtTest>

using namespace callayout;
using qul::DateTime;

namespace {
DateTime At(const char* text)
{
    return *DateTime::Parse(text);
}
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
        QTest::addColumn<uint>("mask"); // bit i: slot i (0-3 first half, 4-7 second) taken
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("onMarker");
        const QRect top(0, 0, 640, 48);
        const QRect row10(0, 480, 640, 48);
        // One first-half meeting: its box spans the whole width right of the labels.
        QTest::newRow("on the marker") << 0x1u << top << QPoint(45, 10) << 0 << true;
        QTest::newRow("beside the marker") << 0x1u << top << QPoint(100, 10) << 0 << false;
        QTest::newRow("hour labels") << 0x1u << top << QPoint(30, 10) << -1 << false;
        QTest::newRow("empty second half") << 0x1u << top << QPoint(45, 30) << -1 << false;
        QTest::newRow("middle is the first half") << 0x1u << top << QPoint(45, 24) << 0 << true;
        QTest::newRow("row below the top") << 0x1u << row10 << QPoint(45, 490) << 0 << true;
        // Two first-half meetings and one second-half one: boxes 300 wide.
        QTest::newRow("second box marker") << 0x13u << top << QPoint(350, 10) << 1 << true;
        QTest::newRow("second box body") << 0x13u << top << QPoint(380, 10) << 1 << false;
        QTest::newRow("no second second-half box")
            << 0x13u << top << QPoint(350, 30) << -1 << false;
        QTest::newRow("second-half marker") << 0x13u << top << QPoint(45, 30) << 4 << true;
        // A full hour: boxes 150 wide.
        QTest::newRow("last box of a full hour") << 0xFFu << top << QPoint(495, 40) << 7 << true;
        QTest::newRow("right edge stays in its half")
            << 0xFu << top << QPoint(640, 10) << -1 << false;
        QTest::newRow("empty row") << 0x0u << top << QPoint(100, 10) << -1 << false;
    }
    void dayHitTest()
    {
        QFETCH(uint, mask);
        QFETCH(QRect, cell);
        QFETCH(QPoint, point);
        QFETCH(int, slot);
        QFETCH(bool, onMarker);
        const DayHit hit = DayHitTest(mask, cell, point);
        QCOMPARE(hit.slot, slot);
        QCOMPARE(hit.onMarker, onMarker);
    }

    void dayBoxesFollowTheSlotWidth()
    {
        // Two first-half meetings and one second-half one in a 640-wide row at y 96.
        const auto boxes = DayBoxes(0x13u, QRect(0, 96, 640, 48));
        QCOMPARE(boxes.size(), size_t(3));
        QCOMPARE(boxes[0].rect, QRect(40, 95, 300, 26)); // T - 1 to mid + 1
        QCOMPARE(boxes[1].rect, QRect(340, 95, 300, 26));
        QCOMPARE(boxes[2].rect, QRect(40, 121, 300, 23)); // mid + 1 to B
    }

    void dayDropTime_data()
    {
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("saved");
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
        QCOMPARE(IsoOf(DayDropTime(At(meeting.toLatin1()), hour, minute)), saved);
    }

    void dayMinutesAtTheMiddle()
    {
        const QRect cell(0, 480, 640, 48); // middle at 504
        QCOMPARE(DayDropMinute(cell, 504), 0);
        QCOMPARE(DayDropMinute(cell, 505), 30);
        QCOMPARE(DayAddMinute(cell, 503), 0);
        QCOMPARE(DayAddMinute(cell, 504), 30);
    }

    void weekHitTest_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QPoint>("inCell");
        QTest::addColumn<int>("slot");
        // Three meetings in a 90-wide cell: two per line, positions 45 wide.
        QTest::newRow("first") << 0x7u << QPoint(10, 5) << 0;
        QTest::newRow("second") << 0x7u << QPoint(50, 5) << 1;
        QTest::newRow("third, second line") << 0x7u << QPoint(10, 20) << 2;
        QTest::newRow("no fourth") << 0x7u << QPoint(50, 20) << -1;
        QTest::newRow("on a boundary: the first") << 0x7u << QPoint(45, 5) << 0;
        QTest::newRow("left of the cell") << 0x7u << QPoint(-1, 5) << -1;
        QTest::newRow("right of the cell") << 0x7u << QPoint(90, 5) << -1;
        QTest::newRow("below the cell") << 0x7u << QPoint(10, 30) << -1;
        QTest::newRow("eighth of eight") << 0xFFu << QPoint(70, 20) << 7;
        QTest::newRow("empty cell") << 0x0u << QPoint(10, 5) << -1;
    }
    void weekHitTest()
    {
        QFETCH(uint, mask);
        QFETCH(QPoint, inCell);
        QFETCH(int, slot);
        QCOMPARE(WeekHitTest(mask, 90, inCell), slot);
    }

    void weekMarkersStandInTwoLines_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QList<QPoint>>("points");
        // Cell at (100, 300), 88 wide.
        QTest::newRow("one") << 0x1u << QList<QPoint>{{102, 302}};
        QTest::newRow("three: two and one")
            << 0x7u << QList<QPoint>{{102, 302}, {146, 302}, {102, 317}};
        QTest::newRow("eight: four and four")
            << 0xFFu << QList<QPoint>{{102, 302}, {124, 302}, {146, 302}, {168, 302},
                                      {102, 317}, {124, 317}, {146, 317}, {168, 317}};
    }
    void weekMarkersStandInTwoLines()
    {
        QFETCH(uint, mask);
        QFETCH(QList<QPoint>, points);
        const auto found = WeekMarkerPositions(mask, QRect(100, 300, 88, 30));
        QCOMPARE(QList<QPoint>(found.begin(), found.end()), points);
    }

    void weekDropTime_data()
    {
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("saved");
        QTest::newRow("Monday 09:45 to Thursday 14")
            << "2006-03-13T09:45:10" << 14 << 5 << "2006-03-16T14:45:10";
        QTest::newRow("its own cell") << "2006-03-13T09:45:10" << 9 << 2 << "none";
        QTest::newRow("same day, later hour")
            << "2006-03-13T09:45:10" << 10 << 2 << "2006-03-13T10:45:10";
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
        QCOMPARE(WeekCellTime(shown, 23, 7).Iso(), std::string("2006-04-01T23:00:00"));
        QCOMPARE(WeekCellTime(shown, 0, 1).Iso(), std::string("2006-03-26T00:00:00"));
        QList<int> days;
        for (int column = 1; column <= 7; ++column)
            days << WeekCaptionDay(shown, column);
        QCOMPARE(days, (QList<int>{26, 27, 28, 29, 30, 31, 1}));
        QCOMPARE(WeekDayColumnWidth(650), 90);
    }

    void monthGridCells_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<QString>("firstShown");
        QTest::newRow("1st a Wednesday") << "2006-03-15" << 3 << "2006-02-26T00:00:00";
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
        qul::test::TempDir dir;
        qul::FixedClock clock = qul::test::MakeFixedClock();
        qul::MeetingStore store(dir.Path(), clock);
        const qul::MonthGrid grid = store.FillMonthGrid(At(date.toLatin1()));
        QCOMPARE(QString::fromStdString(MonthCellDate(grid, 0).Iso()), firstShown);
        QVERIFY(!MonthCellInMonth(grid, firstCell - 1));
        QVERIFY(MonthCellInMonth(grid, firstCell));
        QCOMPARE(MonthCellDate(grid, firstCell).Day(), 1);
        QVERIFY(MonthCellInMonth(grid, grid.nextMonthCell - 1));
        QVERIFY(!MonthCellInMonth(grid, grid.nextMonthCell));
        QCOMPARE(MonthCellDate(grid, grid.nextMonthCell).Day(), 1);
    }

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
        QTest::newRow("a long word stays whole")
            << "Extraordinarily long" << QStringList{"long"} << "Extraordinarily\nlong";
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
        QCOMPARE(labels, (QList<int>{12, 1, 11, 12, 1, 11}));
    }
};

QTEST_MAIN(TestCalendarLayout)
#include "tst_calendarlayout.moc"
