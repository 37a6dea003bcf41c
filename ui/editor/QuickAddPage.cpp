// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/QuickAddPage.h"

#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace {
// Keeps the title box at least 280 pixels wide; with AllNonFixedFieldsGrow, the other fields widen
// with the form too.
constexpr int kFieldMinWidth = 280;
} // namespace

QuickAddPage::QuickAddPage(QWidget* parent) : QWidget(parent)
{
    m_title = new QLineEdit(this);
    // The object names let code reach each field with findChild.
    m_title->setObjectName(QStringLiteral("titleBox"));
    m_title->setMinimumWidth(kFieldMinWidth);
    m_date = new QDateTimeEdit(this);
    m_date->setObjectName(QStringLiteral("datePicker"));
    // The display format follows this widget's locale.
    m_date->setDisplayFormat(dateforms::DateTimeFormat(locale()));
    m_date->setCalendarPopup(true);
    m_venue = new QLineEdit(this);
    m_venue->setObjectName(QStringLiteral("venueBox"));
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // QFormLayout makes each label the field's buddy, so Alt with T, D or V moves the focus to
    // that field.
    form->addRow(tr("&Title"), m_title);
    form->addRow(tr("&Date"), m_date);
    form->addRow(tr("&Venue"), m_venue);
}

void QuickAddPage::SetValues(const std::string& title, const qul::DateTime& when,
                             const std::string& venue)
{
    m_title->setText(editor::ToQString(title));
    // SetValues and When convert between qul::DateTime and the picker's QDateTime in opposite
    // directions.
    editor::SetPickerValue(m_date, when);
    m_venue->setText(editor::ToQString(venue));
}

std::string QuickAddPage::Title() const
{
    // The text is returned as typed, untrimmed; an empty title is handled by the caller.
    return editor::ToStd(m_title->text());
}

qul::DateTime QuickAddPage::When() const
{
    return editor::FromQDateTime(m_date->dateTime());
}

std::string QuickAddPage::Venue() const
{
    return editor::ToStd(m_venue->text());
}
