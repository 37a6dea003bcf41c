// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarView.h"

#include <QListWidget>

// A list widget that takes part in the calendar views through CalendarView, giving itself as the
// widget to show.
class CCalendarAgendaList : public QListWidget, public CalendarView {
    Q_OBJECT
public:
    CCalendarAgendaList(CalendarContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Refill(const qul::DateTime& date) override;

private:
    // Held by value, copied at construction.
    CalendarContext m_context;
    // The date of the latest Refill.
    qul::DateTime m_date;
};
