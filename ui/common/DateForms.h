// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <string>

// The one set of date and time forms the windows show, all taken from the user's locale:
// a short date with a four-digit year, the time to the minute in the locale's clock, and a
// long date. The core's exports use the same forms through `StrftimeForm`.
namespace dateforms {

// The locale's short date pattern with its year widened to four digits.
QString ShortDateFormat(const QLocale& locale = QLocale());
// The locale's short time pattern without seconds (meetings are kept to the minute).
QString TimeFormat(const QLocale& locale = QLocale());
// Short date and time together, as the date and time pickers show them.
QString DateTimeFormat(const QLocale& locale = QLocale());
// The long date pattern without the weekday ("December 13, 2026", "13. Dezember 2026").
QString LongDateFormat(const QLocale& locale = QLocale());
// A month and its year ("December 2026").
QString MonthYearFormat();

QString ShortDate(const QDate& date, const QLocale& locale = QLocale());
QString Time(const QTime& time, const QLocale& locale = QLocale());
QString Time(const qul::DateTime& when, const QLocale& locale = QLocale());
QString DateAndTime(const qul::DateTime& when, const QLocale& locale = QLocale());
QString LongDate(const QDate& date, const QLocale& locale = QLocale());
QString MonthYear(const QDate& date, const QLocale& locale = QLocale());

// A weekday's name in at most two letters, for the header strips ("Mo", "Di"). `qtDay` counts
// from Monday 1 to Sunday 7.
QString ShortDayName(int qtDay, const QLocale& locale = QLocale());
// The day the locale's weeks start on, in the core's count (Sunday 1 to Saturday 7).
int FirstDayOfWeek(const QLocale& locale = QLocale());

// A Qt date or time pattern as the C library's strftime takes it, for the core's exports.
// Only numeric fields, the meridiem and quoted text are expected; a month or weekday name
// becomes the C library's own.
std::string StrftimeForm(const QString& pattern);

} // namespace dateforms
