#pragma once
// Small groups of persons: formed by two, up to five, one message to all. A pool of 2,000 nodes with
// indexes 1..2,000; every reset raises a node's serial, so a stale pair finds nothing.
#include "NLib/NDataTypes.h"
#include "NLib/NList.h"

class cltMsg;

constexpr SI32 MAX_SMALLGROUP_NUMBER = 2000;
constexpr SI32 MAX_SMALLGROUP_MEMBER = 5;
constexpr size_t SMALLGROUP_NAME_SIZE = 20;

struct cltSmallGroupMember {
    SI32 siCharId = 0;
    SI32 siPersonID = 0;  // 0: a free entry
    char szName[SMALLGROUP_NAME_SIZE] = {};
};

class cltSmallGroup : public NListNode {
public:
    explicit cltSmallGroup(SI32 index) : siIndex(index) {}

    void Reset();
    SI32 GetIndex() const { return siIndex; }
    SI16 GetSerial() const { return siSerial; }
    SI16 GetMemberCount() const { return siMemberCount; }
    bool IsPair(SI32 personId1, SI32 personId2) const;
    void RemoveMember(SI32 personId);
    bool AddMember(SI32 charId, SI32 personId, const char* name);
    SI32 FindFreeEntry() const;
    void CopyMembers(cltSmallGroupMember (&out)[MAX_SMALLGROUP_MEMBER]) const;
    void SendToMembers(cltMsg& msg) const;
    // Entry 0..4; false outside.
    bool SetMember(SI32 entry, SI32 charId, SI32 personId, const char* name);
    const cltSmallGroupMember* GetMember(SI32 entry) const;
    bool IsRunning() const { return bRunning; }

private:
    friend class cltSmallGroupManager;
    bool HasPerson(SI32 personId) const;

    SI32 siIndex;
    SI16 siSerial = 0;
    SI16 siMemberCount = 0;
    cltSmallGroupMember clMember[MAX_SMALLGROUP_MEMBER];
    bool bRunning = false;
};

class cltSmallGroupManager : public NNodePool {
public:
    cltSmallGroupManager();

    // -1 when the two form a pair already; 0 when no node is left; else the new group's index.
    SI32 CreateGroup(SI32 charId1, SI32 personId1, const char* name1, SI32 charId2, SI32 personId2,
                     const char* name2);
    cltSmallGroup* FindGroup(SI32 index) const;
    // Ends a group: its node goes back to the idle ones.
    void DeleteGroup(cltSmallGroup* group);

private:
    cltSmallGroup* m_group[MAX_SMALLGROUP_NUMBER + 1] = {};
};
