// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchScopeText.h"

#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"

#include <QCoreApplication>

// DateRange breaks out of the switch, so it falls to the range text at the end; so does any scope
// value not listed here. Day, Week, Agenda, Month and Meeting each return early with their own
// phrase.
QString DescribeSearchScope(const qul::SearchCoverage& coverage, const QString& meetingTitle,
                            const QLocale& locale)
{
    // Only the calendar dates of the range's ends are kept; their times are dropped, and `last` is
    // read only by the range text.
    const QDate first = editor::ToQDateTime(coverage.range.first).date();
    const QDate last = editor::ToQDateTime(coverage.range.last).date();
    switch (coverage.scope) {
    case qul::SearchScope::Day:
        return QCoreApplication::translate("SearchScope", "on %1")
            .arg(locale.toString(first, QLocale::LongFormat));
    case qul::SearchScope::Week:
        return QCoreApplication::translate("SearchScope", "in the week of %1")
            .arg(dateforms::LongDate(first, locale));
    case qul::SearchScope::Agenda:
    // Agenda shares the month wording: both name the month and year of the range's first day.
    case qul::SearchScope::Month:
        return QCoreApplication::translate("SearchScope", "in %1", "a month and its year")
            .arg(dateforms::MonthYear(first, locale));
    case qul::SearchScope::Meeting:
        return QCoreApplication::translate("SearchScope", "in the meeting \"%1\"")
            .arg(meetingTitle);
    case qul::SearchScope::DateRange:
        break;
    }
    return QCoreApplication::translate("SearchScope", "in all meetings from %1 to %2")
        .arg(dateforms::LongDate(first, locale), dateforms::LongDate(last, locale));
}

// Joins the locale's short weekday name, the short date and the time in that order; the pattern is
// translatable, so a language can reorder the three parts.
QString ResultRowWhen(const qul::DateTime& when, const QLocale& locale)
{
    const QDateTime dt = editor::ToQDateTime(when);
    return QCoreApplication::translate("SearchScope", "%1 %2, %3")
        .arg(locale.dayName(dt.date().dayOfWeek(), QLocale::ShortFormat),
             dateforms::ShortDate(dt.date(), locale), dateforms::Time(dt.time(), locale));
}
