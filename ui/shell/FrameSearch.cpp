// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/FrameSearch.h"

#include "core/search/SearchRequest.h"
#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultList.h"
#include "ui/search/SearchScopeText.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/FrameHost.h"
#include "ui/shell/FrameViews.h"
#include "ui/shell/StoreFollower.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>

FrameSearch::FrameSearch(FrameHost& app, qul::MeetingStore& store, StoreFollower& follower,
                         CaptionBar& caption, SearchResultList& results, const DetailView& detail,
                         FrameViews& views)
    : m_app(app), m_store(store), m_follower(follower), m_caption(caption), m_results(results),
      m_detail(detail), m_views(views)
{
}

void FrameSearch::Go()
{
    m_results.ClearResults();
    if (m_caption.FindText().isEmpty())
        return;
    Run(false);
}

void FrameSearch::Advanced()
{
    // An empty find box is filled in the dialog.
    AdvanceSearchDlg dlg(m_app.SearchOptions(), m_caption.FindText(), m_views.Window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_app.SetSearchOptions(dlg.Options());
    if (dlg.Text().isEmpty())
        return;
    m_results.ClearResults();
    m_caption.FindEdit()->setText(dlg.Text());
    Run(true);
}

void FrameSearch::Run(bool advanced)
{
    const ViewMode mode = m_views.CalendarPane().Mode();
    qul::SearchRequest request;
    request.pattern = m_caption.FindText().toStdString();
    // The To-Dos view covers every date: its searches run over the agenda month.
    request.viewMode = static_cast<int>(mode == ViewMode::Todos ? ViewMode::Agenda : mode);
    request.pickerValue = m_views.PickerValue();
    request.shownKey = m_detail.ShownKey();
    request.advanced = advanced;
    if (!m_follower.Wait(StoreLoad::Need::Everything))
        return;
    // Fast enough to run here; the cursor tells the user while it reads the files.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const qul::SearchCoverage coverage = qul::CoverageOfRequest(m_app.SearchOptions(), request);
    QString title;
    if (coverage.scope == qul::SearchScope::Meeting && m_store.Contains(request.shownKey))
        title = QString::fromStdString(m_store.GetMeeting(request.shownKey).title);
    m_results.SetResults(qul::RunSearch(m_store, m_app.SearchOptions(), request),
                         DescribeSearchScope(coverage, title));
    emit searched();
    // Focus on the results is what a screen reader says when a search ends: the list with the
    // count of meetings found, then its first row.
    if (m_results.isVisible()) {
        m_results.setCurrentRow(0);
        m_results.setFocus(Qt::OtherFocusReason);
    }
}
