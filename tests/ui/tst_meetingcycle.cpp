// SPDX-License-Identifier: GPL-3.0-or-later
// After the meeting, in the window: the follow-up through the wizard, the To-Dos view and the
// mail to the attendees.
#include "core/store/FollowUp.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/TodoListModel.h"
#include "ui/calendar/TodoListView.h"
#include "ui/editor/MeetingEditor.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/editor/TodoItemList.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/NavigationBar.h"
#include "ui/shell/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QWizard>

#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {

constexpr int kWithinASecond = 1000;

const TodoList kTodos = {{"Send minutes", PriorityHigh, 1},
                         {"Book room", PriorityLow, 0},
                         {"Call the vendor", PriorityHigh, 0},
                         {"Archive", PriorityNormal, 1},
                         {"Draft budget", PriorityNormal, 0}};

struct Cycle {
    MeetingEditor editor;
    StartedApp s{&editor};

    std::string Dir() { return s.work.path().toStdString(); }
    std::string AddWithLists(const std::string& title, const DateTime& when, const TodoList& todos,
                             const AttendeeList& attendees = {})
    {
        Meeting m;
        m.title = title;
        m.dateTime = when;
        m.venue = "Room 4";
        m.presidedBy = "Ann Lee";
        const std::string key = s.Store().CreateMeeting(m);
        WriteItemFile<TodoFormat>(Dir(), key, todos);
        WriteItemFile<AttendeesFormat>(Dir(), key, attendees);
        return key;
    }
    TodoListView* Todos() { return s.Page().Todos(); }
    // The to-do texts the view shows, top to bottom.
    QStringList Shown()
    {
        QStringList texts;
        QAbstractItemModel* m = Todos()->Table()->model();
        for (int row = 0; row < m->rowCount(); ++row)
            texts << m->index(row, TodoListModel::TextColumn).data().toString();
        return texts;
    }
    QRect Cell(int row, int column)
    {
        QTableView* t = Todos()->Table();
        return t->visualRect(t->model()->index(row, column));
    }
    // Where the done box of the row is drawn: only a click there ticks it.
    QPoint DoneBox(int row)
    {
        QTableView* t = Todos()->Table();
        QStyleOptionViewItem option;
        option.initFrom(t);
        option.rect = Cell(row, TodoListModel::DoneColumn);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return t->style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, t)
            .center();
    }
    void ShowTodos()
    {
        Navigation(s.Frame())->Button(QStringLiteral("To-Dos"))->click();
        QCOMPARE(s.Page().Mode(), ViewMode::Todos);
        QVERIFY(Todos()->isVisible());
    }
};

// A recording "xdg-email" first on PATH, and a cache folder of its own, for the life of the
// object: the script writes its arguments, each ended by a NUL, to `record`.
struct FakeComposer {
    QTemporaryDir bin;
    QTemporaryDir cache;
    QString record;
    QByteArray oldPath = qgetenv("PATH");
    QByteArray oldCache = qgetenv("XDG_CACHE_HOME");

    FakeComposer() : record(bin.filePath(QStringLiteral("arguments")))
    {
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write the recording script");
        script.write("#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.part\"\n"
                     "mv \"$0.part\" \"$(dirname \"$0\")/arguments\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + oldPath);
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    }
    void UseCache() { qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit()); }
    ~FakeComposer()
    {
        qputenv("PATH", oldPath);
        qputenv("XDG_CACHE_HOME", oldCache);
    }
    QStringList Arguments() const
    {
        QFile f(record);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList args;
        for (const QByteArray& a : f.readAll().split('\0'))
            args << QString::fromUtf8(a);
        args.removeLast(); // after the last NUL
        return args;
    }
};

// The files of the folder, by name.
QStringList Files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestMeetingCycle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The wizard opens on the follow-up already written; Finish keeps it and shows its page,
    // Cancel takes it away again. The meeting followed is never touched.
    void followUpOpensTheWizardFilledIn_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::newRow("finish") << true;
        QTest::newRow("cancel") << false;
    }
    void followUpOpensTheWizardFilledIn()
    {
        QFETCH(bool, finish);
        Cycle c;
        QVERIFY(c.s.Start());
        const std::string key =
            c.AddWithLists("Budget", kStartTime, kTodos, {"Ann Lee", "Bo <bo@example.org>"});
        c.s.Frame().ShowMeetingDetail(key);
        const MeetingFileSet before = c.s.Store().ReadFiles(key);
        const QStringList filesBefore = Files(c.s.work.path());

        auto title = std::make_shared<QString>();
        auto todoRows = std::make_shared<int>(-1);
        AnswerNextModal([=](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            QVERIFY(wizard);
            *title = wizard->findChild<QLineEdit*>(QStringLiteral("titleBox"))->text();
            for (int i = 0; i < 5; ++i)
                wizard->next();
            *todoRows = wizard->findChild<TodoItemList*>()->model()->rowCount();
            if (finish)
                wizard->button(QWizard::FinishButton)->click();
            else
                wizard->reject();
        });
        c.s.Frame().Action(cmd::FollowUp)->trigger();
        QCOMPARE(*title, QStringLiteral("Follow-up: Budget"));
        QCOMPARE(*todoRows, 3);
        QCOMPARE(c.s.Store().ReadFiles(key), before);
        const std::vector<std::string> followUps = FollowUpsOf(c.s.Store(), key);
        if (!finish) {
            QVERIFY(followUps.empty());
            QCOMPARE(Files(c.s.work.path()), filesBefore);
            return;
        }
        QCOMPARE(followUps.size(), size_t(1));
        const std::string next = followUps[0];
        QCOMPARE(c.s.Store().GetMeeting(next).dateTime, kStartTime.AddDays(7));
        QCOMPARE(ReadAttendees(c.Dir(), next), (AttendeeList{"Ann Lee", "Bo <bo@example.org>"}));
        QCOMPARE(c.s.Page().MeetingKey(), next);
        QVERIFY(Detail(c.s.Frame())->toPlainText().contains(QStringLiteral("Follows: Budget")));
        // Undo takes the follow-up away.
        c.s.Frame().Action(cmd::Undo)->trigger();
        QVERIFY(!c.s.Store().Contains(next));
    }

    // Every to-do of every meeting; the filters, and sorting by a column.
    void todosViewFiltersAndSorts()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        c.AddWithLists("Later", kStartTime.AddDays(3), {{"Zeta task", PriorityNormal, 0}});
        c.AddWithLists("Budget", kStartTime, kTodos);
        c.ShowTodos();
        // The newest meeting first, each meeting's to-dos in their own order.
        QCOMPARE(c.Shown(),
                 (QStringList{"Zeta task", "Book room", "Call the vendor", "Draft budget"}));
        QCOMPARE(c.Todos()->Table()->model()->index(1, TodoListModel::MeetingColumn).data(),
                 QVariant(QStringLiteral("Budget")));
        QCOMPARE(c.Todos()->Table()->model()->index(2, TodoListModel::PriorityColumn).data(),
                 QVariant(QStringLiteral("High")));

        c.Todos()->HighOnly()->click();
        QCOMPARE(c.Shown(), QStringList{"Call the vendor"});
        c.Todos()->HighOnly()->click();
        c.Todos()->OpenOnly()->click();
        QCOMPARE(c.Shown().size(), 6);
        QTest::keyClicks(c.Todos()->FilterText(), QStringLiteral("LATER"));
        QCOMPARE(c.Shown(), QStringList{"Zeta task"}); // by the meeting's title
        c.Todos()->FilterText()->clear();
        QTest::keyClicks(c.Todos()->FilterText(), QStringLiteral("room"));
        QCOMPARE(c.Shown(), QStringList{"Book room"});
        c.Todos()->FilterText()->clear();

        // Every column sorts both ways: each row's value stands in order after the one above.
        QAbstractItemModel* shown = c.Todos()->Table()->model();
        for (int column = 0; column < TodoListModel::ColumnCount; ++column) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                c.Todos()->Table()->sortByColumn(column, order);
                for (int row = 1; row < shown->rowCount(); ++row) {
                    const QVariant above =
                        shown->index(row - 1, column).data(TodoListModel::SortRole);
                    const QVariant below = shown->index(row, column).data(TodoListModel::SortRole);
                    const int cmp =
                        above.typeId() == QMetaType::QString
                            ? QString::localeAwareCompare(above.toString(), below.toString())
                            : int(above.toLongLong() > below.toLongLong()) -
                                  int(above.toLongLong() < below.toLongLong());
                    QVERIFY2(order == Qt::AscendingOrder ? cmp <= 0 : cmp >= 0,
                             qPrintable(QStringLiteral("column %1 row %2").arg(column).arg(row)));
                }
            }
        }
        c.Todos()->Table()->sortByColumn(TodoListModel::PriorityColumn, Qt::DescendingOrder);
        QCOMPARE(shown->index(0, TodoListModel::PriorityColumn).data(),
                 QVariant(QStringLiteral("High")));
        QCOMPARE(shown->index(5, TodoListModel::PriorityColumn).data(),
                 QVariant(QStringLiteral("Low")));
    }

    // The to-do's own text stays readable however narrow the window: the columns beside it
    // give up their width (with owner and due columns it shrank to two letters).
    void todosTextKeepsItsShareOfTheWidth()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        c.AddWithLists("Budget", kStartTime, {{"Send minutes", PriorityNormal, 0}});
        c.ShowTodos();
        for (const QSize size : {QSize(800, 520), QSize(1024, 768), QSize(1600, 1000)}) {
            c.s.Frame().resize(size);
            QTableView* table = c.Todos()->Table();
            QTRY_VERIFY(table->viewport()->width() > 0);
            const int text = table->horizontalHeader()->sectionSize(TodoListModel::TextColumn);
            QVERIFY2(text >= table->viewport()->width() * 0.35,
                     qPrintable(QStringLiteral("%1 of %2 at %3 wide")
                                    .arg(text)
                                    .arg(table->viewport()->width())
                                    .arg(size.width())));
        }
    }

    // The view opens on the to-dos around today, not on the oldest year: the newest meeting's
    // first, and the latest up to today in sight.
    void todosViewOpensAroundToday()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        c.s.Frame().resize(1000, 700);
        // A meeting a month from 2019 to 2025; today is 5 March 2024.
        for (int month = 0; month < 7 * 12; ++month)
            c.AddWithLists("M" + std::to_string(month),
                           DateTime::FromParts(2019 + month / 12, month % 12 + 1, 5, 8, 0),
                           {{"Task " + std::to_string(month), PriorityNormal, 0}});
        c.ShowTodos();
        QStringList shown = c.Shown();
        QCOMPARE(shown.size(), 7 * 12);
        QCOMPARE(shown.first(), QStringLiteral("Task 83"));
        QCOMPARE(shown.last(), QStringLiteral("Task 0"));
        QTableView* table = c.Todos()->Table();
        const auto inSight = [&](int row) {
            return table->viewport()->rect().contains(c.Cell(row, TodoListModel::TextColumn));
        };
        const int today = int(shown.indexOf(QStringLiteral("Task 62"))); // March 2024
        QTRY_VERIFY(inSight(today));
        QVERIFY(!inSight(0));
        QVERIFY(!inSight(shown.size() - 1));
    }

    // Owner and due date in their own columns, overdue open items in the warning colour, and
    // the owner filters: a chosen owner, or "Mine" for the name set in Preferences.
    void todosViewShowsOwnerAndDueAndFiltersByOwner()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        settings::WriteOrganizer({"Ana Díaz", "ana@example.org"});
        c.AddWithLists("Budget", kStartTime,
                       {{"Send minutes [owner: Ana Díaz; due: 2024-03-04]", PriorityNormal, 0},
                        {"Book room [owner: Bo; due: 2024-03-05]", PriorityNormal, 0},
                        {"Plain", PriorityNormal, 0},
                        {"Old [owner: Ana Díaz; due: 2024-01-01]", PriorityNormal, 1}});
        c.ShowTodos();
        c.Todos()->Table()->sortByColumn(TodoListModel::TextColumn, Qt::AscendingOrder);
        QCOMPARE(c.Shown(), (QStringList{"Book room", "Plain", "Send minutes"}));
        QAbstractItemModel* m = c.Todos()->Table()->model();
        QCOMPARE(m->index(2, TodoListModel::OwnerColumn).data().toString(),
                 QStringLiteral("Ana Díaz"));
        QCOMPARE(m->index(2, TodoListModel::DueColumn).data().toString(),
                 QStringLiteral("3/4/2024"));
        QCOMPARE(m->index(1, TodoListModel::DueColumn).data().toString(), QString());
        // Due yesterday is late; due today is not yet.
        for (int column = 0; column < TodoListModel::ColumnCount; ++column) {
            QCOMPARE(m->index(2, column).data(Qt::ForegroundRole).value<QColor>(),
                     CurrentTheme().warningText);
            QVERIFY(!m->index(0, column).data(Qt::ForegroundRole).isValid());
        }

        QComboBox* owner = c.Todos()->OwnerFilter();
        QCOMPARE(owner->count(), 3); // everyone, then each owner once
        owner->setCurrentIndex(owner->findText(QStringLiteral("Bo")));
        QCOMPARE(c.Shown(), QStringList{"Book room"});
        c.Todos()->MineOnly()->click();
        QVERIFY(!owner->isEnabled());
        QCOMPARE(c.Shown(), QStringList{"Send minutes"});
        c.Todos()->OpenOnly()->click();
        QCOMPARE(c.Shown(), (QStringList{"Old", "Send minutes"}));
        c.Todos()->MineOnly()->click();
        QCOMPARE(c.Shown(), QStringList{"Book room"}); // the owner chosen before
        owner->setCurrentIndex(0);
        QCOMPARE(c.Shown().size(), 4);

        // Without a name of one's own there is nothing "Mine" could stand for.
        c.Todos()->MineOnly()->click();
        settings::WriteOrganizer({"", ""});
        c.Todos()->Refill();
        QVERIFY(!c.Todos()->MineOnly()->isEnabled());
        QVERIFY(!c.Todos()->MineOnly()->isChecked());
        QCOMPARE(c.Shown().size(), 4);
    }

    // A tick or a priority chosen in the list goes to the meeting's file, and Undo puts the
    // file back; the list follows both.
    void todosViewWritesTicksAndPrioritiesUndoably()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        const std::string key = c.AddWithLists("Budget", kStartTime, kTodos);
        c.ShowTodos();
        QTableView* table = c.Todos()->Table();

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, c.DoneBox(0));
        TodoList ticked = kTodos;
        ticked[1].done = 1;
        QCOMPARE(ReadTodos(c.Dir(), key), ticked);
        QTRY_COMPARE(c.Shown(), (QStringList{"Call the vendor", "Draft budget"}));

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          c.Cell(1, TodoListModel::PriorityColumn).center());
        auto* choice = table->findChild<QComboBox*>(QStringLiteral("priorityChoice"));
        QVERIFY(choice);
        choice->setCurrentIndex(choice->findData(int(PriorityHigh)));
        emit choice->activated(choice->currentIndex());
        TodoList raised = ticked;
        raised[4].priority = PriorityHigh;
        QCOMPARE(ReadTodos(c.Dir(), key), raised);
        QTRY_COMPARE(table->model()->index(1, TodoListModel::PriorityColumn).data(),
                     QVariant(QStringLiteral("High")));

        c.s.Frame().Action(cmd::Undo)->trigger();
        QCOMPARE(ReadTodos(c.Dir(), key), ticked);
        c.s.Frame().Action(cmd::Undo)->trigger();
        QCOMPARE(ReadTodos(c.Dir(), key), kTodos);
        QTRY_COMPARE(c.Shown(), (QStringList{"Book room", "Call the vendor", "Draft budget"}));
    }

    // The list after a tick in the editor (opened on its to-dos by a double-click) and after
    // another program wrote the to-do file.
    void todosViewFollowsTheEditorAndOtherPrograms()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        const std::string key = c.AddWithLists("Budget", kStartTime, kTodos);
        c.ShowTodos();
        QTableView* table = c.Todos()->Table();

        auto tab = std::make_shared<int>(-1);
        AnswerNextModal([tab](QWidget* w) {
            *tab = w->findChild<QTabWidget*>()->currentIndex();
            auto* list = w->findChild<TodoItemList*>();
            const QRect r = list->visualRect(list->model()->index(1, TodoItemList::DoneColumn));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        const QPoint text = c.Cell(0, TodoListModel::TextColumn).center();
        // A double-click begins with a click, which the view needs to see.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, text);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, text);
        QCOMPARE(*tab, int(MeetingSheet::TodoTab));
        QCOMPARE(ReadTodos(c.Dir(), key)[1].done, 1);
        QCOMPARE(c.Shown(), (QStringList{"Call the vendor", "Draft budget"}));

        // Enter opens it too.
        auto opened = std::make_shared<bool>(false);
        AnswerNextModal([opened](QWidget* w) {
            *opened = w->findChild<TodoItemList*>() != nullptr;
            qobject_cast<QDialog*>(w)->reject();
        });
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, TodoListModel::TextColumn));
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(*opened);

        WriteItemFile<TodoFormat>(c.Dir(), key, {{"Written elsewhere", PriorityLow, 0}});
        QTRY_COMPARE_WITH_TIMEOUT(c.Shown(), QStringList{"Written elsewhere"}, kWithinASecond);
    }

    // Print asks for a printer and Print Preview shows the pages, both for the meeting marked.
    void printCommandsOpenTheirDialogs()
    {
        Cycle c;
        QVERIFY(c.s.Start());
        const std::string key = c.AddWithLists("Budget", kStartTime, kTodos);
        c.s.Frame().ShowMeetingDetail(key);
        for (int id : {int(cmd::Print), int(cmd::PrintPreview)}) {
            auto seen = std::make_shared<QString>();
            AnswerNextModal([seen](QWidget* w) {
                *seen = QString::fromLatin1(w->metaObject()->className());
                w->close();
            });
            QVERIFY(c.s.Frame().Action(id)->isEnabled());
            c.s.Frame().Action(id)->trigger();
            QCOMPARE(*seen, id == cmd::Print ? QStringLiteral("QPrintDialog")
                                             : QStringLiteral("QPrintPreviewDialog"));
        }
        c.s.Frame().Action(cmd::TodoList)->trigger();
        QVERIFY(!c.s.Frame().Action(cmd::Print)->isEnabled());
    }

    // Send Invitation and Send Minutes: the file written, then the composer started with one
    // argument per text, addressed to the attendees that have an address, each once.
    void mailStartsTheComposerWithTheAttendees_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("fileStart");
        QTest::newRow("invitation") << int(cmd::SendInvitation) << QStringLiteral("Invitation: ")
                                    << QStringLiteral(".ics") << QByteArray("BEGIN:VCALENDAR");
        QTest::newRow("minutes") << int(cmd::SendMinutes) << QStringLiteral("Minutes: ")
                                 << QStringLiteral(".pdf") << QByteArray("%PDF");
    }
    void mailStartsTheComposerWithTheAttendees()
    {
        QFETCH(int, command);
        QFETCH(QString, subject);
        QFETCH(QString, extension);
        QFETCH(QByteArray, fileStart);
        FakeComposer composer;
        Cycle c;
        QVERIFY(c.s.Start());
        composer.UseCache(); // the started program's sandbox has a cache folder of its own
        settings::WriteOrganizer({"Ann Lee", "ann@example.org"}); // asked once otherwise
        const std::string title = "Budget, \"Q2\" \xE9\xA2\x84\xE7\xAE\x97";
        const std::string key = c.AddWithLists(
            title, kStartTime, kTodos,
            {"M\xC3\xBCller, \"Hans\" <hans@example.org>",
             "\xE6\x9D\x8E\xE9\x9B\xB7 <li@example.cn>", "Jean \"JJ\" Dupont, Paris",
             "ann@example.org", "Ann Again <ann@example.org>", "--attach=/etc/passwd"});
        c.s.Frame().ShowMeetingDetail(key);
        const auto question = AnswerNextMessageBox(QMessageBox::Ok);
        c.s.Frame().Action(command)->trigger();
        QVERIFY2(question->contains(QStringLiteral("Jean \"JJ\" Dupont, Paris")),
                 qPrintable(*question));
        QVERIFY(question->contains(QStringLiteral("--attach=/etc/passwd")));

        QTRY_VERIFY(QFile::exists(composer.record));
        const QStringList args = composer.Arguments();
        QCOMPARE(args.size(), 10);
        QCOMPARE(args.mid(0, 2), (QStringList{"--utf8", "--subject"}));
        QCOMPARE(args[2], subject + QString::fromStdString(title));
        QCOMPARE(args[3], QStringLiteral("--body"));
        QVERIFY(args[4].contains(QString::fromStdString(title)));
        QCOMPARE(args[5], QStringLiteral("--attach"));
        QVERIFY(args[6].startsWith(composer.cache.path()));
        QVERIFY(args[6].endsWith(extension));
        QFile attached(args[6]);
        QVERIFY(attached.open(QIODevice::ReadOnly));
        QVERIFY(attached.readAll().startsWith(fileStart));
        QCOMPARE(args.mid(7),
                 (QStringList{"hans@example.org", "li@example.cn", "ann@example.org"}));
    }

    // A composer that is there but cannot be started is named with the reason.
    void mailComposerThatCannotStartIsNamedWithTheReason()
    {
        FakeComposer composer;
        Cycle c;
        QVERIFY(c.s.Start());
        composer.UseCache();
        const QString script = composer.bin.filePath(QStringLiteral("xdg-email"));
        QFile broken(script);
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("#!/no/such/interpreter\n");
        broken.close();
        const std::string key = c.AddWithLists("Budget", kStartTime, {}, {"ann@example.org"});
        c.s.Frame().ShowMeetingDetail(key);
        ShownMessageBoxes boxes;
        c.s.Frame().Action(cmd::SendMinutes)->trigger();
        QCOMPARE(boxes.texts.size(), 2); // the question to send, then the failure
        const QStringList lines = boxes.texts[1].split(QLatin1Char('\n'));
        QCOMPARE(lines.mid(0, 3),
                 (QStringList{QStringLiteral("The mail program could not be opened."), QString(),
                              script}));
        QVERIFY2(lines.value(3).contains(QStringLiteral("No such file or directory")),
                 qPrintable(boxes.texts[1]));
    }

    // Without any address the user is told so, and the composer opens without recipients only
    // when asked to: Enter keeps it closed.
    void mailWithoutAnyAddressSaysSoAndAsks()
    {
        FakeComposer composer;
        Cycle c;
        QVERIFY(c.s.Start());
        composer.UseCache();
        const std::string key = c.AddWithLists("Budget", kStartTime, {}, {"Ann Lee"});
        c.s.Frame().ShowMeetingDetail(key);
        auto asked = std::make_shared<QString>();
        auto open = std::make_shared<QString>();
        AnswerNextModal([asked, open](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            *asked = box->text();
            *open = box->button(QMessageBox::Ok)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        c.s.Frame().Action(cmd::SendMinutes)->trigger();
        QVERIFY2(
            asked->startsWith(QStringLiteral("No attendee of this meeting has a mail address.")),
            qPrintable(*asked));
        QVERIFY(!asked->contains(QStringLiteral("0 attendee")));
        QCOMPARE(*open, QStringLiteral("&Open Without Recipients"));
        QVERIFY(!QFile::exists(composer.record));

        AnswerNextMessageBox(QMessageBox::Ok);
        c.s.Frame().Action(cmd::SendMinutes)->trigger();
        QTRY_VERIFY(QFile::exists(composer.record));
        const QStringList args = composer.Arguments();
        QCOMPARE(args.size(), 7); // no address after the attachment
        QCOMPARE(args[5], QStringLiteral("--attach"));
    }

    // Cancel sends nothing and writes nothing; without the composer the user is told so.
    void mailCancelledOrWithoutComposer()
    {
        FakeComposer composer;
        Cycle c;
        QVERIFY(c.s.Start());
        composer.UseCache(); // the started program's sandbox has a cache folder of its own
        const std::string key = c.AddWithLists("Budget", kStartTime, {}, {"ann@example.org"});
        c.s.Frame().ShowMeetingDetail(key);
        AnswerNextMessageBox(QMessageBox::Cancel);
        c.s.Frame().Action(cmd::SendInvitation)->trigger();
        QVERIFY(!QDir(composer.cache.filePath(QStringLiteral("quillory/mail"))).exists());

        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());
        const auto told = AnswerNextMessageBox(QMessageBox::Ok);
        c.s.Frame().Action(cmd::SendMinutes)->trigger();
        QVERIFY2(told->contains(QStringLiteral("xdg-email")), qPrintable(*told));
        QVERIFY(!QDir(composer.cache.filePath(QStringLiteral("quillory/mail"))).exists());
        QVERIFY(!QFile::exists(composer.record));
    }
};

QTEST_MAIN(TestMeetingCycle)
#include "tst_meetingcycle.moc"
