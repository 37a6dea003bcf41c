// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/SearchOptions.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;

// "Advanced Search": the text, an optional date range and the sections to search in. Search
// takes every value into the options; Cancel leaves them as they were.
class AdvanceSearchDlg : public QDialog {
    Q_OBJECT
public:
    AdvanceSearchDlg(const qul::SearchOptions& options, const QString& text,
                     QWidget* parent = nullptr);

    qul::SearchOptions Options() const;
    QString Text() const;

private:
    // The range's labels and pickers are shown only while "Date Range" is ticked.
    void ApplyDateRule();

    qul::SearchOptions m_options; // the values on opening; keeps the times of day
    QLineEdit* m_text;
    QCheckBox* m_dateRange;
    QLabel* m_fromLabel;
    QDateEdit* m_from;
    QLabel* m_toLabel;
    QDateEdit* m_to;
    QCheckBox* m_details;
    QCheckBox* m_agenda;
    QCheckBox* m_attendees;
    QCheckBox* m_todo;
    QCheckBox* m_minutes;
    QCheckBox* m_documents;
    QCheckBox* m_notes;
};
