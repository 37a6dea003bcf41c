// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "ui/editor/TextItemDlg.h"

class QTimeEdit;

// An agenda point: its time of day and its text.
class CAgendaItemDlg : public CTextItemDlg {
    Q_OBJECT
public:
    CAgendaItemDlg(const std::string& text, const qul::DateTime& time, QWidget* parent);
    // The given date-time with the hours and minutes chosen.
    qul::DateTime Time() const;
    QTimeEdit* TimeEdit() const { return m_time; }

private:
    QTimeEdit* m_time = nullptr;
    qul::DateTime m_value;
};
