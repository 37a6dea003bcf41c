// SPDX-License-Identifier: GPL-3.0-or-later
// The detail view: the meeting's page written to Output.html and shown from that file.

#include "core/export/MeetingPage.h"
#include "core/store/FollowUp.h"
#include "core/store/MeetingFiles.h"
#include "core/store/TextForms.h"
#include "tests/ui/CalendarTestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarSheet.h"
#include "ui/calendar/TodoListView.h"
#include "ui/export/MeetingPrint.h"
#include "ui/shell/DetailView.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {

// A program folder with the html_imgs pictures (small PNG files under their .gif names; the
// browser reads them by their content).
void MakeProgramFolder(const QString& folder)
{
    QDir(folder).mkpath(QStringLiteral("html_imgs"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    for (const auto name : kSectionImages) {
        const QString path = folder + QStringLiteral("/html_imgs/") +
                             QString::fromLatin1(name.data(), qsizetype(name.size()));
        QVERIFY(picture.save(path, "PNG"));
    }
}

// Puts a folder where the file Output.html would go, so that writing it fails.
void BlockPageFile(const QString& folder)
{
    QVERIFY(QDir(folder).mkpath(QStringLiteral("Output.html")));
}

// A meeting with every field and one entry in each of its five lists.
std::string AddFullMeeting(CalendarWorld& world, const std::string& title)
{
    Meeting m;
    m.dateTime = *DateTime::Parse("2006-03-15T09:30:00");
    m.title = title;
    m.meetingId = "MT-042";
    m.venue = "Room Seven";
    m.presidedBy = "Ada Moreau";
    m.notes = "First note line\r\nSecond note line";
    const std::string key = world.store.CreateMeeting(m);
    const std::string& dir = world.store.WorkingDirectory();
    WriteItemFile<AgendaFormat>(dir, key, {{m.dateTime, "Budget figures"}});
    WriteItemFile<AttendeesFormat>(dir, key, {"Bruno Keller"});
    WriteItemFile<TodoFormat>(dir, key, {{"Send the report", PriorityHigh, 0}});
    WriteItemFile<MinutesFormat>(dir, key, {"Budget approved"});
    WriteItemFile<DocumentsFormat>(dir, key, {{"Plan.odt", "/home/ada/Plan.odt"}});
    return key;
}

struct DetailWorld {
    CalendarWorld world;
    QTemporaryDir program;
    QTemporaryDir cache;
    std::unique_ptr<DetailView> view;

    DetailWorld()
    {
        MakeProgramFolder(program.path());
        view = std::make_unique<DetailView>(world.Context(), world.clock.Now());
        view->resize(900, 700);
        view->SetPageFolders(program.path().toStdString() + "/", cache.path().toStdString() + "/");
    }
    QString Text() const { return view->document()->toPlainText(); }
    bool ImageResolves(const char* name) const
    {
        const QVariant data = view->loadResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("html_imgs/") + QLatin1String(name)));
        return !data.toByteArray().isEmpty();
    }
};

// The link targets of the document, in order.
QStringList Links(const QTextDocument& doc)
{
    QStringList links;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty())
                links << href;
    return links;
}

// The output of a poppler tool on the file.
QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the block that holds `text`.
QString BlockWith(const QTextDocument& doc, const QString& text)
{
    return doc.find(text).block().text();
}

} // namespace

class TestDetailView : public QObject {
    Q_OBJECT
private slots:
    void showsTheRichPageFromOutputHtml()
    {
        DetailWorld w;
        const std::string key = AddFullMeeting(w.world, "Quarterly review");
        w.view->ShowMeeting(key);

        const QString page = w.program.filePath(QStringLiteral("Output.html"));
        QCOMPARE(w.view->ShownFile(), page);
        QVERIFY(QFileInfo(page).isFile());
        const QString text = w.Text();
        const QString dateLine =
            QString::fromStdString(DateTimeText(w.world.store.GetMeeting(key).dateTime));
        for (const QString& expected :
             {QStringLiteral("Quarterly review"), dateLine, QStringLiteral("Room Seven"),
              QStringLiteral("Ada Moreau"), QStringLiteral("Second note line"),
              QStringLiteral("Budget figures"), QStringLiteral("Bruno Keller"),
              QStringLiteral("Send the report"), QStringLiteral("Budget approved"),
              QStringLiteral("Plan.odt")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QVERIFY(w.ImageResolves("detail.gif"));
        QVERIFY(w.ImageResolves("document.gif"));
    }

    // A picture of the page that is a pipe or a huge file is passed over, for the screen and
    // for printing alike: the page shows without it and the window does not wait.
    void aPictureThatIsNoFileIsPassedOver()
    {
        DetailWorld w;
        const std::string key = AddFullMeeting(w.world, "Quarterly review");
        const QString agenda = w.program.filePath(QStringLiteral("html_imgs/agenda.gif"));
        for (const auto kind : {qul::test::HostileFile::Fifo, qul::test::HostileFile::SparseHuge}) {
            QFile::remove(agenda);
            qul::test::MakeHostileFile(agenda.toStdString(), kind);
            w.view->ShowMeeting(key);
            QVERIFY(w.Text().contains(QStringLiteral("Budget figures")));
            QVERIFY(!w.ImageResolves("agenda.gif"));
            QVERIFY(w.ImageResolves("detail.gif"));
            const auto printed = w.view->PageDocument(key);
            QVERIFY(printed->size().height() > 0); // laid out, pictures loaded
            QVERIFY(printed->toPlainText().contains(QStringLiteral("Budget figures")));
        }
    }

    // The legacy markup is mended for the screen: every label keeps its value on its line,
    // and no table is given a fixed height (which left the cells' text unpainted).
    void pageLaysOutInQtsRichText()
    {
        DetailWorld w;
        w.view->ShowMeeting(AddFullMeeting(w.world, "Layout"));
        const QTextDocument& doc = *w.view->document();
        QVERIFY(BlockWith(doc, QStringLiteral("Meeting ID")).contains(QStringLiteral("MT-042")));
        QVERIFY(BlockWith(doc, QStringLiteral("Venue")).contains(QStringLiteral("Room Seven")));
        int tables = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            for (QTextFrame* f = QTextCursor(b).currentFrame(); f; f = f->parentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(f)) {
                    ++tables;
                    QCOMPARE(table->format().height().type(), QTextLength::VariableLength);
                    QVERIFY(table->format().width().type() != QTextLength::FixedLength);
                }
            }
        }
        QVERIFY(tables > 0);
        // The blockquote of the details indents all four of its lines alike.
        const auto indent = [&](const char* label) {
            return doc.find(QLatin1String(label)).block().blockFormat().leftMargin();
        };
        QVERIFY(indent("Meeting ID") > 0);
        QCOMPARE(indent("Presided by"), indent("Meeting ID"));
    }

    // The page follows the pane's width: a narrow pane gets no horizontal scroll bar and
    // shows the whole title.
    void pageFollowsANarrowPane_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 320;
        QTest::newRow("wide") << 1100;
    }
    void pageFollowsANarrowPane()
    {
        QFETCH(int, width);
        DetailWorld w;
        w.view->resize(width, 500);
        w.view->ShowMeeting(AddFullMeeting(w.world, "Quarterly review"));
        QCOMPARE(w.view->horizontalScrollBar()->maximum(), 0);
        QVERIFY(w.view->document()->size().width() <= w.view->viewport()->width());
        QVERIFY(w.view->document()->idealWidth() <= w.view->viewport()->width());
    }

    void displayFixLeavesTheFileAlone()
    {
        DetailWorld w;
        const std::string key = AddFullMeeting(w.world, "Bytes");
        w.view->ShowMeeting(key);
        QFile file(w.view->ShownFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string expected =
            "\xEF\xBB\xBF" + BuildMeetingPage(w.world.store.GetMeeting(key),
                                              w.world.store.WorkingDirectory(),
                                              PageStyle::RichDetail);
        QCOMPARE(file.readAll().toStdString(), expected);
    }

    // As in the exported page, done to-dos are struck through and open ones are not; the
    // lists number their items in the face and size of their text.
    void doneTodosStruckAndNumbersInTheTextsFont()
    {
        DetailWorld w;
        const std::string key = AddFullMeeting(w.world, "Marks");
        WriteItemFile<TodoFormat>(
            w.world.store.WorkingDirectory(), key,
            {{"Open task", PriorityNormal, 0}, {"Done task", PriorityLow, 1}});
        w.view->ShowMeeting(key);
        const QTextDocument& doc = *w.view->document();
        const auto struck = [&](const char* text) {
            return doc.find(QLatin1String(text)).charFormat().fontStrikeOut();
        };
        QVERIFY(struck("Done task"));
        QVERIFY(!struck("Open task"));
        for (const char* item : {"Bruno Keller", "Open task", "Done task", "Budget approved"}) {
            const QTextBlock b = doc.find(QLatin1String(item)).block();
            QVERIFY2(b.textList(), item);
            const QTextCharFormat number = b.charFormat();
            const QTextCharFormat text = b.begin().fragment().charFormat();
            QVERIFY(!text.fontFamilies().toStringList().isEmpty());
            QCOMPARE(number.fontFamilies(), text.fontFamilies());
            QCOMPARE(number.property(QTextFormat::FontSizeAdjustment),
                     text.property(QTextFormat::FontSizeAdjustment));
            QCOMPARE(number.fontPointSize(), text.fontPointSize());
            QVERIFY(!number.fontStrikeOut());
        }
    }

    void markupInFieldsShowsAsText()
    {
        DetailWorld w;
        w.view->ShowMeeting(AddFullMeeting(w.world, "<b>R&D</b> <i>plan</i>"));
        QVERIFY(w.Text().contains(QStringLiteral("<b>R&D</b> <i>plan</i>")));
    }

    void readOnlyProgramFolderFallsBackToTheCache()
    {
        DetailWorld w;
        QTemporaryDir xdg;
        const QByteArray old = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", xdg.path().toLocal8Bit());
        BlockPageFile(w.program.path());
        w.view->SetPageFolders(w.program.path().toStdString() + "/", {}); // the default cache
        w.view->ShowMeeting(AddFullMeeting(w.world, "Fallback"));
        qputenv("XDG_CACHE_HOME", old);

        QCOMPARE(w.view->ShownFile(), xdg.path() + QStringLiteral("/quillory/Output.html"));
        QVERIFY(w.Text().contains(QStringLiteral("Budget approved")));
        QVERIFY(w.ImageResolves("minutes.gif")); // copied beside the page
    }

    void noWritableFolderShowsTheSummary()
    {
        DetailWorld w;
        BlockPageFile(w.program.path());
        BlockPageFile(w.cache.path());
        w.view->ShowMeeting(AddFullMeeting(w.world, "Summary <only>"));
        QVERIFY(w.view->ShownFile().isEmpty());
        QVERIFY(w.Text().contains(QStringLiteral("Summary <only>")));
        QVERIFY(w.Text().contains(QStringLiteral("Room Seven")));
        // It says why, naming the last folder tried.
        QVERIFY2(w.Text().contains(QStringLiteral("The meeting's page could not be shown.")),
                 qPrintable(w.Text()));
        QVERIFY2(w.Text().contains(QDir::cleanPath(w.cache.path() + "/Output.html")),
                 qPrintable(w.Text()));
    }

    // Tab reaches the page only while it is shown, never while the calendar covers it.
    void tabSkipsTheCoveredPage()
    {
        QWidget window; // declared first: the world deletes its view before the window goes
        DetailWorld w;
        const std::string key = AddFullMeeting(w.world, "Focus");
        auto* before = new QLineEdit(&window);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(before);
        column->addWidget(w.view.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto tabFrom = [&] {
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QVERIFY(tabFrom() != w.view.get());
        w.view->ShowMeeting(key);
        w.view->HideCalendar();
        QCOMPARE(tabFrom(), w.view.get());
        w.view->ShowCalendar();
        QVERIFY(tabFrom() != w.view.get());
    }

    // The To-Dos view covers the meeting's page under the calendar: nothing of the page's
    // title band shows between its filters.
    void todosCoverThePageUnderThem()
    {
        DetailWorld w;
        const std::string key = AddFullMeeting(w.world, "Covered");
        w.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.view.get()));
        w.view->ShowMeeting(key);
        w.view->HideCalendar();
        w.view->ShowCalendar();
        CalendarPage* page = w.view->Sheet()->Page();
        page->SwitchView(ViewMode::Todos);
        QWidget* todos = page->Todos();
        QVERIFY(todos->isVisible());
        const QImage shot = w.view->grab().toImage();
        const QColor window = todos->palette().color(QPalette::Window);
        // The margins around the filter row and above the table.
        for (const QPoint& inTodos :
             {QPoint(1, 1), QPoint(todos->width() / 2, 1), QPoint(todos->width() - 2, 2)}) {
            const QPoint at = todos->mapTo(w.view.get(), inTodos);
            QCOMPARE(QColor(shot.pixel(at)), window);
        }
    }

    void styleChangeRendersThePageAgain()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Board");
        QVERIFY(s.Start());
        QTemporaryDir program;
        Detail(s.Frame())->SetPageFolders(program.path().toStdString() + "/",
                                          program.path().toStdString() + "/cache/");
        s.Frame().ShowMeetingDetail(key);
        const QString page = program.filePath(QStringLiteral("Output.html"));
        QVERIFY(QFile::remove(page));
        s.Frame().OnCommand(cmd::StyleXP);
        QVERIFY(QFileInfo(page).isFile());
        QVERIFY(Detail(s.Frame())->toPlainText().contains(QStringLiteral("Board")));
    }

    // Each page links to the other: the follow-up names the meeting it follows, and that one
    // lists its follow-ups; a click on a link opens the meeting.
    void followUpsLinkBothWays()
    {
        DetailWorld d;
        const std::string first = AddFullMeeting(d.world, "Budget <Q2>");
        const std::string second = CreateFollowUp(d.world.store, first);
        const std::string third =
            CreateFollowUp(d.world.store, first, DateTime::FromParts(2006, 4, 1, 8, 0));
        const struct {
            std::string shown;
            QString line;
            std::vector<std::string> opens;
        } cases[] = {
            {first, QStringLiteral("Follow-ups: Follow-up: Budget <Q2>"), {second, third}},
            {second, QStringLiteral("Follows: Budget <Q2>"), {first}},
        };
        for (const auto& c : cases) {
            d.view->ShowMeeting(c.shown);
            QVERIFY2(d.Text().contains(c.line), qPrintable(d.Text()));
            const QStringList links = Links(*d.view->document());
            QCOMPARE(links.size(), qsizetype(c.opens.size()));
            for (size_t i = 0; i < c.opens.size(); ++i) {
                emit d.view->anchorClicked(QUrl(links[qsizetype(i)]));
                QCOMPARE(d.world.operations.Last(), "view " + c.opens[i]);
            }
        }
        // A meeting with neither has no links.
        d.view->ShowMeeting(d.world.Add("2006-03-16T10:00:00", "Alone"));
        QVERIFY(Links(*d.view->document()).isEmpty());
    }

    // Printed to a PDF file: the page's texts and pictures, and on every page the meeting's
    // title and its number in the footer.
    void printsThePageWithTitleAndPageNumbers()
    {
        DetailWorld d;
        const std::string key = AddFullMeeting(d.world, "Quarterly Review");
        MinuteList minutes;
        for (int i = 1; i <= 80; ++i)
            minutes.push_back("Minute number " + std::to_string(i));
        WriteItemFile<MinutesFormat>(d.world.store.WorkingDirectory(), key, minutes);
        const std::unique_ptr<QTextDocument> page = d.view->PageDocument(key);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printing::PrintMeetingPage(*page, printer, QStringLiteral("Quarterly Review"));

        const QString text = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QStringList pages = text.split(QChar(0x0C), Qt::SkipEmptyParts);
        // Eighty short minutes fill a few sheets, each one full: not a sheet a line.
        QVERIFY2(pages.size() >= 2 && pages.size() <= 4, qPrintable(QString::number(pages.size())));
        for (qsizetype n = 0; n < pages.size(); ++n) {
            QVERIFY(pages[n].contains(QStringLiteral("Quarterly Review")));
            QVERIFY2(
                pages[n].contains(QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size())),
                qPrintable(pages[n]));
        }
        for (const char* shown : {"Bruno Keller", "Send the report", "Minute number 1",
                                  "Minute number 80", "Room Seven"})
            QVERIFY2(text.contains(QLatin1String(shown)), shown);
        // pdfimages lists two heading lines, then one line per picture.
        const QStringList images =
            RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(images.size() > 2, qPrintable(images.join(QLatin1Char('\n'))));
    }

    // A meeting that fits on a sheet prints on one: no page is spent on its last line.
    void aShortMeetingPrintsOnOnePage()
    {
        DetailWorld d;
        const std::string key = AddFullMeeting(d.world, "Quarterly Review");
        const std::unique_ptr<QTextDocument> page = d.view->PageDocument(key);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(printing::PrintMeetingPage(*page, printer, QStringLiteral("Quarterly Review")));
        const QString text = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QStringList pages = text.split(QChar(0x0C), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() == 1, qPrintable(text));
        QVERIFY(pages[0].contains(QStringLiteral("Page 1 of 1")));
    }

    // A file the printer cannot write is named with the reason, not passed over in silence.
    void aPrintThatCannotBeWrittenSaysWhy()
    {
        DetailWorld d;
        const std::string key = AddFullMeeting(d.world, "Quarterly Review");
        const std::unique_ptr<QTextDocument> page = d.view->PageDocument(key);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("page.pdf"));
        QVERIFY(QDir().mkpath(pdf));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ShownMessageBoxes boxes;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!printing::PrintMeetingPage(*page, printer, QStringLiteral("Quarterly Review")));
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("The meeting could not be printed.\n\n") + pdf +
                             QStringLiteral("\nFilename refers to a directory")});
    }
};

QTEST_MAIN(TestDetailView)
#include "tst_detailview.moc"
