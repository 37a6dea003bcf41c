// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window: a name on every control it can reach, and
// the meetings the owner-drawn calendar lists paint, by title, day and time, and every move of
// the keyboard through a list announced with what the screen shows there.
#include "core/import/NotesStore.h"
#include "core/store/MeetingFiles.h"
#include "core/store/TextForms.h"
#include "tests/ui/OneMeetingFolder.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/calendar/TodoListModel.h"
#include "ui/calendar/TodoListView.h"
#include "ui/common/Commands.h"
#include "ui/common/Feedback.h"
#include "ui/editor/DocumentItemDlg.h"
#include "ui/editor/ItemPage.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/editor/TextItemDlg.h"
#include "ui/editor/TodoItemDlg.h"
#include "ui/live/LiveMeetingWindow.h"
#include "ui/shell/QuickViewPane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

using namespace qul::uitest;

namespace {

const qul::DateTime kBudgetReview = qul::DateTime::FromParts(2024, 3, 5, 10, 0); // a Tuesday

// Every interface under the root, depth first.
QList<QAccessibleInterface*> Walk(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all;
    QList<QAccessibleInterface*> todo{root};
    while (!todo.isEmpty()) {
        QAccessibleInterface* i = todo.takeLast();
        if (!i || !i->isValid() || all.contains(i))
            continue;
        all.append(i);
        for (int c = 0; c < i->childCount(); ++c)
            todo.append(i->child(c));
    }
    return all;
}

// A control the keyboard or a click can reach: what a screen reader has to name.
bool Interactive(QAccessibleInterface* i)
{
    const auto* w = qobject_cast<QWidget*>(i->object());
    if (!w || !w->isVisible() || i->state().invisible)
        return false;
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

QString Describe(QAccessibleInterface* i)
{
    const QObject* o = i->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(QString::fromLatin1(o ? o->metaObject()->className() : "item"),
             o ? o->objectName() : QString())
        .arg(int(i->role()));
}

QAccessibleInterface* FindItem(QAccessibleInterface* root, const QString& name)
{
    for (QAccessibleInterface* i : Walk(root))
        if (!i->object() && i->text(QAccessible::Name) == name)
            return i;
    return nullptr;
}

// The controls under the root that a screen reader could not name.
QStringList Unnamed(QAccessibleInterface* root, int* controls)
{
    QStringList unnamed;
    for (QAccessibleInterface* i : Walk(root)) {
        if (!Interactive(i))
            continue;
        ++*controls;
        if (i->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << Describe(i);
    }
    return unnamed;
}

// The grid cell of the month list that holds the day of March 2024.
QModelIndex MarchCell(const CalendarMonthList* month, int day)
{
    const qul::MonthGrid& grid = month->Grid();
    for (int i = 0; i < int(grid.cells.size()); ++i) {
        const qul::DateTime& date = grid.cells[size_t(i)].date;
        if (date.Month() == 3 && date.Day() == day)
            return month->model()->index(i / 7, i % 7);
    }
    return {};
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Names carry the locale's date: one fixed locale makes them known.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("agenda") << int(cmd::Agenda);
        QTest::newRow("day") << int(cmd::DayList);
        QTest::newRow("week") << int(cmd::Week);
        QTest::newRow("month") << int(cmd::Month);
        QTest::newRow("to-dos") << int(cmd::TodoList);
    }
    void everyControlHasAName()
    {
        QFETCH(int, view);
        StartedApp s;
        s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(view);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.Frame());
        QVERIFY(frame);
        int controls = 0;
        const QStringList unnamed = Unnamed(frame, &controls);
        QVERIFY(controls > 10);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Every page of the meeting editor, with its lists and icon-only buttons.
    void editorPagesNameEveryControl()
    {
        OneMeetingFolder meeting(kStartTime, kBudgetReview);
        qul::MeetingStore& store = meeting.store;
        const std::string& key = meeting.key;
        qul::UnavailableCalendarStore calendar;
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, &calendar, &calendar},
                           nullptr);
        sheet.Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.Window()));
        for (int page = 0; page < sheet.Tabs()->count(); ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            int controls = 0;
            const QStringList unnamed =
                Unnamed(QAccessible::queryAccessibleInterface(sheet.Window()), &controls);
            QVERIFY(controls > 3);
            QVERIFY2(unnamed.isEmpty(), qPrintable(sheet.Tabs()->tabText(page) + QLatin1Char('\n') +
                                                   unnamed.join(QLatin1Char('\n'))));
        }
        sheet.Window()->close();
    }

    // Every list and table says what it lists: those of each view of the main window and
    // those of the live meeting.
    void everyListHasAName()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        QStringList unnamed;
        const auto check = [&unnamed](QWidget* window, const QString& where) {
            // A header is read as the header cells of its table.
            for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
                if (view->isVisible() && !qobject_cast<QHeaderView*>(view) &&
                    QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).isEmpty())
                    unnamed << where + QLatin1String(": ") + view->objectName();
        };
        for (int view : {int(cmd::Agenda), int(cmd::DayList), int(cmd::Week), int(cmd::Month),
                         int(cmd::TodoList)}) {
            s.Frame().OnCommand(view);
            check(&s.Frame(), QStringLiteral("view %1").arg(view));
        }
        s.Frame().ShowMeetingDetail(key);
        s.Frame().OnCommand(cmd::RunMeeting);
        auto* live = s.Frame().findChild<LiveMeetingWindow*>();
        QVERIFY(live);
        live->show();
        QVERIFY(QTest::qWaitForWindowExposed(live));
        check(live, QStringLiteral("live meeting"));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        live->close();
    }

    // The editor's lists read a row as they paint it: the agenda's time with its text, the
    // document's name with its path; the to-do's picture columns read their words, under
    // headers named for what they show.
    void editorRowsSayWhatTheyShow()
    {
        OneMeetingFolder meeting(kStartTime, kBudgetReview);
        qul::MeetingStore& store = meeting.store;
        const std::string& key = meeting.key;
        const std::string folder = meeting.Folder();
        qul::WriteItemFile<qul::AgendaFormat>(folder, key,
                                              {{kBudgetReview.WithTime(10, 30, 0), "Opening"}});
        qul::WriteItemFile<qul::DocumentsFormat>(folder, key, {{"Plan", "/home/ada/Plan.odt"}});
        qul::WriteItemFile<qul::TodoFormat>(
            folder, key,
            {{"Call the vendor", qul::PriorityHigh, 1}, {"Draft", qul::PriorityLow, 0}});
        qul::UnavailableCalendarStore calendar;
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, &calendar, &calendar},
                           nullptr);
        sheet.Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.Window()));
        const auto namesOn = [&sheet](MeetingSheet::PageIndex page) {
            sheet.Tabs()->setCurrentIndex(int(page));
            auto* view = sheet.Page(page)->findChild<QAbstractItemView*>();
            // Read once the rows are laid out, as a screen reader meets them.
            if (!QTest::qWaitFor(
                    [view] { return !view->visualRect(view->model()->index(0, 0)).isEmpty(); }))
                return QStringList();
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
            QStringList names;
            for (int c = 0; list && c < list->childCount(); ++c)
                names << list->child(c)->text(QAccessible::Name);
            return names;
        };
        const QString time =
            QString::fromStdString(qul::TimeText(kBudgetReview.WithTime(10, 30, 0)));
        QCOMPARE(namesOn(MeetingSheet::AgendaTab), QStringList{time + ", Opening"});
        QCOMPARE(namesOn(MeetingSheet::DocumentsTab), QStringList{"Plan, /home/ada/Plan.odt"});
        // A tree lists its header sections first, then the cells row by row (text order).
        const QStringList todo = namesOn(MeetingSheet::TodoTab);
        QCOMPARE(todo.mid(0, 3), (QStringList{"Priority", "Done", "Todo"}));
        QCOMPARE(todo.mid(5, 3), (QStringList{"High priority", "Done", "Call the vendor"}));
        QCOMPARE(todo.mid(10, 3), (QStringList{"Low priority", "Open", "Draft"}));
        sheet.Window()->close();
    }

    // Each list exposes the meeting as a row or cell where it paints it, with the state of
    // the list's own selection mark.
    void listsExposeTheirMeetings_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("role");
        QTest::newRow("week cell") << int(cmd::Week) << int(QAccessible::Cell);
        QTest::newRow("day row") << int(cmd::DayList) << int(QAccessible::ListItem);
        QTest::newRow("agenda row") << int(cmd::Agenda) << int(QAccessible::ListItem);
    }
    void listsExposeTheirMeetings()
    {
        QFETCH(int, view);
        QFETCH(int, role);
        StartedApp s;
        s.AddMeeting("Budget review", kBudgetReview);
        s.AddMeeting("Stand-up", kBudgetReview.AddDays(1).WithTime(9, 0, 0));
        QVERIFY(s.Start());
        s.Frame().OnCommand(view);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.Frame());
        QAccessibleInterface* item =
            FindItem(frame, QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM"));
        QVERIFY(item);
        QCOMPARE(int(item->role()), role);
        QVERIFY(item->parent());
        const auto* list = qobject_cast<QWidget*>(item->parent()->object());
        QVERIFY(list && list->isVisible());
        QVERIFY(!list->accessibleName().isEmpty());
        const QRect onScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
        QVERIFY(!item->rect().isEmpty());
        // A row scrolled out of sight says so, and its place follows the scrolling.
        if (!onScreen.contains(item->rect())) {
            QVERIFY(item->state().offscreen);
            auto* area = qobject_cast<QAbstractScrollArea*>(item->parent()->object());
            QVERIFY(area);
            QScrollBar* bar = area->verticalScrollBar();
            bar->setValue(bar->value() + item->rect().center().y() - onScreen.center().y());
        }
        QVERIFY(onScreen.contains(item->rect()));
        QVERIFY(!item->state().offscreen);
        QCOMPARE(item->parent()->childAt(item->rect().center().x(), item->rect().center().y()),
                 item);
        QCOMPARE(item->parent()->child(item->parent()->indexOfChild(item)), item);
        if (view != cmd::DayList) // the day shown is Tuesday: the next day's meeting is not in it
            QVERIFY(FindItem(frame, QStringLiteral("Stand-up, Wednesday 3/6/2024 9:00 AM")));
    }

    // The mark set by a click is what a screen reader hears as selected, and a refill that
    // takes the meeting away leaves no stale row behind.
    void agendaRowFollowsMarkAndRefill()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Agenda);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.Frame());
        QAccessibleInterface* row =
            FindItem(frame, QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM"));
        QVERIFY(row);
        QVERIFY(!row->state().selected);
        auto* agenda = qobject_cast<QAbstractItemView*>(row->parent()->object());
        QVERIFY(agenda);
        QTest::mouseClick(agenda->viewport(), Qt::LeftButton, {},
                          agenda->visualRect(agenda->model()->index(0, 0)).center());
        QTRY_VERIFY(row->state().selected);
        s.Store().DeleteMeeting(key);
        s.Page().Refill();
        QVERIFY(!row->isValid());
        QVERIFY(!FindItem(frame, QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM")));
    }

    // A screen reader reads the words of a button, not the spaces that pad it nor the dots
    // that stand for a file picker.
    void buttonsAreNamedByTheirWords()
    {
        StartedApp s;
        QVERIFY(s.Start());
        const auto nameOf = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        const auto button = [&s](const char* name) {
            return Caption(s.Frame())->findChild<QWidget*>(QString::fromLatin1(name));
        };
        QCOMPARE(nameOf(button("go")), QStringLiteral("Go"));
        QCOMPARE(nameOf(button("view")), QStringLiteral("Day View"));
        QCOMPARE(nameOf(button("advancedSearch")), QStringLiteral("Adv Search"));
        DocumentItemDlg document(qul::MeetingDocument{}, nullptr);
        QCOMPARE(nameOf(document.findChild<QWidget*>(QStringLiteral("browseButton"))),
                 QStringLiteral("Choose the file"));
    }

    // A dialog is titled for what it edits, not with the program's name nor padding.
    void itemDialogsAreTitledForWhatTheyEdit_data()
    {
        QTest::addColumn<std::function<QDialog*()>>("make");
        QTest::addColumn<QString>("title");
        const std::function<QDialog*()> minute = [] { return new MinuteItemDlg("", nullptr); };
        const std::function<QDialog*()> todo = [] {
            return new TodoItemDlg(qul::TodoItem{}, nullptr);
        };
        const std::function<QDialog*()> document = [] {
            return new DocumentItemDlg(qul::MeetingDocument{}, nullptr);
        };
        QTest::newRow("minute") << minute << "Minute";
        QTest::newRow("to-do") << todo << "Todo";
        QTest::newRow("document") << document << "Document";
    }
    void itemDialogsAreTitledForWhatTheyEdit()
    {
        QFETCH(std::function<QDialog*()>, make);
        QFETCH(QString, title);
        const std::unique_ptr<QDialog> dlg(make());
        QCOMPARE(dlg->windowTitle(), title);
        QCOMPARE(QAccessible::queryAccessibleInterface(dlg.get())->text(QAccessible::Name), title);
    }

    // The editor's short Mod and Del are read in full, with what they act on; the captions
    // and their letters stay as they are.
    void editorButtonsAreReadInFull_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("marked");
        QTest::newRow("agenda") << int(MeetingSheet::AgendaTab) << "the Marked Agenda Item";
        QTest::newRow("to-do") << int(MeetingSheet::TodoTab) << "the Marked To-Do";
        QTest::newRow("attendees") << int(MeetingSheet::AttendeesTab) << "the Marked Attendee";
        QTest::newRow("minutes") << int(MeetingSheet::MinutesTab) << "the Marked Minute";
        QTest::newRow("documents") << int(MeetingSheet::DocumentsTab) << "the Marked Document";
    }
    void editorButtonsAreReadInFull()
    {
        QFETCH(int, page);
        QFETCH(QString, marked);
        OneMeetingFolder meeting(kStartTime, kBudgetReview);
        qul::MeetingStore& store = meeting.store;
        const std::string& key = meeting.key;
        qul::UnavailableCalendarStore calendar;
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, &calendar, &calendar},
                           nullptr);
        auto* items = qobject_cast<ItemPage*>(sheet.Page(MeetingSheet::PageIndex(page)));
        QVERIFY(items);
        const std::pair<const char*, QString> buttons[] = {{"modButton", "Modify " + marked},
                                                           {"delButton", "Delete " + marked}};
        for (const auto& [name, spoken] : buttons) {
            QPushButton* button = items->Button(QString::fromLatin1(name));
            QVERIFY(button);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                     spoken);
        }
        QCOMPARE(items->Button("modButton")->text(), "&Mod");
        QCOMPARE(items->Button("delButton")->text(), "&Del");
    }

    // The view's name in the caption leads to the day view through the shared command.
    void captionViewButtonShowsTheDay()
    {
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Week);
        QSignalSpy dayView(s.Frame().Action(cmd::DayList), &QAction::triggered);
        auto* button = Caption(s.Frame())->findChild<QAbstractButton*>(QStringLiteral("view"));
        QVERIFY(button);
        button->click();
        QCOMPARE(dayView.count(), 1);
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
        QVERIFY(s.Frame().Action(cmd::DayList)->isChecked());
        QCOMPARE(Caption(s.Frame())->ViewName().trimmed(), "Day View");
    }

    // The calendar sits in a pane named for it, not in a read-only text; a meeting's page
    // shown in its place is the text named for the details.
    void calendarIsNotInsideTheDetailsText()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Week);
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(s.Page().List(s.Page().Mode())->Widget());
        QVERIFY(list);
        QAccessibleInterface* frame = nullptr;
        for (QAccessibleInterface* up = list->parent(); up; up = up->parent()) {
            QVERIFY2(up->role() != QAccessible::EditableText && !up->state().readOnly,
                     qPrintable(Describe(up)));
            if (up->object() == Detail(s.Frame()))
                frame = up;
        }
        QVERIFY(frame);
        QCOMPARE(frame->role(), QAccessible::Pane);
        QCOMPARE(frame->text(QAccessible::Name), "Calendar");

        s.Frame().ShowMeetingDetail(key);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(Detail(s.Frame()));
        QCOMPARE(page->text(QAccessible::Name), "Meeting Details");
        QVERIFY(page->textInterface());
        QVERIFY(page->textInterface()
                    ->text(0, page->textInterface()->characterCount())
                    .contains("Budget review"));
    }

    // How long work ended reaches a screen reader through the named status bar, each time
    // anew; the progress shown meanwhile is not announced.
    void outcomesAreAnnouncedByTheStatusBar()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QStatusBar* bar = s.Frame().statusBar();
        const Announcements announced;
        feedback::Status(QStringLiteral("Reading..."));
        const QString imported = QStringLiteral("Imported 2 meeting(s)");
        feedback::Outcome(imported);
        feedback::Outcome(imported);
        QCOMPARE(bar->currentMessage(), imported);
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), "Status");
        QCOMPARE(announced.DescriptionsOf(bar), (QStringList{imported, imported}));
    }

    // An arrow key moves the current row or cell; a screen reader has to hear that one, by
    // what the list paints there: the meetings with their date and time, or the free hour or
    // the day.
    void arrowKeysAnnounceTheCurrentItem_data()
    {
        QTest::addColumn<int>("view"); // a view command, 0 for the quick view, -1 the To-Dos
        QTest::addColumn<int>("row");  // in the month: the day of March
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("heard");
        const QString budget = QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM");
        const QString standUp = QStringLiteral("Stand-up, Wednesday 3/6/2024 9:00 AM");
        const int agenda = cmd::Agenda;
        const int day = cmd::DayList;
        const int week = cmd::Week;
        const int month = cmd::Month;
        QTest::newRow("agenda down") << agenda << 0 << 0 << int(Qt::Key_Down) << standUp;
        QTest::newRow("agenda up") << agenda << 1 << 0 << int(Qt::Key_Up) << budget;
        QTest::newRow("day down onto a meeting") << day << 9 << 0 << int(Qt::Key_Down) << budget;
        QTest::newRow("day up to a free hour")
            << day << 10 << 0 << int(Qt::Key_Up)
            << QStringLiteral("Tuesday 3/5/2024 9:00 AM, no meetings");
        QTest::newRow("week right to a free slot")
            << week << 10 << 3 << int(Qt::Key_Right)
            << QStringLiteral("Wednesday 3/6/2024 10:00 AM, no meetings");
        QTest::newRow("week left") << week << 10 << 4 << int(Qt::Key_Left) << budget;
        QTest::newRow("week up") << week << 10 << 4 << int(Qt::Key_Up) << standUp;
        QTest::newRow("week down") << week << 9 << 3 << int(Qt::Key_Down) << budget;
        QTest::newRow("month left") << month << 5 << 0 << int(Qt::Key_Left)
                                    << QStringLiteral("Monday 3/4/2024, no meetings");
        QTest::newRow("month right") << month << 5 << 0 << int(Qt::Key_Right)
                                     << QStringLiteral("Wednesday 3/6/2024: Stand-up");
        QTest::newRow("month down") << month << 5 << 0 << int(Qt::Key_Down)
                                    << QStringLiteral("Tuesday 3/12/2024, no meetings");
        QTest::newRow("month up") << month << 12 << 0 << int(Qt::Key_Up)
                                  << QStringLiteral("Tuesday 3/5/2024: Budget review");
        QTest::newRow("quick view down")
            << 0 << 1 << 0 << int(Qt::Key_Down) << QStringLiteral("Exit");
        QTest::newRow("quick view up") << 0 << 2 << 0 << int(Qt::Key_Up) << QStringLiteral("Help");
        const int text = TodoListModel::TextColumn;
        QTest::newRow("to-dos down")
            << -1 << 0 << text << int(Qt::Key_Down) << QStringLiteral("Draft budget");
        QTest::newRow("to-dos up")
            << -1 << 1 << text << int(Qt::Key_Up) << QStringLiteral("Call the vendor");
    }
    void arrowKeysAnnounceTheCurrentItem()
    {
        QFETCH(int, view);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, heard);
        StartedApp s;
        const std::string budget = s.AddMeeting("Budget review", kBudgetReview);
        s.AddMeeting("Stand-up", kBudgetReview.AddDays(1).WithTime(9, 0, 0));
        qul::WriteItemFile<qul::TodoFormat>(
            s.work.path().toStdString(), budget,
            {{"Call the vendor", qul::PriorityHigh, 0}, {"Draft budget", qul::PriorityNormal, 0}});
        QVERIFY(s.Start());
        QAbstractItemView* list = nullptr;
        QModelIndex start;
        if (view == 0) {
            list = s.Frame().findChild<QuickViewPane*>(QStringLiteral("quickView"));
        } else if (view < 0) {
            s.Page().SwitchView(ViewMode::Todos);
            list = s.Page().Todos()->Table();
        } else {
            s.Frame().OnCommand(view);
            list = qobject_cast<QAbstractItemView*>(s.Page().List(s.Page().Mode())->Widget());
        }
        QVERIFY(list);
        if (auto* month = qobject_cast<CalendarMonthList*>(list))
            start = MarchCell(month, row);
        else
            start = list->model()->index(row, column);
        QVERIFY(start.isValid());
        s.Frame().activateWindow();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->setCurrentIndex(start);

        const Announcements announced;
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY(list->currentIndex() != start);
        QVERIFY(!announced.Focus().isEmpty());
        const QRect current(
            list->viewport()->mapToGlobal(list->visualRect(list->currentIndex()).topLeft()),
            list->visualRect(list->currentIndex()).size());
        for (const Announcements::Heard& h : announced.Focus()) {
            QVERIFY(h.item);
            QCOMPARE(h.name, heard);
            QCOMPARE(h.item->parent(), QAccessible::queryAccessibleInterface(list));
            QVERIFY(h.item->state().focused);
            QVERIFY(h.item->rect().contains(current.center()));
        }
    }

    // Week and month read as tables: a screen reader walks them by row and column and reads
    // the headers of the cell it stands on; every cell has a name, a free one too, and knows
    // its place, which is the child the focus events announce.
    void gridsAnswerAsTables_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("day"); // of March 2024
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("columnHeader");
        QTest::addColumn<QString>("rowHeader"); // empty for none
        QTest::addColumn<bool>("opens");
        const int week = cmd::Week;
        const int month = cmd::Month;
        QTest::newRow("week, a meeting")
            << week << 24 << 8 << 5 << 10
            << QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM")
            << QStringLiteral("Tuesday 3/5/2024") << QStringLiteral("10:00 AM") << true;
        QTest::newRow("week, a free slot")
            << week << 24 << 8 << 4 << 9 << QStringLiteral("Monday 3/4/2024 9:00 AM, no meetings")
            << QStringLiteral("Monday 3/4/2024") << QStringLiteral("9:00 AM") << false;
        QTest::newRow("month, a day with a meeting")
            << month << 6 << 7 << 5 << -1 << QStringLiteral("Tuesday 3/5/2024: Budget review")
            << QStringLiteral("Tuesday") << QString() << true;
        QTest::newRow("month, a free day")
            << month << 6 << 7 << 9 << -1 << QStringLiteral("Saturday 3/9/2024, no meetings")
            << QStringLiteral("Saturday") << QString() << true;
    }
    void gridsAnswerAsTables()
    {
        QFETCH(int, view);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(QString, name);
        QFETCH(QString, columnHeader);
        QFETCH(QString, rowHeader);
        QFETCH(bool, opens);
        StartedApp s;
        s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(view);
        auto* list = qobject_cast<QAbstractItemView*>(s.Page().List(s.Page().Mode())->Widget());
        QVERIFY(list);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(list);
        QVERIFY(grid);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), columns);

        const qul::DateTime date = qul::DateTime::FromParts(2024, 3, day, 0, 0);
        const QModelIndex index = hour < 0 ? MarchCell(qobject_cast<CalendarMonthList*>(list), day)
                                           : list->model()->index(hour, qul::WeekColumn(date));
        QVERIFY(index.isValid());
        QAccessibleInterface* cell = table->cellAt(index.row(), index.column());
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(int(cell->role()), int(QAccessible::Cell));
        QCOMPARE(grid->child(grid->indexOfChild(cell)), cell);
        QCOMPARE(cell->parent(), grid);
        QCOMPARE(table->columnDescription(index.column()), columnHeader);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->table(), grid);
        const auto names = [](const QList<QAccessibleInterface*>& headers) {
            QStringList all;
            for (QAccessibleInterface* h : headers)
                all << h->text(QAccessible::Name);
            return all;
        };
        QCOMPARE(names(place->columnHeaderCells()), QStringList{columnHeader});
        QCOMPARE(place->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
        QCOMPARE(names(place->rowHeaderCells()),
                 rowHeader.isEmpty() ? QStringList() : QStringList{rowHeader});
        QCOMPARE(table->rowDescription(index.row()), rowHeader);
        // An empty slot has nothing to open; a day opens in the day list.
        QCOMPARE(cell->actionInterface() != nullptr, opens);

        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                QAccessibleInterface* each = table->cellAt(r, c);
                QVERIFY(each && each->tableCellInterface());
                QCOMPARE(each->tableCellInterface()->rowIndex(), r);
                QCOMPARE(each->tableCellInterface()->columnIndex(), c);
                QVERIFY2(!each->text(QAccessible::Name).isEmpty(),
                         qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
            }
        }
        QVERIFY(!table->cellAt(rows, 0));

        s.Frame().activateWindow();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->setCurrentIndex(index);
        QCOMPARE(grid->focusChild(), cell);
        QVERIFY(cell->state().focusable);
        QVERIFY(cell->state().focused);
    }

    // A grid not yet shown has no day: its cells were read as days of December 1899.
    void gridsNotYetShownNameNoDay()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
        for (ViewMode mode : {ViewMode::Week, ViewMode::Month}) {
            QAccessibleInterface* grid =
                QAccessible::queryAccessibleInterface(s.Page().List(mode)->Widget());
            QVERIFY(grid && grid->tableInterface());
            QAccessibleTableInterface* table = grid->tableInterface();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    QCOMPARE(table->cellAt(r, c)->text(QAccessible::Name), QString());
            QCOMPARE(table->columnDescription(1), QString());
        }
    }

    // The day list reads like the grids: every hour is there, the free ones say they are free.
    void dayListNamesEveryHour()
    {
        StartedApp s;
        s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::DayList);
        auto* list = qobject_cast<CalendarDayList*>(s.Page().List(ViewMode::Day)->Widget());
        QVERIFY(list);
        QAccessibleInterface* day = QAccessible::queryAccessibleInterface(list);
        QVERIFY(!day->tableInterface()); // a list of hours, not a table
        for (int hour = 0; hour < 24; ++hour) {
            list->setCurrentIndex(list->model()->index(hour, 0));
            const QString name = day->focusChild()->text(QAccessible::Name);
            if (hour == 10)
                QCOMPARE(name, QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM"));
            else
                QVERIFY2(name.startsWith(QLatin1String("Tuesday 3/5/2024 ")) &&
                             name.endsWith(QLatin1String(", no meetings")),
                         qPrintable(name));
        }
    }

    // A meeting is focusable and its default action opens it as Enter does; a day of the month,
    // free or not, opens in the day list.
    void defaultActionOpensTheItem_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("name");
        const QString budget = QStringLiteral("Budget review, Tuesday 3/5/2024 10:00 AM");
        QTest::newRow("agenda row") << int(cmd::Agenda) << budget;
        QTest::newRow("day hour") << int(cmd::DayList) << budget;
        QTest::newRow("week cell") << int(cmd::Week) << budget;
        QTest::newRow("month day")
            << int(cmd::Month) << QStringLiteral("Saturday 3/9/2024, no meetings");
    }
    void defaultActionOpensTheItem()
    {
        QFETCH(int, view);
        QFETCH(QString, name);
        StartedApp s;
        const std::string key = s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(view);
        QAccessibleInterface* item =
            FindItem(QAccessible::queryAccessibleInterface(&s.Frame()), name);
        QVERIFY(item);
        QVERIFY(item->state().focusable);
        QAccessibleActionInterface* action = item->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        if (view == cmd::Month) {
            QCOMPARE(s.Page().Mode(), ViewMode::Day);
            QCOMPARE(s.Page().SelectedDate().Day(), 9);
        } else {
            QCOMPARE(s.Page().Mode(), ViewMode::Detail);
            QCOMPARE(Detail(s.Frame())->ShownKey(), key);
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
