// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Feedback.h"

#include "core/store/FileIo.h"
#include "ui/common/Messages.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <cstring>

namespace feedback {

namespace {
Opener& CurrentOpener()
{
    // Built on first use and empty until SetOpener gives one; while it is empty, OpenFile uses
    // QDesktopServices.
    static Opener opener;
    return opener;
}
} // namespace

Notifier& Notifier::Instance()
{
    // One notifier for the whole program; Status and Outcome emit through it, and a frame connects
    // to it.
    static Notifier notifier;
    return notifier;
}

void Status(const QString& text)
{
    emit Notifier::Instance().Status(text);
}

void Outcome(const QString& text)
{
    emit Notifier::Instance().Outcome(text);
}

void Announce(QWidget* object, const QString& text)
{
    // A new text announces itself as it is set; the same one again must be told.
    if (object->accessibleDescription() != text) {
        object->setAccessibleDescription(text);
        return;
    }
    // Setting an equal description notifies nothing, so the change event is sent by hand.
    QAccessibleEvent changed(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void SetOpener(Opener opener)
{
    CurrentOpener() = std::move(opener);
}

QString WhyNotReadable(const QString& path, size_t limit)
{
    // The path is passed in the file system's encoding through QFile::encodeName.
    switch (qul::InspectFile(QFile::encodeName(path).toStdString(), limit)) {
    case qul::FileState::Readable:
        return {};
    case qul::FileState::Absent:
    case qul::FileState::Unreadable:
        // errno is read right after the inspection returns, before any other call can change it.
        return QString::fromLocal8Bit(std::strerror(errno));
    case qul::FileState::NotRegular:
        return QCoreApplication::translate(
            "feedback", "It is not a regular file but a folder, a pipe or a device.");
    case qul::FileState::TooLarge:
        // Falls through to the message below. `limit >> 20` gives whole megabytes, rounded down:
        // 10 485 760 bytes shows as 10 MB.
        break;
    }
    return QCoreApplication::translate("feedback",
                                       "It is larger than %1 MB, the most the program reads.")
        .arg(limit >> 20);
}

QString WhyNotWritable(const QString& path)
{
    // QSaveFile writes to a separate file and nothing is committed, so the file at `path` stays as
    // it is.
    QSaveFile trial(path);
    return trial.open(QIODevice::WriteOnly) ? QString() : trial.errorString();
}

bool OpenFile(QWidget* parent, const QString& path, const QString& what)
{
    // The desktop's program would start and show nothing, or its own error about a file the
    // user may not know of. A folder, a device or a pipe is the desktop's to open.
    const QFileInfo info(path);
    // An existing non-file skips the read check and goes to the desktop. A missing path or a
    // regular file is checked first.
    if (const QString reason = info.exists() && !info.isFile() ? QString() : WhyNotReadable(path);
        !reason.isEmpty()) {
        msg::Failure(parent,
                     what.isEmpty()
                         ? QCoreApplication::translate("feedback", "The file could not be opened.")
                         : what,
                     QDir::toNativeSeparators(path), reason);
        return false;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    const Opener& opener = CurrentOpener();
    // A replacement opener set by SetOpener takes the place of the desktop call.
    if (opener ? opener(url) : QDesktopServices::openUrl(url))
        return true;
    // Only the log said why before; the user must learn where the file is.
    msg::Information(parent, QCoreApplication::translate("feedback",
                                                         "No program could open the file\n%1\n"
                                                         "Open it from your file manager or with "
                                                         "a program of your choice.")
                                 .arg(QDir::toNativeSeparators(path)));
    return false;
}

bool StartProgram(QWidget* parent, const QString& what, const QString& program,
                  const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The started program outlives this QProcess; on failure, its error string gives the reason
    // shown.
    if (process.startDetached())
        return true;
    msg::Failure(parent, what, program, process.errorString());
    return false;
}

} // namespace feedback
