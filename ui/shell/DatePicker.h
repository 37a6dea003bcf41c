// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "ui/common/Commands.h"

#include <QDateEdit>
#include <QTime>

// The toolbar's picker of the date the calendar views show. Beside the date it keeps a time of
// day, which the steps through the calendar and the meetings added from a view take. Reached
// by the keyboard it shows the locale's short numeric date, whose parts a typed date fills in
// order ("11/14/2026", "14.11.2026"); the month's name would take digits as another month.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    qul::DateTime Value() const;
    void SetValue(const qul::DateTime& value);
    // The day's form for the day and week views, the month's for the others.
    void ShowFormFor(ViewMode mode);
    // The form the view asks for, also while the short form is being typed into.
    QString ViewForm() const { return m_viewForm; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTime m_time;
    QString m_viewForm;
};
