// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DetailView.h"

#include "calendar/CalendarSheet.h"
#include "shell/Theme.h"
#include "store/MeetingStore.h"
#include "store/TextForms.h"

CDetailView::CDetailView(CalendarContext context, const qul::DateTime& now, QWidget* parent)
    : QTextBrowser(parent), m_context(context)
{
    setObjectName(QStringLiteral("detailView"));
    // With links not followed, a click never replaces the meeting page in place; the browser only
    // reports the clicked link.
    setOpenLinks(false);
    // The sheet is a child of the view, so it is deleted with it. Sizing it to contentsRect makes
    // it cover the text area but not the frame.
    m_sheet = new CCalendarSheet(context, now, this);
    m_sheet->setGeometry(contentsRect());
}

void CDetailView::ShowCalendar()
{
    m_sheet->setGeometry(contentsRect());
    m_sheet->show();
}

void CDetailView::HideCalendar()
{
    m_sheet->hide();
}

bool CDetailView::CalendarShown() const
{
    // isHidden reflects the sheet's own hide state, so the answer holds even while the view itself
    // is not on screen.
    return !m_sheet->isHidden();
}

QString MeetingSummaryHtml(const QString& title, const QString& when, const QString& venue,
                           const QColor& heading)
{
    // The three texts are HTML-escaped; the colour name is "#rrggbb" and needs none. The
    // multi-argument arg fills %1 to %4 in one pass, so a "%2" typed in a title is not substituted
    // again.
    return QStringLiteral("<html><body style=\"font-family: Verdana, sans-serif;\">"
                          "<h2 style=\"color: %1;\">%2</h2>"
                          "<p><b>Date and time:</b> %3</p>"
                          "<p><b>Venue:</b> %4</p></body></html>")
        .arg(heading.name(), title.toHtmlEscaped(), when.toHtmlEscaped(), venue.toHtmlEscaped());
}

void CDetailView::ShowMeeting(const std::string& key)
{
    // The key is kept before the existence check, so ShownKey still gives the requested key while
    // the "no longer exists" page is shown.
    m_key = key;
    if (!m_context.store.Contains(key)) {
        setHtml(tr("<p>This meeting no longer exists.</p>"));
        return;
    }
    const qul::Meeting m = m_context.store.GetMeeting(key);
    setHtml(MeetingSummaryHtml(QString::fromStdString(m.title),
                               QString::fromStdString(qul::DateTimeText(m.dateTime)),
                               QString::fromStdString(m.venue), CurrentTheme().caption));
}

void CDetailView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    // Runs on every resize, shown or hidden, so the sheet always matches the contents area.
    m_sheet->setGeometry(contentsRect());
}
