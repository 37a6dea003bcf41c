// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ItemPage.h"
#include "store/Meeting.h"

// The minutes, in the order entered.
class CQulPage : public CItemPage {
    Q_OBJECT
public:
    CQulPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return QStringLiteral("Minutes"); }
    QString HeaderTitle() const override { return QStringLiteral("Meeting Minutes"); }
    QString HeaderSubtitle() const override
    {
        return QStringLiteral("Add Minutes for the current meeting.");
    }
    const qul::MinuteList& Items() const { return m_items; }

protected:
    void Load() override;
    // Writes the whole vector back in the minutes file format, replacing what the file held.
    void Save() override { WriteItems<qul::MinutesFormat>(m_items); }
    // The vector's size narrowed to int, the index type the base page uses for rows.
    int RowCount() const override { return int(m_items.size()); }
    editor::ListRow Row(int i) const override;
    // Both act only on m_items; rows are positions in that vector, so row i stands for m_items[i].
    void SwapRows(int a, int b) override { Swap(m_items, a, b); }
    void EraseRow(int i) override { Erase(m_items, i); }

private:
    void OnAdd();
    void OnMod();

    qul::MinuteList m_items;
    QPixmap m_picture;
};
