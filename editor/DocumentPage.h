// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ItemPage.h"
#include "store/Meeting.h"

// The meeting's documents: a name and a path each, opened with the user's default program.
class CDocumentPage : public CItemPage {
    Q_OBJECT
public:
    CDocumentPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return QStringLiteral("Document"); }
    QString HeaderTitle() const override { return QStringLiteral("Meeting Documents"); }
    QString HeaderSubtitle() const override
    {
        return QStringLiteral("Add Documents for the Current Meeting");
    }
    const qul::DocumentList& Items() const { return m_items; }

protected:
    void Load() override;
    void Save() override { WriteItems<qul::DocumentsFormat>(m_items); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    int RowCount() const override { return int(m_items.size()); }
    editor::ListRow Row(int i) const override;
    void SwapRows(int a, int b) override { Swap(m_items, a, b); }
    void EraseRow(int i) override { Erase(m_items, i); }

private:
    void OnAdd();
    void OnMod();
    void OnOpen();

    qul::DocumentList m_items;
};

// The picture of a file type, found from the name alone: the file need not exist.
QPixmap FileTypePicture(const QString& path, int size);
