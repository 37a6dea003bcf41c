// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/AboutDlg.h"

#include "ui/common/ImageStrip.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Image number passed to LoadBitmap for the picture on the left of the box.
constexpr int kAboutBitmap = 172;
}

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Quillory"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("aboutPicture"));
    picture->setPixmap(LoadBitmap(kAboutBitmap));
    // QUILLORY_VERSION must expand to a string literal wherever this compiles, since
    // QStringLiteral accepts only a literal; it fills the %1 after "Version".
    auto* text = new QLabel(tr("<h2>Quillory</h2>"
                               "<p>Version %1</p>"
                               "<p>Keeps the records of your meetings: agenda, attendees,<br>"
                               "to-do items, minutes and documents.</p>"
                               "<p>Copyright &copy; Tarvelin<br>"
                               "Licensed under the GNU General Public License,<br>"
                               "version 3 or later.</p>")
                                .arg(QStringLiteral(QUILLORY_VERSION)),
                            this);
    // Rich text is set outright so that the heading, the line breaks and the &copy; entity are
    // rendered, not shown as markup.
    text->setTextFormat(Qt::RichText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    // Top alignment keeps the picture level with the heading when the text column is taller than
    // the image.
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
    // Fixing the size to the hint must come after every widget is in the layouts; the box then
    // cannot be resized.
    setFixedSize(sizeHint());
}
