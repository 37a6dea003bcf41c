// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/AgendaItemDlg.h"

#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

AgendaItemDlg::AgendaItemDlg(const qul::AgendaItem& item, QWidget* parent)
    : TextItemDlg(tr("Agenda"), tr("&Agenda"), item.text,
                  tr("Discard the changes to this agenda point?"), parent),
      m_value(item.time)
{
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(tr("&Time"), this);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("timeEdit"));
    // The display format follows the dialog's own locale, so the editor shows times in the same
    // form the agenda rows use.
    m_time->setDisplayFormat(dateforms::TimeFormat(locale()));
    editor::SetPickerValue(m_time, item.time);
    caption->setBuddy(m_time);
    row->addWidget(caption);
    row->addWidget(m_time);
    row->addStretch(1);
    Fields()->addLayout(row);
    // The time comes before the text box in the tab order, and it takes the first focus.
    setTabOrder(m_time, TextBox());
    m_time->setFocus();
}

qul::DateTime AgendaItemDlg::Time() const
{
    const QTime t = m_time->time();
    // Only the hour and minute come from the editor, while the date and seconds stay those of the
    // opened item. For example, an item opened at 09:15:30 with 10:40 chosen gives 10:40:30 on the
    // same date, and an untouched editor gives back exactly m_value, so FieldsEdited stays false.
    return m_value.WithTime(t.hour(), t.minute(), m_value.Second());
}
