// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/FolderWatcher.h"

namespace {
// Short enough that a change shows within a second, long enough to take a burst as one.
constexpr int kPauseMs = 250;
} // namespace

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_pause,
            qOverload<>(&QTimer::start));
    connect(&m_pause, &QTimer::timeout, this, &FolderWatcher::folderChanged);
}

void FolderWatcher::SetFolder(const QString& folder)
{
    if (folder == m_folder)
        return;
    if (const QStringList old = m_watcher.directories(); !old.isEmpty())
        m_watcher.removePaths(old);
    m_folder = folder;
    // A folder that is not there is not watched; the next Preference or start names another.
    if (!folder.isEmpty())
        m_watcher.addPath(folder);
}
