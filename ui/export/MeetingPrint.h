// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

namespace printing {

// Lays the page out on the printer's pages, each with the meeting's title and "Page n of m"
// in its footer. The document is laid out again for the paper and keeps that layout. A printer
// that cannot be started (a file that cannot be written) is reported in the failure form,
// over `parent`; false then.
bool PrintMeetingPage(QTextDocument& page, QPrinter& printer, const QString& title,
                      QWidget* parent = nullptr);

// The Print command: the printer dialog, then the pages.
void RunPrint(QWidget* parent, QTextDocument& page, const QString& title);
// The Print Preview command: the pages as they would print, with printing from there.
void RunPrintPreview(QWidget* parent, QTextDocument& page, const QString& title);

} // namespace printing
