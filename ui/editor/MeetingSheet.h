// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingStore.h"
#include "ui/editor/SheetPage.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <vector>

class AgendaPage;
class AttendeesPage;
class DocumentPage;
class MeetingDetailPage;
class MinutesPage;
class TodoPage;
class QDialog;
class QTabWidget;
class QWizard;

// The editor of one meeting: in add mode a wizard through the six pages (Back, Next,
// Finish), in modify mode "Modify Meeting" with a tab per page and OK and Cancel. The sheet
// itself reads and writes nothing; each page writes when it is confirmed. Escape asks before
// it drops what the user changed.
class MeetingSheet : public QObject {
    Q_OBJECT
public:
    enum Mode { AddMode, ModifyMode };
    enum PageIndex { DetailTab, AgendaTab, TodoTab, AttendeesTab, MinutesTab, DocumentsTab };

    MeetingSheet(Mode mode, const EditorContext& context, QWidget* parent);
    ~MeetingSheet() override;

    // Shows the sheet modally: true on Finish (add mode) or OK (modify mode).
    bool Run();
    // After Run: the user chose to drop the changes and open the meeting again as it is on
    // disk now.
    bool ReloadWanted() const { return m_reloadWanted; }

    QDialog* Window() const { return m_window; }
    QWizard* Wizard() const; // add mode only
    QTabWidget* Tabs() const { return m_tabs; }
    SheetPage* Page(PageIndex index) const { return m_pages[size_t(index)]; }
    MeetingDetailPage* Details() const;
    AgendaPage* Agenda() const;
    TodoPage* Todo() const;
    AttendeesPage* Attendees() const;
    MinutesPage* Minutes() const;
    DocumentPage* Documents() const;

private:
    static QPixmap WatermarkBand();
    void BuildWizard(QWidget* parent);
    void BuildTabs(QWidget* parent);
    // Fills the pages from the template of this name, its agenda moved to the chosen start.
    void ApplyTemplate(const QString& name);
    // OK in modify mode: every page opened writes; a failed write keeps the sheet open on it.
    bool ConfirmOpenedPages();
    // Another program changed the meeting's files since the sheet opened: asks whether to
    // write over them; false when the save must not go on.
    bool MayOverwrite();
    // Another program deleted the meeting: asks whether to save it again, whole, or to drop
    // the changes; true once its files are back as they were when the sheet opened.
    bool MaySaveDeleted();

    EditorContext m_context;
    QPointer<QDialog> m_window;
    QTabWidget* m_tabs = nullptr;
    std::vector<SheetPage*> m_pages;
    std::vector<qul::FileStamp> m_opened;
    // The files and the title as the sheet opened on them: what a meeting deleted meanwhile
    // is saved again from, and the name the user knows it by.
    qul::MeetingFileSet m_openedFiles;
    std::string m_openedTitle;
    bool m_reloadWanted = false;
};
