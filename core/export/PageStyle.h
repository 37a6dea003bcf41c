// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qul {

// The template set of a meeting page. The sections of both rich styles are the same; only
// the banner differs.
enum class PageStyle {
    Plain,
    RichExport, // the rich page with the banner of an exported file
    RichDetail, // the rich page with the banner of the detail view
};

} // namespace qul
