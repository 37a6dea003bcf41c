// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// An item dialog around one multi-line text that must not be empty: OK with an empty text
// keeps the dialog open with the focus in the text box.
class CTextItemDlg : public QDialog {
    Q_OBJECT
public:
    CTextItemDlg(const QString& title, const QString& label, const std::string& text,
                 QWidget* parent);
    std::string Text() const; // lines broken by CR LF
    QPlainTextEdit* TextBox() const { return m_text; }
    void accept() override;

protected:
    // Controls a subclass places above the text.
    QVBoxLayout* Fields() const { return m_fields; }

private:
    QPlainTextEdit* m_text = nullptr;
    QVBoxLayout* m_fields = nullptr;
};

// The minute dialog.
class CMinuteItemDlg : public CTextItemDlg {
    Q_OBJECT
public:
    CMinuteItemDlg(const std::string& text, QWidget* parent);
};
