// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileStamp.h"
#include "core/store/MeetingRun.h"
#include "core/store/MeetingStore.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CommandTable;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;
class QTimer;

// One window to hold a meeting in: the agenda with each point's planned and elapsed time, the
// meeting's clock, a line that becomes a minute, a to-do or a decision, and who is there. Every
// line is written through the store the moment it is entered, on the files as they are then,
// and offered to undo; a meeting deleted meanwhile is never written again.
class LiveMeetingWindow : public QWidget {
    Q_OBJECT
public:
    LiveMeetingWindow(qul::MeetingStore& store, std::string key, const qul::Clock& clock,
                      CommandTable& commands, QWidget* parent);
    ~LiveMeetingWindow() override;

    const std::string& Key() const { return m_key; }
    const qul::MeetingRun& Run() const { return *m_run; }
    // The lists again from the files, as an undo or another program left them.
    void Reread();

signals:
    // The window changed the meeting's files; `before` holds them as they were, `what` names
    // the change with "%1" for the title.
    void changed(const QString& what, const qul::MeetingFileSet& before);

private:
    void BuildLayout();
    void ShowAgenda();
    void ShowMinutes();
    // The clock labels and the current point again.
    void Refresh();
    void Step(int delta);
    void TogglePause();
    void OnEndChanged();
    void AddLine();
    void AddDecision();
    void AddTodo();
    void OnAttendance();
    void EndMeeting();
    // Writes through `write` when the meeting is still there, offering the change to undo as
    // `what`; says so and writes nothing when it was deleted. True when written.
    bool Write(const QString& what, const std::function<void()>& write);
    QString Title() const;

    qul::MeetingStore& m_store;
    std::string m_key;
    const qul::Clock& m_clock;
    CommandTable& m_commands;
    std::unique_ptr<qul::MeetingRun> m_run;
    // The files as this window last wrote or read them: any other state is a change from
    // outside.
    std::vector<qul::FileStamp> m_seen;
    // The attendance line this window wrote last.
    std::optional<std::string> m_absentLine;
    bool m_gone = false;

    QListWidget* m_agenda = nullptr;
    QLabel* m_pointTime = nullptr;
    QLabel* m_meetingTime = nullptr;
    QLabel* m_notice = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_pause = nullptr;
    QTimeEdit* m_end = nullptr;
    QLineEdit* m_line = nullptr;
    QComboBox* m_owner = nullptr;
    QCheckBox* m_hasDue = nullptr;
    QDateEdit* m_due = nullptr;
    QListWidget* m_minutes = nullptr;
    QListWidget* m_attendance = nullptr;
    QPushButton* m_endMeeting = nullptr;
    QTimer* m_timer = nullptr;
};
