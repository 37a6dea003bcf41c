// SPDX-License-Identifier: GPL-3.0-or-later
// The Export Meeting dialog and its dispatch: the file asked for, written and opened.

#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/SettingsFile.h"
#include "tests/ui/ShellFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/common/Commands.h"
#include "ui/common/Feedback.h"
#include "ui/common/Theme.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/export/MeetingExport.h"
#include "ui/export/OrganizerDlg.h"
#include "ui/shell/PreferenceDlg.h"
#include "ui/shell/QuickViewPane.h"
#include "ui/shell/Settings.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace qul::uitest;

namespace {

// Types the path into the next save dialog and accepts it.
void SaveAsInNextDialog(const QString& path, std::function<void()> then = {})
{
    // A modal that is not a file dialog is closed, so the call waiting on it returns instead of
    // hanging the test.
    AnswerNextModal([path, then](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            w->close();
            return;
        }
        // The folder and name are set separately, from the path's absolute folder and its last
        // part.
        dialog->setDirectory(QFileInfo(path).absolutePath());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // QVERIFY here ends only this answer, not the test, so a failure is recorded and the
        // dialog stays open.
        QVERIFY(name);
        name->setText(QFileInfo(path).fileName());
        static_cast<QDialog*>(dialog)->accept();
        if (then)
            then(); // registered once the dialog is gone, so that it answers what follows
    });
}

// Presses a button of the next Export Meeting dialog.
void PressInNextExportDialog(int controlId, std::shared_ptr<bool> shown = {})
{
    // Marks the dialog as seen, then clicks the button whose control id was given; any other modal
    // is closed.
    AnswerNextModal([controlId, shown](QWidget* w) {
        auto* dlg = qobject_cast<ExportMeetingDlg*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        if (shown)
            *shown = true;
        dlg->Button(controlId)->click();
    });
}

} // namespace

// Stands in for the user's default applications.
class Opener : public QObject {
    Q_OBJECT
public:
    // Each URL handed to the desktop, in order.
    QList<QUrl> opened;
public slots:
    // The handler is looked up by the name "open" given in init, so this slot must keep that name.
    void open(const QUrl& url) { opened << url; }
};

class TestExportMeeting : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: a fresh folder and store, one meeting with two attendees, and file
    // URLs sent to m_opener instead of to real programs.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<qul::MeetingStore>(m_dir->path().toStdString(), m_clock);
        qul::Meeting m;
        // Holds "&", "<" and ">", which markup and file names treat specially; the save dialog
        // later proposes "Board _ _review_" for it.
        m.title = "Board & <review>";
        m.venue = "Hall 2";
        m.dateTime = qul::DateTime::FromParts(2024, 3, 5, 10, 0);
        m_key = m_store->CreateMeeting(m);
        qul::WriteItemFile<qul::AttendeesFormat>(m_store->WorkingDirectory(), m_key,
                                                 {"Ann Lee", "Bo Chen"});
        m_opener.opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opener, "open");
    }
    // Gives file URLs back to the desktop after each test.
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void buttonsCarryTheirCaptionsInEitherStyle_data()
    {
        QTest::addColumn<Look>("look");
        QTest::newRow("Style 2003") << Look::Style2003;
        QTest::newRow("Style XP") << Look::StyleXP;
    }
    void buttonsCarryTheirCaptionsInEitherStyle()
    {
        QFETCH(Look, look);
        SetCurrentStyle(look);
        // "&" in a caption marks the keyboard shortcut letter, so it is part of the expected text.
        const std::pair<int, const char*> captions[] = {
            {ExportMeetingDlg::IdWord, "&Word Document"},
            {ExportMeetingDlg::IdExcel, "&Spreadsheet"},
            {ExportMeetingDlg::IdOutlook, "Meeting Re&quest"},
            {ExportMeetingDlg::IdPdf, "&Generate PDF"},
            {ExportMeetingDlg::IdPlain, "&Plain Format"},
            {ExportMeetingDlg::IdRich, "&Rich Format"},
            {ExportMeetingDlg::IdMarkdown, "&Markdown"},
            {ExportMeetingDlg::IdCancel, "&Cancel"},
        };
        for (const auto& [id, caption] : captions) {
            // A fresh dialog for each button, since a click ends the dialog.
            ExportMeetingDlg dlg;
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Export Meeting"));
            QPushButton* button = dlg.Button(id);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            // Flat bordered buttons in Style 2003, plain push buttons in Style XP.
            QCOMPARE(button->styleSheet().isEmpty(), look == Look::StyleXP);
            button->click();
            const bool cancel = id == ExportMeetingDlg::IdCancel;
            // Only Cancel rejects, and only Cancel leaves no export code chosen.
            QCOMPARE(dlg.result(), cancel ? int(QDialog::Rejected) : int(QDialog::Accepted));
            QCOMPARE(dlg.ExportCodeChosen() == ExportMeetingDlg::None, cancel);
        }
        // Puts the default look back so the tests that follow see it.
        SetCurrentStyle(Look::Style2003);
    }

    // Enter presses the button that has the focus, as Space does.
    void enterPressesTheFocusedButton()
    {
        // Return on the focused spreadsheet button must accept with that button's code, not a
        // default button's.
        ExportMeetingDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QPushButton* excel = dlg.Button(ExportMeetingDlg::IdExcel);
        excel->setFocus();
        QTRY_VERIFY(excel->hasFocus());
        QTest::keyClick(excel, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.ExportCodeChosen(), int(ExportMeetingDlg::Excel));
    }
    // For each format button: the file name typed into the save dialog and the bytes the written
    // file must start with.
    void eachButtonWritesAndOpensItsFile_data()
    {
        QTest::addColumn<int>("controlId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // Zip containers begin with "PK", which is all this checks of these formats.
        QTest::newRow("Word") << int(ExportMeetingDlg::IdWord) << "m.docx" << QByteArray("PK");
        QTest::newRow("Excel") << int(ExportMeetingDlg::IdExcel) << "m.xlsx" << QByteArray("PK");
        QTest::newRow("Outlook") << int(ExportMeetingDlg::IdOutlook) << "m.ics"
                                 << QByteArray("BEGIN:VCALENDAR\r\n");
        QTest::newRow("PDF") << int(ExportMeetingDlg::IdPdf) << "m.pdf" << QByteArray("%PDF-1.4");
        // Both HTML styles expect the same three leading bytes.
        QTest::newRow("plain HTML")
            << int(ExportMeetingDlg::IdPlain) << "m.html" << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("rich HTML")
            << int(ExportMeetingDlg::IdRich) << "m.html" << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("Markdown") << int(ExportMeetingDlg::IdMarkdown) << "m.md"
                                  << QByteArray("# ");
    }
    // One export from the dialog: the first queued answer presses the button, the second names the
    // file, then the file must exist with the right start and be opened once.
    void eachButtonWritesAndOpensItsFile()
    {
        QFETCH(int, controlId);
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir out;
        const QString path = out.filePath(name);
        // Shared, so the flag set inside the answer can be read here after it has run.
        auto shown = std::make_shared<bool>(false);
        PressInNextExportDialog(controlId, shown);
        SaveAsInNextDialog(path);
        // The fourth argument is true here; test theRequestNeedsTheCalendarStore shows that with
        // false the request format ends before any dialog.
        exporting::RunExportMeeting(nullptr, *m_store, m_key, true, m_organizer);
        QVERIFY(*shown);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(start));
        // Exactly one URL was opened, the written file.
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    void theRequestNamesEveryAttendee()
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("request")); // the suffix is added
        SaveAsInNextDialog(path);
        exporting::ExportMeetingAs(nullptr, *m_store, m_key, ExportMeetingDlg::Outlook, true,
                                   m_organizer);
        // The ".ics" suffix was added to the bare name typed.
        QFile file(path + ".ics");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ics = file.readAll();
        QVERIFY(ics.contains("METHOD:REQUEST\r\n"));
        // The expected start is built from the same local ten o'clock turned to UTC, so the check
        // holds in any time zone.
        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0));
        QVERIFY(ics.contains(
            "DTSTART:" + start.toUTC().toString("yyyyMMdd'T'HHmmss'Z'").toLatin1() + "\r\n"));
        // The organizer's name holds a comma, so it must come out quoted.
        QVERIFY(ics.contains("ORGANIZER;CN=\"Lee, Ann\":mailto:ann@example.org\r\n"));
        // Counting line starts gives one ATTENDEE line for each of the two attendees written in
        // init.
        QCOMPARE(ics.count("\r\nATTENDEE;"), 2);
    }

    void theRequestNeedsTheCalendarStore()
    {
        // With no store to hand it to, the request is not even asked for a name.
        auto asked = std::make_shared<bool>(false);
        AnswerNextModal(
            [asked](QWidget* w) {
                *asked = true;
                w->close();
            },
            300);
        // Returns an empty path at once, with no dialog.
        QVERIFY(
            exporting::ExportMeetingAs(nullptr, *m_store, m_key, ExportMeetingDlg::Outlook, false)
                .isEmpty());
        // Waits so that any dialog would have had time to appear before asked is checked.
        QTest::qWait(400);
        QVERIFY(!*asked);
    }

    // Three ways to end without a file: Cancel in the export dialog, no current meeting, and
    // Cancel in the save dialog.
    void cancelOrNoMeetingWritesNothing()
    {
        auto shown = std::make_shared<bool>(false);
        PressInNextExportDialog(ExportMeetingDlg::IdCancel, shown);
        exporting::RunExportMeeting(nullptr, *m_store, m_key);
        QVERIFY(*shown);
        // No current meeting: the button closes the dialog and no save dialog follows.
        PressInNextExportDialog(ExportMeetingDlg::IdWord);
        // An empty key stands for no current meeting.
        exporting::RunExportMeeting(nullptr, *m_store, std::string());
        // No modal is left open once the button has closed the dialog.
        QVERIFY(!QApplication::activeModalWidget());
        // Cancel in the save dialog.
        AnswerNextModal([](QWidget* w) { w->close(); });
        QVERIFY(
            exporting::ExportMeetingAs(nullptr, *m_store, m_key, ExportMeetingDlg::Word).isEmpty());
        QVERIFY(m_opener.opened.isEmpty());
    }

    // Every save dialog proposes the meeting's title and day, made fit for a file name.
    void theSaveDialogProposesTheTitleAndDay()
    {
        // Each export code with the suffix its proposed name must carry.
        const std::pair<int, const char*> formats[] = {
            {ExportMeetingDlg::Word, "docx"},     {ExportMeetingDlg::Excel, "xlsx"},
            {ExportMeetingDlg::Pdf, "pdf"},       {ExportMeetingDlg::PlainHtml, "html"},
            {ExportMeetingDlg::RichHtml, "html"}, {ExportMeetingDlg::Outlook, "ics"},
            {ExportMeetingDlg::Markdown, "md"},
        };
        for (const auto& [code, suffix] : formats) {
            auto proposed = std::make_shared<QString>();
            // Reads the name the dialog proposes, then closes it, so no file is written.
            AnswerNextModal([proposed](QWidget* w) {
                if (auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    *proposed = name->text();
                w->close();
            });
            QVERIFY(exporting::ExportMeetingAs(nullptr, *m_store, m_key, code, true, m_organizer)
                        .isEmpty());
            // "&", "<" and ">" each become "_", spaces stay, and the meeting's day follows, as in
            // "Board _ _review_ 2024-03-05.docx".
            QCOMPARE(*proposed,
                     QStringLiteral("Board _ _review_ 2024-03-05.") + QString::fromLatin1(suffix));
        }
    }

    void aFileThatCannotBeWrittenIsShown_data()
    {
        QTest::addColumn<int>("code");
        // One row for every code from Word to RichHtml, named by its number.
        for (int code = ExportMeetingDlg::Word; code <= ExportMeetingDlg::RichHtml; ++code)
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void aFileThatCannotBeWrittenIsShown()
    {
        QFETCH(int, code);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("taken.x"));
        // The outer pointer is shared with the answer, which fills it with the message box's text
        // once the box is answered.
        auto text = std::make_shared<std::shared_ptr<QString>>();
        // A folder comes to stand where the file goes once the name is chosen.
        SaveAsInNextDialog(path, [path, text] {
            // The folder appears after the name is chosen and before the file is written, so the
            // write itself fails.
            QDir().mkpath(path);
            *text = AnswerNextMessageBox(QMessageBox::Ok);
        });
        QVERIFY(exporting::ExportMeetingAs(nullptr, *m_store, m_key, code, true, m_organizer)
                    .isEmpty());
        // Waits until the failure form has been answered and its text is known.
        QTRY_VERIFY(*text && !(*text)->isEmpty());
        // The failure form: what failed, then the path of the file on a line of its own.
        const QStringList lines = (*text)->split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("The meeting could not be exported."));
        QVERIFY2(lines.contains(path), qPrintable(**text));
        QVERIFY(m_opener.opened.isEmpty());
        // The folder is still there: the failed export did not remove it.
        QVERIFY(QFileInfo(path).isDir());
    }

    // The File menu's command and the quick view pane's row export the meeting shown.
    void theFrameExportsTheCurrentMeeting_data()
    {
        // The same export is reached from two places in the frame.
        QTest::addColumn<bool>("fromPane");
        QTest::newRow("Export Meeting command") << false;
        QTest::newRow("quick view row") << true;
    }
    void theFrameExportsTheCurrentMeeting()
    {
        QFETCH(bool, fromPane);
        StartedApp s;
        const std::string key = s.AddMeeting("Frame & export");
        // The organizer is written before Start, so the running frame already finds it and asks
        // for none.
        settings::WriteOrganizer({"Ann Lee", "ann@example.org"});
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("frame.ics"));
        AnswerNextModal([path](QWidget* w) {
            auto* dlg = qobject_cast<ExportMeetingDlg*>(w);
            if (!dlg) {
                w->close();
                return;
            }
            dlg->Button(ExportMeetingDlg::IdOutlook)->click();
            // Registered inside the answer, after the button is pressed, so it answers the save
            // dialog that follows.
            SaveAsInNextDialog(path);
        });
        if (fromPane)
            QuickView(s.Frame())->ClickRow(QuickViewPane::RowExport);
        else
            s.Frame().OnCommand(cmd::ExportMeeting);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The title keeps its "&" as it is in the calendar file.
        QVERIFY(file.readAll().contains("SUMMARY:Frame & export\r\n"));
        QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // The status bar tells the title and the path written.
        QCOMPARE(s.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Exported 'Frame & export' to ") + path);
    }

    // With no organizer kept, the request asks for one: OK waits for a mail address, the
    // answer is kept and carried; Escape ends the export with nothing written or kept.
    void theRequestAsksForItsOrganizerOnce_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("answered") << true;
        QTest::newRow("Escape") << false;
    }
    void theRequestAsksForItsOrganizerOnce()
    {
        QFETCH(bool, answer);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("asked.ics"));
        // Records every organizer saved; the getter returns the last one or an empty person, so
        // the first request asks.
        auto kept = std::make_shared<std::vector<qul::CalendarPerson>>();
        const exporting::OrganizerSetting setting{
            [kept] { return kept->empty() ? qul::CalendarPerson{} : kept->back(); },
            [kept](const qul::CalendarPerson& p) { kept->push_back(p); }};
        // Three readings of OK: with nothing typed, after "zoe lee" (no mail address), and after a
        // well-formed address; expected false, false, true.
        auto okStates = std::make_shared<QList<bool>>();
        AnswerNextModal([answer, path, okStates](QWidget* w) {
            auto* dlg = qobject_cast<OrganizerDlg*>(w);
            if (!dlg) {
                w->close();
                return;
            }
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("organizerName"));
            auto* address = dlg->findChild<QLineEdit*>(QStringLiteral("organizerAddress"));
            QPushButton* ok = dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            *okStates << ok->isEnabled();
            name->setText(QStringLiteral("Zoë Lee"));
            // Typed key by key, so the address is checked as the user edits it.
            QTest::keyClicks(address, QStringLiteral("zoe lee"));
            *okStates << ok->isEnabled();
            address->setText(QStringLiteral("zoe@example.org"));
            *okStates << ok->isEnabled();
            if (!answer) {
                // Escape ends the organizer dialog; no save dialog is queued, so the export ends
                // there.
                QTest::keyClick(dlg, Qt::Key_Escape);
                return;
            }
            ok->click();
            SaveAsInNextDialog(path);
        });
        const QString written = exporting::ExportMeetingAs(
            nullptr, *m_store, m_key, ExportMeetingDlg::Outlook, true, setting);
        QCOMPARE(*okStates, (QList<bool>{false, false, true}));
        if (!answer) {
            QVERIFY(written.isEmpty());
            QVERIFY(kept->empty());
            // The empty folder shows that nothing was written.
            QVERIFY(QDir(out.path()).isEmpty());
            QVERIFY(m_opener.opened.isEmpty());
            return;
        }
        QCOMPARE(written, path);
        // Saved exactly once, with the name and address typed.
        QCOMPARE(*kept, (std::vector<qul::CalendarPerson>{{"Zo\xC3\xAB Lee", "zoe@example.org"}}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(
            file.readAll().contains("ORGANIZER;CN=\"Zo\xC3\xAB Lee\":mailto:zoe@example.org\r\n"));
        // Kept now: the next request goes straight to the file name.
        auto second = std::make_shared<bool>(false);
        // The second export's first modal must be the file dialog, not the organizer dialog.
        AnswerNextModal([second](QWidget* w) {
            *second = qobject_cast<QFileDialog*>(w) != nullptr;
            w->close();
        });
        QVERIFY(exporting::ExportMeetingAs(nullptr, *m_store, m_key, ExportMeetingDlg::Outlook,
                                           true, setting)
                    .isEmpty());
        QVERIFY(*second);
        // Still one entry: an organizer already kept is not saved again.
        QCOMPARE(kept->size(), size_t(1));
    }

    // The Preference dialog shows the name and address kept, refuses an address that is none,
    // and keeps them where the command-line tool reads them.
    void thePreferenceDialogKeepsTheOrganizer()
    {
        SettingsSandbox sandbox;
        // The name holds quotes, a comma, a semicolon, "=" and brackets, which the settings file
        // must keep as they are.
        const qul::CalendarPerson person{"Zo\xC3\xAB \"Lee\", Jr; = [x]", "zoe@example.org"};
        settings::WriteOrganizer(person);
        // Change mode, given the working directory of this test's store.
        PreferenceDlg dlg(PreferenceDlg::Change, m_dir->path().toStdString());
        dlg.SetOrganizer(settings::ReadOrganizer());
        QCOMPARE(dlg.Organizer(), person);
        auto* address = dlg.findChild<QLineEdit*>(QStringLiteral("organizerAddress"));
        QPushButton* ok = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // "zoe" and "a@b@c" are refused, while an empty address and a well-formed one are
        // accepted.
        const std::pair<const char*, bool> addresses[] = {
            {"zoe", false}, {"", true}, {"a@b@c", false}, {"bo@example.org", true}};
        for (const auto& [text, accepted] : addresses) {
            address->setText(QString::fromUtf8(text));
            QCOMPARE(ok->isEnabled(), accepted);
        }
        // The loop left the well-formed address in the field, so that is what gets kept next to
        // the unchanged name.
        settings::WriteOrganizer(dlg.Organizer());
        const std::string ini = qul::SettingsFilePath();
        // value_or("?") turns a missing key into a visible mismatch.
        QCOMPARE(qul::ReadIniValue(ini, "User", "Name").value_or("?"), person.name);
        QCOMPARE(qul::ReadIniValue(ini, "User", "Address").value_or("?"),
                 std::string("bo@example.org"));
    }

    // The Preference command shows the organizer kept and keeps what OK leaves, whether or
    // not the working directory changes; Cancel keeps nothing.
    void thePreferenceCommandKeepsTheOrganizer_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void thePreferenceCommandKeepsTheOrganizer()
    {
        QFETCH(bool, ok);
        StartedApp s;
        const qul::CalendarPerson before{"Ann Lee", "ann@example.org"};
        settings::WriteOrganizer(before);
        QVERIFY(s.Start());
        auto shown = std::make_shared<qul::CalendarPerson>();
        // Reads what the dialog shows, changes the address, then accepts or rejects it.
        AnswerNextModal([shown, ok](QWidget* w) {
            auto* dlg = qobject_cast<PreferenceDlg*>(w);
            if (!dlg) {
                w->close();
                return;
            }
            *shown = dlg->Organizer();
            dlg->findChild<QLineEdit*>(QStringLiteral("organizerAddress"))
                ->setText(QStringLiteral("lee@example.org"));
            if (ok)
                dlg->accept();
            else
                dlg->reject();
        });
        s.Frame().OnCommand(cmd::Preference);
        QCOMPARE(*shown, before);
        // OK keeps the new address with the old name; Cancel leaves the organizer as it was.
        const qul::CalendarPerson after =
            ok ? qul::CalendarPerson{"Ann Lee", "lee@example.org"} : before;
        QCOMPARE(settings::ReadOrganizer(), after);
    }

    // A written file that no program opens is named, with how to open it; the status bar
    // still tells that it was written.
    void aFileNoProgramOpensIsNamed()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget review");
        QVERIFY(s.Start());
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("budget.pdf"));
        // The opener reports that no program took the file; the scope guard puts the normal opener
        // back even when a check ends the test early.
        feedback::SetOpener([](const QUrl&) { return false; });
        const auto restore = qScopeGuard([] { feedback::SetOpener({}); });
        auto told = std::make_shared<std::shared_ptr<QString>>();
        // The message box that follows the save is answered with OK and its text kept.
        SaveAsInNextDialog(path, [told] { *told = AnswerNextMessageBox(QMessageBox::Ok); });
        const Announcements announced;
        // The export still returns the path: writing succeeded even though nothing opened the
        // file.
        QCOMPARE(exporting::ExportMeetingAs(&s.Frame(), s.Store(), key, ExportMeetingDlg::Pdf),
                 path);
        // Exactly one announcement reached the status bar during the export.
        QCOMPARE(announced.DescriptionsOf(s.Frame().statusBar()),
                 QStringList{QStringLiteral("Exported 'Budget review' to ") + path});
        QVERIFY(QFile::exists(path));
        QVERIFY(*told);
        const QString text = **told;
        // The text names the file and tells the user to open it from the file manager.
        QVERIFY2(text.contains(path) && text.contains(QStringLiteral("file manager")),
                 qPrintable(text));
        QCOMPARE(s.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Exported 'Budget review' to ") + path);
    }

    // Only what can be read is handed to the desktop: a missing file is named with the reason,
    // where the user's program would have started and shown nothing.
    void onlyWhatCanBeReadIsHandedOver_data()
    {
        QTest::addColumn<QString>("made");   // what stands at the path: "file", "folder" or none
        QTest::addColumn<QString>("reason"); // empty when it is handed over
        QTest::newRow("a file") << "file" << QString();
        QTest::newRow("a folder") << "folder" << QString();
        QTest::newRow("nothing") << QString() << QStringLiteral("No such file or directory");
    }
    void onlyWhatCanBeReadIsHandedOver()
    {
        QFETCH(QString, made);
        QFETCH(QString, reason);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("minutes.pdf"));
        // Makes an empty file, closed when QFile leaves the block.
        if (made == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (made == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        ShownMessageBoxes boxes;
        // OpenFile returns true when the path is handed over; a folder is handed over like a file.
        QCOMPARE(feedback::OpenFile(nullptr, path), reason.isEmpty());
        if (reason.isEmpty()) {
            QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
            QCOMPARE(boxes.texts, QStringList());
        } else {
            QCOMPARE(m_opener.opened, QList<QUrl>());
            // The failure text is the heading, an empty line, the path, then the reason.
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("The file could not be opened.\n\n") +
                                              path + QLatin1Char('\n') + reason});
        }
    }

    // A character no installed font has prints as a mark; the status bar counts them.
    void aPdfSaysHowManyCharactersNoFontHas()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Plan \xF4\x8F\xBF\xBD \xCE\xB1"); // U+10FFFD, alpha
        QVERIFY(s.Start());
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("marks.pdf"));
        SaveAsInNextDialog(path);
        QCOMPARE(exporting::ExportMeetingAs(&s.Frame(), s.Store(), key, ExportMeetingDlg::Pdf),
                 path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A composite font in the PDF shows that the title was set with fonts able to hold such
        // characters.
        QVERIFY(file.readAll().contains("/Subtype /Type0"));
        // Once on the cover, once among the details.
        QCOMPARE(s.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Exported 'Plan \U0010FFFD \u03B1' to ") + path +
                     QStringLiteral(" (2 character(s) printed as a replacement mark: no "
                                    "installed font has them)"));
    }

private:
    // Fixed "now" for the store built in init.
    qul::FixedClock m_clock{qul::DateTime::FromParts(2024, 3, 5, 9, 30)};
    // A user who gave their name and address before.
    const exporting::OrganizerSetting m_organizer{
        [] {
            // The name holds a comma, which the request must quote; the empty setter means nothing
            // is kept when this setting is used.
            return qul::CalendarPerson{"Lee, Ann", "ann@example.org"};
        },
        {}};
    // Rebuilt by init before each test; the store works inside this folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<qul::MeetingStore> m_store;
    std::string m_key;
    // Receives the file URLs that init routes away from the desktop.
    Opener m_opener;
};

QTEST_MAIN(TestExportMeeting)
#include "tst_exportmeeting.moc"
