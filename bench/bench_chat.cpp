// The chat line of a person with 50 listeners around: the request 117 of kind 1 through the
// server's dispatcher and the chat family (the sender's tests, the line copied and filtered, the
// clock, the record built, the send to the nine cells), against a plain loop that builds the same
// record once and sends it to each listener's session, timed interleaved in the same run. Counters:
// nanoseconds per line on both sides and ours/plain (goal: 2 or less).
// The figures: bench_chat --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "bench/BenchSmoke.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

// The speaker has id 1 and the listeners follow as 2 to 51, so 51 people stand on the map.
constexpr SI32 kListeners = 50;
constexpr SI32 kSpeaker = 1;
constexpr int kBatch = 16;

// A player as the server sees one: an established session and the character that sends through it.
// The character is declared after the session and so is destroyed first, and the destructor parts
// the two before either goes.
struct Person {
    NSession session;
    cltCharServer character;
    Person() {
        // The ring of 256 KiB has to hold one batch of 16 short lines, since it is drained after
        // the batch and not within it.
        session.CreateBuffers(64, 256 * 1024, false, false);
        session.SetState(SESSION_STATE_ESTABLISHED);
        character.SetSession(&session);
    }
    ~Person() { character.SetSession(nullptr); }
    void Drain() {
        const UI8* block;
        UI32 length;
        while (session.GetSendBuffer()->GetSendBlock(&block, &length)) session.GetSendBuffer()->Consume(length);
    }
};

// Builds a server with one kind, one map and 51 people, without a network. A step that fails
// returns early and leaves ready false, which the benchmark checks before it touches people.
struct ChatWorld {
    testsupport::TempGameFolder dir;
    std::unique_ptr<cltServer> server;
    std::vector<std::unique_ptr<Person>> people;
    bool ready = false;

    ChatWorld() {
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");
        // The two tables must be on disk before CreateKindInfoSet loads them. They define one kind
        // with number 1, the number given to the people below.
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n",
                                testsupport::FileForm::Container);
        testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\n",
                                testsupport::FileForm::Container);
        server = std::make_unique<cltServer>();
        RegisterServerProgram(server->Tables().Families());
        // The qualified name calls the base class's Create directly, even if cltServer overrides
        // it, so the server starts with the common part alone.
        server->cltCommonLogic::Create();
        server->InitDBMsgTable();
        server->InitGameMsgTable();
        CreateNameValueTable(server.get());
        if (!CreateKindInfoSet(server.get())) return;
        auto* maps = server->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_SERVER, 0, nullptr));
        auto* cm = server->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        server->pclCharTable = cm;
        dir.MakeDir("map/Bench");
        // An empty map of 40 x 40 is saved by a temporary object and then loaded through the map
        // manager, so the people stand on a map that was loaded in the normal way.
        cltMapClient(0, 7, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Bench\\Bench.Map");
        cltMapCommon* map = maps->LoadMapFile(0, 7, "map\\Bench\\Bench.Map", cm, nullptr, nullptr);
        if (!map) return;
        for (SI32 id = kSpeaker; id <= kSpeaker + kListeners; ++id) {
            people.push_back(std::make_unique<Person>());
            cltCharServer& c = people.back()->character;
            if (!cm->SetForeignChar(id, &c)) return;
            c.SetCharManager(cm);
            cltPersonInfo person;
            person.clBI.SetKind(1);
            // The remainders spread the people over x 10 to 12 and y 10 to 13, so id 1 stands at
            // (11, 11) and id 5 at (12, 11). They all stay close enough to the speaker to be
            // reached by its line.
            person.clBI.SetX(static_cast<SI16>(10 + id % 3));
            person.clBI.SetY(static_cast<SI16>(10 + id % 4));
            person.clBI.clPerson.Set(1000 + id, "Listener");
            person.clIP.clCommon.siLevel = 30;
            person.clIP.clCommon.siLife = 100;
            c.SetCharInfo(id, id, 0, 0, 1, map, nullptr, &person, nullptr);
            // Entering the cell comes after SetCharInfo, which gives the character its map and
            // position. A send to the cells around reaches those who have entered one.
            c.EnterCell();
        }
        server->CurrentClock = 1000000;
        ready = true;
    }
    // The characters were given the server's map and character manager, so they are destroyed
    // while the server still exists.
    ~ChatWorld() {
        people.clear();
        server.reset();
    }
    void Drain() {
        for (auto& p : people) p->Drain();
    }
};

std::vector<UI8> ChatLine() {
    const char text[] = "shall we hunt by the river tonight";
    // The body has 8 bytes before the text, of which byte 2 holds the kind, 1, and the others stay
    // zero. sizeof text counts the closing zero, so the 34 letters and spaces take 35 bytes and
    // the body has 43.
    std::vector<UI8> msg(kPacketHeaderSize + 8 + sizeof text, 0);
    SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
    SetPacketType(msg.data(), kMsgChat);
    msg[kPacketHeaderSize + 2] = 1;
    std::memcpy(msg.data() + kPacketHeaderSize + 8, text, sizeof text);
    return msg;
}

void BM_AroundChat(benchmark::State& state) {
    ChatWorld world;
    if (!world.ready) {
        state.SkipWithError("the world could not be built");
        return;
    }
    const std::vector<UI8> msg = ChatLine();
    // The plain side reads its text from the same request, so both sides carry the same line.
    const char* text = reinterpret_cast<const char*>(msg.data() + kPacketHeaderSize + 8);
    cltCharServer& speaker = world.people[0]->character;
    using Clock = std::chrono::steady_clock;
    double oursNs = 0, plainNs = 0;
    UI64 heard = 0, plainSent = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        auto runOurs = [&] {
            const auto t0 = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                // The clock moves by 400 before each line, so the server sees a speaker who pauses
                // between lines and not 16 lines at one moment.
                world.server->CurrentClock += 400;
                world.server->InBufferMessageOperation(msg.data(), kSpeaker);
            }
            oursNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
            // The last listener's ring is looked at after the time is taken and before Drain
            // empties it. This adds at most 1 for a batch, whatever the number of lines that
            // arrived.
            heard += world.people.back()->session.GetSendBuffer()->GetPending() > 0 ? 1 : 0;
            world.Drain();
        };
        auto runPlain = [&] {
            const auto t0 = Clock::now();
            for (int i = 0; i < kBatch; ++i) {
                sMsgChat chat;
                // The record is built once for a line and then sent to all 51 people, the speaker
                // included, which makes 16 * 51 = 816 sends in a batch.
                chat.Set(speaker.GetCharUnique(), speaker.GetName(), text, 1);
                cltMsg out(GAMEMSG_RESPONSE_CHAT, chat.GetBodySize(), &chat);
                for (auto& p : world.people) {
                    p->character.SendNetMsg(out);
                    ++plainSent;
                }
            }
            plainNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
            world.Drain();
        };
        // The two sides take turns at going first, so that warm caches or a change in the
        // processor's speed do not favour one of them.
        if (oursFirst) {
            runOurs();
            runPlain();
        } else {
            runPlain();
            runOurs();
        }
        oursFirst = !oursFirst;
    }
    // Both times are divided by the number of lines, not of sends, so the counters give the cost
    // of one line to all who hear it.
    const double n = double(state.iterations()) * kBatch;
    state.counters["ours_ns"] = oursNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["ours/plain"] = plainNs > 0 ? oursNs / plainNs : 0;
    // A server that refused the lines would look very fast. heard must therefore equal the number
    // of iterations, or the result is rejected.
    if (heard != static_cast<UI64>(state.iterations())) state.SkipWithError("the listeners did not hear the line");
    (void)plainSent;
}
BENCHMARK(BM_AroundChat)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
