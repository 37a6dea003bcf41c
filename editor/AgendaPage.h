// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ItemPage.h"
#include "store/Meeting.h"

class QPlainTextEdit;

// The agenda: timed points always in time-of-day order, the marked point's full text below.
class CAgendaPage : public CItemPage {
    Q_OBJECT
public:
    CAgendaPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return QStringLiteral("Agenda"); }
    QString HeaderTitle() const override { return QStringLiteral("Meeting Agenda"); }
    QString HeaderSubtitle() const override
    {
        return QStringLiteral("Add Agendas for the current meeting");
    }
    const qul::AgendaList& Items() const { return m_items; }
    QPlainTextEdit* TextBox() const { return m_textBox; }

protected:
    void Load() override;
    void Save() override { WriteItems<qul::AgendaFormat>(m_items); }
    int RowCount() const override { return int(m_items.size()); }
    editor::ListRow Row(int i) const override;
    void SwapRows(int a, int b) override { Swap(m_items, a, b); }
    void EraseRow(int i) override { Erase(m_items, i); }
    void MarkChanged() override;

private:
    void OnAdd();
    void OnMod();
    void OnDel();
    // Orders by hour, then minute (date and seconds do not count); the marked point stays
    // marked.
    void SortAndRefresh(int markedRow);

    qul::AgendaList m_items;
    QPlainTextEdit* m_textBox = nullptr;
    QPixmap m_picture;
};
