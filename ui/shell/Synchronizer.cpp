// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Synchronizer.h"

#include "ui/common/Messages.h"
#include "ui/shell/Settings.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>

Synchronizer::Synchronizer(QWidget* window, QStatusBar* status) : m_window(window), m_status(status)
{
}

Synchronizer::~Synchronizer()
{
    if (m_process) {
        m_process->disconnect(this);
        delete m_process;
    }
}

void Synchronizer::Run()
{
    const std::string program = settings::ReadSynchronizeProgram();
    if (program.empty()) {
        // The calendar store is a set of vdir folders: vdirsyncer pairs them with a server.
        const QString vdirsyncer = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
        if (!vdirsyncer.isEmpty()) {
            RunVdirsyncer(vdirsyncer);
            return;
        }
        m_status->showMessage(
            tr("Nothing to synchronize with: no synchronization program is set up."));
        return;
    }
    // Started directly with its arguments: no shell sees the configured text.
    const QString name = QString::fromStdString(program);
    if (QProcess::startDetached(name, {QStringLiteral("/show"), QStringLiteral("/syncnow")}))
        m_status->showMessage(tr("Started %1 to synchronize").arg(name));
    else
        msg::Failure(m_window, tr("The synchronization could not be started."), name,
                     tr("The program could not be started."));
}

void Synchronizer::RunVdirsyncer(const QString& program)
{
    if (m_process) {
        m_status->showMessage(tr("The synchronization is still running."));
        return;
    }
    const QString command = QStringLiteral("vdirsyncer sync");
    auto* process = new QProcess(this);
    m_process = process;
    process->setStandardOutputFile(QProcess::nullDevice());
    const auto done = [this, process] {
        m_process = nullptr;
        process->deleteLater();
    };
    connect(process, &QProcess::errorOccurred, this, [=, this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        done();
        msg::Failure(m_window, tr("The synchronization could not be started."), program,
                     tr("The program could not be started."));
    });
    connect(process, &QProcess::finished, this, [=, this](int code, QProcess::ExitStatus status) {
        done();
        if (status == QProcess::NormalExit && code == 0) {
            m_status->showMessage(tr("Synchronized with %1").arg(command));
            return;
        }
        // vdirsyncer ends with the line that says what went wrong.
        QString reason;
        const QStringList said = QString::fromLocal8Bit(process->readAllStandardError())
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!said.isEmpty())
            reason = said.last().trimmed();
        if (reason.isEmpty())
            reason = status == QProcess::NormalExit
                         ? tr("It ended with the exit status %1.").arg(code)
                         : tr("It ended abnormally.");
        msg::Failure(m_window, tr("The synchronization failed."), command, reason);
    });
    m_status->showMessage(tr("Started %1 to synchronize").arg(command));
    process->start(program, {QStringLiteral("sync")});
}
