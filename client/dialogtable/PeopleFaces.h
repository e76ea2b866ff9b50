#pragma once
// What the client core asks of the king election, personal info and low-level list dialogs for
// their answers.
#include "NLib/NDataTypes.h"

struct sPersonalInfoView;

// CNVoteKingDlg (54): the ballot.
class cltVoteKingFace {
public:
    virtual ~cltVoteKingFace() = default;
    // The answer 6221 from its candidate table (20 records of 284 bytes; a shorter block leaves zeros).
    virtual void SetCandidates(const UI8* table, UI32 size) = 0;
};

// CNVoteStatusDlg (328): the animated vote count.
class cltVoteStatusFace {
public:
    virtual ~cltVoteStatusFace() = default;
    // The answer 6231.
    virtual void Start(const char (*names)[20], SI32 total, SI32 count, SI32 scale) = 0;
    // The answer 6232: n counts (the rest read 0); before any count started it asks for 6231.
    virtual void SetCounts(const SI32* counts, SI32 n) = 0;
};

// CNPersonalInfoDlg (108): another player's profile.
class cltPersonalInfoFace {
public:
    virtual ~cltPersonalInfoFace() = default;
    virtual void SetInfo(const sPersonalInfoView& info) = 0;
};

// CNLowLevelDlg (247): the low-level player list.
class cltLowLevelFace {
public:
    virtual ~cltLowLevelFace() = default;
    // The answer 7613: the 20 entries of 48 bytes (a shorter block leaves empty entries).
    virtual void SetList(const UI8* entries, UI32 size) = 0;
};
