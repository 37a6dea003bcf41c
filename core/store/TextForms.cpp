// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TextForms.h"

#include "core/store/StringTable.h"

#include <cstdio>
#include <ctime>
#include <langinfo.h>
#include <stdexcept>

namespace qul {

std::tm ToTm(const DateTime& dt)
{
    const CivilDateTime c = dt.Civil();
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_wday = dt.DayOfWeek() - 1;
    tm.tm_isdst = -1;
    return tm;
}

namespace {

std::string Format(const std::string& format, const DateTime& dt)
{
    if (format.empty())
        return {};
    const std::tm tm = ToTm(dt);
    char buf[100]; // the size the design gives these texts
    const size_t n = std::strftime(buf, sizeof buf, format.c_str(), &tm);
    return std::string(buf, n);
}

// Replaces the composite conversions so that the seconds field can be found.
std::string ExpandTimeFormat(std::string fmt)
{
    for (int round = 0; round < 3; ++round) {
        std::string out;
        bool changed = false;
        for (size_t i = 0; i < fmt.size(); ++i) {
            if (fmt[i] == '%' && i + 1 < fmt.size()) {
                const char c = fmt[i + 1];
                if (c == 'T') {
                    out += "%H:%M:%S";
                    changed = true;
                } else if (c == 'r') {
                    const char* ampm = nl_langinfo(T_FMT_AMPM);
                    out += (ampm && *ampm) ? ampm : "%I:%M:%S %p";
                    changed = true;
                } else if (c == 'X') {
                    out += nl_langinfo(T_FMT);
                    changed = true;
                } else {
                    out += fmt.substr(i, 2);
                }
                ++i;
            } else {
                out += fmt[i];
            }
        }
        fmt = out;
        if (!changed)
            break;
    }
    return fmt;
}
} // namespace

std::string TimeFormatWithoutSeconds()
{
    std::string fmt = ExpandTimeFormat(nl_langinfo(T_FMT));
    if (fmt.empty())
        fmt = "%H:%M:%S";
    // Drop the seconds conversion together with the separator in front of it.
    for (size_t i = 0; i + 1 < fmt.size(); ++i) {
        if (fmt[i] == '%' && fmt[i + 1] == 'S') {
            size_t start = i;
            while (start > 0 && fmt[start - 1] != 'M' && fmt[start - 1] != 'H' &&
                   fmt[start - 1] != 'I' && fmt[start - 1] != ' ')
                --start;
            if (start > 0 && fmt[start - 1] == ' ')
                start = i; // seconds stand alone after a space: keep that space
            fmt.erase(start, i + 2 - start);
            break;
        }
        if (fmt[i] == '%')
            ++i;
    }
    while (!fmt.empty() && fmt.back() == ' ')
        fmt.pop_back();
    return fmt;
}

namespace {
// The date and time forms of the user's locale as the program gives them; "%x" and "%X"
// unanswered stand for the C library's locale.
std::string DateForm()
{
    std::string form = Text("%x");
    if (form != "%x")
        return form;
    // The C library's own short date, with its year in four digits ("%m/%d/%y" in C).
    form = nl_langinfo(D_FMT);
    if (form.empty())
        return "%x";
    for (size_t i = 0; i + 1 < form.size(); ++i) {
        if (form[i] != '%')
            continue;
        if (form[i + 1] == 'y')
            form[i + 1] = 'Y';
        ++i;
    }
    return form;
}

std::string TimeForm()
{
    std::string form = Text("%X");
    return form == "%X" ? TimeFormatWithoutSeconds() : form;
}
} // namespace

std::string TimeText(const DateTime& dt)
{
    return Format(TimeForm(), dt);
}

std::string DateText(const DateTime& dt)
{
    return Format(DateForm(), dt);
}

std::string DateTimeText(const DateTime& dt)
{
    return DateText(dt) + " " + TimeText(dt);
}

DateTimeTextCache::DateTimeTextCache() : m_dateFormat(DateForm()), m_timeFormat(TimeForm()) {}

std::string DateTimeTextCache::Text(const DateTime& dt)
{
    const int64_t seconds = dt.SerialSeconds();
    const int64_t day = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int minute = static_cast<int>((seconds - day * 86400) / 60);
    auto date = m_dates.find(day);
    if (date == m_dates.end())
        date = m_dates.emplace(day, Format(m_dateFormat, dt)).first;
    auto time = m_times.find(minute);
    if (time == m_times.end())
        time = m_times.emplace(minute, Format(m_timeFormat, dt)).first;
    return date->second + " " + time->second;
}

namespace {
// The stamps hold a year of exactly four digits (strftime's %Y would not pad 1 to 999).
std::string IcalStamp(const std::tm& tm, const char* suffix, const char* outOfRange)
{
    const int year = tm.tm_year + 1900;
    if (year < 1 || year > 9999)
        throw std::out_of_range(outOfRange);
    char text[80]; // room for any int in every field
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d%s", year, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, suffix);
    return text;
}
} // namespace

std::string IcalLocalStamp(const DateTime& t)
{
    return IcalStamp(ToTm(t), "", "The meeting's date is outside the years 1 to 9999.");
}

// DTSTAMP must be UTC; the clock gives local time.
std::string IcalUtcStamp(const DateTime& local)
{
    std::tm tm = ToTm(local);
    const std::time_t t = std::mktime(&tm);
    std::tm utc{};
    if (t == -1 || !gmtime_r(&t, &utc))
        utc = tm; // out of the C library's range: refused below
    return IcalStamp(utc, "Z", "The clock's date is outside the years 1 to 9999.");
}

int DaysInMonth(int year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

} // namespace qul
