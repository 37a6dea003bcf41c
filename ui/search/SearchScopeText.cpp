// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchScopeText.h"

#include "ui/common/EditorText.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString LongDateWithoutWeekday(const QDate& date, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The weekday and the separator after or before it ("dddd, " in English and German).
    static const QRegularExpression weekday(QStringLiteral("dddd[,.]?\\s*|\\s*[,.]?\\s*dddd"));
    format.remove(weekday);
    return locale.toString(date, format.trimmed());
}

QString DescribeSearchScope(const qul::SearchCoverage& coverage, const QString& meetingTitle,
                            const QLocale& locale)
{
    const QDate first = editor::ToQDateTime(coverage.range.first).date();
    const QDate last = editor::ToQDateTime(coverage.range.last).date();
    switch (coverage.scope) {
    case qul::SearchScope::Day:
        return QCoreApplication::translate("SearchScope", "on %1")
            .arg(locale.toString(first, QLocale::LongFormat));
    case qul::SearchScope::Week:
        return QCoreApplication::translate("SearchScope", "in the week of %1")
            .arg(LongDateWithoutWeekday(first, locale));
    case qul::SearchScope::Agenda:
    case qul::SearchScope::Month:
        return QCoreApplication::translate("SearchScope", "in %1 %2")
            .arg(locale.standaloneMonthName(first.month()), QString::number(first.year()));
    case qul::SearchScope::Meeting:
        return QCoreApplication::translate("SearchScope", "in the meeting \"%1\"")
            .arg(meetingTitle);
    case qul::SearchScope::DateRange:
        break;
    }
    return QCoreApplication::translate("SearchScope", "in all meetings from %1 to %2")
        .arg(LongDateWithoutWeekday(first, locale), LongDateWithoutWeekday(last, locale));
}

QString ResultRowWhen(const qul::DateTime& when, const QLocale& locale)
{
    const QDateTime dt = editor::ToQDateTime(when);
    // Meetings are kept to the minute; some locales' short time still shows seconds.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss"));
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    return QCoreApplication::translate("SearchScope", "%1 %2, %3")
        .arg(locale.dayName(dt.date().dayOfWeek(), QLocale::ShortFormat),
             locale.toString(dt.date(), QLocale::ShortFormat),
             locale.toString(dt.time(), timeFormat));
}
