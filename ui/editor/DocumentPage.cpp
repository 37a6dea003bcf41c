// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/DocumentPage.h"

#include "ui/common/EditorText.h"
#include "ui/common/Feedback.h"
#include "ui/editor/DocumentItemDlg.h"

#include <QEvent>
#include <QFileIconProvider>
#include <QIcon>
#include <QListView>
#include <QMimeDatabase>
#include <QPushButton>

namespace {
constexpr int kDocumentBitmap = 189;
constexpr int kPictureSize = 32;
constexpr int kRowHeight = 36;

editor::RowLook DocumentsLook()
{
    editor::RowLook look;
    look.mark = editor::RowLook::MarkOnHighlight;
    look.line = editor::RowLook::CaptionLine;
    look.textLeft = 34;
    look.rowHeight = kRowHeight;
    // Middle elision keeps both the start of a long path and its file name visible.
    look.elide = Qt::ElideMiddle;
    return look;
}
} // namespace

QPixmap FileTypePicture(const QString& path, int size)
{
    // The MIME type comes from the extension alone. The icon search tries the type's theme icon
    // name, then its generic icon name, then the system file icon provider.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(mime.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(mime.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QFileInfo(path));
    // A null icon gives a null pixmap, which the next line catches.
    const QPixmap picture = icon.pixmap(size, size);
    // Without any icon theme the list's own document picture stands in.
    return picture.isNull() ? RowPicture(kDocumentBitmap, size) : picture;
}

DocumentPage::DocumentPage(const EditorContext& context, QWidget* parent)
    : FileItemPage(context, DocumentsLook(), parent)
{
    AddListButtons({.deleteQuestion = tr("Delete the selected Meeting Document?"),
                    .marked = tr("the Marked Document"),
                    .moves = true});
    // Open follows the list buttons in the button column.
    connect(AddButton(tr("&Open"), QStringLiteral("openButton")), &QPushButton::clicked, this,
            &DocumentPage::OnOpen);
    // A double-click anywhere in the list opens the marked document.
    List()->viewport()->installEventFilter(this);
}

bool DocumentPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed, so the viewport still handles the double-click. With no mark,
    // OnOpen does nothing.
    if (watched == List()->viewport() && event->type() == QEvent::MouseButtonDblClick)
        OnOpen();
    return FileItemPage::eventFilter(watched, event);
}

editor::ListRow DocumentPage::Row(int i) const
{
    const qul::MeetingDocument& d = m_items[size_t(i)];
    const QString path = editor::ToQString(d.path);
    // The name is the first text and the path the second; an empty path gets no picture.
    return {editor::ToQString(d.name), path,
            path.isEmpty() ? QPixmap() : FileTypePicture(path, kPictureSize)};
}

void DocumentPage::OnAdd()
{
    // A new document starts with an empty name and path, and the dialog's OK will not accept the
    // empty path.
    AddInDialog<DocumentItemDlg>(qul::MeetingDocument());
}

void DocumentPage::OnMod()
{
    EditMarkedInDialog<DocumentItemDlg>();
}

void DocumentPage::OnOpen()
{
    const int mark = Mark();
    // Nothing is marked, so nothing opens.
    if (mark < 0)
        return;
    const QString path = editor::ToQString(m_items[size_t(mark)].path);
    // Nothing to hand over for an empty path.
    if (!path.isEmpty())
        feedback::OpenFile(this, path);
}
