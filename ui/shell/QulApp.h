// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/import/CalendarStore.h"
#include "core/store/Clock.h"
#include "core/store/SearchOptions.h"
#include "ui/common/Theme.h"

#include <memory>
#include <string>

class CMainFrame;
class MeetingEditorService;
class QWidget;
namespace qul {
class MeetingStore;
}

// What lives for the whole run and is not a window: the working directory, the look, the
// advanced-search options, the meeting store and the main frame; start-up and shut-down.
class CQulApp {
public:
    explicit CQulApp(const qul::Clock& clock);
    ~CQulApp();

    // Set before InitInstance; null while the editor is not part of the build.
    void SetEditorService(MeetingEditorService* editor) { m_editor = editor; }

    // Reads the settings, makes sure of a working directory (asking for one), then creates
    // and shows the main frame. False ends the program.
    bool InitInstance();
    // Writes the style.
    void ExitInstance();

    Look Style() const { return m_style; }
    void SetStyle(Look look) { m_style = look; }
    const std::string& WorkingDirectory() const { return m_workingDirectory; }
    const qul::SearchOptions& SearchOptions() const { return m_searchOptions; }
    // Keeps the options and writes them to the settings.
    void SetSearchOptions(const qul::SearchOptions& options);

    // The Preference command's dialog; true when a new working directory was chosen, made
    // current, written with the resets and created. The caller reloads what shows it.
    bool RunPreference(QWidget* parent);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    qul::MeetingStore& Store() { return *m_store; }
    const qul::Clock& GetClock() const { return m_clock; }
    // The mail-and-calendar store, opened by InitInstance; unavailable before.
    qul::CalendarStore& Calendar() { return m_calendar; }

private:
    bool FirstStartSelection();

    const qul::Clock& m_clock;
    MeetingEditorService* m_editor = nullptr;
    Look m_style = Look::Style2003;
    std::string m_workingDirectory;
    qul::SearchOptions m_searchOptions;
    qul::CalendarStore m_calendar;
    std::unique_ptr<qul::MeetingStore> m_store;
    std::unique_ptr<CMainFrame> m_frame;
};
