// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TextItemDlg.h"

#include "ui/common/EditorText.h"
#include "ui/common/SheetLook.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDialogWidth = 380;
constexpr int kDialogHeight = 260;
} // namespace

// The empty m_fields layout is added first, so controls a subclass places in it appear above the
// caption and text box.
TextItemDlg::TextItemDlg(const QString& title, const QString& label, const std::string& text,
                         const QString& discard, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    m_fields = new QVBoxLayout;
    layout->addLayout(m_fields);
    auto* caption = new QLabel(label, this);
    // The stored text is converted for editing. Text() converts back, so the "opened" value below
    // goes through the same round trip and compares equal while untouched.
    m_text = new QPlainTextEdit(editor::StoredToEdit(text), this);
    m_text->setObjectName(QStringLiteral("textBox"));
    m_text->setTabChangesFocus(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    caption->setBuddy(m_text);
    layout->addWidget(caption);
    layout->addWidget(m_text, 1);
    layout->addWidget(editor::MakeOkCancelBox(this));
    resize(kDialogWidth, kDialogHeight);
    m_text->setFocus();
    // `opened` is captured once, here. FieldsEdited is only called later from the lambda, after
    // construction, so a subclass's override is the one used.
    editor::AskBeforeDiscard(
        this, [this, opened = Text()] { return Text() != opened || FieldsEdited(); }, discard);
}

std::string TextItemDlg::Text() const
{
    return editor::EditToStored(m_text->toPlainText());
}

// Only a truly empty box blocks OK. A text of only spaces or line breaks is accepted.
void TextItemDlg::accept()
{
    if (m_text->toPlainText().isEmpty()) {
        m_text->setFocus();
        return;
    }
    QDialog::accept();
}

// Passes the minute as the initial text. Value() returns the edited Text() in the same stored
// form.
MinuteItemDlg::MinuteItemDlg(const qul::Minute& minute, QWidget* parent)
    : TextItemDlg(tr("Minute"), tr("&Minute"), minute, tr("Discard the changes to this minute?"),
                  parent)
{
}
