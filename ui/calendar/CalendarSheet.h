// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/calendar/CalendarView.h"

#include <QWidget>

class CalendarPage;

// The calendar pane: a child of the detail view holding the one calendar page, which always
// covers it (no tab shows).
class CalendarSheet : public QWidget {
    Q_OBJECT
public:
    CalendarSheet(CalendarContext context, const qul::DateTime& now, QWidget* parent = nullptr);

    CalendarPage* Page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CalendarPage* m_page;
};
