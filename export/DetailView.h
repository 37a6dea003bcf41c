// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarView.h"

#include <QTextBrowser>
#include <string>

class CCalendarSheet;

// The main pane: a browser showing a meeting's page, with the calendar sheet as a child that
// covers it while a calendar view is shown.
class CDetailView : public QTextBrowser {
    Q_OBJECT
public:
    CDetailView(CalendarContext context, const qul::DateTime& now, QWidget* parent = nullptr);

    CCalendarSheet* Sheet() const { return m_sheet; }
    void ShowCalendar();
    void HideCalendar();
    bool CalendarShown() const;

    // Renders the page of the meeting and shows it.
    void ShowMeeting(const std::string& key);
    const std::string& ShownKey() const { return m_key; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CalendarContext m_context;
    CCalendarSheet* m_sheet;
    std::string m_key;
};

// The page shown for a meeting: its title, date-time text and venue, escaped.
QString MeetingSummaryHtml(const QString& title, const QString& when, const QString& venue,
                           const QColor& heading);
