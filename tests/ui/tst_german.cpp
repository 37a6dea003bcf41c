// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German: the catalogue covers every text of the template, the main window and
// its dialogs speak German, and so do the pages and documents it exports.

#include "core/export/MeetingPage.h"
#include "core/export/OfficeExport.h"
#include "core/export/PdfExport.h"
#include "core/search/SearchEngine.h"
#include "core/store/MeetingFiles.h"
#include "core/store/StringTable.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/UiString.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/shell/Translations.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {

// The markers a translation must keep: %1, %n, %s and whether a "&" letter is there.
QStringList MarkersOf(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d|n|s)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    if (!MnemonicOf(text).isNull())
        found << QStringLiteral("&");
    return found;
}

// A meeting with an entry in every list and the word "budget" in each, in its own folder.
struct BudgetMeeting {
    QTemporaryDir dir;
    FixedClock clock{kStartTime};
    MeetingStore store{dir.path().toStdString(), clock};
    std::string key;

    BudgetMeeting()
    {
        Meeting m;
        m.title = "Budget";
        m.meetingId = "budget-1";
        m.venue = "Budget room";
        m.presidedBy = "Budget chair";
        m.notes = "budget";
        m.dateTime = DateTime::FromParts(2006, 4, 3, 9, 45);
        key = store.CreateMeeting(m);
        const std::string d = Dir();
        WriteItemFile<AgendaFormat>(d, key, {{m.dateTime, "budget"}});
        WriteItemFile<AttendeesFormat>(d, key, {"budget"});
        WriteItemFile<TodoFormat>(d, key, {{"budget", 1, 1}, {"budget", 0, 0}, {"budget", 2, 0}});
        WriteItemFile<MinutesFormat>(d, key, {"budget"});
        WriteItemFile<DocumentsFormat>(d, key, {{"budget", "/budget"}});
    }
    std::string Dir() const { return dir.path().toStdString(); }
    Meeting Record() const { return store.GetMeeting(key); }
};

QString CatalogueFolder()
{
    return QFileInfo(QStringLiteral(QUILLORY_TRANSLATION_TEMPLATE)).absolutePath();
}

} // namespace

class TestGerman : public QObject {
    Q_OBJECT

    QList<QTranslator*> m_installed;

private slots:
    void initTestCase()
    {
        // As the program starts: the system's languages (main() set LANGUAGE) choose.
        m_installed = InstallTranslations(QLocale(), TranslationsFolder());
        QVERIFY(!m_installed.isEmpty());
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    void cleanupTestCase()
    {
        for (QTranslator* t : m_installed)
            QCoreApplication::removeTranslator(t);
        QLocale::setDefault(QLocale::c());
    }

    // Every message of the template has a finished German text with the same markers; a new
    // text of the program fails here until it is translated.
    void catalogueTranslatesEveryMessage()
    {
        const TranslationCatalogue source =
            ReadCatalogue(QStringLiteral(QUILLORY_TRANSLATION_TEMPLATE));
        const TranslationCatalogue german =
            ReadCatalogue(QDir(CatalogueFolder()).filePath(QStringLiteral("quillory_de.ts")));
        QVERIFY(!source.isEmpty());
        QStringList faults;
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            const auto found = german.constFind(it.key());
            if (found == german.cend() || !found->finished || found->translations.isEmpty()) {
                faults << QStringLiteral("untranslated: ") + it.key();
                continue;
            }
            for (const QString& text : found->translations)
                if (MarkersOf(text) != MarkersOf(it->source))
                    faults << QStringLiteral("markers differ: ") + it.key() +
                                  QStringLiteral(" -> ") + text;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void mainWindowMenus()
    {
        StartedApp s;
        QVERIFY(s.Start());
        QStringList titles;
        for (QAction* a : s.Frame().menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "Be&sprechung", "&Ansicht",
                                      "E&xtras", "&Hilfe"}));
        QStringList file;
        for (QAction* a : s.Frame().menuBar()->actions().at(0)->menu()->actions())
            if (!a->isSeparator())
                file << a->text();
        QCOMPARE(file, (QStringList{"Besprechungen aus Kalender &importieren",
                                    "Besprechung &exportieren", "&Drucken \u2026",
                                    "Druck&vorschau \u2026", "Ein&stellungen", "&Beenden"}));
        // The date picker names the month in German too.
        auto* picker = s.Frame().findChild<QDateEdit*>(QStringLiteral("datePicker"));
        QVERIFY(picker);
        QVERIFY2(picker->text().contains(QStringLiteral("März 2024")), qPrintable(picker->text()));
        const QStringList clashes = MnemonicClashes(&s.Frame());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // The quick view pane's German texts are longer than the pane is wide: they wrap inside
    // their rows rather than lose their ends.
    void quickViewTextsReadWhole()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Vorstand");
        QVERIFY(s.Start());
        s.Frame().resize(800, 520);
        s.Frame().ShowMeetingDetail(key); // adds the "Export Meeting" row
        QuickViewPane* pane = QuickView(s.Frame());
        QTRY_VERIFY(pane->width() < 140);
        QTRY_COMPARE(pane->model()->rowCount(), 4);
        bool wrapped = false;
        for (int row = 0; row < pane->model()->rowCount(); ++row) {
            const QModelIndex index = pane->model()->index(row, 0);
            const QString text = QuickViewRowText(index.data().toString());
            const QRect band = QuickViewTextRect(pane->visualRect(index));
            const QRect needed = pane->fontMetrics().boundingRect(band, kQuickViewTextFlags, text);
            QVERIFY2(band.contains(needed), qPrintable(text));
            wrapped |= needed.height() > pane->fontMetrics().height();
        }
        QVERIFY(wrapped); // "Besprechung exportieren" is wider than the pane
    }

    void exportDialog()
    {
        ExportMeetingDlg dlg;
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Besprechung exportieren"));
        QCOMPARE(dlg.Button(ExportMeetingDlg::IdWord)->text(), QStringLiteral("&Word-Dokument"));
        QCOMPARE(dlg.Button(ExportMeetingDlg::IdPdf)->text(), QStringLiteral("&PDF erzeugen"));
        QCOMPARE(MnemonicClashes(&dlg), QStringList());
    }

    // Qt's own texts come from Qt's catalogue, when the system has it.
    void standardButtons()
    {
        if (m_installed.size() < 2)
            QSKIP("Qt's German catalogue is not installed");
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Abbrechen"));
    }

    // Headings and dates of the exported page are German; the core takes them from the same
    // catalogue as the windows.
    void exportedPageHeadings_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("plain") << int(PageStyle::Plain);
        QTest::newRow("rich") << int(PageStyle::RichExport);
    }
    void exportedPageHeadings()
    {
        QFETCH(int, style);
        const BudgetMeeting meeting;
        const QString page = QString::fromStdString(
            BuildMeetingPage(meeting.Record(), meeting.Dir(), PageStyle(style)));
        for (const char* heading :
             {"Tagesordnung", "Teilnehmer", "Aufgaben", "Protokoll", "Dokumente der Besprechung",
              "Notizen", "Ort", "Vorsitz", "03.04.2006 09:45"})
            QVERIFY2(page.contains(QString::fromUtf8(heading)), heading);
        for (const char* english : {"Agenda", "Attendees", "Minutes", "Venue", "Presided by"})
            QVERIFY2(!page.contains(QLatin1String(english)), english);
    }

    void searchResultsSpeakGerman()
    {
        BudgetMeeting meeting; // a search tells the store what it passed over
        SearchEngine engine(meeting.store, SearchOptions::Initial(kStartTime));
        const SearchResults rows = engine.SearchOneMeeting(meeting.key, "budget", false);
        QStringList texts;
        for (const SearchRow& row : rows)
            texts << QString::fromStdString(row.text);
        QCOMPARE(texts.mid(0, 3),
                 (QStringList{"Suche nach dem Text budget", "Budget (13 Fundstellen)",
                              "1 Fundstelle im Titel"}));
        QCOMPARE(texts.last(), QStringLiteral("1 Fundstelle in den Notizen"));
        // The catalogue's plural forms, not the English ones, pick the form.
        const CountedText inTitle{"%n Occurrence found in the Title",
                                  "%n Occurrences found in the Title"};
        QCOMPARE(Text(inTitle, 2), std::string("2 Fundstellen im Titel"));
        QCOMPARE(Text(inTitle, 1), std::string("1 Fundstelle im Titel"));
    }

    // Every text the core looks up is in the template, so that a translator sees it: the
    // lookup is asked while every export is built and a search finds every section.
    void everyCoreTextIsInTheTemplate()
    {
        QSet<QString> asked;
        SetTextLookup([&asked](const char* english, int) {
            asked.insert(QString::fromUtf8(english));
            return std::string();
        });
        const auto restore = qScopeGuard([] { InstallCoreTextLookup(); });
        BudgetMeeting meeting;
        const Meeting m = meeting.Record();
        for (PageStyle style : {PageStyle::Plain, PageStyle::RichExport, PageStyle::RichDetail})
            BuildMeetingPage(m, meeting.Dir(), style);
        BuildMeetingPdf(m, meeting.Dir());
        BuildMeetingDocx(m, meeting.Dir());
        BuildMeetingXlsx(m, meeting.Dir(), meeting.Dir());
        SearchEngine engine(meeting.store, SearchOptions::Initial(kStartTime));
        engine.SearchOneMeeting(meeting.key, "budget", false);
        engine.SearchOneMeeting(meeting.key, "nowhere", false);

        const TranslationCatalogue source =
            ReadCatalogue(QStringLiteral(QUILLORY_TRANSLATION_TEMPLATE));
        QStringList missing;
        // The date forms come from the user's locale, not from the catalogue.
        asked.remove(QStringLiteral("%x"));
        asked.remove(QStringLiteral("%X"));
        for (const QString& text : asked)
            if (!source.contains(MessageKey(QStringLiteral("StringTable"), text, {})))
                missing << text;
        QVERIFY(asked.size() > 20);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

// A user who asks for German through LANGUAGE alone: the test's locale stays C.UTF-8.
int main(int argc, char** argv)
{
    qputenv("LANGUAGE", "de");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestGerman test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_german.moc"
