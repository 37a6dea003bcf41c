// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/OrganizerFields.h"

#include <QFormLayout>
#include <QLineEdit>

OrganizerFields::OrganizerFields(QWidget* parent) : QWidget(parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("organizerName"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("organizerAddress"));
    // The placeholder is only a hint shown in the empty box, never part of the text that Person
    // reads.
    m_address->setPlaceholderText(tr("name@example.org"));
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("Your &name:"), m_name);
    form->addRow(tr("Your mail &address:"), m_address);
    // Both edits re-emit as the single changed signal with no argument, so listeners read Person
    // again. SetPerson's setText calls can emit it as well.
    connect(m_name, &QLineEdit::textChanged, this, &OrganizerFields::changed);
    connect(m_address, &QLineEdit::textChanged, this, &OrganizerFields::changed);
}

qul::CalendarPerson OrganizerFields::Person() const
{
    // Both fields are trimmed, so "  Ann " gives "Ann" and an all-space field gives an empty
    // string.
    return {m_name->text().trimmed().toStdString(), m_address->text().trimmed().toStdString()};
}

void OrganizerFields::SetPerson(const qul::CalendarPerson& person)
{
    m_name->setText(QString::fromStdString(person.name));
    m_address->setText(QString::fromStdString(person.address));
}

bool OrganizerFields::HasValidAddress(bool allowEmpty) const
{
    const std::string address = Person().address;
    // Because the address comes from Person, an address of spaces only counts as empty and is
    // judged by allowEmpty; anything else goes to qul::IsMailAddress.
    return address.empty() ? allowEmpty : qul::IsMailAddress(address);
}
