// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"
#include "ui/editor/SheetPage.h"

class QComboBox;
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

    // In add mode with templates: the template to start from, "(None)" first; null otherwise.
    QComboBox* TemplateBox() const { return m_template; }
    // The fields a template gives, as if the user had typed them.
    void FillFrom(const qul::Meeting& m);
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
    qul::DateTime Start() const;
    bool Edited() const override { return IsLoaded() && Record() != m_loaded; }

signals:
    // The user chose the template of this name to start from.
    void templateChosen(const QString& name);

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
    QComboBox* m_template = nullptr;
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
