// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TodoText.h"

#include <gtest/gtest.h>

using namespace qul;

namespace {

// One row of the table: name becomes the test's name, stored is the exact stored text, and the
// other fields are what Parse must take out of it.
struct Stored {
    const char* name;
    std::string stored;
    std::string task;
    std::string owner;
    std::string due; // "" for none
};

class TodoTextForms : public ::testing::TestWithParam<Stored> {};

TEST_P(TodoTextForms, ParseTakesThePartsAndStoredGivesBackTheSameBytes)
{
    const Stored& c = GetParam();
    const TodoText t = TodoText::Parse(c.stored);
    EXPECT_EQ(t.task, c.task);
    EXPECT_EQ(t.owner, c.owner);
    // The due date is compared in ISO form, with an empty string meaning no date.
    EXPECT_EQ(t.due ? t.due->IsoDate() : "", c.due);
    // Stored must give back the input byte for byte, including the malformed rows where the whole
    // text stays in the task.
    EXPECT_EQ(t.Stored(), c.stored);
}

const Stored kForms[] = {
    {"NoTokens", "Send the minutes", "Send the minutes", "", ""},
    {"Empty", "", "", "", ""},
    {"OwnerOnly", "Send the minutes [owner: Ana]", "Send the minutes", "Ana", ""},
    {"DueOnly", "Book the room [due: 2026-12-20]", "Book the room", "", "2026-12-20"},
    {"Both", "Book [owner: Ana Díaz; due: 2026-12-20]", "Book", "Ana Díaz", "2026-12-20"},
    {"BracketsInTheText", "Fix [x] and [owner: y] [owner: Bob]", "Fix [x] and [owner: y]", "Bob",
     ""},
    {"TextEndsInABracket", "Read [chapter 2] [due: 2027-01-05]", "Read [chapter 2]", "",
     "2027-01-05"},
    {"BlanksInTheName", "Plan [owner: Mary Ann de la Cruz; due: 2028-02-29]", "Plan",
     "Mary Ann de la Cruz", "2028-02-29"},
    {"Greek", "Σύνοψη [owner: Νίκος Παπαδόπουλος; due: 2026-12-20]", "Σύνοψη", "Νίκος Παπαδόπουλος",
     "2026-12-20"},
    {"Chinese", "准备报告 [owner: 王小明]", "准备报告", "王小明", ""},
    {"EscapesInTheName", R"(Call [owner: Smith \; Jones \[QA\] \\ x])", "Call",
     R"(Smith ; Jones [QA] \ x)", ""},
    {"EscapedDueInTheName", R"(Call [owner: Bo\; due: 2026-12-20])", "Call", "Bo; due: 2026-12-20",
     ""},
    {"NoTask", "[owner: Ana]", "", "Ana", ""},
    {"BlankTask", "  [due: 2026-12-20]", " ", "", "2026-12-20"},
    // Malformed endings are part of the task.
    {"EmptyOwner", "Do it [owner: ]", "Do it [owner: ]", "", ""},
    {"NoBlankAfterColon", "Do it [owner:Bob]", "Do it [owner:Bob]", "", ""},
    {"NoSuchDay", "Do it [due: 2026-02-30]", "Do it [due: 2026-02-30]", "", ""},
    {"DueInWords", "Do it [due: tomorrow]", "Do it [due: tomorrow]", "", ""},
    {"LongDate", "Do it [due: 2026-12-200]", "Do it [due: 2026-12-200]", "", ""},
    {"DueBeforeOwner", "Do it [due: 2026-12-20; owner: Bob]", "Do it [due: 2026-12-20; owner: Bob]",
     "", ""},
    {"TwoDues", "Do [owner: B; due: 2026-12-20; due: 2026-12-21]",
     "Do [owner: B; due: 2026-12-20; due: 2026-12-21]", "", ""},
    {"TrailingBlank", "Do it [owner: Bob] ", "Do it [owner: Bob] ", "", ""},
    {"NoBlankBefore", "Do it[owner: Bob]", "Do it[owner: Bob]", "", ""},
    {"EmptyPartAfterSeparator", "Do it [owner: Bob; ]", "Do it [owner: Bob; ]", "", ""},
    {"CapitalKey", "Do it [Owner: Bob]", "Do it [Owner: Bob]", "", ""},
    {"UnknownEscape", R"(Do it [owner: a\b])", R"(Do it [owner: a\b])", "", ""},
    {"UnescapedBracketInName", "Do it [owner: a [b]", "Do it [owner: a [b]", "", ""},
    {"DoubleClose", "Do it [owner: Bob]]", "Do it [owner: Bob]]", "", ""},
    {"BackslashAtTheEnd", R"(Do it [owner: Bob\])", R"(Do it [owner: Bob\])", "", ""},
};

// The lambda turns each row's name into its test's name.
INSTANTIATE_TEST_SUITE_P(Table, TodoTextForms, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TodoText, AnyOwnerAndTaskComeBackThroughTheStoredForm)
{
    const std::string owners[] = {
        "]", ";", "\\", "[", "a; due: 2026-12-20", "x] [owner: y", " lead blank", "Ана-Мария"};
    const std::string tasks[] = {"", "plain", "ends with \\", "[owner: z]", "x [due: 2026-01-01]"};
    for (const auto& task : tasks)
        for (const auto& owner : owners)
            for (const bool withDue : {false, true}) {
                TodoText t{task, owner, std::nullopt};
                if (withDue)
                    t.due = DateTime::FromParts(2026, 12, 20);
                EXPECT_EQ(TodoText::Parse(t.Stored()), t) << t.Stored();
            }
}

TEST(TodoText, OverdueIsAnOpenItemDueBeforeToday)
{
    // Today carries a time of 09:30 while the due dates are at midnight, so the checks show that
    // overdue is decided by day: due on the 20th is not late, due on the 19th is, unless the done
    // flag (the second argument) is set.
    const DateTime today = DateTime::FromParts(2026, 12, 20, 9, 30);
    TodoText t{"x", "", std::nullopt};
    EXPECT_FALSE(t.Overdue(today, false));
    t.due = DateTime::FromParts(2026, 12, 20);
    EXPECT_FALSE(t.Overdue(today, false)) << "due today is not late yet";
    t.due = DateTime::FromParts(2026, 12, 19);
    EXPECT_TRUE(t.Overdue(today, false));
    EXPECT_FALSE(t.Overdue(today, true)) << "a done item is never late";
}

} // namespace
