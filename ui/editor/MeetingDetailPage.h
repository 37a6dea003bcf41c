// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"
#include "ui/editor/SheetPage.h"

class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The fields of the meeting record, its icon, and the exchange of the notes with the
// calendar store.
class MeetingDetailPage : public SheetPage {
    Q_OBJECT
public:
    MeetingDetailPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return tr("Meeting Detai&l"); }

    QLineEdit* TitleBox() const { return m_title; }
    QLineEdit* MeetingIdBox() const { return m_meetingId; }
    QDateTimeEdit* DatePicker() const { return m_date; }
    QLineEdit* VenueBox() const { return m_venue; }
    QLineEdit* PresidedByBox() const { return m_presidedBy; }
    QPlainTextEdit* NotesBox() const { return m_notes; }
    QToolButton* IconButton() const { return m_icon; }
    QPushButton* ImportButton() const { return m_import; }
    QPushButton* ExportButton() const { return m_export; }
    int IconIndex() const { return m_record.icon; }
    bool Edited() const override { return IsLoaded() && Record() != m_loaded; }

protected:
    void Load() override;
    void Save() override;

private:
    // The record with the values of the controls.
    qul::Meeting Record() const;
    void ShowIcon();
    void OnIcon();
    void OnImport();
    void OnExport();

    qul::Meeting m_record;
    qul::Meeting m_loaded; // as the controls showed it after loading
    QLineEdit* m_title = nullptr;
    QLineEdit* m_meetingId = nullptr;
    QDateTimeEdit* m_date = nullptr;
    QLineEdit* m_venue = nullptr;
    QLineEdit* m_presidedBy = nullptr;
    QToolButton* m_icon = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
    QPlainTextEdit* m_notes = nullptr;
};
