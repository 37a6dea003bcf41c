// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QVBoxLayout;

// An item dialog around one multi-line text that must not be empty: OK with an empty text
// keeps the dialog open with the focus in the text box. Escape asks before it drops an edit.
class TextItemDlg : public QDialog {
    Q_OBJECT
public:
    // discard: the question asked before typed text is thrown away.
    TextItemDlg(const QString& title, const QString& label, const std::string& text,
                const QString& discard, QWidget* parent);
    std::string Text() const; // lines broken by CR LF
    QPlainTextEdit* TextBox() const { return m_text; }
    void accept() override;

protected:
    // Controls a subclass places above the text.
    QVBoxLayout* Fields() const { return m_fields; }
    // Whether the user changed the subclass's own fields.
    virtual bool FieldsEdited() const { return false; }

private:
    QPlainTextEdit* m_text = nullptr;
    QVBoxLayout* m_fields = nullptr;
};

// The minute dialog.
class MinuteItemDlg : public TextItemDlg {
    Q_OBJECT
public:
    MinuteItemDlg(const qul::Minute& minute, QWidget* parent);
    qul::Minute Value() const { return Text(); }
};
