// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QDialog>
#include <optional>
#include <string>

class QuickAddPage;
class QTabWidget;
namespace qul {
class MeetingStore;
}

// "Quickly Add a Meeting": one tab with title, date and venue. OK creates the meeting; a
// meeting file that cannot be written is reported and the form stays open. Escape asks
// before it drops what was typed.
class QuickSheet : public QDialog {
    Q_OBJECT
public:
    QuickSheet(qul::MeetingStore& store, QWidget* parent);
    QuickAddPage* Page() const { return m_page; }
    // The key of the meeting OK created.
    const std::optional<std::string>& NewKey() const { return m_key; }
    void accept() override;

private:
    qul::MeetingStore& m_store;
    qul::Meeting m_record;
    QuickAddPage* m_page = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::optional<std::string> m_key;
};
