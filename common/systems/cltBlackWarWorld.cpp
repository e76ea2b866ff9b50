/*
 * Carries out what the war does to the world by looking up the manager concerned at the moment of
 * the call and forwarding to it, with a fallback answer when the manager or the character is not
 * there. Character calls go through one of two lookups, Char for the character itself and Server
 * for its server-side object, and both turn away an invalid id. War marks and room monsters live
 * in a table shared by the whole file, so Delete has to clear them along with the character.
 * Callers reach the world in use through Current, which gives the object handed to Set or else a
 * shared default.
 */
#include "common/systems/cltBlackWarWorld.h"

#include <map>
#include <utility>

#include "NLib/NotBuilt.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ClientCore.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "graphics/CGraphics.h"
#include "NLib/NSprFile.h"

namespace {

constexpr SI32 kResultImage = 43;
// The siWarState value that SetHeroMark writes and HasHeroMark tests; a character in another war
// state counts as having no hero mark.
constexpr SI32 kHeroMark = 3;

// Not owned: Set stores the bare pointer, so the object must live until Set is called again.
// Set(nullptr) brings the default world back.
cltBlackWarWorld* g_world = nullptr;

// The characters carry no war mark or war-room identity yet: the default world keeps them by id
// until the character owner gives them members.
struct sMarks {
    std::map<SI32, SI32> warMark;
    // The map is kept beside the room, but IsRoomMonster compares the room number alone.
    std::map<SI32, std::pair<SI32, SI32>> room;  // room, map
};
// Built on first use and shared by every cltBlackWarWorld object, so a derived world that keeps
// these methods sees the same marks as the default one.
sMarks& Marks() {
    static sMarks marks;
    return marks;
}

cltCharManager* Chars() { return MainManager<cltCharManager>(); }
// The id is checked before GetChar is asked, so callers only have to test for null. Server below
// does the same for the server-side object.
cltCharCommon* Char(SI32 id) {
    cltCharManager* chars = Chars();
    return chars && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
}
cltCharCommon* Server(SI32 id) {
    cltCharManager* chars = Chars();
    return chars && chars->IsValidCharId(id) ? chars->GetCharOnServer(id) : nullptr;
}

}  // namespace

// Returns a copy, so a caller can delete characters while walking it without shifting the entries
// still to come.
std::vector<SI32> cltBlackWarWorld::ActiveIds() {
    std::vector<SI32> ids;
    if (cltCharManager* chars = Chars())
        for (SI32 i = 0;; ++i) {
            const SI32 id = chars->GetActiveId(i);
            // The manager gives no length; the first id of 0 ends the list.
            if (id == 0) break;
            ids.push_back(id);
        }
    return ids;
}
// Builds the whole list to count it; a loop that needs both should take ActiveIds once and use its
// size.
SI32 cltBlackWarWorld::ActiveCount() { return static_cast<SI32>(ActiveIds().size()); }
bool cltBlackWarWorld::IsValid(SI32 id) { return Char(id) != nullptr; }
bool cltBlackWarWorld::IsLive(SI32 id) {
    cltCharManager* chars = Chars();
    return chars && chars->IsLiveCharId(id);
}
bool cltBlackWarWorld::IsConnected(SI32 id) {
    cltCharCommon* c = Char(id);
    return c && c->IsConnected();
}
SI32 cltBlackWarWorld::CharUnique(SI32 id) {
    cltCharCommon* c = Char(id);
    return c ? c->GetCharUnique() : 0;
}
SI32 cltBlackWarWorld::PersonId(SI32 id) {
    cltCharCommon* c = Char(id);
    return c ? c->GetPersonID() : 0;
}
SI32 cltBlackWarWorld::CharIdOfPerson(SI32 personId) {
    cltCharManager* chars = Chars();
    return chars && personId > 0 ? chars->CharIdFromPersonId(personId) : 0;
}
std::string cltBlackWarWorld::Name(SI32 id) {
    cltCharCommon* c = Char(id);
    return c && c->GetName() ? c->GetName() : "";
}
// A missing character gives -1, not the 0 that CharUnique and PersonId use.
SI32 cltBlackWarWorld::MapIndex(SI32 id) {
    cltCharCommon* c = Char(id);
    return c ? c->GetMapIndex() : -1;
}
// Both outputs are written in every case, so a missing character looks the same as one standing on
// tile 0,0. Use IsValid first where that matters.
void cltBlackWarWorld::TilePos(SI32 id, SI32& x, SI32& y) {
    cltCharCommon* c = Char(id);
    x = c ? c->GetX() : 0;
    y = c ? c->GetY() : 0;
}
SI32 cltBlackWarWorld::HomeVillage(SI32 id) {
    cltCharCommon* c = Char(id);
    return c && c->GetPersonInfo() ? c->GetPersonInfo()->clBI.siHomeVillage : 0;
}
SI32 cltBlackWarWorld::PartyOf(SI32 id) {
    cltCharManager* chars = Chars();
    return chars ? chars->GetPartyUnique(id) : 0;
}
bool cltBlackWarWorld::IsBusy(SI32 id) {
    const cltCharCommon* s = Server(id);
    return s && s->IsBusy();
}
SI32 cltBlackWarWorld::WarMark(SI32 id) {
    // Looked up with find, since indexing the map would add an entry for each id that is merely
    // asked about. An id without an entry has mark 0.
    auto it = Marks().warMark.find(id);
    return it == Marks().warMark.end() ? 0 : it->second;
}
void cltBlackWarWorld::SetWarMark(SI32 id, SI32 mark) { Marks().warMark[id] = mark; }
void cltBlackWarWorld::SetRoomMonster(SI32 id, SI32 room, SI32 mapIndex) { Marks().room[id] = {room, mapIndex}; }
bool cltBlackWarWorld::IsRoomMonster(SI32 id, SI32 room) {
    auto it = Marks().room.find(id);
    return it != Marks().room.end() && it->second.first == room;
}
// Any value of which other than 0 selects the second score. SetWarPoints makes the same choice, so
// the two stay in step.
SI32 cltBlackWarWorld::WarPoints(SI32 id, SI32 which) {
    cltCharCommon* c = Char(id);
    if (!c) return 0;
    return which == 0 ? c->siWarScore[0] : c->siBlackWarScore[0];
}
void cltBlackWarWorld::SetWarPoints(SI32 id, SI32 which, SI32 points) {
    if (cltCharCommon* c = Char(id)) (which == 0 ? c->siWarScore[0] : c->siBlackWarScore[0]) = points;
}
// -1 tells a missing character from one whose siTeam is 0.
SI32 cltBlackWarWorld::RoomOf(SI32 id) {
    cltCharCommon* c = Char(id);
    return c ? c->siTeam : -1;
}
void cltBlackWarWorld::SetRoom(SI32 id, SI32 room) {
    if (cltCharCommon* c = Char(id)) c->siTeam = room;
}
SI32 cltBlackWarWorld::RoomPoints(SI32 id) {
    cltCharCommon* c = Char(id);
    return c ? c->siTeamScore : 0;
}
void cltBlackWarWorld::SetHeroMark(SI32 id, bool on) {
    cltCharCommon* c = Char(id);
    if (!c) return;
    // Taking the mark away writes 0 whatever was there, so another war state is lost as well.
    c->siWarState = on ? kHeroMark : 0;
    // The switch is set after the new state is stored, so a refresh it causes finds the new value.
    c->SetUpdateSwitch(eUpdateKind::CharFlag, 1, 0);
}
bool cltBlackWarWorld::HasHeroMark(SI32 id) {
    cltCharCommon* c = Char(id);
    return c && c->siWarState == kHeroMark;
}
void cltBlackWarWorld::TopWarScorers(SI32 (&ids)[5]) {
    // Cleared first, so places the ranking leaves unfilled stay 0, and without a character manager
    // all five are 0. TopRoomScorers relies on the same step.
    for (SI32& id : ids) id = 0;
    if (cltCharManager* chars = Chars()) chars->RankWarScores(ids, 5);
}
void cltBlackWarWorld::TopRoomScorers(SI32 (&ids)[5], SI32 room) {
    for (SI32& id : ids) id = 0;
    if (cltCharManager* chars = Chars()) chars->RankTeamScores(ids, 5, room);
}
void cltBlackWarWorld::ResetWarInfo() {
    if (cltCharManager* chars = Chars()) chars->ResetWarScores();
}
// The creation request carries no level yet: the created monster keeps its kind's.
SI32 cltBlackWarWorld::MakeMonster(SI32 kind, SI32, SI32 mapIndex, SI32 x, SI32 y) {
    return MainService<cltCharacterServices>().CreateNPC(kind, mapIndex, x, y);
}
void cltBlackWarWorld::Delete(SI32 id) {
    // Erased before the early return below, so the entries go even if the character is already
    // gone. Otherwise a later character with the same id would inherit the old mark and room.
    Marks().warMark.erase(id);
    Marks().room.erase(id);
    cltCharManager* chars = Chars();
    cltCharCommon* c = Char(id);
    if (!chars || !c) return;
    // Must come before DeleteChar, while the character still exists to be taken out of its cell.
    c->LeaveCell();
    chars->DeleteChar(id);
}
bool cltBlackWarWorld::FindEmptyPos(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY) {
    cltMapManager* maps = MainManager<cltMapManager>();
    cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    return map && map->FindEmptyPosNear(kind, x, y, range, outX, outY, true);
}
SI32 cltBlackWarWorld::GiveRandItem(SI32 id, SI32 unique, SI32 count, SI32 reason) {
    cltCharCommon* s = Server(id);
    return s ? s->GiveRandItem(unique, count, reason, 0) : 0;
}
SI64 cltBlackWarWorld::ApplyTiredRate(SI32 id, SI64 value) {
    cltCharCommon* s = Server(id);
    // Without a server character the value comes back unreduced, not as 0.
    return s ? s->ApplyTiredRate(value) : value;
}
// Only changes the amount in the person's record; no message or database request is sent from
// here. A negative amount takes money away.
void cltBlackWarWorld::AddMoney(SI32 id, SI64 amount) {
    cltCharCommon* c = Char(id);
    if (c && c->GetPersonInfo()) c->GetPersonInfo()->clIP.siMoney += amount;
}
void cltBlackWarWorld::Warp(SI32 id, SI32 mapIndex, SI32 x, SI32 y, SI32 value) {
    cltCharCommon* s = Server(id);
    if (!s) return;
    sWarpInfo warp;
    warp.Set(1, mapIndex, 0, 0, x, y, -1, -1);
    // SetWarp has to come first: WarpToMap is given no destination, so it depends on the one
    // stored here.
    s->SetWarp(warp, value);
    s->WarpToMap(0);
}

void cltBlackWarWorld::SendToChar(SI32 id, UI16 type, const void* body, size_t size) {
    if (cltCharCommon* s = Server(id)) {
        cltMsg msg(type, static_cast<UI32>(size), body);
        s->SendNetMsg(msg);
    }
}
void cltBlackWarWorld::SendToAll(UI16 type, const void* body, size_t size) {
    cltMsg msg(type, static_cast<UI32>(size), body);
    if (cltCharManager* chars = Chars()) chars->SendMsgToAllChars(msg);
}
void cltBlackWarWorld::SendDBMsg(const void* packet, size_t size) {
    if (pclClient) pclClient->SendDBMsg(0, packet, size);
}
// The same call as SendDBMsg, which fixes the session at 0.
void cltBlackWarWorld::SendDBLink(SI32 session, const void* packet, size_t size) {
    if (pclClient) pclClient->SendDBMsg(session, packet, size);
}
void cltBlackWarWorld::ChatNotice(SI32 id, const char* name, const char* text) {
    sChatNoticeInfo notice;
    notice.Set(name, text, true);
    // Goes through the virtual SendToChar, so a world that overrides that method receives the chat
    // notices too.
    SendToChar(id, GAMEMSG_RESPONSE_NAMED_LINE, notice.Body(), notice.BodySize());
}
void cltBlackWarWorld::QueueNotice(const char* text, const char* title, SI32 selector) {
    MainService<cltServerCore>().AddNotice(text, title, "", selector, 0);
}
void cltBlackWarWorld::ServerResponse(SI32 id, SI32 code, SI32 value1, SI32 value2) {
    MainService<cltServerCore>().SendServerResponse(code, value1, value2, id);
}
void cltBlackWarWorld::GameLog(SI32 category, SI32 subCategory) {
    MainService<cltServerCore>().SendGameLog(category, subCategory);
}
void cltBlackWarWorld::WriteDated(const char* name, const char* line) {
    // The line is passed as an argument to "%s", so a percent sign inside a name or text is not
    // taken as a format. Write does the same.
    if (cltLog* log = MainManager<cltLog>()) log->WriteDated(name, "%s", line);
}
void cltBlackWarWorld::Write(const char* file, const char* line) {
    if (cltLog* log = MainManager<cltLog>()) log->Write(file, "%s", line);
}
void cltBlackWarWorld::CountWorldMoney(SI64) { NotBuilt("cltBlackWarWorld::CountWorldMoney"); }
void cltBlackWarWorld::AddWarPayout(SI64) { NotBuilt("cltBlackWarWorld::AddWarPayout"); }
void cltBlackWarWorld::LowerWarFee(SI64) { NotBuilt("cltBlackWarWorld::LowerWarFee"); }
void cltBlackWarWorld::AdvanceServerEventQuest(SI32 conditionType, SI32 amount) {
    MainService<cltServerEventQueries>().AddEventQuestProgress(conditionType, 0, amount);
}

// On false x and y are left as they were, so the result must be tested before they are used.
// MapSize and ExitGate follow the same rule.
bool cltBlackWarWorld::VillagePos(SI32 village, SI32& x, SI32& y) {
    cltVillageManager* villages = MainManager<cltVillageManager>();
    cltVillageInfo* v = villages ? villages->GetVillage(village) : nullptr;
    if (!v) return false;
    x = v->siPosX;
    y = v->siPosY;
    return true;
}
std::string cltBlackWarWorld::VillageName(SI32 village) {
    cltVillageManager* villages = MainManager<cltVillageManager>();
    const char* name = villages ? villages->GetName(village) : nullptr;
    return name ? name : "";
}
sVillageWarScore* cltBlackWarWorld::VillageWarScores() {
    cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages ? villages->clWarScore : nullptr;
}
bool cltBlackWarWorld::AddCityHallMoney(SI32 village, SI64 amount, SI64& before, SI64& after) {
    cltCityHallManager* hall = MainManager<cltCityHallManager>();
    cltStrInfo* unit = hall ? hall->GetStrUnit(village) : nullptr;
    if (!unit) return false;
    // With 5000 in the hall and an amount of 300, before is 5000 and after is 5300. The unit is
    // then handed the 300, not the new balance, under key 24.
    before = unit->clMoney.itMoney;
    after = before + amount;
    unit->clMoney.Set(after);
    cltMoney paid;
    paid.Set(amount);
    unit->AddKeyedB(24, &paid);
    return true;
}
SI32 cltBlackWarWorld::PriceRate() {
    const cltItemManager* items = MainManager<cltItemManager>();
    const SI32 rate = items ? items->GetNPCPriceRate() : 0;
    return rate > 0 ? rate : 100;  // not computed yet: the base prices
}
// The packed date word, not a count of days: two of them must go through cltDate before they are
// subtracted.
SI32 cltBlackWarWorld::GameDate() { return pclClient ? static_cast<SI32>(pclClient->uiGameDate) : 0; }
bool cltBlackWarWorld::MapSize(SI32 mapIndex, SI32& width, SI32& height) {
    cltMapManager* maps = MainManager<cltMapManager>();
    cltMapCommon* map = maps ? maps->GetMap(mapIndex) : nullptr;
    if (!map) return false;
    width = map->GetWidth();
    height = map->GetHeight();
    return true;
}
std::string cltBlackWarWorld::MapName(SI32 mapIndex) {
    cltMapManager* maps = MainManager<cltMapManager>();
    const sMapInfo* info = maps ? maps->GetMapInfo(mapIndex) : nullptr;
    // The length is bounded by the field, since a name that fills it completely has no closing
    // zero.
    return info ? std::string(info->szMapName, strnlen(info->szMapName, sizeof info->szMapName)) : "";
}
bool cltBlackWarWorld::ExitGate(SI32 gate, SI32& mapIndex, SI32& x, SI32& y) {
    cltMapManager* maps = MainManager<cltMapManager>();
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    const sGateInfo* g = gates ? gates->GetGate(gate) : nullptr;
    // A gate entry whose siObjectUnique is 0 counts as no gate, even though the pointer is valid.
    if (!g || g->siObjectUnique == 0) return false;
    mapIndex = g->siMapIndex;
    x = g->siX;
    y = g->siY;
    return true;
}
sByungzoInfo* cltBlackWarWorld::DefenceMinister() {
    cltMinisterMgr* ministers = MainManager<cltMinisterMgr>();
    cltByungzo* defence = ministers ? ministers->GetByungzo() : nullptr;
    // Points into the ministry's own record, so what a caller writes takes effect at once without
    // a call to store it back.
    return defence ? &defence->clInfo : nullptr;
}

SI32 cltBlackWarWorld::FindKind(const char* code) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    return kinds ? kinds->FindKindFromCode(code) : 0;
}
UI32 cltBlackWarWorld::Clock() { return pclClient ? pclClient->CurrentClock : 0; }
UI32 cltBlackWarWorld::Frame() { return pclClient ? pclClient->uiFrame : 0; }
// The local time of the machine, unrelated to the game date that GameDate returns.
platform::SYSTEMTIME cltBlackWarWorld::Now() {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    return now;
}
// The leading :: picks the global function; without it the method would call itself without end.
bool cltBlackWarWorld::Switch(SI32 n) { return ::Switch(n); }

void cltBlackWarWorld::PlaySound(const char* name) {
    if (pclClient) pclClient->PlaySoundEffect(pclClient->GetUniqueFromHash(name), 0, 0);
}
void cltBlackWarWorld::PlayMapMusic(SI32 mapIndex) { MainService<cltClientCore>().PlayBackgroundMusic(mapIndex); }
SI32 cltBlackWarWorld::PlayerMap() {
    cltMapManager* maps = MainManager<cltMapManager>();
    return maps ? maps->GetCurrentMapIndex() : 0;
}
void cltBlackWarWorld::DrawPicture(SI32 frame, SI32 x, SI32 y) {
    CSprFile* spr = pclClient ? pclClient->GetGlobalSpr(kResultImage) : nullptr;
    if (!spr) return;
    // x shifts the picture from the centred place: on a screen 1024 wide, a picture 400 wide
    // starts at 312 for x 0 and at 322 for x 10.
    const SI32 left = x + (MainService<cltClientCore>().GetScreenXSize() - spr->GetXSize()) / 2;
    g_Graphics.PutSpr(spr, left, y, frame, false);
}
UI8 cltBlackWarWorld::ScreenFlag() {
    NotBuilt("cltBlackWarWorld::ScreenFlag");
    return 0;
}

// The choice is made on each call, so a kept reference does not follow a later Set. The default
// world is built once, on the first call.
cltBlackWarWorld& cltBlackWarWorld::Current() {
    static cltBlackWarWorld defaults;
    return g_world ? *g_world : defaults;
}
void cltBlackWarWorld::Set(cltBlackWarWorld* world) { g_world = world; }
