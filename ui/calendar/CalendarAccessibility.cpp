// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarAccessibility.h"

#include "core/store/CalendarQueries.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/common/AccessibleItems.h"
#include "ui/common/DateForms.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace calaccess {

namespace {
using callayout::kDaysPerWeek;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// "Tuesday".
QString Weekday(const qul::DateTime& when)
{
    // DayOfWeek counts from Sunday, QLocale from Monday.
    return QLocale().dayName(when.DayOfWeek() == 1 ? Qt::Sunday : when.DayOfWeek() - 1);
}

// "Tuesday 3/5/2024".
QString DayText(const qul::DateTime& when)
{
    // The pattern goes through translate so that a locale can put the weekday and the short date
    // in another order or join them differently.
    return QCoreApplication::translate("CalendarAccessibility", "%1 %2")
        .arg(Weekday(when), dateforms::ShortDate(QDate(when.Year(), when.Month(), when.Day())));
}

// A view not yet shown has no day: its cells would be read as in December 1899.
bool Filled(const CalendarGridList* list)
{
    // A default-constructed qul::DateTime means nothing has been shown yet. Every item and header
    // callback of the day, week and month lists checks this first and returns an empty item or
    // string.
    return list->Shown() != qul::DateTime();
}

// A free hour, slot or day says so, so that it is not taken for a cell left unread.
QString Free(const QString& when)
{
    return QCoreApplication::translate("CalendarAccessibility", "%1, no meetings").arg(when);
}

// An hour or slot: the meetings in it, or its time when it is free; Enter on it views its
// meeting.
accessible::Item SlotItem(const qul::DateTime& time, const std::vector<qul::Meeting>& meetings,
                          bool selected, std::function<void()> open)
{
    // A free slot gets an empty action, and its text names the day and time instead of meetings.
    if (meetings.empty())
        return {Free(QCoreApplication::translate("CalendarAccessibility", "%1 %2")
                         .arg(DayText(time), dateforms::Time(time))),
                QString(),
                selected,
                {}};
    QStringList names;
    QStringList venues;
    // Each meeting adds its full name with date and time. Venues are added only when non-empty, so
    // the description never holds blank parts between the "; " separators.
    for (const qul::Meeting& m : meetings) {
        names << MeetingName(Q(m.title), m.dateTime);
        if (!m.venue.empty())
            venues << Q(m.venue);
    }
    return {names.join(QLatin1String("; ")), venues.join(QLatin1String("; ")), selected,
            std::move(open)};
}
} // namespace

QString MeetingName(const QString& title, const qul::DateTime& when)
{
    return QCoreApplication::translate("CalendarAccessibility", "%1, %2 %3")
        .arg(title, DayText(when), dateforms::Time(when));
}

// The day, week and month callbacks capture the store by reference, so it must outlive those
// lists' accessible items.
void Expose(CalendarDayList* day, CalendarWeekList* week, CalendarMonthList* month,
            CalendarAgendaList* agenda, const qul::MeetingStore& store)
{
    day->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Day"));
    week->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Week"));
    month->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Month"));
    agenda->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Agenda"));

    // Row n of the day list is hour n. A grid code belongs to row n when its hundreds equal n, so
    // code 1430 falls in row 14. The item is selected when the list's selection mark sits on that
    // hour.
    accessible::ExposeItems(day, QAccessible::ListItem, [day, &store](const QModelIndex& index) {
        if (!Filled(day))
            return accessible::Item();
        const int hour = index.row();
        std::vector<qul::Meeting> meetings;
        for (const auto& [code, entry] : day->Grid())
            if (code / 100 == hour)
                meetings.push_back(store.GetMeeting(entry.key));
        return SlotItem(day->Shown().StartOfDay().WithTime(hour, 0, 0), meetings,
                        day->SelectionMark() == hour, [day, hour] { day->OpenHour(hour); });
    });

    accessible::ExposeItems(
        week, QAccessible::Cell,
        [week, &store](const QModelIndex& index) {
            if (!Filled(week))
                return accessible::Item();
            const int hour = index.row();
            // Column 0 holds the hour labels, read as the time alone, with no meetings and no
            // action.
            if (index.column() == 0) // the hour labels
                return accessible::Item{
                    dateforms::Time(week->Shown().WithTime(hour, 0, 0)), QString(), false, {}};
            std::vector<qul::Meeting> meetings;
            bool selected = false;
            for (const auto& [code, key] : week->Grid()) {
                // A meeting belongs to this cell when its code's hundreds match the row and its
                // tens digit plus one matches the column. Code 1430 gives 143 % 10 + 1, so it
                // lands in row 14, column 4.
                if (code / 100 != hour || code / 10 % 10 + 1 != index.column())
                    continue; // the week's first day is column 1, after the hours
                meetings.push_back(store.GetMeeting(key));
                // The cell reads as selected when any one of its meetings is the week's selected
                // key.
                selected = selected || key == week->SelectedKey();
            }
            const int column = index.column();
            return SlotItem(callayout::WeekCellTime(week->Shown(), hour, column), meetings,
                            selected, [week, hour, column] { week->OpenCellAt(hour, column); });
        },
        [week](Qt::Orientation orientation, int section) {
            // Vertical section n is hour n and horizontal section 0 is the time column. Any other
            // horizontal section s is the day that WeekCellTime gives for column s at hour 0.
            if (!Filled(week))
                return QString();
            // The strip shows "Tue 5" and the label column the hour alone: the names say the whole
            // date and the time.
            if (orientation == Qt::Vertical)
                return dateforms::Time(week->Shown().WithTime(section, 0, 0));
            if (section == 0)
                return QCoreApplication::translate("CalendarAccessibility", "Time");
            return DayText(callayout::WeekCellTime(week->Shown(), 0, section));
        });

    accessible::ExposeItems(
        month, QAccessible::Cell,
        [month, &store](const QModelIndex& index) {
            const qul::MonthGrid& grid = month->Grid();
            // Cells run row by row, so row 2, column 3 is cell 2 × kDaysPerWeek + 3. An index past
            // the grid's end gets an empty item.
            const size_t cell = size_t(index.row() * kDaysPerWeek + index.column());
            if (!Filled(month) || cell >= grid.cells.size())
                return accessible::Item();
            const qul::DateTime date = grid.cells[cell].date;
            const QString dayText = DayText(date);
            // Selection follows the month list's current index, not a separate mark.
            const bool selected = month->currentIndex() == index;
            auto open = [month, row = index.row(), column = index.column()] {
                month->OpenDayAt(row, column);
            };
            // The titles come separated by CRLF. Empty parts are dropped so that no blank entry
            // appears between the "; " separators. If no titles are left, the day reads as free.
            const QString titles = Q(qul::GetDayTitles(store.ByDate(), date))
                                       .split(QLatin1String("\r\n"), Qt::SkipEmptyParts)
                                       .join(QLatin1String("; "));
            if (titles.isEmpty())
                return accessible::Item{Free(dayText), QString(), selected, open};
            return accessible::Item{
                QCoreApplication::translate("CalendarAccessibility", "%1: %2").arg(dayText, titles),
                QString(), selected, open};
        },
        [month](Qt::Orientation orientation, int section) {
            // The strip's letters as whole names; the weeks have no heading.
            const qul::MonthGrid& grid = month->Grid();
            // Horizontal section s reads the weekday of cell s, which lies in the grid's first row
            // while s is below kDaysPerWeek. Vertical sections are always empty.
            if (!Filled(month) || orientation == Qt::Vertical ||
                size_t(section) >= grid.cells.size())
                return QString();
            return Weekday(grid.cells[size_t(section)].date);
        });

    // The agenda needs no Filled check, because its model starts with no rows and any row past the
    // end gives an empty item. Selection here is the model's mark.
    accessible::ExposeItems(agenda, QAccessible::ListItem, [agenda](const QModelIndex& index) {
        const auto& rows = agenda->Model().Rows();
        if (index.row() >= int(rows.size()))
            return accessible::Item();
        const qul::MonthListRow& row = rows[size_t(index.row())];
        return accessible::Item{MeetingName(Q(row.title), row.dateTime), Q(row.venue),
                                agenda->SelectionMark() == index.row(),
                                [agenda, r = index.row()] { agenda->OpenRow(r); }};
    });
}

} // namespace calaccess
