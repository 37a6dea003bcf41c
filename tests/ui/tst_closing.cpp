// SPDX-License-Identifier: GPL-3.0-or-later
// The window closes cleanly whatever it is doing: with changes to undo, while it loads, with
// the editor or a question open. The sanitizer build sees what a release build would not.

#include "core/import/NotesStore.h"
#include "tests/ui/ShellFixture.h"
#include "ui/editor/MeetingEditor.h"

#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QWizard>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {
// Closed as the close button does, then gone as at the end of the program; what it keeps
// at exit is written.
void CloseAndEnd(StartedApp& s)
{
    s.Frame().close();
    QVERIFY(!s.Frame().isVisible());
    s.app.reset();
    QCOMPARE(StoredValue("Directory/Path").toString(), s.work.path());
}

QStringList Files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}
} // namespace

class TestClosing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Changes to undo and to redo: the stack empties itself while the window goes.
    void closesWithChangesToUndoAndRedo()
    {
        StartedApp s;
        const std::string kept = s.AddMeeting("Budget");
        const std::string gone = s.AddMeeting("Review");
        QVERIFY(s.Start());
        s.Frame().AddToQuickView(kept);
        for (const std::string& key : {gone, kept}) {
            s.Frame().ShowMeetingDetail(key);
            AnswerNextMessageBox(QMessageBox::Yes);
            s.Frame().OnCommand(cmd::Delete);
        }
        s.Frame().OnCommand(cmd::Undo);
        QVERIFY(s.Frame().Action(cmd::Undo)->isEnabled());
        QVERIFY(s.Frame().Action(cmd::Redo)->isEnabled());
        CloseAndEnd(s);
        QVERIFY(QFileInfo::exists(s.MeetingFile(kept)));
        QVERIFY(!QFileInfo::exists(s.MeetingFile(gone)));
        // The pin the delete took came back with the undo, and is kept.
        QCOMPARE(StoredValue("Value/Item").toString(), QString::fromStdString(kept));
    }

    // Ended as soon as it is up, before the folder has been read: the load stops at its next
    // record and writes nothing into the store the window leaves.
    void closesWhileItLoads()
    {
        StartedApp s;
        for (int i = 0; i < 100; ++i)
            s.AddMeeting("Meeting " + std::to_string(i), kStartTime.AddDays(i - 50));
        const QStringList before = Files(s.work.path());
        QVERIFY(s.app->InitInstance());
        s.started = true;
        QVERIFY(s.Frame().Loading());
        CloseAndEnd(s);
        QCOMPARE(Files(s.work.path()), before);
    }

    // The wizard of Add is open when the window is closed behind it: cancelled, the meeting
    // it was opened on goes, and the window ends cleanly afterwards.
    void closesWithTheEditorOpen()
    {
        UnavailableCalendarStore calendar;
        MeetingEditor editor(&calendar, &calendar);
        StartedApp s(&editor);
        QVERIFY(s.Start());
        auto opened = std::make_shared<bool>(false);
        MainFrame* frame = &s.Frame();
        AnswerNextModal([frame, opened](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            QVERIFY(wizard);
            *opened = true;
            frame->OnCommand(cmd::Exit);
            wizard->reject();
        });
        s.Frame().OnCommand(cmd::Add);
        QVERIFY(*opened);
        QCOMPARE(Files(s.work.path()), QStringList());
        CloseAndEnd(s);
    }

    // The question of Delete is open when the window is closed: the answer still counts, and
    // the change it made can be undone until the window goes.
    void closesWithAQuestionOpen_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void closesWithAQuestionOpen()
    {
        QFETCH(bool, yes);
        StartedApp s;
        const std::string key = s.AddMeeting("Budget");
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        MainFrame* frame = &s.Frame();
        AnswerNextModal([frame, yes](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            frame->close();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        s.Frame().OnCommand(cmd::Delete);
        QCOMPARE(QFileInfo::exists(s.MeetingFile(key)), !yes);
        QCOMPARE(s.Frame().Action(cmd::Undo)->isEnabled(), yes);
        CloseAndEnd(s);
        QCOMPARE(QFileInfo::exists(s.MeetingFile(key)), !yes);
    }
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
