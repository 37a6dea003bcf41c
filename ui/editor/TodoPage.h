// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/editor/SheetPage.h"

class CTodoListCtrl;
class QPlainTextEdit;
class QPushButton;

// The to-do items: a sortable list whose pictures change by a click, the marked item's full
// text below it.
class CTodoPage : public CSheetPage {
    Q_OBJECT
public:
    CTodoPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return QStringLiteral("Todo"); }
    QString HeaderTitle() const override { return QStringLiteral("Meeting Todos"); }
    QString HeaderSubtitle() const override
    {
        return QStringLiteral("Add Todos for the current meeting");
    }
    CTodoListCtrl* List() const { return m_list; }
    QPlainTextEdit* TextBox() const { return m_textBox; }
    QPushButton* Button(const QString& objectName) const;

protected:
    void Load() override;
    void Save() override;

private:
    void OnAdd();
    void OnMod();
    void OnDel();
    void RefreshTextBox();

    CTodoListCtrl* m_list = nullptr;
    QPlainTextEdit* m_textBox = nullptr;
};
