// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/EventSeries.h"

#include "core/import/RecurrenceRule.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace qul {

namespace {

struct WindowsZone {
    std::string_view windows;
    std::string_view iana;
};

// The zones calendar programs on Windows name most often, as the CLDR pairs them.
constexpr WindowsZone kWindowsZones[] = {
    {"AUS Eastern Standard Time", "Australia/Sydney"},
    {"Alaskan Standard Time", "America/Anchorage"},
    {"Arabian Standard Time", "Asia/Dubai"},
    {"Argentina Standard Time", "America/Argentina/Buenos_Aires"},
    {"Atlantic Standard Time", "America/Halifax"},
    {"Canada Central Standard Time", "America/Regina"},
    {"Cen. Australia Standard Time", "Australia/Adelaide"},
    {"Central Europe Standard Time", "Europe/Budapest"},
    {"Central European Standard Time", "Europe/Warsaw"},
    {"Central Standard Time", "America/Chicago"},
    {"Central Standard Time (Mexico)", "America/Mexico_City"},
    {"China Standard Time", "Asia/Shanghai"},
    {"E. Australia Standard Time", "Australia/Brisbane"},
    {"E. Europe Standard Time", "Europe/Chisinau"},
    {"E. South America Standard Time", "America/Sao_Paulo"},
    {"Eastern Standard Time", "America/New_York"},
    {"Egypt Standard Time", "Africa/Cairo"},
    {"FLE Standard Time", "Europe/Helsinki"},
    {"GMT Standard Time", "Europe/London"},
    {"GTB Standard Time", "Europe/Bucharest"},
    {"Greenwich Standard Time", "Atlantic/Reykjavik"},
    {"Hawaiian Standard Time", "Pacific/Honolulu"},
    {"India Standard Time", "Asia/Kolkata"},
    {"Israel Standard Time", "Asia/Jerusalem"},
    {"Korea Standard Time", "Asia/Seoul"},
    {"Mountain Standard Time", "America/Denver"},
    {"New Zealand Standard Time", "Pacific/Auckland"},
    {"Newfoundland Standard Time", "America/St_Johns"},
    {"Pacific Standard Time", "America/Los_Angeles"},
    {"Pakistan Standard Time", "Asia/Karachi"},
    {"Romance Standard Time", "Europe/Paris"},
    {"Russian Standard Time", "Europe/Moscow"},
    {"SA Pacific Standard Time", "America/Bogota"},
    {"SE Asia Standard Time", "Asia/Bangkok"},
    {"Singapore Standard Time", "Asia/Singapore"},
    {"South Africa Standard Time", "Africa/Johannesburg"},
    {"Taipei Standard Time", "Asia/Taipei"},
    {"Tokyo Standard Time", "Asia/Tokyo"},
    {"Turkey Standard Time", "Europe/Istanbul"},
    {"US Eastern Standard Time", "America/Indiana/Indianapolis"},
    {"US Mountain Standard Time", "America/Phoenix"},
    {"UTC", "UTC"},
    {"W. Australia Standard Time", "Australia/Perth"},
    {"W. Europe Standard Time", "Europe/Berlin"},
};

// libical opens a zone name it does not know as a path below the system zone folder, so a
// name taken from a file must not climb out of it nor name a device or a pipe there.
bool SafeZoneName(std::string_view name)
{
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/' ||
        name.find("//") != std::string_view::npos)
        return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-' &&
            c != '+')
            return false;
    return true;
}

icaltimezone* SystemZone(std::string_view name)
{
    if (name == "UTC" || name == "GMT" || name == "Etc/UTC")
        return icaltimezone_get_utc_timezone();
    if (!SafeZoneName(name))
        return nullptr;
    return icaltimezone_get_builtin_timezone(std::string(name).c_str());
}

// The zone a TZID names: the file's own VTIMEZONE first, then the system zone of that name
// (a Windows name mapped first); a vendor-prefixed name ("/vendor/1.0/Europe/Berlin") is
// tried without its leading parts.
icaltimezone* ZoneOf(icalcomponent* from, const char* tzid)
{
    if (!tzid || !*tzid)
        return nullptr;
    for (icalcomponent* c = from; c; c = icalcomponent_get_parent(c))
        if (icaltimezone* zone = icalcomponent_get_timezone(c, tzid))
            return zone;
    std::string_view name = tzid;
    if (const std::string iana = IanaZoneOfWindowsName(name); !iana.empty())
        return SystemZone(iana);
    while (!name.empty()) {
        if (icaltimezone* zone = SystemZone(name))
            return zone;
        const size_t slash = name.find('/');
        if (slash == std::string_view::npos)
            break;
        name.remove_prefix(slash + 1);
    }
    return nullptr;
}

// A value of the property with the zone its TZID names; an unknown zone leaves it floating.
icaltimetype Zoned(icalcomponent* event, icalproperty* prop, icaltimetype t)
{
    if (t.is_date || t.zone)
        return t;
    if (icalparameter* p = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER))
        if (icaltimezone* zone = ZoneOf(event, icalparameter_get_tzid(p)))
            return icaltime_set_timezone(&t, zone);
    return t;
}

bool Usable(const icaltimetype& t)
{
    return !icaltime_is_null_time(t) && icaltime_is_valid_time(t);
}

template <class Get>
std::optional<icaltimetype> TimeOf(icalcomponent* event, icalproperty_kind kind, Get get)
{
    icalproperty* prop = icalcomponent_get_first_property(event, kind);
    if (!prop)
        return std::nullopt;
    const icaltimetype t = get(prop);
    if (!Usable(t))
        return std::nullopt;
    return Zoned(event, prop, t);
}

std::optional<icaltimetype> StartOf(icalcomponent* event)
{
    return TimeOf(event, ICAL_DTSTART_PROPERTY, icalproperty_get_dtstart);
}

std::optional<icaltimetype> RecurrenceIdOf(icalcomponent* event)
{
    return TimeOf(event, ICAL_RECURRENCEID_PROPERTY, icalproperty_get_recurrenceid);
}

icaltimetype InUtc(const icaltimetype& t)
{
    if (t.is_date || !t.zone)
        return t;
    return icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
}

// The instant of a time as seconds since 1970 UTC; floating times and dates counted as UTC,
// which keeps them comparable with each other.
int64_t Instant(const icaltimetype& t)
{
    const icaltimetype u = InUtc(t);
    const int64_t days = DaysFromCivil(u.year, u.month, u.day) - DaysFromCivil(1970, 1, 1);
    return days * 86400 + (u.is_date ? 0 : u.hour * 3600 + u.minute * 60 + u.second);
}

// A zoned time as the local clock shows that instant; a date is 00:00 of it and a floating
// time is taken as written.
DateTime LocalStart(const icaltimetype& t)
{
    if (t.is_date)
        return DateTime::FromParts(t.year, t.month, t.day);
    if (t.zone) {
        const std::time_t when = Instant(t);
        std::tm local{};
        if (localtime_r(&when, &local))
            return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                       local.tm_hour, local.tm_min, local.tm_sec);
    }
    return DateTime::FromParts(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// A RECURRENCE-ID or EXDATE in the value type of the series' start, so that it names the
// occurrence whatever type its writer chose: a date-time names the day of an all-day series
// (as its zone writes it; a UTC one as the local clock shows it), a date names the series' time
// on that day, a zoned time names a floating series' occurrence at the local clock, a floating
// time a zoned series' occurrence at the series' clock.
icaltimetype AsStartType(icaltimetype id, const icaltimetype& start)
{
    if (start.is_date && !id.is_date) {
        if (id.zone == icaltimezone_get_utc_timezone()) {
            const CivilDateTime local = LocalStart(id).Civil();
            id.year = local.year;
            id.month = local.month;
            id.day = local.day;
        }
        icaltimetype day = icaltime_null_date();
        day.year = id.year;
        day.month = id.month;
        day.day = id.day;
        return day;
    }
    if (!start.is_date && id.is_date) {
        icaltimetype t = start;
        t.year = id.year;
        t.month = id.month;
        t.day = id.day;
        return t;
    }
    if (!start.zone && id.zone) {
        const CivilDateTime local = LocalStart(id).Civil();
        icaltimetype t = icaltime_null_time();
        t.year = local.year;
        t.month = local.month;
        t.day = local.day;
        t.hour = local.hour;
        t.minute = local.minute;
        t.second = local.second;
        return t;
    }
    if (start.zone && !id.zone)
        id.zone = start.zone;
    return id;
}

std::string OccurrenceId(const icaltimetype& t)
{
    const icaltimetype u = InUtc(t);
    char text[40];
    if (u.is_date)
        std::snprintf(text, sizeof text, "%04d%02d%02d", u.year, u.month, u.day);
    else
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d%s", u.year, u.month, u.day,
                      u.hour, u.minute, u.second, t.zone ? "Z" : "");
    return text;
}

// One year after today, to the end of that day; 29 February ends on the 28th.
DateTime WindowEnd(const DateTime& today)
{
    const CivilDateTime c = today.Civil();
    const int day = c.month == 2 && c.day == 29 ? 28 : c.day;
    return DateTime::FromParts(c.year + 1, c.month, day, 23, 59, 59);
}

std::string Uid(icalcomponent* event)
{
    const char* uid = icalcomponent_get_uid(event);
    return uid ? uid : "";
}

bool Cancelled(icalcomponent* event)
{
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

bool IsSeries(icalcomponent* event)
{
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
           icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

template <class Visit> void ForEachProperty(icalcomponent* c, icalproperty_kind kind, Visit visit)
{
    for (icalproperty* p = icalcomponent_get_first_property(c, kind); p;
         p = icalcomponent_get_next_property(c, kind))
        visit(p);
}

// Every VEVENT below the root in file order, walked without recursion: a file may nest deep.
std::vector<icalcomponent*> Events(icalcomponent* root)
{
    std::vector<icalcomponent*> events, stack{root};
    while (!stack.empty()) {
        icalcomponent* c = stack.back();
        stack.pop_back();
        if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT) {
            events.push_back(c);
            continue;
        }
        std::vector<icalcomponent*> children;
        for (icalcomponent* k = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); k;
             k = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
            children.push_back(k);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return events;
}

// Whether `later`, standing after `earlier` in the file, replaces it as a version of the same
// event: a higher SEQUENCE, else a later DTSTAMP, else its place in the file decides.
bool Supersedes(icalcomponent* later, icalcomponent* earlier)
{
    const int a = icalcomponent_get_sequence(later), b = icalcomponent_get_sequence(earlier);
    if (a != b)
        return a > b;
    const icaltimetype stampA = icalcomponent_get_dtstamp(later),
                       stampB = icalcomponent_get_dtstamp(earlier);
    if (!icaltime_is_null_time(stampA) && !icaltime_is_null_time(stampB))
        return icaltime_compare(stampA, stampB) >= 0;
    return true;
}

// Why a rule of the series cannot be expanded; empty when every one can.
std::string RuleRefusal(icalcomponent* master, const icaltimetype& start)
{
    std::string why;
    ForEachProperty(master, ICAL_RRULE_PROPERTY, [&](icalproperty* p) {
        if (why.empty())
            why = RecurrenceRule(icalproperty_get_rrule(p), start).Refusal();
    });
    return why;
}

class Expander {
public:
    Expander(const DateTime& today, EventOccurrences& out) : m_end(WindowEnd(today)), m_out(out) {}

    void Add(EventOccurrence o)
    {
        // A file holding one event twice (concatenated exports) offers it once.
        if (!o.uid.empty() && !m_seen.insert({o.uid, o.id}).second)
            return;
        m_out.list.push_back(std::move(o));
    }

    // The occurrences of a series with its moved ones, in series order.
    void Series(icalcomponent* master, const icaltimetype& start,
                const std::vector<icalcomponent*>& moved)
    {
        std::set<int64_t> excluded;
        std::set<int64_t> excludedDays; // a date excluded from a timed series drops that day
        ForEachProperty(master, ICAL_EXDATE_PROPERTY, [&](icalproperty* p) {
            const icaltimetype t = Zoned(master, p, icalproperty_get_exdate(p));
            if (!Usable(t))
                return;
            if (t.is_date && !start.is_date)
                excludedDays.insert(DaysFromCivil(t.year, t.month, t.day));
            else
                excluded.insert(Instant(AsStartType(t, start)));
        });
        std::map<int64_t, icalcomponent*> replaced;
        std::map<int64_t, icaltimetype> instances; // original starts by instant
        instances.emplace(Instant(start), start);  // the start is always the first
        for (icalcomponent* o : moved)
            if (const std::optional<icaltimetype> id = RecurrenceIdOf(o)) {
                const icaltimetype original = AsStartType(*id, start);
                icalcomponent*& version = replaced[Instant(original)];
                if (!version || Supersedes(o, version))
                    version = o;
                instances.emplace(Instant(original), original);
            }
        const size_t most =
            kMaxOccurrencesPerSeries + excluded.size() + excludedDays.size() + replaced.size();
        const auto within = [&](const icaltimetype& t) { return LocalStart(t) <= m_end; };
        const CivilDateTime end = m_end.Civil();
        // A day later: the start's clock may run ahead of the local one.
        const int64_t lastDay = DaysFromCivil(end.year, end.month, end.day) + 1;
        ForEachProperty(master, ICAL_RRULE_PROPERTY, [&](icalproperty* p) {
            const RecurrenceRule rule(icalproperty_get_rrule(p), start);
            for (const icaltimetype& t : rule.Starts(lastDay, most))
                if (Usable(t) && within(t))
                    instances.emplace(Instant(t), t);
        });
        ForEachProperty(master, ICAL_RDATE_PROPERTY, [&](icalproperty* p) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            const icaltimetype raw =
                icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
            if (const icaltimetype t = Zoned(master, p, raw); Usable(t) && within(t))
                instances.emplace(Instant(t), t);
        });

        const std::string uid = Uid(master);
        size_t count = 0;
        for (const auto& [instant, original] : instances) {
            if (count == kMaxOccurrencesPerSeries)
                break;
            const auto r = replaced.find(instant);
            // An occurrence moved elsewhere stands even where EXDATE removed its original.
            if (r == replaced.end() &&
                (excluded.count(instant) ||
                 (!original.is_date &&
                  excludedDays.count(DaysFromCivil(original.year, original.month, original.day)))))
                continue;
            icalcomponent* shown = master;
            icaltimetype shownStart = original;
            if (r != replaced.end()) {
                shown = r->second;
                if (Cancelled(shown))
                    continue;
                shownStart = StartOf(shown).value_or(original);
                if (!within(shownStart) && !within(original))
                    continue;
            }
            ++count;
            Add({shown, LocalStart(shownStart), uid, OccurrenceId(original), true});
        }
    }

private:
    DateTime m_end;
    EventOccurrences& m_out;
    std::set<std::pair<std::string, std::string>> m_seen;
};

} // namespace

std::string IanaZoneOfWindowsName(std::string_view name)
{
    for (const WindowsZone& z : kWindowsZones)
        if (z.windows == name)
            return std::string(z.iana);
    return {};
}

EventOccurrences ExpandEvents(icalcomponent* root, const DateTime& today)
{
    EventOccurrences out;
    if (!root)
        return out;
    const std::vector<icalcomponent*> events = Events(root);
    // Moved or cancelled occurrences go with their series, wherever in the file they stand;
    // of two masters of one UID only the later version stands.
    std::map<std::string, icalcomponent*> masters;
    std::map<std::string, std::vector<icalcomponent*>> moved;
    for (icalcomponent* e : events) {
        const std::string uid = Uid(e);
        if (uid.empty())
            continue;
        if (icalcomponent_get_first_property(e, ICAL_RECURRENCEID_PROPERTY)) {
            moved[uid].push_back(e);
        } else if (icalcomponent*& master = masters[uid]; !master || Supersedes(e, master)) {
            master = e;
        }
    }
    Expander expand(today, out);
    for (icalcomponent* e : events) {
        const std::string uid = Uid(e);
        const std::optional<icaltimetype> id = RecurrenceIdOf(e);
        const auto master = masters.find(uid);
        if (master != masters.end() && (id ? IsSeries(master->second) : master->second != e))
            continue;
        const std::optional<icaltimetype> start = StartOf(e);
        if (!start && !id) {
            out.unread.push_back({EventSourceLine(e),
                                  icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY)
                                      ? "no valid DTSTART"
                                      : "no DTSTART",
                                  {}});
            continue;
        }
        if (Cancelled(e))
            continue;
        if (!id && IsSeries(e)) {
            if (const std::string why = RuleRefusal(e, *start); !why.empty())
                out.unread.push_back({EventSourceLine(e), "RRULE not expanded: " + why, {}});
            else
                expand.Series(e, *start, moved[uid]);
        } else
            expand.Add({e, LocalStart(start.value_or(*id)), uid, OccurrenceId(id.value_or(*start)),
                        id.has_value()});
    }
    return out;
}

} // namespace qul
