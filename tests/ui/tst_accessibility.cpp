// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window: a name on every control it can reach, and
// the meetings the owner-drawn calendar lists paint, by title, day and time, and every move of
// the keyboard through a list announced with what the screen shows there.
#include "core/import/NotesStore.h"
#include "core/store/MeetingFiles.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/calendar/TodoListModel.h"
#include "ui/calendar/TodoListView.h"
#include "ui/common/Commands.h"
#include "ui/editor/DocumentItemDlg.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/shell/QuickViewPane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QScrollBar>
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
        QTemporaryDir dir;
        const qul::FixedClock clock(kStartTime);
        qul::MeetingStore store(dir.path().toStdString(), clock);
        qul::Meeting m;
        m.title = "Budget review";
        m.dateTime = kBudgetReview;
        const std::string key = store.CreateMeeting(m);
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
