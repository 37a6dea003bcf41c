// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "ui/common/Commands.h"

#include <string>

class CalendarPage;
class QWidget;

// The panes of the main window as the parts of the frame that change meetings see them.
class FrameViews {
public:
    virtual ~FrameViews() = default;
    // The parent of the dialogs and messages.
    virtual QWidget* Window() = 0;
    virtual CalendarPage& CalendarPane() const = 0;
    virtual qul::DateTime PickerValue() const = 0;
    virtual void SetViewMode(ViewMode mode) = 0;
    virtual void ShowMeetingDetail(const std::string& key) = 0;
    // After meetings changed: the calendar list filled again (`keepSelection`: as records
    // read anew, keeping its selection), or one meeting's page shown again, or the agenda
    // when its meeting is gone.
    virtual void ShowChangedMeetings(bool keepSelection = false) = 0;
    // A meeting command on a meeting whose files are gone: says so and is refused.
    virtual bool RefusedAsGone(int id, const std::string& key) = 0;
    // The commands follow the state of the window.
    virtual void UpdateCommandUi() = 0;
};
