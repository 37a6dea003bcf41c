// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window in both styles and of the Preference dialog, for a person to look
// at: run with QUILLORY_SCREENSHOTS=<folder> (under xvfb-run with QT_QPA_PLATFORM=xcb for real
// fonts and window decorations). Without the variable nothing is written.

#include "core/store/MeetingFiles.h"
#include "tests/ui/ShellFixture.h"
#include "ui/export/DetailView.h"
#include "ui/shell/OutlookView.h"

#include <QDateEdit>
#include <QDir>
#include <QScrollBar>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

// Gives the meeting every field and a few entries in each of its lists.
static void FillMeeting(const std::string& dir, const std::string& key)
{
    const SystemClock clock;
    MeetingStore store(dir, clock);
    store.LoadAll();
    Meeting m = store.GetMeeting(key);
    m.meetingId = "FIN-2024-03";
    m.venue = "Conference room 4B";
    m.presidedBy = "Helena Varga";
    m.notes = "Figures for the first quarter are final.\r\nBring the draft forecast.";
    store.UpdateMeeting(m);
    const DateTime t = m.dateTime;
    WriteItemFile<AgendaFormat>(dir, key,
                                {{t, "Welcome and apologies"},
                                 {t.WithTime(9, 45, 0), "Quarterly figures"},
                                 {t.WithTime(10, 30, 0), "Forecast for the next quarter"}});
    WriteItemFile<AttendeesFormat>(dir, key, {"Helena Varga", "Tomas Lind", "Priya Raman"});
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
private slots:
    void mainWindowAndPreference()
    {
        const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("QUILLORY_SCREENSHOTS is not set");
        QDir().mkpath(folder);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        StartedApp s;
        const char* titles[] = {
            "Quarterly budget review", "Design sync",      "R&D planning",
            "Board meeting",           "Hiring committee", "Release retrospective"};
        std::vector<std::string> keys;
        for (int i = 0; i < 6; ++i)
            keys.push_back(
                s.AddMeeting(titles[i], kStartTime.AddDays(i * 3).WithTime(9 + i, 0, 0), i * 7));
        FillMeeting(s.work.path().toStdString(), keys[0]);
        settings::Open()->setValue(
            "Value/Item", QString::fromStdString(keys[0] + "\r\n" + keys[2] + "\r\n" + keys[3]));
        QVERIFY(s.Start());
        s.Frame().resize(1280, 860);
        QTest::qWait(200);

        auto save = [&](QWidget* w, const QString& name) {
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
        s.Frame().Detail()->verticalScrollBar()->setValue(
            s.Frame().Detail()->verticalScrollBar()->maximum());
        QTest::qWait(100);
        save(s.Frame().Detail(), QStringLiteral("detail-end-2003.png"));
        s.Frame().OnCommand(cmd::Month);
        s.Frame().Navigation()->setCurrentIndex(1);
        QTest::qWait(100);
        save(&s.Frame(), QStringLiteral("main-month-2003.png"));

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
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
