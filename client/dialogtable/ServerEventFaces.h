#pragma once
// What the server-event handlers hand to the dialogs that show them. Each face is
// implemented by the dialog class named at it.
#include "NLib/NDataTypes.h"

struct cltServerEventRankInfo;
struct sServerEventQuestRecord;

// CNServerEventRankDlg (337): the rank record with the server names written, or one of its three
// lists copied in at its offset (0, 160 or 320).
class cltServerEventRankFace {
public:
    virtual ~cltServerEventRankFace() = default;
    virtual void SetRankInfo(const cltServerEventRankInfo& info) = 0;
    virtual void SetRankList(UI32 offset, const UI8* list, UI32 size) = 0;
};

// CNServerEventQuestDlg (338): the quest with its words, the progress, and the words found.
class cltServerEventQuestFace {
public:
    virtual ~cltServerEventQuestFace() = default;
    // The word record is the rest of the message's body.
    virtual void SetQuest(const sServerEventQuestRecord& quest, SI16 wordCount, SI32 reached, const UI8* words,
                          UI32 wordBytes) = 0;
    virtual void SetProgress(SI32 minutes, SI32 reached) = 0;
    // The word of an index; empty when there is none.
    virtual const char* GetWord(UI16 index) const = 0;
    virtual void MarkWord(UI16 index) = 0;
};

// CNServerEventBonusDlg (339): the four bonus numbers, and a line in its message line.
class cltServerEventBonusFace {
public:
    virtual ~cltServerEventBonusFace() = default;
    virtual void ShowNumbers(const SI16 (&numbers)[4]) = 0;
    virtual void ShowMessage(const char* text) = 0;
};

// CNServerEventIndunInfoDlg (340): the stage (0..3), the clear step and the four filled lines
// (remaining time, remaining monsters, score, dungeon score).
class cltServerEventIndunInfoFace {
public:
    virtual ~cltServerEventIndunInfoFace() = default;
    virtual void SetInfo(SI32 stage, SI32 clearStep, const char* const (&lines)[4]) = 0;
};
