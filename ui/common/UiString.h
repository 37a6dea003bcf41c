// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

// A fixed text of the core's string table as a window shows it: translated in the context
// "StringTable". The core keeps its English texts; the windows come here for them.
QString UiString(int stringId);

// Lets the core take its texts (headings of exports, search rows, date forms) from the
// installed translations, in the context "StringTable".
void InstallCoreTextLookup();

// A text of the core's string table that the windows show, marked for the translation template.
struct UiStringMark {
    int id;
    const char* text;
};
// Every such text; each must stay equal to the core's text of its id, or it shows untranslated.
std::span<const UiStringMark> UiStringMarks();
