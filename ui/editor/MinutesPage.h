// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "ui/editor/ItemPage.h"

// The minutes, in the order entered.
class MinutesPage : public FileItemPage<qul::MinutesFormat> {
    Q_OBJECT
public:
    MinutesPage(const EditorContext& context, QWidget* parent);
    // The ampersand makes "s" the tab's mnemonic.
    QString TabCaption() const override { return tr("Minute&s"); }
    QString HeaderTitle() const override { return tr("Meeting Minutes"); }
    QString HeaderSubtitle() const override { return tr("Add Minutes for the current meeting."); }

protected:
    // i indexes m_items, the minutes in entry order.
    editor::ListRow Row(int i) const override;
    void OnAdd() override;
    void OnMod() override;

private:
    // Built once in the constructor and shared by every row.
    QPixmap m_picture;
};
