// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Synchronizer.h"

#include "core/import/CalendarStore.h"
#include "core/store/FileIo.h"
#include "core/store/MeetingStore.h"
#include "core/sync/CalendarPublisher.h"
#include "core/sync/SyncConfiguration.h"
#include "core/sync/SyncRunner.h"
#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

// Each use builds the configuration in the default sync folder over the given store root, so every
// step of a run works on the same folder.
qul::SyncConfiguration ConfigurationFor(const std::string& storeRoot)
{
    return qul::SyncConfiguration(qul::SyncConfiguration::DefaultFolder(), storeRoot);
}

// The account of the settings; a password command set up with the tool stays.
qul::SyncAccount AccountOf(const settings::SyncSettings& sync, const qul::SyncConfiguration& config)
{
    // The password command starts empty and is only carried over below.
    qul::SyncAccount account{sync.server.toStdString(), sync.user.toStdString(), {}};
    // The kept command is reused only when both the server address and the user match the
    // settings: with either changed, the account is written without one.
    if (const auto kept = config.ReadAccount();
        kept && kept->url == account.url && kept->user == account.user)
        account.passwordCommand = kept->passwordCommand;
    return account;
}

qul::CalendarPublisher PublisherFor(const qul::SyncConfiguration& config)
{
    // Reads from the store's "calendar" subfolder and writes the published files into "published"
    // under the sync folder.
    return qul::CalendarPublisher(qul::JoinPath(config.StoreRoot(), "calendar"),
                                  qul::JoinPath(config.Folder(), "published"));
}

} // namespace

Synchronizer::Synchronizer(QWidget* window, QStatusBar* status, qul::MeetingStore& store,
                           qul::CalendarStore& calendar)
    : m_window(window), m_status(status), m_store(store), m_calendar(calendar)
{
}

Synchronizer::~Synchronizer()
{
    // Disconnected first, so the process's finished or error handlers cannot run against this
    // object while it goes.
    if (m_process) {
        m_process->disconnect(this);
        delete m_process;
    }
}

void Synchronizer::Run()
{
    if (m_busy) {
        m_status->showMessage(tr("The synchronization is still running."));
        return;
    }
    const settings::SyncSettings sync = settings::ReadSyncSettings();
    // The settings decide in this order: a configured program, then a server, then a vdirsyncer
    // found on the path.
    if (!sync.program.isEmpty()) {
        // Started directly with its arguments: no shell sees the configured text.
        if (QProcess::startDetached(sync.program, QProcess::splitCommand(sync.arguments)))
            feedback::Outcome(tr("Started %1 to synchronize").arg(sync.program));
        else
            msg::Failure(m_window, tr("The synchronization could not be started."), sync.program,
                         tr("The program could not be started."));
        // A detached program is not followed, so m_busy stays false and Run may start it again at
        // once.
        return;
    }
    if (!sync.server.isEmpty()) {
        RunWithServer(sync);
        return;
    }
    // The calendar store is a set of vdir folders: vdirsyncer pairs them with a server.
    const QString vdirsyncer = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
    if (vdirsyncer.isEmpty()) {
        feedback::Outcome(tr("Nothing to synchronize with: no synchronization program is set up."));
        return;
    }
    const QString command = QStringLiteral("vdirsyncer sync");
    m_status->showMessage(tr("Started %1 to synchronize").arg(command));
    // RunStep sets m_busy again before calling its next step, so this last step must clear it.
    RunStep({vdirsyncer.toStdString(), "sync"}, {}, command, [this, command] {
        m_busy = false;
        feedback::Outcome(tr("Synchronized with %1").arg(command));
    });
}

void Synchronizer::RunWithServer(const settings::SyncSettings& sync)
{
    const qul::SyncConfiguration config = ConfigurationFor(m_calendar.Root());
    // Written again each time: the store or the server may have changed since.
    config.Write(AccountOf(sync, config));
    const QString command = QStringLiteral("vdirsyncer");
    const auto syncStep = [this, config, command, sync] {
        m_status->showMessage(tr("Synchronizing with %1...").arg(sync.server));
        RunStep(config.SyncArguments(), {}, command, [this, sync] { AfterSync(sync); });
    };
    if (config.NeedsDiscover()) {
        m_status->showMessage(tr("Looking for the calendars on %1...").arg(sync.server));
        // The discovery answers go to the process's standard input; the sync step runs only after
        // discovery ends with status 0.
        RunStep(config.DiscoverArguments(), qul::SyncConfiguration::DiscoverAnswers(), command,
                syncStep);
    } else {
        syncStep();
    }
}

void Synchronizer::AfterSync(const settings::SyncSettings& sync)
{
    const qul::SyncConfiguration config = ConfigurationFor(m_calendar.Root());
    QStringList notes;
    bool changed = false;
    try {
        qul::CalendarPublisher publisher = PublisherFor(config);
        // Done states come back before publishing, which would write this side's over them.
        const qul::ReadBackResult back = publisher.ReadBack(m_store);
        for (const qul::TodoConflict& c : back.conflicts)
            notes << tr("The to-do \"%1\" was completed on the server but changed here too: "
                        "this side's change stands.")
                         .arg(QString::fromStdString(c.task));
        m_status->showMessage(tr("Publishing meetings..."));
        changed = publisher.Refresh(m_store, settings::ReadOrganizer(), m_store.GetClock().Now(),
                                    sync.publish);
    } catch (...) {
        // This runs as RunStep's next step, which set m_busy; it is cleared before the exception
        // leaves so that a later Run is not refused.
        m_busy = false;
        throw;
    }
    // When publishing changed nothing there is nothing new to send, so the second sync is skipped.
    if (!changed) {
        Finish(sync.server, notes);
        return;
    }
    m_status->showMessage(tr("Synchronizing with %1...").arg(sync.server));
    RunStep(config.SyncArguments(), {}, QStringLiteral("vdirsyncer"),
            [this, server = sync.server, notes] { Finish(server, notes); });
}

void Synchronizer::Finish(const QString& server, const QStringList& notes)
{
    m_busy = false;
    // Reopening the calendar store at its own root makes it read what the sync wrote.
    m_calendar.Open(m_calendar.Root());
    QStringList said = {tr("Synchronized with %1").arg(server)};
    said << notes;
    // The outcome is one line: the server sentence followed by each note, joined by spaces.
    feedback::Outcome(said.join(QLatin1Char(' ')));
    emit synchronized();
}

void Synchronizer::RunStep(const std::vector<std::string>& argv, const std::string& input,
                           const QString& command, std::function<void()> next)
{
    // m_process holds only the latest process; the destructor deletes it if it is still running.
    m_busy = true;
    auto* process = new QProcess(this);
    m_process = process;
    // Standard output is thrown away, while standard error is kept for the failure reason read
    // below.
    process->setStandardOutputFile(QProcess::nullDevice());
    const auto done = [this, process] {
        m_process = nullptr;
        m_busy = false;
        process->deleteLater();
    };
    const QString program = QString::fromStdString(argv.front());
    connect(process, &QProcess::errorOccurred, this, [=, this](QProcess::ProcessError error) {
        // Only a failure to start is handled here, because Qt emits no finished signal in that
        // case; after a crash, finished still follows.
        if (error != QProcess::FailedToStart)
            return;
        done();
        msg::Failure(m_window, tr("The synchronization could not be started."), program,
                     tr("The program could not be started."));
    });
    // The lambda still reads the process's standard error after done(), which is possible because
    // deleteLater only deletes it once control returns to the event loop.
    connect(process, &QProcess::finished, this, [=, this](int code, QProcess::ExitStatus status) {
        done();
        if (status == QProcess::NormalExit && code == 0) {
            m_busy = true;
            next();
            return;
        }
        QString reason = QString::fromStdString(
            qul::LastErrorLine(process->readAllStandardError().toStdString()));
        // Without an error line, a process that exits normally with code 1 is reported as "It
        // ended with the exit status 1."
        if (reason.isEmpty())
            reason = status == QProcess::NormalExit
                         ? tr("It ended with the exit status %1.").arg(code)
                         : tr("It ended abnormally.");
        msg::Failure(m_window, tr("The synchronization failed."), command, reason);
    });
    QStringList arguments;
    // argv must not be empty: its first element is the program and the rest are its arguments.
    for (size_t i = 1; i < argv.size(); ++i)
        arguments << QString::fromStdString(argv[i]);
    process->start(program, arguments);
    if (!input.empty()) {
        process->write(input.data(), static_cast<qint64>(input.size()));
        // Closing standard input after writing the answers gives the process end of input, so it
        // does not wait for more.
        process->closeWriteChannel();
    } else {
        // With no input, the channel is still closed so that the program sees end of input at
        // once.
        process->closeWriteChannel();
    }
}

void Synchronizer::KeepServer(QWidget* parent, const settings::SyncSettings& sync,
                              const QString& password, const std::string& storeRoot)
{
    // Without a server there is no account to keep, so neither the keyring nor the configuration
    // is touched.
    if (sync.server.isEmpty())
        return;
    const qul::SyncConfiguration config = ConfigurationFor(storeRoot);
    const qul::SyncAccount account = AccountOf(sync, config);
    if (!password.isEmpty()) {
        // If the keyring refuses the password, the failure is reported, but the account is still
        // written below.
        if (const auto why = qul::StoreKeyringPassword(account, password.toStdString()))
            msg::Failure(parent, tr("The password could not be kept in the keyring."), sync.server,
                         QString::fromStdString(*why));
    }
    config.Write(account);
}
