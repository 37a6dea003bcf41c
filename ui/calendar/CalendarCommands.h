// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <string>

class MeetingOperations;
class QFontMetrics;
class QString;
class QWidget;
namespace qul {
class MeetingStore;
struct Meeting;
} // namespace qul

// The "&Meeting" pop-up of the calendar lists and the commands it carries.
namespace calcmd {

enum Command {
    None = 0,
    Add = 32771,
    Modify = 32772,
    Delete = 32773,
    AddToQuickView = 32777,
    View = 32780,
};

// Shows the pop-up at the global point and returns the command chosen (None if dismissed).
Command RunMeetingMenu(QWidget* parent, const QPoint& globalPos);
// Modify, Delete, View and Add to Quick View on the key; nothing for an empty key or for Add,
// which each list handles with its own date.
void RunKeyCommand(MeetingOperations& operations, Command command, const std::string& key);
// Saves a moved meeting through the guard; a file that cannot be written is shown and leaves
// the store as it was. Returns whether it was saved.
bool SaveMovedMeeting(QWidget* parent, qul::MeetingStore& store, const qul::Meeting& meeting);

// The widest line of a week or month tooltip, in pixels.
constexpr int kToolTipMaxWidth = 100;
// The text with each line broken at blanks so that no line is wider than `width`; a word
// wider than that stands alone on its line, whole.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int width);
// The tooltip of a week or month list at the pointer, wrapped to the tooltip width; an empty
// text hides it.
void ShowListToolTip(QWidget* viewport, const QPoint& globalPos, const QString& text);

} // namespace calcmd
