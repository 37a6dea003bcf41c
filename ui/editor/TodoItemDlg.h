// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QDialog>

#include <QDate>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;

// A to-do item. A priority outside Low, Medium and High shows no choice, and OK waits
// until one is chosen; the text is not checked. The owner is picked from the attendees or
// typed; the due date is set only while its box is ticked, starting at `suggestedDue`.
// Escape asks before it drops an edit.
class TodoItemDlg : public QDialog {
    Q_OBJECT
public:
    TodoItemDlg(const qul::TodoItem& item, QWidget* parent, const QStringList& attendees = {},
                const QDate& suggestedDue = {});
    qul::TodoItem Value() const;
    QPlainTextEdit* TextBox() const { return m_text; }
    QComboBox* PriorityBox() const { return m_priority; }
    QCheckBox* DoneBox() const { return m_done; }
    QComboBox* OwnerBox() const { return m_owner; }
    QCheckBox* DueBox() const { return m_hasDue; }
    QDateEdit* DueDate() const { return m_due; }
    void accept() override;

private:
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_priority = nullptr;
    QCheckBox* m_done = nullptr;
    QComboBox* m_owner = nullptr;
    QCheckBox* m_hasDue = nullptr;
    QDateEdit* m_due = nullptr;
};
