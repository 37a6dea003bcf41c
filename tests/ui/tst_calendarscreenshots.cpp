// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the four calendar lists in both styles with a realistic month, for a person to
// look at. Runs only when QUILLORY_SCREENSHOTS names the folder to write them to (CTest reports
// it skipped otherwise), e.g.
//   QUILLORY_SCREENSHOTS=/tmp/shots QT_QPA_PLATFORM=xcb
//   xvfb-run -a -s "-screen 0 1280x900x24" build/bin/tst_calendarscreenshots
#include "tests/ui/CalendarTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/common/Theme.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace qul::uitest;

namespace {
// One sample meeting as date-time text, title and venue; views() dereferences the result of
// DateTime::Parse on `when`, so each entry must parse.
struct Sample {
    const char* when;
    const char* title;
    const char* venue;
};

// A busy week (13-17 March 2006), four meetings in one half hour on the 15th, and meetings
// spread over the rest of the month.
const Sample kSamples[] = {
    {"2006-03-15T10:00:00", "Budget review Q2", "Board room"},
    {"2006-03-15T10:05:00", "Supplier call: Norkett & Sons", "Room 4.12"},
    {"2006-03-15T10:15:00", "Hiring panel", "Room 2.01"},
    {"2006-03-15T10:20:00", "Press briefing", "Lobby"},
    {"2006-03-15T10:25:00", "Fifth in the half hour", "Nowhere"},
    {"2006-03-15T08:30:00", "Team standup", "Open space"},
    {"2006-03-15T14:00:00", "Design workshop", "Studio"},
    {"2006-03-15T14:45:00", "Release planning", "Room 3.07"},
    {"2006-03-15T16:30:00", "One-to-one with Mara", "Cafe"},
    {"2006-03-13T09:00:00", "Weekly kickoff", "Board room"},
    {"2006-03-13T09:30:00", "Facilities", "Room 1.02"},
    {"2006-03-13T11:00:00", "Contract review", "Legal"},
    {"2006-03-13T15:00:00", "Customer visit", "Showroom"},
    {"2006-03-14T10:00:00", "Steering committee", "Board room"},
    {"2006-03-14T10:10:00", "IT security", "Room 4.01"},
    {"2006-03-14T10:20:00", "Vendor demo", "Room 4.02"},
    {"2006-03-14T10:40:00", "Marketing sync", "Room 2.05"},
    {"2006-03-14T10:50:00", "Office move", "Room 1.01"},
    {"2006-03-14T13:00:00", "Lunch and learn", "Canteen"},
    {"2006-03-16T09:15:00", "Audit preparation", "Finance"},
    {"2006-03-16T12:00:00", "Partner lunch", "Le Jardin"},
    {"2006-03-16T17:00:00", "Quarterly all-hands", "Auditorium"},
    {"2006-03-17T11:30:00", "Retrospective", "Room 3.07"},
    {"2006-03-17T15:30:00", "Friday demo", "Studio"},
    {"2006-03-02T09:00:00", "Annual plan sign-off", "Board room"},
    {"2006-03-03T14:00:00", "Interview: backend", "Room 2.01"},
    {"2006-03-07T10:00:00", "Safety inspection", "Plant"},
    {"2006-03-07T11:00:00", "Training: new ERP", "Training room"},
    {"2006-03-09T16:00:00", "Charity committee", "Canteen"},
    {"2006-03-21T09:00:00", "Board meeting", "Head office"},
    {"2006-03-21T13:00:00", "Works council", "Room 1.02"},
    {"2006-03-22T10:00:00", "Product roadmap", "Studio"},
    {"2006-03-24T15:00:00", "Client escalation", "Room 4.12"},
    {"2006-03-28T09:30:00", "Month-end close", "Finance"},
    {"2006-03-30T11:00:00", "Newsletter review", "Room 2.05"},
    {"2006-03-31T16:00:00", "Farewell drinks", "Rooftop"},
    {"2006-04-03T09:00:00", "Next month kickoff", "Board room"},
};
} // namespace

// Each data row builds a fresh calendar from kSamples, shows one list in one look, and saves one
// PNG into the screenshot folder, so ten rows give ten files.
class TestCalendarScreenshots : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application, so the folder check runs before
    // any widget or style exists.
    static void initMain() { ExitSkippedWithoutScreenshotFolder(); }

private slots:
    // Two looks times five views gives ten rows, tagged like "style0-view3" from the integer value
    // of the look and the view index.
    void views_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("view");
        for (Look look : {Look::Style2003, Look::StyleXP})
            for (int view = 0; view < 5; ++view)
                QTest::newRow(qPrintable(QStringLiteral("style%1-view%2").arg(int(look)).arg(view)))
                    << look << view;
    }
    void views()
    {
        const QString folder = ScreenshotFolder();
        QFETCH(Look, look);
        QFETCH(int, view);
        SetCurrentStyle(look);
        CalendarWorld world;
        for (const Sample& s : kSamples) {
            qul::Meeting m;
            m.dateTime = *qul::DateTime::Parse(s.when);
            m.title = s.title;
            m.venue = s.venue;
            // The icon follows the title's length modulo 72, so it stays in 0..71; for example
            // "Hiring panel" has 12 characters and gets icon 12.
            m.icon = static_cast<int32_t>(std::string(s.title).size() % 72);
            world.store.CreateMeeting(m);
        }
        QWidget window;
        window.setWindowTitle(QStringLiteral("Quillory calendar"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        std::unique_ptr<CalendarView> list;
        // Indexed by `view`: 0 to 3 are the four lists, and 4 is the agenda again, refilled on 15
        // May 2006, later than every sample.
        const char* names[] = {"agenda", "day", "week", "month", "agenda-empty"};
        switch (view) {
        case 0:
        case 4:
            list = std::make_unique<CalendarAgendaList>(world.Context());
            break;
        case 1:
            list = std::make_unique<CalendarDayList>(world.Context());
            break;
        case 2:
            list = std::make_unique<CalendarWeekList>(world.Context());
            break;
        // Covers view 3, the month; views_data never yields a view above 4.
        default:
            list = std::make_unique<CalendarMonthList>(world.Context());
            break;
        }
        layout->addWidget(list->Widget());
        window.resize(700, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Every view but 4 opens on 15 March 2006, the day that holds the five meetings between
        // 10:00 and 10:25.
        list->Refill(
            *qul::DateTime::Parse(view == 4 ? "2006-05-15T09:00:00" : "2006-03-15T09:00:00"));
        // In the day and week lists the row index is the hour, so scrolling row 8 to the top shows
        // the day from 8:00 and the 8:30 standup.
        if (auto* day = dynamic_cast<CalendarDayList*>(list.get()))
            day->scrollToItem(day->item(8, 0), QAbstractItemView::PositionAtTop);
        if (auto* week = dynamic_cast<CalendarWeekList*>(list.get())) {
            week->scrollToItem(week->item(8, 0), QAbstractItemView::PositionAtTop);
            // Row 10, column 4 is the Wednesday 10:00 cell, the one holding the crowded half hour
            // of the 15th.
            week->setCurrentCell(10, 4); // the keyboard's cell shows its focus frame
        }
        if (auto* month = dynamic_cast<CalendarMonthList*>(list.get()))
            month->setCurrentCell(2, 3);
        window.activateWindow();
        // An inactive window only costs the focus frame in the picture, so this warns instead of
        // failing the row.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active: no focus frame");
        list->Widget()->setFocus();
        // Gives pending events, such as the focus change and its repaint, a moment to be handled
        // before the grab.
        QTest::qWait(50);
        const QString path =
            QStringLiteral("%1/calendar-%2-style%3.png").arg(folder, names[view]).arg(int(look));
        // grab() renders the whole window, margins included, into a pixmap; a failed save fails
        // the row.
        QVERIFY(window.grab().save(path));
        list.release(); // the window owns the list now
    }
};

// Creates the application, calls initMain first, then runs each slot and data row in order.
QTEST_MAIN(TestCalendarScreenshots)
#include "tst_calendarscreenshots.moc"
