// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <vector>

class CommandTable;
class QFontMetrics;
class QString;
class QWidget;
class QLocale;
namespace qul {
class MeetingStore;
struct Meeting;
struct CalendarEntry;
class DateTime;
} // namespace qul
struct CommandTarget;
struct CalendarContext;

// The "&Meeting" pop-up of the calendar lists and what else the lists share.
namespace calcmd {

// Shows the pop-up of the shared meeting commands at the global point, acting on the target
// (the row or cell it was opened on), until it closes.
void RunMeetingMenu(CommandTable& commands, QWidget* parent, const QPoint& globalPos,
                    const CommandTarget& target);
// Saves a moved meeting through the guard and tells the frame, which offers the move to undo;
// a file that cannot be written is shown and leaves the store as it was. Returns whether it
// was saved.
bool SaveMovedMeeting(QWidget* parent, const CalendarContext& context, const qul::Meeting& meeting);

// What the pop-up of a slot's meetings answers besides a meeting's place in the list.
constexpr int kNoneChosen = -1;
constexpr int kDayChosen = -2;
// Shows every meeting of a calendar slot in a pop-up at the global point, a line each (time and
// title) under a heading with the slot's times and their number, for the slots too small to
// show them all; it scrolls when they do not fit on the screen. With `offerDay` a last entry
// opens the day. Returns the place of the meeting chosen, kDayChosen, or kNoneChosen.
int RunSlotMenu(QWidget* parent, const QPoint& globalPos, const qul::DateTime& slotStart,
                int slotMinutes, const std::vector<qul::CalendarEntry>& entries, bool offerDay);

// The widest line of a week or month tooltip, in pixels.
constexpr int kToolTipMaxWidth = 100;
// The text with each line broken at blanks so that no line is wider than `width`; a word
// wider than that stands alone on its line, whole.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width);
// The tooltip of a week or month list at the pointer, wrapped to the tooltip width; an empty
// text hides it.
void ShowListToolTip(QWidget* viewport, const QPoint& globalPos, const QString& text);

} // namespace calcmd
