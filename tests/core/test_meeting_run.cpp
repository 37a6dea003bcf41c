// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingRun.h"
#include "core/store/MeetingStore.h"
#include "core/store/MinuteLines.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qul;

namespace {

DateTime At(int hour, int minute)
{
    return DateTime::FromParts(2026, 3, 29, hour, minute);
}

// Each point is planned up to the next one's time, whatever order the file keeps them in; the
// last runs 15 minutes, or up to the meeting's end once that is set after it.
TEST(MeetingRun, PlannedLengthsRunToTheNextPointAndTheEnd)
{
    FixedClock clock(At(9, 0));
    MeetingRun run({{At(10, 30), "Figures"}, {At(9, 0), "Welcome"}, {At(9, 20), "Budget"}}, clock);
    const auto planned = [&] {
        std::vector<std::pair<std::string, int64_t>> out;
        for (const auto& p : run.Points())
            out.emplace_back(p.text, p.planned / 60);
        return out;
    };
    using Plan = std::vector<std::pair<std::string, int64_t>>;
    EXPECT_EQ(planned(), (Plan{{"Welcome", 20}, {"Budget", 70}, {"Figures", 15}}));
    run.SetEnd(At(11, 10));
    EXPECT_EQ(planned().back().second, 40);
    run.SetEnd(At(10, 0)); // before the last point: no use
    EXPECT_EQ(planned().back().second, 15);
    run.SetEnd(std::nullopt);
    EXPECT_EQ(planned().back().second, 15);
}

// Elapsed times follow the injected clock: a point counts only while it is current, pauses
// count for nothing, and a point over its plan says so.
TEST(MeetingRun, ElapsedTimesLeavePausesOutAndTellWhenAPointIsOver)
{
    FixedClock clock(At(9, 0));
    MeetingRun run({{At(9, 0), "Welcome"}, {At(9, 10), "Budget"}}, clock);
    EXPECT_EQ(run.Current(), 0);
    clock.Advance(9 * 60);
    EXPECT_FALSE(run.Over());
    clock.Advance(2 * 60);
    EXPECT_TRUE(run.Over());
    EXPECT_EQ(run.PointElapsed(0), 11 * 60);
    run.Step(1);
    run.Step(1); // past the last: stays
    EXPECT_EQ(run.Current(), 1);
    EXPECT_FALSE(run.Over());
    clock.Advance(60);
    run.Pause();
    clock.Advance(30 * 60);
    EXPECT_TRUE(run.Paused());
    EXPECT_EQ(run.PointElapsed(1), 60);
    EXPECT_EQ(run.MeetingElapsed(), 12 * 60);
    run.Resume();
    clock.Advance(5);
    run.Step(-1);
    clock.Advance(10);
    EXPECT_EQ(run.PointElapsed(0), 11 * 60 + 10);
    EXPECT_EQ(run.PointElapsed(1), 65);
    EXPECT_EQ(run.MeetingElapsed(), 12 * 60 + 15);
    EXPECT_EQ(run.Started(), At(9, 0));

    MeetingRun empty({}, clock);
    EXPECT_EQ(empty.Current(), -1);
    EXPECT_FALSE(empty.Over());
    empty.Step(1);
    EXPECT_EQ(empty.Current(), -1);
}

TEST(MeetingRun, ClockText)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"},      {59, "00:59"},       {61, "01:01"}, {3599, "59:59"},
        {3600, "1:00:00"}, {36061, "10:01:01"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ClockText(seconds), text) << seconds;
}

// A line is added to the minutes as they are on disk, so a line another program wrote
// meanwhile stays; a replaced line that is no longer there is reported and nothing written.
TEST(MinuteLines, ChangesKeepWhatOthersWrote)
{
    test::TempDir dir;
    FixedClock clock(At(9, 0));
    MeetingStore store(dir.Path(), clock);
    Meeting m;
    m.title = "Board";
    const std::string key = store.CreateMeeting(m);
    AddMinute(store, key, "Absent: Bo");
    WriteItemFile<MinutesFormat>(dir.Path(), key, {"Absent: Bo", "from elsewhere"});
    AddMinute(store, key, "Agreed");
    EXPECT_TRUE(ReplaceMinute(store, key, "Absent: Bo", "Absent: nobody"));
    EXPECT_EQ(ReadMinutes(dir.Path(), key),
              (MinuteList{"Absent: nobody", "from elsewhere", "Agreed"}));
    EXPECT_FALSE(ReplaceMinute(store, key, "Absent: Bo", "Absent: Cy"));
    EXPECT_TRUE(ReplaceMinute(store, key, "Agreed", std::nullopt));
    EXPECT_EQ(ReadMinutes(dir.Path(), key), (MinuteList{"Absent: nobody", "from elsewhere"}));
}

} // namespace
