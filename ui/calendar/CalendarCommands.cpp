// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarCommands.h"

#include "core/store/MeetingStore.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/MeetingOperations.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QToolTip>

namespace calcmd {

Command RunMeetingMenu(QWidget* parent, const QPoint& globalPos)
{
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("meetingMenu"));
    const struct {
        const char* text;
        Command command;
    } entries[] = {
        {"&Add", Add},
        {"M&odify", Modify},
        {"&Delete", Delete},
        {"&View", View},
        {"Add to Quick View", AddToQuickView},
    };
    for (const auto& entry : entries)
        menu.addAction(QString::fromUtf8(entry.text))->setData(static_cast<int>(entry.command));
    QAction* chosen = menu.exec(globalPos);
    return chosen ? static_cast<Command>(chosen->data().toInt()) : None;
}

void RunKeyCommand(MeetingOperations& operations, Command command, const std::string& key)
{
    if (key.empty())
        return;
    switch (command) {
    case Modify:
        operations.EditMeeting(key);
        break;
    case Delete:
        operations.RemoveMeeting(key);
        break;
    case View:
        operations.ShowMeetingDetail(key);
        break;
    case AddToQuickView:
        operations.AddToQuickView(key);
        break;
    case Add:
    case None:
        break;
    }
}

bool SaveMovedMeeting(QWidget* parent, qul::MeetingStore& store, const qul::Meeting& meeting)
{
    return guard::Run(parent,
                      QCoreApplication::translate("calcmd", "The meeting could not be moved."),
                      [&] { store.UpdateMeeting(meeting); });
}

QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        bool started = false;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = started ? current + QLatin1Char(' ') + word : word;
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
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos,
                           WrapToWidth(text, QFontMetrics(QToolTip::font()), kToolTipMaxWidth),
                           viewport);
}

} // namespace calcmd
