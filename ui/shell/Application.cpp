// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Application.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingStore.h"
#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"
#include "ui/common/UiString.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/PreferenceDlg.h"
#include "ui/shell/Settings.h"
#include "ui/shell/Synchronizer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {
// Message id passed to UiString for the warning that the saved working directory is gone.
constexpr int kMessageDirectoryGone = 61460;
}

// Search options start from the clock's current time, so they hold a value before InitInstance
// reads the saved ones. The calendar opens any file path it is given through feedback::OpenFile,
// with no parent widget.
Application::Application(const qul::Clock& clock, qul::FileSink& sink)
    : m_clock(clock), m_sink(sink), m_searchOptions(qul::SearchOptions::Initial(clock.Now())),
      m_calendar(clock,
                 [](const std::string& path) {
                     feedback::OpenFile(nullptr, QString::fromStdString(path));
                 }),
      m_templates(qul::TemplateLibrary::DefaultFolder(), sink)
{
}

Application::~Application()
{
    // The frame writes its settings while it goes and uses the store until then.
    m_frame.reset();
}

// The working directory must be settled before the store is made, because the store is built on
// it. A saved path that is no longer a directory is handled the same way as no saved path at all.
bool Application::InitInstance()
{
    m_style = settings::ReadStyle();
    m_searchOptions = settings::ReadSearchOptions(m_clock.Now());
    m_workingDirectory = settings::ReadWorkingDirectory();
    bool haveDirectory = !m_workingDirectory.empty();
    if (haveDirectory && !qul::IsDirectory(m_workingDirectory)) {
        // The folder is named: the user may know where it went.
        QMessageBox::warning(nullptr, msg::Title(),
                             UiString(kMessageDirectoryGone) + QStringLiteral("\n\n") +
                                 QString::fromStdString(m_workingDirectory));
        // The user then picks a new folder through the first-start dialog below.
        haveDirectory = false;
    }
    // If the first-start choice is declined, this returns false before any store or frame exists.
    if (!haveDirectory && !FirstStartSelection())
        return false;

    // Without the store the program goes on; the import lists stay empty.
    if (const std::string root = settings::ReadCalendarStore(); !m_calendar.Open(root))
        msg::CalendarStoreFailure(nullptr, root.empty() ? m_calendar.Root() : root);

    // The store and its index both follow the directory settled above.
    m_store = std::make_unique<qul::MeetingStore>(m_workingDirectory, m_clock, m_sink);
    m_store->UseIndex(qul::IndexPathFor(m_workingDirectory), true);
    m_frame = std::make_unique<MainFrame>(*this, *m_store, m_editor);
    // If RestoreWindow returns true, the saved window state was applied and the window is shown as
    // it is.
    if (m_frame->RestoreWindow()) {
        m_frame->show();
        return true;
    }
    // Without a window manager to maximise it, the window still fills the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_frame->resize(screen->availableGeometry().size());
    m_frame->showMaximized();
    return true;
}

// Only the style is written here; search options, the organizer and the directory are saved at the
// moment they change.
void Application::ExitInstance()
{
    settings::WriteStyle(m_style);
}

bool Application::FirstStartSelection()
{
    // An empty previous directory: on first start there is none to show.
    PreferenceDlg dlg(PreferenceDlg::FirstStart, {});
    dlg.SetOrganizer(settings::ReadOrganizer());
    // A cancelled dialog and an accepted one with no folder chosen both end start-up the same way.
    if (dlg.exec() != QDialog::Accepted || dlg.CandidateDirectory().empty()) {
        m_workingDirectory.clear();
        // Ending without a word looks like a crash.
        msg::Information(nullptr, QCoreApplication::translate(
                                      "Application",
                                      "Quillory keeps the meetings in a working directory and "
                                      "cannot start without one. Start it again and select a "
                                      "directory."));
        return false;
    }
    settings::WriteOrganizer(dlg.Organizer());
    m_workingDirectory = dlg.CandidateDirectory();
    // A folder that cannot be made is not reported here: the first write reports it.
    qul::MakeDirectories(m_workingDirectory);
    return true;
}

// Saved at once, unlike the style, which is only written by ExitInstance.
void Application::SetSearchOptions(const qul::SearchOptions& options)
{
    m_searchOptions = options;
    settings::WriteSearchOptions(options);
}

bool Application::RunPreference(QWidget* parent)
{
    // The old path is copied because m_workingDirectory is overwritten below, and the comparison
    // needs the old value.
    const std::string previous = m_workingDirectory;
    PreferenceDlg dlg(PreferenceDlg::Change, previous, parent);
    dlg.SetOrganizer(settings::ReadOrganizer());
    dlg.SetSync(settings::ReadSyncSettings());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    settings::WriteOrganizer(dlg.Organizer());
    settings::WriteSyncSettings(dlg.Sync());
    // This runs on every accepted dialog, even when the directory stays the same.
    Synchronizer::KeepServer(parent, dlg.Sync(), dlg.Password(), m_calendar.Root());
    const std::string& candidate = dlg.CandidateDirectory();
    // An accepted dialog still returns false when the folder is empty or unchanged; true means the
    // store now points at a new directory.
    if (candidate.empty() || candidate == previous)
        return false;
    m_workingDirectory = candidate;
    // The setting is written first, then the folder is made, then the store is moved and its index
    // reopened for the new path.
    settings::WriteWorkingDirectoryWithResets(candidate);
    qul::MakeDirectories(candidate);
    m_store->SetWorkingDirectory(candidate);
    m_store->UseIndex(qul::IndexPathFor(candidate), true);
    return true;
}
