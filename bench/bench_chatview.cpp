// The main chat window's chat lines (the length checks, the kind and colour table, the refusal flag
// of the player's person record, the bounded copies) into a full chat view, against the same lines
// handed to the chat view directly. Counters: chat/plain, the ratio (target 1.3 or less); chat_ns, a
// line (target 10 us); render_ns, the one render of the full view the next frame's draw makes.
// The figures: bench_chatview --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "interface/CChatEdit.h"
#include "platform/ErrorSink.h"

namespace {

constexpr int kLines = 10000;

struct sLine {
    std::string name;
    std::string text;
};

// The client with the player's character and its person record, which the refusal flags need.
cltClient& Client() {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        auto* c = new cltClient();
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        auto* me = new cltCharClient();
        cltPersonInfo person;
        me->SetCharInfo(1, 100, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        chars->SetForeignChar(1, me);
        chars->GetIDManager()->AddChar(1, 1, true, false);
        return c;
    }();
    return *client;
}

void BM_ChatView(benchmark::State& state) {
    cltClient& client = Client();
    CNChatDlg chat;
    chat.Create();
    CNChatDlg other;  // the same view, fed directly
    other.Create();
    CChatEdit& plain = *other.GetView();
    const int count = BenchCount(kLines, 200);
    std::vector<sLine> lines(count);
    for (int i = 0; i < count; ++i)
        lines[i] = {"name" + std::to_string(i % 97), "a chat line of moderate length " + std::to_string(i)};
    // full views first: every further line drops the oldest
    for (int i = 0; i < 512; ++i) {
        chat.AddChat("fill", "fill", false, 0);
        sChatEditData d;
        d.key = 12500;
        std::strcpy(d.szName, "fill");
        std::strcpy(d.szText, "fill");
        plain.AddLine(&d);
    }
    double chatNs = 0, plainNs = 0, renderNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (const sLine& l : lines) chat.AddChat(l.name.c_str(), l.text.c_str(), false, 0);
        auto t1 = Clock::now();
        for (const sLine& l : lines) {
            sChatEditData d;
            d.key = 12500;
            d.siNameColor = 10;
            d.siTextColor = 2;
            std::memcpy(d.szName, l.name.c_str(), l.name.size() + 1);
            std::memcpy(d.szText, l.text.c_str(), l.text.size() + 1);
            plain.AddLine(&d);
        }
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(&chat.GetView()->GetTextImage());
        auto t3 = Clock::now();
        chatNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        renderNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    benchmark::DoNotOptimize(client.CurrentClock);
    const double n = double(state.iterations()) * count;
    state.counters["chat_ns"] = chatNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["chat/plain"] = plainNs > 0 ? chatNs / plainNs : 0;
    state.counters["render_ns"] = renderNs / double(state.iterations());
    if (chat.GetView()->GetLineCount() != plain.GetLineCount())
        state.SkipWithError(("the views differ: " + std::to_string(chat.GetView()->GetLineCount()) + " " +
                             std::to_string(plain.GetLineCount()) + (pclClient == &client ? "" : " other client")).c_str());
}
BENCHMARK(BM_ChatView)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
