// SPDX-License-Identifier: GPL-3.0-or-later
// PDF export of a meeting with 200 agenda points, in Latin text (Helvetica) and in Chinese
// (shaped, with a subset of a CJK font embedded). The font library is opened before timing,
// as a running program has it after its first export.
#include "core/export/FontLibrary.h"
#include "core/export/PdfExport.h"
#include "core/store/Clock.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

qul::SystemClock g_clock;

constexpr int kAgendaPoints = 200;

// A point of about the same printed length in either script; the Chinese ones walk through
// a few hundred different characters, as real minutes do.
std::string AgendaText(bool chinese, int i)
{
    if (!chinese)
        return "Point " + std::to_string(i) +
               ": review the figures of the department, agree the budget and name who "
               "reports back at the next meeting";
    static const std::u32string pool =
        U"本次会议讨论了明年的预算和工作重点委员会决定增加教育方面的支出并减少日常运营费用各部门代"
        U"表将在月底之前提交他们建议最终作出还人员招聘办公室搬迁时间安排同意三份完成所有准备项目"
        U"财务报告审核计划市场销售客户服务质量管理技术开发研究产品设计生产制造采购物流仓库运输安全"
        U"环境保护健康培训学习考核评估绩效奖励制度规定流程标准文件资料档案合同协议法律顾问风险控制";
    std::string out = "第" + std::to_string(i) + "项：";
    for (int k = 0; k < 40; ++k) {
        const char32_t c = pool[(i * 7 + k * 13) % pool.size()];
        // UTF-8 of a character of the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void BM_ExportPdf(benchmark::State& state)
{
    const bool chinese = state.range(0) != 0;
    const std::string dir = std::filesystem::temp_directory_path() /
                            ("quillory-bench-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    qul::MeetingStore store(dir, g_clock);
    qul::Meeting m;
    m.title = chinese ? "年度预算会议" : "Annual budget meeting";
    m.venue = chinese ? "第二会议室" : "Meeting room 2";
    const std::string key = store.CreateMeeting(m);
    std::vector<qul::AgendaItem> agenda;
    for (int i = 0; i < kAgendaPoints; ++i)
        agenda.push_back(
            {qul::DateTime::FromParts(2024, 5, 17, 9, i % 60), AgendaText(chinese, i)});
    qul::WriteItemFile<qul::AgendaFormat>(dir, key, agenda);
    qul::CFontLibrary::Shared().Shape(U"\u4E2D a");
    const std::string path = dir + "/out.pdf";
    for (auto _ : state)
        benchmark::DoNotOptimize(qul::ExportMeetingPdf(store, key, path));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_ExportPdf)->ArgName("chinese")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
