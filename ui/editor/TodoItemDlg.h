// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

// A to-do item. A priority outside Low, Medium and High shows no choice, and OK waits
// until one is chosen; the text is not checked. Escape asks before it drops an edit.
class TodoItemDlg : public QDialog {
    Q_OBJECT
public:
    TodoItemDlg(const qul::TodoItem& item, QWidget* parent);
    qul::TodoItem Value() const;
    QPlainTextEdit* TextBox() const { return m_text; }
    QComboBox* PriorityBox() const { return m_priority; }
    QCheckBox* DoneBox() const { return m_done; }
    void accept() override;

private:
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_priority = nullptr;
    QCheckBox* m_done = nullptr;
};
