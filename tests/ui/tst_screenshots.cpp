// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window in both styles and of the Preference dialog, for a person to look
// at: run with QUILLORY_SCREENSHOTS=<folder> (under xvfb-run with QT_QPA_PLATFORM=xcb for real
// fonts and window decorations). Without the variable nothing is written.

#include "export/DetailView.h"
#include "shell/OutlookView.h"
#include "tests/ui/ShellFixture.h"

#include <QDateEdit>
#include <QDir>
#include <QtTest>

using namespace qul::uitest;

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
