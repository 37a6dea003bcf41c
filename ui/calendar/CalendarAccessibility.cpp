// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarAccessibility.h"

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

// A cell or row of a table list in the list's own coordinates.
QRect CellRect(const QTableView* list, int row, int firstColumn, int lastColumn)
{
    const QAbstractItemModel* model = list->model();
    const QRect first = list->visualRect(model->index(row, firstColumn));
    const QRect last = list->visualRect(model->index(row, lastColumn));
    return first.united(last).translated(list->viewport()->pos());
}

accessible::Item MeetingItem(const qul::Meeting& m, const QRect& rect, bool selected)
{
    return {MeetingName(Q(m.title), m.dateTime), Q(m.venue), rect, selected};
}
} // namespace

QString MeetingName(const QString& title, const qul::DateTime& when)
{
    // DayOfWeek counts from Sunday, QLocale from Monday.
    const int qtDay = when.DayOfWeek() == 1 ? Qt::Sunday : when.DayOfWeek() - 1;
    return QCoreApplication::translate("CalendarAccessibility", "%1, %2 %3")
        .arg(title, QLocale().dayName(qtDay), dateforms::Time(when));
}

void Expose(CalendarDayList* day, CalendarWeekList* week, CalendarMonthList* month,
            CalendarAgendaList* agenda, const qul::MeetingStore& store)
{
    day->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Day"));
    week->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Week"));
    month->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Month"));
    agenda->setAccessibleName(QCoreApplication::translate("CalendarAccessibility", "Agenda"));

    accessible::ExposeItems(day, QAccessible::ListItem, [day, &store] {
        QList<accessible::Item> items;
        for (const auto& [code, entry] : day->Grid()) {
            const int hour = code / 100;
            const qul::Meeting m = store.GetMeeting(entry.key);
            items.append(MeetingItem(m, CellRect(day, hour, 0, day->columnCount() - 1),
                                     day->SelectionMark() == hour));
        }
        return items;
    });

    accessible::ExposeItems(week, QAccessible::Cell, [week, &store] {
        QList<accessible::Item> items;
        for (const auto& [code, key] : week->Grid()) {
            const int hour = code / 100;
            const int column =
                code / 10 % 10 + 1; // the week's first day is column 1, after the hours
            const qul::Meeting m = store.GetMeeting(key);
            items.append(
                MeetingItem(m, CellRect(week, hour, column, column), key == week->SelectedKey()));
        }
        return items;
    });

    accessible::ExposeItems(month, QAccessible::Cell, [month] {
        QList<accessible::Item> items;
        const qul::MonthGrid& grid = month->Grid();
        const QModelIndex current = month->currentIndex();
        for (int i = 0; i < int(grid.cells.size()); ++i) {
            const qul::MonthGridCell& cell = grid.cells[i];
            const QDate date(cell.date.Year(), cell.date.Month(), cell.date.Day());
            const int row = i / kDaysPerWeek;
            const int column = i % kDaysPerWeek;
            const QString dayText = QLocale().toString(date, QLocale::LongFormat);
            const QString name =
                cell.count == 0 ? dayText
                : cell.count == 1
                    ? QCoreApplication::translate("CalendarAccessibility", "%1, one meeting")
                          .arg(dayText)
                    : QCoreApplication::translate("CalendarAccessibility", "%1, %2 meetings")
                          .arg(dayText)
                          .arg(cell.count);
            items.append({name, QString(), CellRect(month, row, column, column),
                          current.row() == row && current.column() == column});
        }
        return items;
    });

    accessible::ExposeItems(agenda, QAccessible::ListItem, [agenda] {
        QList<accessible::Item> items;
        const auto& rows = agenda->Model().Rows();
        for (int i = 0; i < int(rows.size()); ++i) {
            const qul::MonthListRow& row = rows[i];
            const QRect rect = agenda->visualRect(agenda->model()->index(i, 0))
                                   .translated(agenda->viewport()->pos());
            items.append({MeetingName(Q(row.title), row.dateTime), Q(row.venue), rect,
                          agenda->SelectionMark() == i});
        }
        return items;
    });
}

} // namespace calaccess
