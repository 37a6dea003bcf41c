// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/calendar/CalendarView.h"

#include <QTextBrowser>
#include <memory>
#include <string>

class CalendarSheet;
class QTextDocument;

// The main pane: a browser showing a meeting's page, with the calendar sheet as a child that
// covers it while a calendar view is shown.
class DetailView : public QTextBrowser {
    Q_OBJECT
public:
    DetailView(CalendarContext context, const qul::DateTime& now, QWidget* parent = nullptr);

    CalendarSheet* Sheet() const { return m_sheet; }
    void ShowCalendar();
    void HideCalendar();
    bool CalendarShown() const;

    // Renders the page of the meeting into Output.html and shows that file; when the page
    // cannot be written anywhere or read back, shows a short summary and why instead.
    void ShowMeeting(const std::string& key);
    const std::string& ShownKey() const { return m_key; }
    // Where Output.html goes: the program folder, else the per-user cache folder. An empty
    // folder means the default, looked up when a page is shown.
    void SetPageFolders(const std::string& programFolder, const std::string& cacheFolder);
    // The file the page was last shown from; empty when the summary is shown.
    const QString& ShownFile() const { return m_file; }
    // The meeting's page as a document of its own, pictures included, for printing; the page
    // shown is left as it is.
    std::unique_ptr<QTextDocument> PageDocument(const std::string& key);

    // The page's pictures lie in folders the user can change: they are read as the core reads
    // files, so that a pipe or a huge file in their place neither hangs nor exhausts the window.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Delete removes the meeting shown, after the question.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Writes the meeting's page and reads it back made fit for display; empty when it cannot
    // be written anywhere or read back, and `why` says so. `folder` takes the page's folder,
    // where its pictures are.
    QString PageHtml(const std::string& key, QString& folder, QString& file, QString& why);
    // The links to the meeting this one follows and to its follow-ups, below the page.
    void AppendFollowLinks(QTextDocument& doc, const std::string& key) const;
    void ShowSummary(const std::string& key, const QString& why);
    void OpenLink(const QUrl& url);

    CalendarContext m_context;
    CalendarSheet* m_sheet = nullptr;
    std::string m_key;
    std::string m_programFolder;
    std::string m_cacheFolder;
    QString m_file;
    QString m_pageFolder;                          // where the page's pictures are found
    Qt::FocusPolicy m_pageFocus = Qt::StrongFocus; // the page's own, while it is shown
};

// The page shown for a meeting: its title, date-time text and venue, escaped; below them why
// the full page is not shown, when it is not.
QString MeetingSummaryHtml(const QString& title, const QString& when, const QString& venue,
                           const QColor& heading, const QString& why = QString());

// The meeting page's markup made fit for Qt's rich-text engine; the file itself is left as
// written, for outside browsers.
QString DisplayableMeetingPage(QString html);
// Qt draws a list's numbers in the list block's own font, which the page leaves at the
// default while its <font> tags size the text: each list block takes its text's font.
void SetListNumbersInTextFont(QTextDocument& doc);
