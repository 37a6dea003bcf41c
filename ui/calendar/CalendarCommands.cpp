// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarCommands.h"

#include "core/store/CalendarQueries.h"
#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/calendar/CalendarView.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/CommandTable.h"
#include "ui/common/DateForms.h"
#include "ui/common/MeetingOperations.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QToolTip>

namespace calcmd {

void RunMeetingMenu(CommandTable& commands, QWidget* parent, const QPoint& globalPos,
                    const CommandTarget& target)
{
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("meetingMenu"));
    // A zero in the list stands for a separator, not a command; the commands appear in this order.
    for (int id : std::initializer_list<int>{cmd::Add, cmd::Modify, cmd::Delete, cmd::View,
                                             cmd::AddToQuickView, 0, cmd::FollowUp,
                                             cmd::SendInvitation, cmd::SendMinutes, cmd::Print}) {
        if (id == 0)
            menu.addSeparator();
        else
            menu.addAction(commands.Action(id));
    }
    // exec runs inside commands.WithTarget, so the whole modal menu, and any action chosen in it,
    // happens within that call.
    commands.WithTarget(target, [&menu, &globalPos] { menu.exec(globalPos); });
}

int RunSlotMenu(QWidget* parent, const QPoint& globalPos, const qul::DateTime& slotStart,
                int slotMinutes, const std::vector<qul::CalendarEntry>& entries, bool offerDay)
{
    // With no entries, no menu is shown and kNoneChosen comes back at once.
    if (entries.empty())
        return kNoneChosen;
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("slotMenu"));
    const QLocale locale = parent->locale();
    // The heading gives the slot's span and meeting count in the parent's locale. A 10:00 start
    // with 30 minutes and two entries reads 10:00 – 10:30 (2).
    menu.addSection(QCoreApplication::translate("calcmd", "%1 – %2 (%3)",
                                                "a slot's first and last time and the number of "
                                                "its meetings")
                        .arg(dateforms::Time(slotStart, locale),
                             dateforms::Time(slotStart.AddSeconds(slotMinutes * 60), locale),
                             QString::number(entries.size())));
    for (size_t i = 0; i < entries.size(); ++i) {
        // Each entry's action carries its index in entries as data, and that index is what the
        // call returns when the action is chosen.
        QString text = calpaint::MeetingLine(entries[i], locale);
        // A title's "&" is no shortcut letter.
        menu.addAction(text.replace(QLatin1Char('&'), QStringLiteral("&&")))
            ->setData(static_cast<int>(i));
    }
    if (offerDay) {
        menu.addSeparator();
        menu.addAction(QCoreApplication::translate("calcmd", "Show the &Day"))->setData(kDayChosen);
    }
    // Dismissing the menu gives a null action and so kNoneChosen. The Day action returns
    // kDayChosen.
    const QAction* chosen = menu.exec(globalPos);
    return chosen ? chosen->data().toInt() : kNoneChosen;
}

bool SaveMovedMeeting(QWidget* parent, const CalendarContext& context, const qul::Meeting& meeting)
{
    // The files are read before the update so that MeetingMoved gets the meeting's file set as it
    // was. When guard::Run reports failure, MeetingMoved is skipped and false comes back.
    const qul::MeetingFileSet before = context.store.ReadFiles(meeting.key);
    if (!guard::Run(parent,
                    QCoreApplication::translate("calcmd", "The meeting could not be moved."),
                    [&] { context.store.UpdateMeeting(meeting); }))
        return false;
    context.operations.MeetingMoved(before);
    return true;
}

QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    // Wrapping is greedy and works line by line: words are added while the line fits the width,
    // and a word that does not fit starts a new line. Existing line breaks are kept. If "alpha
    // beta" fits but "alpha beta gamma" does not, the result is "alpha beta\ngamma".
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        bool started = false;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = started ? current + QLatin1Char(' ') + word : word;
            // Empty words from doubled spaces never force a break, and the first word is always
            // taken. A single word wider than the width therefore stays whole on its own line.
            if (started && !word.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << current;
                current = word;
            } else {
                current = longer;
            }
            started = true;
        }
        lines << current;
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowListToolTip(QWidget* viewport, const QPoint& globalPos, const QString& text)
{
    // Empty text hides any tooltip on show. Other text is wrapped to kToolTipMaxWidth in the
    // tooltip's font.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos,
                           WrapToWidth(text, QFontMetrics(QToolTip::font()), kToolTipMaxWidth),
                           viewport);
}

} // namespace calcmd
