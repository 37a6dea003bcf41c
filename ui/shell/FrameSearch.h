// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CCaptionBar;
class CDetailView;
class CSearchResultList;
class FrameHost;
class FrameViews;
class StoreFollower;
namespace qul {
class MeetingStore;
} // namespace qul

// The search of the main window: the find box's text over what the current view shows, into
// the results list, plainly or with the advanced options.
class FrameSearch : public QObject {
    Q_OBJECT
public:
    FrameSearch(FrameHost& app, qul::MeetingStore& store, StoreFollower& follower,
                CCaptionBar& caption, CSearchResultList& results, const CDetailView& detail,
                FrameViews& views);

    // The Go button: a plain search, or an empty list for an empty find box.
    void Go();
    // The options dialog first, then the search with them.
    void Advanced();

signals:
    // The search has read the files; the readers may have passed over some.
    void searched();

private:
    void Run(bool advanced);

    FrameHost& m_app;
    qul::MeetingStore& m_store;
    StoreFollower& m_follower;
    CCaptionBar& m_caption;
    CSearchResultList& m_results;
    const CDetailView& m_detail;
    FrameViews& m_views;
};
