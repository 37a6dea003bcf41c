// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/OrganizerDlg.h"

#include "ui/common/OrganizerFields.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMinWidth = 420; // room for an address without scrolling it
}

// OK starts disabled and is re-checked on every change of the fields, so it turns on only after
// the first edit that gives an acceptable address.
OrganizerDlg::OrganizerDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Meeting Request"));
    setMinimumWidth(kMinWidth);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("A meeting request names who sends it. Your name and mail "
                                "address are kept for the next requests and can be changed "
                                "in the Preference dialog."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_fields = new OrganizerFields(this);
    layout->addWidget(m_fields);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setEnabled(false);
    connect(m_fields, &OrganizerFields::changed, this,
            [this] { m_ok->setEnabled(m_fields->HasValidAddress(false)); });
    connect(buttons, &QDialogButtonBox::accepted, this, &OrganizerDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OrganizerDlg::reject);
    layout->addWidget(buttons);
}

// Reads the fields at call time, so it is meant for after exec() returns.
qul::CalendarPerson OrganizerDlg::Person() const
{
    return m_fields->Person();
}
