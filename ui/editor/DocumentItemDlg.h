// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// A meeting document: a free name and a path typed or chosen with the file dialog. OK refuses
// an empty path and asks before it keeps a path to a missing file; leaving asks before it drops
// an edit.
class DocumentItemDlg : public QDialog {
    Q_OBJECT
public:
    DocumentItemDlg(const qul::MeetingDocument& document, QWidget* parent);
    qul::MeetingDocument Value() const;
    QLineEdit* NameBox() const { return m_name; }
    QLineEdit* PathBox() const { return m_path; }
    QPushButton* BrowseButton() const { return m_browse; }
    void accept() override;

private:
    void OnBrowse();

    QLineEdit* m_name = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
};
