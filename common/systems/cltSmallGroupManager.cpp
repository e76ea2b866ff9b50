/*
 * Manages a fixed pool of small groups, built once and reused. CreateGroup takes a free group and
 * fills it with two people, FindGroup gives out running ones, and DeleteGroup empties a group and
 * returns it to the pool. Within a group, person id 0 marks a free entry, and messages go to the
 * members whose characters can still be found.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltSmallGroupManager.h"

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "platform/CodePage.h"

namespace {
constexpr SI16 kMaxSerial = 30000;
}

void cltSmallGroup::Reset() {
    // The serial moves on at creation and again at deletion, so a reused index comes with a
    // different serial. After 30000 it returns to 0, within the range of SI16.
    siSerial = siSerial >= kMaxSerial ? 0 : static_cast<SI16>(siSerial + 1);
    siMemberCount = 0;
    for (cltSmallGroupMember& m : clMember) m = cltSmallGroupMember();
}

bool cltSmallGroup::HasPerson(SI32 personId) const {
    for (const cltSmallGroupMember& m : clMember)
        if (m.siPersonID == personId) return true;
    return false;
}

bool cltSmallGroup::IsPair(SI32 personId1, SI32 personId2) const {
    return siMemberCount == 2 && HasPerson(personId1) && HasPerson(personId2);
}

void cltSmallGroup::RemoveMember(SI32 personId) {
    for (cltSmallGroupMember& m : clMember) {
        if (m.siPersonID != personId) continue;
        // The entry is emptied in place, so the others keep their numbers and AddMember can fill
        // the gap. The group goes on running, whatever count is left.
        m = cltSmallGroupMember();
        --siMemberCount;
        return;
    }
}

SI32 cltSmallGroup::FindFreeEntry() const {
    for (SI32 i = 0; i < MAX_SMALLGROUP_MEMBER; ++i)
        if (clMember[i].siPersonID == 0) return i;
    return -1;
}

bool cltSmallGroup::AddMember(SI32 charId, SI32 personId, const char* name) {
    const SI32 entry = FindFreeEntry();
    if (entry < 0) return false;
    SetMember(entry, charId, personId, name);
    ++siMemberCount;
    return true;
}

// Overwrites the entry and leaves siMemberCount alone: AddMember counts after calling it, and
// CreateGroup sets the count to 2 itself.
bool cltSmallGroup::SetMember(SI32 entry, SI32 charId, SI32 personId, const char* name) {
    if (entry < 0 || entry >= MAX_SMALLGROUP_MEMBER) return false;
    cltSmallGroupMember& m = clMember[entry];
    m.siCharId = charId;
    m.siPersonID = personId;
    platform::CopyText(m.szName, SMALLGROUP_NAME_SIZE, name ? name : "");
    return true;
}

const cltSmallGroupMember* cltSmallGroup::GetMember(SI32 entry) const {
    return entry >= 0 && entry < MAX_SMALLGROUP_MEMBER ? &clMember[entry] : nullptr;
}

void cltSmallGroup::CopyMembers(cltSmallGroupMember (&out)[MAX_SMALLGROUP_MEMBER]) const {
    for (SI32 i = 0; i < MAX_SMALLGROUP_MEMBER; ++i) out[i] = clMember[i];
}

void cltSmallGroup::SendToMembers(cltMsg& msg) const {
    cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
    if (!cm) return;
    for (const cltSmallGroupMember& m : clMember) {
        if (m.siPersonID <= 0 || !cm->IsValidCharId(m.siCharId)) continue;
        cltCharCommon* c = cm->GetChar(m.siCharId);
        // The character id must still belong to the person recorded with it; otherwise the message
        // would reach somebody else. Such a member is skipped, not removed.
        if (!c || c->GetPersonID() != m.siPersonID) continue;
        c->SendNetMsg(msg);
    }
}

cltSmallGroupManager::cltSmallGroupManager() : NNodePool(false) {
    // Groups are numbered from 1, which leaves 0 free for CreateGroup to say that the pool is
    // empty.
    for (SI32 i = 1; i <= MAX_SMALLGROUP_NUMBER; ++i) {
        m_group[i] = new cltSmallGroup(i);
        PutFree(m_group[i]);
    }
}

SI32 cltSmallGroupManager::CreateGroup(SI32 charId1, SI32 personId1, const char* name1, SI32 charId2,
                                       SI32 personId2, const char* name2) {
    // The pair is looked for, in either order, before a group is taken, so a refusal with -1 uses
    // up nothing. A group of three or more that holds both people does not count as their pair.
    for (SI32 i = 1; i <= MAX_SMALLGROUP_NUMBER; ++i)
        if (m_group[i]->bRunning && m_group[i]->IsPair(personId1, personId2)) return -1;
    cltSmallGroup* group = static_cast<cltSmallGroup*>(GetFree());
    if (!group) return 0;
    group->Reset();
    group->bRunning = true;
    group->SetMember(0, charId1, personId1, name1);
    group->SetMember(1, charId2, personId2, name2);
    group->siMemberCount = 2;
    return group->GetIndex();
}

cltSmallGroup* cltSmallGroupManager::FindGroup(SI32 index) const {
    if (index < 1 || index > MAX_SMALLGROUP_NUMBER) return nullptr;
    return m_group[index]->bRunning ? m_group[index] : nullptr;
}

void cltSmallGroupManager::DeleteGroup(cltSmallGroup* group) {
    // The running test makes a second delete do nothing, so a group cannot enter the free list
    // twice.
    if (!group || !group->bRunning) return;
    group->Reset();
    group->bRunning = false;
    GetUsedList()->Remove(group);
    PutFree(group);
}
