// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/CalendarStore.h"
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/ImportListDlg.h"
#include "ui/import/ImportMeetings.h"

#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>
#include <optional>

using namespace qul;
using namespace qul::uitest;

// Each private slot runs as one test case, and a slot ending in _data supplies the rows for the
// slot of the same name without it.
class TestImport : public QObject {
    Q_OBJECT
private slots:
    void missingStoreIsReportedOnceAndListsNothing();
    void tickedEventBecomesAMeeting();
    void aFailedEventIsShownAndTheNextOneImported();
    void aSeriesIsListedByOccurrenceAndImportedOnesAreMarked();
    void aNoteIsListedOnOneLine_data();
    void aNoteIsListedOnOneLine();
};

namespace {
// Writes the calendar store path into the settings under "Outlook/Store". The tests call it before
// Start, so the app opens its calendar from that root while starting up.
void UseStore(const std::string& root)
{
    settings::Open()->setValue(QStringLiteral("Outlook/Store"), QString::fromStdString(root));
}

// Answers the next Import Meetings dialog: hands it to `check`, then Import or Cancel.
void AnswerImportDialog(std::function<void(ImportListDlg&)> check, bool import,
                        std::shared_ptr<bool> seen)
{
    // The callback gets the next modal window. Any other window is closed so its modal loop ends,
    // and `seen` stays false, so the caller's QVERIFY(*seen) fails instead of checking a dialog
    // that never came.
    AnswerNextModal([check, import, seen](QWidget* w) {
        auto* dlg = qobject_cast<ImportListDlg*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        *seen = true;
        // `check` runs before accept or reject, so the ticks it sets are what Import acts on. On
        // Cancel they are dropped.
        check(*dlg);
        if (import)
            dlg->accept();
        else
            dlg->reject();
    });
}
} // namespace

// Startup against a missing store should give one error box naming the path, then an empty import
// list.
void TestImport::missingStoreIsReportedOnceAndListsNothing()
{
    StartedApp s;
    const std::string missing = s.work.path().toStdString() + "/no-store";
    UseStore(missing);
    // The answer is registered before Start because the message box appears during startup. The
    // returned pointer holds the box's text once it has been answered.
    const auto text = AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(s.Start());
    QVERIFY(text->contains(QStringLiteral("Unable to open the calendar store")));
    QVERIFY(text->contains(QString::fromStdString(missing)));
    QVERIFY(!s.app->Calendar().Available());

    // The next modal window is the dialog itself: no second message comes first.
    auto seen = std::make_shared<bool>(false);
    // If a second error box came before the dialog, AnswerImportDialog would close it and `seen`
    // would stay false.
    AnswerImportDialog([](ImportListDlg& dlg) { QCOMPARE(dlg.List()->topLevelItemCount(), 0); },
                       true, seen);
    s.Frame().OnCommand(cmd::ImportFromOutlook);
    QVERIFY(*seen);
    // Pressing Import on an empty list creates no meeting.
    QCOMPARE(s.Store().Size(), size_t(0));
}

void TestImport::tickedEventBecomesAMeeting()
{
    StartedApp s;
    // The fixture store lists two events, in the row order checked below.
    UseStore(test::FixturePath("calendar-store"));
    QVERIFY(s.Start());
    QVERIFY(s.app->Calendar().Available());

    auto seen = std::make_shared<bool>(false);
    AnswerImportDialog(
        [](ImportListDlg& dlg) {
            QTreeWidget* list = dlg.List();
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Import Meetings from Calendar"));
            QCOMPARE(list->headerItem()->text(0), QStringLiteral("Meetings"));
            QCOMPARE(list->headerItem()->text(1), QStringLiteral("Date"));
            QCOMPARE(list->topLevelItemCount(), 2);
            QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Board review - Room 4"));
            QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Founders day"));
            QVERIFY(!list->topLevelItem(0)->text(1).isEmpty());
            // Ticking a row makes its Date cell bold, as the next check expects.
            list->topLevelItem(0)->setCheckState(0, Qt::Checked);
            QVERIFY(list->topLevelItem(0)->font(1).bold());
        },
        true, seen);
    // Built in place just before the command and reset right after, so what it collects comes only
    // from this import.
    std::optional<Announcements> announced(std::in_place);
    s.Frame().OnCommand(cmd::ImportFromOutlook);
    QVERIFY(*seen);
    // The outcome is announced, not only painted.
    QCOMPARE(announced->DescriptionsOf(s.Frame().statusBar()),
             QStringList{QStringLiteral("Imported 1 meeting(s)")});
    announced.reset();

    QCOMPARE(s.Store().Size(), size_t(1));
    // The row "Board review - Room 4" ends up split at " - ": the title is "Board review" and the
    // venue is "Room 4".
    const Meeting m = s.Store().Meetings().begin()->second;
    QCOMPARE(m.title, std::string("Board review"));
    QCOMPARE(m.venue, std::string("Room 4"));
    QCOMPARE(m.dateTime.Iso(), std::string("2026-03-15T09:30:00"));
    // The attendees are read back from the work folder by the meeting's key, apart from the
    // Meeting record.
    QCOMPARE(ReadAttendees(s.work.path().toStdString(), m.key),
             (AttendeeList{"Ada Lund <ada@example.org>", "Bo Sten <bo@example.org>",
                           "Cy Marr <cy@example.org>"}));
    QVERIFY(QFile::exists(s.MeetingFile(m.key)));
    QCOMPARE(s.Frame().statusBar()->currentMessage(), QStringLiteral("Imported 1 meeting(s)"));

    // Cancel imports nothing.
    AnswerImportDialog(
        [](ImportListDlg& dlg) { dlg.List()->topLevelItem(1)->setCheckState(0, Qt::Checked); },
        false, seen);
    // Row 1 was ticked but the dialog was cancelled, so the store still holds only the first
    // meeting.
    s.Frame().OnCommand(cmd::ImportFromOutlook);
    QCOMPARE(s.Store().Size(), size_t(1));
}

void TestImport::aFailedEventIsShownAndTheNextOneImported()
{
    // The first file of the import refuses to be written, as on a full disk; the next ones
    // are written.
    struct FirstWriteFails : AtomicFileSink {
        // Only the first staged write throws FileError. Every later call goes to AtomicFileSink
        // unchanged.
        void WriteStaged(const std::string& path, std::span<const std::byte> data) override
        {
            if (!failed) {
                failed = true;
                throw FileError(path, "No space left on device");
            }
            AtomicFileSink::WriteStaged(path, data);
        }
        // Set by the first write, so each write after it succeeds.
        bool failed = false;
    } sink;
    QTemporaryDir work;
    FixedClock clock{kStartTime};
    // The store is built directly on the failing sink and a fixed clock, with no app started.
    MeetingStore store(work.path().toStdString(), clock, sink);
    CalendarStore calendar(clock, {});
    QVERIFY(calendar.Open(test::FixturePath("calendar-store")));

    auto seen = std::make_shared<bool>(false);
    // The message box comes only after the dialog is accepted, so its answer is registered inside
    // `check`. The outer shared pointer lets the test read that inner pointer once the run
    // returns.
    auto text = std::make_shared<std::shared_ptr<QString>>();
    AnswerImportDialog(
        [text](ImportListDlg& dlg) {
            for (int row = 0; row < 2; ++row)
                dlg.List()->topLevelItem(row)->setCheckState(0, Qt::Checked);
            *text = AnswerNextMessageBox(QMessageBox::Ok);
        },
        true, seen);
    // The parent is nullptr. Both ticked events are tried in turn.
    importing::RunImportMeetings(nullptr, calendar, store);
    QVERIFY(*seen);
    QVERIFY(*text);
    // Only the first line and the last line of the message are checked. The last line is the
    // FileError text.
    const QStringList lines = (*text)->split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("The event could not be imported."));
    QCOMPARE(lines.last(), QStringLiteral("No space left on device"));
    // The first event, Board review, failed to write, yet Founders day was still written.
    QCOMPARE(store.Size(), size_t(1));
    QCOMPARE(store.Meetings().begin()->second.title, std::string("Founders day"));
}

void TestImport::aSeriesIsListedByOccurrenceAndImportedOnesAreMarked()
{
    QTemporaryDir work, calendarRoot;
    const std::string root = calendarRoot.path().toStdString();
    // Builds a store root with calendar, contacts and notes folders, and copies two fixture
    // calendars into the calendar folder.
    for (const char* folder : {"/calendar", "/contacts", "/notes"})
        MakeDirectories(root + folder);
    for (const char* file : {"weekly-across-dst.ics", "several-calendars-bom.ics"})
        QVERIFY(
            QFile::copy(QString::fromStdString(test::FixturePath(std::string("calendars/") + file)),
                        QString::fromStdString(root + "/calendar/" + file)));
    FixedClock clock{DateTime::FromParts(2026, 3, 1)};
    MeetingStore store(work.path().toStdString(), clock);
    CalendarStore calendar(clock, {});
    QVERIFY(calendar.Open(root));

    // Rows: the two single events of the second file, then the five of the weekly series.
    const auto states = [](ImportListDlg& dlg) {
        // Collects the Status column (column 2) of every row, top to bottom.
        QStringList list;
        for (int row = 0; row < dlg.List()->topLevelItemCount(); ++row)
            list << dlg.List()->topLevelItem(row)->text(2);
        return list;
    };
    auto seen = std::make_shared<bool>(false);
    AnswerImportDialog(
        [&](ImportListDlg& dlg) {
            QCOMPARE(dlg.List()->headerItem()->text(2), QStringLiteral("Status"));
            // Seven rows: two single events with an empty status, then five occurrences of the
            // weekly series marked "Repeats".
            QCOMPARE(states(dlg), (QStringList{{},
                                               {},
                                               QStringLiteral("Repeats"),
                                               QStringLiteral("Repeats"),
                                               QStringLiteral("Repeats"),
                                               QStringLiteral("Repeats"),
                                               QStringLiteral("Repeats")}));
            // Row 4 is the occurrence that was moved within the series, and its title shows
            // "(moved)".
            QCOMPARE(dlg.List()->topLevelItem(4)->text(0),
                     QStringLiteral("Weekly sync (moved) - Room 2"));
            auto* note = dlg.findChild<QLabel*>(QStringLiteral("leftOutNote"));
            QVERIFY(note && !note->isHidden());
            QCOMPARE(note->text(),
                     QStringLiteral("1 event(s) could not be read:\n"
                                    "several-calendars-bom.ics, line 10: no DTSTART"));
            // Ticks one single event and one series occurrence, so the store ends with two
            // meetings.
            for (int row : {0, 4})
                dlg.List()->topLevelItem(row)->setCheckState(0, Qt::Checked);
        },
        true, seen);
    importing::RunImportMeetings(nullptr, calendar, store);
    QVERIFY(*seen);
    QCOMPARE(store.Size(), size_t(2));

    // Another run, as after a restart, knows both and leaves them unticked.
    MeetingStore reopened(work.path().toStdString(), clock);
    reopened.LoadAll();
    *seen = false;
    AnswerImportDialog(
        [&](ImportListDlg& dlg) {
            const QStringList list = states(dlg);
            // Rows 0 and 4 were imported and are marked. A series row joins its marks with ", ",
            // and row 1 stays blank.
            QCOMPARE(list.value(0), QStringLiteral("Already imported"));
            QCOMPARE(list.value(1), QString());
            QCOMPARE(list.value(4), QStringLiteral("Repeats, Already imported"));
            for (int row = 0; row < dlg.List()->topLevelItemCount(); ++row)
                QCOMPARE(dlg.List()->topLevelItem(row)->checkState(0), Qt::Unchecked);
            // An imported row cannot be ticked, by key or by mouse, so it cannot come twice.
            for (int row : {0, 4}) {
                QTreeWidgetItem* item = dlg.List()->topLevelItem(row);
                dlg.List()->setCurrentItem(item);
                // Both Space on the current row and a click 10 px in from the row's left edge must
                // leave an imported row unticked.
                QTest::keyClick(dlg.List(), Qt::Key_Space);
                QCOMPARE(item->checkState(0), Qt::Unchecked);
                const QRect cell = dlg.List()->visualItemRect(item);
                QTest::mouseClick(dlg.List()->viewport(), Qt::LeftButton, {},
                                  QPoint(cell.left() + 10, cell.center().y()));
                QCOMPARE(item->checkState(0), Qt::Unchecked);
            }
            // The same key and click tick and untick a row not imported yet.
            QTreeWidgetItem* fresh = dlg.List()->topLevelItem(5);
            dlg.List()->setCurrentItem(fresh);
            QTest::keyClick(dlg.List(), Qt::Key_Space);
            QCOMPARE(fresh->checkState(0), Qt::Checked);
            const QRect cell = dlg.List()->visualItemRect(fresh);
            const QPoint box(cell.left() + 10, cell.center().y());
            QTest::mouseClick(dlg.List()->viewport(), Qt::LeftButton, {}, box);
            QCOMPARE(fresh->checkState(0), Qt::Unchecked);
            // A second click on the same point ticks the row again.
            QTest::mouseClick(dlg.List()->viewport(), Qt::LeftButton, {}, box);
            QCOMPARE(fresh->checkState(0), Qt::Checked);
        },
        true, seen);
    importing::RunImportMeetings(nullptr, calendar, reopened);
    QVERIFY(*seen);
    // The two from the first run plus row 5 make three.
    QCOMPARE(reopened.Size(), size_t(3));
}

void TestImport::aNoteIsListedOnOneLine_data()
{
    // Each row pairs a note body with the single line the list should show for it.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("row");
    QTest::newRow("CR LF") << "one\r\ntwo\r\nthree"
                           << "one two three";
    QTest::newRow("lone breaks") << "one\ntwo\rthree"
                                 << "one two three";
    // Every tab becomes one space, so the two tabs give two spaces. A CR LF pair, a lone LF and a
    // lone CR each give one space.
    QTest::newRow("tabs") << "one\ttwo\t\tthree"
                          << "one two  three";
}

void TestImport::aNoteIsListedOnOneLine()
{
    QFETCH(QString, body);
    QFETCH(QString, row);
    ImportListDlg dlg(ImportListDlg::Notes, nullptr);
    // The same text is passed as the displayed body and as the row's second argument.
    dlg.AddRow(body, body.toStdString());
    QCOMPARE(dlg.List()->topLevelItem(0)->text(0), row);
    // The whole body comes back, line breaks and all.
    dlg.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dlg.accept();
    // Chosen holds the full body with its breaks, not the flattened row text.
    QCOMPARE(dlg.Chosen(), std::vector<std::string>{body.toStdString()});
}

// Q_OBJECT is declared in this .cpp, so the moc output is included here for the class to link.
QTEST_MAIN(TestImport)
#include "tst_import.moc"
