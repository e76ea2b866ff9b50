#pragma once
// The village posts: who holds the post of each rank type (the structure kinds) in each village,
// the post title texts of name plates, letters and dialogs, and the city hall's candidate lists.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"

constexpr SI32 MAX_RANKTYPE_NUMBER = 20;     // rank types 0..19
constexpr SI32 MAX_RANK_VILLAGE_NUMBER = 100;  // villages 0..99
constexpr SI32 MAX_CANDIDATE_NUMBER = 50;    // candidates per rank type
constexpr const char* kResignLogFile = "ResignLog.txt";

// One post: its identity (rank type, village) and its holder.
struct sRankInfo {
    sBytePair clRank;
    UI8 uiPad[2];
    sPersonIdName clPerson;

    sRankInfo() { Init(); }
    void Init() {
        clRank.Reset();
        uiPad[0] = uiPad[1] = 0;
        clPerson.Init();
    }
    void Set(const sBytePair* rank, const sPersonIdName* person) {
        if (rank) clRank = *rank;
        if (person) clPerson.Set(person);
    }
    bool IsSame(const sBytePair* rank) const { return clRank.IsSame(rank); }
    SI32 GetRankType() const { return clRank.GetFirst(); }
    SI32 GetVillage() const { return clRank.GetSecond(); }
};
static_assert(sizeof(sRankInfo) == 28 && std::is_trivially_copyable_v<sRankInfo>);
static_assert(offsetof(sRankInfo, clPerson) == 4);

class cltRankManager {
public:
    cltRankManager() = default;

    // Null for a type outside 0..19 or a village outside 0..99.
    sRankInfo* GetRank(SI32 rankType, SI32 village);
    const sRankInfo* GetRank(SI32 rankType, SI32 village) const;
    // -1 for a missing argument; a place out of range changes nothing; 0.
    SI32 SetRank(const sBytePair* rank, const sPersonIdName* person);
    // The first post (type order, then village order) of a type other than 0 that the person holds.
    sRankInfo* FindRankOfPerson(SI32 personId);
    bool IsHolder(SI32 personId, const sBytePair* rank) const;
    // Empties a post the person holds, with its two lines in the resignation log; false (no line)
    // when the person does not hold it.
    bool DeleteRank(SI32 personId, const sBytePair* rank);

private:
    sRankInfo m_rank[MAX_RANKTYPE_NUMBER][MAX_RANK_VILLAGE_NUMBER];
};

// The candidates of one city hall: 50 entries for each rank type; a free entry has person id 0.
class cltRankCandidateTable {
public:
    cltRankCandidateTable();

    // 1 when the person was copied into the row's entry; 0 for row 0, a row above 19, an index
    // outside 0..49 or a missing person.
    SI32 Set(SI32 rankType, SI32 index, const sPersonIdName* person);
    // Empties the person's first entry in every row; 1.
    SI32 RemovePerson(SI32 personId);
    // Empties every entry of the row; 0 for a row outside 0..19.
    SI32 ClearRow(SI32 rankType);
    // The person's entry of the row and its index; null (index -1) for person 0 or none.
    const sPersonIdName* Find(SI32 rankType, SI32 personId, SI32* index) const;
    SI32 Count(SI32 rankType) const;
    // Null outside the table.
    const sPersonIdName* Get(SI32 rankType, SI32 index) const;

private:
    std::unique_ptr<sPersonIdName[]> m_row[MAX_RANKTYPE_NUMBER];
};

// Appends the title of government post kind 1..7 to the buffer's text; false for another kind.
bool GetGovernmentPostText(SI32 kind, char* buffer, SI32 size);
// "<village> <post title>" for a rank type of the table; false for another type, or when the
// village has no name.
bool GetRankTitleText(const sBytePair* rank, char* buffer, SI32 size);
// The text of a post for name plates, letters and dialogs: a government post kind 1..7 is appended
// to the buffer; with kind 0 no post gives the no-post text and a post "<village> <post name>".
bool GetRankNameText(const sBytePair* rank, char* buffer, SI32 size, SI32 governmentKind);
