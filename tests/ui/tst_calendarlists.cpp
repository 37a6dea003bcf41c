// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TextForms.h"
#include "tests/ui/CalendarTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarHeader.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/common/Theme.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <set>

using namespace qul::uitest;
using qul::DateTime;

namespace {
// The day list's cell of an hour, scrolled into view.
QRect DayRow(CalendarDayList& list, int hour)
{
    // Scrolls the hour's row to the middle of the viewport before reading its rectangle, so that
    // points built from it land on visible pixels where mouse events reach the row; a row out of
    // view would give a rectangle outside the viewport.
    const QModelIndex index = list.model()->index(hour, 0);
    list.scrollTo(index, QAbstractItemView::PositionAtCenter);
    return list.visualRect(index);
}

// Does the same for one week cell, by hour row and column; column 0 is the hour labels and columns
// 1 to 7 are the days, Sunday first, as the caption test below shows.
QRect WeekCell(CalendarWeekList& list, int hour, int column)
{
    const QModelIndex index = list.model()->index(hour, column);
    list.scrollTo(index, QAbstractItemView::PositionAtCenter);
    return list.visualRect(index);
}

// Cells are numbered row by row, seven to a row: for example, cell 17 is row 2, column 3, and cell
// 36 is row 5, column 1. No scrolling is done here, since the month cells fill the viewport.
QRect MonthCell(CalendarMonthList& list, int cell)
{
    return list.visualRect(list.model()->index(cell / 7, cell % 7));
}

// Text is smoothed: its darkest pixels come near, not onto, its colour.
bool Near(const QColor& a, const QColor& b)
{
    // Sums the absolute differences of the three channels and ignores alpha; for example,
    // (100,100,100) against (110,120,100) sums to 30, which is under 48, so the two count as near.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           48;
}

// Picks the n-th meeting (0 the first) of the next pop-up of a slot's meetings: the keyboard
// walks down to it, which scrolls it into view, and the mouse clicks it there. The pointer
// returned gets the number of meetings the pop-up listed, or -1 when the one wanted was not
// reachable.
std::shared_ptr<int> ChooseNthFromNextSlotMenu(int n)
{
    // Shared so that the timer's lambda can still write the result after this function returns; 0
    // means the menu has not been handled yet, which is why callers wait with QTRY until the value
    // changes.
    auto listed = std::make_shared<int>(0);
    // The menu runs its own event loop once the press or key opens it, so the test cannot act on
    // it in line; a timer owned by the application polls every 10 ms until the menu shows.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, n, listed] {
        // Any other popup, or no popup at all, is ignored and the timer keeps polling; only a menu
        // named slotMenu is answered.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->objectName() != QStringLiteral("slotMenu"))
            return;
        // Stopped and scheduled for deletion at once, so that each call answers exactly one menu
        // and a later menu is left to the next call.
        timer->stop();
        timer->deleteLater();
        // Counts entries that are not separators and whose data is zero or more; entries with
        // negative data are not counted as meetings.
        int meetings = 0;
        for (QAction* action : menu->actions())
            meetings += !action->isSeparator() && action->data().toInt() >= 0;
        // Presses Down n + 1 times to reach meeting n. The check below confirms that the entry
        // reached really carries data n, so a different starting point is caught instead of
        // trusted.
        for (int i = 0; i <= n; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QAction* active = menu->activeAction();
        // The keyboard walk scrolls a long menu so that the active entry is in view, which lets
        // its geometry be clicked.
        const QRect place = active ? menu->actionGeometry(active) : QRect();
        // Fails on no active entry, on an entry whose data is not n, or on an entry whose centre
        // lies outside the menu's visible rectangle. Escape closes the menu so that the waiting
        // test sees -1 and stops, instead of hanging in the menu's loop.
        if (!active || active->data().toInt() != n || !menu->rect().contains(place.center())) {
            *listed = -1;
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        *listed = meetings;
        // A real click on the entry's centre, rather than triggering the action directly, checks
        // that the entry can be reached by the mouse where it is drawn.
        QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    });
    timer->start(10);
    return listed;
}

// A point of the day list relative to the top-left of an hour row.
QPoint InDayRow(CalendarDayList& list, int hour, int x, int y)
{
    // Coordinates are relative to the row's top-left, so test data stays valid whatever the row's
    // height or scroll position.
    return DayRow(list, hour).topLeft() + QPoint(x, y);
}
} // namespace

// Qt Test runs each private slot as a test; a slot named with a _data suffix supplies the rows
// that its partner of the same name reads with QFETCH.
class TestCalendarLists : public QObject {
    Q_OBJECT
private slots:
    // ---- Day list ----

    void dayDrop_data()
    {
        // Each row drags the meeting from a point in its own hour row to a point in a target row
        // and names the ISO time that should be stored afterwards.
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<QPoint>("press"); // x, y inside the meeting's row
        QTest::addColumn<int>("toHour");
        QTest::addColumn<int>("toY");       // y inside the target row
        QTest::addColumn<QString>("saved"); // "unchanged" when nothing may be written
        // The meeting at 10:15 is dropped in the upper half of 10 and is stored at 10:00: a drop
        // takes the start of the half-hour it lands in.
        QTest::newRow("10:15 to the upper half of 10")
            << "2006-03-15T10:15:00" << QPoint(45, 5) << 10 << 8 << "2006-03-15T10:00:00";
        // A 10:00 meeting dropped in the upper half of its own row lands in its own slot, so
        // nothing may be written.
        QTest::newRow("10:00 to the upper half of its row")
            << "2006-03-15T10:00:00" << QPoint(45, 5) << 10 << 12 << "unchanged";
        // The lower half of 14 gives 14:30, the start of that half-hour.
        QTest::newRow("10:00 to the lower half of 14")
            << "2006-03-15T10:00:00" << QPoint(45, 5) << 14 << 40 << "2006-03-15T14:30:00";
        // x 200 lies to the right of the area where a press starts a drag, so the later moves and
        // release must change nothing.
        QTest::newRow("a press beside the marker starts no drag")
            << "2006-03-15T10:15:00" << QPoint(200, 5) << 14 << 40 << "unchanged";
        // The target equals the press point, so this row is a plain click on the marker.
        QTest::newRow("a click on the marker moves nothing")
            << "2006-03-15T10:15:00" << QPoint(45, 5) << 10 << 5 << "unchanged";
    }
    void dayDrop()
    {
        QFETCH(QString, meeting);
        QFETCH(QPoint, press);
        QFETCH(int, toHour);
        QFETCH(int, toY);
        QFETCH(QString, saved);
        CalendarWorld world;
        const std::string key = world.Add(meeting.toLatin1(), "Budget");
        const DateTime before = world.TimeOf(key);
        auto list = ShowList<CalendarDayList>(world, "2006-03-15T08:00:00");
        // The press point is taken in the meeting's own hour row, found from its stored time.
        const QPoint from = InDayRow(*list, before.Hour(), press.x(), press.y());
        // Across the row to the right, so that a drag within one row travels far enough.
        const int toX =
            press.x() == 45 && toHour == before.Hour() && toY != press.y() ? 300 : press.x();
        const QPoint to =
            list->visualRect(list->model()->index(toHour, 0)).topLeft() + QPoint(toX, toY);
        // The write count is taken just before the gesture, so only writes caused by this drag are
        // compared.
        const int writes = world.sink.writes;
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        // A press starts a drag only when x is under 56; the rows use 45 inside that band and 200
        // outside it.
        QCOMPARE(list->Dragging(), press.x() < 40 + 16);
        // A short first move of 3 pixels comes before the jump to the target, so the list sees a
        // move in progress before it sees the target.
        QTest::mouseMove(list->viewport(), from + QPoint(0, 3));
        QTest::mouseMove(list->viewport(), to);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
        // A release ends the drag in every row, whether or not a move was saved.
        QVERIFY(!list->Dragging());
        if (saved == "unchanged") {
            QCOMPARE(world.sink.writes, writes);
            QCOMPARE(world.TimeOf(key), before);
        } else {
            // The stored time must match the expected ISO text exactly, seconds included.
            QCOMPARE(QString::fromStdString(world.TimeOf(key).Iso()), saved);
            // The frame hears of the move, to offer it to undo.
            QCOMPARE(world.operations.Last(), "moved " + key);
            // The list shows the meeting at its new place.
            const DateTime now = world.TimeOf(key);
            // The list's grid is keyed by the half-hour slot of the new time; the slot must hold
            // the moved meeting, which shows that the list was refilled after the write.
            QCOMPARE(list->Grid().at(qul::HalfHourSlotCode(now.Hour(), now.Minute())).key, key);
        }
    }

    // The drop point lies 40 pixels beyond the viewport's right edge, at the press's height, so
    // the drop has no row and no write may follow.
    void dayDropOutsideTheListChangesNothing()
    {
        CalendarWorld world;
        const std::string key = world.Add("2006-03-15T10:00:00", "Budget");
        auto list = ShowList<CalendarDayList>(world, "2006-03-15");
        const QPoint from = InDayRow(*list, 10, 45, 5);
        const int writes = world.sink.writes;
        // The press and release both go through the shared helper, which drags with the left
        // button from one point to the other.
        DragWithLeft(list->viewport(), from, QPoint(list->viewport()->width() + 40, from.y()));
        QCOMPARE(world.sink.writes, writes);
    }

    // A failed write must show a message box naming the file and must leave the meeting, the undo
    // list and the day list unchanged.
    void dayDropThatCannotBeWrittenIsReported()
    {
        CalendarWorld world;
        const std::string key = world.Add("2006-03-15T10:00:00", "Budget");
        auto list = ShowList<CalendarDayList>(world, "2006-03-15");
        // The drop moves the meeting as it is on disk, so the file stays and the write fails.
        const std::string file = world.dir.File("meeting" + key + ".mtg");
        world.sink.failOn = file;
        // Armed before the drag, because the box opens during the drop; the returned text stays
        // empty until the box has appeared and been answered with Ok.
        auto text = AnswerNextMessageBox(QMessageBox::Ok);
        const QPoint from = InDayRow(*list, 10, 45, 5);
        // A 30-pixel drag downward from the 10:00 marker targets another half-hour, so a write is
        // attempted and fails.
        DragWithLeft(list->viewport(), from, from + QPoint(0, 30));
        // Waits until the box has been answered, since it is shown inside the drop's handling.
        QTRY_VERIFY(!text->isEmpty());
        const QStringList lines = text->split(QLatin1Char('\n'));
        // The first line of the text is the summary; the file path must appear as a line of its
        // own further down.
        QCOMPARE(lines.value(0), QStringLiteral("The meeting could not be moved."));
        QVERIFY(world.operations.calls.empty()); // nothing to undo
        QVERIFY2(lines.contains(QString::fromStdString(file)), qPrintable(*text));
        // The meeting stays where it was, in the store and on the list.
        QCOMPARE(world.TimeOf(key).Minute(), 0);
        QCOMPARE(list->Grid().at(qul::HalfHourSlotCode(10, 0)).key, key);
    }

    // The list is shown at 14:30:25, and an add keeps those 25 seconds: the lower half of 14 gives
    // 14:30:25 and the upper half gives 14:00:25.
    void dayDoubleClick_data()
    {
        QTest::addColumn<QPoint>("point"); // inside the 14 o'clock row
        QTest::addColumn<QString>("call");
        QTest::newRow("empty lower half") << QPoint(300, 40) << "add 2006-03-15T14:30:25";
        QTest::newRow("empty upper half") << QPoint(300, 10) << "add 2006-03-15T14:00:25";
        // A double-click over the hour labels at x 10 still picks the half-hour by its y.
        QTest::newRow("hour labels, lower half") << QPoint(10, 40) << "add 2006-03-15T14:30:25";
        // Only this row adds a meeting, at 14:05, whose box covers the point (300, 10), so a
        // double-click there views it.
        QTest::newRow("the meeting's box") << QPoint(300, 10) << "view";
    }
    void dayDoubleClick()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, call);
        CalendarWorld world;
        std::string key;
        // The other rows run with an empty day, so their points hit empty time.
        if (call == "view")
            key = world.Add("2006-03-15T14:05:00", "Board");
        auto list = ShowList<CalendarDayList>(world, "2006-03-15T14:30:25");
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           InDayRow(*list, 14, point.x(), point.y()));
        // The view row expects "view" followed by the meeting's key; the other rows expect their
        // call text as written.
        const std::string expected = call == "view" ? "view " + key : call.toStdString();
        QCOMPARE(world.operations.Last(), expected);
    }

    // Five meetings share the 09:00 half-hour; a row has four boxes, so three meetings are shown
    // and the fourth box counts the other two.
    void dayHalfHourOfFiveGivesItsLastBoxToTheCount()
    {
        CalendarWorld world;
        for (int i = 0; i < 5; ++i)
            world.Add("2006-03-15T09:10:00", "M" + std::to_string(i));
        auto list = ShowList<CalendarDayList>(world, "2006-03-15");
        // 0xF has its four low bits set, one for each of the four boxes.
        QCOMPARE(callayout::DayRowMask(list->Grid(), 9), 0xFu);
        // The titles of the boxes are three meeting titles, then "+2 more", since 5 minus 3 leaves
        // 2.
        const QStringList titles = list->item(9, 0)->data(calpaint::SlotTitlesRole).toStringList();
        QCOMPARE(titles.mid(0, 3), (QStringList{"M0", "M1", "M2"}));
        QCOMPARE(titles[3], QStringLiteral("+2 more"));
        // Four boxes fill the width: three meetings, then the count; nothing lies right of them.
        const QRect row = DayRow(*list, 9);
        // Box width is the width right of x 40 split in four. With a row 440 wide, for example, w
        // is 100: x 245 is in the third box, 345 is in the count box, and 441 lies past the
        // fourth.
        const int w = (row.width() - 40) / 4;
        QCOMPARE(list->HitTest(row.topLeft() + QPoint(40 + 2 * w + 5, 5)).key.empty(), false);
        const CalendarDayList::Hit count = list->HitTest(row.topLeft() + QPoint(40 + 3 * w + 5, 5));
        QCOMPARE(count.key, std::string());
        // The count's hit has an empty key and reports moreHalf 0 for meetings at 09:10.
        QCOMPARE(count.moreHalf, 0);
        QCOMPARE(list->HitTest(row.topLeft() + QPoint(40 + 4 * w + 1, 5)).key, std::string());
        // A press on the count drags nothing and lists the five, the last of them too.
        auto listed = ChooseNthFromNextSlotMenu(4);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                          row.topLeft() + QPoint(40 + 3 * w + 5, 5));
        // A press on the count must not start a drag, even though the press lies right of x 40.
        QVERIFY(!list->Dragging());
        // Waits for the menu: 5 shows that all five meetings were listed, and -1 would mean the
        // last one could not be reached.
        QTRY_COMPARE(*listed, 5);
        const std::string last = world.operations.Last();
        QVERIFY(last.starts_with("view "));
        // The last call is "view " followed by a key; substr(5) strips those five characters to
        // get the key.
        QCOMPARE(world.store.GetMeeting(last.substr(5)).title, std::string("M4"));
    }

    // Every meeting of a crowded slot can be reached and opened, by mouse from the count and by
    // keyboard from the slot's hour, however many share the time.
    void everyMeetingOfACrowdedSlotOpens_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("day, mouse") << "day" << false;
        QTest::newRow("day, keyboard") << "day" << true;
        QTest::newRow("week, mouse") << "week" << false;
        QTest::newRow("week, keyboard") << "week" << true;
    }
    void everyMeetingOfACrowdedSlotOpens()
    {
        QFETCH(QString, view);
        QFETCH(bool, keyboard);
        // 67 meetings in one slot are far more than the count box or one screen of menu can show,
        // so the menu has to scroll to reach the later entries.
        constexpr int kCount = 67;
        CalendarWorld world;
        std::set<std::string> keys;
        for (int i = 0; i < kCount; ++i)
            keys.insert(world.Add("2006-03-15T09:00:00", "Crowd " + std::to_string(i)));
        std::unique_ptr<CalendarGridList> list;
        QPoint countPoint;
        int column = 0;
        if (view == "day") {
            auto day = ShowList<CalendarDayList>(world, "2006-03-15");
            const QRect row = DayRow(*day, 9);
            // The day row's boxes are built from the mask; box 3 is the count, and its title is
            // "+64 more" because 67 minus 3 is 64.
            const unsigned mask = callayout::DayRowMask(day->Grid(), 9);
            const auto boxes = callayout::DayBoxes(mask, row);
            QCOMPARE(boxes[3].slot, 3);
            countPoint = boxes[3].rect.center();
            QCOMPARE(day->item(9, 0)->data(calpaint::SlotTitlesRole).toStringList()[3],
                     QStringLiteral("+64 more"));
            list = std::move(day);
        } else {
            auto week = ShowList<CalendarWeekList>(world, "2006-03-15");
            column = 4; // Wednesday
            const QRect cell = WeekCell(*week, 9, column);
            // The number of lines that fit the cell's height decides how many meetings are shown;
            // the rest are counted on the next line, at index fit.shown.
            const auto fit = callayout::FitLines(kCount, callayout::WeekLineCount(cell.height()));
            QCOMPARE(fit.more, kCount - fit.shown);
            countPoint = callayout::WeekLineRect(cell, fit.shown).center();
            list = std::move(week);
        }
        std::set<std::string> opened;
        // Each pass opens the slot's menu afresh and picks meeting n, so every one of the 67 is
        // opened once.
        for (int n = 0; n < kCount; ++n) {
            auto shown = ChooseNthFromNextSlotMenu(n);
            if (keyboard) {
                list->setFocus();
                // The current cell is set to hour 8 and Down moves it to 9 before Return, so each
                // pass uses the keyboard path to reach the slot.
                list->setCurrentCell(8, column);
                QTest::keyClick(list.get(), Qt::Key_Down);
                QTest::keyClick(list.get(), Qt::Key_Return);
            } else {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, countPoint);
            }
            // Every pass must list all 67 meetings; -1 here means meeting n could not be reached.
            QTRY_COMPARE(*shown, kCount);
            const std::string last = world.operations.Last();
            QVERIFY2(last.starts_with("view "), last.c_str());
            opened.insert(last.substr(5));
        }
        // Equality of the two sets shows that every meeting was opened, and opened only once.
        QCOMPARE(opened, keys);
    }

    void dayPopupRunsTheMeetingCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("call");
        // Each command picked from the popup is expected to show up as this call on the meeting;
        // Add is expected at the clicked hour, keeping the 25 seconds of the 09:00:25 show time.
        QTest::newRow("modify") << int(cmd::Modify) << "edit";
        QTest::newRow("delete") << int(cmd::Delete) << "remove";
        QTest::newRow("view") << int(cmd::View) << "view";
        QTest::newRow("quick view") << int(cmd::AddToQuickView) << "pin";
        QTest::newRow("add at the hour") << int(cmd::Add) << "add 2006-03-15T11:00:25";
    }
    void dayPopupRunsTheMeetingCommands()
    {
        QFETCH(int, command);
        QFETCH(QString, call);
        CalendarWorld world;
        const std::string key = world.Add("2006-03-15T11:40:00", "Review");
        auto list = ShowList<CalendarDayList>(world, "2006-03-15T09:00:25");
        ChooseFromNextMenu(command);
        // y 40 in the 11 o'clock row is in the lower half, where the 11:40 meeting lies.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, InDayRow(*list, 11, 100, 40));
        // Meeting commands expect "call key", while the add row expects its full text.
        const std::string expected =
            call.startsWith("add") ? call.toStdString() : call.toStdString() + " " + key;
        QTRY_COMPARE(world.operations.Last(), expected);
        // The right click also moves the selection mark to the clicked hour.
        QCOMPARE(list->SelectionMark(), 11);
    }

    void dayRightClickOnEmptyTimeShowsNoMenu()
    {
        CalendarWorld world;
        auto list = ShowList<CalendarDayList>(world, "2006-03-15");
        // Over empty time a right click opens no menu, yet it still moves the selection mark to
        // hour 11.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, InDayRow(*list, 11, 100, 40));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(list->SelectionMark(), 11);
        QVERIFY(world.operations.calls.empty());
    }

    void dayEscapeEndsADragWithoutAMove()
    {
        CalendarWorld world;
        const std::string key = world.Add("2006-03-15T10:00:00", "Budget");
        auto list = ShowList<CalendarDayList>(world, "2006-03-15");
        // The drag starts on the 10:00 marker, and the target is the lower half of 11.
        const QPoint from = InDayRow(*list, 10, 45, 5);
        const QPoint to = list->visualRect(list->model()->index(11, 0)).topLeft() + QPoint(45, 40);
        const int writes = world.sink.writes;
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        QVERIFY(list->Dragging());
        // A 20-pixel move comes first, then the move to the target, so the drag is under way
        // before Escape.
        QTest::mouseMove(list->viewport(), from + QPoint(0, 20));
        QTest::mouseMove(list->viewport(), to);
        // Escape ends the drag before the button is released, so the later release must not save.
        QTest::keyClick(list.get(), Qt::Key_Escape);
        QVERIFY(!list->Dragging());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
        QCOMPARE(world.sink.writes, writes);
        QCOMPARE(world.TimeOf(key).Hour(), 10);
    }

    // ---- Week view ----

    void weekDrop_data()
    {
        QTest::addColumn<int>("toHour");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<QString>("saved");
        // The Monday 09:45 meeting sits in column 2, since column 1 is Sunday. Column 5 is
        // Thursday the 16th, and the drop keeps the minutes: 14:45.
        QTest::newRow("Monday 09:45 to Thursday 14") << 14 << 5 << "2006-03-16T14:45:00";
        // Dropping in its own cell and dropping on the hour labels in column 0 must both leave the
        // store unwritten.
        QTest::newRow("its own cell") << 9 << 2 << "unchanged";
        QTest::newRow("the hour labels") << 14 << 0 << "unchanged";
    }
    void weekDrop()
    {
        QFETCH(int, toHour);
        QFETCH(int, toColumn);
        QFETCH(QString, saved);
        CalendarWorld world;
        const std::string key = world.Add("2006-03-13T09:45:00", "Standup");
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15T08:00:00");
        // Taken 5 pixels inside the source cell's corner, where the meeting's line begins.
        const QPoint from = WeekCell(*list, 9, 2).topLeft() + QPoint(5, 5);
        const QPoint to =
            list->visualRect(list->model()->index(toHour, toColumn)).topLeft() + QPoint(8, 10);
        const int writes = world.sink.writes;
        DragWithLeft(list->viewport(), from, to);
        if (saved == "unchanged") {
            QCOMPARE(world.sink.writes, writes);
        } else {
            QCOMPARE(QString::fromStdString(world.TimeOf(key).Iso()), saved);
            // The week grid maps a slot code for hour, column and index 0 straight to a key; the
            // first entry of Thursday 14 must be the moved meeting.
            QCOMPARE(list->Grid().at(callayout::WeekSlotCode(14, 5, 0)), key);
        }
    }

    void weekNineMeetingsShowTwoLinesAndACount()
    {
        CalendarWorld world;
        for (int i = 0; i < 9; ++i)
            world.Add(("2006-03-14T10:0" + std::to_string(i) + ":00").c_str(),
                      "T" + std::to_string(i));
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15");
        // 0xFF has eight bits set for the nine meetings of the cell.
        QCOMPARE(list->item(10, 3)->data(calpaint::SlotMaskRole).toUInt(), 0xFFu);
        const QStringList lines = list->item(10, 3)->data(calpaint::LinesRole).toStringList();
        // All nine are kept as "time title" lines in order, even though the cell draws fewer.
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines[0].endsWith(" T0") && lines[8].endsWith(" T8"));
        const QRect cell = WeekCell(*list, 10, 3);
        // The cell has room for two meeting markers; the third line shows a count of the seven
        // others.
        const auto markers = callayout::WeekMarkerPositions(9, cell);
        QCOMPARE(markers.size(), size_t(2));
        // Painted: the frame colour stands at the corner of the second marker, and the third
        // line is the count of the seven others in the "more" colour.
        const QImage shot = list->viewport()->grab().toImage();
        // One pixel up and left of the second marker, where the marker's frame is drawn.
        const QPoint corner = markers.back() - QPoint(1, 1);
        QCOMPARE(QColor(shot.pixel(corner)), calpaint::BoxFrameColour());
        const QRect more =
            callayout::WeekLineRect(cell, 2).adjusted(callayout::kWeekTextIndent, 0, 0, 0);
        bool countDrawn = false;
        // Both loops stop at the first match; the right and bottom edges are left out.
        for (int x = more.left(); x < more.right() && !countDrawn; ++x)
            for (int y = more.top(); y < more.bottom() && !countDrawn; ++y)
                countDrawn = Near(QColor(shot.pixel(x, y)), calpaint::MoreColour());
        QVERIFY(countDrawn);
        // The count's tooltip lists all nine; a double-click on it opens the day.
        Hover(list->viewport(), more.center());
        // The tooltip over the count lists all nine lines, joined by newlines.
        QCOMPARE(list->ToolTipText(), lines.join('\n'));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, more.center());
        // A double-click on the count opens the day, given as its midnight.
        QCOMPARE(world.operations.Last(), std::string("day 2006-03-14T00:00:00"));
        // The second line is its meeting.
        const std::string second = list->HitTest(markers.back() + QPoint(30, 4)).key;
        QCOMPARE(world.store.GetMeeting(second).title, std::string("T1"));
    }

    void weekDoubleClickOnAnEmptyCellAdds()
    {
        CalendarWorld world;
        // The week of 29 March 2006 ends on Saturday 1 April.
        auto list = ShowList<CalendarWeekList>(world, "2006-03-29T10:11:12");
        // Column 7 is Saturday; hour 23 of that day gives 23:00:00 with no seconds, unlike the day
        // list, which keeps the show time's seconds.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, WeekCell(*list, 23, 7).center());
        QCOMPARE(world.operations.Last(), std::string("add 2006-04-01T23:00:00"));
    }

    void weekDoubleClickOnAMeetingViews()
    {
        CalendarWorld world;
        const std::string key = world.Add("2006-03-16T15:20:00", "Review");
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15");
        // 6 pixels inside the top-left of Thursday 15:00, where the meeting's line begins.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           WeekCell(*list, 15, 5).topLeft() + QPoint(6, 6));
        QCOMPARE(world.operations.Last(), "view " + key);
    }

    void weekToolTipNamesTheMeeting()
    {
        CalendarWorld world;
        const std::string key = world.Add("2006-03-16T15:20:00", "Review");
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15");
        const DateTime when = world.TimeOf(key);
        const QString expected =
            QString::fromStdString("Review\n" + qul::DateText(when) + "\n" + qul::TimeText(when));
        Hover(list->viewport(), WeekCell(*list, 15, 5).topLeft() + QPoint(6, 6));
        QCOMPARE(list->ToolTipText(), expected);
        // The hour labels leave it as it is; an empty cell clears it.
        Hover(list->viewport(), WeekCell(*list, 15, 0).center());
        QCOMPARE(list->ToolTipText(), expected);
        Hover(list->viewport(), WeekCell(*list, 15, 6).center());
        QCOMPARE(list->ToolTipText(), QString());
    }

    void weekCaptionsShowTheDaysAfterTheFirstFill()
    {
        CalendarWorld world;
        // Built directly rather than shown, so its captions can be read before any Refill.
        CalendarWeekList list(world.Context());
        auto captions = [&list] {
            QStringList texts;
            for (int c = 0; c < list.columnCount(); ++c)
                texts << list.model()->headerData(c, Qt::Horizontal).toString();
            return texts;
        };
        // Before the first fill the day captions are bare two-letter names, with a single space
        // over the hour labels.
        QCOMPARE(captions(), (QStringList{" ", "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
        list.Refill(*DateTime::Parse("2006-03-29"));
        // The locale's short weekday with the day of the month, over a month end.
        QStringList expected{" "};
        const QLocale locale = list.locale();
        const int days[] = {26, 27, 28, 29, 30, 31, 1};
        // QLocale numbers days from 1 for Monday to 7 for Sunday, so column 0 of the seven days,
        // which is Sunday, maps to 7, and columns 1 to 6 map to Monday to Saturday.
        for (int c = 0; c < 7; ++c)
            expected << locale.dayName(c == 0 ? 7 : c, QLocale::ShortFormat) + ' ' +
                            QString::number(days[c]);
        QCOMPARE(captions(), expected);
    }

    void weekColumnsFollowTheWidth()
    {
        CalendarWorld world;
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15");
        list->resize(900, 500);
        // Each day column gets an equal share of the viewport width left after the 20-pixel label
        // column; with a viewport 880 wide, for example, that is 860 / 7 = 122. QTRY waits for the
        // resize to take effect.
        QTRY_COMPARE(list->columnWidth(3), (list->viewport()->width() - 20) / 7);
        QCOMPARE(list->columnWidth(0), 20);
        // Day sections are fixed, so the widths come only from the list, never from dragging the
        // header.
        QCOMPARE(list->Header()->sectionResizeMode(1), QHeaderView::Fixed);
    }

    void weekPopupAddsAtTheClickedCell()
    {
        CalendarWorld world;
        world.Add("2006-03-17T08:30:00", "Planning");
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15T12:00:00");
        ChooseFromNextMenu(cmd::Add);
        // A right click in Friday 08:00, an empty cell since the meeting is at 08:30, with Add
        // picked, adds at the cell's hour: 08:00:00.
        QTest::mousePress(list->viewport(), Qt::RightButton, {},
                          WeekCell(*list, 8, 6).topLeft() + QPoint(6, 6));
        QTRY_COMPARE(world.operations.Last(), std::string("add 2006-03-17T08:00:00"));
        // The right click also moves the selection mark to that hour.
        QCOMPARE(list->SelectionMark(), 8);
    }

    void headerFaceIsTheNoThemeGradientInBothStyles()
    {
        // Without a desktop theme the header runs to the Style XP face in either style.
        CalendarWorld world;
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15");
        // Probes a point inside header section 4, 4 pixels above the bottom of the header's
        // height.
        const QPoint probe(list->Header()->sectionViewportPosition(4) + 5,
                           CalendarHeader::kHeight - 4);
        QList<QColor> faces;
        for (Look look : {Look::Style2003, Look::StyleXP}) {
            // Each style is applied and the header is grabbed again, so both pictures come from
            // the same probe point.
            SetCurrentStyle(look);
            faces << QColor(list->Header()->viewport()->grab().toImage().pixel(probe));
        }
        // The style is reset to Style 2003 so that later tests run under the same style.
        SetCurrentStyle(Look::Style2003);
        QCOMPARE(faces[0], faces[1]);
        // Beige like the XP face, not the blue of Style 2003.
        QVERIFY(faces[0].blue() < faces[0].red());
    }

    void weekEnterOpensTheCurrentCell_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("call");
        QTest::newRow("a cell with a meeting") << 15 << 5 << "view";
        // Column 7, hour 9 is Saturday 18 March at 09:00, which is empty, so Enter adds there,
        // with no seconds.
        QTest::newRow("an empty cell") << 9 << 7 << "add 2006-03-18T09:00:00";
    }
    void weekEnterOpensTheCurrentCell()
    {
        QFETCH(int, hour);
        QFETCH(int, column);
        QFETCH(QString, call);
        CalendarWorld world;
        const std::string key = world.Add("2006-03-16T15:20:00", "Review");
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15T12:00:00");
        list->setFocus();
        list->setCurrentCell(hour, column);
        QTest::keyClick(list.get(), Qt::Key_Return);
        QCOMPARE(world.operations.Last(), call == "view" ? "view " + key : call.toStdString());
        // The arrow keys carry the selection mark.
        QTest::keyClick(list.get(), Qt::Key_Down);
        // Down moves the current cell one hour lower, and the selection mark follows it.
        QCOMPARE(list->SelectionMark(), hour + 1);
    }

    // A single click takes the keyboard's cell with it, so that Enter acts on what was clicked.
    void weekClickMovesTheKeyboardsCell_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("line"); // of the cell; -1 beside its meetings
        QTest::addColumn<QString>("call");
        // Each row clicks another cell while the current cell sits on Tuesday 09:00, then presses
        // Enter, which must act on the clicked cell; line -1 clicks the cell's centre, away from
        // its meetings.
        QTest::newRow("a meeting on another day") << 14 << 5 << 0 << "view Thursday";
        QTest::newRow("the second meeting of a cell") << 9 << 3 << 1 << "view second";
        QTest::newRow("an empty cell") << 11 << 6 << -1 << "add 2006-03-17T11:00:00";
    }
    void weekClickMovesTheKeyboardsCell()
    {
        QFETCH(int, hour);
        QFETCH(int, column);
        QFETCH(int, line);
        QFETCH(QString, call);
        CalendarWorld world;
        const std::string first = world.Add("2006-03-14T09:15:00", "Tuesday");
        const std::string second = world.Add("2006-03-14T09:45:00", "Second");
        const std::string thursday = world.Add("2006-03-16T14:00:00", "Thursday");
        auto list = ShowList<CalendarWeekList>(world, "2006-03-15T12:00:00");
        list->setFocus();
        // Starts on the Tuesday cell with two meetings, so every row moves the current cell, and
        // Enter without the click would have opened the first meeting.
        list->setCurrentCell(9, 3);
        const QRect cell = WeekCell(*list, hour, column);
        // The cell's line count decides where its markers are drawn, which in turn gives where the
        // chosen line is clicked.
        const int count =
            int(list->item(hour, column)->data(calpaint::LinesRole).toStringList().size());
        const QPoint point =
            line < 0 ? cell.center()
                     : callayout::WeekMarkerPositions(count, cell)[size_t(line)] + QPoint(30, 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(list->currentRow(), hour);
        QCOMPARE(list->currentColumn(), column);
        QTest::keyClick(list.get(), Qt::Key_Return);
        const std::string expected = call == "view Thursday" ? "view " + thursday
                                     : call == "view second" ? "view " + second
                                                             : call.toStdString();
        QCOMPARE(world.operations.Last(), expected);
        // The first Tuesday meeting must not be the one acted on; for the add row the substring is
        // part of the date text, so the check holds as well.
        QVERIFY(first != expected.substr(5));
    }

    // ---- Month view ----

    void monthDoubleClickOpensTheDay_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("day");
        // March 2006 starts on a Wednesday: cell 3; 1 April is cell 34.
        QTest::newRow("the 3rd of the next month") << 36 << "2006-04-03T00:00:00";
        QTest::newRow("a day of the month") << 17 << "2006-03-15T00:00:00";
        QTest::newRow("the previous month") << 0 << "2006-02-26T00:00:00";
    }
    void monthDoubleClickOpensTheDay()
    {
        QFETCH(int, cell);
        QFETCH(QString, day);
        CalendarWorld world;
        auto list = ShowList<CalendarMonthList>(world, "2006-03-15T09:00:00");
        // A single click selects the day, for the keyboard, and opens nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, MonthCell(*list, cell).center());
        QVERIFY(world.operations.calls.empty());
        QCOMPARE(list->currentRow() * 7 + list->currentColumn(), cell);
        // The double-click then opens the cell's day, given as its midnight.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, MonthCell(*list, cell).center());
        QCOMPARE(QString::fromStdString(world.operations.Last()), "day " + day);
    }

    void monthCellsShowCountsAndTitles()
    {
        CalendarWorld world;
        world.Add("2006-03-15T09:00:00", "Budget");
        world.Add("2006-03-15T16:00:00", "Hiring");
        world.Add("2006-04-02T10:00:00", "Next month");
        auto list = ShowList<CalendarMonthList>(world, "2006-03-01");
        // Row 2, column 3 is cell 17, the 15th, with two meetings; row 5, column 0 is cell 35, 2
        // April, which is counted but marked outside the month.
        QCOMPARE(list->item(2, 3)->data(calpaint::CountRole).toInt(), 2);
        QCOMPARE(list->item(2, 3)->data(calpaint::InMonthRole).toBool(), true);
        QCOMPARE(list->item(5, 0)->data(calpaint::CountRole).toInt(), 1);
        QCOMPARE(list->item(5, 0)->data(calpaint::InMonthRole).toBool(), false);
        // Day numbers are drawn with a leading space.
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral(" 26"));
        Hover(list->viewport(), MonthCell(*list, 17).center());
        const QStringList titles = list->ToolTipText().split('\n');
        // Compared as sets, so the tooltip's order of titles is not checked.
        QCOMPARE(QSet<QString>(titles.begin(), titles.end()), (QSet<QString>{"Budget", "Hiring"}));
        Hover(list->viewport(), MonthCell(*list, 18).center());
        // The 16th has no meetings, so hovering it clears the tooltip.
        QCOMPARE(list->ToolTipText(), QString());
    }

    void monthCellsFillTheList()
    {
        CalendarWorld world;
        auto list = ShowList<CalendarMonthList>(world, "2006-03-01");
        list->resize(840, 640);
        // Seven equal columns and six equal rows share the viewport, in whole pixels; QTRY waits
        // for the resize.
        QTRY_COMPARE(list->columnWidth(6), list->viewport()->width() / 7);
        QCOMPARE(list->rowHeight(5), list->viewport()->height() / 6);
    }

    // Today is 15 March 2006: its number stands on the selection colour; a cell lists "time
    // title" rows while it has room for two, else the picture and count.
    void monthCellsListMeetingsAndMarkToday_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("text");
        QTest::newRow("large") << QSize(840, 640) << true;
        QTest::newRow("small") << QSize(420, 220) << false;
    }
    void monthCellsListMeetingsAndMarkToday()
    {
        QFETCH(QSize, size);
        QFETCH(bool, text);
        CalendarWorld world;
        for (int i = 0; i < 9; ++i)
            world.Add(("2006-03-15T1" + std::to_string(i) + ":30:00").c_str(),
                      "Meeting " + std::to_string(i));
        auto list = ShowList<CalendarMonthList>(world, "2006-03-01", size);
        const QTableWidgetItem* today = list->item(2, 3);
        QVERIFY(today->data(calpaint::TodayRole).toBool());
        QVERIFY(!list->item(2, 4)->data(calpaint::TodayRole).toBool());
        const QStringList lines = today->data(calpaint::LinesRole).toStringList();
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines[0].endsWith(" Meeting 0") && lines[8].endsWith(" Meeting 8"));
        // The 16th has no meetings, so it has no lines.
        QVERIFY(list->item(2, 4)->data(calpaint::LinesRole).toStringList().isEmpty());

        const QRect cell = MonthCell(*list, 17);
        // The large size leaves room for text lines in the cell, and the small size for none.
        QCOMPARE(callayout::MonthTextLines(cell) > 0, text);
        const QImage shot = list->viewport()->grab().toImage();
        const QRect number = callayout::MonthDayNumberRect(cell);
        // 2 pixels in from the right of the day number, today's cell shows the mark colour, while
        // the same spot in the 16th's cell is white.
        QCOMPARE(QColor(shot.pixel(number.right() - 2, number.center().y())),
                 calpaint::MarkColour());
        QCOMPARE(QColor(shot.pixel(callayout::MonthDayNumberRect(MonthCell(*list, 18)).right() - 2,
                                   number.center().y())),
                 QColor(Qt::white));
        // Small cells show the picture and count instead of lines, which this test does not check.
        if (!text)
            return;
        // The last row that fits counts the meetings it leaves out.
        const callayout::LineFit fit = callayout::FitLines(9, callayout::MonthTextLines(cell));
        QVERIFY(fit.more > 0);
        const QRect more = callayout::MonthLineRect(cell, fit.shown);
        bool countDrawn = false;
        for (int x = more.left(); x < more.right() && !countDrawn; ++x)
            for (int y = more.top(); y < more.bottom() && !countDrawn; ++y)
                countDrawn = Near(QColor(shot.pixel(x, y)), calpaint::MoreColour());
        QVERIFY(countDrawn);
    }

    void dayAndWeekOpenAtTheFirstMeetingOr8_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("meeting"); // empty for none
        QTest::addColumn<int>("top");
        // The day list opens at the hour of the day's earliest meeting, or at 8 when the day has
        // none; a meeting on another day is ignored.
        QTest::newRow("day, none") << "day"
                                   << "" << 8;
        QTest::newRow("day, afternoon") << "day"
                                        << "2006-03-15T14:30:00" << 14;
        QTest::newRow("day, early") << "day"
                                    << "2006-03-15T06:15:00" << 6;
        QTest::newRow("day, another day's meeting") << "day"
                                                    << "2006-03-16T06:15:00" << 8;
        QTest::newRow("week, none") << "week"
                                    << "" << 8;
        // The week list uses the earliest meeting of the whole week, here Saturday at 05:00, so it
        // opens at row 5.
        QTest::newRow("week, early on another day") << "week"
                                                    << "2006-03-18T05:00:00" << 5;
    }
    void dayAndWeekOpenAtTheFirstMeetingOr8()
    {
        QFETCH(QString, view);
        QFETCH(QString, meeting);
        QFETCH(int, top);
        CalendarWorld world;
        if (!meeting.isEmpty())
            world.Add(meeting.toLatin1().constData(), "Early");
        std::unique_ptr<CalendarGridList> list;
        if (view == "day")
            list = ShowList<CalendarDayList>(world, "2006-03-15T12:00:00", QSize(700, 300));
        else
            list = ShowList<CalendarWeekList>(world, "2006-03-15T12:00:00", QSize(700, 300));
        QCOMPARE(list->rowAt(0), top);
        // A reload after a change keeps the place the user scrolled to.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        const int scrolled = list->rowAt(0);
        // Scrolling to the bottom must move the top row away from the opening one, or the next
        // check would prove nothing.
        QVERIFY(scrolled != top);
        list->Reload(*DateTime::Parse("2006-03-15T12:00:00"));
        // The reload keeps the scrolled top row instead of returning to the first meeting.
        QCOMPARE(list->rowAt(0), scrolled);
    }

    void monthEnterOpensTheCurrentDay()
    {
        CalendarWorld world;
        auto list = ShowList<CalendarMonthList>(world, "2006-03-15T09:00:00");
        list->setFocus();
        // Row 5, column 1 is cell 36, 3 April; Enter opens that day.
        list->setCurrentCell(5, 1); // 3 April
        QTest::keyClick(list.get(), Qt::Key_Enter);
        QCOMPARE(world.operations.Last(), std::string("day 2006-04-03T00:00:00"));
    }

    // ---- Agenda list ----

    void agendaListsTheMonthEarliestFirst()
    {
        CalendarWorld world;
        // Only meetings of March 2006 are listed: the March of 2005, 1 April at 00:00 and 28
        // February at 23:59 are all left out. The two on 2 March are ordered by time, not by the
        // order they were added in.
        world.Add("2006-03-20T09:00:00", "Third");
        world.Add("2005-03-10T09:00:00", "Other year");
        world.Add("2006-03-02T15:00:00", "Second");
        world.Add("2006-04-01T00:00:00", "April");
        world.Add("2006-03-02T08:00:00", "First");
        world.Add("2006-02-28T23:59:00", "February");
        auto list = ShowList<CalendarAgendaList>(world, "2006-03-15");
        QStringList titles;
        for (const auto& row : list->Model().Rows())
            titles << QString::fromStdString(row.title);
        QCOMPARE(titles, (QStringList{"First", "Second", "Third"}));
        // The first row's date-time text is the text of 2 March at 08:00.
        QCOMPARE(list->model()->index(0, 0).data(calpaint::DateTimeTextRole).toString(),
                 QString::fromStdString(qul::DateTimeText(*DateTime::Parse("2006-03-02T08:00"))));
    }

    void agendaClickMarksAndDoubleClickViews()
    {
        CalendarWorld world;
        world.Add("2006-03-02T08:00:00", "First");
        const std::string second = world.Add("2006-03-09T08:00:00", "Second");
        auto list = ShowList<CalendarAgendaList>(world, "2006-03-15");
        // No row is selected when the agenda first shows.
        QCOMPARE(list->SelectionKey(), std::string());
        const QPoint row1 = list->visualRect(list->model()->index(1, 0)).center();
        // A single click selects the clicked row's meeting, which is row 1, "Second", because rows
        // are earliest first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row1);
        QCOMPARE(list->SelectionKey(), second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row1);
        QCOMPARE(world.operations.Last(), "view " + second);
        // Return is sent to the viewport; the recorded calls then number two, one of them the
        // double-click's view.
        QTest::keyClick(list->viewport(), Qt::Key_Return);
        QCOMPARE(world.operations.calls.size(), size_t(2));
    }

    void agendaPopup_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("call");
        QTest::newRow("modify") << int(cmd::Modify) << "edit";
        QTest::newRow("delete") << int(cmd::Delete) << "remove";
        // Today at 14:30:25: the next quarter hour, without the picker's seconds.
        QTest::newRow("add at the next quarter hour") << int(cmd::Add) << "add 2006-03-15T14:45:00";
    }
    void agendaPopup()
    {
        QFETCH(int, command);
        QFETCH(QString, call);
        CalendarWorld world;
        const std::string key = world.Add("2006-03-02T08:00:00", "First");
        auto list = ShowList<CalendarAgendaList>(world, "2006-03-15T10:20:30");
        ChooseFromNextMenu(command);
        // A right click on row 0 opens the menu on the only meeting listed.
        QTest::mousePress(list->viewport(), Qt::RightButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        const std::string expected =
            call.startsWith("add") ? call.toStdString() : call.toStdString() + " " + key;
        QTRY_COMPARE(world.operations.Last(), expected);
        // The right click also selects the row's meeting.
        QCOMPARE(list->SelectionKey(), key);
    }

    void agendaOfAnEmptyMonthShowsOnlyThePicture()
    {
        CalendarWorld world;
        // The only meeting is in April, so March has no rows.
        world.Add("2006-04-02T10:00:00", "April");
        auto list = ShowList<CalendarAgendaList>(world, "2006-03-15");
        QCOMPARE(list->model()->rowCount(), 0);
        const QImage shot = list->viewport()->grab().toImage();
        const QPixmap& picture = calpaint::Image(calpaint::Picture::NoMeetings);
        // The picture is expected centred across the viewport, 60 pixels from the top.
        const QPoint origin((list->viewport()->width() - picture.width()) / 2, 60);
        int differing = 0;
        const QImage expected = picture.toImage();
        // Every third pixel in each direction is sampled; only fully opaque pixels of the picture
        // are compared, since semi-transparent ones are blended with the background when painted.
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                differing += qAlpha(expected.pixel(x, y)) == 255 &&
                             shot.pixel(origin + QPoint(x, y)) != expected.pixel(x, y);
        QCOMPARE(differing, 0);
        // The corner away from the picture must show the list's base colour.
        QCOMPARE(QColor(shot.pixel(5, 5)), calpaint::BaseColour());
    }
};

// Creates the application that the widgets need and runs every test slot; the moc include follows
// because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(TestCalendarLists)
#include "tst_calendarlists.moc"
