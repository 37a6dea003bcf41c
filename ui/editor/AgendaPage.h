// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "ui/editor/ItemPage.h"

class QPlainTextEdit;

// The agenda: timed points always in time-of-day order, the marked point's full text below.
class AgendaPage : public FileItemPage<qul::AgendaFormat> {
    Q_OBJECT
public:
    AgendaPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return tr("A&genda"); }
    QString HeaderTitle() const override { return tr("Meeting Agenda"); }
    QString HeaderSubtitle() const override { return tr("Add Agendas for the current meeting"); }
    QPlainTextEdit* TextBox() const { return m_textBox; }

protected:
    editor::ListRow Row(int i) const override;
    // Orders by hour, then minute (date and seconds do not count); the marked point stays
    // marked.
    void Arrange() override;
    void MarkChanged() override;
    void OnAdd() override;
    void OnMod() override;

private:
    QPlainTextEdit* m_textBox = nullptr;
    QPixmap m_picture;
};
