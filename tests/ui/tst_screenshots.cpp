// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window in both styles, of the Preference, About and Export Meeting
// dialogs, of the search bar and the Advanced Search dialog, and of the keyboard focus on each
// control Tab reaches, for a person to look at: run with QUILLORY_SCREENSHOTS=<folder> (under
// xvfb-run with QT_QPA_PLATFORM=xcb for real fonts and window decorations). Without the
// variable nothing runs and CTest reports the program skipped.

#include "core/store/MeetingFiles.h"
#include "tests/ui/ShellFixture.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/export/OrganizerDlg.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultBar.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/NavigationBar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

// Gives the meeting every field and a few entries in each of its lists.
static void FillMeeting(const std::string& dir, const std::string& key)
{
    // Opens a second store on the same folder with the system clock, reads it, and rewrites the
    // record with every field filled. The test calls this before Start, so the started program
    // loads the result.
    const SystemClock clock;
    MeetingStore store(dir, clock);
    store.LoadAll();
    Meeting m = store.GetMeeting(key);
    m.meetingId = "FIN-2024-03";
    m.venue = "Conference room 4B";
    m.presidedBy = "Helena Varga";
    m.notes = "Figures for the first quarter are final.\r\nBring the draft forecast.";
    store.UpdateMeeting(m);
    // Agenda times reuse the meeting's own date, moved to 9:45 and 10:30, so every item falls on
    // the meeting's day.
    const DateTime t = m.dateTime;
    WriteItemFile<AgendaFormat>(dir, key,
                                {{t, "Welcome and apologies"},
                                 {t.WithTime(9, 45, 0), "Quarterly figures"},
                                 {t.WithTime(10, 30, 0), "Forecast for the next quarter"}});
    WriteItemFile<AttendeesFormat>(dir, key, {"Helena Varga", "Tomas Lind", "Priya Raman"});
    // The three to-dos cover the high, normal and low priorities.
    WriteItemFile<TodoFormat>(dir, key,
                              {{"Send the figures to the board", PriorityHigh, 0},
                               {"Book the room for April", PriorityNormal, 1},
                               {"Update the forecast sheet", PriorityLow, 0}});
    WriteItemFile<MinutesFormat>(dir, key,
                                 {"The figures were approved.", "Travel budget cut by 10%."});
    WriteItemFile<DocumentsFormat>(dir, key,
                                   {{"Figures Q1.xlsx", "/home/helena/Figures Q1.xlsx"},
                                    {"Forecast.odt", "/home/helena/Forecast.odt"}});
}

class TestScreenshots : public QObject {
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it builds the application object, so without the folder the
    // program ends before any window opens.
    static void initMain() { ExitSkippedWithoutScreenshotFolder(); }

private slots:
    void mainWindowAndPreference()
    {
        const QString folder = ScreenshotFolder();
        // A fixed US English locale keeps day and month names the same in every picture, whatever
        // the machine's locale is.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        StartedApp s;
        const char* titles[] = {
            "Quarterly budget review", "Design sync",      "R&D planning",
            "Board meeting",           "Hiring committee", "Release retrospective"};
        std::vector<std::string> keys;
        // Six meetings three days apart. Meeting i starts at 9 + i o'clock and gets i * 7 as its
        // last argument, so they spread over several weeks and hours.
        for (int i = 0; i < 6; ++i)
            keys.push_back(
                s.AddMeeting(titles[i], kStartTime.AddDays(i * 3).WithTime(9 + i, 0, 0), i * 7));
        FillMeeting(s.work.path().toStdString(), keys[0]);
        // Meetings 0, 2 and 3 are pinned through the stored Quick View value, joined by CR LF,
        // before Start reads it.
        settings::Open()->setValue(
            "Value/Item", QString::fromStdString(keys[0] + "\r\n" + keys[2] + "\r\n" + keys[3]));
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Style2003); // a new user starts in the System look
        s.Frame().resize(1280, 860);
        // The waits let the resized window lay out and paint before grab() copies it.
        QTest::qWait(200);

        auto save = [&](QWidget* w, const QString& name) {
            // A failed save fails the test but only returns from this lambda, so the remaining
            // pictures are still taken.
            QVERIFY(w->grab().save(folder + QLatin1Char('/') + name));
        };
        save(&s.Frame(), QStringLiteral("main-style2003.png"));
        s.Frame().OnCommand(cmd::StyleXP);
        s.Frame().Picker()->setDate(QDate(2024, 9, 30)); // the longest month name
        QTest::qWait(100);
        save(&s.Frame(), QStringLiteral("main-stylexp.png"));
        s.Frame().ShowMeetingDetail(keys[0]);
        QTest::qWait(100);
        save(&s.Frame(), QStringLiteral("main-detail-xp.png"));
        s.Frame().OnCommand(cmd::Style2003);
        QTest::qWait(100);
        save(&s.Frame(), QStringLiteral("main-detail-2003.png"));
        // The whole page, scrolled to its end: the lower sections.
        Detail(s.Frame())->verticalScrollBar()->setValue(
            Detail(s.Frame())->verticalScrollBar()->maximum());
        QTest::qWait(100);
        save(Detail(s.Frame()), QStringLiteral("detail-end-2003.png"));
        s.Frame().OnCommand(cmd::Month);
        Navigation(s.Frame())->setCurrentIndex(1);
        QTest::qWait(100);
        save(&s.Frame(), QStringLiteral("main-month-2003.png"));

        // The handler is set before the command because the dialog runs modally. It grabs the
        // dialog and rejects it, so the command returns and the next one can run.
        AnswerNextModal([&](QWidget* w) {
            save(w, QStringLiteral("preference.png"));
            static_cast<QDialog*>(w)->reject();
        });
        s.Frame().OnCommand(cmd::Preference);
        AnswerNextModal([&](QWidget* w) {
            save(w, QStringLiteral("about.png"));
            static_cast<QDialog*>(w)->reject();
        });
        s.Frame().OnCommand(cmd::About);
    }

    // Every view of a corpus of 2,000 meetings (made by quillory-corpus) at a large and at the
    // smallest supported window size, in both styles.
    void everyViewWithACorpus()
    {
        const QString folder = ScreenshotFolder();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StartedApp s;
        QProcess corpus;
        // The corpus is written into the work folder before Start, so the program loads all 2,000
        // meetings.
        corpus.start(QStringLiteral(QUILLORY_BIN_DIR "/quillory-corpus"),
                     {QStringLiteral("2000"), s.work.path()});
        // A missing program, a run longer than 60 seconds or a non-zero exit skips this test
        // instead of failing it.
        if (!corpus.waitForFinished(60000) || corpus.exitCode() != 0)
            QSKIP("quillory-corpus is not built");
        QVERIFY(s.Start());
        // A fixed picker date keeps every view on the same days, whatever style or size is
        // pictured.
        s.Frame().SetPickerValue(DateTime::FromParts(2024, 3, 13, 9, 0));
        const std::pair<int, const char*> views[] = {{cmd::Agenda, "agenda"},
                                                     {cmd::DayList, "day"},
                                                     {cmd::Week, "week"},
                                                     {cmd::Month, "month"}};
        // Each style is pictured at both sizes, and at each size in the four views, a search and a
        // meeting page. File names carry the style, width, height and view, for example
        // views-xp-800x520-week.png.
        for (const auto& [command, style] :
             {std::pair{cmd::Style2003, "2003"}, std::pair{cmd::StyleXP, "xp"}}) {
            s.Frame().OnCommand(command);
            for (const QSize size : {QSize(1280, 900), QSize(800, 520)}) {
                s.Frame().resize(size);
                auto save = [&](const char* view) {
                    QTest::qWait(100);
                    QVERIFY(s.Frame().grab().save(folder + QStringLiteral("/views-%1-%2x%3-%4.png")
                                                               .arg(QString::fromLatin1(style))
                                                               .arg(size.width())
                                                               .arg(size.height())
                                                               .arg(QString::fromLatin1(view))));
                };
                for (const auto& [view, name] : views) {
                    s.Frame().OnCommand(view);
                    save(name);
                }
                Caption(s.Frame())->FindEdit()->setText(QStringLiteral("budget"));
                Caption(s.Frame())->GoButton()->click();
                save("search");
                // The first meeting the store's container yields, whatever its key.
                s.Frame().ShowMeetingDetail(s.Store().Meetings().begin()->first);
                save("detail");
                // Goes back to the day list so the next size or style starts from a view, not from
                // the meeting page.
                s.Frame().OnCommand(cmd::DayList);
            }
        }
        // The loop ends in the XP look, so the 2003 look is put back.
        s.Frame().OnCommand(cmd::Style2003);
    }

    void exportMeetingDialog()
    {
        const QString folder = ScreenshotFolder();
        for (Look look : {Look::Style2003, Look::StyleXP}) {
            // The style is set before each dialog is built. The window must be exposed before
            // grab() has anything painted to copy.
            SetCurrentStyle(look);
            ExportMeetingDlg dlg;
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QVERIFY(dlg.grab().save(folder + QStringLiteral("/export-meeting-%1.png")
                                                 .arg(look == Look::Style2003 ? "2003" : "xp")));
        }
        SetCurrentStyle(Look::Style2003);
        // The question before the first meeting request.
        OrganizerDlg organizer;
        organizer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&organizer));
        QVERIFY(organizer.grab().save(folder + QStringLiteral("/meeting-request-organizer.png")));
    }

    void searchBarAndAdvanceSearch()
    {
        const QString folder = ScreenshotFolder();
        StartedApp s;
        for (const char* title : {"Budget review", "Budget planning", "Team sync"})
            s.AddMeeting(title);
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Month);
        Caption(s.Frame())->FindEdit()->setText(QStringLiteral("budget"));
        for (Look look : {Look::Style2003, Look::StyleXP}) {
            // The enum's numeric value names the files, so they carry a number rather than a word
            // for the style.
            const int n = static_cast<int>(look);
            s.Frame().OnCommand(look == Look::Style2003 ? cmd::Style2003 : cmd::StyleXP);
            // Go is clicked again after each style change so the results are painted in that
            // style.
            Caption(s.Frame())->GoButton()->click();
            QVERIFY(SearchBar(s.Frame())->grab().save(
                folder + QStringLiteral("/search-results-%1.png").arg(n)));
            QVERIFY(s.Frame().grab().save(folder + QStringLiteral("/search-frame-%1.png").arg(n)));
            auto came = std::make_shared<bool>(false);
            // folder and n are captured by value because the handler runs later, from the modal
            // loop. Any other modal window is closed without setting the flag, so QVERIFY(*came)
            // reports it.
            AnswerNextModal([folder, n, came](QWidget* w) {
                auto* dlg = qobject_cast<AdvanceSearchDlg*>(w);
                if (!dlg) {
                    w->close();
                    return;
                }
                *came = true;
                QVERIFY(dlg->grab().save(folder + QStringLiteral("/advance-search-%1.png").arg(n)));
                // Ticking dateRange shows the from and to pickers, which the second picture
                // captures.
                dlg->findChild<QCheckBox*>(QStringLiteral("dateRange"))->click();
                QVERIFY(dlg->grab().save(folder +
                                         QStringLiteral("/advance-search-range-%1.png").arg(n)));
                dlg->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
            });
            Caption(s.Frame())->AdvancedSearchButton()->click();
            QVERIFY(*came);
        }
    }

    // Each control Tab reaches in the day view, then the other views' lists and the meeting
    // page, each pictured while it has the focus.
    void keyboardFocus()
    {
        const QString folder = ScreenshotFolder();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        StartedApp s;
        const std::string key = s.AddMeeting("Quarterly budget review", kStartTime, 3);
        s.AddMeeting("Design sync", kStartTime.WithTime(11, 0, 0), 5);
        s.AddMeeting("Board meeting", kStartTime.AddDays(1).WithTime(10, 0, 0), 8);
        settings::Open()->setValue("Value/Item", QString::fromStdString(key));
        QVERIFY(s.Start());
        s.Frame().resize(1280, 860);
        // A finished search fills the results list, so the list is there to take the focus.
        Caption(s.Frame())->FindEdit()->setText(QStringLiteral("meeting"));
        Caption(s.Frame())->GoButton()->click();
        // Key clicks go to the focus widget, and focus only lands in the active window, hence the
        // wait.
        s.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Frame()));

        for (const auto& [command, style] :
             {std::pair{cmd::Style2003, "2003"}, std::pair{cmd::StyleXP, "xp"}}) {
            s.Frame().OnCommand(command);
            s.Frame().OnCommand(cmd::DayList);
            int shot = 0;
            // Each picture is numbered from 1 within a style, with two zero-padded digits. It is
            // named after the widget's object name, or its class name when the object name is
            // empty.
            auto save = [&](QWidget* w) {
                const QString name =
                    QStringLiteral("focus-%1-%2-%3.png")
                        .arg(QString::fromLatin1(style))
                        .arg(++shot, 2, 10, QLatin1Char('0'))
                        .arg(w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName());
                // Taken from the window, so that what lies around the control shows too.
                const QRect area(w->mapTo(w->window(), QPoint(0, 0)), w->size());
                // The control's rectangle in window coordinates, widened by 6 pixels each way so a
                // focus frame drawn just outside it is caught.
                QVERIFY(w->window()
                            ->grab(area.adjusted(-6, -6, 6, 6))
                            .save(folder + QLatin1Char('/') + name));
            };
            // Tab leaves the picker only after its last date field.
            QWidget* picker = s.Frame().Picker();
            picker->setFocus();
            do
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            while (QApplication::focusWidget() == picker);
            // Each widget the focus reaches is pictured, then Tab moves on, until the chain comes
            // back to the picker. The cap of 30 pictures stops a chain that never returns.
            do {
                save(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } while (QApplication::focusWidget() != picker && shot < 30);
            save(picker); // round the chain

            // -1 stands for the meeting page, which is reached through ShowMeetingDetail rather
            // than through a command.
            for (const int command : {int(cmd::Agenda), int(cmd::Week), int(cmd::Month), -1}) {
                if (command < 0)
                    s.Frame().ShowMeetingDetail(key);
                else
                    s.Frame().OnCommand(command);
                // Tab from the navigation bar's Month button lands on the first control after it
                // in the shown view, and that control is pictured.
                Navigation(s.Frame())->Button(QStringLiteral("Month"))->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                save(QApplication::focusWidget());
            }

            // A dialog's default button, which the style outlines with or without the focus.
            AdvanceSearchDlg dlg(qul::SearchOptions::Initial(kStartTime), QStringLiteral("budget"));
            dlg.show();
            dlg.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            const auto onDefault = [] {
                const auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
                return b && b->isDefault();
            };
            // Tabs until a default push button holds the focus, giving up after 30 keys. The whole
            // dialog is pictured either way.
            for (int tabs = 0; !onDefault() && tabs < 30; ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            save(&dlg);
            dlg.close();
            // The main window is activated again so the next style's key clicks have a focus
            // widget to go to.
            s.Frame().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&s.Frame()));
        }
        s.Frame().OnCommand(cmd::Style2003);
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
