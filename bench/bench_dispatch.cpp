// The client's message dispatch (slot 18: the checks, the stamp, the row and its minimum, the
// handler) against a plain array of function pointers called with the same bodies, on the same
// mixed messages in the same run; and the sight walk of 450 characters against a loop clearing the
// same 145 tiles per character; and a stream of chat lines through the chat handler into the chat
// window (its line made, no view kept) against a plain copy of the same texts (target 3 or less); and 300 pending
// characters pushed and placed against the same placement by a plain array insert (target 4 or less).
// Counters: nanoseconds per message or character on both sides, the
// ratio (targets: dispatch/plain 1.5 or less, walk/plain 3 or less) and heap allocations per message
// (must be 0).
// The figures: bench_dispatch --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchTables.h"
#include "bench/CountingAllocator.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "handlers/ChatHandlers.h"
#include "handlers/LoginHandlers.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/characters/SightTree.h"
#include "common/map/cltMapClient.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/MsgView.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "platform/ErrorSink.h"

namespace {

constexpr int kTypes = 64;  // distinct handled types, spread over the table
volatile SI64 g_sink = 0;

// The same work on both sides: two fields of the body.
inline void Work(const MsgView& body) { g_sink = g_sink + body.Get<SI32>(0) + body.Get<UI16>(4); }
void RowHandler(cltClient*, const UI8* msg) { Work(MsgView(msg)); }
void PlainHandler(const UI8* body, UI32 size) { Work(MsgView(body, size)); }

UI16 TypeOf(int i) { return static_cast<UI16>(1 + i * 127); }

struct Rng {
    UI64 s;
    UI64 Next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
};

cltClient& Client() {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        return new cltClient();
    }();
    return *client;
}

void BM_Dispatch(benchmark::State& state) {
    cltClient& client = Client();
    static sClientHandlerRow rows[kTypes];
    using Plain = void (*)(const UI8*, UI32);
    static Plain plain[kClientMsgTypeCount];
    for (int i = 0; i < kTypes; ++i) {
        rows[i] = {TypeOf(i), "BENCH", &RowHandler, 6};
        client.pHandler[TypeOf(i)] = &rows[i];
        plain[TypeOf(i)] = &PlainHandler;
    }
    const int count = BenchCount(100000, 1000);
    std::vector<std::vector<UI8>> messages(count);
    Rng rng{12345};
    for (auto& m : messages) {
        const UI32 body = 6 + static_cast<UI32>(rng.Next() % 200);
        m.assign(kPacketHeaderSize + body, 0);
        SetPacketSize(m.data(), static_cast<UI16>(m.size()));
        SetPacketType(m.data(), TypeOf(static_cast<int>(rng.Next() % kTypes)));
        const UI64 v = rng.Next();
        std::memcpy(m.data() + kPacketHeaderSize, &v, 6);
    }
    double pathNs = 0, plainNs = 0;
    UI64 allocations = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (const auto& m : messages) client.InBufferMessageOperation(m.data(), 1);
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        for (const auto& m : messages) {
            const UI8* msg = m.data();
            plain[GetPacketType(msg)](msg + kPacketHeaderSize, GetPacketSize(msg) - kPacketHeaderSize);
        }
        auto t2 = Clock::now();
        pathNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * count;
    state.counters["dispatch_ns"] = pathNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["dispatch/plain"] = plainNs > 0 ? pathNs / plainNs : 0;
    state.counters["allocs/msg"] = double(allocations) / n;
    if (allocations) state.SkipWithError("heap allocation on the dispatch path");
}
BENCHMARK(BM_Dispatch)->Unit(benchmark::kMillisecond);

// A fixed ring of chat lines, what the plain copy fills.
struct ChatLineStore {
    static constexpr int kLines = 256;
    struct Line {
        char name[30];
        char text[100];
        SI32 kind;
    };
    Line lines[kLines];
    int next = 0;
    void Add(const char* name, size_t nameLength, const char* text, SI32 kind) {
        Line& l = lines[next++ & (kLines - 1)];
        std::memcpy(l.name, name, nameLength);
        l.name[nameLength] = 0;
        std::strncpy(l.text, text, sizeof l.text - 1);
        l.text[sizeof l.text - 1] = 0;
        l.kind = kind;
    }
};

// The chat window without its layout: no view is built, so each line is checked, coloured and made
// by the window itself, then goes nowhere.
class BenchChatDlg : public CNChatDlg {
public:
    void Create() override {}
};

void RegisterBenchChat(cltDialogClasses& classes) { classes.Set(DLG_CHAT, {&Construct<BenchChatDlg>, nullptr, nullptr}); }

// A stream of chat lines of the guild kind (no speaker lookup, no balloon) through the dispatch and
// the chat handler into the chat window, against copying the same names and texts into a line store.
void BM_ChatLines(benchmark::State& state) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        DialogClasses().AddFamily(&RegisterBenchChat);
        g_clClientSettings.bInterfaceSwitch = true;
        auto* c = new cltClient();
        c->CreateInterface(DLG_CHAT, false);
        return c;
    }();
    if (!client->GetDialogAs<CNChatDlg>(DLG_CHAT)) {
        state.SkipWithError("the chat window was not built");
        return;
    }
    for (const sClientHandlerRow& row : ChatHandlerRows())
        if (row.uiType == GAMEMSG_RESPONSE_CHAT) client->pHandler[row.uiType] = &row;
    const int count = BenchCount(20000, 500);
    std::vector<std::vector<UI8>> messages(count);
    Rng rng{4242};
    for (auto& m : messages) {
        const SI16 nameLength = static_cast<SI16>(3 + rng.Next() % 16);
        const size_t textLength = 1 + rng.Next() % 98;
        sMsgChat chat{};
        chat.siCharId = 300;
        chat.siNameLength = nameLength;
        chat.siKind = CHAT_KIND_GUILD_NOTICE;
        for (SI32 i = 0; i < nameLength + static_cast<SI32>(textLength); ++i)
            chat.szText[i] = static_cast<char>('a' + rng.Next() % 26);
        const size_t body = 20 + static_cast<size_t>(nameLength) + textLength + 1;
        m.assign(kPacketHeaderSize + body, 0);
        SetPacketSize(m.data(), static_cast<UI16>(m.size()));
        SetPacketType(m.data(), GAMEMSG_RESPONSE_CHAT);
        std::memcpy(m.data() + kPacketHeaderSize, &chat, body);
    }
    ChatLineStore plain;
    double pathNs = 0, plainNs = 0;
    UI64 allocations = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (const auto& m : messages) client->InBufferMessageOperation(m.data(), 1);
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        for (const auto& m : messages) {
            const UI8* body = m.data() + kPacketHeaderSize;
            SI16 nameLength;
            std::memcpy(&nameLength, body + 4, sizeof nameLength);
            const char* area = reinterpret_cast<const char*>(body + 20);
            plain.Add(area, static_cast<size_t>(nameLength), area + nameLength, 2);
        }
        auto t2 = Clock::now();
        pathNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(plain.next);
    const double n = double(state.iterations()) * count;
    state.counters["chat_ns"] = pathNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["chat/plain"] = plainNs > 0 ? pathNs / plainNs : 0;
    state.counters["allocs/line"] = double(allocations) / n;
    if (allocations) state.SkipWithError("heap allocation on the chat path");
}
BENCHMARK(BM_ChatLines)->Unit(benchmark::kMillisecond);

void BM_SightWalk(benchmark::State& state) {
    cltClient& client = Client();
    (void)client;  // the main object in client mode: the map keeps its fog
    cltSightTree& tree = SightTree();
    tree.Build(PROGRAMMODE_CLIENT);
    constexpr SI32 kSize = 200;
    cltMapClient map(1, 1, kSize, kSize, 0, 0, nullptr, nullptr, nullptr);
    if (!map.HasFogLayer()) {
        state.SkipWithError("the map has no fog layer");
        return;
    }
    // a few walls, as a town has
    Rng rng{777};
    for (int i = 0; i < kSize * kSize / 20; ++i)
        map.SetCollision(static_cast<SI32>(rng.Next() % kSize), static_cast<SI32>(rng.Next() % kSize), 8);
    const int characters = BenchCount(450, 10);
    std::vector<std::pair<SI32, SI32>> at(characters);
    for (auto& p : at) p = {6 + static_cast<SI32>(rng.Next() % (kSize - 12)), 6 + static_cast<SI32>(rng.Next() % (kSize - 12))};
    double walkNs = 0, plainNs = 0;
    SI64 visits = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (auto [x, y] : at) visits += tree.Walk(&map, 0, x, y);
        auto t1 = Clock::now();
        for (auto [x, y] : at)
            for (SI32 i = 0; i < tree.GetNodeCount(); ++i) map.RevealTile(x + tree.GetNode(i).siX, y + tree.GetNode(i).siY, 0);
        auto t2 = Clock::now();
        walkNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(visits);
    const double n = double(state.iterations()) * characters;
    state.counters["walk_ns"] = walkNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["walk/plain"] = plainNs > 0 ? walkNs / plainNs : 0;
}
BENCHMARK(BM_SightWalk)->Unit(benchmark::kMillisecond);

// Pending characters: 300 monster heads of one type-6 message pushed through the dispatch into the
// buffer and placed by one placement pass on the current map, against the same placement done
// plainly: each head of the same messages read into a record, its kind, place and life unpacked, and
// the character put by a plain array insert (a free slot of a character array, the unique's slot and
// the tile's occupant). Counters: nanoseconds per record on both sides, their ratio (target 4 or
// less, a guess), heap allocations per record on the push (must be 0) and in the placement (the
// characters' own records are made there).
// A table as the game writes it: UTF-16 (ASCII texts here) with CR LF line ends.
void WriteKindTable(const std::filesystem::path& path, const std::string& utf8) {
    std::filesystem::create_directories(path.parent_path());
    const std::string bytes = Utf16TableBytes(utf8);
    std::ofstream(path, std::ios::binary) << bytes;
}

// The baseline's characters: a plain array with a slot per unique and an occupant per tile.
struct PlainPlacement {
    struct Char {
        SI32 unique, kind, level, life, x, y;
    };
    static constexpr SI32 kTiles = 100, kUniques = 4096;
    std::vector<Char> chars;
    std::vector<SI32> slotOfUnique = std::vector<SI32>(kUniques, -1);
    std::vector<SI32> occupant = std::vector<SI32>(kTiles * kTiles, -1);

    void Place(const std::vector<UI8>& message, SI32 records, SI32 map) {
        for (SI32 i = 0; i < records; ++i) {
            sCharMakeInfo head;
            std::memcpy(static_cast<void*>(&head), message.data() + kPacketHeaderSize + i * kCharMakeHeadSize, kCharMakeHeadSize);
            const SI32 unique = head.siCharUnique;
            if (head.GetMapIndex() != map || unique <= 0 || unique >= kUniques || slotOfUnique[unique] >= 0) continue;
            const SI32 x = head.GetX(), y = head.GetY();
            if (x >= kTiles || y >= kTiles) continue;
            slotOfUnique[unique] = static_cast<SI32>(chars.size());
            occupant[y * kTiles + x] = static_cast<SI32>(chars.size());
            chars.push_back({unique, head.GetKind(), head.uiLevel, head.GetLife(), x, y});
        }
    }
    SI64 Clear() {
        const SI64 n = static_cast<SI64>(chars.size());
        for (const Char& c : chars) {
            slotOfUnique[c.unique] = -1;
            occupant[c.y * kTiles + c.x] = -1;
        }
        chars.clear();
        return n;
    }
};

void BM_PendingChars(benchmark::State& state) {
    constexpr SI32 kMapIndex = 7, kRecords = cltClient::kMaxPendingChars;
    platform::SetErrorEcho(false);
    char name[] = "/tmp/vardun_pendingchars_XXXXXX";
    const char* made = mkdtemp(name);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = made, oldCwd = std::filesystem::current_path();
    WriteKindTable(dir / "data" / "kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
    WriteKindTable(dir / "Data" / "KindInfo_Create.txt",
                   "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
    std::filesystem::current_path(dir);
    // this client is the main object while it runs (the other cases' clients came first); the
    // earlier one is the main object again once this one is gone
    struct MainObjectScope {
        cltCommonLogic* pclPrevious = pclClient;
        MainObjectScope() { pclClient = nullptr; }
        ~MainObjectScope() { pclClient = pclPrevious; }
    } mainObject;
    auto client = std::make_unique<cltClient>();
    client->siProgramMode = PROGRAMMODE_CLIENT;
    CreateNameValueTable(client.get());
    cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
    auto* maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
    auto* chars = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    client->pclCharTable = chars;
    maps->SetMap(kMapIndex, new cltMapClient(kMapIndex, 1, 100, 100, 0, 0, nullptr, nullptr, nullptr));
    maps->SetCurrentMap(kMapIndex);
    std::filesystem::current_path(oldCwd);
    if (!kinds || !kinds->GetKindInfo(2)) {
        std::filesystem::remove_all(dir);
        state.SkipWithError("no kind table");
        return;
    }
    for (const sClientHandlerRow& row : LoginHandlerRows())
        if (row.uiType == GAMEMSG_RESPONSE_MAKECHAR) client->pHandler[row.uiType] = &row;
    client->siMyCharUnique = 100;
    client->bSettingsReceived = true;

    // two messages of 150 heads each: a message stays below the dispatch's size limit
    constexpr SI32 kPerMessage = kRecords / 2;
    std::vector<sCharMakeInfo> records(kRecords);
    std::vector<UI8> messages[2];
    for (auto& message : messages) {
        message.assign(kPacketHeaderSize + kPerMessage * kCharMakeHeadSize, 0);
        SetPacketSize(message.data(), static_cast<UI16>(message.size()));
        SetPacketType(message.data(), GAMEMSG_RESPONSE_MAKECHAR);
    }
    for (SI32 i = 0; i < kRecords; ++i) {
        sCharMakeArgs args;
        args.siKind = 2;
        args.siCharUnique = 3000 + i;
        args.siLevel = 1;
        args.siX = i % 100;
        args.siY = i / 100;
        args.siMapIndex = kMapIndex;
        records[i].Set(args);
        std::memcpy(messages[i / kPerMessage].data() + kPacketHeaderSize + (i % kPerMessage) * kCharMakeHeadSize,
                    &records[i], kCharMakeHeadSize);
    }
    PlainPlacement plain;
    plain.chars.reserve(kRecords);
    auto clear = [&] {
        SI64 n = 0;
        for (SI32 i = 0; i < kRecords; ++i) {
            const SI32 id = chars->CharIdFromUnique(3000 + i);
            if (chars->IsValidCharId(id)) {
                ++n;
                chars->DeleteChar(id);
            }
        }
        return n;
    };
    // the buffer's ring is made at the first push: once, before the measured passes
    for (const auto& message : messages) client->InBufferMessageOperation(message.data(), 1);
    client->PlaceBufferedChars();
    clear();
    double pathNs = 0, plainNs = 0;
    UI64 pushAllocations = 0, placeAllocations = 0;
    SI64 placed = 0, plainPlaced = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (const auto& message : messages) client->InBufferMessageOperation(message.data(), 1);
        const UI64 pushed = bench::Allocations();
        client->PlaceBufferedChars();
        auto t1 = Clock::now();
        pushAllocations += pushed - before;
        placeAllocations += bench::Allocations() - pushed;
        for (const auto& message : messages) plain.Place(message, kPerMessage, kMapIndex);
        benchmark::DoNotOptimize(plain.chars.data());
        auto t2 = Clock::now();
        pathNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        state.PauseTiming();
        placed += clear();
        plainPlaced += plain.Clear();
        state.ResumeTiming();
    }
    const double n = double(state.iterations()) * kRecords;
    state.counters["pushplace_ns"] = pathNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["pushplace/plain"] = plainNs > 0 ? pathNs / plainNs : 0;
    state.counters["push_allocs/record"] = double(pushAllocations) / n;
    state.counters["place_allocs/record"] = double(placeAllocations) / n;
    state.counters["placed/record"] = double(placed) / n;
    state.counters["plain_placed/record"] = double(plainPlaced) / n;
    client.reset();
    std::filesystem::remove_all(dir);
    if (pushAllocations) state.SkipWithError("heap allocation on the push path");
}
BENCHMARK(BM_PendingChars)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
