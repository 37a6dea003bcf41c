// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ItemPage.h"
#include "store/Meeting.h"

class QLineEdit;

// The attendees: names typed in the entry box, edited in place, kept in the order entered.
class CAttendeesPage : public CItemPage {
    Q_OBJECT
public:
    CAttendeesPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return QStringLiteral("Attendees"); }
    QString HeaderTitle() const override { return QStringLiteral("Meeting Attendees"); }
    QString HeaderSubtitle() const override
    {
        return QStringLiteral("Add attendees for the current meeting.");
    }
    const qul::AttendeeList& Items() const { return m_items; }
    QLineEdit* NameBox() const { return m_name; }

protected:
    void Load() override;
    void Save() override { WriteItems<qul::AttendeesFormat>(m_items); }
    int RowCount() const override { return int(m_items.size()); }
    editor::ListRow Row(int i) const override;
    void SwapRows(int a, int b) override { Swap(m_items, a, b); }
    void EraseRow(int i) override { Erase(m_items, i); }

private:
    void OnAdd();
    void OnMod();
    void OnImport();
    // The end of an in-place edit: a blank name keeps the old one.
    void OnEdited(int row, const QString& text);

    qul::AttendeeList m_items;
    QLineEdit* m_name = nullptr;
    QPixmap m_picture;
};
