// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileError.h"
#include "core/store/MeetingStore.h"
#include "tests/support/TestSupport.h"
#include "ui/calendar/CalendarView.h"
#include "ui/common/CommandTable.h"
#include "ui/common/MeetingOperations.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

namespace qul::uitest {

// Records every call the calendar lists make on the frame.
class FakeOperations : public MeetingOperations {
public:
    void AddMeetingAt(const DateTime& when) override { calls.push_back("add " + when.Iso()); }
    void EditMeeting(const std::string& key) override { calls.push_back("edit " + key); }
    void RemoveMeeting(const std::string& key) override { calls.push_back("remove " + key); }
    void ShowMeetingDetail(const std::string& key) override { calls.push_back("view " + key); }
    void AddToQuickView(const std::string& key) override { calls.push_back("pin " + key); }
    void RefreshCalendar() override { calls.push_back("refresh"); }
    void OpenDayView(const DateTime& day) override { calls.push_back("day " + day.Iso()); }
    void MeetingMoved(const MeetingFileSet& before) override
    {
        calls.push_back("moved " + before.key);
    }
    void RequestClose() override { calls.push_back("close"); }
    std::string OwnName() const override { return ownName; }

    std::string Last() const { return calls.empty() ? std::string() : calls.back(); }
    std::vector<std::string> calls;
    std::string ownName;
};

// Counts the files written, so that a test sees whether anything was saved.
class CountingSink : public AtomicFileSink {
public:
    void WriteFile(const std::string& path, std::span<const std::byte> data) override
    {
        ++writes;
        if (path == failOn)
            throw FileError(path, "No space left on device");
        AtomicFileSink::WriteFile(path, data);
    }
    int writes = 0;
    std::string failOn; // a write to this path fails
};

// A store in a fresh folder at 15 March 2006 14:30:25 and a frame that records, running the
// meeting commands of the shared table on the target of the pop-up or key that triggered them.
struct CalendarWorld {
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    CountingSink sink;
    MeetingStore store{dir.Path(), clock, sink};
    FakeOperations operations;
    CommandTable commands;

    CalendarWorld()
    {
        QObject::connect(&commands, &CommandTable::triggered, [this](int id) {
            if (commands.Target())
                RunMeetingCommand(operations, id, *commands.Target());
        });
    }
    CalendarContext Context() { return {store, operations, commands}; }
    std::string Add(const char* when, const std::string& title, const std::string& venue = {})
    {
        Meeting m;
        m.dateTime = *DateTime::Parse(when);
        m.title = title;
        m.venue = venue;
        return store.CreateMeeting(m);
    }
    DateTime TimeOf(const std::string& key) const { return store.GetMeeting(key).dateTime; }
};

// A list shown in a window of a realistic size, filled for the date.
template <class List>
std::unique_ptr<List> ShowList(CalendarWorld& world, const char* date, QSize size = {700, 600})
{
    auto list = std::make_unique<List>(world.Context());
    list->resize(size);
    list->show();
    if (!QTest::qWaitForWindowExposed(list.get()))
        qWarning("list window not exposed");
    list->Refill(*DateTime::Parse(date));
    return list;
}

// Picks the entry carrying `command` from the next pop-up menu that opens (0: dismisses it).
inline void ChooseFromNextMenu(int command)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, command] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAction* action : menu->actions()) {
            if (command != 0 && action->data().toInt() == command) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    timer->start(10);
}

// A pointer move with no button held, as hovering sends.
inline void Hover(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Press, move in steps and release with the left button, as a drag does.
inline void DragWithLeft(QWidget* widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    const QPoint step = (to - from) / 4;
    for (int i = 1; i < 4; ++i)
        QTest::mouseMove(widget, from + step * i);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

} // namespace qul::uitest
