// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/DatePicker.h"

#include "core/store/DateTime.h"
#include "ui/common/DateForms.h"

#include <QCalendarWidget>
#include <algorithm>

namespace {
constexpr int kPickerWidth = 140;

// 140 pixels, or wider when the longest month name of the locale would be cut in this font.
int PickerWidth(const QDateEdit& picker)
{
    constexpr int kButtonAndFrame = 36;
    int text = 0;
    for (int month = 1; month <= 12; ++month)
        text = std::max(text, picker.fontMetrics().horizontalAdvance(picker.locale().toString(
                                  QDate(2000, month, 28), picker.displayFormat())));
    return std::max(kPickerWidth, text + kButtonAndFrame);
}
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setObjectName(QStringLiteral("datePicker"));
    setCalendarPopup(true);
    // The pop-up's weeks start on the day the month view's rows start on.
    calendarWidget()->setFirstDayOfWeek(
        static_cast<Qt::DayOfWeek>((qul::FirstDayOfWeek() + 5) % 7 + 1));
    setDisplayFormat(dateforms::LongDateFormat(locale()));
    setFixedWidth(PickerWidth(*this));
    setToolTip(tr("The date the calendar views show"));
    setAccessibleName(tr("Date"));
}

qul::DateTime DatePicker::Value() const
{
    const QDate d = date();
    return qul::DateTime::FromParts(d.year(), d.month(), d.day(), m_time.hour(), m_time.minute(),
                                    m_time.second());
}

void DatePicker::SetValue(const qul::DateTime& value)
{
    m_time = QTime(value.Hour(), value.Minute(), value.Second());
    setDate(QDate(value.Year(), value.Month(), value.Day()));
}

void DatePicker::ShowFormFor(ViewMode mode)
{
    const bool day = mode == ViewMode::Day || mode == ViewMode::Week;
    setDisplayFormat(day ? dateforms::LongDateFormat(locale()) : dateforms::MonthYearFormat());
}
