// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/editor/TextItemDlg.h"

class QTimeEdit;

// An agenda point: its time of day and its text.
class AgendaItemDlg : public TextItemDlg {
    Q_OBJECT
public:
    AgendaItemDlg(const qul::AgendaItem& item, QWidget* parent);
    // The given date-time with the hours and minutes chosen.
    qul::DateTime Time() const;
    qul::AgendaItem Value() const { return {Time(), Text()}; }
    QTimeEdit* TimeEdit() const { return m_time; }

protected:
    bool FieldsEdited() const override { return Time() != m_value; }

private:
    QTimeEdit* m_time = nullptr;
    qul::DateTime m_value;
};
