// The characters the game server described, held until the client may place them (the server's
// settings have come and no village answer is awaited), then placed on the current map in one pass.
#include <cstdio>
#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/characters/CharEffectSet.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltSmokeManager.h"
#include "common/logic/CharPlacement.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"

namespace {
constexpr UI8 IDENTITY_NAMED_NPC = 2;
constexpr UI8 IDENTITY_SHOWN_NPC = 3;
// Used for a record whose uiWord10 has bit 19 set, for example 0x80000, where the shift by 19
// leaves 1.
constexpr SI32 kAppearSmokeKind = 32;
// Subtracted from the character's pixel y: a character at 400 gets its smoke at 285.
constexpr SI32 kAppearSmokeRise = 115;
constexpr SI32 kFullRecordDisplayValue = 4;
}  // namespace

// The records form a ring: the oldest is at the head and a new one goes to head plus count,
// wrapped. With the head in the last slot and one record held, the next goes to slot 0. A full
// ring refuses the record and keeps those it has; the log line is written in server mode only.
bool cltClient::PushCharBuffer(const sCharMakeInfo* info) {
    if (!info) return false;
    if (siPendingCharCount >= kMaxPendingChars) {
        if (siProgramMode == PROGRAMMODE_SERVER)
            if (cltLog* log = MainManager<cltLog>(this)) log->Write("Config\\ErrorLog.log", "PushCharBufferFull");
        return false;
    }
    // The ring is allocated with the first record. The other methods touch it only when the count
    // is above 0, so they need no null test.
    if (!m_pclPendingChars) m_pclPendingChars = std::make_unique<sCharMakeInfo[]>(kMaxPendingChars);
    const SI32 at = (siPendingCharHead + siPendingCharCount) % kMaxPendingChars;
    // Copied as raw bytes here and on the way out, so the record must not gain members that own
    // memory.
    std::memcpy(static_cast<void*>(&m_pclPendingChars[at]), info, sizeof *info);
    ++siPendingCharCount;
    return true;
}

// While a village answer is awaited nothing is handed out; the records stay held in their order.
bool cltClient::PopCharBuffer(sCharMakeInfo* info) {
    if (!info || siPendingCharCount <= 0 || bVillageWait) return false;
    std::memcpy(static_cast<void*>(info), &m_pclPendingChars[siPendingCharHead], sizeof *info);
    siPendingCharHead = (siPendingCharHead + 1) % kMaxPendingChars;
    --siPendingCharCount;
    return true;
}

// Index 0 is the oldest record. The pointer leads into the ring itself, so use it before the next
// push, pop or removal.
const sCharMakeInfo* cltClient::GetPendingChar(SI32 i) const {
    if (i < 0 || i >= siPendingCharCount) return nullptr;
    return &m_pclPendingChars[(siPendingCharHead + i) % kMaxPendingChars];
}

// The last record is moved into the gap, so the order changes: removing B from A, B, C, D leaves
// A, D, C. Only the first match goes; a second record of the same character stays.
bool cltClient::RemoveCharBuffer(SI32 charUnique) {
    for (SI32 i = 0; i < siPendingCharCount; ++i) {
        sCharMakeInfo& held = m_pclPendingChars[(siPendingCharHead + i) % kMaxPendingChars];
        if (held.siCharUnique != charUnique) continue;
        const SI32 last = (siPendingCharHead + siPendingCharCount - 1) % kMaxPendingChars;
        if (&held != &m_pclPendingChars[last])
            std::memcpy(static_cast<void*>(&held), &m_pclPendingChars[last], sizeof held);
        --siPendingCharCount;
        return true;
    }
    return false;
}

// True means that nothing is left to do now or that it must wait; false means that a record could
// not be placed. That record has already left the ring, while those behind it stay for the next
// call.
bool cltClient::PlaceBufferedChars() {
    if (!bSettingsReceived) return true;
    cltCharManager* cm = MainManager<cltCharManager>(this);
    cltMapManager* maps = MainManager<cltMapManager>(this);
    if (!cm || !maps) return true;
    sCharMakeInfo info;
    while (PopCharBuffer(&info)) {
        // 2. a character already here is made again from the new record
        const SI32 present = cm->CharIdFromUnique(info.siCharUnique);
        // Done before the map test below, so a character now described on another map vanishes
        // here and is not made again.
        if (cm->IsValidCharId(present)) {
            // Called while the character is still valid, since DeleteChar follows at once.
            if (cltCharCommon* old = cm->GetChar(present)) old->BeforeDelete();
            cm->DeleteChar(present);
        }
        // 3.
        if (info.GetMapIndex() != maps->GetCurrentMapIndex()) continue;
        // 4.
        const bool own = IsMyId(info.siCharUnique);
        // The player's own character always takes the fixed id; others take a free one, and an id
        // of 0 or less leads to the false return below.
        const SI32 id = own ? PLAYER_CHAR_ID : cm->GetIDManager()->FindFreeId(0);
        if (id > 0) SetChar(this, id, &info);
        // The id is checked again after SetChar, because a positive id alone does not prove that
        // the character was made.
        cltCharClient* c = id > 0 && cm->IsValidCharId(id) ? cm->GetCharClient(id) : nullptr;
        if (!c) return false;
        // 5.
        if (!own) c->MakeRankMarkEncBuffer();
        if (cltPersonInfo* person = c->GetPersonInfo()) {
            person->clCharRank = info.clRank;
            person->clBI.clGuild = info.clGuild;
        }
        if (c->pclEffects) c->pclEffects->SetBossMark(info.clRank.uiRankType);
        c->uiAfterSetupValue = info.uiValue11[1];
        // The goal starts at the character's own position, so it has nowhere to walk to.
        c->siMoveGoalX = c->GetX();
        c->siMoveGoalY = c->GetY();
        // 6.
        if (!own) {
            const UI8 identity = c->GetIdentity().uiIdentity;
            cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(this);
            const char* kindName = kinds ? kinds->GetName(c->GetKind()) : nullptr;
            if (identity == IDENTITY_NAMED_NPC) {
                char name[64];
                std::snprintf(name, sizeof name, "%s %s", GetTxtFromMgr(847), kindName ? kindName : "");
                c->SetName(name);
            } else if (identity == IDENTITY_SHOWN_NPC) {
                c->siDisplayValue = kFullRecordDisplayValue;
            } else if (identity == IDENTITY_SUMMON) {
                if (!kinds || !kinds->GetKindInfo(c->GetKind())) return false;
                const SI32 owner = cm->CharIdFromUnique(c->GetIdentity().siOwnerCharUnique);
                if (cm->IsValidCharId(owner) && cm->GetPersonInfo(owner)) {
                    const sSummon* summon =
                        cm->GetPersonInfo(owner)->clSummonInfo.GetSummon(c->GetIdentity().siSummonIndex);
                    // One byte longer than the longest name and zeroed, so the copy ends properly
                    // even when the source fills all its bytes.
                    char name[MAX_SUMMON_NAME + 1] = {};
                    if (summon && summon->szName[0]) std::memcpy(name, summon->szName, MAX_SUMMON_NAME);
                    // An owner who is here but has no name for the summon gives the standard text;
                    // without the owner the kind's name is used below.
                    c->SetName(name[0] ? name : GetTxtFromMgr(449));
                } else if (kindName) {
                    c->SetName(kindName);
                }
                const SI32 unique = info.siCharUnique;
                cltMsg msg = RequestMsg<GAMEMSG_REQUEST_SUMMON_INFO>(unique);
                SendMsg(msg);
            }
        }
        // 7.
        if (own && !bMyCharDataComplete) {
            // Asked only until the player's data is complete; after that, an own character made
            // again takes its data from the saved state.
            cltMsg msg = EmptyRequestMsg<GAMEMSG_REQUEST_PERSON_ALLINFO>();
            SendMsg(msg);
        } else if (own && bSavedState && pclSavedState) {
            if (cltPersonInfo* person = c->GetPersonInfo()) person->CopyFrom(pclSavedState.get());
        }
        // 8.
        if ((info.uiWord10 >> 19) & 1u)
            if (cltSmokeManager* smoke = MainManager<cltSmokeManager>(this))
                smoke->SetSmoke(kAppearSmokeKind, c->GetPixelX(), c->GetPixelY() - kAppearSmokeRise, c->GetMap());
    }
    return true;
}

// The result is not needed: records still held are tried again at the next run.
void cltClient::RunHandlerTask() { PlaceBufferedChars(); }

bool cltClient::IsDeathNoticePending() const { return bReviveAsked; }
