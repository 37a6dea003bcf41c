// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class CaptionBar;
class DetailView;
class SearchResultList;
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
                CaptionBar& caption, SearchResultList& results, const DetailView& detail,
                FrameViews& views);

    // The Go button: a plain search, or an empty list for an empty find box. A search that
    // ran gives the keyboard focus to its results.
    void Go();
    // The options dialog first, then the search with them and its text.
    void Advanced();

signals:
    // The search has read the files; the readers may have passed over some.
    void searched();

private:
    void Run(bool advanced);

    FrameHost& m_app;
    qul::MeetingStore& m_store;
    StoreFollower& m_follower;
    CaptionBar& m_caption;
    SearchResultList& m_results;
    const DetailView& m_detail;
    FrameViews& m_views;
};
