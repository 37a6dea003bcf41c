// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "core/store/MeetingStore.h"

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class QThread;

// The window's reading of the folder in another thread, into a second store of the same
// folder that the window's store takes over at the end. Records read on the way are shown in
// the window's store at once; the window's own writes meanwhile stand.
class StoreLoad : public QObject {
    Q_OBJECT
public:
    enum class Need { Records, Everything };
    // What the steps of a load are given in its thread.
    struct Control {
        const std::atomic<bool>& stop;      // the load is given up: every step ends soon
        const std::atomic<bool>& stopCheck; // the check of the item files may end early
        std::function<void(bool all)> show; // shows the records read so far; `all` when done
    };
    using Steps = std::function<void(qul::MeetingStore& loaded, const Control& control)>;
    // The weeks from `first` on, then every record, then the check of the item files; every
    // record at once when there is no index.
    static Steps ReadingFrom(const qul::DateTime& first);

    explicit StoreLoad(qul::MeetingStore& store, QObject* parent = nullptr);
    // Gives the load up and waits for its thread: nothing more reaches the window's store.
    ~StoreLoad() override;

    void Start(Steps steps);
    bool Running() const { return m_thread != nullptr; }
    // Whether a caller waits in Wait now.
    bool Waiting() const { return m_waiting; }
    // Returns once the load was taken over or failed, or once every record is shown when that
    // is all the caller needs; meanwhile events are served, but not the user's input. False
    // when the wait ended first, as when the program quits.
    bool Wait(Need need);
    // The load ends once its records are read; they are still taken over.
    void SkipCheck() { m_stopCheck = true; }
    // Why the last load could not be taken over, once; null when it was.
    std::exception_ptr TakeError() { return std::exchange(m_error, nullptr); }

signals:
    // The window's store shows the records read so far; `all` once every one is there.
    void recordsShown(bool all);
    // The load has ended: taken over, or TakeError says why not.
    void finished();

private:
    void Show(qul::MeetingStore::Map records, bool all);
    void Finish();
    bool Ready(Need need) const;

    qul::MeetingStore& m_store;
    QThread* m_thread = nullptr;
    std::unique_ptr<qul::MeetingStore> m_loaded;
    std::exception_ptr m_error; // the thread's until it ends
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_stopCheck{false};
    bool m_allShown = false;
    bool m_waiting = false;
};
