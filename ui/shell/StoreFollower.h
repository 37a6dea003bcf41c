// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/shell/StoreLoad.h"

#include <QObject>
#include <memory>

class FolderWatcher;
class FrameHost;
class FrameViews;
class QStatusBar;
class QuickViewModel;
namespace qul {
class MeetingStore;
} // namespace qul

// Keeps the window's store and panes in step with the working folder: the first reading,
// in the background when the program wants it; a new reading on Refresh or for another
// folder; the changes other programs make; and a word on the files the readers passed over.
class StoreFollower : public QObject {
    Q_OBJECT
public:
    StoreFollower(FrameHost& app, qul::MeetingStore& store, QuickViewModel& pins, FrameViews& views,
                  QStatusBar& status);
    // A load still running is given up first: nothing of it reaches the panes.
    ~StoreFollower() override;

    // The first reading; the window paints first when it runs in the background.
    void Start();
    // Reads the folder again, once a load still running has shown its records; whatever the
    // folder holds, the window goes on with what could be read. Follows the folder too.
    void Reread();
    // As the frame's WaitForStore.
    bool Wait(StoreLoad::Need need) { return m_load->Wait(need); }
    bool Loading() const { return m_load->Running(); }
    // Whether a command waits for the load now.
    bool Waiting() const { return m_load->Waiting(); }
    // The window goes: a command waiting for the load waits for the records alone.
    void Closing() { m_load->SkipCheck(); }
    // One message for the files the readers passed over since the last one.
    void TellSkippedFiles();

private:
    void WatchFolder();
    void OnRecordsShown(bool all);
    void OnLoadFinished();
    // Another program changed the folder: the views show the files as they are now.
    void OnFolderChanged();

    FrameHost& m_app;
    qul::MeetingStore& m_store;
    QuickViewModel& m_pins;
    FrameViews& m_views;
    QStatusBar& m_status;
    std::unique_ptr<StoreLoad> m_load;
    FolderWatcher* m_watcher;
};
