// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qul {

// The program's fixed texts by string-table id: messages, captions and page templates.
// An unknown id gives an empty text. The headings inside the page templates come through
// Text(), so that an exported page speaks the user's language.
std::string LoadString(int id);

// Gives the text to show for an English one of the core (headings of exports, search result
// rows, date forms); an empty answer keeps the English. The program sets one that reads its
// translation catalogue; without one, as in the command-line tool, the texts stay English.
// `count` is the number a counted text is about (the catalogue picks its plural form by it),
// -1 for any other text.
using TextLookup = std::function<std::string(const char* english, int count)>;
void SetTextLookup(TextLookup lookup);

// `english` as the lookup gives it.
std::string Text(const char* english);
// The same with %1, %2 ... replaced by the arguments in order.
std::string Text(const char* english, std::initializer_list<std::string_view> args);

// A text about a number, %n in it: English has a form for one and one for any other count.
// The lookup is asked for `other`, as catalogues key their plural forms by it.
struct CountedText {
    const char* one;
    const char* other;
};
// The form for `count` with %n replaced by it and %1, %2 ... by the arguments.
std::string Text(CountedText english, int count, std::initializer_list<std::string_view> args = {});

} // namespace qul
