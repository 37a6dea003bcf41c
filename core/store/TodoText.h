// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace qul {

// A to-do's text split into what it asks, who owns it and by when. Owner and due date travel
// inside the stored text as a trailing "[owner: NAME; due: YYYY-MM-DD]" (either part alone is
// fine), so every file and every program that shows the text as it is keeps working. In NAME a
// backslash escapes "\", "[", "]" and ";". A text without such an ending is all task.
struct TodoText {
    std::string task;
    std::string owner;           // empty: nobody
    std::optional<DateTime> due; // a day; the time of day is not kept

    static TodoText Parse(std::string_view stored);
    // The stored form: the task alone, byte for byte, when there is neither owner nor due date.
    std::string Stored() const;

    bool Overdue(const DateTime& today, bool done) const
    {
        return !done && due && due->StartOfDay() < today.StartOfDay();
    }

    friend bool operator==(const TodoText&, const TodoText&) = default;
};

} // namespace qul
