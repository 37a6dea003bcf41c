// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <QWidget>
#include <string>

// Forward declarations keep the widget headers out of users of this header.
class QDateTimeEdit;
class QLineEdit;

// "Add Meeting": title, date and time, venue.
class QuickAddPage : public QWidget {
    Q_OBJECT
public:
    explicit QuickAddPage(QWidget* parent);
    void SetValues(const std::string& title, const qul::DateTime& when, const std::string& venue);
    std::string Title() const;
    qul::DateTime When() const;
    std::string Venue() const;
    // The raw widgets are exposed so a caller can focus or fill them directly, as QuickSheet does
    // with the title box.
    QLineEdit* TitleBox() const { return m_title; }
    QDateTimeEdit* DatePicker() const { return m_date; }
    QLineEdit* VenueBox() const { return m_venue; }

private:
    // Created in the constructor as Qt children of the page.
    QLineEdit* m_title = nullptr;
    QDateTimeEdit* m_date = nullptr;
    QLineEdit* m_venue = nullptr;
};
