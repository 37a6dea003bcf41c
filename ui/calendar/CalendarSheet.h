// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/calendar/CalendarView.h"

#include <QWidget>

class CCalendarPage;

// The calendar pane: a child of the detail view holding the one calendar page, which always
// covers it (no tab shows).
class CCalendarSheet : public QWidget {
    Q_OBJECT
public:
    CCalendarSheet(CalendarContext context, const qul::DateTime& now, QWidget* parent = nullptr);

    CCalendarPage* Page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CCalendarPage* m_page;
};
