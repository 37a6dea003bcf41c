// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/import/ImportMeetings.h"

#include "core/import/CalendarStore.h"
#include "core/import/ImportedEvents.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/Feedback.h"
#include "ui/common/ImportListDlg.h"

#include <QApplication>
#include <QCursor>
#include <QScopeGuard>

namespace importing {

// With no calendar available, the dialog still opens, with no rows. Row n of the dialog is event
// n, because rows are added in the order of events.
void RunImportMeetings(QWidget* parent, qul::CalendarStore& calendar, qul::MeetingStore& store)
{
    ImportListDlg dlg(ImportListDlg::Meetings, parent);
    qul::ImportedEvents known(store);
    std::vector<qul::ImportedAppointment> events;
    if (calendar.Available()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qul::CalendarEvents read = calendar.ListEvents();
        events = std::move(read.events);
        for (const qul::ImportedAppointment& a : events)
            dlg.AddRow(QString::fromStdString(qul::AppointmentRowText(a)),
                       QString::fromStdString(qul::DateTimeText(a.start)), a.repeats,
                       known.Contains(a));
        // Each unread event is shown as "source, line n: reason".
        QStringList unread;
        for (const qul::UnreadEvent& u : read.unread)
            unread << QCoreApplication::translate("importing", "%1, line %2: %3")
                          .arg(QString::fromStdString(u.source))
                          .arg(u.line)
                          .arg(QString::fromStdString(u.reason));
        dlg.SetUnread(unread);
        QApplication::restoreOverrideCursor();
    }
    if (dlg.exec() != QDialog::Accepted)
        return;
    std::vector<qul::ImportedAppointment> chosen;
    // Indexes events by the dialog's row numbers, which match the order in which the rows were
    // added.
    for (const int row : dlg.ChosenRows())
        chosen.push_back(events[size_t(row)]);
    std::vector<qul::CreatedMeeting> made;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The scope guard restores the cursor even if ImportAll throws.
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        made = known.ImportAll(chosen);
    }
    int imported = 0;
    // Each meeting's stored error is thrown again inside guard::Run, so each failure is reported
    // on its own. The bool result adds 1 only for meetings made without an error.
    for (const qul::CreatedMeeting& m : made)
        imported += guard::Run(
            parent, QCoreApplication::translate("importing", "The event could not be imported."),
            [&] {
                if (m.error)
                    throw *m.error;
            });
    // The count covers only the meetings imported without an error.
    feedback::Outcome(
        QCoreApplication::translate("importing", "Imported %n meeting(s)", nullptr, imported));
}

} // namespace importing
