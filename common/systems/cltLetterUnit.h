#pragma once
// A letter: a small typed record the server sends a player or keeps until he logs in (kind, size of
// the whole record, a body laid out by kind), and the text the client shows for it.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_LETTER_SIZE = 304;       // the largest kind (54)
constexpr SI32 MAX_LETTER_SEND_SIZE = 64;   // what the server sends or keeps
constexpr SI32 MAX_LETTER_KIND = 80;

class cltLetterUnit {
public:
    cltLetterUnit() { Clear(); }
    // The record from bytes: at most 304 are taken, the rest is zero.
    cltLetterUnit(const void* bytes, size_t size);

    void Clear();
    SI32 GetKind() const { return siKind; }
    SI32 GetSize() const { return siSize; }
    const UI8* Bytes() const { return reinterpret_cast<const UI8*>(this); }

    // Builds the letter's text into the output (cleared first, never written past its size); false
    // for the cases that fail and for kinds without a text, which are logged once per kind.
    bool GetText(char* output, SI32 size) const;

    // The kinds logged so far forgotten (tests).
    static void ForgetLoggedKinds();

    SI16 siKind;
    SI16 siSize;
    UI8 uiBody[MAX_LETTER_SIZE - 4];
};
static_assert(sizeof(cltLetterUnit) == MAX_LETTER_SIZE && std::is_trivially_copyable_v<cltLetterUnit>);
static_assert(offsetof(cltLetterUnit, siSize) == 2 && offsetof(cltLetterUnit, uiBody) == 4);

// The 10-byte letters of a rented unit's coming end: kind 8 for a house, 37 for farm land.
struct sLetterRentEnd {
    SI16 siKind;
    SI16 siSize;
    SI16 siVillage;
    SI16 siIndex;
    SI16 siMonths;
};
static_assert(sizeof(sLetterRentEnd) == 10);
constexpr SI16 LETTER_HOUSE_RENTEND = 8;
constexpr SI16 LETTER_LAND_RENTEND = 37;

// Kind 41: the general meeting of a village whose shares the player holds has begun its vote.
struct sLetterMeetingVote {
    UI16 uiKind;
    UI16 uiSize;
    SI16 siVillage;
};
static_assert(sizeof(sLetterMeetingVote) == 6);
constexpr UI16 LETTER_MEETING_VOTE = 41;

// Kind 49: a chief-less village's succession, open to its large holders until the date (kind byte
// 0: the holder may take the post).
struct sLetterSuccession {
    UI16 uiKind;
    UI16 uiSize;
    SI32 siVillage;
    UI32 uiDate;
    UI8 uiKindByte;
    UI8 uiPad[3];
};
static_assert(sizeof(sLetterSuccession) == 16 && offsetof(sLetterSuccession, uiDate) == 8 &&
              offsetof(sLetterSuccession, uiKindByte) == 12);
constexpr UI16 LETTER_SUCCESSION = 49;

// Kind 75: an item lost in a fight between persons: who it is written to, the two names, the mode
// of the loss and the item.
struct sLetterPKDestroyItem {
    UI16 uiKind;
    UI16 uiSize;
    UI8 uiSide;       // 1 to the other party, 0 to the loser's side
    UI8 uiAddressee;  // 0 the other party, 1 the loser, 3 a villager or guild member of the loser
    char szName1[20];
    char szName2[20];
    UI8 uiMode;
    UI8 uiPad;
    SI16 siItemUnique;
};
static_assert(sizeof(sLetterPKDestroyItem) == 50 && offsetof(sLetterPKDestroyItem, szName1) == 6 &&
              offsetof(sLetterPKDestroyItem, uiMode) == 46 && offsetof(sLetterPKDestroyItem, siItemUnique) == 48);
constexpr UI16 LETTER_PKDESTROYITEM = 75;

// Kind 73: a friend was added.
struct sLetterFriendAdded {
    UI16 uiKind;
    UI16 uiSize;
    UI8 uiZero;
    char szName[20];
    UI8 uiPad;
};
static_assert(sizeof(sLetterFriendAdded) == 26 && offsetof(sLetterFriendAdded, szName) == 5);
constexpr UI16 LETTER_FRIEND_ADDED = 73;
