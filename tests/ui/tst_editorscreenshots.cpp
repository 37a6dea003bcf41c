// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/NotesStore.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/common/Theme.h"
#include "ui/editor/AgendaItemDlg.h"
#include "ui/editor/DocumentItemDlg.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/editor/QuickSheet.h"
#include "ui/editor/SelectIconDlg.h"
#include "ui/editor/TodoItemDlg.h"

#include <QAbstractItemView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

using namespace qul;

// Writes a PNG of every wizard page, every tab and every item dialog in both styles into the
// folder named by QUILLORY_SCREENSHOTS; without it CTest reports the program skipped.
class TestEditorScreenshots : public QObject {
    Q_OBJECT
public:
    // Runs before the application object exists, so when no output folder is named the whole
    // program can end as skipped before any window is opened.
    static void initMain() { qul::uitest::ExitSkippedWithoutScreenshotFolder(); }

private:
    // Output folder, read once in initTestCase; Save joins it with a slash, the picture's name and
    // ".png".
    QString m_out;
    // Both data rows build their store on this same folder, so the second row's meeting is created
    // beside the first one's.
    QTemporaryDir m_dir;
    // A fixed "now" keeps every run identical: the store is given this clock and the agenda dialog
    // takes its time from it.
    FixedClock m_clock{DateTime::FromParts(2006, 3, 15, 14, 30, 25)};
    // Passed for both calendar arguments of each sheet's context.
    UnavailableCalendarStore m_calendar;

    // Shows the widget, waits until it is really on screen, then processes pending events so
    // layout and painting finish before the grab. A failing QVERIFY here returns only from Save,
    // so the failure is recorded but the caller goes on to the next picture.
    void Save(QWidget* w, const QString& name)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        QVERIFY(w->grab().save(m_out + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Builds one meeting with long, multi-line texts and full item lists so the pages show crowded
    // layouts, writes every item file under the store's working directory keyed by the new
    // meeting, and returns that key.
    std::string MakeMeeting(MeetingStore& store)
    {
        Meeting m;
        m.title = "Quarterly budget review of the northern region with the steering committee";
        m.meetingId = "FIN-2006-Q1-017";
        m.dateTime = DateTime::FromParts(2006, 3, 15, 9, 0, 0);
        m.venue = "Board room, 4th floor, Harbour Street office";
        m.presidedBy = "Margarethe Lindqvist-Okonkwo";
        m.notes = "Bring the printed forecasts.\r\nThe auditors join after the break.\r\n"
                  "Catering is ordered for twelve people.";
        m.icon = 17;
        // The key returned here is what each item file written below is filed under.
        const std::string key = store.CreateMeeting(m);
        const std::string dir = store.WorkingDirectory();
        // Each agenda entry is a time and a text; the second text holds a line break and is long
        // enough to wrap.
        WriteItemFile<AgendaFormat>(
            dir, key,
            {{DateTime::FromParts(2006, 3, 15, 9, 0), "Welcome and apologies"},
             {DateTime::FromParts(2006, 3, 15, 9, 15),
              "Review of the first-quarter figures\r\nagainst the forecast of January, with "
              "the variance explained per department"},
             {DateTime::FromParts(2006, 3, 15, 10, 30), "R&D spending for the second half"},
             {DateTime::FromParts(2006, 3, 15, 11, 45), "Any other business"}});
        // Twelve attendees, more than a short list shows at once.
        WriteItemFile<AttendeesFormat>(
            dir, key,
            {"Margarethe Lindqvist-Okonkwo", "Tomasz Wiśniewski", "Aiko Tanaka", "Bram de Vries",
             "Chiara Esposito", "Daniel O'Connor", "Fatima Al-Sayed", "Henrik Johansson",
             "Ines Carvalho", "Jonas Berg", "Kwame Mensah", "Lucía Fernández"});
        WriteItemFile<TodoFormat>(
            dir, key,
            {{"Send the revised forecast to all department heads before Friday", 2, 0},
             {"Book the room for the next review", 0, 1},
             {"Ask the auditors for their\r\nwritten comments", 1, 0},
             {"Update the travel policy", 7, 0}});
        WriteItemFile<MinutesFormat>(
            dir, key,
            {"The figures of the first quarter were accepted.",
             "R&D asked for a larger share of the second-half budget;\r\nthe committee will "
             "decide at the next meeting.",
             "Travel costs are to be cut by ten per cent."});
        WriteItemFile<DocumentsFormat>(
            dir, key,
            {{"First-quarter figures",
              "/home/margarethe/Documents/Finance/2006/Quarterly reviews/Northern region/"
              "Q1-figures-final-approved-by-controlling.ods"},
             {"Minutes of the last review", "/home/margarethe/Documents/minutes-2005-q4.pdf"},
             {"Agenda draft", "/tmp/agenda.txt"}});
        return key;
    }

private slots:
    // The folder name comes from the environment that initMain already checked.
    void initTestCase() { m_out = qul::uitest::ScreenshotFolder(); }

    // One row per look, so every picture exists in both; the row tag becomes part of each file
    // name.
    void shots_data()
    {
        QTest::addColumn<Look>("look");
        QTest::newRow("2003") << Look::Style2003;
        QTest::newRow("xp") << Look::StyleXP;
    }
    void shots()
    {
        QFETCH(Look, look);
        // The style is set before any widget of this row is built, so every widget is created in
        // that look.
        SetCurrentStyle(look);
        // "2003" or "xp", giving names such as wizard-xp-page3.png.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        MeetingStore store(m_dir.path().toStdString(), m_clock);
        const std::string key = MakeMeeting(store);

        {
            // Each sheet lives in its own block, so it is destroyed before the next one is built.
            MeetingSheet sheet(MeetingSheet::AddMode, {&store, key, true, &m_calendar, &m_calendar},
                               nullptr);
            // Saves the current page before calling next(), so page index 0 is written as page1
            // and index 5 as page6.
            for (int page = 0; page < 6; ++page) {
                Save(sheet.Window(), QStringLiteral("wizard-%1-page%2").arg(tag).arg(page + 1));
                sheet.Wizard()->next();
            }
        }
        {
            // The same meeting opened for change, shown as tabs instead of wizard pages.
            MeetingSheet sheet(MeetingSheet::ModifyMode,
                               {&store, key, false, &m_calendar, &m_calendar}, nullptr);
            for (int tab = 0; tab < 6; ++tab) {
                // Switches tab first, so the page searched below is the one on screen when Save
                // grabs it.
                sheet.Tabs()->setCurrentIndex(tab);
                // Mark the second row so that the highlight shows.
                for (auto* list :
                     sheet.Page(MeetingSheet::PageIndex(tab))->findChildren<QAbstractItemView*>())
                    if (list->model() && list->model()->rowCount() > 1)
                        list->setCurrentIndex(list->model()->index(1, 0));
                // Names run modify-2003-tab1 to modify-2003-tab6, and likewise for xp.
                Save(sheet.Window(), QStringLiteral("modify-%1-tab%2").arg(tag).arg(tab + 1));
            }
        }
        // The item dialogs have no parent, so each is shown as its own window and stays alive
        // until the end of the row.
        AgendaItemDlg agenda(
            {m_clock.Now(), "Review of the first-quarter figures\r\nagainst the forecast"},
            nullptr);
        Save(&agenda, QStringLiteral("dialog-%1-agenda").arg(tag));
        TodoItemDlg todo({"Send the revised forecast to all department heads", 2, 1}, nullptr);
        Save(&todo, QStringLiteral("dialog-%1-todo").arg(tag));
        DocumentItemDlg document(
            {"First-quarter figures",
             "/home/margarethe/Documents/Finance/2006/Quarterly reviews/Q1-figures.ods"},
            nullptr);
        Save(&document, QStringLiteral("dialog-%1-document").arg(tag));
        MinuteItemDlg minute("The figures of the first quarter were accepted.", nullptr);
        Save(&minute, QStringLiteral("dialog-%1-minute").arg(tag));
        SelectIconDlg icons(nullptr);
        // Index 17 is the icon the meeting was given, so the same icon is marked here.
        icons.SetSelectedIndex(17);
        Save(&icons, QStringLiteral("dialog-%1-icons").arg(tag));
        // The quick-add sheet works on the store that holds the sample meeting.
        QuickSheet quick(store, nullptr);
        Save(&quick, QStringLiteral("dialog-%1-quickadd").arg(tag));
    }
};

QTEST_MAIN(TestEditorScreenshots)
#include "tst_editorscreenshots.moc"
