// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarView.h"

#include <QTableWidget>

class CCalendarDayList : public QTableWidget, public CalendarView {
    Q_OBJECT
public:
    CCalendarDayList(CalendarContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Refill(const qul::DateTime& date) override;

private:
    CalendarContext m_context;
    qul::DateTime m_date;
};
