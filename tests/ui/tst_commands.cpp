// SPDX-License-Identifier: GPL-3.0-or-later
// The command table on the window: one action per command wherever it shows, enabled from the
// view and the selection, and Enter and Delete on the meeting under the keyboard.

#include "core/store/MeetingFiles.h"
#include "core/store/TextForms.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/calendar/TodoListView.h"
#include "ui/common/CommandTable.h"
#include "ui/common/MeetingEditorService.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/NavigationBar.h"
#include "ui/shell/QuickViewPane.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace qul::uitest;

namespace {
// The meeting "Board" of the fixed clock's time is the one under the keyboard.
QString DeleteQuestion()
{
    // Builds the exact text of the delete confirmation for "Board" at kStartTime, formatted by
    // DateTimeText; AnswerDuring's captured box text is compared against it.
    return QStringLiteral("Are you sure you want to delete the meeting \"Board\" of %1?")
        .arg(QString::fromStdString(qul::DateTimeText(kStartTime)));
}

// An editor that keeps every meeting added.
class KeepingEditor : public MeetingEditorService {
public:
    // Reports the add as accepted without opening anything, so a meeting the caller has already
    // placed in the store stays there; the "added" rows count on this.
    bool RunAddEditor(QWidget*, qul::MeetingStore&, const std::string&) override { return true; }
    // Modify and quick add report that nothing changed or was added, so these editors never alter
    // the store on their own.
    bool RunModifyEditor(QWidget*, qul::MeetingStore&, const std::string&) override
    {
        return false;
    }
    std::optional<std::string> RunQuickAdd(QWidget*, qul::MeetingStore&) override { return {}; }
};

// An editor that keeps the key of every meeting it was opened to modify, and changes nothing.
class RecordingEditor : public KeepingEditor {
public:
    // Logs the key passed in before reporting that nothing changed, so a test can see which
    // meeting a command reached.
    bool RunModifyEditor(QWidget*, qul::MeetingStore&, const std::string& key) override
    {
        modified.push_back(key);
        return false;
    }
    // In call order; after Ctrl+E the test expects exactly one entry, Board's key.
    std::vector<std::string> modified;
};

// Runs the action; a message box it opens is answered with the button. Returns the box's
// text, empty when none opened.
QString AnswerDuring(QMessageBox::StandardButton button, const std::function<void()>& action)
{
    // Shared so that the timer's lambda and this function see the same string once the lambda has
    // run.
    auto text = std::make_shared<QString>();
    // Fires in the box's own event loop, or below when the action opened none.
    QTimer::singleShot(0, qApp, [text, button] {
        // When no box is up, or the modal widget is not a message box, the text stays empty and
        // nothing is clicked.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->button(button)->click();
        }
    });
    // A modal box opened here runs its own event loop, in which the zero timer fires and answers
    // it; if no box opened, the processEvents below lets the timer fire anyway, so it cannot leak
    // into a later step.
    action();
    QCoreApplication::processEvents();
    return *text;
}

// Runs the check on the next pop-up menu that opens, then closes it.
void InspectNextMenu(std::function<void(QMenu*)> check, std::shared_ptr<bool> seen)
{
    // Polls every 10 ms, parented to the application, because the menu opens inside the mouse
    // press and its own loop is the only place where the check can run.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, check, seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // No pop-up yet: keep polling until one appears.
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        // The check runs before `seen` is set, so a caller waiting on `seen` continues only once
        // the inspection is done.
        check(menu);
        *seen = true;
        menu->close();
    });
    timer->start(10);
}

// Looks only at the menus of the bar's top entries, not at their submenus; returns nullptr when
// none holds the action.
QMenu* MenuHolding(QMenuBar* bar, QAction* action)
{
    for (QAction* top : bar->actions())
        if (top->menu() && top->menu()->actions().contains(action))
            return top->menu();
    return nullptr;
}

QPoint AgendaRow(CalendarPage& page, int row)
{
    // Takes the agenda's row centre in viewport coordinates, which is where the mouse helpers send
    // their clicks.
    auto* list = static_cast<CalendarAgendaList*>(page.List(ViewMode::Agenda));
    return list->visualRect(list->model()->index(row, 0)).center();
}

// A point of the day list's hour row, scrolled into view.
QPoint DayRow(CalendarPage& page, int hour, int y)
{
    auto* list = static_cast<CalendarDayList*>(page.List(ViewMode::Day));
    const QModelIndex index = list->model()->index(hour, 0);
    // Scrolls first so that the row's rect lies inside the viewport; for example hour 9 with y 40
    // is 100 px right and 40 px down from the 9:00 row's top-left corner.
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return list->visualRect(index).topLeft() + QPoint(100, y);
}
} // namespace

class TestCommands : public QObject {
    Q_OBJECT
private slots:
    // The expected texts, such as the delete question and the period captions, are built with this
    // default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The Modify action must be the same object in the menu bar, the toolbar and the pop-ups, and
    // its enabled state must follow the selection on every surface.
    void oneActionEverywhereFollowsTheSelection()
    {
        StartedApp s;
        const std::string meeting = s.AddMeeting("Board");
        QVERIFY(s.Start());
        QAction* modify = s.Frame().Action(cmd::Modify);
        QMenu* menu = MenuHolding(s.Frame().menuBar(), modify);
        QVERIFY(menu);
        QVERIFY(s.Frame().ToolBar()->actions().contains(modify));
        QWidget* toolButton = s.Frame().ToolBar()->widgetForAction(modify);
        QToolButton* navigationButton = Navigation(s.Frame())->Button(QStringLiteral("Modify"));
        // Checks the action, its toolbar button and the navigation bar's button together, since
        // each could go out of step on its own.
        auto enabledEverywhere = [&](bool enabled) {
            return modify->isEnabled() == enabled && toolButton->isEnabled() == enabled &&
                   navigationButton->isEnabled() == enabled;
        };
        auto holdsItEnabled = [modify](QMenu* popup) {
            QVERIFY(popup->actions().contains(modify));
            QVERIFY(modify->isEnabled());
        };

        // The navigation bar's button triggers the table's action.
        QSignalSpy agenda(s.Frame().Action(cmd::Agenda), &QAction::triggered);
        QTest::mouseClick(Navigation(s.Frame())->Button(QStringLiteral("Agenda")), Qt::LeftButton);
        QCOMPARE(agenda.count(), 1);
        QCOMPARE(s.Page().Mode(), ViewMode::Agenda);
        // No meeting is marked on entering the agenda, so Modify has nothing to act on.
        QVERIFY(enabledEverywhere(false));

        // The keyboard puts the mark on the first row.
        QWidget* agendaList = s.Page().List(ViewMode::Agenda)->Widget();
        auto* agendaView = static_cast<QAbstractItemView*>(agendaList);
        agendaList->setFocus();
        // With the agenda focused, Down marks the first row, which holds Board, the only meeting.
        QTest::keyClick(agendaList, Qt::Key_Down);
        QCOMPARE(s.Page().SelectionKey(), meeting);
        QVERIFY(enabledEverywhere(true));

        // Inside the agenda's pop-up the same action stands, enabled.
        auto seen = std::make_shared<bool>(false);
        // Armed before the press, because the right press opens the pop-up and its loop before
        // mousePress returns.
        InspectNextMenu(holdsItEnabled, seen);
        QTest::mousePress(agendaView->viewport(), Qt::RightButton, {}, AgendaRow(s.Page(), 0));
        QTRY_VERIFY(*seen);

        // In the day list nothing is selected yet: the menus and the toolbar have no meeting to
        // act on.
        QTest::mouseClick(Navigation(s.Frame())->Button(QStringLiteral("Day")), Qt::LeftButton);
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
        QVERIFY(enabledEverywhere(false));

        // The day list's pop-up on a meeting acts on it, and leaves it selected.
        auto* day = static_cast<QAbstractItemView*>(s.Page().List(ViewMode::Day)->Widget());
        *seen = false;
        InspectNextMenu(holdsItEnabled, seen);
        // The 9:00 row, 40 px down, reaches Board's box at 9:30; the press both opens the pop-up
        // and selects the meeting, so everything is enabled afterwards.
        QTest::mousePress(day->viewport(), Qt::RightButton, {}, DayRow(s.Page(), 9, 40));
        QTRY_VERIFY(*seen);
        QVERIFY(enabledEverywhere(true));
    }

    void stepsMoveByTheViewsUnit_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("how"); // a key or the toolbar button
        QTest::addColumn<QString>("to");
        // Each row gives a view, a start date, a key or toolbar button, and the date expected
        // after one step; a day step across 31 December reaches 1 January.
        QTest::newRow("day, over a year end") << int(cmd::DayList) << "2026-12-31"
                                              << "Alt+Right"
                                              << "2027-01-01";
        QTest::newRow("day, onto a leap day") << int(cmd::DayList) << "2024-03-01"
                                              << "Previous"
                                              << "2024-02-29";
        QTest::newRow("week, over a month end") << int(cmd::Week) << "2026-03-29"
                                                << "Next"
                                                << "2026-04-05";
        // A week step back from Sunday 3 January 2027 subtracts seven days and lands on 27
        // December 2026.
        QTest::newRow("week, back over a year end") << int(cmd::Week) << "2027-01-03"
                                                    << "Alt+Left"
                                                    << "2026-12-27";
        // A month step keeps the day where it can and clamps it otherwise: 31 January 2024 lands
        // on 29 February.
        QTest::newRow("month, the 31st into a leap February") << int(cmd::Month) << "2024-01-31"
                                                              << "Alt+Right"
                                                              << "2024-02-29";
        QTest::newRow("month, back over a year end") << int(cmd::Month) << "2027-01-15"
                                                     << "Previous"
                                                     << "2026-12-15";
        QTest::newRow("agenda, by day") << int(cmd::Agenda) << "2026-11-30"
                                        << "Next"
                                        << "2026-12-01";
        // Today, by key or by button, goes to the fixed clock's date, 5 March 2024, wherever the
        // picker stood.
        QTest::newRow("today by key") << int(cmd::Week) << "2026-12-31"
                                      << "Alt+Home"
                                      << "2024-03-05";
        QTest::newRow("today by button") << int(cmd::Month) << "2026-12-31"
                                         << "Today"
                                         << "2024-03-05";
    }
    void stepsMoveByTheViewsUnit()
    {
        QFETCH(int, view);
        QFETCH(QString, from);
        QFETCH(QString, how);
        QFETCH(QString, to);
        StartedApp s;
        QVERIFY(s.Start());
        QVERIFY(QTest::qWaitForWindowExposed(&s.Frame()));
        // Switches to the view first, so the step uses that view's unit.
        s.Frame().Action(view)->trigger();
        s.Frame().SetPickerValue(*qul::DateTime::Parse(from.toStdString()));
        // Only these three texts name toolbar buttons; every other `how` is read as a key
        // sequence.
        const QHash<QString, int> buttons{
            {"Previous", cmd::Previous}, {"Today", cmd::Today}, {"Next", cmd::Next}};
        if (buttons.contains(how)) {
            QWidget* button = s.Frame().ToolBar()->widgetForAction(s.Frame().Action(buttons[how]));
            QVERIFY(button && button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // Activated so that the key sequence reaches the window's shortcuts.
            s.Frame().activateWindow();
            QTest::keySequence(&s.Frame(), QKeySequence(how));
        }
        QCOMPARE(s.Frame().PickerValue().IsoDate(), to.toStdString());
        // The shown list and the caption follow.
        QCOMPARE(s.Page().SelectedDate().IsoDate(), to.toStdString());
        // The caption must match PeriodText for the page's own date and mode, and it must not be
        // empty.
        QCOMPARE(Caption(s.Frame())->Period(),
                 CalendarPage::PeriodText(s.Page().SelectedDate(), s.Page().Mode(), QLocale()));
        QVERIFY(!Caption(s.Frame())->Period().isEmpty());
    }

    // The date steps work only on the calendar lists: opening a meeting's page disables all three.
    void stepsWaitOnOneMeetingsPageAndThePickerStartsOnSunday()
    {
        StartedApp s;
        const std::string meeting = s.AddMeeting("Board");
        QVERIFY(s.Start());
        for (int id : {cmd::Today, cmd::Previous, cmd::Next})
            QVERIFY(s.Frame().Action(id)->isEnabled());
        s.Frame().ShowMeetingDetail(meeting);
        for (int id : {cmd::Today, cmd::Previous, cmd::Next})
            QVERIFY(!s.Frame().Action(id)->isEnabled());
        QCOMPARE(s.Frame().Picker()->calendarWidget()->firstDayOfWeek(), Qt::Sunday);
    }

    // A meeting clicked in a list is what the Meeting menu, the toolbar and their keys act on,
    // in every list that shows meetings.
    void aMeetingClickedInAListIsTheMenusMeeting_data()
    {
        QTest::addColumn<int>("viewCommand");
        QTest::newRow("day") << int(cmd::DayList);
        QTest::newRow("week") << int(cmd::Week);
        QTest::newRow("agenda") << int(cmd::Agenda);
        QTest::newRow("to-dos") << int(cmd::TodoList);
    }
    void aMeetingClickedInAListIsTheMenusMeeting()
    {
        QFETCH(int, viewCommand);
        RecordingEditor editor;
        StartedApp s(&editor);
        // A second meeting, the day before, makes the click pick out Board; in the agenda Board is
        // clicked on row 1.
        s.AddMeeting("Earlier", kStartTime.AddDays(-1));
        const std::string meeting = s.AddMeeting("Board"); // Tuesday 5 March 2024, 9:30
        // Gives Board one to-do, so the to-do table has exactly one row, and clicking it selects
        // Board.
        qul::WriteItemFile<qul::TodoFormat>(s.work.path().toStdString(), meeting,
                                            {{"Send the report", qul::PriorityNormal, 0}});
        QVERIFY(s.Start());
        s.Frame().activateWindow();
        // The window must be active for the Ctrl+E at the end to reach its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(&s.Frame()));
        s.Frame().Action(viewCommand)->trigger();
        const ViewMode mode = s.Page().Mode();
        // All nine act on a single meeting, so each stays disabled until a meeting is selected.
        const int meetingCommands[] = {cmd::Modify,         cmd::Delete,        cmd::View,
                                       cmd::AddToQuickView, cmd::FollowUp,      cmd::SendInvitation,
                                       cmd::SendMinutes,    cmd::ExportMeeting, cmd::Print};
        for (int id : meetingCommands)
            QVERIFY2(!s.Frame().Action(id)->isEnabled(), qPrintable(QString::number(id)));

        QWidget* list = nullptr;
        QAbstractItemView* view = nullptr;
        QPoint point;
        if (mode == ViewMode::Todos) {
            auto* table = s.Page().Todos()->Table();
            view = table;
            list = table;
            QCOMPARE(table->model()->rowCount(), 1);
            // Column 1 of the to-do table's only row.
            point = table->visualRect(table->model()->index(0, 1)).center();
        } else {
            list = s.Page().List(mode)->Widget();
            view = static_cast<QAbstractItemView*>(list);
            if (mode == ViewMode::Day) {
                point = DayRow(s.Page(), 9, 40);
            } else if (mode == ViewMode::Week) {
                auto* week = static_cast<CalendarWeekList*>(list);
                // Row 9 is the 9:00 hour and column 3 is Tuesday; 30 px across and 6 px down from
                // the cell's corner lands on the 9:30 meeting drawn there.
                const QModelIndex tuesday = week->model()->index(9, 3);
                week->scrollTo(tuesday, QAbstractItemView::PositionAtCenter);
                point = week->visualRect(tuesday).topLeft() + QPoint(30, 6);
            } else {
                point = AgendaRow(s.Page(), 1);
            }
        }
        // Clicks go to the viewport, whose coordinates the visual rects above use.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(s.Page().SelectionKey(), meeting);
        for (int id : meetingCommands)
            QVERIFY2(s.Frame().Action(id)->isEnabled(), qPrintable(QString::number(id)));

        // Sent to the clicked list; Modify must reach the editor once, with Board's key.
        QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(editor.modified, std::vector<std::string>{meeting});
    }

    void enterAndDeleteActOnTheMeetingUnderTheKeyboard_data()
    {
        QTest::addColumn<ViewMode>("view");
        QTest::addColumn<int>("key");
        // The data rows mark the outcome as "shown", "removed", "added", "kept" or "day", and the
        // test body branches on that text.
        QTest::addColumn<bool>("onMeeting"); // the keyboard's row or cell holds the meeting
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("effect");
        const int enter = Qt::Key_Return;
        const int del = Qt::Key_Delete;
        QTest::newRow("agenda, Enter") << ViewMode::Agenda << enter << true << false << "shown";
        QTest::newRow("agenda, Delete") << ViewMode::Agenda << del << true << true << "removed";
        QTest::newRow("day, Enter on a meeting")
            << ViewMode::Day << enter << true << false << "shown";
        // Enter on an empty hour adds a meeting at that hour; KeepingEditor accepts it.
        QTest::newRow("day, Enter on an empty hour")
            << ViewMode::Day << enter << false << false << "added";
        QTest::newRow("day, Delete") << ViewMode::Day << del << true << true << "removed";
        QTest::newRow("day, Delete on an empty hour")
            << ViewMode::Day << del << false << false << "kept";
        QTest::newRow("week, Enter") << ViewMode::Week << enter << true << false << "shown";
        QTest::newRow("week, Delete") << ViewMode::Week << del << true << true << "removed";
        QTest::newRow("month, Enter opens the day")
            << ViewMode::Month << enter << true << false << "day";
        // Delete on a month cell neither asks nor removes anything.
        QTest::newRow("month, Delete") << ViewMode::Month << del << true << false << "kept";
        QTest::newRow("detail, Delete") << ViewMode::Detail << del << true << true << "removed";
    }
    void enterAndDeleteActOnTheMeetingUnderTheKeyboard()
    {
        QFETCH(ViewMode, view);
        QFETCH(int, key);
        QFETCH(bool, onMeeting);
        QFETCH(bool, asked);
        QFETCH(QString, effect);
        KeepingEditor editor;
        StartedApp s(&editor);
        const std::string meeting = s.AddMeeting("Board"); // Tuesday 5 March 2024, 9:30
        QVERIFY(s.Start());
        const QStringList before = QDir(s.work.path()).entryList(QDir::Files);
        // Hour 9 holds the 9:30 meeting and hour 11 is empty.
        const int hour = onMeeting ? 9 : 11;

        QWidget* target = nullptr;
        if (view == ViewMode::Detail) {
            s.Frame().ShowMeetingDetail(meeting);
            target = Detail(s.Frame());
        } else {
            s.Page().SwitchView(view);
            target = s.Page().List(view)->Widget();
        }
        target->setFocus();
        if (view == ViewMode::Agenda) {
            auto* list = static_cast<QAbstractItemView*>(target);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, AgendaRow(s.Page(), 0));
        } else if (view == ViewMode::Day) {
            // The upper half of the hour: beside the meeting's box, on its row.
            auto* list = static_cast<QAbstractItemView*>(target);
            // y 5 lies in the upper half of the hour's row, away from the meeting's box.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, DayRow(s.Page(), hour, 5));
        } else if (view == ViewMode::Week) {
            static_cast<QTableWidget*>(target)->setCurrentCell(hour, 3); // Tuesday
        } else if (view == ViewMode::Month) {
            // The grid starts on Sunday 25 February, so row 1 begins on 3 March and column 2 of
            // that row is Tuesday 5 March.
            static_cast<QTableWidget*>(target)->setCurrentCell(1, 2); // the grid starts on 25 Feb
        }

        // A box that opens is answered Yes, so a delete that asks goes through.
        const QString question = AnswerDuring(
            QMessageBox::Yes, [&] { QTest::keyClick(target, static_cast<Qt::Key>(key)); });
        // The question must appear exactly in the rows that expect it, with the full text.
        QCOMPARE(question, asked ? DeleteQuestion() : QString());

        const QStringList after = QDir(s.work.path()).entryList(QDir::Files);
        // The meeting's file stays everywhere except in the "removed" rows.
        QCOMPARE(QFileInfo::exists(s.MeetingFile(meeting)), effect != "removed");
        if (effect == "added") {
            // The added meeting is the one that is not Board; it must sit at 11:00 on 5 March, the
            // empty hour the keyboard was on.
            QCOMPARE(s.Store().Size(), size_t(2));
            QVERIFY(after.size() > before.size());
            const auto added =
                std::find_if(s.Store().Meetings().begin(), s.Store().Meetings().end(),
                             [&meeting](const auto& entry) { return entry.first != meeting; });
            QCOMPARE(added->second.dateTime, qul::DateTime::FromParts(2024, 3, 5, 11, 0));
        } else if (effect != "removed") {
            // "shown", "day" and "kept" must leave the folder's file list unchanged.
            QCOMPARE(after, before);
        }
        if (effect == "shown") {
            QCOMPARE(s.Page().Mode(), ViewMode::Detail);
            QCOMPARE(Detail(s.Frame())->ShownKey(), meeting);
            // The keyboard goes with the meeting it opened, so that Delete reaches it next.
            QCOMPARE(s.Frame().focusWidget(), static_cast<QWidget*>(Detail(s.Frame())));
        } else if (effect == "day") {
            QCOMPARE(s.Page().Mode(), ViewMode::Day);
            // Enter on the month cell opens the day list on that cell's date, and the keyboard
            // moves to the day list.
            QCOMPARE(s.Page().SelectedDate(), qul::DateTime::FromParts(2024, 3, 5));
            QCOMPARE(s.Frame().focusWidget(), s.Page().List(ViewMode::Day)->Widget());
        } else if (effect == "removed" && view == ViewMode::Detail) {
            // Deleting from the meeting's own page goes back to the agenda.
            QCOMPARE(s.Page().Mode(), ViewMode::Agenda);
        }
    }

    void deleteOutsideTheCalendarKeepsTheMeeting_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("question");
        QTest::newRow("find box") << "find box" << QString();
        // Delete in the find box edits the text and asks nothing; in the Quick View pane it asks
        // about the shortcut only, never about the meeting.
        QTest::newRow("quick view pane")
            << "quick view pane" << QStringLiteral("Remove the shortcut from Quick View Pane?");
    }
    void deleteOutsideTheCalendarKeepsTheMeeting()
    {
        QFETCH(QString, where);
        QFETCH(QString, question);
        StartedApp s;
        const std::string meeting = s.AddMeeting("Board");
        QVERIFY(s.Start());
        s.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Frame()));
        // The agenda's mark makes Delete of the menus act on the meeting.
        s.Frame().OnCommand(cmd::Agenda);
        auto* agenda = static_cast<QAbstractItemView*>(s.Page().List(ViewMode::Agenda)->Widget());
        // Marking the agenda row enables Delete, so a Delete that reached the meeting command here
        // would remove the meeting.
        QTest::mouseClick(agenda->viewport(), Qt::LeftButton, {}, AgendaRow(s.Page(), 0));
        QVERIFY(s.Frame().Action(cmd::Delete)->isEnabled());

        QLineEdit* find = Caption(s.Frame())->FindEdit();
        QuickViewPane* pane = QuickView(s.Frame());
        QWidget* target = find;
        if (where == "find box") {
            // The text is typed, then Home puts the cursor before "b", so Delete removes that
            // character and leaves "udget".
            QTest::keyClicks(find, QStringLiteral("budget"));
            QTest::keyClick(find, Qt::Key_Home);
        } else {
            s.Frame().AddToQuickView(meeting);
            // Makes row 3 of the pane current, so the pane's own Delete handling sees a current
            // row.
            pane->setCurrentIndex(pane->model()->index(3, 0));
            target = pane;
        }
        target->setFocus();
        const QString asked =
            AnswerDuring(QMessageBox::No, [target] { QTest::keyClick(target, Qt::Key_Delete); });
        QCOMPARE(asked, question);
        // The meeting's file stays in both rows.
        QVERIFY(QFileInfo::exists(s.MeetingFile(meeting)));
        if (where == "find box")
            QCOMPARE(find->text(), QStringLiteral("udget"));
    }
};

// Creates the application and runs each slot and its data rows in order.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
