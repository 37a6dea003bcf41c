// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame: pane layout, date picker, command update rules and the meeting operations.

#include "core/store/FileError.h"
#include "core/store/TextForms.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/calendar/CalendarSheet.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/common/DateForms.h"
#include "ui/common/MeetingEditorService.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DatePicker.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/NavigationBar.h"
#include "ui/shell/PaneLayout.h"
#include "ui/shell/PreferenceDlg.h"
#include "ui/shell/QuickViewPane.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace qul::uitest;

namespace {
// Cannot remove the copies a delete moves aside, as a folder that takes no removals would.
class KeepsAsideSink : public qul::AtomicFileSink {
public:
    // Any path containing ".deleted-" throws the FileError a folder refusing removals gives; every
    // other path is removed as the base sink removes it.
    void RemoveFile(const std::string& path) override
    {
        if (path.find(".deleted-") != std::string::npos)
            throw qul::FileError(path, "Cannot remove the file (Operation not permitted)");
        qul::AtomicFileSink::RemoveFile(path);
    }
};
} // namespace

namespace {
// PATH set to one folder for the life of the object.
// An executable shell script at `path`.
void WriteScript(const QString& path, const QString& body)
{
    // The "#!/bin/sh" line makes the file runnable as a shell script once the owner read, write
    // and execute bits are set after closing. A failed open records a failure and returns from
    // this helper only, and the caller goes on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("#!/bin/sh\n") + body).toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The old PATH is kept as bytes and written back by the destructor, so the scripts a test puts in
// its folder are found only while the object lives. Tests whose scripts call tools outside the
// shell add ":/usr/bin:/bin" to the folder themselves.
class ScopedPath {
public:
    explicit ScopedPath(const QString& folder) : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", folder.toLocal8Bit());
    }
    ~ScopedPath() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};
} // namespace

namespace {
// An editor that ends as told, remembering what it was asked.
class ScriptedEditor : public MeetingEditorService {
public:
    // Decides, for every method below, whether the editor reports success and changes anything;
    // false acts as a cancelled editor.
    bool finish = false;
    // The key last given to the add or modify editor; RunQuickAdd leaves it as it was.
    std::string lastKey;
    // Writes nothing to the store and only records the key, so whether a file exists for that key
    // afterwards depends on what the frame does with the answer.
    bool RunAddEditor(QWidget*, qul::MeetingStore&, const std::string& key) override
    {
        lastKey = key;
        return finish;
    }
    // When finishing, reads the meeting, renames it "Renamed" and writes it back through the
    // store, the change modifyRefreshesPinnedRecords looks for in the quick view and on the
    // meeting page.
    bool RunModifyEditor(QWidget*, qul::MeetingStore& store, const std::string& key) override
    {
        lastKey = key;
        if (finish) {
            qul::Meeting m = store.GetMeeting(key);
            m.title = "Renamed";
            store.UpdateMeeting(m);
        }
        return finish;
    }
    // nullopt answers a cancelled quick add; when finishing, a meeting on 1 July 2024 at 14:00 is
    // created and its new key returned, the date quickAddTakesTheNewMeetingsDate expects the page
    // to move to.
    std::optional<std::string> RunQuickAdd(QWidget*, qul::MeetingStore& store) override
    {
        if (!finish)
            return std::nullopt;
        qul::Meeting m;
        m.title = "Quick";
        m.dateTime = qul::DateTime::FromParts(2024, 7, 1, 14, 0);
        return store.CreateMeeting(m);
    }
};
} // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    // English (United States) for every test, so dates read as "March 5, 2024" and month and
    // button texts match the expected strings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Columns: the two bar percentages, the frame's width and the three widths expected. The first
    // width is width × first / 100 and the second width × (second − first) / 100, truncated: at
    // 999, 999 × 15 / 100 = 149.85 gives 149 and 999 × 70 / 100 = 699.3 gives 699. Below 50 a
    // column is raised to 50: 2 and 5 give 20 and 30, so both become 50. The third stays 150 in
    // every row.
    void columnWidths_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("defaults at 1000") << 15 << 85 << 1000 << QList<int>{150, 700, 150};
        QTest::newRow("dragged bars") << 20 << 70 << 1000 << QList<int>{200, 500, 150};
        QTest::newRow("divisions truncate") << 15 << 85 << 999 << QList<int>{149, 699, 150};
        QTest::newRow("minimum 50") << 2 << 5 << 1000 << QList<int>{50, 50, 150};
    }
    // PaneColumnWidths is called on its own, with no window.
    void columnWidths()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, width);
        QFETCH(QList<int>, expected);
        const std::array<int, 3> w = PaneColumnWidths(first, second, width);
        QCOMPARE((QList<int>{w[0], w[1], w[2]}), expected);
    }

    // At 1000 pixels the defaults give 150 and 700; the splitter's third pane is what remains
    // after those two and its two handles (150 − 2 × handle width), not the 150 PaneColumnWidths
    // returns.
    void resizeLaysOutThePanes()
    {
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().resize(1000, 700);
        // The resize reaches the splitter through the event loop, so the test waits for it.
        QTRY_COMPARE(Splitter(s.Frame())->width(), 1000);
        const QList<int> sizes = Splitter(s.Frame())->sizes();
        QCOMPARE(sizes[0], 150);
        QCOMPARE(sizes[1], 700);
        // The quick view pane takes the rest, as the last column of the splitter.
        QCOMPARE(sizes[2], 1000 - 850 - 2 * Splitter(s.Frame())->handleWidth());
    }

    // From the largest size down to the smallest, no view stands beside a scroll bar that
    // scrolls nothing, the navigation bar's folders and buttons read whole, and so does the
    // quick view.
    void nothingNeedlessOrCutAtAnySize_data()
    {
        // The largest and the smallest size the layout is checked at.
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280 x 900") << QSize(1280, 900);
        QTest::newRow("800 x 520") << QSize(800, 520);
    }
    void nothingNeedlessOrCutAtAnySize()
    {
        QFETCH(QSize, size);
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        s.Frame().resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(&s.Frame()));
        // The meeting page was shown once: its length must not show beside the calendar.
        s.Frame().ShowMeetingDetail(key);
        // Each calendar view in turn: the meeting page's bar and the list's horizontal bar must
        // stay hidden, and a vertical bar may show only when it has room to scroll (a maximum
        // above 0).
        for (int view : {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month}) {
            s.Frame().OnCommand(view);
            QCoreApplication::processEvents();
            auto* list =
                static_cast<QAbstractScrollArea*>(s.Page().List(s.Page().Mode())->Widget());
            const QString name = QString::number(view);
            QVERIFY2(!Detail(s.Frame())->verticalScrollBar()->isVisible(), qPrintable(name));
            QVERIFY2(!list->horizontalScrollBar()->isVisible(), qPrintable(name));
            if (list->verticalScrollBar()->isVisible())
                QVERIFY2(list->verticalScrollBar()->maximum() > 0, qPrintable(name));
        }
        // Each folder's page sits two parents below a QScrollArea; the cast and QVERIFY check that
        // nesting before neither bar may show.
        NavigationBar* navigation = Navigation(s.Frame());
        for (int folder = 0; folder < navigation->count(); ++folder) {
            navigation->setCurrentIndex(folder);
            QCoreApplication::processEvents();
            auto* area = qobject_cast<QScrollArea*>(
                navigation->currentWidget()->parentWidget()->parentWidget());
            QVERIFY(area);
            QVERIFY(!area->horizontalScrollBar()->isVisible());
            QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(QString::number(folder)));
        }
        // QToolBox names its tab buttons "qt_toolbox_toolboxbutton"; each must be at least as wide
        // as its text in its own font.
        for (const QAbstractButton* tab :
             navigation->findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton")))
            QVERIFY2(tab->width() >= tab->fontMetrics().horizontalAdvance(tab->text()),
                     qPrintable(tab->text()));
        auto* quick = s.Frame().findChild<QuickViewPane*>();
        QVERIFY(quick);
        // The quick view's viewport must fit each of these two texts in the pane's font.
        for (const QString& text : {QStringLiteral("QuickAdd"), QStringLiteral("Help")})
            QVERIFY(quick->viewport()->width() >= quick->fontMetrics().horizontalAdvance(text));
    }

    // At 800 x 520 a week column has room beside the marker for the time alone: the title
    // goes on the lines below it, whole, instead of shrinking to "09:30 I…".
    void weekTitlesReadWholeAtTheSmallSize()
    {
        StartedApp s;
        s.AddMeeting("Interview"); // Tuesday 5 March 2024, 9:30
        QVERIFY(s.Start());
        s.Frame().resize(800, 520);
        QVERIFY(QTest::qWaitForWindowExposed(&s.Frame()));
        s.Frame().OnCommand(cmd::Week);
        auto* week = static_cast<CalendarWeekList*>(s.Page().List(ViewMode::Week)->Widget());
        QCoreApplication::processEvents();
        // The cell is scrolled into view first, so that the grab below covers the text painted in
        // it.
        const QModelIndex tuesday = week->model()->index(9, 3);
        week->scrollTo(tuesday);
        const QRect cell = week->visualRect(tuesday);
        // The font ListFont gives for this list, so the widths measured match the painting.
        const QFontMetrics fm(calpaint::ListFont(week, 11, false));
        const QString line = week->item(9, 3)->data(calpaint::LinesRole).toStringList().value(0);
        // Room left on the marker's line after the indent; the check below proves the first line
        // does not fit there, so the test covers the wrapping case and does not pass on a column
        // that is wide anyway.
        const int besideMarker =
            callayout::WeekLineRect(cell, 0).width() - callayout::kWeekTextIndent;
        QVERIFY2(fm.horizontalAdvance(line) > besideMarker, "the column is wide enough anyway");
        const QRect below = callayout::WeekLineRect(cell, 1);
        // The title must fit on the next line with two pixels to spare.
        QVERIFY(fm.horizontalAdvance(QStringLiteral("Interview")) < below.width() - 2);
        // Ink on the line below the marker's, where the title now stands.
        const QImage shot = week->viewport()->grab().toImage();
        // Counts pixels darker than grey 100 in the second line's rectangle; more than 10 shows
        // the title was painted there.
        int ink = 0;
        for (int x = below.left(); x < below.right() - 2; ++x)
            for (int y = below.top(); y < below.bottom(); ++y)
                ink += qGray(shot.pixel(x, y)) < 100;
        QVERIFY2(ink > 10, qPrintable(QString::number(ink)));
    }

    void draggingABarKeepsItsPercentage()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QSplitter* splitter = Splitter(s.Frame());
        QTRY_COMPARE(splitter->width(), 1000);
        // Handle 1 stands between the first and second columns; pressed at x 2 and released at x
        // 52, it moves the first bar 50 pixels, 150 to 200 at a width of 1000, which is 20%.
        QSplitterHandle* handle = splitter->handle(1);
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 10));
        QTest::mouseMove(handle, QPoint(52, 10));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(52, 10));
        QTRY_COMPARE(splitter->sizes()[0], 200);
        s.Frame().resize(800, 700);
        // After the resize the first column is 20% of 800 = 160, so the percentage is kept, not
        // the pixel width.
        QTRY_COMPARE(splitter->sizes()[0], 160);
    }

    // Columns: the view command, the picker's display format, the picker's text for the start date
    // and the caption's view name; 0 as command opens the meeting page instead.
    void pickerFormatFollowsTheView_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        // The locale's own long date (without the weekday) and a month with its year.
        QTest::newRow("agenda") << int(cmd::Agenda) << "MMMM yyyy"
                                << "March 2024"
                                << "Agenda";
        QTest::newRow("day") << int(cmd::DayList) << "MMMM d, yyyy"
                             << "March 5, 2024"
                             << "Day View";
        QTest::newRow("week") << int(cmd::Week) << "MMMM d, yyyy"
                              << "March 5, 2024"
                              << "Week View";
        QTest::newRow("month") << int(cmd::Month) << "MMMM yyyy"
                               << "March 2024"
                               << "Month View";
        QTest::newRow("detail") << 0 << "MMMM yyyy"
                                << "March 2024"
                                << "Detail View";
    }
    void pickerFormatFollowsTheView()
    {
        QFETCH(int, command);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        // At start the frame is in the day view: the long date format and the caption "Day View "
        // with its trailing space, as compared.
        QCOMPARE(s.Frame().PickerFormat(), QStringLiteral("MMMM d, yyyy"));
        QCOMPARE(Caption(s.Frame())->ViewName(), QStringLiteral("Day View "));
        // Month first, so that every row changes the format or keeps it on purpose.
        s.Frame().OnCommand(cmd::Month);
        if (command)
            s.Frame().OnCommand(command);
        else
            s.Frame().ShowMeetingDetail(key);
        QCOMPARE(s.Frame().PickerFormat(), format);
        QCOMPARE(s.Frame().Picker()->text(), text);
        QCOMPARE(Caption(s.Frame())->ViewName(), caption);
    }

    // Only the date is changed, so PickerValue and the page's date keep the 09:30 of the fixed
    // start time, giving 10 April 2024 09:30.
    void pickerKeepsItsTimeOfDay()
    {
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().Picker()->setDate(QDate(2024, 4, 10));
        QCOMPARE(s.Frame().PickerValue(), qul::DateTime::FromParts(2024, 4, 10, 9, 30));
        // Changing the date refills the calendar for it.
        QCOMPARE(s.Page().SelectedDate(), qul::DateTime::FromParts(2024, 4, 10, 9, 30));
    }

    // Reached by the keyboard the picker shows the short numeric date, whose parts a typed
    // date fills in order: over the month's name, digits went into the month and the date
    // landed on another day. Leaving it shows the view's form again; an emptied part gives
    // the old date back.
    void pickerTakesATypedDate_data()
    {
        // Columns: the locale, the view, a key pressed before typing (0 for none), the text typed,
        // the date expected and the text shown after focus leaves. "emptied" deletes a part and
        // types nothing, so 5 March 2024 comes back; "arrow" presses Up on the first part, the
        // month in the US short form, turning March 5 into April 5.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("day") << "en_US" << int(cmd::DayList) << 0 << "11/14/2026"
                             << QDate(2026, 11, 14) << "November 14, 2026";
        QTest::newRow("month") << "en_US" << int(cmd::Month) << 0 << "1/2/2025" << QDate(2025, 1, 2)
                               << "January 2025";
        QTest::newRow("german") << "de_DE" << int(cmd::Week) << 0 << "14.11.2026"
                                << QDate(2026, 11, 14) << "14. November 2026";
        QTest::newRow("emptied") << "en_US" << int(cmd::DayList) << int(Qt::Key_Delete) << ""
                                 << QDate(2024, 3, 5) << "March 5, 2024";
        QTest::newRow("arrow") << "en_US" << int(cmd::DayList) << int(Qt::Key_Up) << ""
                               << QDate(2024, 4, 5) << "April 5, 2024";
    }
    void pickerTakesATypedDate()
    {
        QFETCH(QString, locale);
        QFETCH(int, command);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        QFETCH(QString, shown);
        StartedApp s;
        QVERIFY(s.Start());
        QVERIFY(QTest::qWaitForWindowExposed(&s.Frame()));
        s.Frame().OnCommand(command);
        DatePicker* picker = s.Frame().Picker();
        picker->setLocale(QLocale(locale));
        picker->ShowFormFor(s.Page().Mode());
        // Focus goes to the find box first, so the picker then gains it by the Tab reason, the
        // keyboard path that switches it to the short numeric format checked next.
        Caption(s.Frame())->FindEdit()->setFocus(Qt::OtherFocusReason);
        picker->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(picker->hasFocus());
        QCOMPARE(picker->displayFormat(), dateforms::ShortDateFormat(QLocale(locale)));
        if (key)
            QTest::keyClick(picker, Qt::Key(key));
        QTest::keyClicks(picker, typed);
        // Return takes the typed date; moving focus to the find box afterwards turns the picker
        // back to the view's form, which the "shown" column checks.
        QTest::keyClick(picker, Qt::Key_Return);
        Caption(s.Frame())->FindEdit()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!picker->hasFocus());
        QCOMPARE(picker->date(), expected);
        QCOMPARE(picker->text(), shown);
        // The page's selected date follows the typed date, not only the picker's text.
        const qul::DateTime selected = s.Page().SelectedDate();
        QCOMPARE(QDate(selected.Year(), selected.Month(), selected.Day()), expected);
    }

    void updateRules_data()
    {
        // Columns: the view, whether the list has a selection, whether the meeting is gone, and
        // the expected state of Modify, Delete and Export Meeting, then of View and Add to Quick
        // View. The month view enables none even with a selection; the meeting page enables Modify
        // without one but not View; a gone meeting turns all of them off, even under a mark.
        QTest::addColumn<ViewMode>("mode");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("modifyDelete");
        QTest::addColumn<bool>("viewPin");
        QTest::newRow("agenda with mark") << ViewMode::Agenda << true << false << true << true;
        QTest::newRow("agenda without mark")
            << ViewMode::Agenda << false << false << false << false;
        QTest::newRow("day with a meeting selected")
            << ViewMode::Day << true << false << true << true;
        QTest::newRow("day without") << ViewMode::Day << false << false << false << false;
        QTest::newRow("week with a meeting selected")
            << ViewMode::Week << true << false << true << true;
        QTest::newRow("to-dos with a row") << ViewMode::Todos << true << false << true << true;
        QTest::newRow("month") << ViewMode::Month << true << false << false << false;
        QTest::newRow("detail") << ViewMode::Detail << false << false << true << false;
        QTest::newRow("detail of a gone meeting")
            << ViewMode::Detail << false << true << false << false;
        QTest::newRow("agenda mark on a gone meeting")
            << ViewMode::Agenda << true << true << false << false;
    }
    // CommandEnabled is checked on a plain CommandState, without a window; Add is expected on in
    // every row.
    void updateRules()
    {
        QFETCH(ViewMode, mode);
        QFETCH(bool, selection);
        QFETCH(bool, gone);
        QFETCH(bool, modifyDelete);
        QFETCH(bool, viewPin);
        const CommandState state{.viewMode = mode, .listSelection = selection, .meetingGone = gone};
        QCOMPARE(CommandEnabled(cmd::Modify, state), modifyDelete);
        QCOMPARE(CommandEnabled(cmd::Delete, state), modifyDelete);
        QCOMPARE(CommandEnabled(cmd::ExportMeeting, state), modifyDelete);
        QCOMPARE(CommandEnabled(cmd::View, state), viewPin);
        QCOMPARE(CommandEnabled(cmd::AddToQuickView, state), viewPin);
        QVERIFY(CommandEnabled(cmd::Add, state));
    }

    // A pop-up's or key's target: the meeting commands follow its meeting, the others keep
    // the rules of the window (Export Meeting among them: it acts on the meeting shown).
    void updateRulesWithATarget_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("withMeeting");
        QTest::addColumn<bool>("withoutMeeting");
        QTest::newRow("Add") << int(cmd::Add) << true << true;
        QTest::newRow("Modify") << int(cmd::Modify) << true << false;
        QTest::newRow("View") << int(cmd::View) << true << false;
        QTest::newRow("Print Preview") << int(cmd::PrintPreview) << true << false;
        QTest::newRow("Export Meeting") << int(cmd::ExportMeeting) << false << false;
        QTest::newRow("Today") << int(cmd::Today) << true << true;
        QTest::newRow("Undo") << int(cmd::Undo) << false << false;
        QTest::newRow("Refresh") << int(cmd::Refresh) << true << true;
    }
    // In the day view, a target carrying a key stands for a meeting and one with an empty key for
    // none, both at the start time. Export Meeting is off either way, since it follows the meeting
    // shown and the day view shows none; with the state built here Undo stays off as well.
    void updateRulesWithATarget()
    {
        QFETCH(int, id);
        QFETCH(bool, withMeeting);
        QFETCH(bool, withoutMeeting);
        const CommandState day{.viewMode = ViewMode::Day};
        QCOMPARE(CommandEnabled(id, day, CommandTarget{"20240305093000", kStartTime}), withMeeting);
        QCOMPARE(CommandEnabled(id, day, CommandTarget{{}, kStartTime}), withoutMeeting);
    }

    void updateRulesOnTheWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("agenda, no mark") << int(cmd::Agenda) << false;
        QTest::newRow("day") << int(cmd::DayList) << false;
        QTest::newRow("week") << int(cmd::Week) << false;
        QTest::newRow("month") << int(cmd::Month) << false;
        QTest::newRow("detail") << 0 << true;
    }
    void updateRulesOnTheWindow()
    {
        QFETCH(int, command);
        QFETCH(bool, enabled);
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        // 0 opens the meeting page, the one row where Modify and Delete are on.
        if (command)
            s.Frame().OnCommand(command);
        else
            s.Frame().ShowMeetingDetail(key);
        QCOMPARE(s.Frame().Action(cmd::Modify)->isEnabled(), enabled);
        QCOMPARE(s.Frame().Action(cmd::Delete)->isEnabled(), enabled);
        QVERIFY(s.Frame().Action(cmd::Add)->isEnabled());
        // Delete in a view without a current meeting does nothing, not even ask.
        if (!enabled) {
            s.Frame().OnCommand(cmd::Delete);
            // The meeting's file is still there, and no question was answered to keep it.
            QVERIFY(QFileInfo::exists(s.MeetingFile(key)));
        }
    }

    void deleteFromDetailAsksThenGoesBackToTheAgenda_data()
    {
        // The answer given to the question, and whether the meeting's file should then be gone.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }
    void deleteFromDetailAsksThenGoesBackToTheAgenda()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        // Pinned first, so the test can check that a delete also takes the meeting out of the
        // quick view.
        s.Frame().AddToQuickView(key);
        s.Frame().ShowMeetingDetail(key);
        // Arms an answer for the next message box; the box's text lands in question, and the row's
        // button closes it.
        auto question = AnswerNextMessageBox(answer);
        s.Frame().OnCommand(cmd::Delete);
        // The question names the meeting, by title and date.
        QCOMPARE(*question,
                 QStringLiteral("Are you sure you want to delete the meeting \"Board\" of %1?")
                     .arg(QString::fromStdString(qul::DateTimeText(kStartTime))));
        // After Yes: the file is gone, the pin removed and the agenda shown with the calendar;
        // after No everything stays on the meeting page.
        QCOMPARE(!QFileInfo::exists(s.MeetingFile(key)), deleted);
        QCOMPARE(QuickViewList(s.Frame()).Contains(key), !deleted);
        QCOMPARE(s.Page().Mode(), deleted ? ViewMode::Agenda : ViewMode::Detail);
        QCOMPARE(Detail(s.Frame())->CalendarShown(), deleted);
    }

    void deleteThatCannotRemoveReportsAndKeeps()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        // A non-empty folder in place of the meeting file cannot be removed.
        QFile::remove(s.MeetingFile(key));
        QDir().mkpath(s.MeetingFile(key) + QStringLiteral("/inside"));
        s.Frame().ShowMeetingDetail(key);
        // A pointer to a pointer: the outer one exists now, the inner one is set only when the
        // question box shows, where a second answer is armed for the error box that follows the
        // click on Yes.
        auto failure = std::make_shared<std::shared_ptr<QString>>();
        AnswerNextModal([failure](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            *failure = AnswerNextMessageBox(QMessageBox::Ok);
            box->button(QMessageBox::Yes)->click();
        });
        s.Frame().OnCommand(cmd::Delete);
        // Non-null only if the question box was shown at all.
        QVERIFY(*failure);
        // The one failure form: what failed, then the path and the reason.
        const QStringList lines = (*failure)->split(QLatin1Char('\n'));
        // The error's lines: what failed, a line not checked, the path of the meeting file and a
        // reason that is not empty.
        QCOMPARE(lines.value(0), QStringLiteral("The meeting could not be deleted."));
        QCOMPARE(lines.value(2), s.MeetingFile(key));
        QVERIFY(!lines.value(3).isEmpty());
        QVERIFY(s.Store().Contains(key));
        QCOMPARE(s.Page().Mode(), ViewMode::Detail);
    }

    // The copy a delete moved aside and could not remove is named once, so that the user can
    // remove it; the meeting is gone all the same.
    void deleteThatLeavesACopyAsideNamesIt()
    {
        // Declared before s, so it is destroyed after the application that uses it.
        KeepsAsideSink sink;
        StartedApp s;
        // Replaces the application with one writing through the sink that refuses to remove the
        // copies set aside.
        s.app = std::make_unique<Application>(s.clock, sink);
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        auto told = std::make_shared<std::shared_ptr<QString>>();
        AnswerNextModal([told](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            *told = AnswerNextMessageBox(QMessageBox::Ok);
            box->button(QMessageBox::Yes)->click();
        });
        s.Frame().OnCommand(cmd::Delete);
        QVERIFY(*told);
        // The report may come later than the delete, so the test waits for its text.
        QTRY_VERIFY(!(*told)->isEmpty());
        // The copy set aside is a hidden file starting ".meeting"; exactly one must be left.
        const QStringList aside =
            QDir(s.work.path())
                .entryList({QStringLiteral(".meeting*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        const QStringList lines = (*told)->split(QLatin1Char('\n'));
        QVERIFY2(lines.value(0).startsWith(QStringLiteral("The meeting was deleted, but")),
                 qPrintable(**told));
        // Everything after the first two lines is the full path of that one copy.
        QCOMPARE(lines.mid(2), QStringList{QDir(s.work.path()).filePath(aside[0])});
        QVERIFY(!s.Store().Contains(key));
        QVERIFY(!QFileInfo::exists(s.MeetingFile(key)));

        // Told once: the reload that follows says nothing more.
        ShownMessageBoxes boxes;
        s.Frame().OnCommand(cmd::Refresh);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts, QStringList());
    }

    // StartedApp without an editor service: Add only shows that text, and the folder keeps no
    // file.
    void addWithoutEditorTellsAndCreatesNothing()
    {
        StartedApp s;
        QVERIFY(s.Start());
        auto text = AnswerNextMessageBox(QMessageBox::Ok);
        s.Frame().OnCommand(cmd::Add);
        QCOMPARE(*text, QStringLiteral("The meeting editor is not available in this build."));
        QCOMPARE(s.Store().Size(), size_t(0));
        QVERIFY(QDir(s.work.path()).entryList(QDir::Files).isEmpty());
    }

    void addCancelledLeavesNoFile_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::newRow("cancel") << false;
        QTest::newRow("finish") << true;
    }
    void addCancelledLeavesNoFile()
    {
        QFETCH(bool, finish);
        ScriptedEditor editor;
        editor.finish = finish;
        StartedApp s(&editor);
        const std::string shown = s.AddMeeting("Shown");
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(shown);
        // The new meeting takes the picker's day, 2 June 2024, not the meeting shown.
        s.Frame().Picker()->setDate(QDate(2024, 6, 2));
        // Opened at 09:30; two hours later a new meeting starts at the next quarter hour.
        s.clock.Advance(2 * 3600 + 7 * 60);
        s.Frame().OnCommand(cmd::Add);
        // A key is handed to the editor even when it is cancelled; then no file and no store entry
        // remain for it.
        QVERIFY(!editor.lastKey.empty());
        QCOMPARE(QFileInfo::exists(s.MeetingFile(editor.lastKey)), finish);
        QCOMPARE(s.Store().Contains(editor.lastKey), finish);
        if (finish) {
            // 09:30 plus 2 hours 7 minutes is 11:37, raised to the next quarter hour, 11:45, on
            // the picker's 2 June.
            QCOMPARE(s.Store().GetMeeting(editor.lastKey).dateTime,
                     qul::DateTime::FromParts(2024, 6, 2, 11, 45));
            // Back from the meeting page to the agenda of the new meeting's month.
            QCOMPARE(s.Page().Mode(), ViewMode::Agenda);
            QCOMPARE(s.Page().SelectedDate(), qul::DateTime::FromParts(2024, 6, 2, 11, 45));
            QCOMPARE(Caption(s.Frame())->ViewName(), QStringLiteral("Agenda"));
        } else {
            QCOMPARE(s.Page().Mode(), ViewMode::Detail);
        }
    }

    // Modify runs ScriptedEditor's rename; the pinned record and the meeting page must both show
    // the new title without a Refresh.
    void modifyRefreshesPinnedRecords()
    {
        ScriptedEditor editor;
        editor.finish = true;
        StartedApp s(&editor);
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        s.Frame().AddToQuickView(key);
        s.Frame().ShowMeetingDetail(key);
        s.Frame().OnCommand(cmd::Modify);
        QCOMPARE(editor.lastKey, key);
        QCOMPARE(QuickViewList(s.Frame()).Record(key).title, std::string("Renamed"));
        QVERIFY(Detail(s.Frame())->toPlainText().contains(QStringLiteral("Renamed")));
    }

    // The page moves to the day view on the new meeting's date, 1 July 2024 at 14:00.
    void quickAddTakesTheNewMeetingsDate()
    {
        ScriptedEditor editor;
        editor.finish = true;
        StartedApp s(&editor);
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::QuickAdd);
        QCOMPARE(s.Page().SelectedDate(), qul::DateTime::FromParts(2024, 7, 1, 14, 0));
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
    }

    // A title with markup must appear literally in the page's plain text, so it is shown as text
    // and not rendered; MeetingSummaryHtml called on its own must turn "<i>" into entities.
    void detailPageEscapesTheMeeting()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("<b>Plan</b> & budget");
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        QVERIFY(!Detail(s.Frame())->CalendarShown());
        QVERIFY(Detail(s.Frame())->toPlainText().contains(QStringLiteral("<b>Plan</b> & budget")));
        QVERIFY(MeetingSummaryHtml(QStringLiteral("<i>"), {}, {}, Qt::blue)
                    .contains(QStringLiteral("&lt;i&gt;")));
    }

    // The meeting page adds a fourth row to the quick view, "Export Meeting" at row 3; the week
    // view drops it back to three rows and keeps the start date.
    void viewSwitchDropsTheExportRow()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        QAbstractItemModel* rows = QuickView(s.Frame())->model();
        QVERIFY(QuickView(s.Frame())->ExportRowShown());
        QCOMPARE(rows->index(3, 0).data().toString(), QStringLiteral("Export Meeting"));
        s.Frame().OnCommand(cmd::Week);
        QVERIFY(!QuickView(s.Frame())->ExportRowShown());
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(s.Page().Mode(), ViewMode::Week);
        QVERIFY(s.Page().List(ViewMode::Week)->Widget()->isVisible());
        QVERIFY(!s.Page().List(ViewMode::Day)->Widget()->isVisible());
        QCOMPARE(s.Page().SelectedDate(), kStartTime);
    }

    // OpenDayView sets the view, the page's date, the picker's date and the long date format
    // together.
    void monthCellOpensTheDay()
    {
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Month);
        s.Frame().OpenDayView(qul::DateTime::FromParts(2024, 3, 20));
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
        QCOMPARE(s.Page().SelectedDate(), qul::DateTime::FromParts(2024, 3, 20));
        QCOMPARE(s.Frame().Picker()->date(), QDate(2024, 3, 20));
        QCOMPARE(s.Frame().PickerFormat(), QStringLiteral("MMMM d, yyyy"));
    }

    void navigationButtonsSendTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<ViewMode>("mode");
        QTest::newRow("Agenda") << "Agenda" << ViewMode::Agenda;
        QTest::newRow("Week") << "Week" << ViewMode::Week;
        QTest::newRow("Month") << "Month" << ViewMode::Month;
    }
    // Each navigation button is found by its label and must switch the page to its view.
    void navigationButtonsSendTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(ViewMode, mode);
        StartedApp s;
        QVERIFY(s.Start());
        QToolButton* b = Navigation(s.Frame())->Button(button);
        QVERIFY(b);
        b->click();
        QCOMPARE(s.Page().Mode(), mode);
    }

    // Each command hides its bar and unchecks its action; a second SearchResultBar shows the bar
    // again.
    void barsToggle()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QVERIFY(SearchBar(s.Frame())->isVisible());
        QCOMPARE(SearchBar(s.Frame())->windowTitle(), QStringLiteral("Search Results"));
        s.Frame().OnCommand(cmd::SearchResultBar);
        QVERIFY(!SearchBar(s.Frame())->isVisible());
        QVERIFY(!s.Frame().Action(cmd::SearchResultBar)->isChecked());
        s.Frame().OnCommand(cmd::SearchResultBar);
        QVERIFY(SearchBar(s.Frame())->isVisible());
        s.Frame().OnCommand(cmd::Toolbar);
        QVERIFY(!s.Frame().ToolBar()->isVisible());
        QVERIFY(!s.Frame().Action(cmd::Toolbar)->isChecked());
        s.Frame().OnCommand(cmd::StatusBar);
        QVERIFY(!s.Frame().statusBar()->isVisible());
        QVERIFY(!s.Frame().Action(cmd::StatusBar)->isChecked());
    }

    // Go with an empty find box clears earlier results and opens no box.
    void goWithEmptyTextDoesNothing()
    {
        StartedApp s;
        QVERIFY(s.Start());
        ResultList(s.Frame())->addItem(QStringLiteral("old"));
        Caption(s.Frame())->GoButton()->click();
        QCOMPARE(ResultList(s.Frame())->count(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Nothing starts and no box stops the user, but the status bar says why nothing happened.
    void synchronizeWithoutProgramSaysSo()
    {
        // An empty folder as the whole PATH, so no program of that name can be found.
        QTemporaryDir empty;
        const ScopedPath path(empty.path()); // no vdirsyncer either
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Synchronize);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(
            s.Frame().statusBar()->currentMessage(),
            QStringLiteral("Nothing to synchronize with: no synchronization program is set up."));
    }

    // With vdirsyncer installed and no program set up, Synchronize runs "vdirsyncer sync"
    // without holding the window, and says how it ended: in the status bar when it went well,
    // in the failure form with vdirsyncer's last line when not.
    void synchronizeRunsVdirsyncer_data()
    {
        // The script's exit status and the last line it writes to standard error.
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("reason"); // empty when the sync went well
        QTest::newRow("synchronized") << 0 << QString();
        QTest::newRow("failed") << 1 << QStringLiteral("error: Unknown storage type: caldav2");
    }
    void synchronizeRunsVdirsyncer()
    {
        QFETCH(int, exitStatus);
        QFETCH(QString, reason);
        QTemporaryDir bin;
        const QString args = bin.filePath(QStringLiteral("args"));
        const QString release = bin.filePath(QStringLiteral("release"));
        // A stand-in that records its arguments, then waits until the test lets it end.
        QFile fake(bin.filePath(QStringLiteral("vdirsyncer")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // The script writes its arguments to args, polls every 0.05 s until release exists, then
        // writes two lines to standard error and exits with the row's status.
        fake.write(QStringLiteral("#!/bin/sh\necho \"$*\" > '%1'\n"
                                  "while [ ! -e '%2' ]; do /bin/sleep 0.05; done\n"
                                  "echo 'Syncing calendar' >&2\necho '%3' >&2\nexit %4\n")
                       .arg(args, release, reason, QString::number(exitStatus))
                       .toUtf8());
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const ScopedPath path(bin.path());
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Synchronize);
        QCOMPARE(s.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Started vdirsyncer sync to synchronize"));
        QVERIFY(!QApplication::activeModalWidget());
        // The arguments file shows that the script has started and is now waiting.
        QTRY_VERIFY(QFile::exists(args));
        // Running still, and the window answers: a second press does not start another.
        s.Frame().OnCommand(cmd::Synchronize);
        QCOMPARE(s.Frame().statusBar()->currentMessage(),
                 QStringLiteral("The synchronization is still running."));
        // On the failure row the box is armed before the script is released, so the answer is
        // ready when the error appears.
        auto text =
            exitStatus == 0 ? std::shared_ptr<QString>() : AnswerNextMessageBox(QMessageBox::Ok);
        // Creating the release file lets the script end.
        QFile(release).open(QIODevice::WriteOnly);
        if (exitStatus == 0) {
            QTRY_COMPARE(s.Frame().statusBar()->currentMessage(),
                         QStringLiteral("Synchronized with vdirsyncer sync"));
        } else {
            QTRY_VERIFY(!text->isEmpty());
            // The failure form: heading, an empty line, the command, then only the last of the
            // script's two error lines.
            QCOMPARE(text->split(QLatin1Char('\n')),
                     (QStringList{QStringLiteral("The synchronization failed."), QString(),
                                  QStringLiteral("vdirsyncer sync"), reason}));
        }
        QFile recorded(args);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QCOMPARE(recorded.readAll(), QByteArray("sync\n"));
    }

    // The Preference dialog keeps the server, the user, the program and its arguments in the
    // settings; the password goes to the keyring on secret-tool's standard input and nowhere
    // else: not the settings, not the configuration written for vdirsyncer, no argument list.
    void preferenceKeepsTheServerAndNeverWritesThePassword()
    {
        // The secret-tool script writes its arguments one per line to seen.args and its standard
        // input to seen.input.
        QTemporaryDir bin;
        const QString seen = bin.filePath(QStringLiteral("seen"));
        WriteScript(
            bin.filePath(QStringLiteral("secret-tool")),
            QStringLiteral("printf '%s\\n' \"$@\" > '%1.args'\ncat > '%1.input'\n").arg(seen));
        // The system folders follow the script's folder, so the cat the script runs is found.
        const ScopedPath path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
        StartedApp s;
        QVERIFY(s.Start());
        // A password with spaces, quotes and digits, to check it arrives unchanged on standard
        // input.
        const QString password = QStringLiteral("pa55 \"word\" 9");
        auto refused = std::make_shared<std::shared_ptr<QString>>();
        // A modal that is not the Preference dialog is closed and left alone.
        AnswerNextModal([password, refused](QWidget* w) {
            auto* dlg = qobject_cast<PreferenceDlg*>(w);
            if (!dlg) {
                w->close();
                return;
            }
            const auto field = [dlg](const char* name) {
                return dlg->findChild<QLineEdit*>(QLatin1String(name));
            };
            // The ftp address is refused: the box is armed before the first accept, and the dialog
            // must stay open; the https address with spaces around it is accepted next.
            field("server")->setText(QStringLiteral("ftp://dav.example.org/"));
            field("user")->setText(QStringLiteral("ana"));
            field("password")->setText(password);
            field("arguments")->setText(QStringLiteral("--quiet \"two words\""));
            dlg->findChild<QCheckBox*>(QStringLiteral("publish"))->setChecked(true);
            // An address vdirsyncer cannot use keeps the dialog open.
            *refused = AnswerNextMessageBox(QMessageBox::Ok);
            dlg->accept();
            QVERIFY(dlg->isVisible());
            field("server")->setText(QStringLiteral(" https://dav.example.org/dav/ "));
            dlg->accept();
        });
        s.Frame().OnCommand(cmd::Preference);
        QVERIFY((*refused)->contains(QStringLiteral("http://")));
        // What the settings hold: no program, the arguments as typed, the server without the
        // spaces around it, the user and the publish box ticked.
        const settings::SyncSettings expected{{},
                                              QStringLiteral("--quiet \"two words\""),
                                              QStringLiteral("https://dav.example.org/dav/"),
                                              QStringLiteral("ana"),
                                              true};
        QCOMPARE(settings::ReadSyncSettings(), expected);

        QFile input(seen + QStringLiteral(".input"));
        QVERIFY(input.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(input.readAll()), password);
        QFile args(seen + QStringLiteral(".args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QString arguments = QString::fromUtf8(args.readAll());
        QVERIFY(arguments.startsWith(QStringLiteral("store\n")));
        // secret-tool is called with store, then the attribute pairs: the server's host alone,
        // without scheme or path, and the user.
        QVERIFY(arguments.contains(QStringLiteral("\nserver\ndav.example.org\nuser\nana\n")));
        const QString config =
            s.sandbox.ConfigDir() + QStringLiteral("/quillory/vdirsyncer/config");
        QVERIFY(QFile::exists(config));
        // "pa55" must appear in none of the settings file, the vdirsyncer configuration and
        // secret-tool's arguments.
        for (const QString& file : {s.sandbox.IniPath(), config, seen + QStringLiteral(".args")}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("pa55"), qPrintable(file));
        }
    }

    // A program set instead of vdirsyncer is started with the arguments written for it, split
    // as a shell splits them; one that cannot be started says so, and nothing says "Started".
    void synchronizeStartsTheProgramSetWithItsArguments()
    {
        QTemporaryDir bin;
        const QString args = bin.filePath(QStringLiteral("args"));
        // A program path with a space in it, which must still start as one program.
        const QString program = bin.filePath(QStringLiteral("sync tool"));
        WriteScript(program, QStringLiteral("printf '%s\\n' \"$@\" > '%1'\n").arg(args));
        StartedApp s;
        // The quoted pair stays one argument, while "a;b" and "$HOME" arrive literally, not run or
        // expanded by a shell, as the recorded lines show.
        settings::WriteSyncSettings(
            {program, QStringLiteral("--now \"two words\" a;b $HOME"), {}, {}, false});
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Synchronize);
        QCOMPARE(s.Frame().statusBar()->currentMessage(),
                 QStringLiteral("Started %1 to synchronize").arg(program));
        // Waits until the script has written its arguments.
        QTRY_VERIFY(QFileInfo(args).size() > 0);
        QFile recorded(args);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QCOMPARE(recorded.readAll(), QByteArray("--now\ntwo words\na;b\n$HOME\n"));

        // Cleared, so the later check sees only what the failed start wrote.
        s.Frame().statusBar()->clearMessage();
        const QString missing = bin.filePath(QStringLiteral("no such program"));
        settings::WriteSyncSettings({missing, {}, {}, {}, false});
        auto text = AnswerNextMessageBox(QMessageBox::Ok);
        s.Frame().OnCommand(cmd::Synchronize);
        QTRY_VERIFY(!text->isEmpty());
        QVERIFY(text->startsWith(QStringLiteral("The synchronization could not be started.")));
        QVERIFY(text->contains(missing));
        QVERIFY(!s.Frame().statusBar()->currentMessage().startsWith(QStringLiteral("Started")));
    }

    // With a server set up, Synchronize runs vdirsyncer on the program's own configuration:
    // discover the first time, then sync, and tells in the status bar when it is done.
    void synchronizeWithTheServerDiscoversThenSyncs()
    {
        QTemporaryDir bin;
        const QString calls = bin.filePath(QStringLiteral("calls"));
        // The script appends each call's arguments to calls and reads its standard input to the
        // end.
        WriteScript(bin.filePath(QStringLiteral("vdirsyncer")),
                    QStringLiteral("echo \"$*\" >> '%1'\ncat > /dev/null\n").arg(calls));
        const ScopedPath path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
        StartedApp s;
        settings::WriteSyncSettings(
            {{}, {}, QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("ana"), false});
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Synchronize);
        QTRY_COMPARE(s.Frame().statusBar()->currentMessage(),
                     QStringLiteral("Synchronized with http://127.0.0.1:9/"));
        const QString config =
            s.sandbox.ConfigDir() + QStringLiteral("/quillory/vdirsyncer/config");
        QFile recorded(calls);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        // Two calls in order, discover then sync, each given the program's own configuration with
        // -c.
        QCOMPARE(QString::fromUtf8(recorded.readAll()),
                 QStringLiteral("-c %1 discover\n-c %1 sync\n").arg(config));
    }

    void commandsOfTheMenusAndToolbar_data()
    {
        // Columns: the command, its text with its mnemonic, whether a menu holds it and its key,
        // where an empty key means no shortcut at all.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<QKeySequence>("key"); // empty for none
        const QKeySequence none;
        const struct {
            int id;
            const char* text;
            bool inMenu;
            QKeySequence key;
        } rows[] = {
            {cmd::Add, "&Add", true, Qt::CTRL | Qt::Key_N},
            {cmd::Modify, "M&odify", true, Qt::CTRL | Qt::Key_E},
            {cmd::Delete, "&Delete", true, Qt::Key_Delete},
            {cmd::View, "&View", true, Qt::CTRL | Qt::Key_O},
            {cmd::AddToQuickView, "Add to &Quick View", true, none},
            {cmd::ImportFromOutlook, "&Import Meetings From Calendar", true, none},
            {cmd::ExportMeeting, "&Export Meeting", true, none},
            {cmd::Refresh, "&Refresh", true, Qt::Key_F5},
            {cmd::Synchronize, "&Synchronize", true, none},
            {cmd::Preference, "&Preference", true, none},
            {cmd::Agenda, "&Agenda", true, Qt::CTRL | Qt::Key_1},
            {cmd::DayList, "&Day List", true, Qt::CTRL | Qt::Key_2},
            {cmd::Week, "&Week", true, Qt::CTRL | Qt::Key_3},
            {cmd::Month, "&Month", true, Qt::CTRL | Qt::Key_4},
            {cmd::Previous, "&Previous", true, Qt::ALT | Qt::Key_Left},
            {cmd::Today, "Toda&y", true, Qt::ALT | Qt::Key_Home},
            {cmd::Next, "&Next", true, Qt::ALT | Qt::Key_Right},
            {cmd::SearchResultBar, "Search &Result Bar", true, none},
            {cmd::Style2003, "Style &2003", true, none},
            {cmd::StyleXP, "Style &XP", true, none},
            {cmd::StyleSystem, "System &Colours", true, none},
            {cmd::Toolbar, "&Toolbar", true, none},
            {cmd::StatusBar, "&Status Bar", true, none},
            {cmd::Help, "&Help", true, Qt::Key_F1},
            {cmd::Website, "Quillory &Website", true, none},
            {cmd::About, "&About Quillory...", true, none},
            {cmd::Exit, "E&xit", true, Qt::CTRL | Qt::Key_Q},
            {cmd::QuickAdd, "&Quick Add", false, Qt::CTRL | Qt::SHIFT | Qt::Key_N}, // toolbar only
        };
        // Each row is named by its action's text.
        for (const auto& r : rows)
            QTest::newRow(r.text) << r.id << QString::fromLatin1(r.text) << r.inMenu << r.key;
    }
    void commandsOfTheMenusAndToolbar()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, inMenu);
        QFETCH(QKeySequence, key);
        StartedApp s;
        QVERIFY(s.Start());
        QAction* action = s.Frame().Action(id);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        bool found = false;
        // Only the actions of each top-level menu are searched, not those of submenus.
        for (QAction* top : s.Frame().menuBar()->actions())
            found = found || top->menu()->actions().contains(action);
        QCOMPARE(found, inMenu);
        // A platform may add keys of its own to the standard ones.
        if (key.isEmpty())
            QVERIFY(action->shortcuts().isEmpty());
        else
            QVERIFY(action->shortcuts().contains(key));
    }

    void toolbarButtonsInOrder()
    {
        StartedApp s;
        QVERIFY(s.Start());
        constexpr int kSeparator = 0;
        constexpr int kPicker = -1;
        QList<int> order;
        // A separator is 0 and an action carries its command id as data; the one action without
        // data is taken as the date picker, -1.
        for (QAction* a : s.Frame().ToolBar()->actions())
            order << (a->isSeparator()      ? kSeparator
                      : a->data().isValid() ? a->data().toInt()
                                            : kPicker);
        QCOMPARE(order, (QList<int>{kPicker,         cmd::Previous, cmd::Today,
                                    cmd::Next,       kSeparator,    cmd::Add,
                                    cmd::QuickAdd,   cmd::Modify,   cmd::Delete,
                                    cmd::View,       kSeparator,    cmd::AddToQuickView,
                                    cmd::RunMeeting, kSeparator,    cmd::Synchronize,
                                    kSeparator,      cmd::Refresh,  cmd::Preference,
                                    kSeparator,      cmd::Help,     cmd::About}));
        QVERIFY(s.Frame().Picker()->width() >= 140);
    }

    void findKeyReachesTheFindBoxFromAnywhere()
    {
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.Frame()));
        // Alt+F opens the File menu wherever the focus is, the caption bar included.
        for (QWidget* from : {s.Page().List(ViewMode::Day)->Widget(),
                              static_cast<QWidget*>(Caption(s.Frame())->GoButton())}) {
            from->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
            // The menu opens through the event loop, so the test waits for the pop-up.
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QVERIFY(menu->actions().contains(s.Frame().Action(cmd::Preference)));
            // Closed and waited for, so the next round starts with no pop-up open.
            menu->close();
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        // Ctrl+F and the label's Alt+I reach the find box from anywhere.
        for (const auto& [key, modifier] :
             {std::pair{Qt::Key_F, Qt::ControlModifier}, std::pair{Qt::Key_I, Qt::AltModifier}}) {
            s.Page().List(ViewMode::Day)->Widget()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), key, modifier);
            QTRY_COMPARE(QApplication::focusWidget(), Caption(s.Frame())->FindEdit());
            QVERIFY(!QApplication::activePopupWidget());
        }
        // Ctrl+F must reach the find box from the day list, the quick view and the result list
        // alike.
        for (QWidget* from :
             {s.Page().List(ViewMode::Day)->Widget(), static_cast<QWidget*>(QuickView(s.Frame())),
              static_cast<QWidget*>(ResultList(s.Frame()))}) {
            from->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
            QTRY_COMPARE(QApplication::focusWidget(), Caption(s.Frame())->FindEdit());
        }
        QVERIFY(!QApplication::activePopupWidget());
    }

    void statusMessageReturnsToReady()
    {
        StartedApp s;
        QVERIFY(s.Start());
        // The frame shows "Ready" once the message is cleared, rather than an empty bar.
        s.Frame().statusBar()->clearMessage();
        QCOMPARE(s.Frame().statusBar()->currentMessage(), QStringLiteral("Ready"));
    }

    void aboutShowsItsPicture()
    {
        StartedApp s;
        QVERIFY(s.Start());
        auto seen = std::make_shared<bool>(false);
        // Checks for the picture label at 150 by 150 and accepts the dialog, so OnCommand returns.
        AnswerNextModal([seen](QWidget* w) {
            auto* picture = w->findChild<QLabel*>(QStringLiteral("aboutPicture"));
            *seen = picture && picture->pixmap().size() == QSize(150, 150);
            static_cast<QDialog*>(w)->accept();
        });
        s.Frame().OnCommand(cmd::About);
        QVERIFY(*seen);
    }
};

// QTEST_MAIN builds the application and runs every private slot in order; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
