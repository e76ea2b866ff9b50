/*
 * Builds one in-process game server on first use and keeps four scripted persons logged in to it,
 * so that each input meets the same village. Start makes a temporary folder, creates the server
 * there and links a session and a character for each person. ComeIn then walks a person from
 * waiting character to resident by handing the server a made-up database answer. Person and IsIn
 * read the result back from the character manager, and AfterInput uses them to decide who must
 * come in again. The server and the connections are globals that live until the process ends.
 */
#include "tests/fuzz/FuzzServer.h"

#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NRingBuffer.h"
#include "NLib/NSession.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/logic/CharPlacement.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerSettings.h"
#include "tests/support/SampleGameFolder.h"

namespace fuzzserver {
namespace {

constexpr UI32 kRingSize = 100000;  // a client session's
// The kind a character has between connecting and its database answer: ComeIn sends the answer
// only to this kind, and Person treats it as not yet in.
constexpr SI32 kWaitingKind = 9;
constexpr SI32 kAccount = 7001;
constexpr SI32 kVillageMap = 1;

// Who stands in the village: the sample world's hero kinds, levels, places; the last one is a game
// master.
struct sPersonPlan {
    const char* name;
    UI16 kind;
    SI16 level;
    SI16 x, y;
    SI16 gmLevel;
};
// A row's index gives the character id as index + 1, so Keeper at index 3 is character 4 with game
// master level 100.
constexpr sPersonPlan kPlans[kPersons] = {
    {"Fuzzer", 5, 50, 33, 36, 0},
    {"Second", 6, 30, 30, 30, 0},
    {"Third", 7, 3, 36, 33, 0},
    {"Keeper", 8, 90, 31, 35, 100},
};

// The goods every person carries: what the sample world's shop, drops and gachas name.
struct sGood {
    SI32 slot;
    SI16 unique;
    SI16 count;
};
// Each slot may appear once: PersonRecord would let a later row overwrite an earlier one, while
// PersonGood would still report the first.
constexpr sGood kGoods[] = {
    {eWeapon1, testsupport::kSampleGearSword, 1},
    {eArmor, testsupport::kSampleGearArmour, 1},
    {PERSONITEM_INV0 + 0, 5020, 20},
    {PERSONITEM_INV0 + 1, 5000, 20},
    {PERSONITEM_INV0 + 2, testsupport::kSampleShopPotion, 5},
    {PERSONITEM_INV0 + 3, testsupport::kSampleShopSword, 1},
    {PERSONITEM_INV0 + 4, testsupport::kSampleShopCloak, 1},
    {PERSONITEM_INV0 + 5, 2400, 1},
    {PERSONITEM_INV0 + 6, 5300, 2},
    {PERSONITEM_INV0 + 7, 5100, 3},
};

// Session and character point at each other and the character manager is given the character's
// address, so a connection stays at one heap address and is reused when its person comes back.
struct sConnection {
    NSession session;
    cltCharServer character;
};

std::string g_folder;
cltServer* g_server = nullptr;
std::unique_ptr<sConnection> g_connections[kPersons];

// Runs at exit, so it takes the error_code form: a folder that can't be removed must not throw
// there.
void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

// The bytes are zeroed before the fields are set, so two calls for the same good give the same
// item and what isn't set here stays 0.
cltItem Good(const sGood& g) {
    cltItem item;
    std::memset(static_cast<void*>(&item), 0, sizeof item);
    item.siUnique = g.unique;
    item.siItemNum = g.count;
    item.uiDateYear = 26;
    item.uiDateMonth = 1;
    item.uiDateDay = 1;
    item.SetDurabilityBits(500);
    item.SetMaxDurabilityBits(500);
    return item;
}

// Copies at most size - 1 bytes over a zeroed buffer, so the text is always ended: "Keeper" into 4
// bytes gives "Kee". The size must be at least 1.
void PutText(char* out, size_t size, const char* text) {
    std::memset(out, 0, size);
    std::strncpy(out, text, size - 1);
}

// The database manager's answer to the character select of a person.
std::vector<UI8> PersonRecord(SI32 index) {
    const sPersonPlan& plan = kPlans[index];
    const SI32 id = PersonCharId(index);
    auto r = std::make_unique<sDBResponse_PersonTotalInfoGetByIDNum>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof *r);
    // The head is set after the memset, which would otherwise wipe it.
    r->clHead = sDBRequest_Head(DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM, sizeof *r);
    r->clHead.usCharID = static_cast<UI16>(id);
    r->siResult = 1;
    cltBasicInfo& bi = r->clBI;
    bi.siIDNum = kAccount + index;
    PutText(bi.szAccountID, sizeof bi.szAccountID, plan.name);
    bi.SetKind(plan.kind);
    bi.SetMapIndex(kVillageMap);
    bi.SetX(plan.x);
    bi.SetY(plan.y);
    bi.clPerson.siPersonID = id;
    PutText(bi.clPerson.szName, sizeof bi.clPerson.szName, plan.name);
    cltPIPInfo ip;
    std::memset(static_cast<void*>(&ip), 0, sizeof ip);
    ip.clCommon.clBA.Set(30, 30, 30, 30, 30, 30, 30);
    ip.clCommon.siLevel = plan.level;
    ip.clCommon.siBonus = 10;
    ip.siSkillBonus = 10;
    ip.clCommon.siLife = 500;
    ip.clCommon.siMana = 200;
    ip.siMoney = 1000000;
    std::memcpy(r->uiIP, &ip, sizeof ip);
    cltHealthInfo health;
    std::memset(static_cast<void*>(&health), 0, sizeof health);
    health.uiHealthPoint = 100;
    std::memcpy(r->uiHealth, &health, sizeof health);
    for (const sGood& g : kGoods) {
        const cltItem item = Good(g);
        // The item field is raw bytes laid out as consecutive items, so slot n starts at n *
        // sizeof item; slots missing from kGoods stay zero.
        std::memcpy(r->uiItem + static_cast<size_t>(g.slot) * sizeof item, &item, sizeof item);
    }
    r->siHomeVillage = 1;
    const auto* bytes = reinterpret_cast<const UI8*>(r.get());
    return std::vector<UI8>(bytes, bytes + sizeof *r);
}

// Being on the map isn't enough: the character must still hold this connection's session, and that
// session must be established. The index must be 0 to kPersons - 1, as g_connections is read
// without the wrapping Person does.
bool IsIn(SI32 index) {
    cltCharServer* c = Person(index);
    return c && c->GetSession() == &g_connections[index]->session &&
           g_connections[index]->session.GetState() == SESSION_STATE_ESTABLISHED;
}

// A connection's waiting character, then the person the character select brings.
void ComeIn(SI32 index) {
    sConnection& link = *g_connections[index];
    const SI32 id = PersonCharId(index);
    cltCharManager* cm = MainManager<cltCharManager>(g_server);
    if (cm->GetChar(id) != &link.character) return;  // the slot is not the connection's
    // A character still registered under the id is deleted first, so that the one made below
    // starts afresh; only then are the session's state and link restored.
    if (cm->IsValidCharId(id)) cm->DeleteChar(id);
    if (link.session.GetState() != SESSION_STATE_ESTABLISHED) link.session.SetState(SESSION_STATE_ESTABLISHED);
    if (link.character.GetSession() != &link.session) link.character.SetSession(&link.session);
    // Bytes left from the earlier stay are dropped before OnConnect, so they can't mix with the
    // new connection's.
    link.session.GetSendBuffer()->Reset();
    link.session.OnConnect();
    SetCharByMakeInfo(g_server, id, id);
    if (!cm->IsValidCharId(id) || link.character.GetKind() != kWaitingKind) return;
    const std::vector<UI8> record = PersonRecord(index);
    // The answer is handled within this call, so the next line can already ask whether the person
    // is in.
    g_server->DBMsgOperation(record.data(), record.size());
    if (Person(index)) link.character.SetGMLevel(kPlans[index].gmLevel);
}

void TakeSends(sConnection& link) {
    NSendBuffer* ring = link.session.GetSendBuffer();
    const UI8* block = nullptr;
    UI32 length = 0;
    while (ring->GetSendBlock(&block, &length)) ring->Consume(length);
}

cltServer* Start() {
    platform::SetErrorEcho(false);
    std::string dir = (std::filesystem::temp_directory_path() / "vardun-fuzz-server-XXXXXX").string();
    // mkdtemp replaces the X's in dir itself, so dir holds the real path only after this call.
    if (!mkdtemp(dir.data())) return nullptr;
    g_folder = dir;
    atexit(RemoveFolder);
    // The files written and read below have relative paths, so the folder must be current first.
    if (!platform::SetCurrentDirectory(dir)) return nullptr;
    testsupport::WriteSampleServerFolder();
    // as the program starts in its folder, without its links and listener
    cltServerSettings settings;
    std::string why;
    if (!settings.ReadFile("ServerSettings.txt", &why) || !settings.ReadArgs({"--service-area", "8"}, &why)) {
        std::fprintf(stderr, "fuzz server: %s\n", why.c_str());
        return nullptr;
    }
    cltCharServer::bKeepCallTrace = false;
    auto* server = new cltServer(settings);
    RegisterServerProgram(server->Tables().Families());
    if (!server->Create() || !server->GetStartRefusal().empty()) {
        std::fprintf(stderr, "fuzz server: the server did not start: %s\n", server->GetStartRefusal().c_str());
        return nullptr;
    }
    server->PostCreate();
    // Set before the loop, because ComeIn and Person reach the server through this global.
    g_server = server;
    cltCharManager* cm = MainManager<cltCharManager>(server);
    for (SI32 i = 0; i < kPersons; ++i) {
        g_connections[i] = std::make_unique<sConnection>();
        sConnection& link = *g_connections[i];
        link.session.CreateBuffers(kRingSize, kRingSize, false, true);
        link.session.SetUser(&link.character);
        link.character.SetSession(&link.session);
        link.session.SetState(SESSION_STATE_ESTABLISHED);
        if (!cm->SetForeignChar(PersonCharId(i), &link.character)) return nullptr;
        ComeIn(i);
        TakeSends(link);
        if (!IsIn(i)) {
            std::fprintf(stderr, "fuzz server: person %d did not come in\n", static_cast<int>(i));
            for (const platform::ErrorRecord& e : platform::TakeRecordedErrors())
                std::fprintf(stderr, "  %s: %s\n", e.caption.c_str(), e.text.c_str());
            return nullptr;
        }
    }
    platform::TakeRecordedErrors();
    return server;
}

}  // namespace

cltServer* Server() {
    // Start runs once; a null from a failed start is kept too and not retried.
    static cltServer* server = Start();
    return server;
}

cltItem PersonGood(SI32 slot) {
    for (const sGood& g : kGoods)
        if (g.slot == slot) return Good(g);
    cltItem none;
    std::memset(static_cast<void*>(&none), 0, sizeof none);
    return none;
}

// The second modulo keeps negative indexes in range: -1 gives -1, then 3, so id 4; 5 gives 1, so
// id 2.
SI32 PersonCharId(SI32 index) { return 1 + (index % kPersons + kPersons) % kPersons; }

cltCharServer* Person(SI32 index) {
    index = (index % kPersons + kPersons) % kPersons;
    cltCharManager* cm = g_server ? MainManager<cltCharManager>(g_server) : nullptr;
    const SI32 id = PersonCharId(index);
    if (!cm || !cm->IsValidCharId(id)) return nullptr;
    cltCharServer* c = cm->GetCharServer(id);
    // A waiting character or one with another person id counts as absent, so callers get null
    // until the database answer has taken effect.
    return c && c->GetKind() != kWaitingKind && c->GetPersonID() == id ? c : nullptr;
}

void AfterInput() {
    if (!g_server) return;
    // what the game master's commands may have turned off stays on for the next input
    for (SI32 type = 0; type < kServerRequestTypeCount; ++type)
        if (!g_server->Tables().IsEnabled(static_cast<UI16>(type))) g_server->Tables().SetEnabled(type, true);
    g_server->siUserLimit = cltServer::kMaxResidents;
    for (SI32 i = 0; i < kPersons; ++i) {
        TakeSends(*g_connections[i]);
        if (!IsIn(i)) {
            ComeIn(i);
            // Coming in queues new messages, so the ring is emptied again for the next input.
            TakeSends(*g_connections[i]);
        }
    }
    platform::TakeRecordedErrors();
}

void TakeSends() {
    if (!g_server) return;
    for (SI32 i = 0; i < kPersons; ++i) TakeSends(*g_connections[i]);
}

const char* Folder() { return g_folder.c_str(); }

}  // namespace fuzzserver
