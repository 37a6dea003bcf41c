// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/live/LiveMeetingWindow.h"

#include "core/store/MinuteLines.h"
#include "core/store/TodoRows.h"
#include "core/store/TodoText.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/CommandTable.h"
#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"
#include "ui/common/Messages.h"
#include "ui/common/Theme.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Runs a meeting live in its own window, which deletes itself when closed. The constructor builds
// a MeetingRun from the stored agenda and the clock, lays out the widgets, and fills the agenda,
// minutes and attendance from the working folder. It then starts a one-second timer whose Refresh
// redraws the clocks and the current point. Every entry (minute, decision, to-do, attendance, end)
// goes through Write, which refuses once the meeting is gone, spots outside changes by comparing
// file stamps with m_seen, and emits changed with the files as they were before. EndMeeting writes
// the closing minute, stops the timer and may hand the key to a follow-up command.
constexpr int kTickMs = 1000;
constexpr int kDueDays = 7; // a to-do's due day starts a week after the meeting
constexpr int kAgendaMinWidth = 240;

// Formats a count of seconds through the store's clock text; used for elapsed and planned times
// alike.
QString Clock(int64_t seconds)
{
    return QString::fromStdString(qul::ClockText(seconds));
}

// Time of day in the shared date format, used for agenda points and for the closing minute.
QString TimeOfDay(const qul::DateTime& t)
{
    return dateforms::Time(t);
}
} // namespace

LiveMeetingWindow::LiveMeetingWindow(qul::MeetingStore& store, std::string key,
                                     const qul::Clock& clock, CommandTable& commands,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(store), m_key(std::move(key)), m_clock(clock),
      m_commands(commands)
{
    setObjectName(QStringLiteral("liveMeeting"));
    setAttribute(Qt::WA_DeleteOnClose);
    const std::string& dir = m_store.WorkingDirectory();
    // The run is made from the agenda on disk only here; Reread refreshes the minutes, not this
    // run.
    m_run = std::make_unique<qul::MeetingRun>(qul::ReadAgenda(dir, m_key), m_clock);
    // Taken before anything is written, so the first Write can tell whether the files changed from
    // outside since the window opened.
    m_seen = m_store.FilesState(m_key);
    BuildLayout();
    setWindowTitle(tr("Run Meeting: %1").arg(Title()));
    ShowAgenda();
    ShowMinutes();
    // Each attendee becomes an unticked attendance row and an owner choice for to-dos, so the list
    // starts with everyone counted absent.
    for (const qul::Attendee& name : qul::ReadAttendees(dir, m_key)) {
        auto* item = new QListWidgetItem(editor::ToQString(name), m_attendance);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_owner->addItem(editor::ToQString(name));
    }
    // No owner is preset: the editable box starts empty, so a to-do entered without choosing one
    // stores an empty owner.
    m_owner->setCurrentIndex(-1);
    m_owner->setCurrentText({});
    if (m_attendance->count() > 0)
        m_attendance->setCurrentRow(0);
    // Connected only after the rows are filled, so setting up their check boxes writes no
    // attendance line.
    connect(m_attendance, &QListWidget::itemChanged, this, &LiveMeetingWindow::OnAttendance);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &LiveMeetingWindow::Refresh);
    m_timer->start(kTickMs);
    // Drawn at once so the labels are not blank until the first tick.
    Refresh();
    m_line->setFocus();
}

LiveMeetingWindow::~LiveMeetingWindow() = default;

QString LiveMeetingWindow::Title() const
{
    // Read from the store on each call rather than kept in the window.
    return editor::ToQString(m_store.GetMeeting(m_key).title);
}

void LiveMeetingWindow::BuildLayout()
{
    m_agenda = new QListWidget(this);
    m_agenda->setObjectName(QStringLiteral("agendaList"));
    m_agenda->setMinimumWidth(kAgendaMinWidth);
    m_agenda->setFocusPolicy(Qt::NoFocus); // the current point moves with Next and Previous
    auto* agendaLabel = new QLabel(tr("Agenda"), this);

    m_pointTime = new QLabel(this);
    m_pointTime->setObjectName(QStringLiteral("pointTime"));
    m_meetingTime = new QLabel(this);
    m_meetingTime->setObjectName(QStringLiteral("meetingTime"));
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->hide();

    m_previous = new QPushButton(tr("P&revious"), this);
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_next = new QPushButton(tr("&Next"), this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_pause = new QPushButton(tr("P&ause"), this);
    m_pause->setObjectName(QStringLiteral("pauseButton"));
    m_endMeeting = new QPushButton(tr("&End Meeting"), this);
    m_endMeeting->setObjectName(QStringLiteral("endButton"));
    connect(m_previous, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { Step(1); });
    connect(m_pause, &QPushButton::clicked, this, &LiveMeetingWindow::TogglePause);
    connect(m_endMeeting, &QPushButton::clicked, this, &LiveMeetingWindow::EndMeeting);
    // Page Down and Page Up step like Next and Previous; the delta is copied into each lambda
    // because the pair it comes from ends with the loop.
    for (const auto& [key, delta] : {std::pair{QKeySequence::MoveToNextPage, 1},
                                     std::pair{QKeySequence::MoveToPreviousPage, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, d = delta] { Step(d); });
    }

    m_end = new QTimeEdit(this);
    m_end->setObjectName(QStringLiteral("endTime"));
    // The earliest time stands for none: the last point then runs its standard length.
    m_end->setMinimumTime(QTime(0, 0));
    m_end->setSpecialValueText(tr("Not set"));
    // Starts on the special value, so no end is set until the user picks a time.
    m_end->setTime(QTime(0, 0));
    connect(m_end, &QTimeEdit::timeChanged, this, &LiveMeetingWindow::OnEndChanged);

    m_line = new QLineEdit(this);
    m_line->setObjectName(QStringLiteral("lineBox"));
    m_line->setPlaceholderText(tr("Enter: minute line, Ctrl+T: to-do, Ctrl+D: decision"));
    // Enter makes a plain minute; Ctrl+T and Ctrl+D, bound below, turn the same text into a to-do
    // or a decision.
    connect(m_line, &QLineEdit::returnPressed, this, &LiveMeetingWindow::AddLine);
    m_owner = new QComboBox(this);
    m_owner->setObjectName(QStringLiteral("ownerBox"));
    m_owner->setEditable(true);
    // Names typed into the box are used as they are but never added to its list.
    m_owner->setInsertPolicy(QComboBox::NoInsert);
    m_hasDue = new QCheckBox(tr("&Due"), this);
    m_hasDue->setObjectName(QStringLiteral("dueCheck"));
    m_due = new QDateEdit(this);
    m_due->setObjectName(QStringLiteral("dueDate"));
    m_due->setDisplayFormat(dateforms::ShortDateFormat(locale()));
    m_due->setCalendarPopup(true);
    // Default due day is the meeting's date plus kDueDays; it counts only while Due is ticked,
    // which also enables the picker.
    m_due->setDate(editor::ToQDate(m_store.GetMeeting(m_key).dateTime.AddDays(kDueDays)));
    m_due->setEnabled(false);
    m_due->setAccessibleName(tr("Due date"));
    connect(m_hasDue, &QCheckBox::toggled, m_due, &QDateEdit::setEnabled);
    // Binds a key combination in this window to a member that takes no arguments.
    const auto key = [this](QKeyCombination combination, void (LiveMeetingWindow::*run)()) {
        auto* shortcut = new QShortcut(QKeySequence(combination), this);
        connect(shortcut, &QShortcut::activated, this, run);
    };
    key(Qt::CTRL | Qt::Key_T, &LiveMeetingWindow::AddTodo);
    key(Qt::CTRL | Qt::Key_D, &LiveMeetingWindow::AddDecision);

    m_minutes = new QListWidget(this);
    m_minutes->setObjectName(QStringLiteral("minuteList"));
    m_attendance = new QListWidget(this);
    m_attendance->setObjectName(QStringLiteral("attendanceList"));

    auto* lineLabel = new QLabel(tr("&Minute:"), this);
    lineLabel->setBuddy(m_line);
    auto* ownerLabel = new QLabel(tr("&Owner:"), this);
    ownerLabel->setBuddy(m_owner);
    auto* endLabel = new QLabel(tr("Meeting end&s at:"), this);
    endLabel->setBuddy(m_end);
    auto* presentLabel = new QLabel(tr("Presen&t (tick who is here):"), this);
    presentLabel->setBuddy(m_attendance);
    auto* minutesLabel = new QLabel(tr("Minutes"), this);
    // Labels without a letter are no buddies: the lists take their words as names.
    m_agenda->setAccessibleName(agendaLabel->text());
    m_minutes->setAccessibleName(minutesLabel->text());
    // A list is not named by its buddy as a box is.
    m_attendance->setAccessibleName(QString(presentLabel->text()).remove(QLatin1Char('&')));

    auto* left = new QVBoxLayout;
    left->addWidget(agendaLabel);
    left->addWidget(m_agenda, 1);
    auto* endRow = new QHBoxLayout;
    endRow->addWidget(endLabel);
    endRow->addWidget(m_end);
    left->addLayout(endRow);

    auto* steps = new QHBoxLayout;
    steps->addWidget(m_previous);
    steps->addWidget(m_next);
    steps->addWidget(m_pause);
    steps->addStretch(1);
    steps->addWidget(m_endMeeting);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(lineLabel);
    lineRow->addWidget(m_line, 1);
    lineRow->addWidget(ownerLabel);
    lineRow->addWidget(m_owner);
    lineRow->addWidget(m_hasDue);
    lineRow->addWidget(m_due);

    auto* right = new QVBoxLayout;
    right->addWidget(m_pointTime);
    right->addWidget(m_meetingTime);
    right->addLayout(steps);
    right->addWidget(m_notice);
    right->addLayout(lineRow);
    right->addWidget(minutesLabel);
    right->addWidget(m_minutes, 2);
    right->addWidget(presentLabel);
    right->addWidget(m_attendance, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    // Tab runs through the to-do fields in the order a to-do is entered: text, owner, Due, date.
    setTabOrder(m_line, m_owner);
    setTabOrder(m_owner, m_hasDue);
    setTabOrder(m_hasDue, m_due);

    // Ctrl+Z here takes back what this window wrote, through the program's one history.
    addAction(m_commands.Action(cmd::Undo));
    addAction(m_commands.Action(cmd::Redo));
}

void LiveMeetingWindow::ShowAgenda()
{
    // Rebuilt from the run each time; a row shows the point's time, its text on one line and its
    // planned seconds as whole minutes, e.g. 540 s shows 9 min and 90 s shows 1 min.
    m_agenda->clear();
    for (const qul::MeetingRun::Point& p : m_run->Points())
        m_agenda->addItem(tr("%1  %2 (%3 min)")
                              .arg(TimeOfDay(p.time), editor::OneLine(p.text))
                              .arg(p.planned / 60));
    // A placeholder row when the run has no points.
    if (m_agenda->count() == 0)
        m_agenda->addItem(tr("(No agenda)"));
}

void LiveMeetingWindow::ShowMinutes()
{
    m_minutes->clear();
    // Always read from the files rather than kept in memory, so the list shows what Write, an undo
    // or another program left.
    for (const qul::Minute& line : qul::ReadMinutes(m_store.WorkingDirectory(), m_key))
        m_minutes->addItem(editor::OneLine(line));
    m_minutes->scrollToBottom();
}

void LiveMeetingWindow::Reread()
{
    // Taking the stamps here counts the current files as seen, so the next Write reports no
    // outside change for them.
    m_seen = m_store.FilesState(m_key);
    ShowMinutes();
}

void LiveMeetingWindow::Refresh()
{
    // A negative current means no point: then no row is bolded or made current, and both step
    // buttons end up disabled.
    const int current = m_run->Current();
    for (int i = 0; i < m_agenda->count() && current >= 0; ++i) {
        QListWidgetItem* item = m_agenda->item(i);
        QFont font = item->font();
        font.setBold(i == current);
        item->setFont(font);
    }
    if (current >= 0) {
        m_agenda->setCurrentRow(current);
        const qul::MeetingRun::Point& p = m_run->Points()[size_t(current)];
        // current is zero-based, so it is shown plus one; the elapsed and planned times go through
        // Clock.
        m_pointTime->setText(tr("Point %1 of %2: %3 of %4")
                                 .arg(current + 1)
                                 .arg(m_run->Points().size())
                                 .arg(Clock(m_run->PointElapsed(current)), Clock(p.planned)));
    } else {
        m_pointTime->setText(tr("No agenda points"));
    }
    QPalette palette = m_pointTime->palette();
    // Over() turns the point label to the theme's warning colour; otherwise it goes back to the
    // window's own text colour.
    palette.setColor(QPalette::WindowText, m_run->Over()
                                               ? CurrentTheme().warningText
                                               : this->palette().color(QPalette::WindowText));
    m_pointTime->setPalette(palette);
    // The same state as a dynamic property, next to the colour.
    m_pointTime->setProperty("over", m_run->Over());
    m_meetingTime->setText(m_run->Paused()
                               ? tr("Meeting: %1 (paused)").arg(Clock(m_run->MeetingElapsed()))
                               : tr("Meeting: %1").arg(Clock(m_run->MeetingElapsed())));
    // Previous needs a point before the current one, Next a point after it.
    m_previous->setEnabled(current > 0);
    m_next->setEnabled(current >= 0 && current + 1 < int(m_run->Points().size()));
}

void LiveMeetingWindow::Step(int delta)
{
    m_run->Step(delta);
    Refresh();
}

void LiveMeetingWindow::TogglePause()
{
    // The button's caption always names what the next click does.
    if (m_run->Paused()) {
        m_run->Resume();
        m_pause->setText(tr("P&ause"));
    } else {
        m_run->Pause();
        m_pause->setText(tr("Res&ume"));
    }
    Refresh();
}

void LiveMeetingWindow::OnEndChanged()
{
    const QTime end = m_end->time();
    // The minimum time means no end; any other time is passed with a fixed date, since only its
    // hour and minute are taken from the box.
    m_run->SetEnd(end == m_end->minimumTime() ? std::nullopt
                                              : std::optional(qul::DateTime::FromParts(
                                                    2000, 1, 1, end.hour(), end.minute())));
    // The agenda rows are rebuilt from the run after the change; clearing them drops the
    // selection, so the previous row is put back.
    const int row = m_agenda->currentRow();
    ShowAgenda();
    m_agenda->setCurrentRow(row);
    Refresh();
}

bool LiveMeetingWindow::Write(const QString& what, const std::function<void()>& write)
{
    // Once gone, always gone: m_gone stays true, so later entries stop here without asking the
    // store again.
    if (m_gone || !m_store.Exists(m_key)) {
        // Writing a line now would make up a meeting that was deleted.
        m_gone = true;
        m_notice->setText(tr("The meeting was deleted while it ran: nothing more is written."));
        m_notice->show();
        msg::MeetingGone(this);
        return false;
    }
    // Only a notice: the write still goes ahead, on top of the files as they are now.
    if (m_store.FilesState(m_key) != m_seen) {
        m_notice->setText(tr("The meeting was changed elsewhere: its minutes were read again, "
                             "and what you enter is added to them."));
        m_notice->show();
    }
    // The files as they were before the change travel with changed, so the change can be undone.
    const qul::MeetingFileSet before = m_store.ReadFiles(m_key);
    // The guard gets the failure text; its result decides whether the change is announced.
    const bool written = guard::Run(this, tr("The meeting could not be written."), write);
    // Stamps are taken again even after a failed write, so whatever the attempt left counts as
    // seen.
    m_seen = m_store.FilesState(m_key);
    if (written)
        emit changed(what, before);
    // Minutes are reread in both cases, which also shows lines added from outside.
    ShowMinutes();
    return written;
}

void LiveMeetingWindow::AddLine()
{
    // Whitespace-only text writes nothing.
    const std::string line = editor::ToStd(m_line->text().trimmed());
    if (line.empty())
        return;
    // The box is cleared only after a successful write, so a refused line stays in it.
    if (Write(tr("Minute of '%1'"), [&] { qul::AddMinute(m_store, m_key, line); }))
        m_line->clear();
}

void LiveMeetingWindow::AddDecision()
{
    const std::string text = editor::ToStd(m_line->text().trimmed());
    if (text.empty())
        return;
    // A decision is a minute line with a translated "Decision:" prefix.
    const std::string line = editor::ToStd(tr("Decision: %1").arg(editor::ToQString(text)));
    if (Write(tr("Decision of '%1'"), [&] { qul::AddMinute(m_store, m_key, line); }))
        m_line->clear();
}

void LiveMeetingWindow::AddTodo()
{
    qul::TodoText todo;
    todo.task = editor::ToStd(m_line->text().trimmed());
    if (todo.task.empty())
        return;
    // Owner and due day are optional: an empty owner stays empty, and the due day is set only
    // while Due is ticked.
    todo.owner = editor::ToStd(m_owner->currentText().trimmed());
    if (m_hasDue->isChecked())
        todo.due = editor::FromQDate(m_due->date());
    if (!Write(tr("To-do of '%1'"), [&] {
            qul::AddTodo(m_store, m_key, {todo.Stored(), qul::PriorityNormal, 0});
        }))
        return;
    // After a write the to-do fields reset for the next one and focus returns to the line.
    m_line->clear();
    m_owner->setCurrentIndex(-1);
    m_owner->setCurrentText({});
    m_hasDue->setChecked(false);
    m_line->setFocus();
}

void LiveMeetingWindow::OnAttendance()
{
    QStringList absent;
    // Every row not ticked counts as absent, so the line lists who is missing, or says nobody.
    for (int i = 0; i < m_attendance->count(); ++i)
        if (m_attendance->item(i)->checkState() != Qt::Checked)
            absent << m_attendance->item(i)->text();
    const std::string line =
        editor::ToStd(absent.isEmpty() ? tr("Absent: nobody")
                                       : tr("Absent: %1").arg(absent.join(QStringLiteral(", "))));
    // Ticks that leave the absent list the same, and item changes other than the check state,
    // write nothing.
    if (line == m_absentLine)
        return;
    // Copied before writing, because m_absentLine is updated only after the write succeeds.
    const std::optional<std::string> was = m_absentLine;
    if (Write(tr("Attendance of '%1'"), [&] {
            // One attendance line, kept current; a line edited elsewhere is left and a new
            // one added.
            if (!was || !qul::ReplaceMinute(m_store, m_key, *was, line))
                qul::AddMinute(m_store, m_key, line);
        }))
        m_absentLine = line;
}

void LiveMeetingWindow::EndMeeting()
{
    // The clock is paused while the end is written and resumed if the write is refused, so the
    // meeting can go on.
    m_run->Pause();
    const qul::DateTime end = m_clock.Now();
    const qul::DateTime start = m_run->Started();
    // The held length is end minus start in seconds, e.g. 10:00 to 11:15 gives 4500 seconds, shown
    // through Clock.
    const QString text = tr("Meeting held from %1 to %2 (%3)")
                             .arg(TimeOfDay(start), TimeOfDay(end),
                                  Clock(end.SerialSeconds() - start.SerialSeconds()));
    if (!Write(tr("End of '%1'"), [&] { qul::AddMinute(m_store, m_key, editor::ToStd(text)); })) {
        m_run->Resume();
        return;
    }
    // Stopped only after the end minute is in, so a failed end leaves the meeting running.
    m_timer->stop();
    QMessageBox box(QMessageBox::Question, msg::Title(),
                    tr("The meeting has ended. Send the minutes to the attendees, or plan the "
                       "follow-up meeting?"),
                    QMessageBox::NoButton, this);
    QPushButton* send = box.addButton(tr("Send &Minutes"), QMessageBox::AcceptRole);
    QPushButton* follow = box.addButton(tr("&Follow-up"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(send);
    box.exec();
    // Close, or any other way out of the box, gives 0 and runs no command.
    const int id = box.clickedButton() == send     ? int(cmd::SendMinutes)
                   : box.clickedButton() == follow ? int(cmd::FollowUp)
                                                   : 0;
    // Key and table are copied before close(): the window deletes itself on closing, and none of
    // its members are used afterwards.
    const std::string key = m_key;
    CommandTable& commands = m_commands;
    close();
    // The chosen command runs for this meeting's key after the window has closed.
    if (id != 0)
        commands.TriggerOn(id, {key, {}});
}
