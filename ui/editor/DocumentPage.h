// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "ui/editor/ItemPage.h"

// The meeting's documents: a name and a path each, opened with the user's default program.
class DocumentPage : public FileItemPage<qul::DocumentsFormat> {
    Q_OBJECT
public:
    DocumentPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return tr("Docume&nt"); }
    QString HeaderTitle() const override { return tr("Meeting Documents"); }
    QString HeaderSubtitle() const override { return tr("Add Documents for the Current Meeting"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    editor::ListRow Row(int i) const override;
    void OnAdd() override;
    void OnMod() override;

private:
    void OnOpen();
};

// The picture of a file type, found from the name alone: the file need not exist.
QPixmap FileTypePicture(const QString& path, int size);
