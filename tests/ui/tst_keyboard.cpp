// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard use of the main window and the dialogs: unique "&" letters, a Tab order that
// follows the window and that Tab and Shift+Tab both leave from every control, the editor's
// pages too, and a visible focus on every control Tab reaches, in every look.

#include "core/import/NotesStore.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/ui/OneMeetingFolder.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/TodoListView.h"
#include "ui/common/FocusOutline.h"
#include "ui/common/ImportListDlg.h"
#include "ui/common/Theme.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/NavigationBar.h"

#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <span>

using namespace qul::uitest;

namespace {

QString NameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Presses Tab (or Shift+Tab) round the chain of the active window from its focus widget
// until the focus is back there. Each control is pictured while it has the focus and again
// once the key has moved on: `order` lists the controls in the order the key reached them,
// `unchanged` those whose two pictures are the same, so that nothing showed where the focus
// was; `unseen` those reached while hidden or disabled; `closed` says the focus came back.
struct TabWalk {
    QStringList order;
    QStringList unchanged;
    QStringList unseen;
    bool closed = false;
};
enum class Direction { Forward, Backward };
TabWalk WalkTabChain(Direction direction = Direction::Forward, int mostSteps = 60)
{
    TabWalk walk;
    QWidget* start = QApplication::focusWidget();
    QWidget* last = nullptr;
    bool left = false;
    for (int step = 0; step < mostSteps; ++step) {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            break;
        if (left && w == start) {
            walk.closed = true;
            break;
        }
        left = left || w != start;
        // A control with fields of its own (the date picker) keeps the focus for a few Tabs.
        if (w != last) {
            walk.order << NameOf(w);
            if (!w->isVisible() || !w->isEnabled() || w->window() != start->window())
                walk.unseen << NameOf(w);
        }
        last = w;
        const QImage focused = w->grab().toImage();
        if (direction == Direction::Forward)
            QTest::keyClick(w, Qt::Key_Tab);
        else
            QTest::keyClick(w, Qt::Key_Tab, Qt::ShiftModifier);
        if (QApplication::focusWidget() != w && w->grab().toImage() == focused)
            walk.unchanged << NameOf(w);
    }
    return walk;
}

// The stops of a walk back, in the order of the walk forward from the same start.
QStringList Reversed(const TabWalk& back)
{
    QStringList order = back.order.mid(0, 1);
    for (qsizetype i = back.order.size() - 1; i > 0; --i)
        order << back.order[i];
    return order;
}

// Every Tab stop has been left once with the window's keyboard-focus look on, so that the
// pictures taken next compare focus against no focus.
void TabOnceRound()
{
    WalkTabChain();
}

bool ShowAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

using DialogMaker = std::function<QDialog*()>;

// The dialogs outside the meeting editor, each as the program opens it.
const struct {
    const char* name;
    DialogMaker make;
} kDialogs[] = {
    {"Preference at first start",
     [] { return new PreferenceDlg(PreferenceDlg::FirstStart, std::string()); }},
    {"Preference",
     [] { return new PreferenceDlg(PreferenceDlg::Change, std::string("/tmp/Meeting Files")); }},
    {"About", [] { return new AboutDlg; }},
    {"Advanced Search",
     [] {
         return new AdvanceSearchDlg(qul::SearchOptions::Initial(kStartTime),
                                     QStringLiteral("budget"));
     }},
    {"Advanced Search with a date range",
     [] {
         qul::SearchOptions options = qul::SearchOptions::Initial(kStartTime);
         options.dateRange = 1;
         return new AdvanceSearchDlg(options, QStringLiteral("budget"));
     }},
    {"Export Meeting", [] { return new ExportMeetingDlg; }},
    {"Import notes",
     [] {
         auto* dlg = new ImportListDlg(ImportListDlg::Notes, nullptr);
         dlg->AddRow(QStringLiteral("Bring the forecast"), std::string("n1"));
         return dlg;
     }},
    {"Import contacts",
     [] {
         auto* dlg = new ImportListDlg(ImportListDlg::Contacts, nullptr);
         dlg->AddRow(QStringLiteral("Ada Lovelace"), std::string("c1"));
         return dlg;
     }},
    {"Import meetings",
     [] {
         auto* dlg = new ImportListDlg(ImportListDlg::Meetings, nullptr);
         dlg->AddRow(QStringLiteral("Board meeting"), QStringLiteral("03/05/24 09:30"));
         return dlg;
     }},
};

// The main window on a few meetings, in a style and a view (Detail shows a meeting),
// with the search bar showing the results of a search.
struct KeyboardApp {
    StartedApp s;
    std::string key;

    bool Start(int style, int mode, bool withMeetings)
    {
        if (withMeetings) {
            key = s.AddMeeting("Budget review");
            qul::WriteItemFile<qul::TodoFormat>(s.work.path().toStdString(), key,
                                                {{"Send the report", qul::PriorityHigh, 0}});
            s.AddMeeting("Design sync", kStartTime.AddDays(2));
        }
        if (!s.Start())
            return false;
        const int looks[] = {cmd::Style2003, cmd::StyleXP, cmd::StyleSystem};
        s.Frame().OnCommand(looks[style]);
        const int views[] = {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month};
        if (ViewMode(mode) == ViewMode::Detail)
            s.Frame().ShowMeetingDetail(key);
        else if (ViewMode(mode) == ViewMode::Todos)
            s.Frame().OnCommand(cmd::TodoList);
        else
            s.Frame().OnCommand(views[mode]);
        Caption(s.Frame())->FindEdit()->setText(QStringLiteral("e"));
        Caption(s.Frame())->GoButton()->click();
        return true;
    }
    QWidget* Pane()
    {
        switch (s.Page().Mode()) {
        case ViewMode::Detail:
            return Detail(s.Frame());
        case ViewMode::Todos:
            return s.Page().Todos();
        default:
            return s.Page().List(s.Page().Mode())->Widget();
        }
    }
};

// Each view with meetings, and the agenda of a month without any, which has no row to show
// the focus on; with `todos`, the To-Dos view too.
// English, then German where the rows ask for both.
const std::pair<QString, const char*> kLanguages[] = {{QString(), ""}, {"de", "German, "}};

std::span<const std::pair<QString, const char*>> Languages(bool german)
{
    return std::span(kLanguages).first(german ? 2 : 1);
}

void AddStyleAndModeRows(bool german = false, bool todos = false, bool system = false)
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("meetings");
    QTest::addColumn<QString>("language");
    const char* const modes[] = {"agenda", "day", "week", "month", "meeting page"};
    for (const auto& [language, prefix] : Languages(german))
        for (const auto& [style, styleName] :
             {std::pair{int(Look::Style2003), "Style 2003"},
              std::pair{int(Look::StyleXP), "Style XP"}, std::pair{int(Look::System), "System"}}) {
            if (Look(style) == Look::System && !system)
                continue;
            for (int mode = int(ViewMode::Agenda); mode <= int(ViewMode::Detail); ++mode)
                QTest::addRow("%s%s, %s", prefix, styleName, modes[mode])
                    << style << mode << true << language;
            QTest::addRow("%s%s, empty agenda", prefix, styleName)
                << style << int(ViewMode::Agenda) << false << language;
            if (todos) {
                QTest::addRow("%s%s, to-dos", prefix, styleName)
                    << style << int(ViewMode::Todos) << true << language;
                QTest::addRow("%s%s, no to-dos", prefix, styleName)
                    << style << int(ViewMode::Todos) << false << language;
            }
        }
}

void AddStyleAndDialogRows(bool german = false)
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("language");
    for (const auto& [language, prefix] : Languages(german))
        for (const auto& [style, styleName] : {std::pair{int(Look::Style2003), "Style 2003"},
                                               std::pair{int(Look::StyleXP), "Style XP"}})
            for (int i = 0; i < int(std::size(kDialogs)); ++i)
                QTest::addRow("%s%s, %s", prefix, styleName, kDialogs[i].name)
                    << style << i << language;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetCurrentStyle(Look::Style2003); }

    // The letters of the menu bar, the caption bar and each folder of the navigation bar
    // together, and those within each menu, in English and in German.
    void mainWindowLettersAreUnique_data() { AddStyleAndModeRows(true, true); }
    void mainWindowLettersAreUnique()
    {
        QFETCH(int, style);
        QFETCH(int, mode);
        QFETCH(bool, meetings);
        QFETCH(QString, language);
        const LanguageScope shown(language);
        KeyboardApp k;
        QVERIFY(k.Start(style, mode, meetings));
        QVERIFY(ResultList(k.s.Frame())->isVisible());
        for (int folder = 0; folder < Navigation(k.s.Frame())->count(); ++folder) {
            Navigation(k.s.Frame())->setCurrentIndex(folder);
            QCOMPARE(MnemonicClashes(&k.s.Frame()), QStringList());
        }
    }

    void dialogLettersAreUnique_data() { AddStyleAndDialogRows(true); }
    void dialogLettersAreUnique()
    {
        QFETCH(int, style);
        QFETCH(int, dialog);
        QFETCH(QString, language);
        const LanguageScope shown(language);
        SetCurrentStyle(Look(style));
        const std::unique_ptr<QDialog> dlg(kDialogs[dialog].make());
        QVERIFY(ShowAndActivate(dlg.get()));
        QCOMPARE(MnemonicClashes(dlg.get()), QStringList());
    }

    // Tab goes round the window from the toolbar's date picker through the caption bar, the
    // navigation bar and the panes to the search results, and every stop shows the focus:
    // the To-Dos table showed none, with rows or without.
    void everyTabStopShowsItsFocus_data() { AddStyleAndModeRows(false, true, true); }
    void everyTabStopShowsItsFocus()
    {
        QFETCH(int, style);
        QFETCH(int, mode);
        QFETCH(bool, meetings);
        KeyboardApp k;
        QVERIFY(k.Start(style, mode, meetings));
        QVERIFY(ShowAndActivate(&k.s.Frame()));
        k.s.Frame().Picker()->setFocus();
        TabOnceRound();
        const TabWalk walk = WalkTabChain();
        // The To-Dos view's filters come before its table.
        const QStringList filters =
            k.s.Page().Mode() == ViewMode::Todos
                ? QStringList{"openOnly", "highOnly", "todoFilter", "ownerFilter", "todoTable"}
                : QStringList{NameOf(k.Pane())};
        const QStringList expected =
            QStringList{"datePicker", "find", "go",    "advancedSearch", "Agenda",
                        "Day",        "Week", "Month", "To-Dos"} +
            filters + QStringList{"quickView", "searchResults"};
        QCOMPARE(walk.order, expected);
        QCOMPARE(walk.unchanged, QStringList());
        QVERIFY(walk.closed);
    }

    // Neither Tab nor Shift+Tab is caught anywhere in the window: from the pane of each view
    // both come back to it, the one by the reverse of the other's way, and pass no control
    // that is hidden or disabled.
    void tabRingClosesBothWays_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("meetings");
        const char* const modes[] = {"agenda", "day", "week", "month", "meeting page", "to-dos"};
        for (int mode = int(ViewMode::Agenda); mode <= int(ViewMode::Todos); ++mode)
            QTest::addRow("%s", modes[mode]) << mode << true;
        QTest::addRow("empty agenda") << int(ViewMode::Agenda) << false;
        QTest::addRow("no to-dos") << int(ViewMode::Todos) << false;
    }
    void tabRingClosesBothWays()
    {
        QFETCH(int, mode);
        QFETCH(bool, meetings);
        KeyboardApp k;
        QVERIFY(k.Start(int(Look::Style2003), mode, meetings));
        QVERIFY(ShowAndActivate(&k.s.Frame()));
        QWidget* pane = ViewMode(mode) == ViewMode::Todos
                            ? static_cast<QWidget*>(k.s.Page().Todos()->Table())
                            : k.Pane();
        pane->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), pane);
        const TabWalk forward = WalkTabChain(Direction::Forward);
        QVERIFY2(forward.closed, qPrintable(forward.order.join(QLatin1Char(' '))));
        QCOMPARE(forward.unseen, QStringList());
        QVERIFY(forward.order.size() > 10);
        const TabWalk back = WalkTabChain(Direction::Backward);
        QVERIFY2(back.closed, qPrintable(back.order.join(QLatin1Char(' '))));
        QCOMPARE(back.unseen, QStringList());
        QCOMPARE(Reversed(back), forward.order);
    }

    // The same in the meeting editor, on each of its pages: from the page's tab both keys pass
    // through the page's own controls and the buttons and come back.
    void editorTabRingClosesBothWays()
    {
        OneMeetingFolder meeting(kStartTime, kStartTime);
        qul::MeetingStore& store = meeting.store;
        const std::string& key = meeting.key;
        qul::WriteItemFile<qul::TodoFormat>(meeting.Folder(), key,
                                            {{"Send the report", qul::PriorityHigh, 0}});
        qul::UnavailableCalendarStore calendar;
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, &calendar, &calendar},
                           nullptr);
        QVERIFY(ShowAndActivate(sheet.Window()));
        for (int page = 0; page < sheet.Tabs()->count(); ++page) {
            const QString name = sheet.Tabs()->tabText(page);
            sheet.Tabs()->setCurrentIndex(page);
            QTabBar* tabs = sheet.Tabs()->tabBar();
            tabs->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), tabs);
            const TabWalk forward = WalkTabChain(Direction::Forward, 100);
            QVERIFY2(forward.closed,
                     qPrintable(name + QLatin1String(": ") + forward.order.join(QLatin1Char(' '))));
            QVERIFY2(forward.unseen.isEmpty(), qPrintable(name + QLatin1String(": ") +
                                                          forward.unseen.join(QLatin1Char(' '))));
            QVERIFY2(forward.order.size() > 3, qPrintable(name));
            // Some stop lies on the page itself.
            bool onPage = false;
            for (QWidget* w : sheet.Tabs()->currentWidget()->findChildren<QWidget*>())
                onPage = onPage || forward.order.contains(NameOf(w));
            QVERIFY2(onPage, qPrintable(name));
            const TabWalk back = WalkTabChain(Direction::Backward, 100);
            QVERIFY2(back.closed,
                     qPrintable(name + QLatin1String(": ") + back.order.join(QLatin1Char(' '))));
            QCOMPARE(back.unseen, QStringList());
            QCOMPARE(Reversed(back), forward.order);
        }
        sheet.Window()->close();
    }

    // Every stop on every page of the editor shows the focus, in every look: lists with rows
    // and without, and the read-only boxes under them, which have no cursor to show it.
    void editorShowsTheFocusOnEveryPage_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("items");
        for (const auto& [style, styleName] :
             {std::pair{int(Look::Style2003), "Style 2003"},
              std::pair{int(Look::StyleXP), "Style XP"}, std::pair{int(Look::System), "System"}}) {
            QTest::addRow("%s, with items", styleName) << style << true;
            QTest::addRow("%s, empty", styleName) << style << false;
        }
    }
    void editorShowsTheFocusOnEveryPage()
    {
        QFETCH(int, style);
        QFETCH(bool, items);
        SetCurrentStyle(Look(style));
        OneMeetingFolder meeting(kStartTime, kStartTime);
        qul::MeetingStore& store = meeting.store;
        const std::string& key = meeting.key;
        const std::string folder = meeting.Folder();
        if (items) {
            qul::WriteItemFile<qul::AgendaFormat>(folder, key, {{kStartTime, "Opening"}});
            qul::WriteItemFile<qul::TodoFormat>(folder, key,
                                                {{"Send the report", qul::PriorityHigh, 0}});
            qul::WriteItemFile<qul::AttendeesFormat>(folder, key, {"Ada Lovelace"});
            qul::WriteItemFile<qul::MinutesFormat>(folder, key, {"Budget agreed"});
            qul::WriteItemFile<qul::DocumentsFormat>(folder, key, {{"Plan", "/tmp/plan.txt"}});
        }
        qul::UnavailableCalendarStore calendar;
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, &calendar, &calendar},
                           nullptr);
        QVERIFY(ShowAndActivate(sheet.Window()));
        QStringList unchanged;
        for (int page = 0; page < sheet.Tabs()->count(); ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            sheet.Tabs()->tabBar()->setFocus(Qt::TabFocusReason);
            TabOnceRound();
            for (const QString& stop : WalkTabChain().unchanged)
                unchanged << sheet.Tabs()->tabText(page) + QLatin1String(": ") + stop;
        }
        QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QLatin1Char('\n'))));
        // The frames drawn for them are no objects a screen reader meets.
        const QList<FocusOutline*> outlines = sheet.Window()->findChildren<FocusOutline*>();
        QVERIFY(!outlines.isEmpty());
        for (FocusOutline* outline : outlines) {
            QAccessibleInterface* area = QAccessible::queryAccessibleInterface(outline->parent());
            for (int c = 0; c < area->childCount(); ++c)
                QVERIFY(area->child(c)->object() != outline);
        }
        sheet.Window()->close();
    }

    void everyDialogControlShowsItsFocus_data() { AddStyleAndDialogRows(); }
    void everyDialogControlShowsItsFocus()
    {
        QFETCH(int, style);
        QFETCH(int, dialog);
        SetCurrentStyle(Look(style));
        const std::unique_ptr<QDialog> dlg(kDialogs[dialog].make());
        QVERIFY(ShowAndActivate(dlg.get()));
        TabOnceRound();
        const TabWalk walk = WalkTabChain();
        QVERIFY(!walk.order.isEmpty());
        QCOMPARE(walk.unchanged, QStringList());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
