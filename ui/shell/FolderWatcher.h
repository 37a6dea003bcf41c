// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Tells when files of the working folder were added, changed or removed by anyone. A sync tool
// writes many files in a burst: one signal follows the last of them after a short pause.
class FolderWatcher : public QObject {
    Q_OBJECT
public:
    explicit FolderWatcher(QObject* parent = nullptr);

    void SetFolder(const QString& folder);
    QString Folder() const { return m_folder; }

signals:
    void folderChanged();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_pause;
    QString m_folder;
};
