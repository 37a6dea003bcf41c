// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"

#include <QWidget>

class QLineEdit;

// The user's own name and mail address, which meeting requests carry as their organizer.
class OrganizerFields : public QWidget {
    Q_OBJECT
public:
    explicit OrganizerFields(QWidget* parent = nullptr);

    qul::CalendarPerson Person() const;
    void SetPerson(const qul::CalendarPerson& person);
    // True when the address is a mail address, or empty when `allowEmpty`.
    bool HasValidAddress(bool allowEmpty) const;

signals:
    void changed();

private:
    QLineEdit* m_name;
    QLineEdit* m_address;
};
