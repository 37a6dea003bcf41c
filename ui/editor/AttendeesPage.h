// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "ui/editor/ItemPage.h"

class QLineEdit;

// The attendees: names typed in the entry box, edited in place, kept in the order entered.
class AttendeesPage : public FileItemPage<qul::AttendeesFormat> {
    Q_OBJECT
public:
    AttendeesPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return tr("Att&endees"); }
    QString HeaderTitle() const override { return tr("Meeting Attendees"); }
    QString HeaderSubtitle() const override { return tr("Add attendees for the current meeting."); }
    QLineEdit* NameBox() const { return m_name; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    editor::ListRow Row(int i) const override;
    // The name typed in the entry box; an empty box adds nothing.
    void OnAdd() override;
    // Edits the marked name in place.
    void OnMod() override;

private:
    void OnImport();
    // The end of an in-place edit: a blank name keeps the old one.
    void OnEdited(int row, const QString& text);

    QLineEdit* m_name = nullptr;
    QPixmap m_picture;
};
