// SPDX-License-Identifier: GPL-3.0-or-later
// The live view of a meeting, driven by the keyboard alone: the files are read after each
// step, as another program would see them.
#include "core/store/TodoText.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/Theme.h"
#include "ui/editor/MeetingEditor.h"
#include "ui/live/LiveMeetingWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QToolBar>
#include <QUndoStack>

#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {

const DateTime kMeetingStart = kStartTime; // 09:30, the fixed clock's now

struct Live {
    StartedApp s;
    std::string key;

    Live()
    {
        key = s.AddMeeting("Board", kMeetingStart);
        const std::string dir = s.work.path().toStdString();
        WriteItemFile<AgendaFormat>(dir, key,
                                    {{kMeetingStart, "Welcome"},
                                     {kMeetingStart.AddSeconds(10 * 60), "Budget"},
                                     {kMeetingStart.AddSeconds(30 * 60), "Staff"}});
        WriteItemFile<AttendeesFormat>(dir, key, {"Ann", "Bo", "Cy"});
    }
    std::string Dir() { return s.work.path().toStdString(); }
    MinuteList Minutes() { return ReadMinutes(Dir(), key); }
    // Opens the live view with Ctrl+M on the meeting's page.
    LiveMeetingWindow* Open()
    {
        s.Frame().ShowMeetingDetail(key);
        s.Frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&s.Frame()))
            return nullptr;
        QTest::keyClick(&s.Frame(), Qt::Key_M, Qt::ControlModifier);
        auto* live = s.Frame().findChild<LiveMeetingWindow*>();
        if (!live)
            return nullptr;
        live->activateWindow();
        if (!QTest::qWaitForWindowActive(live))
            return nullptr;
        // The line takes the keys from the start.
        QWidget* line = Part<QLineEdit>(live, "lineBox");
        return QTest::qWaitFor([line] { return QApplication::focusWidget() == line; }) ? live
                                                                                       : nullptr;
    }
    template <class T> static T* Part(LiveMeetingWindow* live, const char* name)
    {
        return live->findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace

class TestLiveMeeting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Ctrl+M opens the view on the first point; the clock turns the point to the warning
    // colour once over its plan; Page Down moves on; Enter, Ctrl+T and Ctrl+D write a minute,
    // a to-do with owner and due date and a decision; ticks record who was absent in one line;
    // End writes the actual times and offers what comes after.
    void keyboardRunsTheWholeMeeting()
    {
        Live l;
        QVERIFY(l.s.Start());
        QVERIFY(l.s.Frame()
                    .Action(cmd::RunMeeting)
                    ->shortcuts()
                    .contains(QKeySequence(Qt::CTRL | Qt::Key_M)));
        QVERIFY(l.s.Frame().ToolBar()->actions().contains(l.s.Frame().Action(cmd::RunMeeting)));
        QCOMPARE(l.s.Frame().Action(cmd::Refresh)->shortcut(), QKeySequence(Qt::Key_F5));
        LiveMeetingWindow* live = l.Open();
        QVERIFY(live);
        auto* point = Live::Part<QLabel>(live, "pointTime");
        auto* meeting = Live::Part<QLabel>(live, "meetingTime");
        auto* agenda = Live::Part<QListWidget>(live, "agendaList");
        QCOMPARE(agenda->count(), 3);
        QVERIFY2(agenda->item(0)->text().contains(QStringLiteral("Welcome (10 min)")),
                 qPrintable(agenda->item(0)->text()));
        QVERIFY(agenda->item(2)->text().contains(QStringLiteral("Staff (15 min)")));
        QVERIFY(point->text().contains(QStringLiteral("Point 1 of 3: 00:00 of 10:00")));

        l.s.clock.Advance(11 * 60);
        QTRY_VERIFY2(point->text().contains(QStringLiteral("11:00 of 10:00")),
                     qPrintable(point->text()));
        QCOMPARE(point->palette().color(QPalette::WindowText), CurrentTheme().warningText);
        QVERIFY(meeting->text().contains(QStringLiteral("11:00")));

        QTest::keyClick(live, Qt::Key_PageDown);
        QVERIFY2(point->text().contains(QStringLiteral("Point 2 of 3: 00:00 of 20:00")),
                 qPrintable(point->text()));
        QVERIFY(point->palette().color(QPalette::WindowText) != CurrentTheme().warningText);
        QVERIFY(l.Minutes().empty());

        QWidget* line = QApplication::focusWidget();
        QCOMPARE(line->objectName(), QStringLiteral("lineBox"));
        QTest::keyClicks(line, QStringLiteral("Budget agreed"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(l.Minutes(), MinuteList{"Budget agreed"});

        QTest::keyClicks(line, QStringLiteral("Send the figures"));
        QTest::keyClick(line, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("dueCheck"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        const TodoList todos = ReadTodos(l.Dir(), l.key);
        QCOMPARE(todos.size(), size_t(1));
        const TodoText todo = TodoText::Parse(todos[0].text);
        QCOMPARE(todo.task, std::string("Send the figures"));
        QCOMPARE(todo.owner, std::string("Bo"));
        QVERIFY(todo.due);
        QCOMPARE(todo.due->IsoDate(), std::string("2024-03-12"));
        QCOMPARE(l.Minutes(), MinuteList{"Budget agreed"});

        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClicks(line, QStringLiteral("Hire two people"));
        QTest::keyClick(line, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(l.Minutes(), (MinuteList{"Budget agreed", "Decision: Hire two people"}));

        // Alt+T reaches the attendance list; Space ticks the present ones.
        QTest::keyClick(live, Qt::Key_T, Qt::AltModifier);
        QWidget* present = QApplication::focusWidget();
        QCOMPARE(present->objectName(), QStringLiteral("attendanceList"));
        QTest::keyClick(present, Qt::Key_Space);
        QCOMPARE(l.Minutes().back(), std::string("Absent: Bo, Cy"));
        QTest::keyClick(present, Qt::Key_Down);
        QTest::keyClick(present, Qt::Key_Down);
        QTest::keyClick(present, Qt::Key_Space);
        QCOMPARE(l.Minutes(),
                 (MinuteList{"Budget agreed", "Decision: Hire two people", "Absent: Bo"}));
        QCOMPARE(ReadAttendees(l.Dir(), l.key), (AttendeeList{"Ann", "Bo", "Cy"}));

        // Paused time is no meeting time.
        // A mnemonic clicks its button a moment later, as a click shows.
        QTest::keyClick(live, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(live->Run().Paused());
        l.s.clock.Advance(20 * 60);
        QTest::keyClick(live, Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(!live->Run().Paused());
        l.s.clock.Advance(4 * 60);
        QTRY_VERIFY2(meeting->text().contains(QStringLiteral("15:00")),
                     qPrintable(meeting->text()));

        auto offered = std::make_shared<QStringList>();
        AnswerNextModal([offered](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            for (QAbstractButton* b : box->buttons())
                *offered << b->text();
            box->button(QMessageBox::Close)->click();
        });
        QTest::keyClick(live, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(!offered->isEmpty());
        QVERIFY2(offered->contains(QStringLiteral("Send &Minutes")) &&
                     offered->contains(QStringLiteral("&Follow-up")),
                 qPrintable(offered->join(QLatin1Char('|'))));
        QCOMPARE(l.Minutes().back(), std::string("Meeting held from 09:30 to 10:05 (35:00)"));
        QTRY_VERIFY(!l.s.Frame().findChild<LiveMeetingWindow*>());
    }

    // Ctrl+Z in the live view takes a minute line back through the program's history, and the
    // view shows the minutes as they are again.
    void undoTakesAMinuteLineBack()
    {
        Live l;
        QVERIFY(l.s.Start());
        LiveMeetingWindow* live = l.Open();
        QVERIFY(live);
        QWidget* line = QApplication::focusWidget();
        QTest::keyClicks(line, QStringLiteral("Keep this"));
        QTest::keyClick(line, Qt::Key_Return);
        QTest::keyClicks(line, QStringLiteral("A typo"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(l.Minutes(), (MinuteList{"Keep this", "A typo"}));
        QVERIFY(l.s.Frame().UndoStack().canUndo());
        QTest::keyClick(live, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(l.Minutes(), MinuteList{"Keep this"});
        auto* shown = Live::Part<QListWidget>(live, "minuteList");
        QCOMPARE(shown->count(), 1);
        QTest::keyClicks(line, QStringLiteral("After the undo"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(l.Minutes(), (MinuteList{"Keep this", "After the undo"}));
    }

    // A meeting deleted by another program while the view is open is not made up again by the
    // next line: the view says so and keeps what was typed. One changed meanwhile keeps the
    // other program's lines, and the view says it read them again.
    void changesFromOutsideAreNeitherOverwrittenNorRecreated()
    {
        Live l;
        QVERIFY(l.s.Start());
        LiveMeetingWindow* live = l.Open();
        QVERIFY(live);
        QWidget* line = QApplication::focusWidget();
        WriteItemFile<MinutesFormat>(l.Dir(), l.key, {"Written elsewhere"});
        QTest::keyClicks(line, QStringLiteral("Ours"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(l.Minutes(), (MinuteList{"Written elsewhere", "Ours"}));
        auto* notice = Live::Part<QLabel>(live, "notice");
        QVERIFY(notice->isVisibleTo(live));
        QVERIFY(notice->text().contains(QStringLiteral("changed elsewhere")));

        {
            FixedClock clock(kStartTime);
            MeetingStore other(l.Dir(), clock);
            other.LoadAll();
            QVERIFY(other.DeleteMeeting(l.key));
        }
        auto told = AnswerNextMessageBox(QMessageBox::Ok);
        QTest::keyClicks(line, QStringLiteral("Lost?"));
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY2(told->contains(QStringLiteral("no longer exists")), qPrintable(*told));
        QVERIFY(QDir(l.s.work.path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(static_cast<QLineEdit*>(line)->text(), QStringLiteral("Lost?"));
        QVERIFY(notice->text().contains(QStringLiteral("deleted")));
    }
};

QTEST_MAIN(TestLiveMeeting)
#include "tst_livemeeting.moc"
