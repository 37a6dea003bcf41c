// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "ui/common/Commands.h"

#include <QDateEdit>
#include <QTime>

// The toolbar's picker of the date the calendar views show. Beside the date it keeps a time of
// day, which the steps through the calendar and the meetings added from a view take.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    qul::DateTime Value() const;
    void SetValue(const qul::DateTime& value);
    // The day's form for the day and week views, the month's for the others.
    void ShowFormFor(ViewMode mode);

private:
    QTime m_time;
};
