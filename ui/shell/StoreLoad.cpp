// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/StoreLoad.h"

#include <QApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

namespace {
// The month grid around the first date spans six weeks.
constexpr int kFirstDays = 42;
} // namespace

StoreLoad::Steps StoreLoad::ReadingFrom(const qul::DateTime& first)
{
    return [first](qul::MeetingStore& loaded, const Control& control) {
        if (loaded.IndexPath().empty()) {
            loaded.LoadAll();
            return;
        }
        // Pages of the index mapped or cached would stay in the window's memory, and the
        // window reads the records once: the searches after read few pages.
        loaded.SpareIndexMemory();
        loaded.LoadRange(first, first.AddDays(kFirstDays), &control.stop);
        if (control.stop)
            return;
        control.show(false);
        loaded.LoadRest(&control.stop);
        if (control.stop)
            return;
        control.show(true);
        // The first search would otherwise look at every item file while the user waits.
        loaded.CheckItemFiles(control.stopCheck);
    };
}

StoreLoad::StoreLoad(qul::MeetingStore& store, QObject* parent) : QObject(parent), m_store(store) {}

StoreLoad::~StoreLoad()
{
    // The thread writes into the second store and the error: it ends before they go.
    m_stop = true;
    m_stopCheck = true;
    if (m_thread)
        m_thread->wait();
}

void StoreLoad::Start(Steps steps)
{
    m_loaded = std::make_unique<qul::MeetingStore>(m_store.WorkingDirectory(), m_store.GetClock());
    m_loaded->UseIndex(m_store.IndexPath(), m_store.FollowsFolder());
    m_error = nullptr;
    m_stop = false;
    m_stopCheck = false;
    m_allShown = false;
    m_thread = QThread::create([this, steps = std::move(steps), loaded = m_loaded.get()] {
        const auto show = [this, loaded](bool all) {
            // A copy, for the window's thread: this one reads on into the second store.
            QMetaObject::invokeMethod(
                this,
                [this, all, records = loaded->Meetings()]() mutable {
                    Show(std::move(records), all);
                },
                Qt::QueuedConnection);
        };
        try {
            steps(*loaded, Control{m_stop, m_stopCheck, show});
        } catch (...) {
            m_error = std::current_exception();
        }
    });
    // Queued: it runs here once the thread has ended, after the records it showed.
    connect(m_thread, &QThread::finished, this, &StoreLoad::Finish);
    m_thread->setParent(this);
    m_thread->start();
}

void StoreLoad::Show(qul::MeetingStore::Map records, bool all)
{
    if (!m_thread)
        return;
    m_store.SetRecords(std::move(records));
    m_allShown = all;
    emit recordsShown(all);
}

void StoreLoad::Finish()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    const std::unique_ptr<qul::MeetingStore> loaded = std::move(m_loaded);
    if (!m_error) {
        try {
            m_store.TakeLoaded(*loaded);
            // What was written while the load ran.
            m_store.ReloadIfChanged();
        } catch (...) {
            m_error = std::current_exception();
        }
    }
    emit finished();
}

bool StoreLoad::Ready(Need need) const
{
    return !m_thread || (need == Need::Records && m_allShown);
}

bool StoreLoad::Wait(Need need)
{
    if (Ready(need))
        return true;
    QEventLoop loop;
    connect(this, &StoreLoad::finished, &loop, &QEventLoop::quit);
    connect(this, &StoreLoad::recordsShown, &loop, [this, &loop, need] {
        if (Ready(need))
            loop.quit();
    });
    const bool outer = std::exchange(m_waiting, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([this, outer] {
        QApplication::restoreOverrideCursor();
        m_waiting = outer;
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return Ready(need);
}
