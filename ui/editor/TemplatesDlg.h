// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
namespace qul {
class TemplateLibrary;
}

// The meeting templates by name, to rename and delete; each change is written at once.
class TemplatesDlg : public QDialog {
    Q_OBJECT
public:
    TemplatesDlg(qul::TemplateLibrary& library, QWidget* parent);

    QListWidget* List() const { return m_list; }

private:
    void Fill(const QString& current = {});
    void OnRename();
    void OnDelete();
    void UpdateButtons();

    qul::TemplateLibrary& m_library;
    QListWidget* m_list;
    QPushButton* m_rename;
    QPushButton* m_delete;
};
