// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/QuickSheet.h"

#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/Commands.h"
#include "ui/common/SheetLook.h"
#include "ui/editor/QuickAddPage.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

QuickSheet::QuickSheet(qul::MeetingStore& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setWindowTitle(tr("Quickly Add a Meeting"));
    // The start offered is NewMeetingTime's choice for the store clock's current time.
    const qul::DateTime now = store.GetClock().Now();
    m_record.dateTime = NewMeetingTime(now, now);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    editor::StyleTabs(m_tabs);
    m_page = new QuickAddPage(m_tabs);
    // The form starts from the default record, so title and venue show its empty defaults.
    m_page->SetValues(m_record.title, m_record.dateTime, m_record.venue);
    m_tabs->addTab(m_page, tr("Add Meeting"));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(editor::MakeOkCancelBox(this, tr("OK"), tr("Cancel")));
    m_page->TitleBox()->setFocus();
    editor::AskBeforeDiscard(
        this,
        [this, title = m_page->Title(), when = m_page->When(), venue = m_page->Venue()] {
            return m_page->Title() != title || m_page->When() != when || m_page->Venue() != venue;
        },
        tr("Discard the new meeting?"));
}

void QuickSheet::accept()
{
    // Starting from m_record keeps every field the form lacks at the record's defaults.
    qul::Meeting m = m_record;
    m.title = qul::TitleOrNoSubject(m_page->Title());
    m.dateTime = m_page->When();
    m.venue = m_page->Venue();
    std::string key;
    // On a failed write, the guard shows the message and the early return leaves the dialog open
    // with m_key still empty.
    if (!guard::Run(this, tr("The meeting could not be saved."),
                    [&] { key = m_store.CreateMeeting(m); }))
        return;
    // The key is stored only after the meeting exists, before the dialog closes as accepted.
    m_key = key;
    QDialog::accept();
}
