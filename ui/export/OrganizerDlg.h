// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"

#include <QDialog>

class OrganizerFields;
class QPushButton;

// Asks for the user's name and mail address before the first meeting request; OK stays
// disabled until the address is a mail address.
class OrganizerDlg : public QDialog {
    Q_OBJECT
public:
    explicit OrganizerDlg(QWidget* parent = nullptr);
    qul::CalendarPerson Person() const;

private:
    OrganizerFields* m_fields;
    QPushButton* m_ok;
};
