// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/Theme.h"
#include "ui/shell/StoreLoad.h"

#include <string>

class QWidget;
namespace qul {
class CalendarStore;
class Clock;
struct SearchOptions;
class TemplateLibrary;
} // namespace qul

// What the main frame asks of the program that runs it: the look, the working directory, the
// advanced-search options, the clock, the calendar store, the templates and the Preference
// dialog.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual Look Style() const = 0;
    virtual void SetStyle(Look look) = 0;
    virtual const std::string& WorkingDirectory() const = 0;
    virtual const qul::SearchOptions& SearchOptions() const = 0;
    // Keeps the options and writes them to the settings.
    virtual void SetSearchOptions(const qul::SearchOptions& options) = 0;
    // The Preference command's dialog; true when a new working directory was chosen, made
    // current, written with the resets and created. The caller reloads what shows it.
    virtual bool RunPreference(QWidget* parent) = 0;
    virtual const qul::Clock& GetClock() const = 0;
    // The mail-and-calendar store.
    virtual qul::CalendarStore& Calendar() = 0;
    // The meeting templates of the user.
    virtual qul::TemplateLibrary& Templates() = 0;
    // Whether the window first paints and then fills itself from a load in another thread.
    virtual bool LoadsInBackground() const { return false; }
    // What that load reads, in order, for a window that opens on the weeks from `first`.
    virtual StoreLoad::Steps LoadSteps(const qul::DateTime& first) const
    {
        return StoreLoad::ReadingFrom(first);
    }
};
