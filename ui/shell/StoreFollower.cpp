// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/StoreFollower.h"

#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/Messages.h"
#include "ui/shell/FolderWatcher.h"
#include "ui/shell/FrameHost.h"
#include "ui/shell/FrameViews.h"
#include "ui/shell/QuickViewModel.h"

#include <QStatusBar>
#include <QTimer>

StoreFollower::StoreFollower(FrameHost& app, qul::MeetingStore& store, QuickViewModel& pins,
                             FrameViews& views, QStatusBar& status)
    : m_app(app), m_store(store), m_pins(pins), m_views(views), m_status(status),
      m_load(std::make_unique<StoreLoad>(store)), m_watcher(new FolderWatcher(this))
{
    connect(m_load.get(), &StoreLoad::recordsShown, this, &StoreFollower::OnRecordsShown);
    connect(m_load.get(), &StoreLoad::finished, this, &StoreFollower::OnLoadFinished);
    connect(m_watcher, &FolderWatcher::folderChanged, this, &StoreFollower::OnFolderChanged);
}

StoreFollower::~StoreFollower()
{
    m_load.reset();
    m_watcher->disconnect(this);
}

void StoreFollower::Start()
{
    if (m_app.LoadsInBackground()) {
        m_status.showMessage(tr("Reading the meetings..."));
        // The weeks around today are what the window opens on: with the index they are read
        // first and shown while the rest loads.
        m_load->Start(m_app.LoadSteps(qul::MonthGridStart(m_app.GetClock().Now())));
    } else {
        guard::Run(m_views.Window(), tr("The meetings could not be read."),
                   [this] { m_store.LoadAll(); });
        TellSkippedFiles();
    }
    WatchFolder();
}

void StoreFollower::Reread()
{
    // A load still running is taken in for its records; its check of the index may stop.
    m_load->SkipCheck();
    m_load->Wait(StoreLoad::Need::Everything);
    guard::Run(m_views.Window(), tr("The meetings could not be read."),
               [this] { m_store.LoadAll(); });
    TellSkippedFiles();
    WatchFolder();
}

void StoreFollower::WatchFolder()
{
    m_watcher->SetFolder(QString::fromStdString(m_store.WorkingDirectory()));
}

void StoreFollower::OnRecordsShown(bool all)
{
    m_status.showMessage(all ? tr("Bringing the search index up to date...")
                             : tr("Reading the other meetings..."));
    if (m_views.CalendarPane().Mode() != ViewMode::Detail)
        m_views.CalendarPane().Reload();
}

void StoreFollower::OnLoadFinished()
{
    guard::Run(m_views.Window(), tr("The meetings could not be read."), [this] {
        if (const std::exception_ptr error = m_load->TakeError())
            std::rethrow_exception(error);
    });
    m_status.clearMessage();
    TellSkippedFiles();
    // The pins were read before their meetings; those made meanwhile stay.
    const std::vector<std::string> pinned = m_pins.Keys();
    m_pins.Load();
    for (const std::string& key : pinned)
        if (m_store.Contains(key))
            m_pins.Add(key);
    m_views.ShowChangedMeetings(true);
    m_views.UpdateCommandUi();
}

void StoreFollower::OnFolderChanged()
{
    if (m_load->Running())
        return; // the load takes the changes in when it is done
    bool changed = false;
    guard::Run(m_views.Window(), tr("The meetings could not be read."),
               [&] { changed = m_store.ReloadIfChanged(); });
    TellSkippedFiles();
    // Only meeting files tell the store of a change; the To-Dos view reads the to-do files.
    if (!changed) {
        if (m_views.CalendarPane().Mode() == ViewMode::Todos)
            m_views.CalendarPane().Reload();
        return;
    }
    m_pins.Reread();
    m_views.ShowChangedMeetings(true);
    m_views.UpdateCommandUi();
}

void StoreFollower::TellSkippedFiles()
{
    constexpr qsizetype kNamesShown = 10;
    if (const std::string why = m_store.Notices().TakeIndexNotice(); !why.empty())
        m_status.showMessage(
            tr("The index of the meetings cannot be used (%1): the folder is read instead.")
                .arg(QString::fromStdString(why)));
    // Deletes the window made since (an undo, a wizard cancelled) are told here too.
    if (std::vector<std::string> aside = m_store.Notices().TakeLeftBehind(); !aside.empty())
        QTimer::singleShot(0, this, [this, aside = std::move(aside)] {
            msg::LeftBehind(m_views.Window(), aside);
        });
    const std::vector<std::string> paths = m_store.Notices().TakeTooLarge();
    if (paths.empty())
        return;
    QStringList names;
    for (const std::string& path : paths)
        if (names.size() < kNamesShown)
            names << QString::fromStdString(path);
    if (static_cast<qsizetype>(paths.size()) > kNamesShown)
        names << tr("and %n more", nullptr, static_cast<int>(paths.size()) - kNamesShown);
    const QString text =
        tr("These files are larger than any meeting file can be and were skipped:\n\n%1")
            .arg(names.join(QLatin1Char('\n')));
    // After the event that read them, so that at start the window is up behind the message.
    QTimer::singleShot(0, this, [this, text] { msg::Information(m_views.Window(), text); });
}
