// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/DatePicker.h"

#include "core/store/DateTime.h"
#include "ui/common/DateForms.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
    // A date being typed changes the views once it is whole, not at each of its parts.
    setKeyboardTracking(false);
    // The pop-up's weeks start on the day the month view's rows start on.
    calendarWidget()->setFirstDayOfWeek(
        static_cast<Qt::DayOfWeek>((qul::FirstDayOfWeek() + 5) % 7 + 1));
    m_viewForm = dateforms::LongDateFormat(locale());
    setDisplayFormat(m_viewForm);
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
    m_viewForm = day ? dateforms::LongDateFormat(locale()) : dateforms::MonthYearFormat();
    if (!hasFocus() || displayFormat() != dateforms::ShortDateFormat(locale()))
        setDisplayFormat(m_viewForm);
}

void DatePicker::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        setDisplayFormat(dateforms::ShortDateFormat(locale()));
    QDateEdit::focusInEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    // A part typed in full moves on by itself; the separator typed after it would skip the
    // next part too.
    const QString typed = event->text();
    const QLineEdit* edit = lineEdit();
    const int start = edit->selectionStart();
    if (typed.size() == 1 && !typed.front().isLetterOrNumber() && edit->hasSelectedText() &&
        start > 0 && edit->text().at(start - 1) == typed.front()) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    // Takes what was typed before the form changes back.
    QDateEdit::focusOutEvent(event);
    if (displayFormat() != m_viewForm && event->reason() != Qt::PopupFocusReason)
        setDisplayFormat(m_viewForm);
}
