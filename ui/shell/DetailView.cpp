// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/DetailView.h"

#include "core/export/MeetingPage.h"
#include "core/export/ProgramFolders.h"
#include "core/store/FileError.h"
#include "core/store/FileIo.h"
#include "core/store/FollowUp.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "ui/calendar/CalendarSheet.h"
#include "ui/common/CommandTable.h"
#include "ui/common/Feedback.h"
#include "ui/common/MeetingOperations.h"
#include "ui/common/Theme.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {

// While the calendar covers the page, the pane is the calendar's frame, not a text to read.
class CalendarFrameInterface : public QAccessibleWidget {
public:
    explicit CalendarFrameInterface(QWidget* view) : QAccessibleWidget(view, QAccessible::Pane) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? DetailView::tr("Calendar") : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* CalendarFrameFactory(const QString&, QObject* object)
{
    auto* view = qobject_cast<DetailView*>(object);
    return view && view->CalendarShown() ? new CalendarFrameInterface(view) : nullptr;
}

// The interface made for the other content goes: the next query makes the one for this.
void RenewInterface(DetailView* view)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
    if (made && (dynamic_cast<CalendarFrameInterface*>(made) != nullptr) != view->CalendarShown())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

DetailView::DetailView(CalendarContext context, const qul::DateTime& now, QWidget* parent)
    : QTextBrowser(parent), m_context(context)
{
    static const bool installed = [] {
        QAccessible::installFactory(CalendarFrameFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("detailView"));
    setAccessibleName(tr("Meeting Details"));
    // The page brings its own paper colours but leaves most text in the default colour: it
    // is read in the style's own light colours, whatever the desktop's.
    const QPalette paper = style()->standardPalette();
    document()->setDefaultStyleSheet(
        QStringLiteral("body { color: %1; background-color: %2; }")
            .arg(paper.color(QPalette::Text).name(), paper.color(QPalette::Base).name()));
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &DetailView::OpenLink);
    m_pageFocus = focusPolicy();
    m_sheet = new CalendarSheet(context, now, this);
    ShowCalendar();
}

void DetailView::ShowCalendar()
{
    // The page under the calendar keeps its length: its scroll bars would stand beside the
    // calendar and scroll nothing there.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sheet->setGeometry(contentsRect());
    m_sheet->show();
    // The covered page takes no focus, so Tab goes straight into the calendar.
    setFocusPolicy(Qt::NoFocus);
    RenewInterface(this);
}

void DetailView::HideCalendar()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sheet->hide();
    setFocusPolicy(m_pageFocus);
    RenewInterface(this);
}

bool DetailView::CalendarShown() const
{
    return m_sheet && !m_sheet->isHidden(); // asked while it is being made, too
}

QString MeetingSummaryHtml(const QString& title, const QString& when, const QString& venue,
                           const QColor& heading, const QString& why)
{
    return QStringLiteral("<html><body style=\"font-family: Verdana, sans-serif;\">"
                          "<h2 style=\"color: %1;\">%2</h2>"
                          "<p><b>%3</b> %4</p>"
                          "<p><b>%5</b> %6</p>%7</body></html>")
        .arg(heading.name(), title.toHtmlEscaped(),
             QCoreApplication::translate("DetailView", "Date and time:").toHtmlEscaped(),
             when.toHtmlEscaped(),
             QCoreApplication::translate("DetailView", "Venue:").toHtmlEscaped(),
             venue.toHtmlEscaped(),
             why.isEmpty() ? QString()
                           : QStringLiteral("<p>%1</p>")
                                 .arg(why.toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                  QStringLiteral("<br>"))));
}

QString DisplayableMeetingPage(QString html)
{
    // The page's markup is what the saved pages have always held; six of its habits defeat
    // Qt's rich-text engine, so they are mended here, for the screen only.
    // 1. Qt takes a table's height="61" as the fixed height of its frame and leaves the cell
    //    text laid out below it unpainted; browsers take it as a least height. Dropped.
    static const QRegularExpression height(
        QStringLiteral(R"((<table\b[^>]*?)\s+height\s*=\s*"[^"]*")"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(height, QStringLiteral("\\1"));
    // 2. A <blockquote> opened inside <p><b><font> is closed by Qt with the </b> that follows,
    //    so only its first label is indented; browsers keep it open to its </blockquote>.
    //    Opening it before those inline tags gives the browsers' result.
    static const QRegularExpression quote(
        QStringLiteral(R"(((?:<(?:p|b|font)\b[^>]*>)+)<blockquote>)"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(quote, QStringLiteral("<blockquote>\\1"));
    // 3. With collapsed borders the cells' backgrounds paint over the table's right border.
    static const QRegularExpression collapse(
        QStringLiteral(R"(border-collapse\s*:\s*collapse\s*;?)"),
        QRegularExpression::CaseInsensitiveOption);
    html.remove(collapse);
    // 4. A list that ends a cell gets no space below in Qt, so its last item sits on the
    //    border; an empty paragraph stands in for the browsers' margin below a list.
    static const QRegularExpression listEnd(QStringLiteral(R"((</(?:ul|ol)>)(</td>))"),
                                            QRegularExpression::CaseInsensitiveOption);
    html.replace(listEnd, QStringLiteral("\\1<p></p>\\2"));
    // 5. Qt knows <s> but not <strike>, so done to-dos showed as plain text.
    static const QRegularExpression strike(QStringLiteral(R"(<(/?)strike>)"),
                                           QRegularExpression::CaseInsensitiveOption);
    html.replace(strike, QStringLiteral("<\\1s>"));
    // 6. Tables and cells of a fixed pixel width cut off the page in a narrow pane; on the
    //    screen they take the pane's width instead.
    static const QRegularExpression fixedWidth(
        QStringLiteral(R"re((<t(?:able|d)\b[^>]*?\swidth\s*=\s*)"\d+")re"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(fixedWidth, QStringLiteral("\\1\"100%\""));
    return html;
}

void SetListNumbersInTextFont(QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.textList() || block.begin().atEnd())
            continue;
        QTextCharFormat format = block.begin().fragment().charFormat();
        // The number takes the text's face and size, not its marks or colour.
        format.setFontStrikeOut(false);
        format.setFontUnderline(false);
        format.clearForeground();
        QTextCursor(block).setBlockCharFormat(format);
    }
}

void DetailView::SetPageFolders(const std::string& programFolder, const std::string& cacheFolder)
{
    m_programFolder = programFolder;
    m_cacheFolder = cacheFolder;
}

void DetailView::ShowMeeting(const std::string& key)
{
    m_key = key;
    m_file.clear();
    if (!m_context.store.Contains(key)) {
        setHtml(tr("<p>This meeting no longer exists.</p>"));
        return;
    }
    QString folder, file, why;
    const QString html = PageHtml(key, folder, file, why);
    if (html.isEmpty()) {
        ShowSummary(key, why);
    } else {
        setHtml(html);
        SetListNumbersInTextFont(*document());
        m_file = file;
    }
    AppendFollowLinks(*document(), key);
}

namespace {
QString PageFailure(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("DetailView", "The meeting's page could not be shown.") +
           QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason;
}
} // namespace

QString DetailView::PageHtml(const std::string& key, QString& folder, QString& file, QString& why)
{
    std::string path;
    try {
        path = qul::WriteDetailPage(
            m_context.store, key, m_programFolder.empty() ? qul::ProgramFolder() : m_programFolder,
            m_cacheFolder.empty() ? qul::UserCacheFolder() : m_cacheFolder);
    } catch (const qul::FileError& e) {
        // Neither folder takes the page: the summary still tells the user what was chosen.
        why = PageFailure(QString::fromStdString(e.Path()), QString::fromStdString(e.Reason()));
        return {};
    }
    file = QString::fromStdString(path);
    const auto bytes = qul::ReadFileBytes(path, qul::kPageFileLimit);
    if (!bytes) {
        why = PageFailure(file, feedback::WhyNotReadable(file, qul::kPageFileLimit));
        file.clear();
        return {};
    }
    QString html = QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                                     static_cast<qsizetype>(bytes->size()));
    if (html.startsWith(QChar(0xFEFF)))
        html.remove(0, 1);
    folder = QFileInfo(file).absolutePath();
    // The page names its pictures "html_imgs/..." relative to its own folder.
    m_pageFolder = folder;
    return DisplayableMeetingPage(html);
}

QVariant DetailView::loadResource(int type, const QUrl& name)
{
    QString path;
    if (name.isLocalFile())
        path = name.toLocalFile();
    else if (name.isRelative() && !m_pageFolder.isEmpty())
        path = QDir(m_pageFolder).filePath(name.path());
    else
        return QTextBrowser::loadResource(type, name);
    const auto bytes =
        qul::ReadFileBytes(QFile::encodeName(path).toStdString(), qul::kPageFileLimit);
    // An empty picture rather than none: the document would try the file itself otherwise.
    if (!bytes)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<qsizetype>(bytes->size()));
}

std::unique_ptr<QTextDocument> DetailView::PageDocument(const std::string& key)
{
    // Its pictures come through this view's checked reads.
    auto doc = std::make_unique<QTextDocument>(this);
    QString folder, file, why;
    const QString html = PageHtml(key, folder, file, why);
    if (html.isEmpty()) {
        const qul::Meeting m = m_context.store.GetMeeting(key);
        doc->setHtml(MeetingSummaryHtml(
            QString::fromStdString(m.title), QString::fromStdString(qul::DateTimeText(m.dateTime)),
            QString::fromStdString(m.venue), CurrentTheme().captionOnBase, why));
    } else {
        doc->setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
        doc->setHtml(html);
        SetListNumbersInTextFont(*doc);
    }
    AppendFollowLinks(*doc, key);
    return doc;
}

namespace {
constexpr const char* kMeetingScheme = "meeting";

QString MeetingLink(const qul::Meeting& m)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kMeetingScheme));
    url.setPath(QString::fromStdString(m.key));
    return QStringLiteral("<a href=\"%1\">%2</a> (%3)")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
             QString::fromStdString(m.title).toHtmlEscaped(),
             QString::fromStdString(qul::DateTimeText(m.dateTime)).toHtmlEscaped());
}
} // namespace

void DetailView::AppendFollowLinks(QTextDocument& doc, const std::string& key) const
{
    const qul::MeetingStore& store = m_context.store;
    QStringList lines;
    const qul::Meeting m = store.GetMeeting(key);
    if (const auto followed = qul::FollowedKey(m.notes); followed && store.Contains(*followed))
        lines << tr("Follows: %1").arg(MeetingLink(store.GetMeeting(*followed)));
    const std::vector<std::string> later = qul::FollowUpsOf(store, m.key);
    if (!later.empty()) {
        QStringList links;
        for (const std::string& k : later)
            links << MeetingLink(store.GetMeeting(k));
        lines << tr("Follow-ups: %1").arg(links.join(QStringLiteral(", ")));
    }
    if (lines.isEmpty())
        return;
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertHtml(QStringLiteral("<p style=\"font-family: Verdana, sans-serif;\">%1</p>")
                       .arg(lines.join(QStringLiteral("<br>"))));
}

void DetailView::OpenLink(const QUrl& url)
{
    if (url.scheme() == QLatin1String(kMeetingScheme))
        m_context.operations.ShowMeetingDetail(url.path().toStdString());
}

void DetailView::ShowSummary(const std::string& key, const QString& why)
{
    const qul::Meeting m = m_context.store.GetMeeting(key);
    setHtml(MeetingSummaryHtml(QString::fromStdString(m.title),
                               QString::fromStdString(qul::DateTimeText(m.dateTime)),
                               QString::fromStdString(m.venue), CurrentTheme().captionOnBase, why));
}

void DetailView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    m_sheet->setGeometry(contentsRect());
}

void DetailView::keyPressEvent(QKeyEvent* event)
{
    // A key the calendar lists leave reaches here too; only the page's own is taken.
    if (!CalendarShown() && event->matches(QKeySequence::Delete))
        m_context.commands.TriggerOn(cmd::Delete, {m_key, {}});
    else
        QTextBrowser::keyPressEvent(event);
}
