// Writes the starting inputs of one fuzz target: make_fuzz_seeds <fixtures folder> <target> <out folder>.
// Inputs are the checked-in fixtures turned into the bytes each target reads (tables as UTF-16LE,
// containers, whole messages, records), with the selector bytes a target takes in front. Fails when a
// fixture is missing or a target has no inputs, so that no target quietly starts from nothing.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "NLib/NNCRFile.h"
#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NShareBuffer.h"
#include "NLib/NSprFile.h"
#include "client/net/ClientHandlers.h"
#include "handlers/GuildHandlers.h"
#include "handlers/MinistryHandlers.h"
#include "handlers/StructureHandlers.h"
#include "handlers/VillageHandlers.h"
#include "handlers/WarHandlers.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "handlers/FarmingHandlers.h"
#include "handlers/HouseHandlers.h"
#include "handlers/HuntHandlers.h"
#include "handlers/StockHandlers.h"
#include "handlers/SummonHandlers.h"
#include "handlers/WorldMoneyHandlers.h"
#include "handlers/ResponseHandlers.h"
#include "handlers/RealEstateHandlers.h"
#include "handlers/ItemMallHandlers.h"
#include "common/protocol/Msg2000SavedItems.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "handlers/CountryHandlers.h"
#include "handlers/BoxHandlers.h"
#include "handlers/DailyQuestHandlers.h"
#include "handlers/FriendHandlers.h"
#include "handlers/PartyHandlers.h"
#include "handlers/QuestEventHandlers.h"
#include "handlers/TransformHandlers.h"
#include "handlers/EventHandlers.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "platform/CodePage.h"
#include "platform/KeyStore.h"
#include "platform/Paths.h"
#include "programs/vardun/ClientRoot.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/characters/CharRecords.h"
#include "tests/support/ZipWriter.h"
#include "tests/NLib/SprFixture.h"
#include "tests/platform/OggWriter.h"
#include "tests/support/AniFixture.h"
#include "tests/fuzz/FuzzServer.h"
#include "tests/fuzz/StartupTables.h"
#include "server/core/DBKept.h"
#include "tests/support/SampleGameFolder.h"

namespace {

using Bytes = std::vector<UI8>;
namespace fs = std::filesystem;

fs::path g_fixtures;

std::string ReadFixture(const std::string& name) {
    std::ifstream in(g_fixtures / name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Bytes Raw(const std::string& name) {
    const std::string s = ReadFixture(name);
    return Bytes(s.begin(), s.end());
}

// UTF-8 text -> a UTF-16LE table with CR LF line ends, as the loaders read it.
Bytes TableText(const std::string& utf8) {
    std::string crlf;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) crlf.push_back('\r');
        crlf.push_back(utf8[i]);
    }
    Bytes out;
    for (char16_t u : platform::Utf8ToUtf16(crlf)) {
        out.push_back(static_cast<UI8>(u & 0xFF));
        out.push_back(static_cast<UI8>(u >> 8));
    }
    return out;
}
Bytes Table(const std::string& name) { return TableText(ReadFixture(name)); }

// Hex pair fixtures: '#' starts a comment, pairs are separated by white space.
Bytes Hex(const std::string& name) {
    std::istringstream lines(ReadFixture(name));
    Bytes out;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string w;
        while (words >> w) {
            if (w.size() != 2) throw std::runtime_error("bad hex pair in " + name);
            out.push_back(static_cast<UI8>(std::stoul(w, nullptr, 16)));
        }
    }
    return out;
}

// Data lines of a fixture text (after "<data>" and the title line when there is one).
std::vector<std::string> DataLines(const std::string& name) {
    std::istringstream lines(ReadFixture(name));
    std::vector<std::string> all, data;
    std::string line;
    bool inData = false, title = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("<data>", 0) == 0) {
            inData = title = true;
            continue;
        }
        if (line.rfind("<end>", 0) == 0) break;
        if (title) {
            title = false;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        (inData ? data : all).push_back(line);
    }
    return data.empty() ? all : data;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A shop open (7006) from character 1: a selling shop of five entries of 10,000 at the price, in
// slots 15..19.
Bytes ShopOpenSeed(int64_t price) {
    Bytes body(672, 0);
    body[0] = 1;
    Bytes shop(664, 0);
    shop[0] = 2;
    shop[4] = 0x92, shop[5] = 0x10;  // person 4242
    for (int i = 0; i < 5; ++i) {
        shop[28 + i * 84] = 0x88, shop[29 + i * 84] = 0x13;  // unique 5000
        shop[30 + i * 84] = 0x10, shop[31 + i * 84] = 0x27;  // count 10,000
        shop[448 + i * 2] = static_cast<UI8>(15 + i);
        for (int b = 0; b < 8; ++b) shop[464 + i * 8 + b] = static_cast<UI8>(static_cast<uint64_t>(price) >> (8 * b));
    }
    std::copy(shop.begin(), shop.end(), body.begin() + 8);
    return Cat({{0x5E, 0x1B}, body});
}

// A shop search (7014): mode, item type, the price bound.
Bytes ShopSearchSeed(UI8 mode, int64_t bound) {
    Bytes body = {mode, 0, 0, 0, 20, 0, 0, 0};
    for (int b = 0; b < 8; ++b) body.push_back(static_cast<UI8>(static_cast<uint64_t>(bound) >> (8 * b)));
    return Cat({{0x66, 0x1B}, body});
}

// ---- inputs the fixtures do not hold as such ----

// An uncompressed bitmap file with a 40-byte info header, rows bottom-up, padded to 4 bytes.
Bytes Bitmap(UI16 bpp, SI32 width, SI32 height) {
    const UI32 palette = bpp <= 8 ? (1u << bpp) : 0;
    const UI32 stride = (static_cast<UI32>(width) * bpp + 31) / 32 * 4;
    const UI32 offset = 54 + 4 * palette;
    Bytes b(offset + stride * static_cast<UI32>(height), 0);
    auto put = [&](size_t at, UI32 v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<UI8>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<UI32>(b.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, static_cast<UI32>(width), 4);
    put(22, static_cast<UI32>(height), 4);
    put(26, 1, 2);
    put(28, bpp, 2);
    put(46, palette, 4);
    for (UI32 i = 0; i < palette; ++i) put(54 + 4 * i, i * 0x010203u, 4);
    for (size_t i = offset; i < b.size(); ++i) b[i] = static_cast<UI8>(i * 37);
    return b;
}

// The fixture messages, coded with the keys the framing target takes from its second and third byte;
// the last one also compressed, as the client's rule sends a long record-like body.
Bytes CodedStream(UI8 keyA, UI8 keyB, bool withCompressed) {
    std::vector<Bytes> msgs = {Hex("records/msg347.hex"), Hex("records/msg7210.hex"),
                               Hex("items/economy/itemprice1412.hex")};
    if (withCompressed) {
        Bytes big(2000, 0);
        SetPacketSize(big.data(), static_cast<UI16>(big.size()));
        SetPacketType(big.data(), 3100);
        for (size_t i = 5; i < big.size(); ++i) big[i] = static_cast<UI8>((i % 24) < 4 ? i / 24 : i % 24);
        static NPackBuffer pack;
        const UI8* packed = PackClientMsg(big.data(), pack);
        msgs.emplace_back(packed, packed + GetPacketSize(packed));
    }
    NPacketCoder coder;
    coder.SetKey(keyA, keyB);
    Bytes out;
    for (const Bytes& m : msgs) {
        Bytes wire(m.size());
        coder.Encode(m.data(), wire.data());
        out.insert(out.end(), wire.begin(), wire.end());
    }
    return out;
}

// A value file as the key store writes it, made in a scratch folder inside `out` and removed again.
Bytes KeyValueFile(const fs::path& out) {
    const fs::path scratch = out / ".keystore";
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    platform::StoreKey key;
    if (!key.Create(platform::KeyRoot::CurrentUser, "Software\\Fuzz", nullptr)) throw std::runtime_error("key store");
    const UI32 version = 1710;
    const UI8 blob[] = {0, 1, 2, 0xFE, 0xFF};
    const char path[] = "C:\\Games\\Vardun";
    if (!key.Write("VERSION", platform::KeyValueType::Dword, &version, sizeof version) ||
        !key.Write("PATH", platform::KeyValueType::String, path, sizeof path) ||
        !key.Write("a", platform::KeyValueType::Binary, blob, sizeof blob))
        throw std::runtime_error("key store write");
    std::ifstream in(key.Folder() + "/values.reg", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    fs::remove_all(scratch);
    if (s.empty()) throw std::runtime_error("key store wrote no value file");
    return Bytes(s.begin(), s.end());
}

// A map file: the 176-byte header (version at 0, width at 140, height at 142, tile sets at 148 and
// 154), the per-tile blocks, and from version 2 on the terrain block (of the given size).
Bytes MapFile(UI32 version, SI16 width, SI16 height, bool terrain, SI32 terrainWidth, SI32 terrainHeight) {
    Bytes b(176, 0);
    auto put = [&](size_t at, UI32 v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<UI8>(v >> (8 * i));
    };
    put(0, version, 4);
    put(140, static_cast<UI16>(width), 2);
    put(142, static_cast<UI16>(height), 2);
    put(148, 1, 4);
    put(154, 90, 2);
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t perTile[] = {2, 2, 4, 1, 4, 1, 4, 4};
    for (size_t bytes : perTile)
        for (size_t i = 0; i < n * bytes; ++i) b.push_back(static_cast<UI8>((i * 29 + bytes) & 0xFF));
    if (terrain) {
        Bytes head(8);
        std::memcpy(head.data(), &terrainWidth, 4);
        std::memcpy(head.data() + 4, &terrainHeight, 4);
        b.insert(b.end(), head.begin(), head.end());
        Bytes names(256 * 64, 0);
        for (size_t k = 0; k < 256; ++k) std::memcpy(&names[k * 64], k == 1 ? "Forest" : "NULL", k == 1 ? 6 : 4);
        b.insert(b.end(), names.begin(), names.end());
        for (SI32 i = 0; i < terrainWidth * terrainHeight; ++i) b.push_back(static_cast<UI8>(i % 3));
    }
    return b;
}

// A shared ring's block as a poster leaves it: the header, then the record slots (two slots' worth
// of room go to the header), the records numbered from 1.
Bytes ShareRingBlock(UI32 capacity, UI32 oldest, UI32 next, UI32 count) {
    sMsgShareHeader h{};
    std::memcpy(h.szSignature, NMsgShareBuffer::SIGNATURE, sizeof h.szSignature);
    h.uiCapacity = capacity;
    h.uiOldest = oldest;
    h.uiNext = next;
    h.uiCount = count;
    Bytes block((capacity + 2) * sizeof(sMsgShareRecord), 0);
    std::memcpy(block.data(), &h, sizeof h);
    for (UI32 i = 0; i < capacity; ++i) {
        const sMsgShareRecord r{static_cast<SI32>(i + 1), 10, 20, 30};
        std::memcpy(block.data() + sizeof h + i * sizeof r, &r, sizeof r);
    }
    return block;
}

// The ring target's four leading bytes: block size (stored less one), flags, capacity asked.
Bytes ShareRingInput(size_t blockBytes, UI8 flags, UI8 ask, const Bytes& contents) {
    const size_t v = blockBytes - 1;
    return Cat({{static_cast<UI8>(v & 0xFF), static_cast<UI8>(v >> 8), flags, static_cast<UI8>(ask - 1)}, contents});
}

using Seeds = std::vector<std::pair<std::string, Bytes>>;

// A message of the server's request target's conversation: the sender (a person's index), the
// body's length, then the type and the body.
Bytes ServerRequest(UI8 sender, const Bytes& typeAndBody) {
    const size_t body = typeAndBody.size() - 2;
    return Cat({{sender, static_cast<UI8>(body & 0xFF), static_cast<UI8>(body >> 8)}, typeAndBody});
}

template <class T>
Bytes BodyOf(UI16 type, const T& body) {
    Bytes out{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
    const auto* bytes = reinterpret_cast<const UI8*>(&body);
    out.insert(out.end(), bytes, bytes + sizeof body);
    return out;
}

// Exchanges between the fuzz server's persons (character ids 1 to 4, each its own char unique): a
// private trade the first opens with the second (the manager's first session: index 1, serial 0),
// offers a potion in, takes an entry off, prices and both accept; the first's party invitation the
// second accepts.
Seeds ServerConversations() {
    sPrivateTradeAskMsg ask{};
    ask.siCharUnique = fuzzserver::PersonCharId(1);
    ask.siValue = PRIVATETRADE_MODE_TRADE;
    sPrivateTradeSessionHead head{fuzzserver::PersonCharId(1), 1, 0};
    sPrivateTradeAddItemReq add{};
    add.clHead = head;
    add.siPos = PERSONITEM_INV0 + 2;
    add.clItem = fuzzserver::PersonGood(add.siPos);
    add.siCount = 2;
    const sPrivateTradeDelListReq remove{head, 0, 0};
    sPrivateTradeMoneyReq price{};
    price.clHead = head;
    price.siMoney = 1000;
    sPrivateTradeShortReq accept{};
    accept.clHead = head;
    Bytes acceptBytes = BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, accept);
    acceptBytes.resize(2 + sPrivateTradeShortReq::kBodySize);
    sPrivateTradeShortReq otherAccept = accept;
    otherAccept.clHead.siOtherUnique = fuzzserver::PersonCharId(0);
    Bytes otherAcceptBytes = BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT, otherAccept);
    otherAcceptBytes.resize(2 + sPrivateTradeShortReq::kBodySize);
    const SI32 partyAsker = fuzzserver::PersonCharId(0);
    return {{"privatetrade", Cat({ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE, ask)),
                                  ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM, add)),
                                  ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_DELLIST, remove)),
                                  ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, price)),
                                  ServerRequest(0, acceptBytes), ServerRequest(1, otherAcceptBytes)})},
            {"tradeoffers", Cat({ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE, ask)),
                                 ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE, price)),
                                 ServerRequest(0, BodyOf(GAMEMSG_REQUEST_PRIVATETRADE_DELLIST, remove))})},
            {"party", Cat({ServerRequest(0, Cat({{0x75, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, Text("/p Second"), {0}})),
                           ServerRequest(1, Cat({{0xAA, 0x16}, Bytes(reinterpret_cast<const UI8*>(&partyAsker),
                                                                     reinterpret_cast<const UI8*>(&partyAsker) + 4)}))})}};
}

// Whole bodies of the connection, person record, item-change and chat messages (type first), with
// the texts and counts that a short body would cut.
Seeds PersonChatSeeds() {
    auto le = [](UI64 v, size_t n) {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<UI8>(v >> (8 * i));
        return b;
    };
    auto type = [&](UI16 t) { return le(t, 2); };
    auto zeros = [](size_t n) { return Bytes(n, 0); };
    auto field = [](std::string_view text, size_t width) {
        Bytes b(width, 0);
        std::memcpy(b.data(), text.data(), std::min(text.size(), width));
        return b;
    };
    Bytes total(6936, 0);
    total[824 + 4] = 19;  // a low level without a teacher
    Seeds s = {
        {"settings", Cat({type(106), le(0, 2), le(0x1234, 2), zeros(39)})},
        {"settings2", Cat({type(111), zeros(8)})},
        {"setting15", {0x4E, 0x01, 7}},
        {"servertime", Cat({type(177), le(2030, 2), le(1, 2), le(0, 2), le(2, 2), zeros(8)})},
        {"gameready", type(108)},
        {"leave", type(110)},
        {"busy", Cat({type(101), zeros(4), {1}})},
        {"values", Cat({type(7216), le(5, 2), {1}})},
        {"letter", Cat({type(116), le(6, 2), zeros(2), le(600, 2)})},
        {"expired", Cat({type(7228), le(5010, 4), le(2, 4)})},
        {"useritems", Cat({type(178), le(2, 4), zeros(80 * sizeof(cltItem))})},
        {"totalinfo", Cat({type(248), total})},
        {"itemsummon", Cat({type(249), zeros(10912)})},
        {"status", Cat({type(215), le(1, 2), zeros(70)})},
        {"namevalue", Cat({type(227), le(7, 4), le(3, 4), field("Gold", 56)})},
        {"questvalue", Cat({type(286), le(9, 4)})},
        {"father", Cat({type(202), le(42, 4), field("Master", 20), {3, 0}, field("Second", 20)})},
        {"slotvalues", Cat({type(7237), le(79, 2), le(1, 2), le(2, 2), le(3, 2), le(4, 2), le(5, 2)})},
        {"itemchange", Cat({type(7210), le(20, 2), le(2, 2), le(1, 2), zeros(6), zeros(84), zeros(8)})},
        {"itemchange_noslot", Cat({type(7210), le(0xFFFF, 2), le(5, 2), zeros(100)})},
        {"chat", Cat({type(118), le(0, 2), le(300, 2), le(3, 2), le(0, 2), zeros(12), Text("Bobhello"), {0}})},
        {"chat_item", Cat({type(118), le(0, 2), le(300, 2), le(3, 2), le(8, 2), zeros(4), le(42, 4), zeros(4),
                          Text("Bobx"), {0}})},
        {"chat_badname", Cat({type(118), le(0, 2), le(300, 2), le(0xFFFF, 2), le(0, 2), zeros(12), Text("x")})},
        {"chat_noend", Cat({type(118), le(0, 2), le(300, 2), le(19, 2), le(0, 2), zeros(12), Bytes(256, 'a')})},
        {"whisper", Cat({type(124), {1, 0}, le(300, 2), le(12, 4), field("Amy", 20), field("Sub", 20), Text("hey")})},
        {"whisperresult", Cat({type(120), le(1, 2), field("Amy", 22), le(300, 4)})},
        {"namedline", Cat({type(112), zeros(4), le(3, 4), {1}, Text("Kimhi"), {0}})},
        {"namedline_long", Cat({type(112), zeros(4), le(19, 4), {1}, Bytes(40, 'n')})},
        {"adminnotice", Cat({type(115), field("ops", 64), le(2030, 2), zeros(14), le(0, 4)})},
        {"webpage", Cat({type(180), Text("http://a.b/c"), {0}})},
        {"webpage_noend", Cat({type(180), Bytes(300, 'h')})},
        {"notice1618", Cat({type(140), le(0, 2)})},
        {"notice6862", Cat({type(210), le(1, 4)})},
        {"boxopen", Cat({type(7319), le(40, 2), zeros(86), le(0, 2), zeros(86), le(41, 2), zeros(86), le(9, 4),
                        le(30, 2), zeros(90)})},
        {"merchant", Cat({type(7230), le(1, 2), le(50, 2), zeros(4), le(1234567, 8), le(1, 2)})},
        {"houseask", Cat({type(7233), le(3, 4), le(40, 4)})},
        {"mapobject", Cat({type(309), le(7, 2), le(1, 2), le(2, 2), zeros(2), le(3, 2), le(65535, 2)})},
        {"roulette", Cat({type(329), zeros(10), le(4, 2), le(5, 2)})},
        {"recommendask", type(156)},
        {"personalinfo", Cat({type(274), zeros(2), Bytes(26, 'a'), field("Hero", 20), le(1, 4), Bytes(20, 'L'),
                              zeros(10), le(30, 2), zeros(12), Bytes(128, 'b'), zeros(8), Bytes(20, 't'), zeros(4),
                              Bytes(16, 'x'), le(9, 4)})},
        {"recommended", Cat({type(158), field("Alice", 20)})},
        {"present", Cat({type(176), le(54, 2), zeros(2), le(12, 2), Bytes(20, 'N'), field("thanks", 200),
                         field("more", 50), le(1, 4), le(2, 4), zeros(4)})},
        {"infoprint", Cat({type(105), field("acc", 32), field("ch", 20), field("ip", 20), Text("why"), {0}})},
        {"eventnotice", Cat({type(114), Bytes(32, 'T'), Text("body"), {0}})},
        {"headchat", Cat({type(122), le(300, 2), zeros(2), Text("hey"), {0}})},
        {"headchat_noend", Cat({type(122), le(300, 2), zeros(2), Bytes(300, 'h')})},
        {"whisperrequest", Cat({type(126), le(300, 2), zeros(6), field("Bob", 20), {0}})},
        {"kindnotice", Cat({type(159), le(5, 2), zeros(2), le(9, 4)})},
        {"eventline", Cat({type(175), le(7, 4), le(2, 4)})},
        {"noticeboxname", Cat({type(212), le(44, 4), Bytes(20, 'C')})},
        {"achievement", Cat({type(7222), field("Dan", 20), le(21, 4), le(31, 4), le(5, 4), le(2, 2)})},
        {"partner", Cat({type(213), {1}, Bytes(23, 'R'), le(7, 4), le(8, 4), Bytes(20, 'J')})},
        {"eatnotice", Cat({type(254), le(5010, 2), le(0xFF00, 2)})},
        {"intoinventory", Cat({type(296), le(7, 4), le(4, 4), le(5, 4), zeros(84), le(15, 2)})},
        {"intoinventory_badslot", Cat({type(296), zeros(12), zeros(84), le(0x8000, 2)})},
        {"dressslots", Cat({type(318), le(12, 2), le(11, 2)})},
        {"userinfo", [&] {
             Bytes b = Cat({type(103), field("Gamer", 20), zeros(76), le(2, 2)});  // the first summon of kind 2
             b.resize(2 + 4645, 0);
             b[2 + 4284] = 3;
             b[2 + 4488] = 1;                        // a known person
             b[2 + 4504] = 7;                        // map 7
             std::memset(b.data() + 2 + 4619, 's', 21);  // a text without an end
             return b;
         }()},
        {"ignored113", Cat({type(113), zeros(4)})},
        {"ignored7318", Cat({type(7318), zeros(8)})},
        {"weaponslot", Cat({type(316), le(8, 2)})},
        {"weaponslot_bad", Cat({type(316), le(0x8000, 2)})},
        {"serviceitem", Cat({type(331), le(30, 4), zeros(84), {1}, zeros(3), le(92, 4), zeros(4), le(100, 4),
                             le(104, 4), le(108, 4), {4}})},
        {"serviceitem_badslot", Cat({type(331), le(0x7FFFFFFF, 4), zeros(84), {1}, zeros(23), {1}})},
        {"equiplook", Cat({type(7212), le(300, 4), le(5010, 4), le(5020, 4), le(5030, 4), le(5040, 4), zeros(20),
                           le(1, 2), zeros(2), le(7, 4), le(2, 4)})},
        {"itemchange_got", Cat({type(7210), le(20, 2), le(33, 2), le(3, 2), zeros(6), zeros(84), le(700, 4), zeros(4)})},
        {"dressslots_bad", Cat({type(318), le(0xFFFF, 2), le(80, 2)})},
        {"summonitem", Cat({type(347), {1, 0}, le(3, 2), zeros(84)})},
        {"spaceboxlist", Cat({type(349), zeros(2 * 32 * sizeof(cltItem))})},
        {"spaceboxmove", Cat({type(353), {1, 0}, le(20, 2), zeros(84), le(3, 2), zeros(2), zeros(84)})},
        {"spaceboxmove2_bad", Cat({type(355), {0, 0}, le(0xFFFF, 2), zeros(84), le(32, 2), zeros(2), zeros(84)})},
        {"spaceboxitem", Cat({type(356), le(5, 2), zeros(2), zeros(84)})},
        {"spaceboxitem2_bad", Cat({type(357), le(0xFFFF, 2), zeros(2), zeros(84)})},
        {"npcprice", Cat({type(7219), le(5010, 4), zeros(4), le(100, 4), le(90, 4), zeros(8), le(40000, 4), zeros(20)})},
        {"personname", Cat({type(7309), le(40, 4), Bytes(20, 'E'), le(3, 2)})},
        {"charname", Cat({type(7311), le(41, 4), field("Trent", 20)})},
    };
    return s;
}

// A zip archive of the entries, through minizip's writer and a scratch file.
Bytes Zip(const fs::path& scratch, const testsupport::ZipEntries& entries) {
    if (!testsupport::WriteZip(scratch.string(), entries)) throw std::runtime_error("zip " + scratch.string());
    std::ifstream in(scratch, std::ios::binary);
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(scratch);
    return b;
}

// The presence and state messages: one whole body of each type (type first, little-endian).
Seeds PresenceSeeds() {
    auto msg = [](UI16 type, Bytes body) { return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body}); };
    Bytes person(344, 0), head(68, 0);
    person[0] = 0x03;  // a person of kind 1
    person[4] = 7;
    person[12] = 0x00;
    person[13] = 0x1C;  // map 7
    head[0] = 0x04;     // kind 2, head only
    head[4] = 0xB9;
    head[5] = 0x0B;
    Bytes own = person;
    own[4] = 100;
    return {{"setmychar", msg(5, own)},
            {"makechar", msg(6, Cat({head, person}))},
            {"delchar", msg(11, {0xB9, 0x0B, 0, 0})},
            {"ignored84", msg(84, {})},
            {"charstate", msg(200, Bytes{100, 0, 0, 1, 50, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 5, 0, 6, 0, 0, 0, 0})},
            {"statuschange", msg(231, Bytes{100, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
            {"charlife", msg(252, Bytes{0xB9, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
            {"charorder", msg(241, Cat({Bytes{4, 0, 0, 0, 5, 0, 6, 0}, Bytes(12, 0), Bytes{0xB9, 0x0B, 0, 0}}))},
            {"charhome", msg(264, Bytes{100, 0, 3})},
            {"charpair", msg(271, Bytes{100, 0, 1, 0, 2, 0})},
            {"charcheck", msg(276, Bytes{0xB9, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
            {"charpair2", msg(277, Bytes{100, 0, 1, 0, 2, 0})},
            {"statusflags", msg(280, Bytes{100, 0, 0, 0, 1, 0, 0, 0})},
            {"charsmoke", msg(281, Bytes{100, 0})},
            {"questeffect", msg(285, Bytes{100, 0, 0, 0, 1, 0})},
            {"ownform", msg(302, Bytes{101})},
            {"ownshowvalue", msg(311, Bytes{0xE8, 0x03, 0, 0})},
            {"levelup", msg(7221, Bytes{100, 0, 10})},
            {"pvprecord", msg(262, Bytes{1, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 5, 0, 0, 0})},
            {"hit", msg(268, Bytes{100, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
            {"getexp", msg(270, Bytes{100, 0, 1, 2, 0xF6, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0})},
            {"currentmagic", msg(279, Bytes{0, 0, 0, 0})},
            {"tired", msg(299, Bytes{2, 0})},
            {"reviveask", msg(7226, Bytes{0, 0, 0, 0, 2, 0})},
            {"charstatus", msg(228, Cat({Bytes{100, 0, 0, 0}, Bytes{0x40, 0x02, 0, 0}, Bytes(12, 0)}))},
            {"deathinfo", msg(242, Cat({Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0}, Bytes{'k', 'i', 'l', 'l'}}))},
            {"charmana", msg(253, Bytes{100, 0, 0, 0, 9, 0, 3, 0})},
            {"charclaim", msg(263, Bytes{0xB9, 0x0B, 100, 0})},
            {"charform", msg(7213, Bytes{0xB9, 0x0B, 0, 0, 101})},
            {"charbasicinfo", msg(244, Cat({Bytes{100, 0, 0, 0}, Bytes{'H', 'e', 'r', 'o'}, Bytes(16, 0)}))},
            {"charlistinfo", msg(298, Cat({Bytes{0xB9, 0x0B, 0, 0}, Bytes{'W', 'o', 'l', 'f'}, Bytes(16, 0)}))},
            {"skillexp", msg(218, Bytes{7, 0, 0, 0, 3, 4, 0, 0, 25, 0, 0, 0})},
            {"magicorder", msg(241, Cat({Bytes{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}, Bytes(8, 0), Bytes{100, 0, 0, 0}}))}};
}

// One valid body each of the private trade's answers (type first): the start and the ask notice with
// names that fill their fields, every offer change, the accept answers and the end of a trade.
Seeds PrivateTradeSeeds() {
    auto le = [](UI64 v, size_t n) {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<UI8>(v >> (8 * i));
        return b;
    };
    auto type = [&](UI16 t) { return le(t, 2); };
    auto zeros = [](size_t n) { return Bytes(n, 0); };
    auto field = [](std::string_view text, size_t width) {
        Bytes b(width, 0);
        std::memcpy(b.data(), text.data(), std::min(text.size(), width));
        return b;
    };
    Bytes item(sizeof(cltItem), 0);
    item[0] = 0x92;  // unique 5010
    item[1] = 0x13;
    item[2] = 1;
    Bytes horse(100, 0);
    horse[0] = 3;
    std::memcpy(horse.data() + 2, "Swift", 5);
    return {
        {"tradestart", Cat({type(5401), le(42, 4), le(3, 2), le(9, 2), le(0, 2), le(30, 2), field("Bob", 20),
                            field("bob@x", 20)})},
        {"tradeask", Cat({type(5403), le(7, 4), le(0, 2), le(12, 2), field("AnnAnnAnnAnnAnnAnnAn", 20), field("ann@x", 20)})},
        {"tradeitem", Cat({type(5407), le(42, 4), le(1, 2), zeros(2), item})},
        {"traderemove", Cat({type(5409), le(42, 4), le(1, 2), le(1, 2)})},
        {"tradeclear", Cat({type(5411), le(42, 4), le(1, 2), zeros(2)})},
        {"trademoney", Cat({type(5413), le(42, 4), zeros(4), le(1234, 8)})},
        {"tradestock", Cat({type(5415), le(42, 4), le(5, 4), le(70, 4)})},
        {"tradehouse", Cat({type(5417), le(42, 4), le(6, 4), le(2, 4), zeros(4), le(900, 8), le(3, 4), zeros(4)})},
        {"tradehorse", Cat({type(5419), le(42, 4), le(0, 2), zeros(2), horse})},
        {"tradeaccept", Cat({type(5421), le(1, 2)})},
        {"tradeacceptreset", Cat({type(5423), le(1, 2)})},
        {"tradeotheraccept", Cat({type(5424), le(1, 2)})},
        {"tradecancelaccept", Cat({type(5425), le(1, 2)})},
        {"tradeend", Cat({type(5426), le(1, 2), zeros(2), le(5, 4), le(50, 4), le(8, 4), le(0, 4), le(6, 4), le(2, 4),
                          zeros(4), le(900, 8), le(3, 4), zeros(4), le(9, 4), le(1, 4), le(2, 2), zeros(2), horse})},
    };
}

// One valid body each of the NPC repair's answers (type first): the price of a repair and the paid
// service that reports a repair paid.
Seeds NPCRepairSeeds() {
    auto le = [](UI64 v, size_t n) {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<UI8>(v >> (8 * i));
        return b;
    };
    return {
        {"repairprice", Cat({le(313, 2), le(5010, 2), Bytes(6, 0), le(1500, 8)})},
        {"repairpaid", Cat({le(259, 2), le(8500, 8), le(static_cast<UI64>(-1500LL), 8), le(16, 4), Bytes(4, 0)})},
    };
}

// One whole body each of the NPC merchants' answers (type first): the goods, the investment list, the
// trade merchant's offer and the potter's quote.
Seeds NPCTradeSeeds() {
    auto msg = [](UI16 type, const void* body, size_t size) {
        Bytes b{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
        const UI8* p = static_cast<const UI8*>(body);
        b.insert(b.end(), p, p + size);
        return b;
    };
    sMsgNPCGoods goods{};
    goods.siKind = 21;
    for (SI32 i = 0; i < kNPCGoodsCount; ++i) {
        goods.clGoods[i].clItem.siUnique = static_cast<SI16>(5000 + i);
        goods.clGoods[i].clItem.siItemNum = 1;
        goods.clGoods[i].siPrice = 100 * (i + 1);
    }
    sMsgInvestmentEntry list[kInvestmentEntries] = {};
    for (SI32 i = 0; i < kInvestmentEntries; ++i) {
        list[i].siItemUnique = 5000 + i;
        list[i].siFirstPrice = 1000;
        list[i].siSecondPrice = 2000;
        list[i].siMaterialPrice[0] = 10;
    }
    sMsgTradeMerchantOffer offer{};
    offer.siMerchantValue = 3;
    offer.siItemUnique = 5010;
    offer.siPrice = 1000;
    offer.siMoneyLeft = 50000;
    offer.siTaxRate = 10;
    sMsgPotterPrice quote{};
    quote.siKind = 26;
    quote.siItemUnique = 5010;
    quote.siPrice = 700;
    return {{"npcgoods", msg(GAMEMSG_RESPONSE_NPCGOODS, &goods, sizeof goods)},
            {"investmentlist", msg(GAMEMSG_RESPONSE_INVESTMENTLIST, list, sizeof list)},
            {"trademerchantinfo", msg(GAMEMSG_RESPONSE_TRADEMERCHANTINFO, &offer, sizeof offer)},
            {"potterinfo", msg(GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERINFO, &quote, sizeof quote)}};
}

// One valid body each of the trade family's other answers (type first, little-endian): the shop's
// results, the merchants' lists and sales, the horses, paid services and master lists, and the
// announcements of rare results.
Seeds TradeHandlerSeeds() {
    auto le = [](UI64 v, size_t n) {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<UI8>(v >> (8 * i));
        return b;
    };
    auto msg = [&](UI16 type, std::initializer_list<Bytes> parts) { return Cat({le(type, 2), Cat(parts)}); };
    auto zeros = [](size_t n) { return Bytes(n, 0); };
    auto field = [](std::string_view text, size_t width) {
        Bytes b(width, 0);
        std::memcpy(b.data(), text.data(), std::min(text.size(), width));
        return b;
    };
    Bytes item(sizeof(cltItem), 0);
    item[0] = 0x92;  // unique 5010
    item[1] = 0x13;
    item[2] = 1;
    Bytes horses(504, 0);
    horses[2] = 1;   // current horse 1
    horses[104] = 3; // its kind
    horses[134] = 100;
    Bytes buyList = Cat({le(4, 2), le(2, 2)});
    for (int i = 0; i < 50; ++i) buyList = Cat({buyList, le(5000 + i, 2)});
    for (int i = 0; i < 50; ++i) buyList = Cat({buyList, le(100 * (i + 1), 8)});
    buyList = Cat({buyList, le(50, 2)});
    const Bytes notice = Cat({field("AnnAnnAnnAnnAnnAnnAn", 20), le(30, 2), zeros(2), item, le(5, 4), le(9, 4), le(0, 4)});
    return {
        {"npcbuy", msg(5201, {le(3, 4)})},
        {"npcsell", msg(5203, {le(1, 4)})},
        {"merchantbuylist", Cat({le(5302, 2), buyList})},
        {"npcposition", msg(5207, {le(31, 2), le(3, 2), Bytes{5, 0, 90}})},
        {"foreignmerchantlist", msg(5304, {zeros(4), le(2, 2), le(5000, 2), le(70, 2), le(5001, 2), le(80, 2)})},
        {"stockdistribution", msg(5319, {le(5, 4), zeros(4), le(10, 4), zeros(4), le(1, 4), le(2, 4), le(3, 4)})},
        {"stockdistributionresult", msg(5321, {le(5, 4), le(3, 4), le(1000000000, 8)})},
        {"foreignsold", msg(5306, {le(20, 2), zeros(2), item})},
        {"trademerchantsold", msg(5310, {le(20, 2), zeros(2), item, le(1000, 8), le(9000, 8)})},
        {"horseprice", msg(5312, {le(3, 2), zeros(6), le(70000, 8)})},
        {"horsesold", msg(5314, {le(3, 2), zeros(6), le(70000, 8)})},
        {"pottersold", msg(5318, {le(26, 4), le(20, 2), zeros(2), item, le(5010, 2), zeros(10), le(9000, 8)})},
        {"tradecancel", msg(5405, {})},
        {"horseinfo", msg(226, {horses, zeros(4)})},
        {"horseremove", msg(256, {le(100, 2)})},
        {"horsechange", msg(258, {le(1, 2), zeros(102), le(100, 2)})},
        {"charhorsekind", msg(7218, {le(100, 2), le(9, 2)})},
        {"pupillevelup", msg(245, {field("Pupil", 20), field("Teacher", 20), le(30, 2)})},
        {"masterlist", msg(135, {le(1, 2), le(2, 2), zeros(2 * 56)})},
        {"paidservice", msg(259, {le(4500, 8), le(static_cast<UI64>(-500), 8), le(7, 4)})},
        {"huntreward", msg(129, {le(2, 2), zeros(6), le(10, 4), le(20, 4), zeros(4), le(5, 4), zeros(4), le(5010, 4),
                                 le(3, 4), Bytes{0}})},
        {"weaponskill", msg(294, {le(1, 4), le(2, 4), le(3, 4), le(4, 4)})},
        {"emptydialog", msg(288, {Bytes{1, 2, 3}})},
        {"rarenotice", msg(137, {notice})},
        {"summonevolve", msg(141, {field("Ann", 20), zeros(4), le(12, 2), zeros(2), le(3, 4)})},
        {"masternotice", msg(142, {notice})},
        {"masternotice2", msg(143, {notice})},
        {"rareitem", msg(211, {item, field("Ann", 20), field("Bob", 20)})},
        {"minigame", msg(325, {Bytes{1}})},
        {"personalshopstart", msg(7007, {le(100, 2), le(1, 2), Bytes{1}})},
        {"dismantleresult", msg(7314, {le(1, 4), zeros(1680), le(2, 2), le(40, 2), le(0, 2)})},
        {"dismantlelist", msg(7316, {le(3, 4), zeros(1680), le(1, 2)})},
        {"rppoint", msg(5211, {le(1, 2), zeros(2), le(300, 4)})},
        {"rpbuy", msg(5213, {le(2, 4), le(100, 4), le(5010, 2)})},
        {"rplist", msg(5215, {zeros(4), field("Ann", 20), le(5, 2), field("", 20), le(9, 2), zeros(8 * 22)})},
        {"rpcounters", msg(5217, {le(1, 4), le(2, 4), le(3, 4), le(4, 4)})},
        {"makeprompt", msg(174, {field("Ann", 20), le(5010, 2), zeros(2), le(3, 4), zeros(4), le(500, 4), zeros(4),
                                 le(40, 4), le(7, 4)})},
        {"makeiteminfo", msg(323, {item, le(1, 4), le(2, 4), le(3, 4), le(4, 4)})},
        {"fatherlist", msg(208, {zeros(4), le(5, 4), field("Teacher", 20), zeros(24), zeros(9 * 48)})},
        {"childlist", msg(206, {field("Pupil", 20), zeros(36), zeros(49 * 56)})},
        {"greeting", msg(235, {le(1, 2), field("Ann", 20), field("hello", 133)})},
        {"npcrepairinfo", msg(313, {le(5010, 2), zeros(6), le(2500, 8)})},
        {"questtext", msg(282, {le(1, 2), zeros(6), zeros(16)})},
        {"questreward", msg(283, {zeros(16), le(1000, 8), zeros(88)})},
        {"rewardsummary", msg(284, {le(10, 4), le(0, 4), le(5, 4), zeros(88), le(0, 4), Bytes{1}})},
    };
}

// The making window's answers: one whole body each (type first, little-endian).
Seeds MakingSeeds() {
    auto msg = [](UI16 type, Bytes body) { return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body}); };
    Bytes item(sizeof(cltItem), 0);
    item[0] = 0xC8;  // unique 13000
    item[1] = 0x32;
    item[2] = 1;
    item[16] = 1;  // fire
    item[18] = 4;  // grade 4
    Bytes items;
    for (int i = 0; i < 6; ++i) items.insert(items.end(), item.begin(), item.end());
    Bytes materialUsed(14, 0);
    materialUsed[12] = 1;
    return {{"enchantresult", msg(324, Cat({item, Bytes{1, 0, 0, 0}}))},
            {"enchantopen", msg(334, Bytes{1})},
            {"enchantotheritems", msg(337, Cat({items, Bytes(24, 0), Bytes{1, 0}}))},
            {"enchantotherfee", msg(339, Bytes{0x40, 0x42, 0x0F, 0, 0, 0, 0, 0})},
            {"materialused", msg(7211, materialUsed)}};
}

// One whole body each of the village, structure, war and guild answers (type first): each row's
// fewest bytes with a first value of 1 and small numbers after it, and a structure record cut to its
// kind's length.
Seeds VillageSeeds() {
    Seeds s;
    for (ClientHandlerRows rows : {VillageHandlerRows(), StructureHandlerRows(), WarHandlerRows(), GuildHandlerRows(),
                                   MinistryHandlerRows()})
    for (const sClientHandlerRow& row : rows) {
        Bytes body(std::max<size_t>(row.uiMinBody, 8), 0);
        body[0] = 1;
        for (size_t i = 4; i < body.size(); i += 4) body[i] = static_cast<UI8>(i % 7);
        s.push_back({"village" + std::to_string(row.uiType),
                     Cat({{static_cast<UI8>(row.uiType & 0xFF), static_cast<UI8>(row.uiType >> 8)}, body})});
    }
    // the ministry answers the offices read, longer than their fields
    for (UI16 type : {GAMEMSG_RESPONSE_GETHOZOINFO, GAMEMSG_RESPONSE_GETYEZOINFO, GAMEMSG_RESPONSE_HOZO_LIST1,
                      GAMEMSG_RESPONSE_GETBYUNGZOINFO, GAMEMSG_RESPONSE_GETGONGZOINFO, GAMEMSG_RESPONSE_GETIZOINFO}) {
        Bytes body(kHozoListBody + 64, 0x31);
        body[0] = 1;
        body[1] = body[2] = body[3] = 0;
        s.push_back({"long" + std::to_string(type), Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body})});
    }
    // and one byte short of them
    const std::pair<UI16, UI32> offices[] = {{GAMEMSG_RESPONSE_GETBYUNGZOINFO, kByungzoInfoBody},
                                             {GAMEMSG_RESPONSE_GETGONGZOINFO, kGongzoInfoBody},
                                             {GAMEMSG_RESPONSE_GETIZOINFO, kIzoInfoRead}};
    for (const auto& [type, size] : offices) {
        Bytes body(size - 1, 0x32);
        s.push_back({"short" + std::to_string(type), Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body})});
    }
    // the ruler's, the siege page's and the justice ministry's answers: longer than their fields (the
    // ranking of kind 2, the lists with result 1) and one byte short of them
    const std::pair<UI16, UI32> rulerAnswers[] = {{GAMEMSG_RESPONSE_GETHYUNGZOINFO, kHyungzoInfoBody},
                                                  {GAMEMSG_RESPONSE_GETVARDUNINFO, kVardunInfoBody},
                                                  {GAMEMSG_RESPONSE_HYUNGZO_LIST1, kHyungzoList1Body},
                                                  {GAMEMSG_RESPONSE_HYUNGZO_LIST2, kHyungzoList2Body},
                                                  {GAMEMSG_RESPONSE_VARDUN_POLICY, 6},
                                                  {GAMEMSG_RESPONSE_SIEGE_INFO, 808}};
    for (const auto& [type, size] : rulerAnswers) {
        const Bytes head{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
        Bytes body(size + 64, 0x33);
        body[0] = type == GAMEMSG_RESPONSE_SIEGE_INFO ? 2 : 1;
        body[1] = body[2] = body[3] = 0;
        s.push_back({"long" + std::to_string(type), Cat({head, body})});
        s.push_back({"short" + std::to_string(type), Cat({head, Bytes(size - 1, 0x34)})});
    }
    Bytes strInfo(568, 0);
    strInfo[0] = 3;
    s.push_back({"strinfo3", Cat({{0xED, 0x13}, strInfo})});
    // the applicant (1133) and resident (1135) lists: three whole records, a count above what the
    // body holds (cut in a record), 150 records (past the list's 100), and a person id 0 before the end
    auto list = [](UI16 type, size_t record, SI32 count, size_t records, size_t zeroAt) {
        Bytes b{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
        b.resize(2 + kListHeadSize + record * records, 0);
        std::memcpy(b.data() + 2 + 4, &count, 4);
        for (size_t i = 0; i < records; ++i) {
            UI8* e = b.data() + 2 + kListHeadSize + record * i;
            const SI32 id = i == zeroAt ? 0 : static_cast<SI32>(100 + i);
            std::memcpy(e, &id, 4);
            std::memset(e + 4, 'a' + i % 26, i % 2 ? MAX_PLAYER_NAME : 5);  // odd rows' names without their end
        }
        return b;
    };
    const std::pair<UI16, size_t> lists[] = {{GAMEMSG_RESPONSE_RESIDENTAPPLYLIST, sizeof(sResidentApplicant)},
                                             {GAMEMSG_RESPONSE_RESIDENTLIST, sizeof(sResidentEntry)}};
    for (const auto& [type, record] : lists) {
        const std::string name = std::to_string(type);
        const size_t none = SIZE_MAX;
        s.push_back({"list" + name + "three", list(type, record, 3, 3, none)});
        Bytes cut = list(type, record, 3, 2, none);
        cut.erase(cut.end() - static_cast<std::ptrdiff_t>(record / 2), cut.end());
        s.push_back({"list" + name + "cut", cut});
        s.push_back({"list" + name + "many", list(type, record, 150, 150, none)});
        s.push_back({"list" + name + "zeroid", list(type, record, 3, 3, 1)});
    }
    return s;
}

// One valid body each of the guild house's guild list, war reservations and war application, after
// the target's picking byte (plain) or the message type (typed, for the dispatcher).
Seeds GuildHouseBodies(bool typed) {
    Bytes list(kGuildListBody, 0);
    auto put = [](Bytes& b, size_t at, const void* p, size_t n) { std::memcpy(b.data() + at, p, n); };
    const SI32 unique = 11;
    put(list, 0, &unique, 4);
    std::memset(list.data() + kGuildListName, 'g', kGuildNameSize);  // the first guild's name, not ended
    std::memset(list.data() + kGuildListMaster, 'm', kGuildListMasterSize);
    list[kGuildListByte] = 1;
    Bytes reserves(kGuildWarReserveBody, 0);
    for (SI32 i = 0; i < 3; ++i) {
        const SI32 slot = 27 + i;
        put(reserves, 44 * i, &slot, 4);
        std::memset(reserves.data() + 44 * i + 8, 'h', 13);
        std::memcpy(reserves.data() + 44 * i + 28, "Away", 4);
    }
    Bytes application(kGuildWarApplyInfoBody, 0);
    const SI32 record[3] = {2, 19, 31};
    put(application, 0, record, sizeof record);
    std::memset(application.data() + 12, 'c', 13);
    std::memcpy(application.data() + 32, "Mine", 4);
    const std::tuple<UI8, UI16, const char*, Bytes> rows[] = {
        {0, 2913, "guildlist", list}, {1, 2934, "reserves", reserves}, {2, 2951, "application", application}};
    Seeds s;
    for (const auto& [which, type, name, bytes] : rows) {
        const Bytes head = typed ? Bytes{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)} : Bytes{which};
        s.push_back({typed ? std::string("guildhouse") + name : std::string(name), Cat({head, bytes})});
    }
    return s;
}

// One valid body each of the my-guild answers for the dispatcher (typed): the own guild (2915), its
// change (2907), a member confirmed (2919), a gift (2921), a hand-over (2932) and the war
// recommendations (2955); plain: the recommendations after the guild house target's picking byte 3.
Seeds MyGuildBodies(bool typed) {
    auto put = [](Bytes& b, size_t at, const void* p, size_t n) { std::memcpy(b.data() + at, p, n); };
    Bytes answer(kGuildAnswerExtra + 1, 0);
    const SI32 ok = 1, unique = 11, personId = 21, points = 5;
    put(answer, 0, &ok, 4);
    put(answer, kGuildAnswerRecord, &unique, 4);
    std::memcpy(answer.data() + kGuildAnswerRecord + 4, "Wolves", 6);
    put(answer, kGuildAnswerRecord + 80, &personId, 4);  // the first member
    std::memset(answer.data() + kGuildAnswerRecord + 84, 'm', 20);  // its name, not ended
    answer[kGuildAnswerRecord + 104] = 1;
    put(answer, kGuildAnswerRecord + 120, &points, 4);
    answer[kGuildAnswerRecord + kGuildConfirm] = 1;
    Bytes pay = answer;
    pay.resize(kGuildPayBody, 0);
    const SI64 money = 5000000000LL;
    put(pay, kGuildAnswerExtra + 8, &money, 8);
    Bytes recommend(kGuildRecommendListBody, 0);
    for (SI32 i = 0; i < 3; ++i) {
        std::memset(recommend.data() + 13 * i, 'g', 13);
        std::memcpy(recommend.data() + 390 + 20 * i, "Boss", 4);
        const SI32 level = 3 + i, members = 8;
        put(recommend, 992 + 4 * i, &level, 4);
        put(recommend, 1112 + 4 * i, &members, 4);
    }
    if (!typed) return {{"recommend", Cat({{3}, recommend})}};
    const std::tuple<UI16, const char*, Bytes> rows[] = {
        {2915, "myguild", Bytes(answer.begin(), answer.begin() + kGuildAnswerRecord + kGuildRecordSize)},
        {2907, "change", Bytes(answer.begin(), answer.begin() + kGuildAnswerExtra)},
        {2919, "confirm", answer},
        {2921, "pay", pay},
        {2932, "master", answer},
        {2955, "recommend", recommend}};
    Seeds s;
    for (const auto& [type, name, bytes] : rows)
        s.push_back({std::string("myguild") + name,
                     Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, bytes})});
    return s;
}

// One valid body each of the guild info, member, dungeon and MVP windows' answers, plain (for the
// windows' own target) and typed (for the dispatcher).
Seeds GuildInfoBodies(bool typed) {
    auto body = [](const auto& record) {
        const UI8* b = reinterpret_cast<const UI8*>(&record);
        return Bytes(b, b + sizeof record);
    };
    sGuildListAnswer guilds{};
    guilds.siUnique[0] = 3;
    guilds.siUnique[2] = 5;
    std::memcpy(guilds.szName[0], "Wolves", 6);
    std::memset(guilds.szName[2], 'b', 13);
    std::memcpy(guilds.szMaster[0], "Erik", 4);
    guilds.siLevel[0] = 7;
    guilds.siMapIndex[0] = 30;
    guilds.siRequester = kGuildRequesterInfo;
    sGuildMemberListAnswer members{};
    for (SI32 i = 0; i < 4; ++i) {
        members.siPersonId[i] = 10 + i;
        std::memset(members.szName[i], 'm', static_cast<size_t>(5 + 5 * i));
        members.siMapIndex[i] = i;
        members.uiOnline[i] = static_cast<UI8>(i % 2);
    }
    sGuildDungeonStatusAnswer status{};
    for (SI32 i = 0; i < 6; ++i) {
        std::memset(status.szGuild[i], 'g', static_cast<size_t>(i * 2 + 1));
        status.siValue[i] = i % 3;
    }
    sGuildDungeonListAnswer dungeons{};
    dungeons.siMapIndex[0] = 40;
    dungeons.siMapIndex[3] = 41;
    std::memcpy(dungeons.szGuild[0], "Wolves", 6);
    dungeons.siAmount[0] = 9;
    dungeons.siMoney[3] = 5000000000LL;
    sBlackArmyMVPAnswer ranking{};
    ranking.siScore[0] = 10;
    ranking.siScore[2] = 7;
    std::memset(ranking.szName, 'n', sizeof ranking.szName);
    sGuildVillageListAnswer villages{};
    villages.uiHasGuild[1] = villages.uiHasGuild[99] = 1;
    const std::tuple<UI8, UI16, const char*, Bytes> rows[] = {
        {0, GAMEMSG_RESPONSE_GUILD_LIST, "guildlist", body(guilds)},
        {1, GAMEMSG_RESPONSE_GUILD_MEMBERLIST, "members", body(members)},
        {2, GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST, "applicants", body(status)},
        {3, GAMEMSG_RESPONSE_GUILDDUNGEON_LIST, "dungeons", body(dungeons)},
        {4, GAMEMSG_RESPONSE_BLACKARMY_MVP, "mvp", body(ranking)},
        {5, GAMEMSG_RESPONSE_GUILD_VILLAGELIST, "villages", body(villages)},
    };
    Seeds s;
    for (const auto& [which, type, name, bytes] : rows) {
        const Bytes head = typed ? Bytes{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)} : Bytes{which};
        s.push_back({typed ? std::string("guildinfo") + name : std::string(name), Cat({head, bytes})});
    }
    if (typed) {
        s.push_back({"guildinfoapplied", Cat({{0x7F, 0x0B}, body(sGuildDungeonApplyAnswer{1, {}, 40})})});
        s.push_back({"guildinfoblackarmy", Cat({{0x85, 0x1C}, body(sBlackArmyApplyAnswer{-5, 0})})});
    } else {
        const Bytes whole = body(guilds);
        s.push_back({"guildlistcut", Cat({{0}, Bytes(whole.begin(), whole.begin() + 1200)})});
    }
    return s;
}

// One whole body each of the structure, market, gathering, world-money and summon answers (type
// first): each row's fewest bytes with small values, the counted lists with a few records, and the
// lists whose counts state more records than their bodies hold.
Seeds StructureSeeds() {
    Seeds s;
    auto typed = [](UI16 type, Bytes body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    for (ClientHandlerRows rows : {StockHandlerRows(), HouseHandlerRows(), HuntHandlerRows(), FarmingHandlerRows(),
                                   WorldMoneyHandlerRows(), SummonHandlerRows()})
        for (const sClientHandlerRow& row : rows) {
            Bytes body(std::max<size_t>(row.uiMinBody, 16), 0);
            body[0] = 1;
            for (size_t i = 4; i < body.size(); i += 4) body[i] = static_cast<UI8>(i % 5);
            s.push_back({"structure" + std::to_string(row.uiType), typed(row.uiType, body)});
        }
    // counted lists: (type, offset of the count, offset of the records, record size)
    const std::tuple<UI16, size_t, size_t, size_t> lists[] = {
        {1307, 0, 8, 32},   {1309, 4, 8, 48},  {2203, 0, 8, 32},  {2205, 0, 8, 32},   {2007, 4, 8, 116},
        {2009, 4, 8, 48},   {2011, 4, 8, 160}, {2020, 0, 8, 56},  {2105, 0, 8, 120},  {2303, 0, 8, 120},
        {2305, 10, 16, 120}, {2703, 0, 8, 120}, {2705, 0, 8, 120}, {7703, 0, 2, 20}};
    for (const auto& [type, countAt, first, size] : lists) {
        Bytes body(first + 3 * size, 0);
        body[countAt] = 3;
        body[first] = 1;
        s.push_back({"list" + std::to_string(type), typed(type, body)});
        body[countAt] = 200;  // more than the body holds
        s.push_back({"cutlist" + std::to_string(type), typed(type, body)});
    }
    return s;
}

// One whole body each of the response values, the real-estate, horse, notice and community answers,
// the item mall and gacha, and the country, logout, buff, reward and empire answers (type first),
// with texts where a body is one; and bodies cut inside a text or a record.
Seeds ResponseSeeds() {
    Seeds s;
    auto type = [](UI16 t) { return Bytes{static_cast<UI8>(t & 0xFF), static_cast<UI8>(t >> 8)}; };
    auto text = [](const char* t, size_t width) {
        Bytes b(width, 0);
        std::memcpy(b.data(), t, std::min(width, std::strlen(t)));
        return b;
    };
    const ClientHandlerRows families[] = {ResponseHandlerRows(), RealEstateHandlerRows(), ItemMallHandlerRows(),
                                          CountryHandlerRows()};
    for (ClientHandlerRows rows : families)
        for (const sClientHandlerRow& row : rows) {
            Bytes body(std::max<size_t>(row.uiMinBody, 8), 0);
            for (size_t i = 4; i < body.size(); i += 4) body[i] = static_cast<UI8>(i % 5);
            body[0] = 1;
            s.push_back({"response" + std::to_string(row.uiType), Cat({type(row.uiType), body})});
        }
    s.push_back({"responsevalue20000", Cat({type(1108), Bytes{0, 0, 0x20, 0x4E, 0x26, 0x02, 0, 0}})});
    s.push_back({"responsetext12009", Cat({type(1109), Bytes{0, 0, 0x29, 0x2F}, text("event", 100), text("on", 100),
                                           text("", 100)})});
    s.push_back({"responsetextcut", Cat({type(1109), Bytes{0, 0, 0x29, 0x2F}, Bytes(40, 'a')})});
    s.push_back({"horsename", Cat({type(5506), Bytes{2, 0}, text("Swiftfoot", 12)})});
    s.push_back({"noticeadmincut", Cat({type(5906), Bytes(30, 'n')})});
    s.push_back({"communitypage", Cat({type(6002), text("id=7&k=2", 16)})});
    s.push_back({"openwebpage", Cat({type(6834), text("http://shop.example/a", 32)})});
    s.push_back({"openwebpagecut", Cat({type(6834), Bytes(7, 'h')})});
    // the new mall's page of products and a product's variants, whole and cut inside a product
    {
        sMsgNewItemMallProductList page{};
        for (sItemMallProduct& p : page.clProduct) p.Init();
        page.siResult = 1, page.siPage = 2, page.siPageCount = 12;
        page.clProduct[0].clItem[0].InitUnique(23000);
        page.clProduct[0].siPrice = 1500;
        std::memcpy(page.clProduct[0].szExplain, "a<br>b<c>", 9);
        Bytes list(sizeof page);
        std::memcpy(list.data(), &page, sizeof page);
        s.push_back({"mallpage", Cat({type(6822), list})});
        s.push_back({"mallpagecut", Cat({type(6822), Bytes(list.begin(), list.begin() + 900)})});
        Bytes variants(4 + 3 * sizeof(sItemMallProduct), 0);
        variants[0] = 1;
        std::memcpy(variants.data() + 4, &page.clProduct[0], sizeof(sItemMallProduct));
        s.push_back({"mallvariants", Cat({type(6824), variants})});
        s.push_back({"mallvariantscut", Cat({type(6824), Bytes(variants.begin(), variants.begin() + 600)})});
    }
    // the storage page, a purchase's and a present's result and a recipient, whole and cut
    {
        auto whole = [&s, &type](const char* name, UI16 t, Bytes body) {
            s.push_back({name, Cat({type(t), body})});
            s.push_back({std::string(name) + "cut", Cat({type(t), Bytes(body.begin(), body.begin() + body.size() / 2)})});
        };
        Bytes storage(sizeof(sMsgItemMallItemList), 0);
        storage[0] = 0xD8, storage[1] = 0x59, storage[2] = 3;  // unique 23000, count 3
        storage[704] = 9, storage[708] = 1;
        whole("mallstorage", 6803, storage);
        Bytes bought(sizeof(sMsgNewItemMallBuy), 0);
        bought[0] = 1, bought[1524] = 2;
        whole("mallbought", 6828, bought);
        Bytes present(sizeof(sMsgNewItemMallPresent), 0);
        present[0] = 1;
        std::memcpy(present.data() + 4, "Ann", 3);
        whole("mallpresent", 6830, present);
        Bytes recipient(sizeof(sMsgNewItemMallCheckName), 0);
        recipient[0] = 1, recipient[4] = 2;
        std::memcpy(recipient.data() + 6, "Ann", 3);
        whole("mallrecipient", 6832, recipient);
    }
    // the kept items and summons (a used item at 8 and a summon at 6,248) and a summon's price, whole and cut
    {
        Bytes kept(kSaveItemListBody, 0);
        kept[kSavedItemsAt + 16] = 0xBC, kept[kSavedItemsAt + 17] = 0x02;  // unique 700
        kept[kSavedSummonsAt + 4] = 12, kept[kSavedSummonsAt + 20] = 3;   // reason 12, summon 3
        s.push_back({"savedlist", Cat({type(2033), kept})});
        s.push_back({"savedlistcut", Cat({type(2033), Bytes(kept.begin(), kept.end() - 1)})});
        Bytes price(16, 0);
        price[8] = 0x00, price[9] = 0xF2, price[10] = 0x05, price[11] = 0x2A, price[12] = 0x01;  // 5,000,000,000
        s.push_back({"summonprice", Cat({type(7120), price})});
        s.push_back({"summonpricecut", Cat({type(7120), Bytes(price.begin(), price.begin() + 10)})});
    }
    // the gacha lineups and prize (unique 13604 first, counter 42; the rare flag set), whole and cut
    {
        Bytes lineup(kGachaProductListBody, 0);
        lineup[0] = 0x24, lineup[1] = 0x35, lineup[756] = 42;
        for (UI16 t : {UI16(6901), UI16(6905)}) {
            const std::string name = t == 6901 ? "gachalist" : "gacha2list";
            s.push_back({name, Cat({type(t), lineup})});
            s.push_back({name + "cut", Cat({type(t), Bytes(lineup.begin(), lineup.end() - 1)})});
        }
        Bytes prize(kGachaBuyBody, 0);
        prize[0] = 1, prize[4] = 0x24, prize[5] = 0x35, prize[88] = 42;
        s.push_back({"gachaprize", Cat({type(6903), prize})});
        s.push_back({"gachaprizecut", Cat({type(6903), Bytes(prize.begin(), prize.begin() + 89)})});
    }
    s.push_back({"portalslot", Cat({type(6839), text("token+/=", 16)})});
    s.push_back({"portalpagecut", Cat({type(6841), Bytes(1024, 't'), Bytes(20, 'p')})});
    // the administrators' notice and the auto-hunting question and result, whole
    const Bytes limit{0x58, 0x02, 0, 0}, questionId{77, 0, 0, 0}, used{100, 0, 0, 0}, second{9, 0, 0, 0};
    s.push_back({"noticeadmin", Cat({type(5906), text("The server closes at 5 %s", 32)})});
    s.push_back({"autohuntinfo", Cat({type(170), limit, questionId, Bytes{3, 0, 2, 0}, text("type apple", 32)})});
    s.push_back({"autohuntcount", Cat({type(173), used, second})});
    // the space box, the instant dungeon's board, status and run, the guild notice and the black
    // war's results, whole and cut
    {
        Bytes lists(5376, 0);
        lists[0] = 0x92, lists[1] = 0x13, lists[2] = 3;  // unique 5010, three pieces
        Bytes move(176, 0);
        move[0] = 1, move[2] = 20, move[88] = 3, move[92] = 0x92, move[93] = 0x13;
        Bytes entry(88, 0);
        entry[0] = 5, entry[4] = 0x92, entry[5] = 0x13;
        Bytes page(524, 0);
        page[0] = 1;
        std::memcpy(page.data() + 12, "Guild", 5);
        page[520] = 3, page[522] = 5;
        Bytes status(192, 0);
        std::memcpy(status.data(), "Alpha", 5);
        status[24] = 0x40, status[25] = 0x0D, status[26] = 0x03;  // 200,000 ms
        const Bytes run{0, 0, 0, 0, 0xA4, 1, 0, 0, 2, 0, 0, 0, 1, 0, 2, 0};
        Bytes notice(44, 0);
        std::memcpy(notice.data(), "Guild", 5);
        notice[20] = 7;
        std::memcpy(notice.data() + 24, "Lead", 4);
        Bytes result(24, 0);
        result[0] = 30, result[8] = 0x40, result[9] = 0x42, result[10] = 0x0F, result[16] = 1, result[20] = 3;
        const std::pair<const char*, std::pair<UI16, const Bytes*>> bodies[] = {
            {"spaceboxlist", {349, &lists}}, {"spaceboxmove", {353, &move}},      {"spaceboxitem", {356, &entry}},
            {"dungeonranking", {8054, &page}}, {"dungeonstatus", {8056, &status}}, {"dungeonrun", {8057, &run}},
            {"guildnotice", {8059, &notice}},    {"blackwarchar", {8061, &result}},  {"blackwarvillage", {8062, &result}},
        };
        for (const auto& [name, b] : bodies) {
            s.push_back({name, Cat({type(b.first), *b.second})});
            s.push_back({std::string(name) + "cut", Cat({type(b.first), Bytes(b.second->begin(), b.second->end() - 1)})});
        }
    }
    return s;
}

// One whole body each of the party, friend and election, daily and event quest, transformation and
// dungeon, box, roulette, elixir and market answers (type first): each row's fewest bytes (at least
// 24) with a first value of 1 and small numbers after it; the field objects with two entries of which
// one names no object, and the select box's won item in the sender's 265-byte form.
Seeds SocialEventSeeds() {
    Seeds s;
    for (ClientHandlerRows rows : {PartyHandlerRows(), FriendHandlerRows(), DailyQuestHandlerRows(),
                                   QuestEventHandlerRows(), TransformHandlerRows(), BoxHandlerRows()})
        for (const sClientHandlerRow& row : rows) {
            Bytes body(std::max<size_t>(row.uiMinBody, 24), 0);
            body[0] = 1;
            for (size_t i = 4; i < body.size(); i += 4) body[i] = static_cast<UI8>(i % 5);
            s.push_back({"social" + std::to_string(row.uiType),
                         Cat({{static_cast<UI8>(row.uiType & 0xFF), static_cast<UI8>(row.uiType >> 8)}, body})});
        }
    Bytes objects(4 + 2 * 160, 0);
    objects[0] = 2;
    objects[4 + 132] = 5;      // the first entry's object
    objects[4 + 136] = 7;      // on map 7
    objects[4 + 160 + 136] = 7;
    s.push_back({"fieldobjects2", Cat({{0x7A, 0x1F}, objects})});
    Bytes won(265, 0);
    won[84] = 3;
    won[176] = 0x2E;
    won[177] = 0x18;
    won[178] = 1;
    s.push_back({"selectboxget265", Cat({{0xFB, 0x1F}, won})});
    return s;
}

// A personal shop record of 664 bytes: a sell shop with two entries, their prices, a title.
Bytes ShopRecord() {
    Bytes r(664, 0);
    auto put = [&r](size_t at, UI64 v, size_t n) {
        for (size_t i = 0; i < n; ++i) r[at + i] = static_cast<UI8>(v >> (8 * i));
    };
    put(0, 2, 4);
    put(4, 4242, 4);
    std::memcpy(r.data() + 8, "Owner", 5);
    for (size_t i = 0; i < 2; ++i) {
        put(28 + 84 * i, 5000 + 5 * i, 2);
        put(28 + 84 * i + 2, 3 + i, 2);
        put(448 + 2 * i, 15 + i, 2);
        put(464 + 8 * i, 1000000 * (i + 1), 8);
        put(504 + 8 * i, 900, 8);
    }
    std::memcpy(r.data() + 548, "Fine goods", 10);
    r[569] = 1;
    return r;
}

// The personal shop answers whose bodies carry the record: 7003, and 7005 with its trade tail.
Seeds PersonalShopSeeds() {
    const Bytes shop = ShopRecord();
    Bytes data{0x5B, 0x1B, 200, 0, 0, 0, 0, 0, 0, 0};  // 7003, the owner's char unique, padding
    data.insert(data.end(), shop.begin(), shop.end());
    Bytes update = data;
    update[0] = 0x5D;  // 7005
    const Bytes tail{0x88, 0x13, 0, 0, 2, 0, 0, 0, 0x40, 0x42, 0x0F, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    update.insert(update.end(), tail.begin(), tail.end());
    return {{"personalshopdata", data}, {"personalshopupdate", update}};
}

// The shop search's answer (result 1, the 50-entry list at 8) with prices out of order and a tie,
// an empty one, and a make order's result; without the type for the reader's own target.
Seeds ShopSearchSeeds(bool typed) {
    sShopSearchList list;
    list.siHeader[0] = 2;
    list.siHeader[1] = 18;
    for (SI32 i = 0; i < MAX_SHOP_SEARCH; ++i) {
        list.clItem[i].siUnique = static_cast<SI16>(3000 + i % 3);
        list.clItem[i].SetItemNum(1 + i);
        list.siPrice[i] = (i * 37) % 11;
        std::snprintf(list.szName[i], MAX_PLAYER_NAME, "owner%d", static_cast<int>(i));
        list.siValue2[i] = static_cast<SI16>(i % 5);
    }
    Bytes full{1, 0, 0, 0, 0, 0, 0, 0};
    const auto* raw = reinterpret_cast<const UI8*>(&list);
    full.insert(full.end(), raw, raw + sizeof list);
    Bytes empty(8 + sizeof list, 0);
    empty[0] = 1;
    const Bytes type{0x5F, 0x1B};  // 7015
    if (!typed) return {{"shopsearch", full}, {"shopsearchempty", empty}};
    return {{"shopsearch", Cat({type, full})},
            {"makeorderresult", Bytes{0x61, 0x1B, 200, 0, 1, 0, 0xB8, 0x0B, 0, 0, 2, 0, 0, 0}}};
}

// One body each of the summon page's answers (type first), to the character of unique 1: a release,
// a new name, a whole record, a revive failure, a mode change, the auto-heal values and the ignored
// stamina answer.
Seeds SummonPageSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    const Bytes head{1, 0, 0, 0, 5, 0, 0, 0};  // unique 1, summon id 5
    Bytes record(96, 0);
    record[0] = 1;
    record[8] = 2;    // kept in
    record[12] = 40;  // kind
    record[24] = 5;   // id
    std::memcpy(record.data() + 28, "Fang", 4);
    return {{"summonfree", typed(7101, head)},
            {"summonname", typed(7103, Cat({head, {'F', 'a', 'n', 'g'}, Bytes(8, 0)}))},
            {"summonrecord", typed(7105, record)},
            {"summonrevive", typed(7107, {1, 0, 0xFF, 0xFF})},
            {"summonmode", typed(7111, {1, 0, 1, 0, 5, 0, 0, 0, 1})},
            {"summonautoheal", typed(7118, {1, 0, 1, 0, 1, 0, 1})},
            {"summonstamina", typed(8114, {5, 0, 0, 0})}};
}

// One whole body each of the server-event, duel, PVP-league and mute answers (type first): each
// row's fewest bytes with small values, a duel request with its name, a mute to the GM and a mute
// list whose count is past its hundred names.
Seeds EventSeeds() {
    Seeds s;
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    for (const sClientHandlerRow& row : EventHandlerRows()) {
        Bytes body(std::max<size_t>(row.uiMinBody, 4), 0);
        body[0] = 2;
        for (size_t i = 4; i < body.size(); i += 4) body[i] = static_cast<UI8>(i % 5 + 1);
        s.push_back({"event" + std::to_string(row.uiType), typed(row.uiType, body)});
        // the server event's bodies one byte short and with bytes beyond them
        for (UI16 type : {8101, 8106, 8108, 8109, 8110, 8112}) {
            if (row.uiType != type) continue;
            s.push_back({"event" + std::to_string(type) + "short", typed(type, Bytes(body.begin(), body.end() - 1))});
            Bytes longer = body;
            longer.resize(body.size() + 40, 0x7F);
            s.push_back({"event" + std::to_string(type) + "long", typed(type, longer)});
        }
    }
    Bytes duel(32, 0);
    duel[4] = 1;
    std::memcpy(duel.data() + 12, "Rival", 5);
    s.push_back({"duelrequest", typed(8139, duel)});
    Bytes mute(37, 0);
    std::memcpy(mute.data(), "Loud", 4);
    mute[20] = 0xEA, mute[21] = 0x07, mute[22] = 12, mute[26] = 27, mute[28] = 13;  // 2026-12-27 13:00
    mute[36] = 1;
    s.push_back({"mutegm", typed(8164, mute)});
    Bytes muteList(2002, 'n');
    muteList[2000] = 150;
    s.push_back({"mutelist150", typed(8165, muteList)});
    return s;
}

// ---- whispers and resident lists ----

// A list of resident entries (56 bytes each) after the count and the village (0, the village of a
// client without its character).
Bytes ResidentList(SI32 count, size_t entries) {
    Bytes b(8 + 56 * entries, 0);
    std::memcpy(b.data(), &count, 4);
    for (size_t i = 0; i < entries; ++i) {
        UI8* e = b.data() + 8 + 56 * i;
        const SI32 id = static_cast<SI32>(i + 1);
        std::memcpy(e, &id, 4);
        std::memset(e + 4, 'r', 20);  // a name without its end
        e[33] = static_cast<UI8>(i % 3);
    }
    return b;
}

// The character notices' input: the message (0: 5114, 1: 323, 2: 114, 3: 235, 4: 242), then its body.
Seeds CharNoticeSeeds() {
    auto i32 = [](SI32 v) {
        Bytes b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    auto field = [](std::string_view text, size_t width) {
        Bytes b(width, 0);
        std::memcpy(b.data(), text.data(), std::min(text.size(), width));
        return b;
    };
    Bytes item(84, 0);
    item[0] = 0x88, item[1] = 0x13;  // unique 5000
    item[2] = 2;                     // two made
    return {
        {"warresult", Cat({{0}, i32(5), i32(7)})},
        {"warbad", Cat({{0}, i32(5), i32(89)})},
        {"madeitem", Cat({{1}, item, i32(9), i32(5), i32(40), i32(5000000)})},
        {"eventnotice", Cat({{2}, field("woofer", 32), Text("Double experience tonight"), {0}})},
        {"eventnotice_noend", Cat({{2}, Bytes(32, 'n'), Bytes(300, 't')})},
        {"greeting", Cat({{3}, {0, 0}, field("Hero", 20), field("hello", 128)})},
        {"greeting_noend", Cat({{3}, {0, 0}, Bytes(20, 'h'), Bytes(128, 'g')})},
        {"death", Cat({{4}, i32(1000), i32(0), i32(12), {0, 0}, Text("Wolf"), {0}})},
        {"death_noend", Cat({{4}, i32(-1), i32(-1), i32(-5), {0, 0}, Bytes(300, 'k')})},
    };
}

// The whisper target's input: the message (0: 118, 1: 124, 2: 7207), then its body.
Seeds WhisperSeeds() {
    auto field = [](std::string_view text, size_t width) {
        Bytes b(width, 0);
        std::memcpy(b.data(), text.data(), std::min(text.size(), width));
        return b;
    };
    return {
        {"line", Cat({{0}, {0, 0, 44, 1, 3, 0, 2, 0}, Bytes(12, 0), Text("Amyhello"), {0}})},
        {"line_noend", Cat({{0}, {0, 0, 44, 1, 19, 0, 2, 0}, Bytes(12, 0), Bytes(256, 'w')})},
        {"answer", Cat({{1}, {0, 0, 44, 1, 12, 0, 0, 0}, field("Amy", 20), field("Sub", 20), Text("hey"), {0}})},
        {"answer_gm", Cat({{1}, {1, 0, 45, 1, 12, 0, 0, 0}, field("Keeper", 20), Bytes(20, 0), Text("hi")})},
        {"answer_noend", Cat({{1}, {0, 0, 46, 1, 12, 0, 0, 0}, Bytes(40, 'n'), Bytes(300, 't')})},
        {"residents", Cat({{2}, ResidentList(3, 3)})},
        {"residents255", Cat({{2}, ResidentList(255, 4)})},
        {"residents_none", Cat({{2}, ResidentList(0, 0)})},
    };
}

// ---- the masters list and the teacher and pupil lists ----

// Bodies of 135 (a skill and its masters), 208 (four bytes, then ten pupils) and 206 (fifty teacher
// offers), each whole; names without their end.
Bytes MasterListBody(SI16 skill, SI16 count, size_t entries) {
    Bytes b(4 + 56 * entries, 0);
    std::memcpy(b.data(), &skill, 2);
    std::memcpy(b.data() + 2, &count, 2);
    for (size_t i = 0; i < entries; ++i) {
        UI8* e = b.data() + 4 + 56 * i;
        e[0] = static_cast<UI8>(i + 1);      // character id
        std::memset(e + 2, 'm', 20);         // name
        e[42] = static_cast<UI8>(10 + i);    // level
        e[48] = static_cast<UI8>(i % 3);     // map
        e[52] = static_cast<UI8>(100 + i);   // person id
    }
    return b;
}

Bytes PupilListBody() {
    Bytes b(4 + 48 * 10, 0);
    for (size_t i = 0; i < 10; ++i) {
        UI8* p = b.data() + 4 + 48 * i;
        p[0] = static_cast<UI8>(i % 4 == 3 ? 0 : i + 1);  // a few free records
        std::memset(p + 4, 'p', 20);
        p[24] = static_cast<UI8>(20 + 5 * i);
    }
    return b;
}

Bytes TeacherListBody() {
    Bytes b(56 * 50, 0);
    for (size_t i = 0; i < 50; i += 3) {
        UI8* t = b.data() + 56 * i;
        t[0] = static_cast<UI8>(i + 1);
        t[4] = static_cast<UI8>(i + 50);
        t[8] = 60;
        t[12] = static_cast<UI8>(i % 2);
        std::memset(t + 33, 't', 20);
    }
    return b;
}

Seeds MastersSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    return {{"masterlist", typed(135, MasterListBody(3, 4, 4))},
            {"pupillist", typed(208, PupilListBody())},
            {"teacherlist", typed(206, TeacherListBody())}};
}

// 8068: an artifact, three slots' materials (one at a slot outside the inventory) and one crystal
// taken out.
Bytes RemoveAnswer() {
    Bytes b(952, 0);
    b[0] = 20;
    b[4] = 100, b[6] = 1, b[46] = 3;
    b[88] = 30, b[90] = 31, b[92] = 200;
    b[100] = 0x0B, b[101] = 0x07;                  // 1803, count 0
    b[184] = 0x0C, b[185] = 0x07, b[186] = 1;      // 1804
    b[268] = 0x0B, b[269] = 0x07, b[270] = 1;
    b[520] = 32, b[524] = 201;
    b[532] = 200, b[534] = 1;
    return b;
}
// 7314 (with its result kind and percentage) or 7316: result 1, two items, target 1.
Bytes DismantleAnswer(bool result) {
    Bytes b(result ? 1690 : 1686, 0);
    b[0] = 1;
    b[4] = 200, b[6] = 2;
    b[88] = 201, b[90] = 1;
    if (result) b[1684] = 2, b[1686] = 40;
    b[result ? 1688 : 1684] = 1;
    return b;
}

// The artifact answers 8066, 8068 and 8070 and the restore page's 7314 and 7316, whole (an artifact
// and items at their slots, one slot outside the inventory) and cut inside a record.
Seeds ArtifactSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    Bytes mixture(520, 0);
    mixture[0] = 20;
    mixture[4] = 100, mixture[6] = 1, mixture[46] = 3;  // item 100 with three slots
    mixture[88] = 30, mixture[90] = 200;                // the second crystal's slot is outside
    mixture[100] = 200, mixture[102] = 1;
    Bytes slotCreate(176, 0);
    slotCreate[0] = 20, slotCreate[4] = 100, slotCreate[6] = 1;
    slotCreate[88] = 21, slotCreate[92] = 202, slotCreate[94] = 1;
    const Bytes remove = RemoveAnswer(), list = DismantleAnswer(false), result = DismantleAnswer(true);
    return {{"artifactmixture", typed(8066, mixture)},
            {"artifactmixturecut", typed(8066, Bytes(mixture.begin(), mixture.begin() + 150))},
            {"artifactslotcreate", typed(8070, slotCreate)},
            {"artifactslotcreatecut", typed(8070, Bytes(slotCreate.begin(), slotCreate.begin() + 90))},
            {"artifactremove", typed(8068, remove)},
            {"artifactremovecut", typed(8068, Bytes(remove.begin(), remove.begin() + 600))},
            {"restorelist", typed(7316, list)},
            {"restorelistcut", typed(7316, Bytes(list.begin(), list.end() - 1))},
            {"restoreresult", typed(7314, result)},
            {"restoreresultcut", typed(7314, Bytes(result.begin(), result.end() - 3))}};
}

// The daily quest's list (6235: two offers among empty entries, one of an unknown kind), its end
// with a reward (6242) and a share offer (5319), whole and cut inside a record.
Seeds DailyQuestSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    Bytes list(2400, 0);
    for (size_t entry : {0u, 7u, 49u}) {
        Bytes& b = list;
        const size_t at = entry * 48;
        b[at + 4] = static_cast<UI8>(entry == 7 ? 0xFF : 2), b[at + 5] = entry == 7 ? 0x7F : 0;  // kind 2 or 32767
        b[at + 6] = 5, b[at + 8] = 0xD4, b[at + 9] = 0x17, b[at + 10] = 1;                       // 5 to kill, item 6100
        b[at + 32] = 100, b[at + 40] = 130;                                                      // fee, seconds
    }
    Bytes end(120, 0);
    end[0] = 1, end[8] = 100, end[16] = 4, end[18] = 2;
    end[20] = 0xD4, end[21] = 0x17, end[22] = 1;  // item 6100
    end[104] = 50, end[112] = 40, end[116] = 5;   // money, experience, bonus
    Bytes offer(32, 0);
    offer[0] = 5, offer[8] = 10, offer[16] = 1, offer[20] = 2, offer[24] = 3;
    return {{"dailyquestlist", typed(6235, list)},
            {"dailyquestlistcut", typed(6235, Bytes(list.begin(), list.begin() + 340))},
            {"dailyquestend", typed(6242, end)},
            {"dailyquestendcut", typed(6242, Bytes(end.begin(), end.begin() + 60))},
            {"stockdistributioncut", typed(5319, Bytes(offer.begin(), offer.begin() + 20))}};
}

// The second and third daily quests' offer lists and the price board, whole and cut short: a few
// offers and prices set, the rest empty.
Seeds OfferBoardSeeds() {
    Bytes hunts(30 * 56, 0), makes(100 * 40, 0), prices(2528, 0);
    for (size_t offer : {0u, 3u, 29u}) {
        const size_t at = offer * 56;
        hunts[at + 4] = static_cast<UI8>(offer + 1), hunts[at + 6] = 5, hunts[at + 8] = 0xD4, hunts[at + 9] = 0x17;
        hunts[at + 32] = 100, hunts[at + 40] = 61;
    }
    for (size_t offer : {0u, 50u, 99u}) {
        const size_t at = offer * 40;
        makes[at + 6] = 0xD4, makes[at + 7] = 0x17, makes[at + 8] = 2, makes[at + 24] = 10, makes[at + 32] = 120;
    }
    for (size_t record : {0u, 1u, 2u}) {
        const size_t at = record * 24;
        prices[at] = 0xD4, prices[at + 1] = 0x17, prices[at + 8] = 50;
        prices[at + 16] = static_cast<UI8>(record == 1 ? 0xFF : record);
    }
    prices[2400 + 2] = 4, prices[2400 + 6] = 10;  // the first date's month and day
    Seeds out;
    for (auto [name, type, body] : {std::tuple{"dailyquest2list", UI16(8075), &hunts},
                                    std::tuple{"dailyquest3list", UI16(8084), &makes},
                                    std::tuple{"marketconditions", UI16(2035), &prices}}) {
        const Bytes typeBytes{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)};
        out.push_back({name, Cat({typeBytes, *body})});
        out.push_back({std::string(name) + "cut", Cat({typeBytes, Bytes(body->begin(), body->begin() + body->size() / 3)})});
    }
    return out;
}

// One valid body each of the gathering answers: automatic fishing, a result, a start, a rent paid,
// a rent offer, the remaining time, fishing started and a catch.
Seeds GatheringSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    auto le = [](std::initializer_list<std::pair<UI64, size_t>> fields) {
        Bytes b;
        for (const auto& [value, size] : fields)
            for (size_t i = 0; i < size; ++i) b.push_back(static_cast<UI8>(value >> (8 * i)));
        return b;
    };
    Bytes fishingStart = le({{17000, 4}});
    fishingStart.resize(4 + 10 * 88, 0);
    fishingStart[4] = 0x50;           // the first tool's item unique
    fishingStart[4 + 84] = 2;         // its inventory slot
    return {{"fishingauto", typed(1801, {0, 1})},
            {"gatherresult", typed(1803, le({{3600, 2}, {3, 2}, {100, 4}, {0, 4}, {1, 2}}))},
            {"gatherstart", typed(1804, le({{3600, 2}, {4, 2}, {13, 2}, {0, 2}, {60000, 4}, {120, 4}}))},
            {"rentpaid", typed(1805, le({{0, 2}, {16, 2}, {0, 4}, {1, 4}, {2, 4}, {9000, 8}}))},
            {"rentoffer", typed(1806, le({{3, 2}, {1, 2}, {16, 2}, {0, 2}, {2147483648ULL, 8}}))},
            {"remaining", typed(1807, le({{13, 2}, {0, 2}, {61, 4}}))},
            {"fishingstart", typed(1808, fishingStart)},
            {"fishingresult", typed(1811, le({{1, 2}, {600, 2}, {2, 2}, {0, 2}, {100, 4}}))}};
}

// The players of a country (7608): two named players among empty entries.
Bytes UserListByCountryBody() {
    Bytes body(3000, 0);
    for (size_t i : {0u, 2u}) {
        body[4 * i] = static_cast<UI8>(40 + i);  // person id
        body[200 + 20 * i] = 'P';  // name
        body[200 + 20 * i + 1] = static_cast<UI8>('0' + i);
        body[1200 + 4 * i] = static_cast<UI8>(10 + i);  // level
        std::memcpy(body.data() + 1400 + 32 * i, "hello", 5);  // text
    }
    return body;
}

// The box games' answers, whole and cut: the amber box's prize table (13 prizes of box 13100) and
// its slots, the two roulettes' starts (a count over the list), the select box's twelve items and
// the sender's 265-byte prize.
Seeds BoxGameSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    auto put16 = [](Bytes& b, size_t at, UI16 v) {
        b[at] = static_cast<UI8>(v & 0xFF);
        b[at + 1] = static_cast<UI8>(v >> 8);
    };
    Bytes table(776, 0);
    for (size_t i = 0; i < 13; ++i) {
        put16(table, 16 * i + 4, static_cast<UI16>(6000 + i));
        table[16 * i + 8] = 1;
    }
    table[768] = 13;
    put16(table, 772, 13100);
    Bytes slots(18, 0);
    put16(slots, 6, 1), put16(slots, 8, 2), put16(slots, 10, 6001);
    Bytes roulette(68, 0);
    roulette[0] = 1, roulette[2] = 1, roulette[4] = 23;
    for (size_t i = 0; i < 30; ++i) roulette[6 + 2 * i] = static_cast<UI8>(21 + i);
    roulette[66] = 40;
    Bytes newYear(110, 0);
    newYear[0] = 1, newYear[2] = 1, newYear[4] = 23;
    for (size_t i = 0; i < 50; ++i) newYear[6 + 2 * i] = static_cast<UI8>(21 + i);
    newYear[106] = 60, newYear[108] = 2;
    Bytes choices(28, 0);
    put16(choices, 0, 13340);
    choices[2] = 3;
    for (size_t i = 0; i < 12; ++i) put16(choices, 4 + 2 * i, static_cast<UI16>(7000 + i));
    Bytes won(265, 0);
    put16(won, 0, 6301), won[2] = 1, won[84] = 7;
    put16(won, 176, 7003), won[178] = 2;
    return {{"amberboxlist", typed(8129, table)},
            {"amberboxlistcut", typed(8129, Bytes(table.begin(), table.begin() + 400))},
            {"amberboxselect", typed(8131, slots)},
            {"amberboxselectcut", typed(8131, Bytes(slots.begin(), slots.begin() + 10))},
            {"charroulette", typed(8137, roulette)},
            {"charroulettecut", typed(8137, Bytes(roulette.begin(), roulette.begin() + 30))},
            {"newyearroulette", typed(8167, newYear)},
            {"newyearroulettecut", typed(8167, Bytes(newYear.begin(), newYear.begin() + 50))},
            {"selectboxlist", typed(8185, choices)},
            {"selectboxlistcut", typed(8185, Bytes(choices.begin(), choices.begin() + 10))},
            {"selectboxget", typed(8187, won)}};
}

// The invitation (8148: a name of all 20 bytes, the village), the elixir NPC's list (8170: uniques,
// then numbers) and an elixir (8176: character, end minutes, multiple, the seven values), whole and cut.
Seeds ElixirSeeds() {
    auto typed = [](UI16 type, const Bytes& body) {
        return Cat({{static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8)}, body});
    };
    auto cut = [](const Bytes& whole, size_t size) { return Bytes(whole.begin(), whole.begin() + size); };
    Bytes invite(24, 'M');
    invite[20] = 12, invite[21] = invite[22] = invite[23] = 0;
    Bytes list(384, 0);
    list[0] = 0x9C, list[1] = 0x18;  // 6300
    list[4] = 0x00, list[5] = 0x19;  // 6400
    list[192] = 3, list[196] = 5;
    Bytes elixir(24, 0);
    elixir[4] = 0xC0, elixir[5] = 0x27, elixir[6] = 0x09;  // 600,000 minutes
    elixir[8] = 3;
    for (size_t i = 0; i < 7; ++i) elixir[10 + 2 * i] = static_cast<UI8>(i + 1);
    const Bytes whole[] = {typed(8148, invite), typed(8170, list), typed(8176, elixir)};
    return {{"yesorno", whole[0]}, {"yesornocut", cut(whole[0], 12)}, {"elixirnpc", whole[1]},
            {"elixirnpccut", cut(whole[1], 100)}, {"elixirset", whole[2]}, {"elixirsetcut", cut(whole[2], 11)}};
}

// The desk's list page (8150), question (8157) and answer (8159), the league record (8142), the
// MofuMofu slots (7703) and the guild dungeon list (2945), each whole and cut in half.
// The post office's group answers: the list (2025: 100 names, levels, villages, flags) whole, cut
// and with 120 names' worth, and one person (2027: name, level at 24, village at 26, flag at 28).
Seeds PostGroupSeeds() {
    Bytes list(2 + 2500, 0);
    list[0] = 0xE9, list[1] = 0x07;
    for (int i = 0; i < 3; ++i) {
        list[2 + i * 20] = static_cast<UI8>('A' + i);
        list[2 + 2000 + i * 2] = 10;
        list[2 + 2200 + i * 2] = 1;
        list[2 + 2400 + i] = 1;
    }
    Bytes many(2 + 120 * 20 + 500, 0);
    many[0] = 0xE9, many[1] = 0x07;
    for (int i = 0; i < 120; ++i) many[2 + i * 20] = 'N', many[3 + i * 20] = static_cast<UI8>('0' + i % 10);
    const Bytes member{0xEB, 0x07, 'B', 'o', 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                       0, 0, 0, 0, 9, 0, 1, 0, 1};
    Bytes longMember(2 + 64, 'x');
    longMember[0] = 0xEB, longMember[1] = 0x07;
    return {{"postgrouplist", list},
            {"postgrouplistcut", Bytes(list.begin(), list.begin() + 100)},
            {"postgrouplist120", many},
            {"postgroupmember", member},
            {"postgroupmembercut", Bytes(member.begin(), member.begin() + 8)},
            {"postgroupmemberlong", longMember}};
}

// Each named body after its type, whole and cut to its first half.
Seeds WholeAndCut(std::initializer_list<std::pair<const char*, std::pair<UI16, const Bytes*>>> bodies) {
    Seeds out;
    for (const auto& [name, typed] : bodies) {
        const Bytes type{static_cast<UI8>(typed.first & 0xFF), static_cast<UI8>(typed.first >> 8)};
        const Bytes& body = *typed.second;
        out.push_back({name, Cat({type, body})});
        out.push_back({std::string(name) + "cut", Cat({type, Bytes(body.begin(), body.begin() + body.size() / 2)})});
    }
    return out;
}

Seeds DeskSeeds() {
    Bytes page(1460, 0);
    page[0] = 1;
    page[20] = 7;                                    // the first asker id
    std::memcpy(page.data() + 100, "Why?", 4);       // its title
    std::memcpy(page.data() + 1060, "Asker", 5);     // its name
    Bytes question(72, 0);
    std::memcpy(question.data(), "Asker", 5);
    std::memcpy(question.data() + 20, "Why?", 4);
    question[68] = 7;
    Bytes answer(4148, 0);
    answer[0] = 9;
    std::memcpy(answer.data() + 4, "Sage", 4);
    std::memcpy(answer.data() + 2100, "Because.", 8);
    Bytes league(556, 0);
    league[0] = 3, league[12] = 1, league[16] = 40, league[18] = 45, league[19] = 1;
    Bytes slots(482, 0);
    slots[0] = 30;                                   // more records than the list holds
    slots[2] = 0xEA, slots[3] = 0x07, slots[4] = 12, slots[8] = 29, slots[10] = 20, slots[18] = 4;
    Bytes dungeons(872, 0);
    dungeons[0] = 40, dungeons[4] = 0xFF, dungeons[5] = 0xFF, dungeons[6] = 0xFF, dungeons[7] = 0xFF;
    std::memcpy(dungeons.data() + 120, "Wolves", 6);
    return WholeAndCut({{"qnalist", {8150, &page}},      {"qnaquestion", {8157, &question}},
                        {"qnaanswer", {8159, &answer}},  {"pvpleague", {8142, &league}},
                        {"mofumofulist", {7703, &slots}}, {"guilddungeonlist", {2945, &dungeons}}});
}

// The acu trade's answers and the buff roulette's result, each whole (a long one) and cut: the order
// list (7404: the last page 9 with a rate, and a page outside the table), the saved acu with its
// sales (7512), the passport (7551) and the roulette (8099).
Seeds AcuTradeSeeds() {
    Bytes list(1216, 0);
    list[0] = 5, list[8] = 100, list[16] = 3;  // 5 acu at 100 by person 3
    list[1200] = 9, list[1204] = 1, list[1208] = 0x10, list[1209] = 0x27;
    Bytes outside = list;
    outside[1200] = 12;
    Bytes saved(248, 0);
    saved[0] = 40;
    saved[8] = 0x92, saved[9] = 0x13, saved[16] = 0xDC, saved[17] = 0x05, saved[24] = 7, saved[25] = 3, saved[26] = 9;
    Bytes passport(40, 0);
    std::memcpy(passport.data(), "Hero", 4);
    passport[20] = 100, passport[24] = 0xE8, passport[25] = 0x03, passport[32] = 9;
    const Bytes roulette{2, 0, 0, 0, 1, 0, 0, 0, 6, 0, 0, 0};
    return WholeAndCut({{"acuorders", {7404, &list}},
                        {"acuordersoutside", {7404, &outside}},
                        {"acusaved", {7512, &saved}},
                        {"acupassport", {7551, &passport}},
                        {"buffroulette", {8099, &roulette}}});
}

const std::map<std::string, std::function<Seeds(const fs::path&)>>& Makers() {
    static const std::map<std::string, std::function<Seeds(const fs::path&)>> makers = {
        {"fuzz_clientmessages",
         [](const fs::path&) {
             // the target's input: the message type (2 bytes), then the body
             Bytes slot(2168, 0);
             slot[24] = 1;
             slot[26] = 7;
             Seeds s{{"gamelogin", {1, 0, 0xE1, 0x10, 0, 0, 0x5A, 0xC3, 0xCC, 0x01}},
                     {"charlist", Cat({{3, 0}, slot})},
                     {"charupdate", Cat({{8, 0}, slot})},
                     {"chardelete", {10, 0, 0, 0, 2}},
                     {"playtime", {0x0A, 0x01, 0x10, 0x0E, 0, 0, 3, 0, 0, 0}}};
             for (auto& seed : PersonChatSeeds()) s.push_back(std::move(seed));
             for (auto& seed : PresenceSeeds()) s.push_back(seed);
             for (auto& seed : PrivateTradeSeeds()) s.push_back(std::move(seed));
             for (auto& seed : NPCRepairSeeds()) s.push_back(std::move(seed));
             for (auto& seed : NPCTradeSeeds()) s.push_back(std::move(seed));
             for (auto& seed : MakingSeeds()) s.push_back(seed);
             for (auto& seed : TradeHandlerSeeds()) s.push_back(std::move(seed));
             for (auto& seed : VillageSeeds()) s.push_back(std::move(seed));
             for (auto& seed : StructureSeeds()) s.push_back(std::move(seed));
             for (auto& seed : ResponseSeeds()) s.push_back(std::move(seed));
             for (auto& seed : SocialEventSeeds()) s.push_back(std::move(seed));
             for (auto& seed : PersonalShopSeeds()) s.push_back(std::move(seed));
             for (auto& seed : EventSeeds()) s.push_back(std::move(seed));
             for (auto& seed : SummonPageSeeds()) s.push_back(std::move(seed));
             for (auto& seed : DeskSeeds()) s.push_back(std::move(seed));
             for (auto& seed : PostGroupSeeds()) s.push_back(std::move(seed));
             s.push_back({"whisperabsent", Cat({{120, 0}, {0xFE, 0xFF}, Bytes(22, 0), {44, 1, 0, 0}})});
             s.push_back({"residentlist", Cat({{0x27, 0x1C}, ResidentList(2, 2)})});
             for (auto& seed : MastersSeeds()) s.push_back(std::move(seed));
             for (auto& seed : GuildInfoBodies(true)) s.push_back(std::move(seed));
             for (auto& seed : GuildHouseBodies(true)) s.push_back(std::move(seed));
             for (auto& seed : MyGuildBodies(true)) s.push_back(std::move(seed));
             for (auto& seed : GatheringSeeds()) s.push_back(std::move(seed));
             for (auto& seed : ArtifactSeeds()) s.push_back(std::move(seed));
             for (auto& seed : DailyQuestSeeds()) s.push_back(std::move(seed));
             for (auto& seed : OfferBoardSeeds()) s.push_back(std::move(seed));
             for (auto& seed : BoxGameSeeds()) s.push_back(std::move(seed));
             for (auto& seed : ShopSearchSeeds(true)) s.push_back(std::move(seed));
             s.push_back({"userlistbycountry", Cat({{0xB8, 0x1D}, UserListByCountryBody()})});
             for (auto& seed : ElixirSeeds()) s.push_back(std::move(seed));
             for (auto& seed : AcuTradeSeeds()) s.push_back(std::move(seed));
             // the attendance counts (7820: total, need, show flag at 5) and a stamp (7822: count, result
             // at 8), the auction result (7904: kind 2, value 3) and the new-year button (7909), whole and cut
             s.push_back({"attendance", {0x8C, 0x1E, 3, 0, 10, 0, 0, 1}});
             s.push_back({"attendancecut", {0x8C, 0x1E, 3, 0, 10}});
             s.push_back({"attendstamp", {0x8E, 0x1E, 4, 0, 0, 0, 0, 0, 0, 0, 1}});
             s.push_back({"attendstampcut", {0x8E, 0x1E, 4, 0, 0, 0}});
             s.push_back({"auctionevent", {0xE0, 0x1E, 2, 0, 0, 0, 3, 0, 0, 0}});
             s.push_back({"auctioneventcut", {0xE0, 0x1E, 2, 0, 0, 0, 3}});
             s.push_back({"newyearopen", {0xE5, 0x1E}});
             s.push_back({"newyearopenlong", {0xE5, 0x1E, 1, 2, 3}});
             // the weapon-skill master's price (294: unique, level, 64-bit price) and a learned
             // level's item (296: skill value, unique, level, the item, its slot), whole and cut
             const Bytes price{0x26, 0x01, 36, 0, 0, 0, 3, 0, 0, 0, 0x10, 0x27, 0, 0, 1, 0, 0, 0};
             Bytes learned(2 + 98, 0);
             learned[0] = 0x28, learned[1] = 0x01;
             learned[2] = 7, learned[6] = 36, learned[10] = 3;
             learned[14] = 0x92, learned[15] = 0x13, learned[16] = 1;  // item 5010
             learned[98] = 16;                                          // slot 16
             s.push_back({"weaponskillprice", price});
             s.push_back({"weaponskillpricecut", Bytes(price.begin(), price.begin() + 11)});
             s.push_back({"weaponskilllearned", learned});
             s.push_back({"weaponskilllearnedcut", Bytes(learned.begin(), learned.begin() + 60)});
             // the reward list (7811: twenty 392-byte rewards, items in 0 and 3), the stock exchange's
             // result (1325: result, village, sold, left) and an event structure's totals (5140: key at
             // 4, six counts at 26), whole and cut
             Bytes rewards(2 + 20 * 392, 0);
             rewards[0] = 0x83, rewards[1] = 0x1E;
             rewards[2 + 48] = 0x92, rewards[2 + 49] = 0x13, rewards[2 + 50] = 1;    // entry 0: item 5010
             rewards[2 + 3 * 392 + 40] = 100;                                       // entry 3: money
             rewards[2 + 3 * 392 + 132] = 'x';
             const Bytes exchange{0x2D, 0x05, 1, 0, 0, 0, 3, 0, 0, 0, 100, 0, 0, 0, 200, 0, 0, 0};
             Bytes structure(2 + 38, 0);
             structure[0] = 0x14, structure[1] = 0x14;
             structure[2 + 4] = 10, structure[2 + 26] = 5, structure[2 + 36] = 0xFF, structure[2 + 37] = 0x7F;
             s.push_back({"systemrewardlist", rewards});
             s.push_back({"systemrewardlistcut", Bytes(rewards.begin(), rewards.begin() + 2 + 392 * 3 + 100)});
             s.push_back({"stockexchange", exchange});
             s.push_back({"stockexchangecut", Bytes(exchange.begin(), exchange.begin() + 9)});
             s.push_back({"eventstructurestatus", structure});
             s.push_back({"eventstructurestatuscut", Bytes(structure.begin(), structure.begin() + 20)});
             // a body one byte short of each registered row's minimum
             RegisterClientProgram();
             for (ClientHandlerRows rows : ClientHandlerFamilies().Get())
                 for (const sClientHandlerRow& row : rows) {
                     if (row.uiMinBody == 0) continue;
                     Bytes cut{static_cast<UI8>(row.uiType & 0xFF), static_cast<UI8>(row.uiType >> 8)};
                     cut.resize(2 + row.uiMinBody - 1, 0x5A);
                     s.push_back({"short" + std::to_string(row.uiType), cut});
                 }
             return s;
         }},
        {"fuzz_dbrecords",
         [](const fs::path&) {
             // the link (1 byte), then the whole record: its size, check byte, type, the character id
             auto record = [](UI8 link, UI16 type, Bytes data) {
                 Bytes r{link, 0, 0, 0, static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8), 0, 0, 0};
                 r.insert(r.end(), data.begin(), data.end());
                 const UI16 total = static_cast<UI16>(r.size() - 1);
                 r[1] = static_cast<UI8>(total & 0xFF);
                 r[2] = static_cast<UI8>(total >> 8);
                 return r;
             };
             Seeds seeds{{"initcomplete", record(0, 9001, {2, 0, 0, 0, 1, 0, 0, 0})},
                         {"lasttype", record(0, 9118, {1, 0, 0, 0})},
                         {"outside", record(0, 9119, {})},
                         {"tiny", {0, 4, 0, 0, 0x29}},
                         {"cut", {0, 40, 0, 0, 0x29, 0x23, 0, 0, 0, 1}},
                         {"notice", record(1, 5601, Bytes(420, 0x41))},
                         {"notice5601", record(1, 5601, [] {
                              Bytes b(424, 0x41);
                              b[0] = 1, b[1] = b[2] = b[3] = 0;
                              b[131] = b[163] = b[423] = 0;  // each text ends inside its field
                              return b;
                          }())},
                         {"logdb", record(2, 2, {1, 0, 0, 0})},
                         {"logdberror", record(2, 4, {})}};
             // the start-up answers, the letters and the votes: whole with result 1 (and the voter's
             // character id 3 where a vote reads it), and one byte short
             const struct {
                 UI16 type, size;
             } answers[] = {{5002, 16}, {5004, 32},  {5020, 812}, {5028, 32},  {5030, 24},  {5038, 16},  {9001, 16},
                            {9003, 152}, {5103, 80}, {5107, 544}, {5109, 24}, {5111, 104}, {5113, 12},
                            // the character list, the log-in and the account's changes
                            {9, 6320}, {13, 9},    {15, 17204}, {7, 60},    {17, 3416},  {19, 12},    {23, 12},
                            {59, 72},  {92, 36},   {9116, 44},
                            // the inventory answers
                            {301, 192}, {303, 104}, {305, 192}, {319, 16},  {323, 216}, {329, 196}, {335, 192},
                            {336, 104}, {358, 132}, {360, 112}, {362, 188}, {366, 12},  {368, 192}, {370, 192},
                            // item loss and use, NPC trade, shops, the private trade, friends, merchants
                            {307, 244}, {309, 192}, {315, 128}, {317, 112}, {327, 144}, {338, 112}, {340, 232},
                            {342, 232}, {5008, 1220}, {5859, 6732}, {5501, 44}, {5503, 24}, {5505, 76}, {5507, 24},
                            {5509, 220}, {5511, 16}, {5513, 28}, {5515, 116}, {5517, 4616}, {5405, 144}, {5407, 40},
                            {5409, 144}, {5413, 48}, {5415, 136}, {5419, 24}, {5423, 32},
                            // the person answers: abilities, skills, money, rewards, buffs, horses, the link
                            {75, 116},  {201, 112}, {203, 112}, {207, 20},  {209, 128}, {37, 24},   {47, 40},
                            {63, 56},   {69, 28},   {94, 56},   {49, 12},   {51, 12},   {106, 124}, {108, 20},
                            {3, 24},    {61, 36},   {53, 24},   {55, 24},   {57, 40},   {1, 24},    {84, 148},
                            {96, 24},   {110, 20},  {132, 16},  {98, 20},   {122, 512},
                            // the person's confirmations, counters, lists, gift list and event checks
                            {25, 12},   {27, 12},   {31, 12},   {39, 12},   {77, 12},   {104, 12},  {124, 12},
                            {205, 12},  {9046, 12}, {21, 180},  {33, 24},   {41, 24},   {45, 24},   {71, 20},
                            {73, 500},  {100, 20},  {102, 20},  {120, 7864}, {126, 32}, {128, 24},  {130, 148},
                            // the teacher set and let go, the pair, the person's bytes, the war-rank records
                            {67, 56},   {114, 20},  {118, 80},  {80, 20},   {88, 172},  {90, 172},
                            // the teacher's reward announced
                            {116, 16},
                            // making, enchanting and the performance upgrade
                            {331, 144}, {333, 136}, {325, 196},
                            // the village posts, residents, meeting, city hall, banks and ministries
                            {1103, 44}, {1105, 44}, {1107, 1216}, {1109, 572}, {1111, 40}, {1113, 68}, {1115, 16},
                            {1117, 48}, {1121, 52}, {1123, 3216}, {1125, 4016}, {1127, 40}, {1129, 24}, {1131, 48},
                            {1135, 824}, {1139, 2440}, {1149, 3664}, {1151, 3660}, {1153, 44}, {1155, 28}, {1157, 48},
                            {1165, 16}, {1167, 2020}, {1169, 24}, {1101, 2816}, {1141, 48}, {1143, 36}, {1145, 40},
                            {1147, 32}, {1159, 56}, {1161, 20}, {1163, 105}, {1201, 40}, {1203, 56}, {1205, 104},
                            {1207, 112}, {1209, 48}, {5801, 336}, {5803, 392}, {5805, 4324}, {5807, 376}, {5809, 376},
                            {5811, 336}, {5813, 336}, {5815, 336}, {5819, 392}, {5821, 4324}, {5823, 376}, {5825, 376},
                            {5827, 336}, {5829, 336}, {5833, 3212}, {5835, 3212}, {5841, 432}, {5845, 3372},
                            {5851, 20}, {5817, 280}, {5831, 12}, {5849, 4420}, {5853, 100}, {5855, 28}, {5867, 20},
                            {5871, 20},
                            // the structures, the villages, the event structures and the hunting grounds
                            {5301, 5680}, {5303, 5680}, {5305, 32}, {5307, 72}, {5311, 14528}, {5313, 56},
                            {5315, 48}, {5319, 64}, {5321, 132}, {5323, 24}, {5325, 20}, {5327, 20}, {5329, 48},
                            {5331, 16}, {401, 36}, {403, 36}, {407, 24}, {409, 24}, {413, 48}, {417, 48},
                            {419, 276}, {421, 20}, {423, 20}, {425, 40}, {427, 20}, {429, 40}, {435, 12},
                            {437, 20}, {439, 20}, {445, 20}, {447, 80}, {449, 348}, {451, 104}, {453, 64},
                            {457, 20}, {1119, 72}, {455, 112}, {1701, 32}, {1703, 28}, {1705, 36}, {1707, 36},
                            {1709, 76}, {1711, 24},
                            // the houses
                            {1501, 32}, {1503, 61464}, {1505, 2016}, {1507, 64}, {1509, 64}, {1511, 112},
                            {1513, 200}, {1515, 200}, {1519, 112}, {1521, 24}, {1523, 64}, {1525, 80}, {1527, 48},
                            {1529, 236}, {1531, 236}, {1533, 132}, {1535, 120}, {1549, 116},
                            // production, land and mine rent, fishing
                            {1563, 120}, {1565, 48}, {1567, 76}, {1569, 16}, {1571, 900}, {1573, 208},
                            // land and mine rentals, the direct house rental
                            {2301, 2016}, {2303, 5680}, {2305, 64}, {2307, 20}, {2309, 2016}, {2311, 24},
                            {2313, 64}, {2315, 64}, {2317, 28}, {2601, 2016}, {2603, 5680}, {2605, 64},
                            {2607, 20}, {2609, 2016}, {2611, 24}, {2613, 64}, {2615, 64}, {2617, 28}, {5201, 72},
                            // the horse market
                            {1901, 6016}, {1903, 168}, {1905, 152}, {1907, 136}, {1909, 124}, {1911, 48}, {1913, 136},
                            // the real-estate market
                            {2001, 1616}, {2003, 72}, {2005, 80}, {2007, 336}, {2009, 28}, {2011, 16}, {2013, 48},
                            {2015, 48},
                            // the summon and summon-hero markets
                            {2101, 6016}, {2103, 248}, {2105, 136}, {2107, 376}, {2109, 112}, {2111, 48}, {2113, 136},
                            {2501, 6016}, {2503, 248}, {2505, 136}, {2507, 376}, {2509, 112}, {2511, 48}, {2513, 136},
                            // the party hall
                            {2401, 16}, {2403, 16}, {2405, 16}, {2407, 24}, {2409, 24}, {2411, 20}, {2413, 32},
                            {2415, 32}, {2417, 32}, {2419, 108}, {2421, 216}, {2423, 40}, {2425, 68}, {2429, 20},
                            {2431, 43208}, {2433, 8006},
                            // the stock exchange, the market, the new market and the league
                            {1301, 12024}, {1303, 296}, {1305, 136}, {1307, 16}, {1309, 816}, {1311, 48},
                            {1313, 3216}, {1317, 976}, {1319, 48}, {1323, 16}, {1327, 56}, {1329, 40},
                            {1335, 88}, {1337, 184}, {1339, 32}, {1341, 32}, {1343, 12}, {1345, 32},
                            {1347, 96}, {1349, 104}, {1351, 16}, {1353, 32}, {1355, 28}, {1401, 6024},
                            {1403, 232}, {1405, 352}, {1407, 752}, {1409, 312}, {1411, 1216}, {1415, 136},
                            {1417, 48}, {8913, 16}, {8927, 544}, {9054, 24}, {9091, 1176}, {9093, 224},
                            {9095, 160}, {9097, 104}, {9099, 5640}, {9101, 48}, {9103, 2416}, {9107, 56},
                            {9109, 912}, {9114, 24016}, {9067, 36}, {9069, 52}, {9071, 572}, {9077, 32},
                            // the daily quests
                            {5115, 96}, {5117, 128}, {5119, 28}, {9006, 94}, {9008, 129}, {9010, 29},
                            {9012, 86}, {9014, 137}, {9016, 29},
                            // the post office (the lists one entry past their cut), guilds, guild points and
                            // dungeons, empires, world money and the trade-server orders
                            {1801, 56}, {1803, 48}, {1805, 48}, {1807, 3620}, {1809, 1512}, {1811, 4984},
                            {1813, 108}, {1815, 32}, {1821, 20}, {1823, 5680}, {1825, 120}, {1827, 8664},
                            {1829, 136}, {1831, 44}, {1833, 3088}, {1835, 1128}, {1837, 3088}, {2701, 2464},
                            {2703, 32}, {2705, 2464}, {2707, 2472}, {2709, 2464}, {2711, 2464}, {2717, 2504},
                            {2719, 2472}, {2721, 2480}, {2723, 2472}, {2725, 2464}, {2727, 28}, {2729, 2456},
                            {2731, 2464}, {2733, 2464}, {2735, 2472}, {9045, 5464}, {2737, 20}, {2713, 2456},
                            {2715, 61016}, {2741, 2128}, {2743, 2472}, {2747, 32}, {2749, 1216}, {9043, 61016},
                            {6301, 24}, {6305, 36}, {6307, 48}, {6309, 3968}, {501, 56}, {503, 1224}, {505, 64},
                            {507, 80}, {509, 32}, {521, 24}, {523, 40}, {525, 40}, {511, 240}, {513, 232},
                            {515, 240}, {517, 200}, {519, 56}, {527, 64}, {529, 40},
                            // the item mall, the lottery and events, the person's event values
                            {5701, 24}, {5703, 732}, {5705, 116}, {5707, 124}, {5709, 104}, {5713, 240},
                            {5715, 116}, {5717, 4624}, {5719, 428}, {5721, 24}, {5723, 160}, {5725, 416},
                            {5727, 84}, {5729, 968}, {5747, 12}, {5749, 12}, {6001, 276}, {6101, 48}, {6103, 488},
                            {8929, 548}, {6201, 20}, {6405, 196}, {6451, 200}, {6453, 32}, {9079, 32}, {9081, 36},
                            {9083, 20}, {9118, 52},
                            // dismantling and exchanges, the server event, the game masters' queries
                            {5861, 1796}, {8917, 532}, {5863, 96}, {8919, 12}, {5865, 1696}, {8915, 1696},
                            {8921, 952}, {8923, 964}, {8925, 188}, {5874, 40}, {9022, 540}, {9032, 16},
                            {9039, 24}, {9061, 20}, {9063, 20}, {9073, 36}, {9075, 36}, {9085, 64}, {9087, 36},
                            {5010, 11408}, {5012, 108}, {5014, 128}, {5024, 4224}, {5026, 88}, {5036, 6740},
                            {9018, 28}, {9020, 28}, {5869, 236}, {9036, 120}, {5022, 112},
                            // the space boxes, the box openings and the summons
                            {311, 104}, {313, 104}, {372, 196}, {374, 196}, {376, 5392}, {364, 376}, {9056, 36},
                            {9059, 364}, {9089, 368}, {344, 136}, {346, 200}, {348, 208}, {350, 200}, {352, 200},
                            {354, 24}, {356, 128}, {378, 200}, {380, 200}, {384, 112}, {9048, 1376}, {9050, 20}};
             for (const auto& a : answers) {
                 Bytes data(a.size - 8, 0);
                 data[0] = 1;
                 if (a.type == 5109) data[8] = 3, data[12] = 1;
                 if (a.type == 5111) data[4] = 3;
                 if (a.type == 333) data[4] = 1;  // the mode: done
                 if (a.type == 9089) data[8] = 1;  // the New-Year box's result sits at 16
                 if (a.type == 9050) data[4] = 1;  // the summon delete's at 12
                 if (a.type == 5301 || a.type == 5303) data[4] = 3, data[8] = 1;  // village 3's city hall
                 seeds.push_back({"answer" + std::to_string(a.type), record(0, a.type, data)});
                 // the same for the first person: its character id in the head and, where most
                 // answers carry it, its person id after the result
                 Bytes aimed = record(0, a.type, data);
                 aimed[1 + 6] = static_cast<UI8>(fuzzserver::PersonCharId(0));
                 if (aimed.size() >= 1 + 16) aimed[1 + 12] = static_cast<UI8>(fuzzserver::PersonCharId(0));
                 seeds.push_back({"person" + std::to_string(a.type), aimed});
                 data.pop_back();
                 seeds.push_back({"short" + std::to_string(a.type), record(0, a.type, data)});
             }
             return seeds;
         }},
        {"fuzz_serverrequests",
         [](const fs::path&) {
             // one message of the first person (a first byte of 0): the type (2 bytes), then the body;
             // the conversations' first byte is 0x80
             const Seeds one{{"gamelogin", Cat({{2, 0}, Bytes(48, 0x61)})},
                          {"lasttype", {0x10, 0x20}},
                          {"pasttable", {0x11, 0x20, 1, 2, 3}},
                          {"unregistered", {3, 0}},
                          {"long", Cat({{20, 0}, Bytes(11001, 7)})},
                          // a channel page and a web-login key, whole and one byte short
                          {"channelpage", Cat({{0xB1, 0x1A}, {'a', 'b', '@', 'R', 'B'}, Bytes(143, 0)})},
                          {"channelshort", Cat({{0xB1, 0x1A}, Bytes(147, 0x41)})},
                          {"webloginkey", Cat({{0xB6, 0x1A}, Bytes(148, 0x41)})},
                          // agent messages (bit 15 of the type): an address, a login with its path
                          {"agentweburl", Cat({{2, 0x80}, {0, 0, 0, 1, 0, 0, 0, 0x92, 0x10, 0, 0}, Bytes(40, 0x75)})},
                          {"agentweblogin", Cat({{5, 0x80}, {0, 0, 0, 1, 0, 0, 0, 0x92, 0x10, 0, 0}, Bytes(300, 0x70)})},
                          // the character select: a slot, a new character, the deletions, the ready
                          // notice; the front server's answer (bit 14 of the type) whole and cut
                          {"selectchar", Cat({{4, 0}, {1, 0, 0, 0}})},
                          {"makechar", Cat({{7, 0}, Bytes(888, 0x41)})},
                          {"makecharshort", Cat({{7, 0}, Bytes(887, 0x41)})},
                          {"delchar", Cat({{9, 0}, {1}, Bytes(12, 0x63)})},
                          {"predelchar", Cat({{83, 0}, {1}, Bytes(13, 0x63), {1, 0}})},
                          {"clientready", {0x34, 0x1C}},
                          {"front1001", Cat({{0xE9, 0x43}, {1, 0, 1, 0, 0, 0, 88, 0, 0, 0}})},
                          {"front1001short", Cat({{0xE9, 0x43}, {1, 0, 1, 0, 0, 0, 88, 0, 0}})},
                          // the logons by key and by account, whole and one byte short
                          {"loginbykey", Cat({{80, 0}, Bytes(2073, 0x6B)})},
                          {"loginbykeyshort", Cat({{80, 0}, Bytes(2072, 0x6B)})},
                          {"loginbyaccount", Cat({{81, 0}, Bytes(30, 0x5F), Bytes(45, 0x61)})},
                          // the data-file list: one record, a count past its records, a count too large
                          {"datafiles", Cat({{0x7F, 0x1F}, {1, 0, 0, 0}, Bytes(136, 0x44)})},
                          {"datafilesbadcount", Cat({{0x7F, 0x1F}, {80, 0, 0, 0}, Bytes(136, 0x44)})},
                          {"datafileshuge", Cat({{0x7F, 0x1F}, {0xFF, 0xFF, 0xFF, 0x7F}, Bytes(272, 0)})},
                          // the whole record, and the village ranking list short, whole and long
                          {"allcharinfo", {0xF6, 0}},
                          {"villagedata", Cat({{0x20, 0x1C}, {9, 0}})},
                          {"villagedatashort", Cat({{0x20, 0x1C}, {9}})},
                          {"villagedatalong", Cat({{0x20, 0x1C}, {24, 0}, Bytes(100, 0xFF)})},
                          // the inventory moves: slots in and out of range, a split's counts, an item
                          // thrown away whole and short, a pick-up with a negative id
                          {"moveitem", Cat({{0x2F, 0x01}, {15, 0, 16, 0}})},
                          {"moveitemfar", Cat({{0x2F, 0x01}, {0xFF, 0xFF, 2, 0}})},
                          {"exchangeitem", Cat({{0x31, 0x01}, {2, 0, 8, 0}})},
                          {"splititem", Cat({{0x55, 0x01}, {15, 0, 20, 0, 3, 0, 0, 0}})},
                          {"splitnegative", Cat({{0x55, 0x01}, {15, 0, 20, 0, 0xFF, 0xFF, 0xFF, 0xFF}})},
                          {"destroyitem", Cat({{0x90, 0x1C}, {15, 0, 0, 0}, Bytes(84, 0)})},
                          {"destroyshort", Cat({{0x90, 0x1C}, {15, 0, 0, 0}, Bytes(83, 0)})},
                          {"pickup", Cat({{0x34, 0x01}, {0x88, 0x13, 1, 0, 0, 0, 10, 0, 10, 0}})},
                          {"pickupnegative", Cat({{0x34, 0x01}, {0x88, 0x13, 0xFF, 0xFF, 0, 0, 10, 0, 10, 0}})},
                          // chat lines: a whisper and a party invitation by name, a GM command, a
                          // megaphone, a line without its end, a lead byte at the cut
                          {"chatwhisper", Cat({{0x75, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, Bytes{'/', 't', ' ', 'F', 'u', 'z', 'z', 'e', 'r', ' ', 'h', 'i', 0}})},
                          {"chatparty", Cat({{0x75, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, Bytes{'/', 'p', ' ', 'F', 'u', 'z', 'z', 'e', 'r', 0}})},
                          {"chatcommand", Cat({{0x75, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, Bytes{'/', 'l', 'i', 'm', 'i', 't', 'u', 's', 'e', 'r', ' ', '5', 0}})},
                          {"chatmegaphone", Cat({{0x75, 0}, {0, 0, 12, 0, 0, 0, 0, 0}, Bytes{'h', 'e', 'y', 0}})},
                          {"chatunterminated", Cat({{0x75, 0}, {0, 0, 1, 0, 7, 0, 0, 0}, Bytes(256, 'x')})},
                          {"chatleadcut", Cat({{0x75, 0}, {0, 0, 4, 0, 0, 0, 0, 0}, Bytes(254, 'a'), {0xB0, 0xA1, 0}})},
                          {"chatslashonly", Cat({{0x75, 0}, {0, 0, 1, 0, 0, 0, 0, 0}, {'/', 'T', 0}})},
                          // a hit and a shot of the sender at itself, whole and one byte short, and
                          // a magic shot
                          {"hit", Cat({{0x0B, 0x01}, {1, 0, 0, 0}, {1, 0, 0, 0}, Bytes(20, 0)})},
                          {"hitshort", Cat({{0x0B, 0x01}, {1, 0, 0, 0}, {1, 0, 0, 0}, Bytes(19, 0)})},
                          {"bullet", Cat({{0x0D, 0x01}, {1, 0, 0, 0, 3, 0, 0, 0}, Bytes(24, 0), {1, 0, 0, 0}, Bytes(28, 0)})},
                          {"bulletmagic", Cat({{0x0D, 0x01}, {1, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 0x10, 0x27}, Bytes(18, 0), {1, 0, 0, 0}, Bytes(28, 0)})},
                          {"bulletshort", Cat({{0x0D, 0x01}, Bytes(63, 1)})},
                          // the posts: candidacy for villages 0 and 100, an appointment whose name
                          // has no end, a residency letter and a resident's name without their ends
                          {"candidacy0", Cat({{0x50, 0x04}, {2, 0}})},
                          {"candidacy100", Cat({{0x50, 0x04}, {2, 100}})},
                          {"appoint", Cat({{0x4C, 0x04}, {2, 7, 0, 0}, {1, 0, 0, 0}, Bytes(20, 'n')})},
                          {"appoint100", Cat({{0x4C, 0x04}, {2, 100, 0, 0}, {1, 0, 0, 0}, Bytes(20, 'n')})},
                          {"residentletter", Cat({{0x67, 0x04}, {7, 0, 0, 0}, Bytes(20, 'l')})},
                          {"residentletter0", Cat({{0x67, 0x04}, {0, 0, 0, 0}, Bytes(20, 'l')})},
                          {"residentinfo", Cat({{0x70, 0x04}, {7, 0, 0, 0}, Bytes(20, 'r')})},
                          // the meeting: its chat line and proposal without their ends, the join,
                          // and the city-hall pages for villages 0 and 100
                          {"meetingchat", Cat({{0x97, 0x04}, {0x7F, 0, 0, 0}, Bytes(128, 'c')})},
                          {"meetingchatshort", Cat({{0x97, 0x04}, {0x7F, 0, 0, 0}, Bytes(3, 'c')})},
                          {"meetingjoin", Cat({{0x99, 0x04}})},
                          {"meetingsuggest", Cat({{0x8C, 0x04}, Bytes(20, 's')})},
                          {"ranklist0", Cat({{0x7E, 0x04}, {0, 0, 0, 0}})},
                          {"ranklist100", Cat({{0x7E, 0x04}, {100, 0, 0, 0}})},
                          {"onlineresidents100", Cat({{0x26, 0x1C}, {100, 0, 0, 0}})},
                          {"donate100", Cat({{0xA2, 0x04}, {100, 0, 0, 0}, {0, 0, 0, 0}, {0xA0, 0x86, 1, 0, 0, 0, 0, 0}})},
                          // private trade: an item offer whole and short, an acceptance of 10 bytes
                          {"tradeadditem", Cat({{0x1E, 0x15}, {6, 0, 0, 0, 1, 0, 0, 0, 15, 0, 0, 0}, Bytes(84, 0), {7, 0, 0, 0}})},
                          {"tradeadditemshort", Cat({{0x1E, 0x15}, {6, 0, 0, 0, 1, 0, 0, 0, 15, 0}, Bytes(80, 0)})},
                          {"tradeaccept", Cat({{0x2C, 0x15}, {6, 0, 0, 0, 1, 0, 0, 0, 3, 0}})},
                          // posts: a name without its end, group posts of count 0 and of 101 full names
                          {"postitem", Cat({{0xD0, 0x07}, Bytes(20, 'n'), {15, 0, 0, 0, 0x88, 0x13, 0, 0, 1, 0, 0, 0}})},
                          {"postgroupnone", Cat({{0xE5, 0x07}, Bytes(2000, 0), {15, 0, 0, 0, 0x88, 0x13, 0, 0, 0, 0, 0, 0}})},
                          {"postgroupfull", Cat({{0xE5, 0x07}, Bytes(2020, 'n'), {15, 0, 0, 0, 0x88, 0x13, 0, 0, 1, 0, 0, 0}})},
                          // the village markets' lists and buys: a band past 6, a page far out, the
                          // orders meant for the asker, a named summon sale whose name has no end
                          {"horselist", Cat({{0x38, 0x08}, {1, 0, 0, 0, 7, 0, 0, 0}})},
                          {"horsebuy", Cat({{0x3C, 0x08}, {100, 0, 0, 0, 0x59, 2, 0, 0}})},
                          {"realestatelist", {0x9C, 0x08}},
                          {"realestatebuy", Cat({{0xA0, 0x08}, {10, 0, 0, 0}, Bytes(8, 0)})},
                          {"summonlist", Cat({{0x00, 0x09}, {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 0, 0, 0, 0}})},
                          {"summonlistmine", Cat({{0x00, 0x09}, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}})},
                          {"summonsell", Cat({{0x02, 0x09}, Bytes(8, 0), {0x80, 0x96, 0x98, 0, 0, 0, 0, 0}, Bytes(20, 'n'), {2, 0, 0, 0}})},
                          {"summonbuy", Cat({{0x04, 0x09}, {0xE8, 3, 0, 0}})},
                          {"heroelist", Cat({{0x90, 0x0A}, {5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}})},
                          {"herobuy", Cat({{0x94, 0x0A}, {0xE8, 3, 0, 0}})},
                          // the market: a list with a price ceiling, a sale and a buy of whole orders
                          {"marketlist", Cat({{0x79, 0x05}, {0xB8, 0x0B, 0, 0, 0, 0, 0, 0}, {0xE8, 3, 0, 0, 0, 0, 0, 0}})},
                          {"marketsell", Cat({{0x7B, 0x05}, {0, 0, 3, 0}, Bytes(4, 0), {0x64, 0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0}, Bytes(8, 0), {0xB8, 0x0B, 10, 0}, Bytes(88, 0)})},
                          {"marketbuy", Cat({{0x7C, 0x05}, {4, 0, 3, 0}, {0x59, 2, 0, 0}, {0x2C, 1, 0, 0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF}, Bytes(100, 0)})},
                          // the stock orders: a sell and a buy of village 9, a distribution, an
                          // exchange whose texts have no end
                          {"stocksell", Cat({{0x18, 0x05}, {0, 0, 1, 0}, Bytes(4, 0), {100, 0, 0, 0, 0, 0, 0, 0}, {30, 0, 0, 0}, Bytes(92, 0), {9, 0, 0, 0}, Bytes(4, 0)})},
                          {"stockbuy", Cat({{0x19, 0x05}, {0, 0, 1, 0}, Bytes(4, 0), {100, 0, 0, 0, 0, 0, 0, 0}, {0xE9, 3, 0, 0}, Bytes(92, 0), {9, 0, 0, 0}, Bytes(4, 0)})},
                          {"stockdistribution", Cat({{0x26, 0x05}, {0, 0, 0, 0}, {9, 0, 0, 0}, {100, 0, 0, 0}, Bytes(4, 0), {1, 0, 0, 0, 0, 0, 0, 0}})},
                          {"stockexchange", Cat({{0x2C, 0x05}, {9, 0, 0, 0}, {200, 0, 0, 0}, {3, 0, 0, 0}, Bytes(40, 'p')})},
                          // a guild's status points: a negative value beside a large one, and cut short
                          {"guildstatus", Cat({{0x6C, 0x0B}, {10, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF}, Bytes(24, 0)})},
                          {"guildstatusshort", Cat({{0x6C, 0x0B}, Bytes(31, 1)})},
                          // a guild war's consent with unended names, and a vote for candidates 20 and -1
                          {"guildwarconsent", Cat({{0x88, 0x0B}, {1, 0, 0, 0, 4, 0, 0, 0, 47, 0, 0, 0, 1, 0, 0, 0},
                                                   Bytes(16, 'h'), {2, 0, 0, 0}, Bytes(16, 'a')})},
                          {"votekingvote", Cat({{0x4E, 0x18}, {20, 0}})},
                          {"votekingvotenegative", Cat({{0x4E, 0x18}, {0xFF, 0xFF}})},
                          // rent conditions (house, land: village, rent 20,000, a term), a horse led into
                          // a stable whole and cut, the party's day and a hall hour
                          {"houseterms", Cat({{0xDC, 0x05}, {7, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x4E, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
                                              Bytes(4, 0)})},
                          {"landterms", Cat({{0xC4, 0x09}, {7, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x4E, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0},
                                             Bytes(4, 0)})},
                          {"puthorse", Cat({{0xF0, 0x05}, {7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 9, 0}})},
                          {"puthorseshort", Cat({{0xF0, 0x05}, {7, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0, 9}})},
                          {"partyreserve", Cat({{0x28, 0x0A}, {0xDA, 0x07, 4, 0, 1, 0, 10, 0, 0, 0}, Bytes(128, 'p')})},
                          {"partyhall", Cat({{0x3B, 0x0A}, {0xDA, 0x07, 4, 0, 1, 0, 10, 0, 0, 0}, Bytes(128, 'h'),
                                             {0, 0, 4, 0, 0, 0, 9, 0}, Bytes(10, 0xFF)})},
                          // a make with a partner, the enchant window's slots (one out of range) and its
                          // show to a partner, crystals out of an item and a big box opened with its key
                          {"makeitem", Cat({{0x2C, 0x01}, {0x10, 0x19, 1, 0, 2, 0, 1, 1}})},
                          {"enchantslots", Cat({{0x4D, 0x01}, {20, 0, 0, 0, 80, 0, 0, 0}, Bytes(20, 0)})},
                          {"showenchant", Cat({{0x50, 0x01}, {20, 0, 0, 0, 21, 0, 0, 0}, Bytes(16, 0), {1, 0, 0, 0}})},
                          {"removecrystal", Cat({{0x83, 0x1F}, {20, 0, 0, 0}, Bytes(84, 0), {21, 0}, Bytes(10, 0),
                                                 {0x0B, 0x07, 1, 0}, Bytes(416, 0), {1, 0, 0, 0, 0}})},
                          {"openbigbox", Cat({{0x66, 0x01}, {20, 0, 0, 0}, {0x40, 0x1F, 1, 0}, Bytes(80, 0), {21, 0, 0, 0},
                                              {0xB1, 0x1F, 1, 0}, Bytes(80, 0)})},
                          {"mixcrystal", Cat({{0x81, 0x1F}, {20, 0, 0, 0}, Bytes(84, 0), {0, 0, 22, 0}, Bytes(8, 0),
                                              Bytes(84, 0), {0xE6, 0x14, 1, 0}, Bytes(80, 0), Bytes(252, 0)})},
                          // a shop opened with counts and prices at their limits and one past, and
                          // searches of a selling and a buying shop with and without a bound
                          {"shopopen", ShopOpenSeed(100000000000)},
                          {"shopopenpastcap", ShopOpenSeed(100000000001)},
                          {"shopopennegative", ShopOpenSeed(-1)},
                          {"shopsearchsell", ShopSearchSeed(2, 1000)},
                          {"shopsearchbuy", ShopSearchSeed(1, 0)},
                          {"shopsearchnegative", ShopSearchSeed(3, -1)},
                          // the answers to offers: a party accept, a friend accept with an unended name,
                          // the duel's agree and defeat, an empire join; each names its asker
                          {"partyaccept", Cat({{0xAA, 0x16}, {0xE9, 0x03, 0, 0}})},
                          {"partyacceptshort", Cat({{0xAA, 0x16}, {0xE9, 0x03, 0}})},
                          {"friendaccept", Cat({{0x3A, 0x18}, {1, 0, 0, 0, 0xE9, 0x03, 0, 0, 1, 0, 0, 0}, Bytes(20, 'f')})},
                          {"duelagree", Cat({{0xCA, 0x1F}, {6, 0, 0, 0, 1, 0, 0, 0}})},
                          {"dueldefeat", Cat({{0xCA, 0x1F}, {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}})},
                          {"empirejoin", Cat({{0x19, 0x1F}, {0, 0, 0, 0, 0xE9, 0x03, 0, 0, 7, 0, 0, 0}})},
                          // a summon's points one at a time and all at once (a negative value, a
                          // total past the points), an evolution of each mode, and the horse items
                          {"summonpoint", Cat({{0xC4, 0x1B}, {1, 0, 0, 0, 7, 0, 0, 0, 0x5C, 0x04, 1, 0}})},
                          {"summonpoints", Cat({{0xC4, 0x1B}, {1, 0, 0, 0, 7, 0, 0, 0}, {1, 0, 0xFF, 0xFF, 2, 0, 0, 0},
                                                {0, 0, 0, 0, 0x10, 0x27, 0, 0}})},
                          {"summonpointsshort", Cat({{0xC4, 0x1B}, {1, 0, 0, 0, 7, 0, 0, 0}, {1, 0, 2, 0}})},
                          {"summonevolve", Cat({{0xC8, 0x1B}, {1, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}})},
                          {"summondevolve", Cat({{0xC8, 0x1B}, {1, 0, 0, 0, 7, 0, 0, 0, 0x8F, 0x01, 0, 0, 1, 0, 0, 0}})},
                          {"summontransform", Cat({{0xC8, 0x1B}, {1, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 2, 0}})},
                          {"horsereset", {0x9B, 0x1A}},
                          {"horsepoint", Cat({{0x9C, 0x1A}, {3}})},
                          {"horsepointbad", Cat({{0x9C, 0x1A}, {0xFF}})},
                          {"horsetype", Cat({{0x9D, 0x1A}, {9}})},
                          {"horsetypebad", Cat({{0x9D, 0x1A}, {0xFF}})},
                          {"horseitem", {0xA2, 0x1A}},
                          // the quests: a claim with a pick past the six items, a close of type 42, a
                          // condition report cut short; a hunting quest taken double; a gacha draw
                          {"queststate", Cat({{0x44, 0x16}, {16, 0, 0x2D, 1, 40, 0, 6, 0}})},
                          {"questclose", Cat({{0x44, 0x16}, {42, 0, 0xFF, 0x7F, 50, 0}})},
                          {"questcondition", Cat({{0x46, 0x16}, {0, 0, 0, 0, 5}})},
                          {"dailyquest2take", Cat({{0x8C, 0x1F}, {1, 0, 1, 0, 77, 0, 30, 0}, Bytes(44, 0xFF), {1}, Bytes(11, 0)})},
                          {"gachadraw", Cat({{0xF6, 0x1A}, {4, 0, 0, 0}})},
                          // a world-money sell order whose fee leaves 64 bits, a trade-server sell
                          // order from slot 15, a mall product list of category "A" and a storage
                          // item asked with options of its own
                          {"worldmoneysell", Cat({{0xED, 0x1C}, {100, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0x40}})},
                          {"tradeserversell", Cat({{0x4C, 0x1D}, {0x88, 0x13, 5, 0}, Bytes(80, 0), {15, 0, 0, 0},
                                                   {0xE7, 3, 0, 0, 0, 0, 0, 0}})},
                          {"mallproductlist", Cat({{0xA5, 0x1A}, {10, 0, 0, 0, 61, 0, 0, 0, 'A', 0, 0, 0, 1, 0, 0, 0}})},
                          {"mallgetitem", Cat({{0x94, 0x1A}, {77, 0, 0, 0, 8, 0, 0, 0}, {0x88, 0x13, 2, 0}, Bytes(80, 0),
                                               {9, 0, 9, 0, 9, 0, 9, 0, 9, 0, 9, 0}})},
                          // a map warp paid with money, an elixir used, a desk rating and a MofuMofu hour
                          {"warpmap", Cat({{0x97, 0x1A}, {3, 0, 0, 0}, Bytes(4, 0), {0xF4, 1}, Bytes(6, 0), {1}, Bytes(7, 0)})},
                          {"elixirset", Cat({{0xEF, 0x1F}, {0x42, 0x35, 0, 0, 20, 0, 0, 0, 0xE5, 0x0A, 0, 0, 21, 0, 0, 0},
                                             {0x10, 0x0E, 0, 0}, Bytes(4, 0), {3}, Bytes(15, 0), {1, 0, 0, 0}})},
                          {"qnarating", Cat({{0xE0, 0x1F}, {1, 0, 0, 0, 0xED, 0x03, 0, 0}})},
                          {"mofureserve", Cat({{0x14, 0x1E}, {0xEE, 0x07, 1, 0, 2, 0, 3, 0}})}};
             Seeds s;
             for (const auto& [label, message] : one) s.push_back({label, Cat({{0}, message})});
             for (auto& [label, talk] : ServerConversations()) s.push_back({label, Cat({{0x80}, talk})});
             return s;
         }},
        {"fuzz_cashitem_list",
         [](const fs::path&) {
             const std::string headers = "unique\tname\n\n\n\n\n\n";
             std::string many = headers;
             for (int i = 1; i <= 300; ++i) many += std::to_string(i) + "\tx\r\n";
             return Seeds{{"list", Text(headers + "13600\tcash potion\r\n 7850 \tbox\n")},
                          {"bad", Text(headers + "abc\n-4\n70000\n12x\n\t\n")},
                          {"many", Text(many)},
                          {"long", Text(headers + std::string(1100, '9') + "\n")}};
         }},
        {"fuzz_serversettings",
         [](const fs::path&) {
             return Seeds{{"file", Text("# the world\ndb-address 10.0.0.5\ndb-port 9100 # five\nstop-wait 250\n")},
                          {"args", Text(std::string("--users\0" "50\0--client-port\0" "0", 26))},
                          {"bad", Text("db-port 70000\nusers\nx y z\n")}};
         }},
        {"fuzz_startuptables",
         [](const fs::path&) {
             // the target's input: the table's pick, then the table's text (bit 7 of the pick: the
             // file as it is); each table as the sample server folder has it, its text whole and cut
             // in half
             Seeds seeds;
             const fs::path back = fs::current_path();
             std::string dir = (fs::temp_directory_path() / "vardun-seed-tables-XXXXXX").string();
             if (!mkdtemp(dir.data())) return seeds;
             fs::current_path(dir);
             testsupport::WriteSampleServerFolder();
             for (int i = 0; i < fuzzserver::kStartupTableCount; ++i) {
                 std::vector<uint8_t> file;
                 if (!platform::ReadWholeFile(fuzzserver::kStartupTables[i], file)) continue;
                 const std::string name = "table" + std::to_string(i);
                 seeds.push_back({name + "_file", Cat({{static_cast<UI8>(i | 0x80)}, file})});
                 std::unique_ptr<UI8[]> body;
                 UI32 length = 0;
                 if (!LoadNCRFileAlloc(fuzzserver::kStartupTables[i], body, length)) {
                     body = std::make_unique<UI8[]>(file.size() + 1);
                     std::copy(file.begin(), file.end(), body.get());
                     length = static_cast<UI32>(file.size());
                 }
                 seeds.push_back({name, Cat({{static_cast<UI8>(i)}, Bytes(body.get(), body.get() + length)})});
                 seeds.push_back({name + "_half", Cat({{static_cast<UI8>(i)}, Bytes(body.get(), body.get() + length / 2)})});
             }
             fs::current_path(back);
             std::error_code ec;
             fs::remove_all(dir, ec);
             // the tables the sample folder leaves out, with a few rows of their own
             auto table = [](const char* file, const std::string& text) {
                 for (int i = 0; i < fuzzserver::kStartupTableCount; ++i)
                     if (std::string(fuzzserver::kStartupTables[i]) == file) return Cat({{static_cast<UI8>(i)}, TableText(text)});
                 return Bytes{};
             };
             seeds.push_back({"events", table("Data/EventStructure.txt",
                                              "events\n<data>\nkey\titems\tvalue1\tvalue2\n1\t5000(1)+5100(2)+5300(3)\t10\t20\n"
                                              "2\tNULL(0)\t0\t0\n3\t 5020 ( 10 )+99999999999(1)\t-1\t40000\n")});
             seeds.push_back({"dungeon", table("Data/GuildDungeonItem.txt",
                                               "dungeon\n<data>\nkey\tvalue\tlimit\titem\tlimit\titem\n1\t5\t100\t5000\t200\t5100\n")});
             return seeds;
         }},
        {"fuzz_servertables",
         [](const fs::path&) {
             // the target's input: the table's pick, then its text
             auto table = [](UI8 pick, const std::string& text) { return Cat({{pick}, Text(text)}); };
             std::string gacha = "<data>\nrow1\t\t\t\trow2\t\t\t\trow3\n";
             for (int line = 0; line < 9; ++line)
                 for (int r = 0; r < 3; ++r)
                     gacha += std::to_string(7000 + 100 * r + line) + "\t1\t0\t" + (line == 8 ? "120" : "110") + (r < 2 ? "\t" : "\n");
             return Seeds{{"gacha", table(0, gacha)},
                          {"create", table(1, "<data>\nitem\tcount\n5000\t1\n5010\t3\n")},
                          {"recommend", table(2, "<data>\nlevel\titem\tcount\ttext\n10\t5000\t1\t8931\n")},
                          {"boxes", table(3, "<data>\nlist\titem\tcount\tweight\tdays\tvalue\n1\t5000\t1\t50\t0\t0\n")},
                          {"gates", table(4, "<data>\nv\tn\tname\tobj\tmap\tx\ty\tdest\tdx\tdy\n1\t2147483647\t10\t900\t1\t2\t2\t2\t3\t4\n")},
                          {"godhand", table(5, "<data>\nitem\tcount\trate\tnotice\n5000\t1\t2147483647\t1\n5010\t1\t5\t0\n")}};
         }},
        {"fuzz_smalltables",
         [](const fs::path&) {
             // the target's input: 1 for the rank marks, 0 for the emoticons, then the table
             auto table = [](UI8 pick, const std::string& utf8) { return Cat({{pick}, TableText(utf8)}); };
             return Seeds{{"marks", table(1, "<data>\nnumber\ttitle\tgroup\n0\tChief\t1\n1\tElder\t2\n")},
                          {"marks_cut", table(1, "<data>\nnumber\ttitle\tgroup\n0\tChi")},
                          {"emoticons", table(0, "<data>\nn\tname\tcode\tfirst\tcount\thold\n0\tSmile\t01a\t0\t4\t2\n")},
                          {"emoticons_wrong", table(0, "<data>\nn\tname\n0\tSmile\tx\ty\n\t\t\t\t\t\t\t\n")}};
         }},
        {"fuzz_cursor",
         [](const fs::path&) {
             using namespace testsupport;
             Seeds s;
             AniFixture plain;
             for (UI32 rgb : {0xFF0000u, 0x00FF00u, 0x0000FFu}) plain.icons.push_back(IconFile(SolidIcon(rgb)));
             plain.rate = 6;
             s.push_back({"ani32", plain.Bytes()});
             AniFixture depths;
             for (int bits : {1, 4, 8, 24}) depths.icons.push_back(IconFile(SolidIcon(0x2040C0u, bits, 9, 5), bits != 8));
             depths.sequence = {3, 0, 2, 1, 0};
             depths.rates = {1, 2, 3, 4, 5};
             s.push_back({"anidepths", depths.Bytes()});
             s.push_back({"cur", IconFile(SolidIcon(0x808080u, 32, 6, 6))});
             s.push_back({"ico", IconFile(SolidIcon(0x101010u, 8, 3, 3), false)});
             return s;
         }},
        {"fuzz_frontmessages",
         [](const fs::path&) {
             // the target's input: the net state, the message type (2 bytes), then the body
             Bytes result(107, 0);
             result[0] = 4;   // result code 4
             result[28] = 1;  // block kind 1 at offset 33
             Bytes refused(107, 0);
             refused[103] = refused[104] = refused[105] = refused[106] = 0xFF;
             Bytes world(2 + 428, 0);
             world[0] = 1;
             return Seeds{{"key", {2, 0x30, 0x75, 0, 0, 17, 0, 34}},
                          {"loginresult", Cat({{2, 0xE8, 0x03}, result})},
                          {"refused", Cat({{2, 0xE8, 0x03}, refused})},
                          {"worldlist", Cat({{4, 0xEA, 0x03}, world})},
                          {"worldstatus", {5, 0x2A, 0x23, 1, 0, 1, 0, 2, 0, 3, 0}},
                          {"weblogin", Cat({{1, 0xEF, 0x03}, Bytes(44, 'a')})},
                          {"unknown", {1, 0x99, 0x10}}};
         }},
        {"fuzz_questfiles",
         [](const fs::path&) {
             auto text = [](UI8 pick, const std::string& body) {
                 Bytes b{pick};
                 b.insert(b.end(), body.begin(), body.end());
                 return b;
             };
             std::string quest;
             for (int n = 1; n <= 37; ++n) {
                 const char* line = n == 6 ? "7" : n == 15 ? "Condition QUEST_CLEAR_COND_ITEM" : n == 17 ? "5030 3"
                                  : n == 21 ? "100 1 5 0 0 0 0 0 0" : n == 25 ? "5030 1 0" : n == 33 ? "-5 0 0 0"
                                  : n == 37 ? "1 2" : "-";
                 quest += std::string(line) + "\r\n";
             }
             const Bytes list = Table("quests/NamingQuest.txt");
             const Bytes levels = Table("quests/NamingLevels.txt");
             return Seeds{{"list", text(0, "a\nb\nc\nd\ne\nf\ng\nh\n0 100\n31 131\n40 1\n")},
                          {"quest", text(1, quest)},
                          {"naminglist", Cat({{2}, list})},
                          {"naminglevels", Cat({{3}, levels})}};
         }},
        {"fuzz_villageinfo",
         [](const fs::path&) { return Seeds{{"villages", Table("villages/VillageInfoE.txt")}}; }},
        {"fuzz_eventfiles",
         [](const fs::path&) {
             return Seeds{{"period", Cat({{0}, Table("events/EventTimePeriod.txt")})},
                          {"week", Cat({{1}, Table("events/EventTimeWeek.txt")})},
                          {"shot", Cat({{2}, Table("events/EventTimeShot.txt")})},
                          {"maps", Cat({{3}, Table("events/EventMapInfo.txt")})},
                          {"country", Cat({{4}, Table("events/CountryInfo.txt")})}};
         }},
        {"fuzz_datatable",
         [](const fs::path&) {
             Seeds s;
             const char* const tables[] = {"NLib/SampleKinds.txt", "items/folder/Sword/data.txt",
                                           "items/totals/SetItemInfo.txt", "kinds/CharItemInfoK.txt",
                                           "menus/OpeningBanner.txt"};
             UI8 control = 0;
             for (const char* t : tables) {
                 const Bytes table = Table(t);
                 s.push_back({"table", Cat({{control}, table})});
                 s.push_back({"container", Cat({{static_cast<UI8>(control + 0x18)}, BuildNCRImage(table.data(), table.size())})});
                 control = static_cast<UI8>(control + 0x21);
             }
             return s;
         }},
        {"fuzz_magicdata",
         [](const fs::path&) {
             const Bytes table = Table("combat/Magic_Staff.txt");
             return Seeds{{"staff", table}, {"cut", Bytes(table.begin(), table.begin() + static_cast<long>(table.size() / 2))}};
         }},
        {"fuzz_magichits",
         [](const fs::path&) {
             // a target record, a ring record cut short, an over-long record
             auto record = [](SI32 code, UI16 length) {
                 Bytes b = {static_cast<UI8>(length & 0xFF), static_cast<UI8>(length >> 8)};
                 Bytes body(length, 0);
                 if (length >= 12) std::memcpy(body.data() + 8, &code, sizeof code);
                 b.insert(b.end(), body.begin(), body.end());
                 return b;
             };
             Bytes all = record(35001, 24);
             const Bytes cut = record(35002, 28), longOne = record(35003, 300);
             all.insert(all.end(), cut.begin(), cut.end());
             all.insert(all.end(), longOne.begin(), longOne.end());
             return Seeds{{"records", all}, {"cut", cut}};
         }},
        {"fuzz_datatextformat",
         [](const fs::path&) {
             // every text of the fixtures that carries a format
             std::set<std::string> texts;
             for (const auto& e : fs::recursive_directory_iterator(g_fixtures)) {
                 if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
                 for (const std::string& line : DataLines(fs::relative(e.path(), g_fixtures).string()))
                     for (const std::string& cell : Cells(line))
                         if (cell.find('%') != std::string::npos) texts.insert(cell);
             }
             Seeds s;
             for (const std::string& t : texts) s.push_back({"text", Text(t)});
             return s;
         }},
        {"fuzz_dialogpos",
         [](const fs::path&) {
             return Seeds{{"positions", Raw("NLib/DLGPOS1024.dat")},
                          {"longline", Text("4 5 6" + std::string(260, ' ') + "8 9\r\n1 2 3\r\n")}};
         }},
        {"fuzz_patchlist",
         [](const fs::path&) {
             // a 1003 body: the count, then version, size, digest, address length and address
             Bytes one{1, 0, 101, 0, 0, 0, 16, 0, 0, 0};
             one.resize(one.size() + 16, 7);
             one.insert(one.end(), {14, 0});
             for (char c : std::string("http://h/a.zip")) one.push_back(static_cast<UI8>(c));
             return Seeds{{"one", one}, {"empty", {0, 0}}, {"cut", {2, 0, 101, 0}}};
         }},
        {"fuzz_patchwalk",
         [](const fs::path& out) {
             // even: the patch server's stream (its key message, then a list of version 101); odd: a
             // patch archive
             const Bytes key{10, 0, 0, 0x30, 0x75, 0, 0, 0x21, 0, 0x43};
             Bytes body{1, 0, 101, 0, 0, 0, 16, 0, 0, 0};
             body.resize(body.size() + 16, 7);
             body.insert(body.end(), {14, 0});
             for (char c : std::string("http://h/a.zip")) body.push_back(static_cast<UI8>(c));
             const UI16 size = static_cast<UI16>(5 + body.size());
             const Bytes list = Cat({{static_cast<UI8>(size & 0xFF), static_cast<UI8>(size >> 8), 0, 0xEB, 0x03}, body});
             const Bytes other{5, 0, 0, 9, 0};
             const Bytes walk = Zip(out / "seed.zip", {{"Data/Old.txt", "new"}, {"Map/Village/New.txt", "x"}, {"Version.dat", "101"}});
             return Seeds{{"exchange", Cat({{0}, key, list})},
                          {"passedover", Cat({{0}, key, other, list})},
                          {"keyonly", Cat({{0}, key})},
                          {"patch", Cat({{1}, walk})},
                          {"patch_cut", Cat({{1}, Bytes(walk.begin(), walk.begin() + walk.size() * 2 / 3)})},
                          {"patch_climb", Cat({{1}, Zip(out / "seed.zip", {{"Data/A.txt", "a"}, {"../Outside.txt", "x"}})})},
                          {"patch_folders", Cat({{1}, Zip(out / "seed.zip", {{"data/", ""}, {"data/old.txt", "n"}, {"New/Deep/B.txt", "b"}})})}};
         }},
        {"fuzz_dbkept",
         [](const fs::path&) {
             // odd: the file as the stop writes it; even: the same without its check
             auto request = [](UI16 type, UI16 charId, size_t size) {
                 Bytes r(size, 0x11);
                 r[0] = static_cast<UI8>(size & 0xFF), r[1] = static_cast<UI8>(size >> 8), r[2] = 0;
                 r[3] = static_cast<UI8>(type & 0xFF), r[4] = static_cast<UI8>(type >> 8);
                 r[5] = 0, r[6] = static_cast<UI8>(charId & 0xFF), r[7] = static_cast<UI8>(charId >> 8);
                 return r;
             };
             sDBKept kept;
             kept.uiRun = 7;
             kept.uiNext[0] = 12;
             kept.uiNext[2] = 4;
             kept.requests = {{0, 10, 4242, request(1001, 3, 40)},
                              {0, 11, 4242, request(1010, 3, 12)},
                              {2, 3, 0, request(5027, 0, 8)},
                              {2, 0, 77, request(1001, 9, 40)}};
             const Bytes whole = FormatDBKept(kept);
             const Bytes empty = FormatDBKept(sDBKept{});
             return Seeds{{"kept", Cat({{1}, whole})},
                          {"kept_open", Cat({{0}, Bytes(whole.begin(), whole.end() - 4)})},
                          {"empty", Cat({{1}, empty})},
                          {"empty_open", Cat({{0}, Bytes(empty.begin(), empty.end() - 4)})}};
         }},
        {"fuzz_patchentry",
         [](const fs::path&) {
             return Seeds{{"file", Text("Data\\ItemInfo.txt")},     {"folder", Text("map/village/")},
                          {"climb", Text("a/../../etc")},             {"download", Text("DOWNLOAD /x")},
                          {"drive", Text("c:\\windows")},           {"blank", Text("a/.. /b")}};
         }},
        {"fuzz_serverip",
         [](const fs::path&) {
             // the selector: high bit a container, next bit the launcher's buffer, else a small one
             return Seeds{{"plain", Cat({{0x40}, Text("127.0.0.1\r\n")})},
                          {"container", Cat({{0xC0}, Text("  front.example 5700\n")})},
                          {"small", Cat({{0x03}, Text("192.168.100.200")})},
                          {"long", Cat({{0x40}, Text(std::string(300, 'h'))})}};
         }},
        {"fuzz_patchfiles",
         [](const fs::path&) {
             // the selector: 0 the texts, 1 the notes, 2 the view addresses, 3 the background bitmap
             Bytes bmp(54 + 8, 0);
             bmp[0] = 'B';
             bmp[1] = 'M';
             bmp[10] = 54;
             bmp[14] = 40;
             bmp[18] = 2;
             bmp[22] = 1;
             bmp[28] = 24;
             return Seeds{{"texts", Cat({{0}, {0xFF, 0xFE, '1', 0, '\t', 0, 'A', 0, '\r', 0, '\n', 0}})},
                          {"notes", Cat({{1}, Text("one\r\ntwo\nthree")})},
                          {"views", Cat({{2}, Text("http://a/\r\nhttp://b/")})},
                          {"bitmap", Cat({{3}, bmp})}};
         }},
        {"fuzz_clientsession",
         [](const fs::path&) {
             // plain requests the target codes (bit 7 of the first byte), and a coded stream as it is
             auto request = [](UI16 type, Bytes body) {
                 Bytes m(5, 0);
                 SetPacketSize(m.data(), static_cast<UI16>(5 + body.size()));
                 SetPacketType(m.data(), type);
                 return Cat({m, body});
             };
             return Seeds{{"plain", Cat({{0x85, 0x10, 0x20}, request(2, Bytes(48, 0x61)), request(20, Bytes(4, 1)),
                                         request(3, {}), request(5705, Bytes(12, 0))})},
                          {"plainlong", Cat({{0xFF, 0x33, 0x44}, request(20, Bytes(11001, 7))})},
                          {"coded", Cat({{0x03, 0x10, 0x20}, CodedStream(0x10, 0x20, true)})}};
         }},
        {"fuzz_framing",
         [](const fs::path&) {
             return Seeds{{"ring70001", Cat({{3, 0x10, 0x20, 0x00}, CodedStream(0x10, 0x20, true)})},
                          {"ring300", Cat({{2, 0xFA, 0x07, 0x45}, CodedStream(0xFA, 0x07, false)})},
                          {"ring64", Cat({{1, 1, 2, 0x09}, Hex("records/msg347.hex")})}};
         }},
        {"fuzz_itembackup",
         [](const fs::path&) {
             // whole backups (hundreds of kilobytes) are only copied; the checks are on the header
             const Bytes header = Hex("items/economy/backup_header.hex");
             return Seeds{{"statistics", Cat({{0}, header})},
                          {"enchant", Cat({{1}, header})},
                          {"bookbox", Cat({{2}, Raw("items/economy/BookBox.txt")})}};
         }},
        {"fuzz_itembitmap",
         [](const fs::path&) {
             Seeds s;
             for (UI16 bpp : {1, 4, 8, 16, 24, 32}) s.push_back({"bmp" + std::to_string(bpp), Bitmap(bpp, 5, 3)});
             // the target's own header from six bytes: depth, palette, width, height, flip, gap
             Bytes pixels(96);
             for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<UI8>(i * 13);
             s.push_back({"wrapped8", Cat({{2, 16, 3, 2, 0, 0}, pixels})});
             s.push_back({"wrapped24", Cat({{4, 0, 4, 3, 1, 2}, pixels})});
             return s;
         }},
        {"fuzz_shop_record",
         [](const fs::path&) {
             const Bytes shop = ShopRecord();
             Bytes body(8, 0);
             body.insert(body.end(), shop.begin(), shop.end());
             Bytes make = body;
             make[8] = 3;  // a make shop
             return Seeds{{"sell", body}, {"make", make}, {"short", Bytes(body.begin(), body.begin() + 100)}};
         }},
        {"fuzz_itemexplain",
         [](const fs::path&) {
             const Bytes item = Hex("items/item84.hex");
             if (item.size() != sizeof(cltItem)) throw std::runtime_error("items/item84.hex is not one item record");
             return Seeds{{"plain", Cat({item, {0}})}, {"flags", Cat({item, {0x37}})}};
         }},
        {"fuzz_itemfiles",
         [](const fs::path&) {
             // the target's loaders, in its order, and the folder whose data file each one reads
             const char* const folders[] = {"Sword", "Spear", "Staff", "Axe",   "Bow",  "Gun", "Armour", "Helmet",
                                            "Belt",  "Neck",  "Shoes", "Ring", "Dress", "Hat", "Bag",    "Mantle"};
             Seeds s;
             UI8 pick = 0;
             for (const char* f : folders)
                 s.push_back({f, Cat({{pick++}, Table(std::string("items/folder/") + f + "/data.txt")})});
             s.push_back({"all-columns", Cat({{200}, Table("items/folder/Heal/data.txt")})});
             return s;
         }},
        {"fuzz_itemmessages",
         [](const fs::path&) {
             Seeds s;
             for (const char* m : {"records/msg7210.hex", "records/msg347.hex"}) {
                 const Bytes msg = Hex(m);
                 s.push_back({"body", Bytes(msg.begin() + 5, msg.end())});
             }
             return s;
         }},
        {"fuzz_layout",
         [](const fs::path&) {
             // the fixture layout, and lines at the limits: a 5,000-byte line, 101 entries, no last line end
             const Bytes fixture = Raw("interface/DLG_Fixture.ddf");
             std::string limits = "button>button,Long," + std::string(4090, 'x') + ",7,\r\n";
             for (int i = 0; i < 101; ++i) limits += "statictext>statictext;s" + std::to_string(i) + ";1;2;3;4;;\n";
             limits += "button>button,tail,";
             return Seeds{{"fixture", fixture}, {"fixture-odd", Cat({{1}, fixture})}, {"limits", Text(limits)}};
         }},
        {"fuzz_keystore", [](const fs::path& out) { return Seeds{{"values", KeyValueFile(out)}}; }},
        {"fuzz_kindinfo",
         [](const fs::path&) {
             Seeds s;
             for (const std::string& line : DataLines("kinds/CharItemInfoK.txt"))
                 s.push_back({"drops", Text(Cells(line).back())});
             for (const std::string& line : DataLines("kinds/KindInfo_BossItem.txt"))
                 s.push_back({"name", Text(Cells(line).front())});
             return s;
         }},
        {"fuzz_oggmusic",
         [](const fs::path&) {
             return Seeds{{"mono", testsupport::EncodeOggTone(1, 22050, 2205)},
                          {"stereo", testsupport::EncodeOggTone(2, 44100, 441)},
                          {"silence", testsupport::EncodeOggTone(1, 8000, 0)}};
         }},
        {"fuzz_leveltables",
         [](const fs::path&) {
             const Bytes levels = Raw("levels/LevelUpExp.dat");
             const Bytes fame = Raw("levels/LevelUpFame.dat");
             return Seeds{{"levels", Cat({{0}, levels})},
                          {"levels-container", Cat({{0}, BuildNCRImage(levels.data(), levels.size())})},
                          {"fame", Cat({{1}, fame})},
                          {"fame-container", Cat({{1}, BuildNCRImage(fame.data(), fame.size())})},
                          {"rewards", Cat({{2}, Table("levels/LevelUpRewardK.txt")})}};
         }},
        {"fuzz_mapfile",
         [](const fs::path&) {
             return Seeds{{"v1", MapFile(1, 3, 2, false, 0, 0)},
                          {"v2", MapFile(2, 4, 3, true, 4, 3)},
                          {"v2-other-terrain", MapFile(2, 4, 3, true, 6, 2)},
                          {"v2-no-terrain", MapFile(2, 2, 2, false, 0, 0)}};
         }},
        {"fuzz_palette",
         [](const fs::path&) {
             Bytes pal(PALETTE_FILE_BYTES);
             for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<UI8>((i / 3 + 21 * (i % 3)) % 64);
             return Seeds{{"pal", pal}, {"short", Bytes(pal.begin(), pal.end() - 1)}};
         }},
        {"fuzz_setiteminfo",
         [](const fs::path&) {
             return Seeds{{"totals", Table("items/totals/SetItemInfo.txt")},
                          {"folder", Table("items/folder/SetItemInfo.txt")}};
         }},
        {"fuzz_soundconfig",
         [](const fs::path&) {
             // the start's full-screen byte, then the file
             const Bytes file = Raw("NLib/SoundConfig.dat");
             return Seeds{{"windowed", Cat({{0}, file})},
                          {"fullscreen", Cat({{1}, file})},
                          {"short", Cat({{0}, Text("1 1 0 1 0")})},
                          {"words", Cat({{0}, Text("1 0 1 x 1 1\n2 2")})}};
         }},
        {"fuzz_startupfiles",
         [](const fs::path&) {
             const std::string settings = "1 1 0 1 1 0 1 0 0 1 0 1 0 2 0 1 4 9 1 0 0 0 1 0 0 0 0 ";
             const Bytes mode = Text("2 1 1");
             return Seeds{{"gamemode", Cat({{0}, mode})},
                          {"gamemode-container", Cat({{0x80}, mode})},
                          {"servicearea", Cat({{1}, Text("SERVICEAREA_KOREA\r\n")})},
                          {"version", Cat({{0x82}, Text("1234")})},
                          {"fullscreen", Cat({{3}, Text("1")})},
                          {"soundconfig", Cat({{4}, Text(settings)})}};
         }},
        {"fuzz_sharering",
         [](const fs::path&) {
             const Bytes ring = ShareRingBlock(4, 1, 4, 3);
             const Bytes damage = {9, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0};  // capacity 9, index 5
             return Seeds{{"ring", ShareRingInput(ring.size(), 2, 4, Cat({ring, damage}))},
                          {"wrapped", ShareRingInput(ring.size(), 0, 2, ShareRingBlock(4, 4, 2, 2))},
                          {"larger", ShareRingInput(ring.size() + 40, 0, 1, ring)},
                          {"unsigned", ShareRingInput(ring.size(), 0, 4, Bytes(40, 0))},
                          {"hostile", ShareRingInput(ring.size(), 1, 4, ShareRingBlock(1000, 999, 1000, 1000))}};
         }},
        {"fuzz_skillexp", [](const fs::path&) { return Seeds{{"table", Raw("skills/SkillLevelUpExp.dat")}}; }},
        {"fuzz_sprite",
         [](const fs::path&) {
             Seeds s;
             for (UI32 version : {UI32(0), SPR_VERSION_WITH_PALETTE}) {
                 testsupport::SprFixture f;
                 f.version = version;
                 f.width = 10;
                 f.height = 2;
                 f.frames = {{3, 254, 8, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {254, 10, 254, 10}};
                 for (int i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = static_cast<UI16>(i * 0x0101);
                 s.push_back({"spr" + std::to_string(version), f.Bytes()});
             }
             // both encodings of one picture, written from 8-bit rows by the sprite writer
             for (UI32 encoding : {0u, 1u}) {
                 testsupport::SprFixture f;
                 f.encoding = encoding;
                 f.width = 12;
                 f.height = 4;
                 std::vector<UI8> pixels(48, 254);
                 for (size_t i = 0; i < pixels.size(); ++i)
                     if ((i * 5) % 7 < 4) pixels[i] = static_cast<UI8>(16 * (i % 16) + 1);
                 f.AddPixels(pixels);
                 f.AddPixels(std::vector<UI8>(48, 200));
                 s.push_back({"encoding" + std::to_string(encoding), f.Bytes()});
             }
             // the target's own header from twelve bytes: version (bit 0) and encoding (bit 1),
             // sizes, frame count, frame offsets
             s.push_back({"wrapped", Cat({{1, 9, 1, 2, 0, 128, 0, 0, 0, 0, 0, 0},
                                          {3, 254, 3, 1, 2, 3, 254, 10, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}})});
             s.push_back({"wrapped_literal", Cat({{2, 9, 1, 2, 0, 128, 0, 0, 0, 0, 0, 0},
                                                  {2, 1, 2, 254, 3, 4, 9, 9, 9, 9, 254, 9, 5, 1, 2, 3, 4, 5}})});
             return s;
         }},
        {"fuzz_fieldobject",
         [](const fs::path& out) {
             const std::string info = "a\r\n\r\nTileXsize TileYsize\r\n3 2 1 0 -40 -20 4 2\r\n";
             return Seeds{{"footprint", Cat({{0}, Text(info)})},
                          {"wide", Cat({{0}, Text("a\n\nt\n17 2 0 0\n")})},
                          {"archive", Cat({{1}, Zip(out / "seed.zip", {{"a/a.txt", info}, {"a/a1.mpr", "spr"}})})},
                          {"stored-names", Cat({{1}, Zip(out / "seed.zip", {{"TREE/TREE.TXT", info}})})}};
         }},
        {"fuzz_heroimage",
         [](const fs::path& out) {
             // selector 0 action codes, 1 to 4 helmet, weapon, mantle and horse rows, 5 a .Min file,
             // 6 a .sz archive of sprites with lower-case names
             testsupport::SprFixture spr;
             spr.width = 4;
             spr.height = 2;
             for (int i = 0; i < 3; ++i) spr.AddPixels(std::vector<UI8>(8, static_cast<UI8>(i + 1)));
             const Bytes sprite = spr.Bytes();
             const std::string image(sprite.begin(), sprite.end());
             return Seeds{
                 {"actions", Cat({{0}, Text("ACTION CODE TABLE 3\r\nN C NAME F V5 V6\r\n0 1HSU Swing 8 0 0\r\n"
                                            "1 2HTU Thrust 10 0 0\r\n2 HITU Hit 6 1 2\r\n")})},
                 {"helmets", Cat({{1}, Text("HELMET PART TABLE 2\r\nNAME CODE NUM\r\nBare KOR01 1\r\nCap HEL01 2\r\n")})},
                 {"weapons", Cat({{2}, Text("WEAPON PART TABLE 2\r\nN C S C2 N2\r\nBare KOR01 0 NONE 0\r\n"
                                            "Bow BOW01 3 NONE 0\r\n")})},
                 {"min", Cat({{5}, Text("LETTER K 1\r\nIMAGE W 0\r\nFRAME 4\r\nVALUE 0\r\nDELAY 3\r\nROWS 2\r\n"
                                        "0 7 2 1 3 5 4 6 8\r\n1 2 1 3 0 0 0 0 9\r\n")})},
                 {"archive", Cat({{6}, Zip(out / "seed.sz", {{"kor01hedtp11hsu.spr", image}, {"KOR01TORTP11HSU.SPR", image}})})}};
         }},
        {"fuzz_tilevariants",
         [](const fs::path&) {
             return Seeds{{"two", Text("Grass\r\n2\r\n1 2 3 4\r\n5 6 7 300\r\n")},
                          {"nine", Text("t\n9\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n")},
                          {"bad-count", Text("t\n12\n1 2\n3 4\n")},
                          {"zero", Text("t\n0\n1 2\n")}};
         }},
        {"fuzz_textmgr",
         [](const fs::path&) {
             Seeds s;
             const char* const files[] = {"textmgr/TextMgr.txt", "textmgr/TextMgr2.txt", "textmgr/ItemTextMgr.txt",
                                          "kinds/TextMgr.txt"};
             const UI8 controls[] = {0x04, 0x11, 0x22, 0x33, 0x45};
             size_t i = 0;
             for (const char* f : files)
                 for (size_t k = 0; k < 2; ++k, ++i) s.push_back({"texts", Cat({{controls[i % 5]}, Table(f)})});
             return s;
         }},
        {"fuzz_worldlist",
         [](const fs::path&) {
             // two bytes saying where the list ends, the list message, the status message
             const Bytes list = Hex("NLib/worldlist1002.hex"), status = Hex("NLib/worldstatus9002.hex");
             const UI8 lo = static_cast<UI8>(list.size() & 0xFF), hi = static_cast<UI8>(list.size() >> 8);
             const size_t cut = list.size() - 1;  // one byte short of its two worlds
             return Seeds{{"list", Cat({{lo, hi}, list, status})},
                          {"cut", Cat({{static_cast<UI8>(cut & 0xFF), static_cast<UI8>(cut >> 8)}, list, status})}};
         }},
        {"fuzz_textlayout",
         [](const fs::path&) {
             // the target's input: a byte of choices (code page, kind, flags), a byte of rectangle
             // width, then the text
             Seeds s;
             for (auto [choice, width, text] : std::initializer_list<std::tuple<UI8, UI8, const char*>>{
                      {0x00, 163, "Hello there, traveller!"},
                      {0x11, 40, "aaaa bbbb\r\ncc\ndd"},
                      {0x21, 30, "\xB0\xA1\xB3\xAA\xB0\xA1 ab \xB3"},
                      {0x35, 163, "ab~123cd~1xy~9"},
                      {0x46, 10, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                      {0x52, 200, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"}})
                 s.push_back({"text", Cat({{choice, width}, Text(text)})});
             return s;
         }},
        {"fuzz_chattext",
         [](const fs::path&) {
             // a byte of choices (code page, edition, auto-scroll, line height), a byte of view width,
             // then the bad words, the allowed words (one a line), the name and the text, 0 between
             Seeds s;
             for (auto [choice, width, bad, allowed, name, text] :
                  std::initializer_list<std::tuple<UI8, UI8, const char*, const char*, const char*, const char*>>{
                      {0x08, 190, "ABC\nABA", "XABCY", "Bob", "XABCY abc ABABA"},
                      {0x0D, 120, "**\n*", "", "", "ab~123cd~12 ~9x ***"},
                      {0x20, 30, "\xB0\x61\nbc", "a\xB0\x61", "\xB0\xA1\xB0\xA1",
                       "\xB0\xA1\xB0\x61 bc\r\nline\r\n\r\nend"},
                      {0x3C, 250, "W", "WW\nWWW", "name", "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}) {
                 const std::string parts = std::string(bad) + '\0' + allowed + '\0' + name + '\0' + text;
                 s.push_back({"chat", Cat({{choice, width}, Text(parts)})});
             }
             return s;
         }},
        {"fuzz_screenmsg",
         [](const fs::path&) {
             // a byte of choices (code page, switch 119, origin), then notice lines one a line
             Seeds s;
             for (auto [choice, text] : std::initializer_list<std::pair<UI8, const char*>>{
                      {0x00, "one <C05>two</C> three\nab<xcd\nab</xyz"},
                      {0x14, "ab<C\nab</\n<\n<c9"},
                      {0x21, "\xB0\xA1<C12>\xB0\xA1</c>\xB3\nline\nline\nline"},
                      {0x46, "<C01><C02><C03></C></C>x\n\n\n\n\n\n\n\n\n\n\n\n"}})
                 s.push_back({"lines", Cat({{choice}, Text(text)})});
             s.push_back({"long", Cat({{0x07}, Text(std::string(300, 'w') + "<C" + "\n" + std::string(255, '<'))})});
             return s;
         }},
        {"fuzz_textscan",
         [](const fs::path&) {
             Seeds s;
             // the first byte picks the target's format; data lines of the fixtures as they come
             UI8 pick = 0;
             for (const char* f : {"items/ops/inventory.txt", "kinds/CharItemInfoK.txt"})
                 for (const std::string& line : DataLines(f)) s.push_back({"line", Cat({{pick++}, Text(line)})});
             for (auto [format, line] : std::initializer_list<std::pair<UI8, const char*>>{
                      {0, "12 -34 word"}, {1, "1234567890123 2.5 ff x"}, {2, "a bb ccc dddd"}, {3, "7q"},
                      {4, "ff,123456789012;-5"}, {0, "1::two::3"}})
                 s.push_back({"format", Cat({{format}, Text(line)})});
             return s;
         }},
        {"fuzz_letters",
         [](const fs::path&) {
             // the first byte picks the output's size; then a letter: kind, size, body
             auto letter = [](UI8 outSize, SI16 kind, SI16 size, std::initializer_list<UI8> body) {
                 Bytes b{outSize, static_cast<UI8>(kind & 0xFF), static_cast<UI8>(kind >> 8),
                         static_cast<UI8>(size & 0xFF), static_cast<UI8>(size >> 8)};
                 b.insert(b.end(), body.begin(), body.end());
                 return b;
             };
             Seeds s;
             s.push_back({"short", letter(255, 4, 8, {3, 0, 0, 0})});
             s.push_back({"money", letter(255, 56, 24, {0, 0, 0, 0, 0xE8, 3, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0})});
             s.push_back({"name", letter(3, 78, 24, {'5', '0', '%', 's', 0})});
             s.push_back({"format", letter(255, 58, 36, {'A', 'n', 'n', 0})});
             s.push_back({"wrongkind", letter(255, 22, 8, {1, 2, 3, 4})});
             Bytes lng = letter(255, 54, 304, {});
             lng.resize(1 + 304, 'x');
             s.push_back({"long", lng});
             return s;
         }},
        {"fuzz_ministry",
         [](const fs::path&) {
             // the first byte: the entry (1..7 from 0) and, by sevens, info, set answer, lists, limits
             auto record = [](UI8 pick, UI16 type, SI32 result, size_t size) {
                 Bytes b(1 + size, 0);
                 b[0] = pick;
                 b[1] = static_cast<UI8>(size & 0xFF), b[2] = static_cast<UI8>(size >> 8);
                 b[4] = static_cast<UI8>(type & 0xFF), b[5] = static_cast<UI8>(type >> 8);
                 std::memcpy(b.data() + 1 + 8, &result, 4);
                 for (size_t i = 1 + 16; i < b.size(); ++i) b[i] = static_cast<UI8>(i * 7);
                 return b;
             };
             return Seeds{{"izo", record(0, 5809, 1, 16 + 360)},
                          {"hozo", record(1, 5807, 1, 16 + 360)},
                          {"gongzo", record(5, 5803, 1, 16 + 376)},
                          {"setanswer", record(7 + 4, 5821, 1, 16 + 4308)},
                          {"lists", record(14, 5845, 1, 12 + 3360)},
                          {"limits", record(21, 5851, 1, 20)},
                          {"failed", record(0, 5809, 0, 16 + 360)}};
         }},
        {"fuzz_fourleaf",
         [](const fs::path&) {
             std::string many = "<data>\nunique\n";
             for (int i = 1; i <= 120; ++i) many += std::to_string(13000 + i) + "\r\n";
             return Seeds{{"list", TableText("<data>\nunique\n13600\n7850\n0\n5000\n")},
                          {"cut", TableText("<data>\nunique\n13600\n78")},
                          {"words", TableText("<data>\nunique\nclover\n\t\n-3\n")},
                          {"many", TableText(many)}};
         }},
        {"fuzz_pvpfish",
         [](const fs::path&) {
             // the first byte picks the reader: 0 league arenas, 1 grades, 2 fish in TABs, 3 fish in blanks
             auto with = [](UI8 which, const Bytes& text) { return Cat({Bytes{which}, text}); };
             const std::string fishHead = "FishKind\nv1\n\n\n\nhead\n";
             return Seeds{{"arenas", with(0, TableText("<data>\na\tb\tax\tay\tbx\tby\n1\t2\t10\t11\t12\t13\n"))},
                          {"grades", with(1, TableText("<data>\no\tg\tw\tl\n0\t45\t0\t3\n1\t40\t5\t3\n"))},
                          {"fish", with(2, Text(fishHead + "5000\t10\t0\t20\t2\tCarp\ts+r\t300+301.0\t900\tx\t(10.20.30.40)(1.1\n"))},
                          {"fishkr", with(3, Text(fishHead + "5001 3 0 40 1 Eel sea 300 901 x (1.1.2.2)\n"))}};
         }},
        {"fuzz_votegm",
         [](const fs::path&) {
             const std::string vote = ReadFixture("votes/Vote.txt");
             return Seeds{{"vote", Cat({{0}, Text(vote)})},
                          {"votecut", Cat({{0}, Text(vote.substr(0, vote.size() / 2))})},
                          {"gminfo", Cat({{1}, Table("gminfo/GMInfo.txt")})}};
         }},
        {"fuzz_buystatistics",
         [](const fs::path&) {
             const std::string file = ReadFixture("markets/SystemBuyItemStatistics.log");
             const auto bytes = [](const std::string& t) { return Bytes(t.begin(), t.end()); };
             return Seeds{{"file", bytes(file)},
                          {"cut", bytes(file.substr(0, file.size() / 2))},
                          {"longname", bytes("title\n7\t" + std::string(400, 'n') + "\t1\t2\n")},
                          {"numbers", bytes("title\nx\tname\t1\t2\n-1\tn\t1\t2\n30000\tn\t1\t2\n5\tn\t9999999999\t1\n")}};
         }},
        {"fuzz_whisper", [](const fs::path&) { return WhisperSeeds(); }},
        {"fuzz_masters",
         [](const fs::path&) {
             // the message (0: 135, 1: 208, 2: 206), then its body
             return Seeds{{"masters", Cat({{0}, MasterListBody(3, 4, 4)})},
                          {"masters_count32767", Cat({{0}, MasterListBody(5, 32767, 25)})},
                          {"masters_skill200", Cat({{0}, MasterListBody(200, 3, 3)})},
                          {"masters_short", Cat({{0}, Bytes{3, 0, 9, 0}, Bytes(30, 'x')})},
                          {"pupils", Cat({{1}, PupilListBody()})},
                          {"pupils_short", Cat({{1}, Bytes(100, 1)})},
                          {"teachers", Cat({{2}, TeacherListBody()})}};
         }},
        {"fuzz_friends",
         [](const fs::path&) {
             // the body's kind (0: 6210, 1: 6203, 2: 6201, 3: 6212), then the body
             Bytes list(4400, 0);
             for (size_t i = 0; i < 100; ++i) {
                 list[2500 + 4 * i] = static_cast<UI8>(i);      // map
                 list[2900 + 4 * i] = 30;                       // level
                 list[3700 + 4 * i] = static_cast<UI8>(i % 8);  // kind
                 list[4100 + 2 * i] = static_cast<UI8>(i % 7);  // rank record
                 list[4300 + i] = static_cast<UI8>(i % 9);      // rank kind
             }
             Bytes added(52, 0);
             added[0] = 3;
             added[2] = 1;
             added[4] = 70;
             added[8] = 12;
             std::memcpy(added.data() + 12, "Pal", 3);
             std::memset(added.data() + 32, 'a', 20);  // an account id without its end
             Bytes request(32, 0);
             request[4] = 12;
             request[8] = 70;
             std::memset(request.data() + 12, 'r', 20);  // a name without its end
             return Seeds{{"list", Cat({{0}, list})},
                          {"listcut", Cat({{0}, Bytes(list.begin(), list.begin() + 3000)})},
                          {"added", Cat({{1}, added})},
                          {"addedfar", Cat({{1}, {120, 0}, Bytes(added.begin() + 2, added.end())})},
                          {"request", Cat({{2}, request})},
                          {"memo", Cat({{3}, Bytes(201, 'm')})},
                          {"memoshort", Cat({{3}, Text("hello"), {0}})}};
         }},
        {"fuzz_blackwar",
         [](const fs::path&) {
             // the first byte picks the reader: 0 the war's unit file, 1 the war rooms' table
             const std::string units = ReadFixture("blackwar/BlackWarInfo.txt");
             return Seeds{{"units", Cat({{0}, Bytes(units.begin(), units.end())})},
                          {"unitscut", Cat({{0}, Bytes(units.begin(), units.begin() + static_cast<long>(units.size() / 2))})},
                          {"rooms", Cat({{1}, Table("blackwar/WarInfo.txt")})},
                          {"roomsmany", Cat({{1}, TableText("<data>\nk\tn\tb\tr\n" + [] {
                                                 std::string rows;
                                                 for (int i = 0; i < 12; ++i) rows += "KIND_CATAR\t10\t1\t1\nKIND_BLACKBOSS\t1\t2\t3\n";
                                                 return rows;
                                             }())})}};
         }},
        {"fuzz_charnotices", [](const fs::path&) { return CharNoticeSeeds(); }},
        {"fuzz_mineitems",
         [](const fs::path&) {
             const std::string file = ReadFixture("mines/Mine.txt");
             std::string many = file;
             for (int i = 0; i < 140; ++i) many += std::to_string(i) + " 1 2 3 4 5 6 7 8 9 " + std::to_string(i) + "\n";
             return Seeds{{"file", Text(file)},
                          {"cut", Text(file.substr(0, file.size() - 9))},
                          {"long", Text(file + std::string(3000, '7') + " 1 2\n-5 x 3\n")},
                          {"many", Text(many)}};
         }},
        {"fuzz_npcgroups",
         [](const fs::path&) {
             // the first byte picks the reader: 0 the group list, 1 a group file
             const std::string head = "h\nh\nh\nh\nh\nh\n";
             const std::string group = head + "0 10 5 20 30 6 600 1\nh\nh\nh\nK_WOLF 3 12 0\nNULL 1 1 0\nK_BEAR 2 7 0\n";
             return Seeds{{"list", Cat({{0}, Text("h\nh\nh\nh\nh\nfield\ndungeon extra words\nEND\nafter\n")})},
                          {"listlong", Cat({{0}, Text("h\nh\nh\nh\nh\n" + std::string(150, 'n') + "\n")})},
                          {"group", Cat({{1}, Text(group)})},
                          {"groupcut", Cat({{1}, Text(group.substr(0, 40))})},
                          {"sixkinds", Cat({{1}, Text(head + "0 1 1 1 1 0 0 0\nh\nh\nh\nK1 1 1\nK2\nK3 1\nK4 -1 -1 -1\nK5 1 1 1\nK6 1 1 1\n")})},
                          // 5207: kind, count, the place bytes; one that claims more places than it holds
                          {"places", Bytes{2, 30, 0, 3, 0, 0, 3, 90}},
                          {"placescut", Bytes{2, 30, 0, 200, 0, 5}},
                          // 7201: kind, six bytes, the values; kinds of each width, one cut short
                          {"ranking64", Cat({{3, 13, 0}, Bytes(6), Bytes(800, 3)})},
                          {"ranking32", Cat({{3, 10, 0}, Bytes(6), Bytes(400, 0x80)})},
                          {"ranking8", Cat({{3, 24, 0}, Bytes(6), Bytes(100, 2)})},
                          {"ranking16", Cat({{3, 25, 0}, Bytes(6), Bytes(400, 9)})},
                          {"rankingcut", Cat({{3, 2, 0}, Bytes(6), Bytes(399, 1)})},
                          // 5122: a text; 5128: the village, the kind, a record and two values
                          {"villagetext", Cat({{4}, Text("a village's text")})},
                          {"villagedetail", Cat({{5, 3, 0, 0, 0, 1, 0, 0, 0}, Bytes(5672, 1)})}};
         }},
        {"fuzz_guildinfo", [](const fs::path&) { return GuildInfoBodies(false); }},
        {"fuzz_guildhouse",
         [](const fs::path&) {
             Seeds s = GuildHouseBodies(false);
             for (auto& seed : MyGuildBodies(false)) s.push_back(std::move(seed));
             return s;
         }},
        {"fuzz_shop_search", [](const fs::path&) { return ShopSearchSeeds(false); }},
        {"fuzz_people",
         [](const fs::path&) {
             // the body's kind (0: 6221's table, 1: 6231, 2: 6232, 3: a profile, 4: 7613), then the body
             Bytes table(20 * 284, 0);
             table[3 * 284] = 17;
             std::memcpy(table.data() + 3 * 284 + 4, "Cid", 3);
             std::memset(table.data() + 5 * 284 + 4, 'n', 20);  // a name without its end
             table[5 * 284] = 9;
             Bytes start(412, 0);
             std::memcpy(start.data(), "Ann", 3);
             std::memcpy(start.data() + 20, "Bea", 3);
             start[400] = 2;
             start[404] = 23;
             start[408] = 10;
             Bytes counts{5, 0, 0, 0, 9, 0, 0, 0};
             Bytes entries(960, 0);
             for (size_t i = 0; i < 4; ++i) {
                 entries[48 * i] = static_cast<UI8>(i + 1);
                 std::memset(entries.data() + 48 * i + 4, 'a' + static_cast<int>(i), 20);
                 entries[48 * i + 24] = static_cast<UI8>(12 - i);
             }
             Bytes profile(284, 0);
             profile[0] = 8;
             std::memcpy(profile.data(), "Ann", 3);
             profile[252] = 82;
             profile[256] = 1;
             return Seeds{{"table", Cat({{0}, table})},
                          {"tablecut", Cat({{0}, Bytes(table.begin(), table.begin() + 1000)})},
                          {"start", Cat({{1}, start})},
                          {"counts", Cat({{2}, counts})},
                          {"profile", Cat({{3}, profile})},
                          {"entries", Cat({{4}, entries})},
                          {"entriescut", Cat({{4}, Bytes(entries.begin(), entries.begin() + 100)})}};
         }},
        {"fuzz_hint_files",
         [](const fs::path&) {
             // the reader (0 the file list, 1 a hint file; 0x10 the Korean code page), then the file
             const std::string head = "h1\nh2\nh3\nh4\nh5\nh6\n";
             std::string list = head + "Apple\tapple\t1\nZero\tzero\t0\nCherry\tcherry\t2\r\n";
             list += "\xB0\xA1\xB0\xA2\tkorean\t3\nTwo\tcells\nAfter\tafter\t4\n";
             std::string topics = head;
             for (int i = 0; i < 22; ++i) topics += "Topic" + std::to_string(i) + "\t" + std::to_string(5 + i) + "\r\n";
             const std::string longLine = head + std::string(1500, 'n') + "\tkey\t5\nNext\tnext\t1\n";
             return Seeds{{"list", Cat({{0}, Text(list)})},
                          {"listkorean", Cat({{0x10}, Text(list)})},
                          {"topics", Cat({{1}, Text(topics)})},
                          {"topicscut", Cat({{0x11}, Text(topics.substr(0, 40))})},
                          {"longline", Cat({{0}, Text(longLine)})}};
         }},
        {"fuzz_trade_orders",
         [](const fs::path&) {
             // the list (0: orders of 7507, 1: offers of 7404), then the page's body
             auto orders = [](UI8 page) {
                 Bytes b(6036, 0);
                 for (size_t i = 0; i < 3; ++i) {
                     b[120 * i + 48] = 0x88;  // unique 5000
                     b[120 * i + 49] = 0x13;
                     b[120 * i + 50] = static_cast<UI8>(i);  // count 0, 1, 2
                     b[120 * i + 64] = static_cast<UI8>(90 - i);  // price
                     b[120 * i + 104] = static_cast<UI8>(i);
                 }
                 b[6000] = page;
                 b[6004] = 1;
                 return b;
             };
             auto offers = [](UI8 page) {
                 Bytes b(1216, 0);
                 for (size_t i = 0; i < 3; ++i) {
                     b[24 * i] = 10;
                     b[24 * i + 8] = static_cast<UI8>(5 - i);
                     b[24 * i + 16] = 1;
                 }
                 b[1200] = page;
                 b[1204] = 1;
                 return b;
             };
             const Bytes cut = orders(0);
             return Seeds{{"orders0", Cat({{0}, orders(0)})},
                          {"orders29", Cat({{0}, orders(29)})},
                          {"orders30", Cat({{0}, orders(30)})},
                          {"orderscut", Cat({{0}, Bytes(cut.begin(), cut.begin() + 5000)})},
                          {"offers9", Cat({{1}, offers(9)})},
                          {"offers10", Cat({{1}, offers(10)})},
                          {"offerscut", Cat({{1}, Bytes(1100, 7)})}};
         }},
        {"fuzz_mykey",
         [](const fs::path&) {
             // five slots (92, 197, empty, 346, empty), one byte short, one too many
             const Bytes five{92, 0, 0, 0, 197, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
             return Seeds{{"slots", five},
                          {"short", Bytes(five.begin(), five.begin() + 19)},
                          {"long", Cat({five, {0}})}};
         }},
    };
    return makers;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <fixtures folder> <target> <out folder>\n");
        return 2;
    }
    g_fixtures = argv[1];
    const std::string target = argv[2];
    const fs::path out = argv[3];
    const auto found = Makers().find(target);
    if (found == Makers().end()) {
        std::fprintf(stderr, "make_fuzz_seeds: no starting inputs for %s\n", target.c_str());
        return 1;
    }
    try {
        fs::create_directories(out);
        const Seeds seeds = found->second(out);
        if (seeds.empty()) throw std::runtime_error("no starting inputs made");
        size_t n = 0;
        for (const auto& [label, bytes] : seeds) {
            char name[32];
            std::snprintf(name, sizeof name, "%03zu-", n++);
            std::ofstream file(out / (name + label), std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!file) throw std::runtime_error("cannot write into " + out.string());
        }
        std::printf("%s: %zu starting inputs\n", target.c_str(), seeds.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_fuzz_seeds %s: %s\n", target.c_str(), e.what());
        return 1;
    }
    return 0;
}
