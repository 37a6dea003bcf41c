// SPDX-License-Identifier: GPL-3.0-or-later
// Every visible text of the windows goes through translation and is in the translation
// template: with a pseudo-translator installed, each window shows only wrapped texts. And a
// translation placed beside the program is loaded for the user's locale.

#include "tests/ui/CalendarTestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/common/ImportListDlg.h"
#include "ui/common/UiString.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/export/MeetingExport.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/PreferenceDlg.h"
#include "ui/shell/Translations.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace qul;
using namespace qul::uitest;

namespace {

// A window to check: how it is built and what is done to it once shown. None of these shows
// data outside its list rows, which the walk leaves alone.
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(CalendarWorld&)> make;
    std::function<void(QWidget*, const QString& folder)> act;
};

std::unique_ptr<QWidget> CalendarPageIn(CalendarWorld& world, ViewMode mode)
{
    auto page = std::make_unique<CCalendarPage>(world.Context(), *DateTime::Parse("2006-03-15"));
    page->SwitchView(mode);
    return page;
}

const std::vector<WindowCase>& WindowCases()
{
    static const std::vector<WindowCase> cases = {
        {"preference at first start",
         [](CalendarWorld&) {
             return std::make_unique<CPreferenceDlg>(CPreferenceDlg::FirstStart, std::string());
         },
         {}},
        {"preference after a folder was picked",
         [](CalendarWorld&) {
             return std::make_unique<CPreferenceDlg>(CPreferenceDlg::Change, "/srv/meetings");
         },
         [](QWidget* w, const QString& folder) {
             PickFolderInNextDialog(folder);
             w->findChild<QPushButton*>(QStringLiteral("browse"))->click();
             QCOMPARE(static_cast<CPreferenceDlg*>(w)->PathText(), folder);
         }},
        {"about", [](CalendarWorld&) { return std::make_unique<CAboutDlg>(nullptr); }, {}},
        {"advance search",
         [](CalendarWorld& world) {
             SearchOptions options = SearchOptions::Initial(world.clock.Now());
             options.dateRange = 1; // shows the range's labels too
             return std::make_unique<CAdvanceSearchDlg>(options, QStringLiteral("budget"), nullptr);
         },
         {}},
        {"export meeting",
         [](CalendarWorld&) { return std::make_unique<CExportMeetingDlg>(nullptr); },
         {}},
        {"import notes",
         [](CalendarWorld&) {
             auto dlg = std::make_unique<CImportListDlg>(CImportListDlg::Notes, nullptr);
             dlg->AddRow(QStringLiteral("Bring the minutes"), std::string("note"));
             return dlg;
         },
         {}},
        {"import contacts",
         [](CalendarWorld&) {
             return std::make_unique<CImportListDlg>(CImportListDlg::Contacts, nullptr);
         },
         {}},
        {"import meetings",
         [](CalendarWorld&) {
             auto dlg = std::make_unique<CImportListDlg>(CImportListDlg::Meetings, nullptr);
             dlg->AddRow(QStringLiteral("Board meeting"), QStringLiteral("15/03/2006 14:30"));
             return dlg;
         },
         {}},
        {"search results bar",
         [](CalendarWorld&) {
             auto bar = std::make_unique<CSearchResultBar>(nullptr);
             bar->List()->SetResults({{SearchRowKind::Info, "No Result Found", {}}});
             return bar;
         },
         {}},
        {"caption bar", [](CalendarWorld&) { return std::make_unique<CCaptionBar>(nullptr); }, {}},
        {"agenda view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Agenda); }, {}},
        {"day view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Day); }, {}},
        {"week view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Week); }, {}},
        {"month view", [](CalendarWorld& w) { return CalendarPageIn(w, ViewMode::Month); }, {}},
    };
    return cases;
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
        for (int i = 0; i < int(WindowCases().size()); ++i)
            QTest::newRow(WindowCases()[size_t(i)].name) << i;
    }

    // A failure names the texts that do not go through tr(), or that lupdate cannot see (a
    // table without QT_TR_NOOP, a context other than the one marked).
    void windowShowsOnlyTranslatedTexts()
    {
        QFETCH(int, index);
        const WindowCase& c = WindowCases()[size_t(index)];
        std::unique_ptr<QWidget> window = c.make(m_world);
        window->resize(window->sizeHint().expandedTo(QSize(700, 500)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (c.act) {
            QTemporaryDir folder;
            c.act(window.get(), folder.path());
        }
        const QStringList untranslated = UntranslatedTexts(window.get());
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    void exportFileDialogIsTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("Word") << int(CExportMeetingDlg::Word);
        QTest::newRow("Excel") << int(CExportMeetingDlg::Excel);
        QTest::newRow("meeting request") << int(CExportMeetingDlg::Outlook);
        QTest::newRow("PDF") << int(CExportMeetingDlg::Pdf);
        QTest::newRow("plain HTML") << int(CExportMeetingDlg::PlainHtml);
        QTest::newRow("rich HTML") << int(CExportMeetingDlg::RichHtml);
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
        QVERIFY(exporting::ExportMeetingAs(nullptr, m_world.store, key, code).isEmpty());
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
        CPreferenceDlg dlg(CPreferenceDlg::FirstStart, std::string());
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(installed.isEmpty(), title.startsWith(QChar(0x27E6)));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
