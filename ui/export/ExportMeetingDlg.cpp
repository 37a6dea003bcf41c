// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/ExportMeetingDlg.h"

#include "ui/common/SheetLook.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Minimum width given to every button that AddButton makes, so the buttons of one row share a
// common width.
constexpr int kButtonMinWidth = 110;
}

// Builds four group boxes of export buttons and a button box holding Cancel. Every button comes
// from AddButton, which also files it in m_buttons under its control id, so Button() can find each
// one later.
ExportMeetingDlg::ExportMeetingDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Export Meeting"));
    auto* layout = new QVBoxLayout(this);

    auto* office = new QGroupBox(tr("Office Documents"), this);
    auto* officeLayout = new QVBoxLayout(office);
    officeLayout->addWidget(new QLabel(tr("Export Meeting to"), office));
    auto* officeRow = new QHBoxLayout;
    officeRow->addWidget(AddButton(IdWord, tr("&Word Document"), Word));
    officeRow->addWidget(AddButton(IdExcel, tr("&Spreadsheet"), Excel));
    officeRow->addWidget(AddButton(IdOutlook, tr("Meeting Re&quest"), Outlook));
    officeLayout->addLayout(officeRow);
    layout->addWidget(office);

    auto* pdf = new QGroupBox(tr("Adobe Portable Document Format (PDF)"), this);
    auto* pdfRow = new QHBoxLayout(pdf);
    pdfRow->addWidget(AddButton(IdPdf, tr("&Generate PDF"), Pdf));
    // The stretch keeps a lone button at its own width on the left instead of letting it fill the
    // row.
    pdfRow->addStretch();
    layout->addWidget(pdf);

    auto* html = new QGroupBox(tr("HTML Format"), this);
    auto* htmlRow = new QHBoxLayout(html);
    htmlRow->addWidget(AddButton(IdPlain, tr("&Plain Format"), PlainHtml));
    htmlRow->addWidget(AddButton(IdRich, tr("&Rich Format"), RichHtml));
    htmlRow->addStretch();
    layout->addWidget(html);

    auto* markdown = new QGroupBox(tr("Markdown (CommonMark)"), this);
    auto* markdownRow = new QHBoxLayout(markdown);
    markdownRow->addWidget(AddButton(IdMarkdown, tr("&Markdown"), Markdown));
    markdownRow->addStretch();
    layout->addWidget(markdown);

    auto* buttons = new QDialogButtonBox(this);
    // Cancel carries the code None, so its click ends in reject(); RejectRole lets the button box
    // place it where the platform puts cancel buttons.
    buttons->addButton(AddButton(IdCancel, tr("&Cancel"), None), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // The first office button has focus, so Enter alone starts that export, because every button
    // is auto-default.
    m_buttons[IdWord]->setFocus();
}

// A second call with the same control id replaces the map entry, leaving only the newer button
// reachable through Button().
QPushButton* ExportMeetingDlg::AddButton(int controlId, const QString& caption, int code)
{
    QPushButton* button = editor::MakeButton(caption, this);
    button->setMinimumWidth(kButtonMinWidth);
    // Enter presses the focused button, as in any dialog of push buttons without a default.
    button->setAutoDefault(true);
    m_buttons[controlId] = button;
    connect(button, &QPushButton::clicked, this, [this, code] {
        // The code is stored before the dialog closes, so ExportCodeChosen() holds it once exec()
        // returns. Only None rejects, so an accepted dialog always carries a real export code.
        m_code = code;
        if (code == None)
            reject();
        else
            accept();
    });
    return button;
}

// Uses find rather than operator[], so asking for an unknown id returns nullptr and adds no empty
// entry.
QPushButton* ExportMeetingDlg::Button(int controlId) const
{
    const auto it = m_buttons.find(controlId);
    return it == m_buttons.end() ? nullptr : it->second;
}
