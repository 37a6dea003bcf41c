// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the meeting changes through the Edit menu, on the started program.

#include "core/store/MeetingFiles.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/common/MeetingEditorService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <map>

using namespace qul::uitest;

namespace {
const qul::DateTime kTen = qul::DateTime::FromParts(2024, 3, 5, 10, 0);

// An editor that writes what a user would have typed, in more than one file.
class TypingEditor : public MeetingEditorService {
public:
    // Acts as if the wizard ended with OK: the meeting's title becomes "Wizard" and its attendees
    // file is rewritten, so undoing the add has to reverse changes to two files.
    bool RunAddEditor(QWidget*, qul::MeetingStore& store, const std::string& key) override
    {
        Type(store, key, "Wizard");
        return true;
    }
    bool RunModifyEditor(QWidget*, qul::MeetingStore& store, const std::string& key) override
    {
        Type(store, key, "Renamed");
        return true;
    }
    // Creates the meeting directly in the store one day after kTen, titled "Quick". It returns the
    // new key, which the quick add change looks up again as the last key in Meetings().
    std::optional<std::string> RunQuickAdd(QWidget*, qul::MeetingStore& store) override
    {
        qul::Meeting m;
        m.title = "Quick";
        m.dateTime = kTen.AddDays(1);
        return store.CreateMeeting(m);
    }

private:
    // One typed change writes the meeting itself and also overwrites the attendees list with two
    // names. The tests compare the whole folder byte for byte, so an undo that restores only the
    // meeting file would fail.
    static void Type(qul::MeetingStore& store, const std::string& key, const std::string& title)
    {
        qul::Meeting m = store.GetMeeting(key);
        m.title = title;
        store.UpdateMeeting(m);
        qul::WriteItemFile<qul::AttendeesFormat>(store.WorkingDirectory(), key, {"Ann", "Ben"});
    }
};

// Every file of the folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> FolderContents(const QString& path)
{
    // Maps each entry name to its bytes. Comparing two maps with == then catches changed content,
    // files that were added and files left behind.
    std::map<QString, QByteArray> files;
    const QDir dir(path);
    // Hidden entries and subfolders are listed too, so leftover temporary or backup entries make
    // the snapshots differ. An entry that cannot be opened for reading, such as a subfolder, is
    // recorded as "<dir>" instead of its bytes.
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(name));
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<dir>");
    }
    return files;
}

// A meeting with all six files, each holding something.
std::string AddWithAllFiles(StartedApp& s, const std::string& title)
{
    // Called before Start, so the program opens a folder that already holds these files. The
    // meeting file plus the five item files make the six files that deleteUndoneAndRedone counts.
    const std::string key = s.AddMeeting(title, kTen);
    const std::string dir = s.work.path().toStdString();
    qul::WriteItemFile<qul::AgendaFormat>(dir, key, {{kTen, "Open"}});
    qul::WriteItemFile<qul::AttendeesFormat>(dir, key, {"Ann"});
    qul::WriteItemFile<qul::TodoFormat>(dir, key, {{"Call", 1, 0}});
    qul::WriteItemFile<qul::MinutesFormat>(dir, key, {"Agreed"});
    qul::WriteItemFile<qul::DocumentsFormat>(dir, key, {{"Plan", "/tmp/plan.odt"}});
    return key;
}

// Fails the check when the action is disabled, before triggering it; otherwise a trigger on a
// disabled action would go unnoticed.
void Trigger(StartedApp& s, int id)
{
    QVERIFY(s.Frame().Action(id)->isEnabled());
    s.Frame().Action(id)->trigger();
}

// The texts and enabled states of Undo and Redo.
QStringList UndoMenu(StartedApp& s)
{
    // Each entry is the action's text, with " (off)" added when the action is disabled; an empty
    // stack, for example, gives {"&Undo (off)", "&Redo (off)"}.
    QStringList items;
    for (int id : {cmd::Undo, cmd::Redo}) {
        const QAction* a = s.Frame().Action(id);
        items << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return items;
}

CalendarDayList& DayList(StartedApp& s)
{
    // The Day view's widget is cast to CalendarDayList, so that view's list must be of that class.
    return *static_cast<CalendarDayList*>(s.Page().List(ViewMode::Day)->Widget());
}

// A change made through the program's own paths; returns the key of the meeting it changed.
struct Change {
    const char* name;
    const char* undoText;
    std::function<std::string(StartedApp&, const std::string& existing)> make;
};
// Each undoText is the exact Undo action text expected after the change. The quoted titles come
// from TypingEditor for the editor, quick add and wizard changes.
const Change kChanges[] = {
    {"drag in the day list", "&Undo Move 'Budget'",
     [](StartedApp& s, const std::string& key) {
         CalendarDayList& list = DayList(s);
         // Presses inside row 10's cell, moves 3 pixels, then moves and releases near row 14.
         // undoneDragShowsInTheList expects the meeting to land in the 14:30 slot.
         const QModelIndex ten = list.model()->index(10, 0);
         list.scrollTo(ten, QAbstractItemView::PositionAtCenter);
         const QPoint from = list.visualRect(ten).topLeft() + QPoint(45, 5);
         const QPoint to = list.visualRect(list.model()->index(14, 0)).topLeft() + QPoint(45, 40);
         QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
         QTest::mouseMove(list.viewport(), from + QPoint(0, 3));
         QTest::mouseMove(list.viewport(), to);
         QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
         return key;
     }},
    {"editor OK", "&Undo Modify 'Renamed'",
     [](StartedApp& s, const std::string& key) {
         // Runs TypingEditor::RunModifyEditor, which renames the meeting "Renamed" and rewrites
         // its attendees.
         s.Frame().EditMeeting(key);
         return key;
     }},
    {"quick add", "&Undo Quick Add 'Quick'",
     [](StartedApp& s, const std::string&) {
         s.Frame().OnCommand(cmd::QuickAdd);
         return s.Store().Meetings().rbegin()->first;
     }},
    {"wizard", "&Undo Add 'Wizard'",
     [](StartedApp& s, const std::string&) {
         // The wizard is TypingEditor::RunAddEditor, and the new meeting's key is read as the
         // store's last key.
         s.Frame().OnCommand(cmd::Add);
         return s.Store().Meetings().rbegin()->first;
     }},
};
} // namespace

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    // A fixed English default locale keeps the compared menu texts the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void editMenuSitsBetweenFileAndMeeting()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QStringList titles;
        for (const QAction* menu : s.Frame().menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.mid(0, 3), QStringList({"&File", "&Edit", "&Meeting"}));
        // The Edit menu, second in the bar, must hold exactly Undo and Redo, in that order.
        const QList<QAction*> items = s.Frame().menuBar()->actions().at(1)->menu()->actions();
        QCOMPARE(items,
                 QList<QAction*>({s.Frame().Action(cmd::Undo), s.Frame().Action(cmd::Redo)}));
        QCOMPARE(UndoMenu(s), QStringList({"&Undo (off)", "&Redo (off)"}));
    }

    // Delete, undo, redo, undo: the six files come back byte for byte each time, nothing is
    // left behind, and the menu names the change.
    void deleteUndoneAndRedone()
    {
        TypingEditor editor;
        StartedApp s(&editor);
        // The ampersand in the title shows up doubled in the menu texts checked below, so it
        // appears as a literal character and not as a shortcut marker.
        const std::string key = AddWithAllFiles(s, "R&D budget");
        QVERIFY(s.Start());
        const auto original = FolderContents(s.work.path());
        QCOMPARE(original.size(), size_t(6));
        // Pinning the meeting makes the undo also check that the shortcut comes back in the quick
        // view pane.
        s.Frame().AddToQuickView(key);
        s.Frame().ShowMeetingDetail(key);

        // Confirms the delete question that cmd::Delete asks.
        AnswerNextMessageBox(QMessageBox::Yes);
        s.Frame().OnCommand(cmd::Delete);
        QVERIFY(FolderContents(s.work.path()).empty());
        QCOMPARE(UndoMenu(s), QStringList({"&Undo Delete 'R&&D budget'", "&Redo (off)"}));

        // Two rounds show that the same command can be undone and redone again without drift.
        for (int round = 0; round < 2; ++round) {
            Trigger(s, cmd::Undo);
            QVERIFY(FolderContents(s.work.path()) == original);
            QVERIFY(s.Store().Contains(key));
            QVERIFY(QuickViewList(s.Frame()).Contains(key)); // pinned again
            QCOMPARE(UndoMenu(s), QStringList({"&Undo (off)", "&Redo Delete 'R&&D budget'"}));
            // The day list of the picker's date shows it again.
            s.Frame().OnCommand(cmd::DayList);
            // Slot 10:00 matches kTen's time, where the restored meeting must appear again.
            QCOMPARE(DayList(s).Grid().at(qul::HalfHourSlotCode(10, 0)).key, key);

            Trigger(s, cmd::Redo);
            QVERIFY(FolderContents(s.work.path()).empty());
            QVERIFY(!s.Store().Contains(key));
            QVERIFY(!QuickViewList(s.Frame()).Contains(key));
            QVERIFY(!DayList(s).Grid().count(qul::HalfHourSlotCode(10, 0)));
            QCOMPARE(UndoMenu(s), QStringList({"&Undo Delete 'R&&D budget'", "&Redo (off)"}));
        }
        // A new change after an undo drops what could be redone.
        Trigger(s, cmd::Undo);
        s.Frame().EditMeeting(key);
        QCOMPARE(UndoMenu(s), QStringList({"&Undo Modify 'Renamed'", "&Redo (off)"}));
        // A count of 1 means the undone delete was dropped from the stack and only the modify
        // remains.
        QCOMPARE(s.Frame().UndoStack().count(), 1);
    }

    // The keys reach the commands from the calendar list that has the keyboard; redo has both
    // the keys users know.
    void keysUndoAndRedo_data()
    {
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    }
    void keysUndoAndRedo()
    {
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        StartedApp s;
        const std::string key = s.AddMeeting("Budget", kTen);
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        AnswerNextMessageBox(QMessageBox::Yes);
        s.Frame().OnCommand(cmd::Delete);
        // The window must be active for the key presses to reach the list's shortcuts.
        s.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Frame()));
        QWidget* list = s.Page().List(s.Page().Mode())->Widget();
        list->setFocus();
        // Ctrl+Z brings the deleted meeting file back; the row's redo key must then remove it
        // again.
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(s.MeetingFile(key)));
        QTest::keyClick(list, Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
        QVERIFY(!QFileInfo::exists(s.MeetingFile(key)));
    }

    // Undo after a change of folder would write the old folder's meeting into the new one.
    void anotherFolderForgetsTheChanges()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget", kTen);
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        AnswerNextMessageBox(QMessageBox::Yes);
        s.Frame().OnCommand(cmd::Delete);
        QVERIFY(s.Frame().Action(cmd::Undo)->isEnabled());
        QTemporaryDir other;
        // The preference dialog is answered with another folder and OK. Afterwards both actions
        // must be disabled, so the earlier delete cannot be undone into the new folder.
        AnswerNextPreference(other.path(), QDialogButtonBox::Ok);
        s.Frame().OnCommand(cmd::Preference);
        QVERIFY(QString::fromStdString(s.Store().WorkingDirectory()).startsWith(other.path()));
        QCOMPARE(UndoMenu(s), QStringList({"&Undo (off)", "&Redo (off)"}));
    }

    void changeUndoneAndRedone_data()
    {
        QTest::addColumn<int>("change");
        for (size_t i = 0; i < std::size(kChanges); ++i)
            QTest::newRow(kChanges[i].name) << int(i);
    }
    void changeUndoneAndRedone()
    {
        QFETCH(int, change);
        const Change& c = kChanges[change];
        TypingEditor editor;
        StartedApp s(&editor);
        const std::string existing = AddWithAllFiles(s, "Budget");
        QVERIFY(s.Start());
        const auto before = FolderContents(s.work.path());
        // Taken before the change, so the undo can be checked against both the folder bytes and
        // the store's meeting count.
        const size_t count = s.Store().Size();

        const std::string key = c.make(s, existing);
        const auto after = FolderContents(s.work.path());
        QVERIFY(after != before);
        // Copied now so that after the redo the title and time can be compared with what the
        // change produced.
        const qul::Meeting changed = s.Store().GetMeeting(key);
        QCOMPARE(UndoMenu(s).value(0), QString::fromLatin1(c.undoText));

        Trigger(s, cmd::Undo);
        QVERIFY(FolderContents(s.work.path()) == before);
        QCOMPARE(s.Store().Size(), count);
        // Drag and editor changes return the existing key and must restore its title and time.
        // Quick add and the wizard return a new key, which must be gone after the undo.
        if (key == existing) {
            QCOMPARE(s.Store().GetMeeting(key).title, "Budget");
            QCOMPARE(s.Store().GetMeeting(key).dateTime, kTen);
        } else {
            QVERIFY(!s.Store().Contains(key));
        }

        Trigger(s, cmd::Redo);
        QVERIFY(FolderContents(s.work.path()) == after);
        QCOMPARE(s.Store().GetMeeting(key).title, changed.title);
        QCOMPARE(s.Store().GetMeeting(key).dateTime, changed.dateTime);
    }

    // The list shows the meeting back at its place after the undo of a drag.
    void undoneDragShowsInTheList()
    {
        TypingEditor editor;
        StartedApp s(&editor);
        const std::string key = AddWithAllFiles(s, "Budget");
        QVERIFY(s.Start());
        // kChanges[0] is the drag from the 10:00 slot to 14:30.
        kChanges[0].make(s, key);
        QCOMPARE(DayList(s).Grid().at(qul::HalfHourSlotCode(14, 30)).key, key);
        Trigger(s, cmd::Undo);
        QCOMPARE(DayList(s).Grid().at(qul::HalfHourSlotCode(10, 0)).key, key);
        QVERIFY(!DayList(s).Grid().count(qul::HalfHourSlotCode(14, 30)));
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
