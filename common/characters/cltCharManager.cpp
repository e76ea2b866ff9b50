/*
 * Keeps the characters of a program in one table indexed by id and runs the work that walks it:
 * lookups, the per-frame step, group messages, searches, rewards, rankings and name drawing. A
 * slot's object comes from the factory installed for the program's side, at construction on the
 * client and on the first TakeChar on the server. SetChar fills the object, AddChar enters its id
 * in the id manager's active list, and ActionAll steps the active ids. DeleteChar takes the id off
 * that list but leaves the object in its slot for the next use. Walks ask for place 0, 1, 2 and so
 * on until the answer is id 0; since a deletion moves the last active id into the freed place, a
 * loop that deletes must look at the same place again.
 */
#include "common/characters/cltCharManager.h"

#include <cstring>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/Services.h"
#include "common/records/TupleRecords.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltGuardSpawner.h"
#include "common/items/DBRequests.h"
#include "common/items/ItemServices.h"
#include "common/map/AStarPathFinder.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/BlackWarQueries.h"
#include "common/services/ClientCore.h"
#include "common/services/GuildQueries.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

// Bounds the two stack arrays of ShareItemOnMap; persons found on the map after the first thousand
// take no share.
constexpr SI32 MAX_SHARE_PERSONS = 1000;
constexpr SI32 SPECIALSTATE_OFFSET = 0;   // working-block word of the special state
constexpr SI32 ABILITYCHECK_OFFSET = 1;   // working-block word set when ability checks are off

// The 20-byte database request of an experience or fame gain for a person on another server.
void SendGainRequest(UI16 type, SI32 personId, SI32 reason, SI32 amount) {
    // The body starts at byte 8: person id at 8, a 16-bit reason at 12, the amount at 16. Bytes 14
    // and 15 are padding and stay 0 because the whole buffer is zeroed first.
    UI8 msg[20] = {};
    SetPacketSize(msg, sizeof msg);
    SetPacketType(msg, type);
    const SI16 reason16 = static_cast<SI16>(reason);
    std::memcpy(msg + 8, &personId, 4);
    std::memcpy(msg + 12, &reason16, 2);
    std::memcpy(msg + 16, &amount, 4);
    // a link that cannot take it reports the loss itself
    SendDBMessage(0, msg);
}

}  // namespace

// The two sides' gifts (server, client): constant-initialized, set while the program starts,
// before any table is made.
cltCharManager::sSide cltCharManager::s_clSides[2];

// Members are initialized in the order the class declares them, so m_siFirstBound and
// m_siSecondSize must be declared before m_clIDManager, whose constructor reads both. Ids below
// m_siFirstBound belong to objects made elsewhere and handed in through SetForeignChar.
cltCharManager::cltCharManager(SI32 programMode)
    // the table's size and its first own id by program: the server's pools, the client's few characters
    : m_siProgramMode(programMode),
      m_siFirstBound(programMode == PROGRAMMODE_SERVER ? 3000 : 3),
      m_siSecondSize(programMode == PROGRAMMODE_SERVER ? 5500 : 50),
      m_clIDManager(programMode == PROGRAMMODE_SERVER ? 20000 : 450, m_siFirstBound, m_siSecondSize) {
    const bool server = programMode == PROGRAMMODE_SERVER;
    const SI32 count = m_clIDManager.GetMaxId();
    // Each slot starts as foreign and the loop below clears the mark for this table's own ids. Ids
    // at or above the id manager's limit keep the mark, so TakeChar never makes an object for
    // them.
    std::memset(m_uiForeign, 1, sizeof m_uiForeign);
    m_siSummonRefreshInterval = server ? 20000 : 500;
    const bool pk = pclClient && pclClient->uiPKSwitch == 1;
    // The server core is asked just when the switch is 1. With no pclClient yet, pk is false and
    // the fixed steps apply.
    if (server) m_siLifeStep = pk ? MainService<cltServerCore>().GetServerLifeStep() : kDefaultServerLifeStep;
    else m_siLifeStep = pk ? 2 : 5;

    for (SI32 id = m_siFirstBound; id < count; ++id) {
        // Cleared on the server too, although no object is made yet: this cleared mark is what
        // later allows TakeChar to make one.
        m_uiForeign[id] = 0;
        // the server's 17,000 objects (36 KB each with their person records) wait for their ids
        if (!server) MakeSlotChar(id);
    }
}

// Any program mode other than the server's takes the second side. With no factory installed the
// slot stays null and the caller gets null, so callers must test the result.
cltCharCommon* cltCharManager::MakeSlotChar(SI32 id) {
    cltCharCommon* (*make)() = s_clSides[m_siProgramMode == PROGRAMMODE_SERVER ? 0 : 1].pfNewChar;
    cltCharCommon* c = make ? make() : nullptr;
    m_pclChar[id] = c;
    if (c) c->SetCharManager(this);
    return c;
}

// Gives the slot's object, making it on first use. An object left by a deleted character is handed
// out again as it stands, and a foreign slot is answered with what was registered there, or null.
// On the server id 2999 is never made here, while id 3000 is made by its first call.
cltCharCommon* cltCharManager::TakeChar(SI32 id) {
    if (id < 1 || id >= MAX_ID_ENTRY) return nullptr;
    if (m_pclChar[id] || m_uiForeign[id]) return m_pclChar[id];
    return MakeSlotChar(id);
}

cltCharManager::~cltCharManager() {
    // nothing keeps pointing at a freed table
    if (pclClient && pclClient->pclCharTable == this) pclClient->pclCharTable = nullptr;
    for (SI32 id = m_siFirstBound; id < MAX_ID_ENTRY; ++id) {
        // Foreign objects are not owned by the table, so whoever registered them must free them.
        if (m_uiForeign[id] || !m_pclChar[id]) continue;
        delete m_pclChar[id];
        m_pclChar[id] = nullptr;
    }
}

// ---- lookups ----

cltCharCommon* cltCharManager::GetCharOnClient(SI32 id) const {
    // the game client's table only: the map editor's characters are not looked up as the client's
    if (m_siProgramMode != PROGRAMMODE_CLIENT || !IsValidCharId(id)) return nullptr;
    return ClientSide(m_pclChar[id]);
}

cltCharCommon* cltCharManager::GetCharOnServer(SI32 id) const {
    // the server's table only: a character in a table of another program is not the server's
    if (m_siProgramMode != PROGRAMMODE_SERVER || !IsValidCharId(id)) return nullptr;
    return ServerSide(m_pclChar[id]);
}

void cltCharManager::InstallSide(bool server, const sSide& side) { s_clSides[server ? 0 : 1] = side; }

// Scans the ids directly instead of the active list, because the bound equals the server's first
// own id and everything below it is a registered object. In another program GetCharOnServer gives
// null for each id and the count is 0.
SI32 cltCharManager::CountOpenShopsOn(SI32 mapIndex) const {
    constexpr SI32 kFirstPersonlessId = 3000;
    SI32 n = 0;
    for (SI32 id = 1; id < kFirstPersonlessId; ++id)
        if (const cltCharCommon* c = GetCharOnServer(id); c && c->uiPersonalShop[0] == 1 && c->GetMapIndex() == mapIndex) ++n;
    return n;
}

// A hash entry alone is not enough: the id must also be valid in this table, otherwise the answer
// is 0, the same as for an unknown person.
SI32 cltCharManager::CharIdFromPersonId(SI32 personId) const {
    SI32 id = 0;
    if (!MainService<cltServerCore>().FindPersonHash(personId, id)) return 0;
    return IsValidCharId(id) ? id : 0;
}

SI32 cltCharManager::CharIdFromName(const char* name) const {
    if (!name) return 0;
    // One byte longer than the copy and zeroed, so the key is terminated even when the name fills
    // or exceeds MAX_PLAYER_NAME. Longer names are looked up by their first MAX_PLAYER_NAME bytes.
    char key[MAX_PLAYER_NAME + 1] = {};
    std::strncpy(key, name, MAX_PLAYER_NAME);
    SI32 id = 0;
    return MainService<cltServerCore>().FindNameHash(key, id) ? id : 0;
}

void cltCharManager::GetInstanceCounters(SI32 id, SI32& first, SI32& second) const {
    // Both results are zeroed before the lookup, so an unknown id or another program's table reads
    // as 0 and 0.
    first = second = 0;
    if (const cltCharCommon* c = GetCharOnServer(id)) c->GetInstanceCounters(first, second);
}

SI32 cltCharManager::CharIdFromKind(SI32 kind) const {
    // the server's table answers no lookup by kind
    if (m_siProgramMode == PROGRAMMODE_SERVER) return 0;
    // Goes by id and not by place in the active list, so among several characters of one kind the
    // lowest id wins. 0 means none was found.
    for (SI32 id = 0; id < m_clIDManager.GetMaxId(); ++id)
        if (IsValidCharId(id) && m_pclChar[id]->GetKind() == kind) return id;
    return 0;
}

// Finds a person by exact, case-sensitive name among the active characters that have a session; a
// character without one is passed even when its name matches.
SI32 cltCharManager::PersonIdFromName(const char* name) const {
    if (!name) return 0;
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return 0;
        const cltCharCommon* c = m_pclChar[id];
        if (c && c->GetSession() && std::strcmp(c->GetName(), name) == 0) return c->GetPersonID();
    }
}

// Accepts ids from 1 up to, but not including, the first own id, and just an empty slot. An
// occupied slot is refused even for a null character, so a registration can't be replaced or
// cleared through here.
bool cltCharManager::SetForeignChar(SI32 id, cltCharCommon* character) {
    if (id < 1 || id >= m_siFirstBound || m_pclChar[id]) return false;
    m_pclChar[id] = character;
    // ActionAll passes a noted id without stepping it, so a note left under this id must not carry
    // over to the new character.
    ForgetDozing(id);
    if (character) character->SetCharManager(this);
    return true;
}

// ---- the character table's view for the records ----

cltPersonInfo* cltCharManager::PersonInfoOf(SI32 id) { return m_pclChar[id]->GetPersonInfo(); }
// The accessors of this group use the slot without a test. The id must already have an object,
// which on the server is not so until TakeChar has made it.
SI32 cltCharManager::CharUniqueOf(SI32 id) const { return m_pclChar[id]->GetCharUnique(); }
SI16 cltCharManager::ActiveWeaponPosOf(SI32 id) const { return m_pclChar[id]->siEquipSlot[0]; }
// The working block's words for these two are a guess until the client character gives them names.
bool cltCharManager::AbilityCheckOf(SI32 id) const { return m_pclChar[id]->siWorkBlock[ABILITYCHECK_OFFSET] == 0; }
UI8 cltCharManager::SpecialStateOf(SI32 id) const {
    return static_cast<UI8>(m_pclChar[id]->siWorkBlock[SPECIALSTATE_OFFSET]);
}

UI32 cltCharManager::BlockMaskOf(SI32 id) const { return m_pclChar[id]->GetBlockMask(); }

cltCharSetState cltCharManager::SetStateOf(SI32 id) const {
    const cltCharCommon* c = m_pclChar[id];
    cltCharSetState s;
    // siSetItem holds two pairs of set and step. The first pair's set also serves as the current
    // set and the first set id.
    s.siSet[0] = c->siSetItem[0];
    s.siStep[0] = c->siSetItem[1];
    s.siSet[1] = c->siSetItem[2];
    s.siStep[1] = c->siSetItem[3];
    s.siCurrentSet = c->siSetItem[0];
    s.siFirstSetId = c->siSetItem[0];
    return s;
}

// Points into the character itself, so the values change with it, and the object may later serve
// another character under the same id.
const cltBasicAbility* cltCharManager::TotalAbilityOf(SI32 id) const { return &m_pclChar[id]->clParam.clTotalBA; }

// ---- adding and deleting ----

SI32 cltCharManager::AddChar(cltCharCommon* character) {
    if (!character) return 0;
    // The id, kind and unique must be set in the character before this call, since the
    // registration is built from them.
    const SI32 unique = character->GetCharUnique();
    // The unique's range decides how the id is registered: 1 up to MAX_PERSON_NUMBER - 1 is a
    // person, from there to MIDDLE_CHARUNIQUE_END - 1 the middle range. Any other unique, 0
    // included, passes both flags as false.
    const bool person = unique >= 1 && unique < MAX_PERSON_NUMBER;
    const bool middle = unique >= MAX_PERSON_NUMBER && unique < MIDDLE_CHARUNIQUE_END;
    if (m_clIDManager.AddChar(character->GetId(), character->GetKind(), person, middle) == -1) {
        ReportError("fd9737495", "4398754:%d %d", person ? 1 : 0, static_cast<int>(character->GetId()));
        return 0;
    }
    return 1;
}

SI32 cltCharManager::DeleteChar(SI32 id) {
    if (!IsValidCharId(id)) return 0;
    ForgetDozing(id);
    cltCharCommon* c = m_pclChar[id];
    // Runs first, while the character still has its map place, its unique and its person record.
    c->BeforeDelete();
    // Read before the person record is blanked below, so that the entry leading from the unique to
    // this id can still be found and cleared.
    const SI32 unique = c->GetCharUnique();
    if (unique >= 0 && unique < MAX_CHAR_UNIQUE) ClearCharIdOfUnique(unique);
    c->RemoveFromMap();
    if (cltPersonInfo* person = c->GetPersonInfo()) {
        // The object stays in its slot, so its record is overwritten with an empty one. The blank
        // is made on the heap because person records are large for the stack; when it can't be
        // allocated the old contents stay and the deletion goes on.
        std::unique_ptr<cltPersonInfo> empty(new (std::nothrow) cltPersonInfo());
        if (empty) person->CopyFrom(empty.get());
    }
    return m_clIDManager.DelChar(id);
}

SI32 cltCharManager::DeleteNonPersonsOnMap(SI32 mapIndex) {
    for (SI32 i = 0;;) {
        const SI32 id = GetActiveId(i);
        if (id == 0) break;
        cltCharCommon* c = m_pclChar[id];
        // Persons and summons stay on the map; everything else alive there goes.
        if (IsLiveCharId(id) && !IsPersonId(id) && c->GetMapIndex() == mapIndex && !c->IsSummon()) {
            c->LeaveCell();
            if (DeleteChar(id)) continue;  // the last active id moved here
        }
        // Also reached when DeleteChar refuses, so that one stubborn id can't hold the loop at the
        // same place.
        ++i;
    }
    return 0;
}

SI32 cltCharManager::DeleteAllChars() {
    // Place 0 is taken each time because a deletion refills it from the end of the active list.
    // The loop ends when the list is empty.
    while (SI32 id = GetActiveId(0)) {
        cltCharCommon* c = m_pclChar[id];
        if (c) c->LeaveCell();
        if (!DeleteChar(id)) {
            // an active id without its object: free it so the walk ends
            m_clIDManager.DelChar(id);
        }
    }
    return 1;
}

// ---- the per-frame pass ----

SI32 cltCharManager::ActionAll() {
    if (pclClient && MainManager<cltMapManager>()) MainManager<cltMapManager>()->ClearActionCounts();
    // the server's table releases guards and revives its dead persons; the others only step
    const bool server = m_siProgramMode == PROGRAMMODE_SERVER;
    // a server character acts on one frame in six (its id's, the test CharOrder makes first; an id is
    // active only once its object was set up under it): the others are passed without reading
    // their objects
    const bool byFrame = pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER;
    // On frame 20 the slot is 20 % 6 = 2, so id 3002 acts (3002 % 6 = 2) and id 3003 waits for the
    // next frame. Without byFrame every id acts on every frame.
    const SI32 frameSlot = byFrame ? static_cast<SI32>(pclClient->uiFrame % 6) : 0;
    auto acts = [&](SI32 id) { return !byFrame || static_cast<SI16>(id) % 6 == frameSlot; };
    // the memory is asked for what the characters acting a few places ahead will read (not a
    // sleeping monster's: it is passed on its note), so that it arrives while the ones before them step
    constexpr SI32 kAhead = 24;
    const cltIDManager& ids = m_clIDManager;
    auto hint = [&](SI32 p) {
        // Places past the end of the list are dropped by the id range test. A deletion may shift
        // the list after a hint was given; that costs speed and nothing else, since no result
        // depends on the hints.
        SI32 id = ids.ActiveIdAt(p + kAhead);
        if (id >= 1 && id < MAX_ID_ENTRY && acts(id) && !m_doze[id].cell)
            if (const cltCharCommon* c = m_pclChar[id]) c->PrefetchStepLines();
        // half as far ahead, the lines of a server character that steps whole
        id = ids.ActiveIdAt(p + kAhead / 2);
        if (id >= 1 && id < MAX_ID_ENTRY && acts(id) && !m_doze[id].cell)
            if (const cltCharCommon* c = m_pclChar[id]) c->PrefetchFarStepLines();
    };
    for (SI32 p = 0;;) {
        const SI32 id = ids.ActiveIdAt(p);
        if (id == 0) break;
        hint(p);
        if (!acts(id) || !IsValidCharId(id)) {
            ++p;
            continue;
        }
        // a monster asleep in its cell sleeps on while nobody comes near (its note says it lives)
        if (const DozeNote& dozing = m_doze[id]; byFrame && dozing.cell && !dozing.cell->HasSessionsNearby()) {
            ++p;
            continue;
        }
        cltCharCommon* c = m_pclChar[id];
        // A result other than 0 means there is nothing more to do for it in this pass. With 0 the
        // character is either disconnected and removed, or connected and, if it is a person on the
        // server, handled as dead.
        if (c->CharOrder() != 0) {
            ++p;
            continue;
        }
        if (!c->IsConnected()) {
            if (server) {
                cltGuardSpawner* guards = pclClient ? MainManager<cltGuardSpawner>() : nullptr;
                // The spawn fields are read before the character is deleted, so the spawner can
                // still tell which guard post has become free.
                if (guards) guards->Release(c->siSpawnVillage, c->siSpawnSlot, c->siSpawnLeader != 0);
            }
            c->LeaveCell();
            if (DeleteChar(id)) continue;  // the last active id is now at p and is stepped next
            ++p;
            continue;
        }
        // a dead player in the server
        auto* s = server && IsPersonId(id) ? c : nullptr;
        if (s) {
            // Match maps are tested first: there the guild service does the reviving, and neither
            // the death penalty nor the marker is touched.
            if (IsMatchMap(s->GetMapIndex())) {
                MainService<cltGuildQueries>().ArenaRevive(s->GetMapIndex(), s->GetPersonID());
            } else if (s->siReviveMarker == -100) {
                s->ReviveInPlace(true);
                // Clearing the marker makes a revival in place good for one death; the next one
                // takes the penalty branch unless -100 is set again.
                s->siReviveMarker = 0;
                s->siReviveRecord = 0;
            } else {
                // the person stays dead until its client answers the revive question
                s->DeathPenalty(-1, nullptr);
                s->SendDeathNotice(static_cast<SI16>(id), 1);
                s->siReviveMarker = 0;
            }
        }
        ++p;
    }
    return 1;
}

// The cell is kept as a bare pointer and read on later frames, so it must outlive the note. A null
// cell is ignored and does not erase an existing note; ForgetDozing is the call used for that.
void cltCharManager::NoteDozing(SI32 id, const NSectorCell* cell) {
    if (id >= 1 && id < MAX_ID_ENTRY && cell) m_doze[id] = {cell};
}

// ---- messages to groups ----

template <class Pick>
void cltCharManager::SendToPicked(cltMsg& msg, Pick pick) {
    // The null and session tests come before the pick, so the predicates below may use the
    // character without testing it.
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        cltCharCommon* c = m_pclChar[id];
        if (c && c->GetSession() && pick(*c)) c->SendNetMsg(msg);
    }
}

SI32 cltCharManager::SendMsgToAllChars(cltMsg& msg) {
    SendToPicked(msg, [](const cltCharCommon&) { return true; });
    return 0;
}

void cltCharManager::SendMsgToChannel(cltMsg& msg, SI32 channel) {
    SendToPicked(msg, [channel](const cltCharCommon& c) {
        return c.siChannel == channel;
    });
}

SI32 cltCharManager::SendMsgToMapTypeChars(cltMsg& msg, SI32 mapType) {
    SendToPicked(msg, [mapType](const cltCharCommon& c) {
        // Both sides are cut to 16 bits before comparing, so a mapType of 65537 would match type
        // 1. A character without a map is passed.
        return c.GetMap() && static_cast<SI16>(c.GetMap()->GetMapTypeUnique()) == static_cast<SI16>(mapType);
    });
    return 0;
}

void cltCharManager::SendMsgToMapChars(cltMsg& msg, SI32 mapIndex) {
    SendToPicked(msg, [mapIndex](const cltCharCommon& c) {
        return static_cast<SI16>(c.GetMapIndex()) == static_cast<SI16>(mapIndex);
    });
}

SI32 cltCharManager::SendMsgToVillageResidents(cltMsg& msg, SI32 village) {
    SendToPicked(msg, [village](const cltCharCommon& c) {
        const cltPersonInfo* p = c.GetPersonInfo();
        return p && static_cast<SI16>(p->clBI.siHomeVillage) == static_cast<SI16>(village);
    });
    return 0;
}

void cltCharManager::SendMsgToGuild(cltMsg& msg, SI32 guildUnique, const char* guildName) {
    if (!guildName) return;
    SendToPicked(msg, [guildUnique, guildName](const cltCharCommon& c) {
        const cltPersonInfo* p = c.GetPersonInfo();
        // Guild number and guild name must both agree, and the character must count as a member; a
        // matching number alone is not enough.
        if (!p || !p->clBI.clGuild.IsMember() || p->clBI.clGuild.siGuildUnique != guildUnique) return false;
        // A guildName of MAX_GUILD_NAME characters or more matches nobody, even when its first
        // MAX_GUILD_NAME characters agree.
        return std::strncmp(p->clBI.clGuild.szGuildName, guildName, MAX_GUILD_NAME) == 0 &&
               std::strlen(guildName) < static_cast<size_t>(MAX_GUILD_NAME);
    });
}

// ---- sessions ----

void cltCharManager::DisconnectAll() {
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        cltCharCommon* c = m_pclChar[id];
        // The walk moves on by place, so it counts on the active list keeping its order during
        // Disconnect. ActionAll is where characters that no longer report a connection are
        // deleted.
        if (c && c->GetSession()) c->GetSession()->Disconnect();
    }
}

bool cltCharManager::DisconnectPerson(SI32 personId) {
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return false;
        cltCharCommon* c = m_pclChar[id];
        if (c && c->GetSession() && c->GetPersonID() == personId) {
            c->GetSession()->Disconnect();
            return true;
        }
    }
}

// ---- searches ----

SI32 cltCharManager::Distance(const cltCharCommon* c, SI32 x, SI32 y) const {
    // The distance is the larger of the two axis differences, which makes search areas square:
    // from (10, 10) to (13, 15) it is 5, not 8.
    const SI32 dx = c->GetX() > x ? c->GetX() - x : x - c->GetX();
    const SI32 dy = c->GetY() > y ? c->GetY() - y : y - c->GetY();
    return dx > dy ? dx : dy;
}

// Gives the first match in active order, not the nearest one, and 0 when there is none. Characters
// with a session are never chosen, nor those doing anything but waiting or moving.
SI32 cltCharManager::FindIdleCharNear(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 useFlag, SI32 village) const {
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return 0;
        const cltCharCommon* c = m_pclChar[id];
        if (!c || c->GetSession()) continue;
        const UI8 order = c->GetCurrentOrder();
        if ((order != ORDER_WAIT && order != ORDER_MOVE) || c->GetMapIndex() != mapIndex) continue;
        bool match;
        // One criterion is used, the first that is set: the low byte of useFlag, then the low 16
        // bits of village, and kind when both are 0. With village 5 the kind is therefore ignored.
        if (useFlag & 0xFF) {
            match = c->siSpecialMarker == 1;
        } else if (village & 0xFFFF) {
            const cltPersonInfo* p = c->GetPersonInfo();
            match = p && p->clBI.siHomeVillage == static_cast<SI16>(village);
        } else {
            match = c->GetKind() == kind;
        }
        // Less than 7 reaches six cells in each direction.
        if (match && Distance(c, x, y) < 7) return id;
    }
}

// The start character decides who may be chosen. A summon finds itself first, then its owner, and
// nobody else; for any other start the active list is searched. Wounded means alive, on the map,
// within 10 cells and with life different from its maximum.
SI32 cltCharManager::FindWoundedCharNear(SI32 startId, SI32 mapIndex, SI32 x, SI32 y) const {
    auto wounded = [&](SI32 id) {
        if (!IsLiveCharId(id)) return false;
        const cltCharCommon* c = m_pclChar[id];
        return c->GetMapIndex() == mapIndex && c->GetLife() != c->clParam.GetMaxLife() && Distance(c, x, y) <= 10;
    };
    const cltCharCommon* start = GetChar(startId);
    if (start && IsValidCharId(startId) && start->IsSummon()) {
        if (wounded(startId)) return startId;
        const SI32 owner = start->GetParentCharId();
        return owner && wounded(owner) ? owner : 0;
    }
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return 0;
        const cltCharCommon* c = m_pclChar[id];
        // This search leaves out characters with a session and those whose uiIdentity is not 0,
        // and takes the first match, not the nearest or weakest.
        if (c && !c->GetSession() && c->GetIdentity().uiIdentity == 0 && wounded(id)) return id;
    }
}

// ---- lists and warps ----

void cltCharManager::ListResidentsOnVillageMap(SI32 village) {
    // the residents' list is the server core's
    if (m_siProgramMode != PROGRAMMODE_SERVER) return;
    cltServerCore& server = MainService<cltServerCore>();
    // Cleared before the village is tested, so a village of 0 or less leaves an empty list and not
    // the previous one.
    server.ClearResidents();
    if (village <= 0) return;
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        if (!IsPersonId(id) || !IsLiveCharId(id)) continue;
        const cltCharCommon* c = m_pclChar[id];
        const cltPersonInfo* p = c->GetPersonInfo();
        // A resident is listed while standing on the home village's own map; map index and village
        // number are the same value for these maps.
        if (!p || p->clBI.siHomeVillage != village || c->GetMapIndex() != village) continue;
        // A refusal ends the walk, so residents later in the active order are not listed.
        if (!server.AddResident(static_cast<SI16>(id))) return;
    }
}

void cltCharManager::WarpOutOfVillageMap(SI32 mapIndex) {
    // Village maps carry their village's number, which is why the map index can be used as the key
    // for GetVillage below.
    if (mapIndex < 1 || mapIndex > 99) return;
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>() : nullptr;
    const cltVillageInfo* village = villages ? villages->GetVillage(mapIndex) : nullptr;
    if (!village) return;
    const SI32 vx = village->siPosX, vy = village->siPosY;
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        cltCharCommon* c = m_pclChar[id];
        if (!IsPersonId(id) || !c || c->GetMapIndex() != mapIndex) continue;
        sWarpInfo warp;
        warp.Set(1, 0, 0, 0, vx, vy, -1, -1);
        c->SetWarp(warp, 60);
    }
}

// ---- rewards ----

void cltCharManager::GiveItemToChars(SI32 id, SI32 itemUnique, SI32 count, SI32 mode, SI32 reason, SI32 extra,
                                     SI32 replyId, SI32 minLevel, SI32 village) {
    if (itemUnique < 1 || count < 1) return;
    (void)replyId;  // the server's answer to a refused give is an empty operation
    auto give = [&](SI32 who, SI32 why) {
        // Goes through the server lookup, so in another program's table nothing is given, whatever
        // the mode.
        if (cltCharCommon* s = GetCharOnServer(who)) return s->GiveRandItem(itemUnique, count, why, extra);
        return 0;
    };
    auto each = [&](auto pick) {
        for (SI32 i = 0;; ++i) {
            const SI32 who = GetActiveId(i);
            if (who == 0) return;
            if (IsPersonId(who) && IsValidCharId(who) && pick(*m_pclChar[who])) give(who, reason);
        }
    };
    switch (mode) {
        // The single gift carries the fixed reason 2; the caller's reason is used by the group
        // modes.
        case 1: give(id, 2); break;
        case 2: each([](const cltCharCommon& c) { return c.GetLevel() >= 20; }); break;
        case 3: each([](const cltCharCommon&) { return true; }); break;
        case 5: each([minLevel](const cltCharCommon& c) { return c.GetLevel() >= minLevel; }); break;
        case 6:
            // Walks the person ids themselves and not the active list, so the connection has to be
            // tested here.
            for (SI32 who = 1; who < MAX_PERSON_NUMBER; ++who) {
                if (!IsValidCharId(who) || !m_pclChar[who]->IsConnected()) continue;
                const cltPersonInfo* p = m_pclChar[who]->GetPersonInfo();
                const SI32 home = p ? p->clBI.siHomeVillage : 0;
                // Village 0 stands for every person who has a home village. With village 0 a
                // person of village 7 receives the item and one with home 0 does not; with village
                // 7 just the persons of village 7 do.
                if (village == 0 ? home > 0 : home == village) give(who, reason);
            }
            break;
        default: break;  // 4 and any other mode give nothing
    }
}

void cltCharManager::ShareItemOnMap(const cltItem& item, SI32 mapIndex, SI32 reason) {
    if (mapIndex <= 0) return;
    SI32 persons[MAX_SHARE_PERSONS];
    SI32 share[MAX_SHARE_PERSONS] = {};
    SI32 n = 0;
    for (SI32 i = 0; n < MAX_SHARE_PERSONS; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) break;
        if (IsPersonId(id) && IsValidCharId(id) && m_pclChar[id]->GetMapIndex() == mapIndex) persons[n++] = id;
    }
    if (n == 0) return;
    // Tested again in each round and before the gift, so that an id noted above is served only
    // while it is valid and still on the map.
    auto onMap = [&](SI32 k) { return IsValidCharId(persons[k]) && m_pclChar[persons[k]]->GetMapIndex() == mapIndex; };
    SI32 remaining = item.siItemNum;
    while (remaining > 0) {
        // Whole rounds are dealt while more items than persons remain, and the rest is drawn at
        // random. Ten items for four persons go 10, 6, 2: each gets two, then two draws follow
        // that may hit the same person. With exactly four items no round is dealt and all four are
        // drawn, so somebody may get none.
        if (remaining > n) {
            bool gave = false;
            for (SI32 k = 0; k < n && remaining > 0; ++k) {
                if (!onMap(k)) continue;
                ++share[k];
                --remaining;
                gave = true;
            }
            if (!gave) break;  // everyone left the map
        } else {
            while (remaining > 0) {
                ++share[platform::GameRand() % n];
                --remaining;
            }
        }
    }
    SI32 thirdWord = 0;
    // The item's third 32-bit word, at byte 8, is copied out by position and travels with each
    // gift as its extra value.
    std::memcpy(&thirdWord, reinterpret_cast<const UI8*>(&item) + 8, sizeof thirdWord);
    for (SI32 k = 0; k < n; ++k) {
        // The random draws don't look at who is still there, so the share of a person who has left
        // falls away here and is not dealt again.
        if (share[k] <= 0 || !onMap(k)) continue;
        if (cltCharCommon* s = GetCharOnServer(persons[k])) s->GiveRandItem(item.siUnique, share[k], reason, thirdWord);
    }
}

// A person in this server's table gains at once. Otherwise the lookup ends in id 0 and the gain
// goes out as a database request, the one path on which the reason is used.
void cltCharManager::IncreaseExpByPersonId(SI32 personId, SI64 amount, SI32 reason) {
    if (cltCharCommon* s = GetCharOnServer(CharIdFromPersonId(personId))) {
        s->IncreaseExp(amount);
        return;
    }
    SendGainRequest(DBMSG_REQUEST_INCREASEEXP, personId, reason, static_cast<SI32>(amount));
}

void cltCharManager::IncreaseFameExpByPersonId(SI32 personId, SI32 amount, SI32 value, SI32 reason) {
    (void)value;  // the request carries no field for it
    if (cltCharCommon* s = GetCharOnServer(CharIdFromPersonId(personId))) {
        s->IncreaseFame(amount);
        return;
    }
    SendGainRequest(DBMSG_REQUEST_INCREASEFAMEEXP, personId, reason, amount);
}

// ---- score lists ----

bool cltCharManager::RankBy(SI32* ids, SI32 n, SI32 team, bool byTeam) {
    // Nothing to fill counts as success; false means that the score array could not be allocated.
    // The ids array is not cleared here, so its starting contents are the caller's business.
    if (!ids || n <= 0) return true;
    std::unique_ptr<SI32[]> scores(new (std::nothrow) SI32[n]());
    if (!scores) return false;
    const bool blackWar = Switch(Switch_BlackWarReform) && MainService<cltBlackWarQueries>().IsBlackWarRunning();
    // Passed from call to call together with the scores, so InsertTopN can keep its state while
    // the walk feeds it one character at a time.
    SI32 threshold = 0;
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) break;
        const cltCharCommon* c = GetChar(id);
        if (!IsPersonId(id) || !c) continue;
        SI32 score;
        if (byTeam) {
            if (c->siTeam != team) continue;
            score = c->siTeamScore;
        } else {
            // Without byTeam the team argument is ignored, and a running black war switches the
            // ranking to its own score.
            score = blackWar ? c->siBlackWarScore[0] : c->siWarScore[0];
        }
        InsertTopN(ids, scores.get(), threshold, id, score, n);
    }
    return true;
}

bool cltCharManager::RankWarScores(SI32* ids, SI32 n) { return RankBy(ids, n, 0, false); }
bool cltCharManager::RankTeamScores(SI32* ids, SI32 n, SI32 team) { return RankBy(ids, n, team, true); }

SI32 cltCharManager::ResetWarScores() {
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) break;
        cltCharCommon* c = m_pclChar[id];
        if (!c || !c->GetSession()) continue;
        c->siTeamScore = 0;
        c->siTeamValue2 = 0;
        // With -1 the character no longer matches a team list asked for team 0 or higher.
        c->siTeam = -1;
        // State 3 alone is put back to 0 and flagged for an update; any other war state is left as
        // it is.
        if (c->siWarState == 3) {
            c->siWarState = 0;
            c->SetUpdateSwitch(eUpdateKind::CharFlag, 1, 0);
        }
    }
    return 1;
}

// ---- client passes ----

void cltCharManager::RemakeAllNameTexts() {
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        if (cltCharCommon* c = m_pclChar[id]) c->MakeNameText(nullptr);
    }
}

void cltCharManager::RevealAllSight() {
    // Id 1 goes first whatever its place in the active list, and the walk below skips it so that
    // it is not done twice.
    if (IsValidCharId(1)) m_pclChar[1]->RevealSight();
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        if (id != 1 && IsValidCharId(id)) m_pclChar[id]->RevealSight();
    }
}

void cltCharManager::DrawNames() {
    // the names are the game client's; the map editor draws none
    if (m_siProgramMode != PROGRAMMODE_CLIENT || !pclClient) return;
    const SI32 pointed = MainService<cltClientCore>().GetPointedCharId();
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        if (!IsLiveCharId(id)) continue;
        cltCharCommon* c = m_pclChar[id];
        // Passes characters not drawn in the current frame, so the names must be drawn after the
        // characters and before the frame number moves on.
        if (c->GetDrawnFrame() != pclClient->uiFrame) continue;
        const SI32 unique = c->GetCharUnique();
        // Uniques below MAX_PERSON_NUMBER or from MAX_CHAR_UNIQUE up always show their name; those
        // in between show it while they are the pointed character.
        if (unique < MAX_PERSON_NUMBER || unique >= MAX_CHAR_UNIQUE || id == pointed) c->DrawName();
    }
}

void cltCharManager::DrawHeadChats() {
    if (!pclClient) return;
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        cltCharCommon* c = m_pclChar[id];
        // Uses the same frame test as the names, but neither the unique nor the pointed character
        // matters here.
        if (c && c->GetDrawnFrame() == pclClient->uiFrame) c->DrawHeadChat();
    }
}

SI32 cltCharManager::UpdateAllBlockMasks() {
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return 0;
        if (m_pclChar[id]) m_pclChar[id]->UpdateBlockMask();
    }
}

// ---- placement ----

SI32 SetChar(SI32 id, SI32 charUnique, SI32 childSummonUnique, SI32 setupValue, const sCharIdentity* identity,
             cltPersonInfo* person, const sCharStatus* status) {
    if (id <= 0 || !person || !pclClient || !MainManager<cltCharManager>()) return 0;
    // The map comes from the person record, so the record must hold the right map index before the
    // call.
    const SI32 mapIndex = person->clBI.GetMapIndex();
    cltMapCommon* map = MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetMap(mapIndex) : nullptr;
    // The object is taken after the map is found, so a call with an unknown map does not make a
    // server object for nothing.
    cltCharCommon* c = map ? MainManager<cltCharManager>()->TakeChar(id) : nullptr;
    if (!map || !c) {
        // the server's error log; a client missing a map answers 0 in silence
        if (pclClient->siProgramMode == PROGRAMMODE_SERVER)
            LogErrorLine("SetChar() id:%d charunique:%d mapindex:%d", static_cast<int>(id),
                         static_cast<int>(charUnique), static_cast<int>(mapIndex));
        return 0;
    }
    c->SetCharInfo(id, charUnique, childSummonUnique, setupValue, 1, map, identity, person, status);
    c->SetLastMsgClock(pclClient->CurrentClock);
    // a person whose slot records could not be made is not set up
    if (!c->HasSetUpRecords(charUnique)) {
        // The object has already been filled and stays in its slot at this point; the 0 tells the
        // caller not to count the character as placed.
        LogErrorLine("SetChar() no slot records id:%d charunique:%d", static_cast<int>(id), static_cast<int>(charUnique));
        return 0;
    }
    return id;
}
