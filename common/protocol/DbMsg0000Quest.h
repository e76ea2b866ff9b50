/*
 * Fills fixed-size save requests for the database manager from a person's quest data held in
 * memory. Each request clears itself, writes its own size and type into the packet header, then
 * copies in the person id and the values to store. Two of the structs are filled by Init, which
 * has to run before the record is sent; the other three do the same work in their constructors.
 * The size and offset checks after each struct fix its layout, so a moved or resized field stops
 * the build.
 */
#pragma once
// Database-manager requests that save a person's quest state: one type's state row (30), the naming
// quest the person holds (38) and the mission quest with its value (133).
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/PersonParts.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_SETQUESTINFO = 30;
constexpr UI16 DBMSG_REQUEST_SETNAMINGQUESTINFO = 38;
constexpr UI16 DBMSG_REQUEST_SETMISSIONQUESTINFO = 133;
constexpr UI16 DBMSG_REQUEST_SETSPECIALQUESTINFO = 32;
constexpr UI16 DBMSG_REQUEST_SETKINDBLOOMQUESTINFO = 34;
constexpr UI16 DBMSG_REQUEST_SETNAMING = 40;
// The special quest just made, to the person's own client: the quest record as the person holds it.
constexpr UI16 GAMEMSG_RESPONSE_QUEST_REWARD = 283;

// 30: one quest type's state row.
struct sDBRequest_SetQuestInfo {
    sPacketHeader clHeader;
    // The header takes 5 bytes, so these 3 bring siPersonID to offset 8, as in the other requests
    // here.
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI32 siQuestType;
    SI32 siClearMask;
    SI16 siCurQuestUnique;
    SI16 siStage;
    SI16 siClearKind;
    SI16 siPara1;
    SI16 siCount;
    UI8 uiReserved30[2];

    void Init(SI32 personId, SI32 questType, const cltQuestRecord& row) {
        // Has to come first: it clears the whole record, header included, so a field set before it
        // would be lost. It also zeroes the reserved bytes and lets one object be filled again for
        // another row.
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETQUESTINFO;
        siPersonID = personId;
        siQuestType = questType;
        // The row's value fields have general names and get their meaning here: siValue1 is the
        // mask, siValue[0] to siValue[3] are stage, clear kind, parameter and count. Swapping two
        // of these four would still compile and store wrong values.
        siClearMask = row.siValue1;
        siCurQuestUnique = row.siCurQuestUnique;
        siStage = row.siValue[0];
        siClearKind = row.siValue[1];
        siPara1 = row.siValue[2];
        siCount = row.siValue[3];
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetQuestInfo, 32);
static_assert(offsetof(sDBRequest_SetQuestInfo, siPersonID) == 8 && offsetof(sDBRequest_SetQuestInfo, siQuestType) == 12 &&
              offsetof(sDBRequest_SetQuestInfo, siClearMask) == 16 &&
              offsetof(sDBRequest_SetQuestInfo, siCurQuestUnique) == 20 &&
              offsetof(sDBRequest_SetQuestInfo, siCount) == 28);

// 38 and 34: a person-held quest record (naming, Kindbloom). The record keeps its 8-aligned money,
// so it starts at 16.
struct sDBRequest_SetHeldQuestInfo {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI32 siValue;  // 0
    cltQuestCommonInfo clQuest;

    // Two requests share this layout, so the caller passes the type, 38 or 34, and it goes into
    // the header as given.
    void Init(UI16 type, SI32 personId, const cltQuestCommonInfo& quest, SI32 value) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = type;
        siPersonID = personId;
        siValue = value;
        clQuest = quest;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetHeldQuestInfo, 128);
static_assert(offsetof(sDBRequest_SetHeldQuestInfo, siPersonID) == 8 &&
              offsetof(sDBRequest_SetHeldQuestInfo, siValue) == 12 &&
              offsetof(sDBRequest_SetHeldQuestInfo, clQuest) == 16);

// 133: the mission record and its time value after it.
struct sDBRequest_SetMissionQuest {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    UI8 uiReserved12[4];
    cltQuestCommonInfo clQuest;
    SI32 siTimeValue;
    // The time value ends at 132; these 4 bytes round the record up to 136, a multiple of the 8
    // that clQuest is aligned to.
    UI8 uiReserved132[4];

    sDBRequest_SetMissionQuest(SI32 personId, const cltQuestCommonInfo& quest, SI32 timeValue) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETMISSIONQUESTINFO;
        siPersonID = personId;
        clQuest = quest;
        siTimeValue = timeValue;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetMissionQuest, 136);
static_assert(offsetof(sDBRequest_SetMissionQuest, clQuest) == 16 && offsetof(sDBRequest_SetMissionQuest, siTimeValue) == 128);

// 32: the special quest record, the done list and the all-done flag.
struct sDBRequest_SetSpecialQuest {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    UI8 uiReserved12[4];
    cltQuestCommonInfo clQuest;
    // Runs from 128 up to the flag at 138, so the layout holds only while MAX_QUEST_LETTER is 10.
    UI8 bDone[MAX_QUEST_LETTER];
    UI8 bAllDone;
    UI8 uiReserved139[5];

    sDBRequest_SetSpecialQuest(SI32 personId, const cltPersonQuestInfo& quests) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETSPECIALQUESTINFO;
        siPersonID = personId;
        clQuest = quests.clSpecialQuestInfo;
        // The length is that of bDone, so bLetter has to hold at least as many bytes.
        std::memcpy(bDone, quests.bLetter, sizeof bDone);
        // The first byte of uiLetterPad carries the all-done flag, so it is live data despite its
        // name; clearing it as padding would save the flag as 0.
        bAllDone = quests.uiLetterPad[0];
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetSpecialQuest, 144);
static_assert(offsetof(sDBRequest_SetSpecialQuest, clQuest) == 16 && offsetof(sDBRequest_SetSpecialQuest, bDone) == 128 &&
              offsetof(sDBRequest_SetSpecialQuest, bAllDone) == 138);

// 40: the naming a naming quest gives.
struct sDBRequest_SetNaming {
    sPacketHeader clHeader;
    UI8 uiReserved5[3];
    SI32 siPersonID;
    SI32 siNamingType;
    SI32 siNamingLevel;

    sDBRequest_SetNaming(SI32 personId, SI32 type, SI32 level) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_SETNAMING;
        siPersonID = personId;
        siNamingType = type;
        siNamingLevel = level;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SetNaming, 20);
static_assert(offsetof(sDBRequest_SetNaming, siNamingType) == 12 && offsetof(sDBRequest_SetNaming, siNamingLevel) == 16);
