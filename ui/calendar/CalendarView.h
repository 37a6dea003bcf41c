// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <string>

class CommandTable;
class QWidget;
class MeetingOperations;
namespace qul {
class MeetingStore;
}

// What every calendar list is given: the records to show, the frame to act through and the
// shared commands its pop-up menu and keys trigger.
struct CalendarContext {
    qul::MeetingStore& store;
    MeetingOperations& operations;
    CommandTable& commands;
};

// The face the calendar page sees of each of its four lists.
class CalendarView {
public:
    virtual ~CalendarView() = default;
    virtual QWidget* Widget() = 0;
    // Fills the list for the selected date (the date picker's full value).
    virtual void Refill(const qul::DateTime& date) = 0;
    // Fills the list again after the records changed underneath it, keeping what the user
    // selected.
    virtual void Reload(const qul::DateTime& date) { Refill(date); }
    // The key of the meeting selected, which the commands of the menus and the toolbar act on;
    // empty when none (the month list selects days, not meetings).
    virtual std::string SelectionKey() const { return {}; }
};
