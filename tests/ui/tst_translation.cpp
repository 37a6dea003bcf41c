// SPDX-License-Identifier: GPL-3.0-or-later
// Every visible text of the windows goes through translation and is in the translation
// template: with a pseudo-translator installed, each window shows only wrapped texts. And a
// translation placed beside the program is loaded for the user's locale.

#include "core/store/MeetingFiles.h"
#include "tests/ui/CalendarTestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/common/DateForms.h"
#include "ui/common/ImportListDlg.h"
#include "ui/common/UiString.h"
#include "ui/editor/AgendaItemDlg.h"
#include "ui/editor/DocumentItemDlg.h"
#include "ui/editor/ItemPage.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/editor/QuickAddPage.h"
#include "ui/editor/QuickSheet.h"
#include "ui/editor/SelectIconDlg.h"
#include "ui/editor/TextItemDlg.h"
#include "ui/editor/TodoItemDlg.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/export/MeetingExport.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/NavigationBar.h"
#include "ui/shell/PreferenceDlg.h"
#include "ui/shell/QuickViewPane.h"
#include "ui/shell/Translations.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QWizard>
#include <QtTest>
#include <memory>

using namespace qul;
using namespace qul::uitest;

namespace {

// A window to walk and what keeps it alive: the window itself, the sheet that owns it or the
// started program.
struct Shown {
    std::shared_ptr<void> owner;
    QWidget* window = nullptr;
};

Shown Own(std::unique_ptr<QWidget> window)
{
    QWidget* w = window.get();
    return {std::shared_ptr<QWidget>(std::move(window)), w};
}

// A window to check: how it is built and what is done to it once shown. None of these shows
// data outside its list rows and edit boxes, which the walk leaves alone. The editor's windows
// are walked in both looks: some of their captions differ in Style XP.
struct WindowCase {
    std::string name;
    std::function<Shown(CalendarWorld&)> make;
    std::function<void(QWidget*, const QString& folder)> act;
    bool bothLooks = false;
};

Shown CalendarPageIn(CalendarWorld& world, ViewMode mode)
{
    auto page = std::make_unique<CalendarPage>(world.Context(), *DateTime::Parse("2006-03-15"));
    page->SwitchView(mode);
    return Own(std::move(page));
}

// The started program on a folder with one meeting, pinned to the quick view pane; null when
// it did not start.
std::shared_ptr<StartedApp> StartWithPinnedMeeting(std::string& key)
{
    auto app = std::make_shared<StartedApp>();
    key = app->AddMeeting("Board meeting");
    if (!app->Start())
        return nullptr;
    app->Frame().AddToQuickView(key);
    return app;
}

// The main window; `set` puts it in the state to walk.
std::function<Shown(CalendarWorld&)>
MainWindow(std::function<void(StartedApp&, const std::string& key)> set)
{
    return [set](CalendarWorld&) {
        std::string key;
        std::shared_ptr<StartedApp> app = StartWithPinnedMeeting(key);
        if (!app)
            return Shown{};
        set(*app, key);
        return Shown{app, &app->Frame()};
    };
}

// The quick view pane's fixed rows are texts of the program; the rows after them are titles.
void QuickViewRowsAreTranslated(QWidget* frame, const QString&)
{
    const auto* pane = frame->findChild<QuickViewPane*>();
    QVERIFY(pane);
    for (int row = 0; row < pane->FixedRowCount(); ++row) {
        const QString text = pane->model()->index(row, 0).data().toString();
        QVERIFY2(IsTranslated(text), qPrintable(text));
    }
}

// A meeting with one entry in each of its lists, so that every page has a row to show.
std::string MeetingWithItems(CalendarWorld& world)
{
    const std::string key = world.Add("2006-03-17T10:00:00", "Planning");
    const std::string dir = world.store.WorkingDirectory();
    WriteItemFile<AgendaFormat>(dir, key, {{world.clock.Now(), "Welcome"}});
    WriteItemFile<TodoFormat>(dir, key, {{"Book the room"}});
    WriteItemFile<AttendeesFormat>(dir, key, {"Ann"});
    WriteItemFile<MinutesFormat>(dir, key, {"Agreed"});
    WriteItemFile<DocumentsFormat>(dir, key, {{"Plan", "/srv/plan.txt"}});
    return key;
}

std::shared_ptr<MeetingSheet> OpenSheet(CalendarWorld& world, MeetingSheet::Mode mode)
{
    const EditorContext context{&world.store, MeetingWithItems(world),
                                mode == MeetingSheet::AddMode};
    auto sheet = std::make_shared<MeetingSheet>(mode, context, nullptr);
    sheet->Window()->show();
    return sheet;
}

// The add wizard on a page (Next confirms the pages before it) or the modify sheet on a tab.
Shown SheetOn(CalendarWorld& world, MeetingSheet::Mode mode, int page)
{
    std::shared_ptr<MeetingSheet> sheet = OpenSheet(world, mode);
    if (mode == MeetingSheet::AddMode)
        for (int i = 0; i < page; ++i)
            sheet->Wizard()->next();
    else
        sheet->Tabs()->setCurrentIndex(page);
    return {sheet, sheet->Window()};
}

const char* const kPageNames[] = {"details",   "agenda",  "to-do",
                                  "attendees", "minutes", "documents"};

std::vector<WindowCase> MakeWindowCases()
{
    std::vector<WindowCase> cases = {
        {"preference at first start",
         [](CalendarWorld&) {
             return Own(std::make_unique<PreferenceDlg>(PreferenceDlg::FirstStart, std::string()));
         },
         {}},
        {"preference after a folder was picked",
         [](CalendarWorld&) {
             return Own(std::make_unique<PreferenceDlg>(PreferenceDlg::Change, "/srv/meetings"));
         },
         [](QWidget* w, const QString& folder) {
             PickFolderInNextDialog(folder);
             w->findChild<QPushButton*>(QStringLiteral("browse"))->click();
             QCOMPARE(static_cast<PreferenceDlg*>(w)->PathText(), folder);
         }},
        {"about", [](CalendarWorld&) { return Own(std::make_unique<AboutDlg>(nullptr)); }, {}},
        {"advanced search",
         [](CalendarWorld& world) {
             SearchOptions options = SearchOptions::Initial(world.clock.Now());
             options.dateRange = 1; // shows the range's labels too
             return Own(
                 std::make_unique<AdvanceSearchDlg>(options, QStringLiteral("budget"), nullptr));
         },
         {}},
        {"export meeting",
         [](CalendarWorld&) { return Own(std::make_unique<ExportMeetingDlg>(nullptr)); },
         {}},
        {"import notes",
         [](CalendarWorld&) {
             auto dlg = std::make_unique<ImportListDlg>(ImportListDlg::Notes, nullptr);
             dlg->AddRow(QStringLiteral("Bring the minutes"), std::string("note"));
             return Own(std::move(dlg));
         },
         {}},
        {"import contacts",
         [](CalendarWorld&) {
             return Own(std::make_unique<ImportListDlg>(ImportListDlg::Contacts, nullptr));
         },
         {}},
        {"import meetings",
         [](CalendarWorld&) {
             auto dlg = std::make_unique<ImportListDlg>(ImportListDlg::Meetings, nullptr);
             dlg->AddRow(QStringLiteral("Board meeting"), QStringLiteral("15/03/2006 14:30"));
             return Own(std::move(dlg));
         },
         {}},
        {"search results bar",
         [](CalendarWorld&) {
             auto bar = std::make_unique<SearchResultBar>(nullptr);
             bar->List()->SetResults({{SearchRowKind::Info, "No Result Found", {}}});
             return Own(std::move(bar));
         },
         {}},
        {"caption bar",
         [](CalendarWorld&) { return Own(std::make_unique<CaptionBar>(nullptr)); },
         {}},
        {"agenda view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Agenda); }, {}},
        {"day view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Day); }, {}},
        {"week view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Week); }, {}},
        {"month view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Month); }, {}},

        // The main window: menus, toolbar, caption, navigation bar, quick view pane, status bar
        // and results bar in each state.
        {"main window in the agenda",
         MainWindow([](StartedApp& s, const std::string&) { s.Frame().OnCommand(cmd::Agenda); }),
         QuickViewRowsAreTranslated},
        {"main window in the day view",
         MainWindow([](StartedApp& s, const std::string&) { s.Frame().OnCommand(cmd::DayList); }),
         QuickViewRowsAreTranslated},
        {"main window in the week view",
         MainWindow([](StartedApp& s, const std::string&) { s.Frame().OnCommand(cmd::Week); }),
         QuickViewRowsAreTranslated},
        {"main window in the month view",
         MainWindow([](StartedApp& s, const std::string&) { s.Frame().OnCommand(cmd::Month); }),
         QuickViewRowsAreTranslated},
        // The quick view pane has its export row here.
        {"main window on the meeting page", MainWindow([](StartedApp& s, const std::string& key) {
             s.Frame().ShowMeetingDetail(key);
         }),
         QuickViewRowsAreTranslated},
        {"main window with search results", MainWindow([](StartedApp& s, const std::string&) {
             Caption(s.Frame())->FindEdit()->setText(QStringLiteral("Board"));
             QTest::keyClick(Caption(s.Frame())->FindEdit(), Qt::Key_Return);
         }),
         QuickViewRowsAreTranslated},

        // The editor's item dialogs and forms.
        {"agenda item",
         [](CalendarWorld& w) {
             return Own(
                 std::make_unique<AgendaItemDlg>(AgendaItem{w.clock.Now(), "Welcome"}, nullptr));
         },
         {},
         true},
        {"to-do item",
         [](CalendarWorld&) {
             return Own(std::make_unique<TodoItemDlg>(TodoItem{"Book the room"}, nullptr));
         },
         {},
         true},
        {"minute item",
         [](CalendarWorld&) {
             return Own(std::make_unique<MinuteItemDlg>(Minute("Agreed"), nullptr));
         },
         {},
         true},
        {"document item",
         [](CalendarWorld&) {
             return Own(std::make_unique<DocumentItemDlg>(MeetingDocument{"Plan", "/srv/plan.txt"},
                                                          nullptr));
         },
         {},
         true},
        // The icons' tooltips are items' own, which the walk does not reach.
        {"select icon",
         [](CalendarWorld&) { return Own(std::make_unique<SelectIconDlg>(nullptr)); },
         [](QWidget* w, const QString&) {
             const auto* icons = w->findChild<QListWidget*>(QStringLiteral("iconList"));
             QVERIFY(icons->count() > 0);
             for (int i = 0; i < icons->count(); ++i)
                 QVERIFY2(IsTranslated(icons->item(i)->toolTip()),
                          qPrintable(icons->item(i)->toolTip()));
         },
         true},
        {"quick add",
         [](CalendarWorld& w) { return Own(std::make_unique<QuickSheet>(w.store, nullptr)); },
         {},
         true},
    };
    // The navigation bar shows the buttons of one folder at a time; the rows above show the
    // first.
    const char* const folders[] = {"Views", "Meetings", "Options", "Tools"};
    for (int folder = 1; folder < 4; ++folder)
        cases.push_back({std::string("main window, navigation folder ") + folders[folder],
                         MainWindow([folder](StartedApp& s, const std::string&) {
                             Navigation(s.Frame())->setCurrentIndex(folder);
                         }),
                         {}});
    for (int page = 0; page < 6; ++page) {
        cases.push_back(
            {std::string("add wizard, ") + kPageNames[page] + " page",
             [page](CalendarWorld& w) { return SheetOn(w, MeetingSheet::AddMode, page); },
             {},
             true});
        cases.push_back(
            {std::string("modify sheet, ") + kPageNames[page] + " tab",
             [page](CalendarWorld& w) { return SheetOn(w, MeetingSheet::ModifyMode, page); },
             {},
             true});
    }
    return cases;
}

const std::vector<WindowCase>& WindowCases()
{
    static const std::vector<WindowCase> cases = MakeWindowCases();
    return cases;
}

// A message box or pop-up menu that an action brings up, with what the action needs.
struct PopUpCase {
    const char* name;
    std::function<void(CalendarWorld&)> open;
};

// The modify sheet on a page with its one row marked; Del asks.
void AskToDeleteOn(CalendarWorld& world, MeetingSheet::PageIndex index)
{
    std::shared_ptr<MeetingSheet> sheet = OpenSheet(world, MeetingSheet::ModifyMode);
    sheet->Tabs()->setCurrentIndex(index);
    auto* page = static_cast<ItemPage*>(sheet->Page(index));
    page->View()->setCurrentIndex(page->View()->model()->index(0, 0));
    page->Button(QStringLiteral("delButton"))->click();
}

void WithMainWindow(const std::function<void(StartedApp&, const std::string& key)>& run)
{
    std::string key;
    const std::shared_ptr<StartedApp> app = StartWithPinnedMeeting(key);
    QVERIFY(app);
    run(*app, key);
}

const std::vector<PopUpCase>& PopUpCases()
{
    static const std::vector<PopUpCase> cases = {
        {"delete the meeting",
         [](CalendarWorld&) {
             WithMainWindow([](StartedApp& s, const std::string& key) {
                 s.Frame().ShowMeetingDetail(key);
                 s.Frame().OnCommand(cmd::Delete);
             });
         }},
        {"add without the editor",
         [](CalendarWorld&) {
             WithMainWindow(
                 [](StartedApp& s, const std::string&) { s.Frame().OnCommand(cmd::Add); });
         }},
        {"exit from the quick view pane",
         [](CalendarWorld&) {
             WithMainWindow([](StartedApp& s, const std::string&) {
                 QuickView(s.Frame())->ClickRow(QuickViewPane::RowExit);
             });
         }},
        {"pop-up of a shortcut",
         [](CalendarWorld&) {
             WithMainWindow([](StartedApp& s, const std::string&) {
                 QuickViewPane* pane = QuickView(s.Frame());
                 pane->RightClickRow(pane->FixedRowCount(), pane->mapToGlobal(QPoint(20, 20)));
             });
         }},
        {"remove a shortcut",
         [](CalendarWorld&) {
             WithMainWindow([](StartedApp& s, const std::string&) {
                 QuickViewPane* pane = QuickView(s.Frame());
                 pane->setCurrentIndex(pane->model()->index(pane->FixedRowCount(), 0));
                 QTest::keyClick(pane, Qt::Key_Delete);
             });
         }},
        {"delete an agenda point",
         [](CalendarWorld& w) { AskToDeleteOn(w, MeetingSheet::AgendaTab); }},
        {"delete a to-do", [](CalendarWorld& w) { AskToDeleteOn(w, MeetingSheet::TodoTab); }},
        {"delete an attendee",
         [](CalendarWorld& w) { AskToDeleteOn(w, MeetingSheet::AttendeesTab); }},
        {"delete a minute", [](CalendarWorld& w) { AskToDeleteOn(w, MeetingSheet::MinutesTab); }},
        {"delete a document",
         [](CalendarWorld& w) { AskToDeleteOn(w, MeetingSheet::DocumentsTab); }},
        {"Escape after typing",
         [](CalendarWorld& w) {
             QuickSheet sheet(w.store, nullptr);
             sheet.show();
             QLineEdit* title = sheet.findChild<QuickAddPage*>()->TitleBox();
             title->setText(QStringLiteral("Budget"));
             QTest::keyClick(title, Qt::Key_Escape);
         }},
    };
    return cases;
}

// Runs `open` and walks the message box or pop-up menu it brings up, then closes that as
// Escape does. `came` tells whether one came.
QStringList UntranslatedInNextPopUp(const std::function<void()>& open, bool& came)
{
    QStringList found;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        poll.stop();
        came = true;
        found = UntranslatedTexts(w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    poll.start(10);
    open();
    return found;
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private:
    CalendarWorld m_world;
    PseudoTranslator m_pseudo{QStringLiteral(QUILLORY_CURRENT_TEMPLATE)};

private slots:
    void initTestCase()
    {
        QVERIFY2(m_pseudo.TemplateRead(), QUILLORY_CURRENT_TEMPLATE);
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
        m_world.Add("2006-03-15T09:00:00", "Board meeting", "Room 4");
    }

    void windowShowsOnlyTranslatedTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Look>("look");
        for (int i = 0; i < int(WindowCases().size()); ++i) {
            const WindowCase& c = WindowCases()[size_t(i)];
            QTest::newRow(c.name.c_str()) << i << Look::Style2003;
            if (c.bothLooks)
                QTest::addRow("%s in Style XP", c.name.c_str()) << i << Look::StyleXP;
        }
    }

    // A failure names the texts that do not go through tr(), or that lupdate cannot see (a
    // table without QT_TR_NOOP, a context other than the one marked).
    void windowShowsOnlyTranslatedTexts()
    {
        QFETCH(int, index);
        QFETCH(Look, look);
        const WindowCase& c = WindowCases()[size_t(index)];
        SetCurrentStyle(look);
        const auto restoreLook = qScopeGuard([] { SetCurrentStyle(Look::Style2003); });
        const Shown shown = c.make(m_world);
        QWidget* window = shown.window;
        QVERIFY(window);
        window->resize(window->sizeHint().expandedTo(QSize(700, 500)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (c.act) {
            QTemporaryDir folder;
            c.act(window, folder.path());
        }
        // The month's day names are the locale's own.
        QStringList dayNames;
        for (int day = 1; day <= 7; ++day)
            dayNames << dateforms::ShortDayName(day);
        const QStringList untranslated = UntranslatedTexts(window, dayNames);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    void popUpShowsOnlyTranslatedTexts_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(PopUpCases().size()); ++i)
            QTest::newRow(PopUpCases()[size_t(i)].name) << i;
    }

    // The questions and notices of the main window and the editor, and the quick view pane's
    // pop-up menu.
    void popUpShowsOnlyTranslatedTexts()
    {
        QFETCH(int, index);
        bool came = false;
        const QStringList untranslated = UntranslatedInNextPopUp(
            [this, index] { PopUpCases()[size_t(index)].open(m_world); }, came);
        QVERIFY(came);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    void exportFileDialogIsTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Word") << int(ExportMeetingDlg::Word);
        QTest::newRow("Excel") << int(ExportMeetingDlg::Excel);
        QTest::newRow("meeting request") << int(ExportMeetingDlg::Outlook);
        QTest::newRow("PDF") << int(ExportMeetingDlg::Pdf);
        QTest::newRow("plain HTML") << int(ExportMeetingDlg::PlainHtml);
        QTest::newRow("rich HTML") << int(ExportMeetingDlg::RichHtml);
    }

    // The save dialog's title and file type come from a table of the export.
    void exportFileDialogIsTranslated()
    {
        QFETCH(int, code);
        const std::string key = m_world.Add("2006-03-16T10:00:00", "Export me");
        auto untranslated = std::make_shared<QStringList>();
        auto came = std::make_shared<bool>(false);
        AnswerNextModal([untranslated, came](QWidget* w) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
                *came = true;
                // The folder combo lists the folders being looked in: data.
                QStringList folders;
                if (auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo")))
                    for (int i = 0; i < lookIn->count(); ++i)
                        folders << lookIn->itemText(i);
                *untranslated = UntranslatedTexts(dialog, folders);
            }
            w->close();
        });
        const exporting::OrganizerSetting organizer{
            [] {
                return qul::CalendarPerson{"Ann", "ann@example.org"};
            },
            {}};
        QVERIFY(exporting::ExportMeetingAs(nullptr, m_world.store, key, code, true, organizer)
                    .isEmpty());
        QVERIFY(*came);
        QVERIFY2(untranslated->isEmpty(), qPrintable(untranslated->join(QLatin1Char('\n'))));
    }

    // The checked-in template holds exactly the texts of the sources; when not, build the
    // target update_translations and check in res/translations.
    void checkedInTemplateIsCurrent()
    {
        const QSet<QString> current = TemplateMessages(QStringLiteral(QUILLORY_CURRENT_TEMPLATE));
        const QSet<QString> checkedIn =
            TemplateMessages(QStringLiteral(QUILLORY_TRANSLATION_TEMPLATE));
        QVERIFY(!current.isEmpty());
        const QStringList missing = QSet<QString>(current).subtract(checkedIn).values();
        const QStringList gone = QSet<QString>(checkedIn).subtract(current).values();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the template:\n") +
                                               missing.join(QLatin1Char('\n'))));
        QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("no longer in the sources:\n") +
                                            gone.join(QLatin1Char('\n'))));
    }

    // The texts the windows take from the core's string table reach them translated.
    void coreTextsAreTranslated()
    {
        for (const UiStringMark& mark : UiStringMarks()) {
            const QString text = UiString(mark.id);
            QVERIFY2(!text.isEmpty() && IsTranslated(text), qPrintable(text));
        }
    }

    void translationForTheLocaleIsLoaded_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("a language beside the program")
            << QStringLiteral("eo") << QStringLiteral("Prefero");
        QTest::newRow("a language without a translation")
            << QStringLiteral("fr_FR") << QStringLiteral("⟦Preference⟧");
    }

    void translationForTheLocaleIsLoaded()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        const QList<QTranslator*> installed =
            InstallTranslations(QLocale(locale), QStringLiteral(QUILLORY_TEST_TRANSLATIONS));
        const auto removeThem = qScopeGuard([&] {
            for (QTranslator* t : installed) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        });
        PreferenceDlg dlg(PreferenceDlg::FirstStart, std::string());
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(installed.isEmpty(), title.startsWith(QChar(0x27E6)));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
