// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MeetingLifeCycle.h"

#include "core/store/FollowUp.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/MeetingEditorService.h"
#include "ui/common/Messages.h"
#include "ui/common/UiString.h"
#include "ui/shell/FrameViews.h"
#include "ui/shell/MeetingHistory.h"
#include "ui/shell/QuickViewModel.h"

namespace {
// Carries out the commands that make, edit and delete meetings, using the store and the editor
// service. Each completed change is recorded in MeetingHistory, and the calendar pane, pins and
// views are then moved to match. The editing commands first check HasEditor. Where there is
// something to take back, they read the meeting's files before the editor or delete runs. They
// record only after the editor or the store reports success. Failing store calls go through
// guard::Run, which reports them in the window with the given text.
constexpr int kDeleteQuestion = 61459;
} // namespace

MeetingLifeCycle::MeetingLifeCycle(qul::MeetingStore& store, MeetingEditorService* editor,
                                   QuickViewModel& pins, MeetingHistory& history, FrameViews& views)
    : m_store(store), m_editor(editor), m_pins(pins), m_history(history), m_views(views)
{
}

bool MeetingLifeCycle::HasEditor()
{
    // The missing editor is reported each time a command asks, so callers only need to return on
    // false.
    if (!m_editor)
        msg::Information(m_views.Window(),
                         tr("The meeting editor is not available in this build."));
    return m_editor != nullptr;
}

std::optional<std::string>
MeetingLifeCycle::CreateInWizard(const QString& failure, const QString& what,
                                 const std::function<std::string()>& create)
{
    QWidget* window = m_views.Window();
    std::string key;
    // When create fails, key stays unset and the wizard never opens.
    if (!guard::Run(window, failure, [&] { key = create(); }))
        return std::nullopt;
    // A cancelled wizard means the meeting is deleted rather than recorded; if that delete fails
    // it is reported, and still no key is returned.
    if (!m_editor->RunAddEditor(window, m_store, key)) {
        guard::Run(window, tr("The meeting that was not finished could not be removed."),
                   [&] { m_store.DeleteMeeting(key); });
        return std::nullopt;
    }
    // Recorded only once the wizard finished, so undo removes the new meeting with everything the
    // wizard filled in.
    m_history.RecordAdded(what, key);
    return key;
}

void MeetingLifeCycle::Add(const qul::DateTime& when)
{
    if (!HasEditor())
        return;
    // '%1' is filled later by Record with the new meeting's title.
    const auto key = CreateInWizard(tr("The meeting could not be created."), tr("Add '%1'"), [&] {
        qul::Meeting m;
        m.dateTime = when;
        return m_store.CreateMeeting(m);
    });
    if (!key)
        return;
    CalendarPage& page = m_views.CalendarPane();
    // SetDate gets true only when the pane is not on a meeting's detail page; from the detail page
    // the mode switches to the agenda instead.
    const bool wasDetail = page.Mode() == ViewMode::Detail;
    page.SetDate(when, !wasDetail);
    // Back from the meeting page the agenda list shows the month of the new meeting; the
    // caption follows it.
    if (wasDetail)
        m_views.SetViewMode(ViewMode::Agenda);
}

void MeetingLifeCycle::QuickAdd()
{
    if (!HasEditor())
        return;
    const std::optional<std::string> key = m_editor->RunQuickAdd(m_views.Window(), m_store);
    if (!key)
        return;
    m_history.RecordAdded(tr("Quick Add '%1'"), *key);
    CalendarPage& page = m_views.CalendarPane();
    const bool wasDetail = page.Mode() == ViewMode::Detail;
    // The date comes from the stored meeting, because the quick-add form sets it, not the caller.
    page.SetDate(m_store.GetMeeting(*key).dateTime, !wasDetail);
    if (wasDetail)
        m_views.SetViewMode(ViewMode::Agenda);
}

void MeetingLifeCycle::FollowUp(const std::string& key)
{
    if (!HasEditor())
        return;
    qul::FollowUpWords words;
    // Translated here so the store's follow-up code gets ready text for the new title and the
    // review point.
    words.titlePrefix = tr("Follow-up: ").toStdString();
    words.reviewPoint = tr("Review of open to-dos").toStdString();
    const auto created =
        CreateInWizard(tr("The follow-up meeting could not be created."), tr("Follow-up '%1'"),
                       [&] { return qul::CreateFollowUp(m_store, key, std::nullopt, words); });
    if (!created)
        return;
    // The calendar moves to the follow-up's date before its detail page opens.
    m_views.CalendarPane().SetDate(m_store.GetMeeting(*created).dateTime, false);
    m_views.ShowMeetingDetail(*created);
}

void MeetingLifeCycle::Edit(const std::string& key)
{
    if (!HasEditor())
        return;
    // Read before the editor runs, so undo can restore the meeting as it was.
    const qul::MeetingFileSet before = m_store.ReadFiles(key);
    if (!m_editor->RunModifyEditor(m_views.Window(), m_store, key))
        return;
    m_history.Record(tr("Modify '%1'"), before);
    CalendarPage& page = m_views.CalendarPane();
    // The pane reloads at the picker's date and shows the edited meeting's new time or title.
    page.SetDate(m_views.PickerValue());
    m_pins.Reread();
    if (page.Mode() == ViewMode::Detail)
        m_views.ShowChangedMeetings();
}

void MeetingLifeCycle::EditTodos(const std::string& key)
{
    // When RefusedAsGone returns true, the command ends before any file is read.
    if (!HasEditor() || m_views.RefusedAsGone(cmd::Modify, key))
        return;
    const qul::MeetingFileSet before = m_store.ReadFiles(key);
    if (!m_editor->RunModifyTodos(m_views.Window(), m_store, key))
        return;
    m_history.Record(tr("Modify '%1'"), before);
    m_pins.Reread();
    m_views.CalendarPane().Refill();
}

QString MeetingLifeCycle::DeleteQuestion(const std::string& key) const
{
    // A key the store no longer holds gets the fixed question text instead of one naming the
    // meeting.
    if (!m_store.Contains(key))
        return UiString(kDeleteQuestion);
    const qul::Meeting m = m_store.GetMeeting(key);
    return tr("Are you sure you want to delete the meeting \"%1\" of %2?")
        .arg(QString::fromStdString(m.title),
             QString::fromStdString(qul::DateTimeText(m.dateTime)));
}

void MeetingLifeCycle::Remove(const std::string& key)
{
    QWidget* window = m_views.Window();
    if (!msg::Ask(window, DeleteQuestion(key)))
        return;
    // Read after the user agreed and before the delete: these are the files undo will write back.
    const qul::MeetingFileSet before = m_store.ReadFiles(key);
    const bool deleted = guard::Run(window, tr("The meeting could not be deleted."),
                                    [&] { m_store.DeleteMeeting(key); });
    // Also when the delete failed: a copy that could not be put back is left aside too.
    msg::LeftBehind(window, m_store.Notices().TakeLeftBehind());
    // Only a completed delete is recorded and unpins the meeting.
    if (!deleted)
        return;
    m_history.Record(tr("Delete '%1'"), before);
    // Noted before Remove drops the pin, so undoing the delete pins the meeting again.
    if (m_pins.Contains(key))
        m_history.UnpinnedByDelete(key);
    m_pins.Remove(key);
    CalendarPage& page = m_views.CalendarPane();
    // A detail page whose meeting is gone falls back to the agenda; any other page just refills.
    if (page.Mode() == ViewMode::Detail && !m_store.Contains(key))
        m_views.SetViewMode(ViewMode::Agenda);
    else
        page.Refill();
}

void MeetingLifeCycle::Moved(const qul::MeetingFileSet& before)
{
    // The view has already written the move; only the undo step is recorded here.
    m_history.Record(tr("Move '%1'"), before);
}

void MeetingLifeCycle::TodosChanged(const qul::MeetingFileSet& before)
{
    m_history.Record(tr("Change To-Do of '%1'"), before);
}
