// SPDX-License-Identifier: GPL-3.0-or-later
// Meetings written into the working folder by another program show in the open window.

#include "tests/support/TestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/common/Commands.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/CaptionBar.h"

using namespace qul;
using namespace qul::uitest;

namespace {
constexpr int kWithinASecond = 1000;

int MonthCount(CalendarPage& page)
{
    auto* list = static_cast<CalendarMonthList*>(page.List(ViewMode::Month)->Widget());
    int total = 0;
    for (int row = 0; row < list->rowCount(); ++row)
        for (int column = 0; column < list->columnCount(); ++column)
            total += list->item(row, column)->data(calpaint::CountRole).toInt();
    return total;
}

CalendarAgendaList* Agenda(CalendarPage& page)
{
    return static_cast<CalendarAgendaList*>(page.List(ViewMode::Agenda)->Widget());
}

// Another instance on the same folder, with a store of its own.
struct OtherProgram {
    MeetingStore store;
    OtherProgram(StartedApp& s) : store(s.work.path().toStdString(), s.clock) { store.LoadAll(); }
    std::string Add(const std::string& title, const DateTime& when)
    {
        Meeting m;
        m.title = title;
        m.dateTime = when;
        return store.CreateMeeting(m);
    }
};
} // namespace

class TestLiveReload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void addAndDeleteShowInTheMonthView()
    {
        StartedApp s;
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Month);
        QCOMPARE(MonthCount(s.Page()), 0);
        OtherProgram other(s);
        const std::string key = other.Add("Budget review", kStartTime);
        QTRY_COMPARE_WITH_TIMEOUT(MonthCount(s.Page()), 1, kWithinASecond);
        QVERIFY(s.Store().Contains(key));
        other.store.DeleteMeeting(key);
        QTRY_COMPARE_WITH_TIMEOUT(MonthCount(s.Page()), 0, kWithinASecond);
        QVERIFY(!s.Store().Contains(key));
    }

    void agendaKeepsItsSelectionThroughChanges()
    {
        StartedApp s;
        s.AddMeeting("First", kStartTime.AddDays(1));
        const std::string marked = s.AddMeeting("Second", kStartTime.AddDays(2));
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Agenda);
        CalendarAgendaList* agenda = Agenda(s.Page());
        QCOMPARE(agenda->Model().rowCount(), 2);
        QTest::mouseClick(agenda->viewport(), Qt::LeftButton, {},
                          agenda->visualRect(agenda->Model().index(1)).center());
        QCOMPARE(agenda->SelectionKey(), marked);

        // An earlier meeting moves the marked one down a row; the mark goes with it.
        OtherProgram other(s);
        other.Add("Earlier", kStartTime);
        QTRY_COMPARE_WITH_TIMEOUT(agenda->Model().rowCount(), 3, kWithinASecond);
        QCOMPARE(agenda->SelectionKey(), marked);
        QCOMPARE(agenda->currentIndex().row(), 2);

        // A new title of the marked meeting shows, and the mark stays on it.
        Meeting changed = other.store.GetMeeting(marked);
        changed.title = "Second, renamed";
        other.store.UpdateMeeting(changed);
        QTRY_COMPARE_WITH_TIMEOUT(agenda->Model().Rows()[2].title, changed.title, kWithinASecond);
        QCOMPARE(agenda->SelectionKey(), marked);
        QVERIFY(s.Frame().Action(cmd::Modify)->isEnabled());

        // The marked meeting removed: no mark is left to act on.
        other.store.DeleteMeeting(marked);
        QTRY_COMPARE_WITH_TIMEOUT(agenda->Model().rowCount(), 2, kWithinASecond);
        QCOMPARE(agenda->SelectionKey(), std::string());
    }

    // Item files another program writes after the load, new or over the old bytes, are found
    // by the next search: the index checked while loading follows the folder from then on.
    void searchFindsItemFilesWrittenAfterTheLoad()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Kept");
        const std::string dir = s.work.path().toStdString();
        WriteItemFile<AgendaFormat>(dir, key, {{kStartTime, "first point"}});
        QVERIFY(s.Start());
        QVERIFY(s.Store().HasIndex());
        s.Frame().OnCommand(cmd::Month);
        const auto found = [&](const QString& text) {
            QLineEdit* find = Caption(s.Frame())->FindEdit();
            find->setText(text);
            QTest::keyClick(find, Qt::Key_Return);
            QStringList rows;
            for (int i = 0; i < ResultList(s.Frame())->count(); ++i)
                rows << ResultList(s.Frame())->item(i)->text();
            return rows.contains(QStringLiteral("1 Occurrence found in the Agenda"));
        };
        QVERIFY(found(QStringLiteral("first point")));
        test::WriteInPlace(FilePath(dir, kAgendaFile, key),
                           EncodeItems<AgendaFormat>({{kStartTime, "quokka point"}}));
        QVERIFY(found(QStringLiteral("quokka")));
        QVERIFY(!found(QStringLiteral("first point")));
    }

    void shownMeetingFollowsItsFiles()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Shown");
        QVERIFY(s.Start());
        s.Frame().ShowMeetingDetail(key);
        QCOMPARE(s.Page().Mode(), ViewMode::Detail);
        OtherProgram other(s);
        other.store.DeleteMeeting(key);
        QTRY_COMPARE_WITH_TIMEOUT(s.Page().Mode(), ViewMode::Agenda, kWithinASecond);
    }
};

QTEST_MAIN(TestLiveReload)
#include "tst_livereload.moc"
