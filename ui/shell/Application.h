// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/import/CalendarStore.h"
#include "core/store/Clock.h"
#include "core/store/FileIo.h"
#include "core/store/SearchOptions.h"
#include "core/store/TemplateLibrary.h"
#include "ui/common/Theme.h"
#include "ui/shell/FrameHost.h"

#include <memory>
#include <string>

class MainFrame;
class MeetingEditorService;
class QWidget;
namespace qul {
class MeetingStore;
}

// What lives for the whole run and is not a window: the working directory, the look, the
// advanced-search options, the meeting store and the main frame; start-up and shut-down.
class Application : public FrameHost {
public:
    // The store writes through `sink` (tests make writes fail there).
    explicit Application(const qul::Clock& clock, qul::FileSink& sink = qul::DefaultFileSink());
    ~Application() override;

    // Set before InitInstance; null while the editor is not part of the build.
    void SetEditorService(MeetingEditorService* editor) { m_editor = editor; }

    // Reads the settings, makes sure of a working directory (asking for one), then creates
    // and shows the main frame. False ends the program.
    bool InitInstance();
    // Writes the style.
    void ExitInstance();

    // FrameHost
    Look Style() const override { return m_style; }
    void SetStyle(Look look) override { m_style = look; }
    const std::string& WorkingDirectory() const override { return m_workingDirectory; }
    const qul::SearchOptions& SearchOptions() const override { return m_searchOptions; }
    void SetSearchOptions(const qul::SearchOptions& options) override;
    bool RunPreference(QWidget* parent) override;
    const qul::Clock& GetClock() const override { return m_clock; }
    // Opened by InitInstance; unavailable before.
    qul::CalendarStore& Calendar() override { return m_calendar; }
    // In the user's data folder, as it was when the application was made.
    qul::TemplateLibrary& Templates() override { return m_templates; }
    bool LoadsInBackground() const override { return true; }

    MainFrame* Frame() const { return m_frame.get(); }
    qul::MeetingStore& Store() { return *m_store; }

private:
    bool FirstStartSelection();

    const qul::Clock& m_clock;
    qul::FileSink& m_sink;
    MeetingEditorService* m_editor = nullptr;
    Look m_style = Look::System;
    std::string m_workingDirectory;
    qul::SearchOptions m_searchOptions;
    qul::CalendarStore m_calendar;
    qul::TemplateLibrary m_templates;
    std::unique_ptr<qul::MeetingStore> m_store;
    std::unique_ptr<MainFrame> m_frame;
};
