// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/DateForms.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace dateforms {

QString ShortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A lone "yy" (not part of "yyyy") becomes four digits.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    // "d/M/yy" becomes "d/M/yyyy". In "yyyy" every pair touches another y, so it is left alone.
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

QString TimeFormat(const QLocale& locale)
{
    // The seconds field with the separator before it ("h:mm:ss" → "h:mm").
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    // "h:mm:ss AP" gives "h:mm AP" and "HH.mm.ss" gives "HH.mm". The trim drops a space the
    // removal leaves at either end.
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds).trimmed();
}

QString DateTimeFormat(const QLocale& locale)
{
    return ShortDateFormat(locale) + QLatin1Char(' ') + TimeFormat(locale);
}

QString LongDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The weekday and the separator after or before it ("dddd, " in English and German).
    static const QRegularExpression weekday(QStringLiteral("dddd[,.]?\\s*|\\s*[,.]?\\s*dddd"));
    // The first alternative takes a leading weekday, as in "dddd, MMMM d, yyyy" → "MMMM d, yyyy".
    // The second takes a trailing one with its separator before it.
    format.remove(weekday);
    return format.trimmed();
}

QString MonthYearFormat()
{
    // A translation can reorder the month and year for its language; untranslated, it is "MMMM
    // yyyy".
    return QCoreApplication::translate("DateForms", "MMMM yyyy", "Qt date format of a month");
}

QString ShortDate(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, ShortDateFormat(locale));
}

QString Time(const QTime& time, const QLocale& locale)
{
    return locale.toString(time, TimeFormat(locale));
}

QString Time(const qul::DateTime& when, const QLocale& locale)
{
    // Seconds are dropped here, so the shown time matches the minute form.
    return Time(QTime(when.Hour(), when.Minute()), locale);
}

QString DateAndTime(const qul::DateTime& when, const QLocale& locale)
{
    return ShortDate(QDate(when.Year(), when.Month(), when.Day()), locale) + QLatin1Char(' ') +
           Time(when, locale);
}

QString LongDate(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, LongDateFormat(locale));
}

QString MonthYear(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, MonthYearFormat());
}

QString ShortDayName(int qtDay, const QLocale& locale)
{
    QString name = locale.dayName(qtDay, QLocale::ShortFormat);
    // A trailing abbreviation dot goes first ("Mo." → "Mo"), then the name is cut to two
    // characters ("Mon" → "Mo").
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.left(2);
}

int FirstDayOfWeek(const QLocale& locale)
{
    // Maps Qt's Monday 1 … Sunday 7 to Sunday 1 … Saturday 7: Sunday 7 % 7 + 1 = 1, Monday 1 → 2,
    // Saturday 6 → 7.
    return locale.firstDayOfWeek() % 7 + 1;
}

std::string StrftimeForm(const QString& pattern)
{
    struct Field {
        const char* qt;
        const char* c;
    };
    // Longest first, so "yyyy" is not read as two "yy".
    static constexpr Field kFields[] = {
        {"yyyy", "%Y"}, {"MMMM", "%B"}, {"dddd", "%A"}, {"MMM", "%b"}, {"ddd", "%a"}, {"yy", "%y"},
        {"MM", "%m"},   {"dd", "%d"},   {"HH", "%H"},   {"hh", "%I"},  {"mm", "%M"},  {"ss", "%S"},
        {"AP", "%p"},   {"ap", "%p"},   {"M", "%-m"},   {"d", "%-d"},  {"H", "%-H"},  {"h", "%-I"},
        {"m", "%-M"},   {"s", "%-S"},   {"A", "%p"},    {"a", "%p"},
    };
    std::string out;
    const std::string text = pattern.toStdString();
    // Checked over the whole pattern, quoted text included: any 'a' or 'A' makes "h" and "hh"
    // twelve-hour.
    bool twelveHour = pattern.contains(QLatin1Char('a'), Qt::CaseInsensitive);
    for (size_t i = 0; i < text.size();) {
        // Quoted text is copied as it is, with each '%' doubled so strftime prints it. For
        // example, "HH 'o''clock'" gives "%H o'clock".
        if (text[i] == '\'') {
            // Quoted text, with '' standing for one quote.
            size_t j = i + 1;
            for (; j < text.size(); ++j) {
                if (text[j] == '\'') {
                    if (j + 1 < text.size() && text[j + 1] == '\'') {
                        out += '\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                out += text[j] == '%' ? std::string("%%") : std::string(1, text[j]);
            }
            // Skips past the closing quote. Without one, the rest of the pattern has been copied
            // and the loop ends.
            i = j + 1;
            continue;
        }
        bool matched = false;
        for (const Field& f : kFields) {
            const std::string_view qt = f.qt;
            // Matches the first table entry that starts at i. Near the end of the text, the
            // shorter remaining substring can never equal a longer field.
            if (text.compare(i, qt.size(), qt) == 0) {
                std::string c = f.c;
                // Qt's "hh" and "h" are 24-hour when the pattern has no meridiem.
                if (!twelveHour && (qt == "hh" || qt == "h"))
                    c = qt == "hh" ? "%H" : "%-H";
                out += c;
                i += qt.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            // Any other character is copied, with '%' doubled so it stays literal for strftime.
            out += text[i] == '%' ? std::string("%%") : std::string(1, text[i]);
            ++i;
        }
    }
    return out;
}

} // namespace dateforms
