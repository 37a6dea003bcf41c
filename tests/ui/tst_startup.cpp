// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the working-directory dialog, the Preference command and the settings written at exit.

#include "core/store/FileIo.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/Theme.h"
#include "ui/search/SearchResultBar.h"

#include <QDateEdit>
#include <QDir>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

using namespace qul::uitest;

namespace {
// A started program with one pinned meeting and a dragged navigation pane.
std::string StartWithPinnedMeeting(StartedApp& s)
{
    // The meeting is added before Start so the store finds it on its first reading. Size/First is
    // set to 20 so that later checks can tell a kept pane size (20) from a reset one (15).
    const std::string key = s.AddMeeting("Budget");
    settings::Open()->setValue("Size/First", 20);
    // The meeting is pinned only if the start succeeded; callers check s.started themselves, so a
    // failed start still returns the key.
    if (s.Start())
        s.Frame().AddToQuickView(key);
    return key;
}

// Puts a folder where the settings file goes: no write can replace it.
void BlockSettingsFile(const SettingsSandbox& sandbox)
{
    // The file is removed first so that mkpath can make a folder at the very path the settings are
    // written to.
    QFile::remove(sandbox.IniPath());
    QVERIFY(QDir().mkpath(sandbox.IniPath()));
}

using SettingsWrite = std::function<void()>;
} // namespace

// Registering the std::function type lets QTest carry a SettingsWrite in a data column, as
// everySettingsWriteIsChecked_data does.
Q_DECLARE_METATYPE(SettingsWrite)

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // With no folder stored, Start asks through the Preference dialog labelled for a first choice.
    // The program appends "/Meeting Files" to the picked folder, so picking /tmp/x gives
    // /tmp/x/Meeting Files, and it makes that folder.
    void firstStartCreatesMeetingFiles()
    {
        StartedApp s(nullptr, false);
        QTemporaryDir picked;
        auto label = std::make_shared<QString>();
        // The answer is queued before Start because the dialog is modal and Start does not return
        // until it is answered; label receives the dialog's label text.
        AnswerNextPreference(picked.path(), QDialogButtonBox::Ok, label);
        QVERIFY(s.Start());
        QCOMPARE(*label, QStringLiteral("Select Working Directory"));
        const QString expected = picked.path() + QStringLiteral("/Meeting Files");
        QCOMPARE(QString::fromStdString(s.app->WorkingDirectory()), expected);
        QVERIFY(QFileInfo(expected).isDir());
        // The application and the store it opened must agree on the folder.
        QCOMPARE(QString::fromStdString(s.Store().WorkingDirectory()), expected);
        // The path is written when the main window goes.
        s.Frame().close();
        QCOMPARE(StoredValue("Directory/Path").toString(), expected);
    }

    // The folder may be typed, and Enter in the field takes it as OK would.
    void firstStartTakesATypedFolder()
    {
        StartedApp s(nullptr, false);
        QTemporaryDir picked;
        // The handler types the folder with a trailing slash; the expected path below still has a
        // single slash before "Meeting Files".
        AnswerNextModal([path = picked.path()](QWidget* w) {
            auto* dlg = qobject_cast<PreferenceDlg*>(w);
            QVERIFY(dlg);
            auto* field = dlg->findChild<QLineEdit*>(QStringLiteral("path"));
            QTest::keyClicks(field, path + QLatin1Char('/'));
            QTest::keyClick(field, Qt::Key_Return);
        });
        QVERIFY(s.Start());
        const QString expected = picked.path() + QStringLiteral("/Meeting Files");
        QCOMPARE(QString::fromStdString(s.app->WorkingDirectory()), expected);
        QVERIFY(QFileInfo(expected).isDir());
    }

    // An empty message means no box is expected before the dialog. The deleted-folder row expects
    // a box that names the lost path before the dialog asks again.
    void firstStartCancelledEndsTheProgram_data()
    {
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<QString>("message");
        QTest::newRow("no settings") << QString() << QString();
        QTest::newRow("stored folder deleted")
            << QStringLiteral("/nonexistent/quillory/Meeting Files")
            << QStringLiteral("The working directory is moved or deleted. Please select the "
                              "working directory to continue.\n\n"
                              "/nonexistent/quillory/Meeting Files");
    }
    // Cancel, or OK without a folder, ends the program, but only after saying why.
    void firstStartCancelledEndsTheProgram()
    {
        QFETCH(QString, storedPath);
        QFETCH(QString, message);
        // Each row runs once with each button, and each run gets a fresh StartedApp, so the four
        // runs share no state.
        for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
            StartedApp s(nullptr, false);
            if (!storedPath.isEmpty())
                settings::WriteWorkingDirectory(storedPath.toStdString());
            auto shown = std::make_shared<QString>();
            auto explained = std::make_shared<QString>();
            // pick queues the dialog's answer. Inside it, the handler for the box that follows the
            // dialog is queued before the click, because the click is what brings that box up.
            const auto pick = [button, explained] {
                AnswerNextModal([button, explained](QWidget* w) {
                    // The explanation comes once the dialog has gone.
                    *explained = QStringLiteral("not asked");
                    AnswerNextModal([explained](QWidget* next) {
                        auto* box = qobject_cast<QMessageBox*>(next);
                        QVERIFY(box);
                        *explained = box->text();
                        box->accept();
                    });
                    w->findChild<QDialogButtonBox*>()->button(button)->click();
                });
            };
            // With a message expected, its box comes first. Its handler queues the dialog's answer
            // before clicking OK, since the dialog opens as soon as the box goes.
            if (!message.isEmpty()) {
                // The message first, then the dialog.
                AnswerNextModal([shown, pick](QWidget* w) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    QVERIFY(box);
                    *shown = box->text();
                    pick();
                    box->button(QMessageBox::Ok)->click();
                });
            } else {
                pick();
            }
            QVERIFY(!s.Start());
            // When no box is expected, shown is never written and stays empty, which matches the
            // empty message column.
            QCOMPARE(*shown, message);
            QVERIFY2(explained->contains(QStringLiteral("cannot start without one")),
                     qPrintable(*explained));
            // A cancelled start builds no main window and sets no working directory.
            QVERIFY(!s.app->Frame());
            QVERIFY(s.app->WorkingDirectory().empty());
        }
    }

    // No file in the folder can keep the window from coming up with the meetings it can read;
    // a huge file is told once per reading, at start and on Refresh.
    void startsOnAFolderOfFilesThatAreNoRecords()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget");
        const std::string dir = s.work.path().toStdString();
        // Each kind of file that is no record is given a meeting file name, so the store tries to
        // read every one of them.
        for (const qul::test::HostileFile kind : qul::test::kHostileFiles) {
            const std::string name = qul::test::HostileFileName(kind);
            qul::test::MakeHostileFile(dir + "/meeting-" + name + ".mtg", kind);
        }
        // A pipe takes the place of the agenda file named after the real meeting's key. Reading it
        // must not hang, and the meeting still counts among the results.
        qul::test::MakeHostileFile(dir + "/agenda" + key + ".agd", qul::test::HostileFile::Fifo);
        // This is the name the loop above gives the sparse huge kind, and each reading's message
        // must contain it.
        const QString huge = s.work.path() + QStringLiteral("/meeting-sparse 100 GB.mtg");
        for (int reading = 0; reading < 2; ++reading) {
            // A fresh answer is queued for each reading. QTRY_VERIFY waits because the box may
            // come only after the folder has been read.
            auto text = AnswerNextMessageBox(QMessageBox::Ok);
            if (reading == 0)
                QVERIFY(s.Start());
            else
                s.Frame().OnCommand(cmd::Refresh);
            QTRY_VERIFY(!text->isEmpty());
            QVERIFY2(text->contains(huge), qPrintable(*text));
            // Only the one real meeting is counted; none of the hostile files became a record.
            QCOMPARE(s.Store().Size(), size_t{1});
            QVERIFY(s.Store().Contains(key));
        }
    }

    void aSettingsFileThatCannotBeReadLeavesTheDefaults_data()
    {
        // The kind is kept as an int and cast back to HostileFile when the file is made.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << int(qul::test::HostileFile::Fifo)
                              << QStringLiteral("It is not a regular file");
        QTest::newRow("socket") << int(qul::test::HostileFile::Socket)
                                << QStringLiteral("It is not a regular file");
        QTest::newRow("sparse 100 GB")
            << int(qul::test::HostileFile::SparseHuge) << QStringLiteral("It is larger than 1 MB");
    }
    // Neither a pipe that would hang the start nor a file that would exhaust the memory is
    // read: the window comes up on the defaults, says so once, and leaves the file alone.
    void aSettingsFileThatCannotBeReadLeavesTheDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        StartedApp s; // the working folder stored, then lost with the file
        // Style2003 is stored so that finding System later shows the stored look was not read.
        settings::WriteStyle(Look::Style2003);
        const QString ini = s.sandbox.IniPath();
        QVERIFY(QFile::remove(ini));
        qul::test::MakeHostileFile(ini.toStdString(), qul::test::HostileFile(kind));
        // The file's state is captured so the end of the test can show that nothing wrote to it.
        const QFileInfo before(ini);

        auto told = std::make_shared<QString>();
        // The stored folder is lost with the settings file, so after the box the Preference dialog
        // follows. Its answer is queued before OK is clicked, because the click lets it open.
        AnswerNextModal([told, work = s.work.path()](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            *told = box->text();
            AnswerNextPreference(work, QDialogButtonBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(s.Start());
        // The message has four lines: a heading, a blank line, the file's path and the reason.
        const QStringList lines = told->split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].startsWith(QStringLiteral("The settings could not be read.")),
                 qPrintable(*told));
        QCOMPARE(lines[2], ini);
        QVERIFY2(lines[3].startsWith(reason), qPrintable(*told));
        // With nothing read, the look falls back to System, the same as for a user with no look
        // stored.
        QVERIFY(s.app->Style() == Look::System);

        // Later reads and writes, closing included, say nothing more and keep to this run.
        ShownMessageBoxes boxes;
        settings::WritePaneSizes({20, 60});
        // The write keeps its value for this run: 20 reads back, yet the file itself is left as it
        // was.
        QCOMPARE(settings::ReadPaneSizes().first, 20);
        s.Frame().close();
        // Destroying the application runs its exit writes, and these must raise no box either.
        s.app.reset();
        QCOMPARE(boxes.texts, QStringList());
        const QFileInfo after(ini);
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
    }

    // In this setup a folder is already stored, so Start opens it without the dialog and the title
    // shows the program's name.
    void storedFolderIsUsedWithoutAsking()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QCOMPARE(QString::fromStdString(s.app->WorkingDirectory()), s.work.path());
        QCOMPARE(s.Frame().windowTitle(), QStringLiteral("Quillory"));
    }

    void preferenceCancelAfterPickChangesNothing()
    {
        StartedApp s;
        const std::string key = StartWithPinnedMeeting(s);
        QVERIFY(s.started);
        QTemporaryDir other;
        // The other folder is picked in the dialog but Cancel is pressed.
        AnswerNextPreference(other.path(), QDialogButtonBox::Cancel);
        s.Frame().OnCommand(cmd::Preference);
        QCOMPARE(QString::fromStdString(s.app->WorkingDirectory()), s.work.path());
        QCOMPARE(StoredValue("Directory/Path").toString(), s.work.path());
        // The 20 written by StartWithPinnedMeeting survives, which shows the pane sizes were not
        // reset.
        QCOMPARE(StoredValue("Size/First").toInt(), 20);
        QVERIFY(s.Store().Contains(key));
        QCOMPARE(QuickViewList(s.Frame()).rowCount(), 1);
        // Cancel must not create the Meeting Files subfolder in the picked folder.
        QVERIFY(!QFileInfo::exists(other.path() + QStringLiteral("/Meeting Files")));
    }

    void preferenceNewFolderResetsAndReloads()
    {
        StartedApp s;
        const std::string key = StartWithPinnedMeeting(s);
        QVERIFY(s.started);
        QTemporaryDir other;
        auto label = std::make_shared<QString>();
        AnswerNextPreference(other.path(), QDialogButtonBox::Ok, label);
        s.Frame().OnCommand(cmd::Preference);
        // Once a folder is in use, the dialog's label differs from the first start's "Select
        // Working Directory".
        QCOMPARE(*label, QStringLiteral("Current Working Directory"));
        const QString expected = other.path() + QStringLiteral("/Meeting Files");
        QCOMPARE(QString::fromStdString(s.app->WorkingDirectory()), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(StoredValue("Directory/Path").toString(), expected);
        // A new folder resets the pane sizes to 15 and 85, empties the stored quick-view keys and
        // drops the old folder's meetings and pins.
        QCOMPARE(StoredValue("Size/First").toInt(), 15);
        QCOMPARE(StoredValue("Size/Second").toInt(), 85);
        QCOMPARE(StoredValue("Value/Item").toString(), QString());
        QVERIFY(!s.Store().Contains(key));
        QCOMPARE(QuickViewList(s.Frame()).rowCount(), 0);
    }

    // Picking the parent of the folder in use yields the same path: /tmp/p gives /tmp/p/Meeting
    // Files, which is the current one, so nothing is reset and Size/First stays 20.
    void preferenceSameParentChangesNothing()
    {
        StartedApp s(nullptr, false);
        QTemporaryDir parent;
        const QString current = parent.path() + QStringLiteral("/Meeting Files");
        QDir().mkpath(current);
        settings::WriteWorkingDirectory(current.toStdString());
        settings::Open()->setValue("Size/First", 20);
        QVERIFY(s.Start());
        AnswerNextPreference(parent.path(), QDialogButtonBox::Ok);
        s.Frame().OnCommand(cmd::Preference);
        QCOMPARE(QString::fromStdString(s.app->WorkingDirectory()), current);
        QCOMPARE(StoredValue("Size/First").toInt(), 20);
    }

    void styleChosenIsWrittenAtExit_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<Look>("before");
        QTest::addColumn<Look>("chosen");
        QTest::addColumn<int>("stored"); // the number the settings file keeps
        // In each row the look before differs from the chosen one, so a command that does nothing
        // would fail the test.
        QTest::newRow("Style XP") << int(cmd::StyleXP) << Look::Style2003 << Look::StyleXP << 1;
        QTest::newRow("Style 2003") << int(cmd::Style2003) << Look::StyleXP << Look::Style2003 << 0;
        QTest::newRow("System") << int(cmd::StyleSystem) << Look::StyleXP << Look::System << 2;
    }
    // A new user, with no look stored, gets the desktop's colours; numbers the program never
    // wrote read as Style XP, as they always did.
    void storedLookIsRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<Look>("look");
        // An invalid QVariant means the key is not written at all.
        QTest::newRow("none stored") << QVariant() << Look::System;
        QTest::newRow("0") << QVariant(0) << Look::Style2003;
        QTest::newRow("1") << QVariant(1) << Look::StyleXP;
        QTest::newRow("2") << QVariant(2) << Look::System;
        // The out-of-range 7 reads as Style XP.
        QTest::newRow("7") << QVariant(7) << Look::StyleXP;
    }
    void storedLookIsRead()
    {
        QFETCH(QVariant, stored);
        QFETCH(Look, look);
        // Only a settings sandbox is needed here, since ReadStyle reads the settings without a
        // started program.
        SettingsSandbox sandbox;
        if (stored.isValid())
            settings::Open()->setValue(QStringLiteral("VIEW/Style"), stored);
        QCOMPARE(settings::ReadStyle(), look);
    }

    void styleChosenIsWrittenAtExit()
    {
        QFETCH(int, command);
        QFETCH(Look, before);
        QFETCH(Look, chosen);
        QFETCH(int, stored);
        StartedApp s;
        settings::WriteStyle(before);
        QVERIFY(s.Start());
        QCOMPARE(CurrentTheme().look, before);
        s.Frame().OnCommand(command);
        QCOMPARE(CurrentTheme().look, chosen);
        s.Frame().close();
        // ExitInstance is called explicitly after closing, and the stored number is checked after
        // it.
        s.app->ExitInstance();
        QCOMPARE(StoredValue("VIEW/Style").toInt(), stored);

        // A second Application sharing the clock reads the settings back, and it must both report
        // the chosen look and apply it to the theme.
        Application next(s.clock);
        QVERIFY(next.InitInstance());
        QCOMPARE(next.Style(), chosen);
        QCOMPARE(CurrentTheme().look, chosen);
    }

    void shutDownWritesQuickViewAndSizes()
    {
        StartedApp s;
        const std::string a = s.AddMeeting("A");
        const std::string b = s.AddMeeting("B");
        QVERIFY(s.Start());
        // b is pinned before a, yet the stored value lists a first, joined to b by CR LF.
        s.Frame().AddToQuickView(b);
        s.Frame().AddToQuickView(a);
        s.Frame().close();
        QCOMPARE(StoredValue("Value/Item").toString(), QString::fromStdString(a + "\r\n" + b));
        // The sizes were never changed, so the defaults 15 and 85 are written.
        QCOMPARE(StoredValue("Size/First").toInt(), 15);
        QCOMPARE(StoredValue("Size/Second").toInt(), 85);
        QCOMPARE(StoredValue("Directory/Path").toString(), s.work.path());

        // The next start pins them again.
        Application next(s.clock);
        QVERIFY(next.InitInstance());
        // The quick-view list fills only after the store has loaded, so the test waits before
        // counting its rows.
        next.Frame()->WaitForStore();
        QCOMPARE(QuickViewList(*next.Frame()).rowCount(), 2);
        QCOMPARE(QuickViewList(*next.Frame()).Record(a).title, std::string("A"));
    }

    void everySettingsWriteIsChecked_data()
    {
        // Each row covers one writer, so each kind of settings write is checked for the failure
        // box.
        QTest::addColumn<SettingsWrite>("write");
        QTest::newRow("style") << SettingsWrite([] { settings::WriteStyle(Look::StyleXP); });
        QTest::newRow("working directory")
            << SettingsWrite([] { settings::WriteWorkingDirectory("/srv/meetings"); });
        QTest::newRow("working directory with resets")
            << SettingsWrite([] { settings::WriteWorkingDirectoryWithResets("/srv/meetings"); });
        QTest::newRow("search options") << SettingsWrite(
            [] { settings::WriteSearchOptions(qul::SearchOptions::Initial(kStartTime)); });
        QTest::newRow("quick view") << SettingsWrite([] { settings::WriteQuickViewKeys({"k"}); });
        QTest::newRow("pane sizes") << SettingsWrite([] { settings::WritePaneSizes({20, 60}); });
        QTest::newRow("window") << SettingsWrite([] { settings::WriteWindowSettings({}); });
        QTest::newRow("organizer") << SettingsWrite([] {
            settings::WriteOrganizer({"Ann", "ann@example.org"});
        });
    }
    void everySettingsWriteIsChecked()
    {
        QFETCH(SettingsWrite, write);
        SettingsSandbox sandbox;
        ShownMessageBoxes boxes;
        // The settings file is blocked only after this write, so the write that follows must be
        // the first to fail.
        settings::WriteStyle(Look::System); // succeeds: a failure told before is forgotten
        BlockSettingsFile(sandbox);
        write();
        // One failing write gives exactly one box. Its lines are a heading, a blank line, the
        // file's path and Qt's reason for the failure.
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(
            boxes.texts[0].split(QLatin1Char('\n')),
            QStringList({QStringLiteral("The settings could not be saved."), QString(),
                         sandbox.IniPath(), QStringLiteral("Filename refers to a directory")}));
    }

    void aSettingsFailureIsToldOnceUntilAWriteSucceeds()
    {
        SettingsSandbox sandbox;
        ShownMessageBoxes boxes;
        settings::WriteStyle(Look::System);
        BlockSettingsFile(sandbox);
        // Two failing writes in a row still give only one box.
        settings::WritePaneSizes({20, 60});
        settings::WriteStyle(Look::StyleXP);
        QCOMPARE(boxes.texts.size(), 1);
        // Clearing the block lets the next write succeed. It raises no box, stores the value, and
        // re-arms the report, so the next failure gives the second box.
        QVERIFY(QDir(sandbox.IniPath()).removeRecursively());
        settings::WriteStyle(Look::StyleXP);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(StoredValue("VIEW/Style").toInt(), int(Look::StyleXP));
        BlockSettingsFile(sandbox);
        settings::WriteStyle(Look::System);
        QCOMPARE(boxes.texts.size(), 2);
    }

    void closingWithSettingsThatCannotBeWrittenSaysSoAndCloses()
    {
        StartedApp s;
        QVERIFY(s.Start());
        // The block is made after the start, so only the writes made at close fail.
        BlockSettingsFile(s.sandbox);
        ShownMessageBoxes boxes;
        s.Frame().close();
        // The failure is reported, but it does not keep the window from closing.
        QVERIFY(!s.Frame().isVisible());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(s.sandbox.IniPath()), qPrintable(boxes.texts[0]));
    }

    // The window, the view, the date and the results bar come back as they were left; a place
    // off every screen is not taken, so the window cannot start out of reach.
    void windowComesBackAsLeft_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("kept");
        // The first place lies on screen and is kept. The second lies off every screen, so the
        // window falls back to the first-start size: the primary screen's available area.
        QTest::newRow("on the screen") << QRect(40, 50, 700, 500) << true;
        QTest::newRow("off every screen") << QRect(-9000, -9000, 700, 500) << false;
    }
    void windowComesBackAsLeft()
    {
        QFETCH(QRect, place);
        QFETCH(bool, kept);
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().setGeometry(place);
        s.Frame().OnCommand(cmd::Month);
        s.Frame().Picker()->setDate(QDate(2023, 11, 20));
        // The dock may take the new height only later, so QTRY_COMPARE waits for the search bar to
        // reach 180.
        s.Frame().resizeDocks({SearchBar(s.Frame())}, {180}, Qt::Vertical);
        QTRY_COMPARE(SearchBar(s.Frame())->height(), 180);
        // The expected place is what the frame reports after the move, not the requested rect,
        // since the frame may adjust it.
        const QRect left = s.Frame().normalGeometry();
        s.Frame().close();
        // Resetting the application writes the settings that the next Application reads.
        s.app.reset();

        Application next(s.clock);
        QVERIFY(next.InitInstance());
        MainFrame& frame = *next.Frame();
        QCOMPARE(frame.Page()->Mode(), ViewMode::Month);
        QCOMPARE(frame.Picker()->date(), QDate(2023, 11, 20));
        QTRY_COMPARE(SearchBar(frame)->height(), 180);
        if (kept)
            QCOMPARE(frame.normalGeometry(), left);
        else // the place of a first start: the whole screen
            QCOMPARE(frame.size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    }

    void searchOptionsAreReadAndKept()
    {
        StartedApp s;
        qul::SearchOptions stored =
            qul::SearchOptions::Initial(qul::DateTime::FromParts(2023, 1, 2));
        // Two fields are changed from the initial options, so equality shows that the stored
        // options were read rather than rebuilt.
        stored.dateRange = 1;
        stored.minutes = 0;
        settings::WriteSearchOptions(stored);
        QVERIFY(s.Start());
        QCOMPARE(s.app->SearchOptions(), stored);

        // A damaged record gives the initial options.
        StartedApp damaged;
        // A short value that the reader rejects stands in place of stored search options.
        settings::Open()->setValue("Structure/Adv.Search", QStringLiteral("00FF"));
        QVERIFY(damaged.Start());
        // The initial options are built from the clock's start time, the same way the first part
        // of the test builds its stored options.
        QCOMPARE(damaged.app->SearchOptions(), qul::SearchOptions::Initial(kStartTime));
    }

    // The window is up before the folder is read and fills itself after; a meeting made
    // meanwhile stays. An index that cannot be kept is said in the status bar, once.
    void fillsAfterTheFirstPaintWithoutAnIndexItCannotKeep_data()
    {
        QTest::addColumn<bool>("cacheBlocked");
        QTest::newRow("index kept") << false;
        QTest::newRow("cache folder is a file") << true;
    }
    void fillsAfterTheFirstPaintWithoutAnIndexItCannotKeep()
    {
        QFETCH(bool, cacheBlocked);
        StartedApp s;
        const std::string before = s.AddMeeting("Budget");
        if (cacheBlocked) {
            // A file created at the cache path blocks the folder the index would be kept in.
            QFile blocker(qEnvironmentVariable("XDG_CACHE_HOME"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // InitInstance is called directly, not Start, so the test can act while the store is still
        // loading; started is then set by hand.
        QVERIFY(s.app->InitInstance());
        s.started = true;
        s.Frame().show();
        // A meeting is added after the window is shown but before the fill ends, and the fill must
        // not drop it.
        const std::string during = s.AddMeeting("Review");
        s.Frame().WaitForStore();
        QVERIFY(!s.Frame().Loading());
        QVERIFY(s.Store().Contains(before));
        QVERIFY(s.Store().Contains(during));
        QCOMPARE(s.Store().HasIndex(), !cacheBlocked);
        const QString message = s.Frame().statusBar()->currentMessage();
        QCOMPARE(message.contains(QStringLiteral("index")), cacheBlocked);
        // Clearing the message and then running Refresh shows that the missing index is reported
        // only once.
        s.Frame().statusBar()->clearMessage();
        s.Frame().OnCommand(cmd::Refresh);
        QVERIFY(!s.Frame().statusBar()->currentMessage().contains(QStringLiteral("index")));
    }
};

// QTEST_MAIN provides main with an application object. Including the moc output is needed because
// TestStartup, a Q_OBJECT class, is declared in this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
