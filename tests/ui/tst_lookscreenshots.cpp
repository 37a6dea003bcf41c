// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window in the three looks, the System look on a light and on a dark
// desktop palette, for a person to look at: run with QUILLORY_SCREENSHOTS=<folder>, once as it
// is and once with QT_SCALE_FACTOR=2 (the file names carry the screen's ratio). Without the
// folder nothing runs and CTest reports the program skipped.

#include "tests/ui/ShellFixture.h"
#include "ui/common/Commands.h"

#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {
// The dark desktop palette for the "system-dark" row: the two-colour constructor derives every
// role from a button and a window colour, and the lines below then set the text, base, highlight
// and link roles over what it derived.
QPalette DarkDesktop()
{
    QPalette p(QColor(60, 63, 65), QColor(49, 54, 59));
    const QColor text(239, 240, 241);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, QColor(35, 38, 41));
    p.setColor(QPalette::AlternateBase, QColor(49, 54, 59));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    return p;
}
} // namespace

class TestLookScreenshots : public QObject {
    Q_OBJECT
public:
    // initMain runs before QTEST_MAIN builds the application, so the check on the screenshot
    // folder is made before any window exists.
    static void initMain() { ExitSkippedWithoutScreenshotFolder(); }

private slots:
    // Each row pairs a look command with whether the dark palette is set; the row's tag becomes
    // the look part of each file name.
    void looks_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("dark");
        QTest::newRow("2003") << int(cmd::Style2003) << false;
        QTest::newRow("xp") << int(cmd::StyleXP) << false;
        QTest::newRow("system-light") << int(cmd::StyleSystem) << false;
        QTest::newRow("system-dark") << int(cmd::StyleSystem) << true;
    }
    void looks()
    {
        QFETCH(int, command);
        QFETCH(bool, dark);
        const QString folder = ScreenshotFolder();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The desktop palette is read before it is replaced, so the guard can put it back,
        // together with the 2003 look, even when a QVERIFY returns early; the next row then starts
        // from the same state.
        const QPalette light = DesktopPalette();
        SetDesktopPalette(dark ? DarkDesktop() : light);
        const auto restore = qScopeGuard([light] {
            SetDesktopPalette(light);
            SetCurrentStyle(Look::Style2003);
        });

        StartedApp s;
        const char* titles[] = {"Budget review", "Design sync", "Board meeting", "Hiring"};
        std::vector<std::string> keys;
        for (int i = 0; i < 4; ++i)
            keys.push_back(
                s.AddMeeting(titles[i], kStartTime.AddDays(i).WithTime(9 + i, 0, 0), i * 5));
        // Written before Start, with the first and third keys separated by "\r\n".
        settings::Open()->setValue("Value/Item",
                                   QString::fromStdString(keys[0] + "\r\n" + keys[2]));
        QVERIFY(s.Start());
        s.Frame().resize(1100, 760);
        s.Frame().OnCommand(command);
        // Under QT_SCALE_FACTOR=2 the ratio reads "2", so the week picture of the xp row is saved
        // as "look-xp-week-x2.png".
        const QString ratio = QString::number(qApp->devicePixelRatio());
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        for (const auto& [view, viewName] :
             {std::pair{int(cmd::Week), "week"}, std::pair{int(cmd::Agenda), "agenda"},
              std::pair{int(cmd::Month), "month"}}) {
            s.Frame().OnCommand(view);
            // Lets the view switch lay out and paint before the window is grabbed.
            QCoreApplication::processEvents();
            QVERIFY(s.Frame().grab().save(
                folder + QStringLiteral("/look-%1-%2-x%3.png").arg(name, viewName, ratio)));
        }
        s.Frame().ShowMeetingDetail(keys[0]);
        QCoreApplication::processEvents();
        QVERIFY(s.Frame().grab().save(folder +
                                      QStringLiteral("/look-%1-detail-x%2.png").arg(name, ratio)));
    }
};

QTEST_MAIN(TestLookScreenshots)
#include "tst_lookscreenshots.moc"
