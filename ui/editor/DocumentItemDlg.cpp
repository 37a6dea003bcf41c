// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/DocumentItemDlg.h"

#include "ui/common/EditorText.h"
#include "ui/common/Messages.h"
#include "ui/common/SheetLook.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kDialogWidth = 460;
constexpr int kBrowseWidth = 32;
} // namespace

DocumentItemDlg::DocumentItemDlg(const qul::MeetingDocument& document, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Document"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(editor::ToQString(document.name), this);
    m_name->setObjectName(QStringLiteral("nameBox"));
    m_path = new QLineEdit(editor::ToQString(document.path), this);
    m_path->setObjectName(QStringLiteral("pathBox"));
    m_browse = editor::MakeButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("browseButton"));
    m_browse->setToolTip(tr("Choose the file"));
    m_browse->setAccessibleName(m_browse->toolTip()); // "..." says nothing when read aloud
    // The rule is appended to whatever sheet the button already has; a zero min-width and small
    // padding let it shrink to kBrowseWidth.
    m_browse->setStyleSheet(m_browse->styleSheet() +
                            QStringLiteral("QPushButton { min-width: 0px; padding: 3px; }"));
    m_browse->setFixedWidth(kBrowseWidth);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    form->addRow(tr("&Name"), m_name);
    // The label is made separately so that setBuddy ties its &P mnemonic to the path box rather
    // than to the row layout.
    auto* pathLabel = new QLabel(tr("File &Path"), this);
    pathLabel->setBuddy(m_path);
    form->addRow(pathLabel, pathRow);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(editor::MakeOkCancelBox(this, tr("OK"), tr("Cancel")));
    connect(m_browse, &QPushButton::clicked, this, &DocumentItemDlg::OnBrowse);
    // The tab order runs name, path, then the browse button, so the button follows the box it
    // fills.
    setTabOrder(m_name, m_path);
    setTabOrder(m_path, m_browse);
    // The width is fixed and the height is the layout's natural height.
    resize(kDialogWidth, sizeHint().height());
    m_name->setFocus();
    // opened is captured after both boxes are filled, so only a real difference counts. Typing in
    // a name and then restoring it asks nothing.
    editor::AskBeforeDiscard(
        this, [this, opened = Value()] { return Value() != opened; },
        tr("Discard the changes to this document?"));
}

qul::MeetingDocument DocumentItemDlg::Value() const
{
    // Neither box is trimmed here; accept trims and writes back only the path.
    return {editor::ToStd(m_name->text()), editor::ToStd(m_path->text())};
}

void DocumentItemDlg::accept()
{
    // The path is trimmed first, so a path of only spaces counts as empty.
    const QString path = m_path->text().trimmed();
    if (path.isEmpty()) {
        QMessageBox::warning(this, msg::Title(), tr("Type the path of the document or choose it."));
        // Both refusals return without accepting, which leaves the dialog open with the path box
        // focused.
        m_path->setFocus();
        return;
    }
    // A document on a drive that is not mounted yet is still worth keeping, but not by mistake.
    if (!QFileInfo::exists(path) &&
        !editor::AskYesNo(this, tr("The file '%1' does not exist. Keep this path?").arg(path))) {
        m_path->setFocus();
        return;
    }
    // The trimmed path is written back so that Value() returns it without surrounding spaces.
    m_path->setText(path);
    QDialog::accept();
}

void DocumentItemDlg::OnBrowse()
{
    // The dialog starts from whatever the path box holds.
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), m_path->text(), tr("All Files (*)"));
    // Cancelling gives an empty string, and the old path is kept.
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}
