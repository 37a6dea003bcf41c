// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/MeetingPrint.h"

#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>

namespace printing {

namespace {
// Size of the footer text, in points.
constexpr double kFooterPoints = 8;
// Logical resolution assumed when there is no primary screen.
constexpr double kDefaultDpi = 96;
} // namespace

// A QPainter on a printer starts the print job, so an inactive painter means the job could not
// begin. For file output, the reason is why the file is not writable; otherwise a general text is
// used. The message names the file, or the printer when there is no file.
bool PrintMeetingPage(QTextDocument& page, QPrinter& printer, const QString& title, QWidget* parent)
{
    QPainter painter(&printer);
    if (!painter.isActive()) {
        const QString file = printer.outputFileName();
        QString reason = file.isEmpty() ? QString() : feedback::WhyNotWritable(file);
        if (reason.isEmpty())
            reason = QCoreApplication::translate("printing", "The printer could not be started.");
        msg::Failure(parent,
                     QCoreApplication::translate("printing", "The meeting could not be printed."),
                     file.isEmpty() ? printer.printerName() : file, reason);
        return false;
    }
    // The page is laid out in screen units, so that its pictures keep the size they have on
    // screen, and scaled up to the printer's resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : kDefaultDpi;
    // For example, a 1200 dpi printer and a 96 dpi screen give a scale of 12.5, so each screen
    // unit of the layout covers 12.5 printer pixels.
    const double scale = printer.resolution() / dpi;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());

    QFont footerFont = page.defaultFont();
    footerFont.setPointSizeF(kFooterPoints);
    painter.setFont(footerFont);
    // The footer band is two lines of the 8-point font in printer pixels, and it is taken off the
    // body height before scaling.
    const double footer = painter.fontMetrics().height() * 2.0;
    const QSizeF body(area.width() / scale, (area.height() - footer) / scale);
    page.setPageSize(body);
    // setPageSize makes the document paginate at the body size. The minimum of one page means an
    // empty document still prints one page with its footer.
    const int pages = std::max(1, page.pageCount());

    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            printer.newPage();
        painter.save();
        painter.scale(scale, scale);
        // Page n is the band of the continuous layout starting at n times the body height. The
        // translation moves that band to the top, and drawContents clips to it.
        const QRectF shown(0, n * body.height(), body.width(), body.height());
        painter.translate(0, -shown.top());
        page.drawContents(&painter, shown);
        painter.restore();

        // The footer is drawn after restore(), in unscaled printer pixels, in the lower half of
        // the footer band. The title is cut to 70% of the width so it leaves room for the page
        // number on the right.
        painter.setFont(footerFont);
        const QRectF line(0, area.height() - footer / 2, area.width(), footer / 2);
        painter.drawText(
            line, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(title, Qt::ElideRight, int(area.width() * 0.7)));
        painter.drawText(
            line, Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("printing", "Page %1 of %2").arg(n + 1).arg(pages));
    }
    return true;
}

void RunPrint(QWidget* parent, QTextDocument& page, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() == QDialog::Accepted)
        PrintMeetingPage(page, printer, title, parent);
}

void RunPrintPreview(QWidget* parent, QTextDocument& page, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    // The preview can ask for its pages more than once, and each time lays the document out again.
    // The references stay valid because exec() blocks inside this function. Failures are shown
    // over the preview.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&page, &title, &preview](QPrinter* p) { PrintMeetingPage(page, *p, title, &preview); });
    preview.exec();
}

} // namespace printing
