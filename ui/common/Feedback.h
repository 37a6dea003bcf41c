// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QUrl;
class QWidget;

// What the rooms tell the user about a finished command, without knowing the frame: the
// status line goes through one notifier that the frame listens to, and files are handed to
// the desktop through one replaceable opener.
namespace feedback {

class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier& Instance();
signals:
    void Status(const QString& text);
    void Outcome(const QString& text);
};

// Shows `text` in the frame's status bar, if there is a frame.
void Status(const QString& text);
// How a long piece of work ended (an import, an export, a synchronization): shown as Status
// shows it and announced, since assistive tools do not read the status bar's pixels.
void Outcome(const QString& text);
// Tells assistive tools `text` as the object's description, changed anew even when the same
// text comes twice. The frame's status bar announces every outcome this way.
void Announce(QWidget* object, const QString& text);

// Hands a URL to the desktop; false when no program took it.
using Opener = std::function<bool(const QUrl&)>;
// Replaces the desktop opener (tests); an empty opener restores it.
void SetOpener(Opener opener);
// Why the file cannot be read as the core reads files: only a regular file of at most `limit`
// bytes, opened without waiting. Empty when it can be read.
QString WhyNotReadable(const QString& path, size_t limit = SIZE_MAX);
// Why the file cannot be written, found by a trial write beside it that is thrown away; empty
// when it can be. The file itself is left as it is.
QString WhyNotWritable(const QString& path);

// Opens the local file with the desktop's program. A file that cannot be read is not handed
// over: the failure form says `what` failed (by default, that the file could not be opened),
// naming the file and the reason. When no program takes it, says so, naming the file and how
// to open it by hand. True when a program took it.
bool OpenFile(QWidget* parent, const QString& path, const QString& what = QString());

// Starts the program beside the window, each argument passed as it is (no shell reads them).
// When it cannot be started, the failure form says `what` failed, naming the program and the
// reason. True when it started.
bool StartProgram(QWidget* parent, const QString& what, const QString& program,
                  const QStringList& arguments);

} // namespace feedback
