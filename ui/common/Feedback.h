// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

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
};

// Shows `text` in the frame's status bar, if there is a frame.
void Status(const QString& text);

// Hands a URL to the desktop; false when no program took it.
using Opener = std::function<bool(const QUrl&)>;
// Replaces the desktop opener (tests); an empty opener restores it.
void SetOpener(Opener opener);
// Opens the local file with the desktop's program; when none takes it, says so, naming the
// file and how to open it by hand. True when a program took it.
bool OpenFile(QWidget* parent, const QString& path);

} // namespace feedback
