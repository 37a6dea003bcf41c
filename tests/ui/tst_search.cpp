// SPDX-License-Identifier: GPL-3.0-or-later
// The find box, the Advanced Search dialog and the results bar on a started program.

#include "core/store/MeetingFiles.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/Commands.h"
#include "ui/common/Theme.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/search/SearchScopeText.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DetailView.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {

// Tuesday 5 March 2024 is the start; a meeting that day, one the next day, one in April.
struct Corpus {
    std::string budget; // "Budget review budget", with an agenda line holding "budget"
    std::string sync;   // "Team sync" in the "Budget room"
    std::string april;  // "Budget planning", agenda "Budget sheet"

    // Adds the three meetings through the started program, then writes the agenda files straight
    // into the work folder. Team sync gets its venue through a second, full update.
    explicit Corpus(StartedApp& s)
    {
        budget = s.AddMeeting("Budget review budget", DateTime::FromParts(2024, 3, 5, 10, 0));
        Meeting m;
        m.title = "Team sync";
        m.venue = "Budget room";
        m.dateTime = DateTime::FromParts(2024, 3, 6, 14, 0);
        // AddMeeting takes only a title and a time. The key it returns is set on m, and the whole
        // record, venue included, is written over the new one.
        sync = s.AddMeeting("Team sync", m.dateTime);
        m.key = sync;
        s.Store().UpdateMeeting(m);
        april = s.AddMeeting("Budget planning", DateTime::FromParts(2024, 4, 10, 9, 0));
        const std::string dir = s.work.path().toStdString();
        WriteItemFile<AgendaFormat>(dir, budget,
                                    {{DateTime::FromParts(2024, 3, 5, 10, 0), "Budget lines"}});
        WriteItemFile<AgendaFormat>(dir, april,
                                    {{DateTime::FromParts(2024, 4, 10, 9, 0), "Budget sheet"}});
    }
};

// The texts of every row in order, header and section rows included.
QStringList Rows(SearchResultList* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Only sets the text. The search runs on Go, on Enter, or from the dialog.
void Find(StartedApp& s, const QString& text)
{
    Caption(s.Frame())->FindEdit()->setText(text);
}

// Answers the next Advance Search dialog: the handler sets its controls, then Search or
// Cancel is clicked. The flag tells whether the dialog came.
std::shared_ptr<bool> AnswerNextSearchDlg(std::function<void(AdvanceSearchDlg*)> set, bool search)
{
    auto came = std::make_shared<bool>(false);
    // The handler runs once a modal window is up. Any window other than the search dialog is
    // closed and leaves the flag false, so the caller's check fails instead of hanging.
    AnswerNextModal([set, search, came](QWidget* w) {
        auto* dlg = qobject_cast<AdvanceSearchDlg*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        *came = true;
        // An empty function leaves the dialog as it opened.
        if (set)
            set(dlg);
        // The dialog is closed through its named buttons, as a user would close it: Search applies
        // what the handler set, Cancel drops it.
        dlg->findChild<QPushButton*>(search ? QStringLiteral("searchButton")
                                            : QStringLiteral("cancelButton"))
            ->click();
    });
    return came;
}

QCheckBox* Check(AdvanceSearchDlg* dlg, const char* name)
{
    return dlg->findChild<QCheckBox*>(QString::fromLatin1(name));
}

void TickOnly(AdvanceSearchDlg* dlg, const QStringList& names)
{
    // Each of the seven section boxes ends up ticked exactly when it is named, so an empty list
    // unticks them all.
    for (const char* name :
         {"details", "agenda", "attendees", "todo", "minutes", "documents", "notes"})
        Check(dlg, name)->setChecked(names.contains(QString::fromLatin1(name)));
}

// Runs the action and tells whether it opened a modal window (closed again at once). Nothing
// is left waiting for a later window.
bool OpensModal(const std::function<void()>& action)
{
    bool came = false;
    QTimer poll; // lives only as long as this call
    // While the action runs a modal loop, this tick sees the window, notes it and closes it, so
    // the action can return.
    QObject::connect(&poll, &QTimer::timeout, [&came] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            came = true;
            modal->close();
        }
    });
    poll.start(10);
    action();
    QApplication::processEvents(); // a request queued by the action runs here
    // false when no modal window was active at any tick during the action or during the single
    // processEvents after it.
    return came;
}

void DoubleClickRow(SearchResultList* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void columnLayout_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("onIcon");
        // With a 300-pixel column the icon spans x 284 to 300 inclusive, so 283 misses on the left
        // and 301 misses on the right.
        QTest::newRow("left of the icon") << 283 << false;
        QTest::newRow("icon's left edge") << 284 << true;
        QTest::newRow("icon's right edge") << 300 << true;
        QTest::newRow("past the column") << 301 << false;
    }
    void columnLayout()
    {
        QFETCH(int, x);
        QFETCH(bool, onIcon);
        // A 315-pixel list gives a 300-pixel column while the viewport is 313 wide. When a scroll
        // bar narrows the viewport to 296, the column shrinks to 296.
        QCOMPARE(search_layout::ColumnWidth(315, 313), 300);
        QCOMPARE(search_layout::ColumnWidth(315, 296), 296); // a vertical scroll bar is shown
        QCOMPARE(search_layout::OnAdvancedIcon(x, 300), onIcon);
    }

    void goSearchesWhatTheViewShows_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        // The title "Budget review budget" matches twice and its agenda line once, so the meeting
        // row counts 3.
        QTest::newRow("day view, every section")
            << int(cmd::DayList) << "budget"
            << QStringList{"Searching For the Text budget", "Budget review budget (3 Occurrences)",
                           "2 Occurrences found in the Title", "1 Occurrence found in the Agenda"};
        // The week from Sunday 3 March takes in the 6th, so Team sync's venue "Budget room" adds a
        // second meeting. The upper-case text finds the same words, so matching ignores case.
        QTest::newRow("week view adds the next day's venue")
            << int(cmd::Week) << "BUDGET"
            << QStringList{
                   "Searching For the Text BUDGET",    "Budget review budget (3 Occurrences)",
                   "2 Occurrences found in the Title", "1 Occurrence found in the Agenda",
                   "Team sync (1 Occurrence)",         "1 Occurrence found in the Venue"};
        // No meeting matches: the result is the header row and a single No Result Found row.
        QTest::newRow("a miss") << int(cmd::Month) << "zebra"
                                << QStringList{"Searching For the Text zebra", "No Result Found"};
    }
    void goSearchesWhatTheViewShows()
    {
        QFETCH(int, view);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        StartedApp s;
        QVERIFY(s.Start());
        // The corpus is added after Start, and the search still sees it.
        Corpus c(s);
        s.Frame().OnCommand(view);
        Find(s, text);
        Caption(s.Frame())->GoButton()->click();
        QCOMPARE(Rows(ResultList(s.Frame())), rows);
        // The search leaves no override cursor behind.
        QVERIFY(!QApplication::overrideCursor());
        // Enter in the find box runs the same search.
        ResultList(s.Frame())->ClearResults();
        QTest::keyClick(Caption(s.Frame())->FindEdit(), Qt::Key_Return);
        QCOMPARE(Rows(ResultList(s.Frame())), rows);
    }

    void scopeIsNamedInTheLocalesWords_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        const int day = int(SearchScope::Day), week = int(SearchScope::Week);
        const int month = int(SearchScope::Month), range = int(SearchScope::DateRange);
        QTest::newRow("day") << day << "en_US"
                             << "on Tuesday, March 5, 2024";
        // Weeks are named by their Sunday. 5 March 2024 is a Tuesday, so its week is the week of 3
        // March.
        QTest::newRow("week from its Sunday") << week << "en_US"
                                              << "in the week of March 3, 2024";
        // Only the date takes the locale's form; the words around it stay English.
        QTest::newRow("week in German") << week << "de_DE"
                                        << "in the week of 3. M\u00e4rz 2024";
        QTest::newRow("month") << month << "en_US"
                               << "in March 2024";
        QTest::newRow("agenda is its month") << int(SearchScope::Agenda) << "en_US"
                                             << "in March 2024";
        QTest::newRow("range") << range << "en_US"
                               << "in all meetings from March 5, 2024 to April 10, 2024";
        QTest::newRow("meeting") << int(SearchScope::Meeting) << "en_US"
                                 << "in the meeting \"Team sync\"";
    }
    void scopeIsNamedInTheLocalesWords()
    {
        QFETCH(int, scope);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        SearchOptions options;
        // The range fields are set for every row, but only the date-range row marks the request
        // advanced, with view mode 1. Every other scope passes its own value as the view mode.
        options.dateRange = 1;
        options.from = DateTime::FromParts(2024, 3, 5);
        options.to = DateTime::FromParts(2024, 4, 10);
        SearchRequest request;
        request.viewMode = scope == int(SearchScope::DateRange) ? 1 : scope;
        request.advanced = scope == int(SearchScope::DateRange);
        // Noon on Tuesday 5 March is the point every view-based scope is described from.
        request.pickerValue = DateTime::FromParts(2024, 3, 5, 12);
        QCOMPARE(
            DescribeSearchScope(CoverageOfRequest(options, request), "Team sync", QLocale(locale)),
            text);
    }

    void rowsCarryTheScopeTheDateAndTheMatchInContext()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The default locale is put back when the test ends, pass or fail, so later tests keep the
        // C locale.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        s.Frame().OnCommand(cmd::DayList);
        Find(s, "lines");
        Caption(s.Frame())->GoButton()->click();
        SearchResultList* list = ResultList(s.Frame());
        QCOMPARE(Rows(list),
                 (QStringList{"Searching For the Text lines", "Budget review budget (1 Occurrence)",
                              "1 Occurrence found in the Agenda"}));
        // The header row carries the scope text, the meeting row its date and time, and the
        // section row the match split into before, match and after. The agenda line "Budget lines"
        // gives "Budget ", "lines" and "".
        QCOMPARE(list->item(0)->data(SearchResultList::ScopeRole).toString(),
                 "on Tuesday, March 5, 2024");
        // The space before AM differs between locale data versions.
        const QString when = list->item(1)->data(SearchResultList::WhenRole).toString();
        QVERIFY2(when.startsWith("Tue 3/5/2024, 10:00") && when.endsWith("AM"), qPrintable(when));
        QCOMPARE(list->item(2)->data(SearchResultList::SnippetRole).toStringList(),
                 (QStringList{"Budget ", "lines", ""}));
        // A narrow bar still paints every row without running past its column.
        list->resize(200, 200);
        QVERIFY(!list->grab().isNull());
    }

    // Moving through the results with the arrow keys, a screen reader hears each row as the
    // list paints it: the meeting with its date, the section with the match in context.
    void arrowKeysAnnounceTheRowWithItsDateAndMatch()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        s.Frame().OnCommand(cmd::DayList);
        Find(s, "lines");
        Caption(s.Frame())->GoButton()->click();
        SearchResultList* list = ResultList(s.Frame());
        QCOMPARE(list->count(), 3);
        s.Frame().activateWindow();
        // The window is activated and the list focused first so the arrow keys reach it. QTRY
        // waits for the focus to arrive.
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->setCurrentRow(1);
        const QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
        // A fresh Announcements object for each key press keeps only the events that key caused.
        const auto heardAfter = [list](Qt::Key key) {
            const Announcements announced;
            QTest::keyClick(list, key);
            return announced.Focus();
        };

        // Down from row 1 reaches the section row, heard as its text, a comma, then the agenda
        // line in context. Its parent being the list's interface shows it is heard as an item of
        // the list.
        const QList<Announcements::Heard> down = heardAfter(Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(down.size(), 1);
        QCOMPARE(down[0].name, "1 Occurrence found in the Agenda, Budget lines");
        QCOMPARE(down[0].item->parent(), listInterface);

        // Up goes back to the meeting row, heard as its text and then its date. Only the start is
        // compared, because the end of the time differs between locale data versions.
        const QList<Announcements::Heard> up = heardAfter(Qt::Key_Up);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(up.size(), 1);
        QVERIFY2(up[0].name.startsWith("Budget review budget (1 Occurrence), Tue 3/5/2024, 10:00"),
                 qPrintable(up[0].name));
    }

    // The end of a search is heard: the focus goes to the results, which give the count of
    // meetings found; an empty Find box moves nothing.
    void aSearchThatEndsIsAnnounced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count");
        QTest::newRow("one meeting") << "lines"
                                     << "1 meeting found";
        QTest::newRow("none") << "nowhere to be found"
                              << "0 meetings found";
        QTest::newRow("empty box") << ""
                                   << "";
    }
    void aSearchThatEndsIsAnnounced()
    {
        QFETCH(QString, text);
        QFETCH(QString, count);
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        s.Frame().OnCommand(cmd::DayList);
        s.Frame().activateWindow();
        Caption(s.Frame())->FindEdit()->setFocus();
        QTRY_VERIFY(Caption(s.Frame())->FindEdit()->hasFocus());
        Find(s, text);
        SearchResultList* list = ResultList(s.Frame());
        // Listening starts before Enter so the focus change the search makes is caught.
        const Announcements announced;
        QTest::keyClick(Caption(s.Frame())->FindEdit(), Qt::Key_Return);
        // The list's description holds the meeting count, singular for one. The empty box leaves
        // it empty.
        QCOMPARE(list->accessibleDescription(), count);
        // An empty box starts no search, so the focus stays in the box.
        if (text.isEmpty()) {
            QVERIFY(Caption(s.Frame())->FindEdit()->hasFocus());
            return;
        }
        QVERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(!announced.Focus().isEmpty());
        // The last focus event heard is on the list itself, and it carries the same count as the
        // list's description.
        const QAccessibleInterface* heard = announced.Focus().last().item;
        QCOMPARE(heard, QAccessible::queryAccessibleInterface(list));
        QCOMPARE(heard->text(QAccessible::Description), count);
    }

    void goInTheDetailViewSearchesTheMeetingShown()
    {
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        // In the detail view only Team sync is searched. Its venue matches, and the two budget
        // meetings are left out.
        s.Frame().ShowMeetingDetail(c.sync);
        Find(s, "budget");
        Caption(s.Frame())->GoButton()->click();
        QCOMPARE(Rows(ResultList(s.Frame())),
                 (QStringList{"Searching For the Text budget", "Team sync (1 Occurrence)",
                              "1 Occurrence found in the Venue"}));
    }

    void emptyFindBoxStartsNothing()
    {
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        Find(s, "budget");
        Caption(s.Frame())->GoButton()->click();
        QVERIFY(ResultList(s.Frame())->count() > 0);
        // Emptying the box does not, by itself, clear the earlier results.
        Find(s, "");
        // Adv Search opens its dialog to take the text; searching there for nothing leaves
        // the list alone.
        auto came = AnswerNextSearchDlg({}, true);
        Caption(s.Frame())->AdvancedSearchButton()->click();
        QVERIFY(*came);
        QVERIFY(ResultList(s.Frame())->count() > 0);
        // Go on the empty box is what clears the list to 0 rows.
        Caption(s.Frame())->GoButton()->click();
        QCOMPARE(ResultList(s.Frame())->count(), 0);
    }

    void advancedSearchWithRangeAndSomeSections()
    {
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        Find(s, "budget");
        auto came = AnswerNextSearchDlg(
            [](AdvanceSearchDlg* dlg) {
                QCOMPARE(dlg->windowTitle(), QStringLiteral("Advanced Search"));
                QCOMPARE(dlg->Text(), QStringLiteral("budget"));
                auto* range = Check(dlg, "dateRange");
                QVERIFY(!range->isChecked());
                QVERIFY(dlg->findChild<QDateEdit*>(QStringLiteral("fromDate"))->isHidden());
                // Ticking the range box shows both date pickers, which were hidden.
                range->click();
                QVERIFY(!dlg->findChild<QDateEdit*>(QStringLiteral("fromDate"))->isHidden());
                QVERIFY(!dlg->findChild<QDateEdit*>(QStringLiteral("toDate"))->isHidden());
                dlg->findChild<QDateEdit*>(QStringLiteral("fromDate"))->setDate(QDate(2024, 3, 6));
                dlg->findChild<QDateEdit*>(QStringLiteral("toDate"))->setDate(QDate(2024, 4, 30));
                // Only agenda and notes are searched, and the text is changed to "Budget" in the
                // dialog.
                TickOnly(dlg, {"agenda", "notes"});
                dlg->findChild<QLineEdit*>(QStringLiteral("searchText"))
                    ->setText(QStringLiteral("Budget"));
            },
            true);
        Caption(s.Frame())->AdvancedSearchButton()->click();
        QVERIFY(*came);
        // 6 March to 30 April: the venue match of the 6th is not searched, the April agenda is.
        QCOMPARE(Rows(ResultList(s.Frame())),
                 (QStringList{"Searching For the Text Budget", "Budget planning (1 Occurrence)",
                              "1 Occurrence found in the Agenda"}));
        // The find box takes the text typed in the dialog.
        QCOMPARE(Caption(s.Frame())->FindText(), QStringLiteral("Budget"));

        // The options are written to Structure/Adv.Search and parsed back with kStartTime. They
        // must equal what the app holds.
        const SearchOptions stored = SearchOptions::FromProfileString(
            StoredValue("Structure/Adv.Search").toString().toStdString(), kStartTime);
        QCOMPARE(stored, s.app->SearchOptions());
        QCOMPARE(stored.dateRange, 1);
        QCOMPARE(stored.from.IsoDate(), std::string("2024-03-06"));
        QCOMPARE(stored.to.IsoDate(), std::string("2024-04-30"));
        QCOMPARE((std::vector<int>{stored.details, stored.agenda, stored.attendees, stored.todo,
                                   stored.minutes, stored.documents, stored.notes}),
                 (std::vector<int>{0, 1, 0, 0, 0, 0, 1}));

        // The dialog opens again on the stored values, the pickers shown.
        auto again = AnswerNextSearchDlg(
            [](AdvanceSearchDlg* dlg) {
                QVERIFY(Check(dlg, "dateRange")->isChecked());
                QVERIFY(!Check(dlg, "details")->isChecked());
                QVERIFY(Check(dlg, "notes")->isChecked());
                QCOMPARE(dlg->findChild<QDateEdit*>(QStringLiteral("fromDate"))->date(),
                         QDate(2024, 3, 6));
                QVERIFY(!dlg->findChild<QDateEdit*>(QStringLiteral("toDate"))->isHidden());
            },
            false);
        Caption(s.Frame())->AdvancedSearchButton()->click();
        QVERIFY(*again);
    }

    void advancedSearchWithoutRangeSearchesTheView()
    {
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        s.Frame().OnCommand(cmd::Week);
        Find(s, "budget");
        auto came =
            AnswerNextSearchDlg([](AdvanceSearchDlg* dlg) { TickOnly(dlg, {"details"}); }, true);
        Caption(s.Frame())->AdvancedSearchButton()->click();
        QVERIFY(*came);
        QCOMPARE(
            Rows(ResultList(s.Frame())),
            (QStringList{"Searching For the Text budget", "Budget review budget (2 Occurrences)",
                         "2 Occurrences found in the Title", "Team sync (1 Occurrence)",
                         "1 Occurrence found in the Venue"}));

        // No section ticked: nothing can be found.
        auto none = AnswerNextSearchDlg([](AdvanceSearchDlg* dlg) { TickOnly(dlg, {}); }, true);
        Caption(s.Frame())->AdvancedSearchButton()->click();
        QVERIFY(*none);
        QCOMPARE(Rows(ResultList(s.Frame())),
                 (QStringList{"Searching For the Text budget", "No Result Found"}));
    }

    void cancelChangesNothing()
    {
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        Find(s, "budget");
        Caption(s.Frame())->GoButton()->click();
        const QStringList before = Rows(ResultList(s.Frame()));
        // The rows and options are kept to show that Cancel leaves both unchanged.
        const SearchOptions options = s.app->SearchOptions();
        auto came = AnswerNextSearchDlg(
            [](AdvanceSearchDlg* dlg) {
                Check(dlg, "dateRange")->click();
                TickOnly(dlg, {"todo"});
                dlg->findChild<QLineEdit*>(QStringLiteral("searchText"))
                    ->setText(QStringLiteral("other"));
            },
            false);
        Caption(s.Frame())->AdvancedSearchButton()->click();
        QVERIFY(*came);
        QCOMPARE(Rows(ResultList(s.Frame())), before);
        QCOMPARE(Caption(s.Frame())->FindText(), QStringLiteral("budget"));
        QVERIFY(s.app->SearchOptions() == options);
        // Cancel writes nothing to the settings, and the plain Go search before it stored no
        // options either.
        QVERIFY(!StoredValue("Structure/Adv.Search").isValid());
    }

    void headerIconOpensTheAdvancedSearch()
    {
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        Find(s, "budget");
        Caption(s.Frame())->GoButton()->click();
        SearchResultList* list = ResultList(s.Frame());
        const QRect header = list->visualItemRect(list->item(0));
        // A click at the header's centre, away from the icon, opens no modal window.
        QVERIFY(!OpensModal(
            [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, header.center()); }));
        auto onIcon = AnswerNextSearchDlg({}, false);
        // A point half an icon inside the column's right edge, at the vertical middle of the
        // header row.
        const QPoint icon(header.left() + list->ColumnWidth() - search_layout::kIconSize / 2,
                          header.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, icon);
        // QTRY waits for the dialog, which may open only after the click returns.
        QTRY_VERIFY(*onIcon);
    }

    void doubleClickOpensTheMeeting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("opens");
        // Only Team sync matches "sync" in the week, so both its meeting row and its section row
        // open it.
        QTest::newRow("meeting row") << "sync" << 1 << true;
        QTest::newRow("section row") << "sync" << 2 << true;
        QTest::newRow("header") << "sync" << 0 << false;
        // Row 1 of a miss is the No Result Found row, which opens nothing. The header never opens
        // anything.
        QTest::newRow("no result") << "zebra" << 1 << false;
    }
    void doubleClickOpensTheMeeting()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(bool, opens);
        StartedApp s;
        QVERIFY(s.Start());
        Corpus c(s);
        s.Frame().OnCommand(cmd::Week);
        Find(s, text);
        Caption(s.Frame())->GoButton()->click();
        // Double-clicking a row that opens nothing leaves the week view in place.
        DoubleClickRow(ResultList(s.Frame()), row);
        if (opens) {
            QCOMPARE(s.Page().Mode(), ViewMode::Detail);
            QCOMPARE(Detail(s.Frame())->ShownKey(), c.sync);
        } else {
            QCOMPARE(s.Page().Mode(), ViewMode::Week);
        }
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
