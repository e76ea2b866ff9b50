/*
 * Lays out the fixed-size records of the village answers, the matching requests, and the letters
 * and game message bodies on the same subjects. Answers are plain data without constructors: a
 * 5-byte header, mostly a result at 8, then the payload. Requests have constructors that set type,
 * size and values. Some clear the whole record with ZeroRecord first, while those built on
 * sDBRequest_Head zero their padding through member initialisers. Nothing here holds shared state;
 * the size and offset checks stop the build when a field moves.
 */
#pragma once
// Database-manager block 1100, the answers about a village's people and money: the posts and their
// candidates, the residents, the general meeting and the chief election, the city hall's money and
// its structures. Each answer's acting character id sits at 6 where it has one.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/protocol/DbMsg1100CityHall.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

// An answer's number is odd and one above that of its request: 1104 is answered by 1105, 1140 by
// 1141, 1168 by 1169. The one request in this run of constants is 1112, whose answer 1113 follows
// it.
constexpr UI16 DBMSG_RESPONSE_INVESTLIST = 1101;
constexpr UI16 DBMSG_RESPONSE_APPLYCANDIDATE = 1103;
constexpr UI16 DBMSG_RESPONSE_CANCELCANDIDATE = 1105;
constexpr UI16 DBMSG_RESPONSE_MANYCANDIDATEINFO = 1107;
constexpr UI16 DBMSG_RESPONSE_MANYRANK = 1109;
constexpr UI16 DBMSG_RESPONSE_SETPERSONRANK = 1111;
constexpr UI16 DBMSG_REQUEST_BERANK = 1112;
constexpr UI16 DBMSG_RESPONSE_BERANK = 1113;
constexpr UI16 DBMSG_RESPONSE_DELETECANDIDATES = 1115;
constexpr UI16 DBMSG_RESPONSE_RESIGNRANK = 1117;
constexpr UI16 DBMSG_RESPONSE_APPLYRESIDENT = 1121;
constexpr UI16 DBMSG_RESPONSE_GETRESIDENTAPPLYERLIST = 1123;
constexpr UI16 DBMSG_RESPONSE_GETRESIDENTLIST = 1125;
constexpr UI16 DBMSG_RESPONSE_BERESIDENT = 1127;
constexpr UI16 DBMSG_RESPONSE_CANCELRESIDENT = 1129;
constexpr UI16 DBMSG_RESPONSE_GETRESIDENTINFO = 1131;
constexpr UI16 DBMSG_RESPONSE_MANYRESIDENTOUT = 1135;
constexpr UI16 DBMSG_RESPONSE_INOUTMONEY = 1137;
constexpr UI16 DBMSG_RESPONSE_PAYRESIDENTSHARE = 1139;
constexpr UI16 DBMSG_RESPONSE_BUILDSTRUCTURE = 1141;
constexpr UI16 DBMSG_RESPONSE_DESTROYSTRUCTURE = 1143;
constexpr UI16 DBMSG_RESPONSE_CHANGECITYHALLPROFIT = 1145;
constexpr UI16 DBMSG_RESPONSE_SETCITYHALLMONEY = 1147;
constexpr UI16 DBMSG_RESPONSE_GENERALMEETINGINFO = 1149;
constexpr UI16 DBMSG_RESPONSE_GENERALMEETINGSUGGEST = 1151;
constexpr UI16 DBMSG_RESPONSE_GENERALMEETINGVOTE = 1153;
constexpr UI16 DBMSG_RESPONSE_GENERALMEETINGOPEN = 1155;
constexpr UI16 DBMSG_RESPONSE_CLOSEGENERALMEETING = 1157;
constexpr UI16 DBMSG_RESPONSE_VILLAGEMONEYTRANSFER = 1159;
constexpr UI16 DBMSG_RESPONSE_SETVILLAGEVALUE6 = 1161;
constexpr UI16 DBMSG_RESPONSE_SETALLVILLAGEVALUE6 = 1163;
constexpr UI16 DBMSG_RESPONSE_SETCHIEFELECTIONSTATE = 1165;
constexpr UI16 DBMSG_RESPONSE_GENERALMEETINGLETTERS = 1167;
constexpr UI16 DBMSG_RESPONSE_GENERALMEETINGANSWER = 1169;

// ---- the posts ----

constexpr SI32 kRankTypes = 20;         // rank types 0..19
// Part of the wire format: the candidate list is 16 + 50 * 24 = 1216 bytes, so another value
// changes the message size and trips the checks below.
constexpr SI32 kCandidatesPerRank = 50;

// A post and its holder, as the rank manager keeps it.
struct sRankRecord {
    sBytePair clRank;  // rank type, village
    // The number in a pad's name is its offset in the record, here 2. The two bytes put the person
    // at 4, and a moved field means renaming the pads after it.
    UI8 uiPad2[2];
    sPersonIdName clPerson;
};
VARDUN_WIRE_RECORD(sRankRecord, 28);
static_assert(offsetof(sRankRecord, clPerson) == 4);

// 1103 and 1105: a candidate entry stored into (or emptied from) a slot of a post's list.
struct sDBResponse_Candidate {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    // Index into the post's candidate list, so the usable range is 0 to kCandidatesPerRank - 1,
    // that is 0 to 49. The field is unsigned, so one upper comparison covers a bad value before it
    // is used as an index.
    UI32 uiSlot;
    sPersonIdName clCandidate;
    sBytePair clRank;  // rank type, village
    UI8 uiPad42[2];
};
VARDUN_WIRE_RECORD(sDBResponse_Candidate, 44);
static_assert(offsetof(sDBResponse_Candidate, uiSlot) == 12 && offsetof(sDBResponse_Candidate, clCandidate) == 16 &&
              offsetof(sDBResponse_Candidate, clRank) == 40);

// 1107: the whole candidate list of one post. There is no count and no acting character, so a
// reader goes through all 50 slots and has to tell the empty ones by their content.
struct sDBResponse_ManyCandidateInfo {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    sBytePair clRank;
    UI8 uiPad14[2];
    sPersonIdName clCandidate[kCandidatesPerRank];
};
VARDUN_WIRE_RECORD(sDBResponse_ManyCandidateInfo, 1216);
static_assert(offsetof(sDBResponse_ManyCandidateInfo, clRank) == 12 && offsetof(sDBResponse_ManyCandidateInfo, clCandidate) == 16);

// 1109: entry n starts at 12 + 28 * n, so entry 3 is at 96 and the twentieth ends at 572. Each
// entry names its own post in clRank; the layout alone does not tie the index to the rank type.
struct sDBResponse_ManyRank {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    sRankRecord clRank[kRankTypes];
};
VARDUN_WIRE_RECORD(sDBResponse_ManyRank, 572);
static_assert(offsetof(sDBResponse_ManyRank, clRank) == 12);

// 1111: bytes 12 to 39 follow the same layout as sRankRecord (pair, two pad bytes, person), only
// spelled out as separate fields.
struct sDBResponse_SetPersonRank {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    sBytePair clRank;
    UI8 uiPad14[2];
    sPersonIdName clHolder;
};
VARDUN_WIRE_RECORD(sDBResponse_SetPersonRank, 40);
static_assert(offsetof(sDBResponse_SetPersonRank, clRank) == 12 && offsetof(sDBResponse_SetPersonRank, clHolder) == 16);

// 1112: the tutorial village's chief appointed at once.
struct sDBRequest_BeRank {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    UI32 uiSlot;
    sBytePair clRank;
    UI8 uiPad18[2];

    sDBRequest_BeRank(UI16 charId, SI32 personId, UI32 slot, const sBytePair& rank) {
        // Has to come first, because it clears the whole record: run after the assignments it
        // would wipe them. It also leaves the header's check byte and both pads at zero, so no
        // stale memory is sent.
        ZeroRecord(this);
        // The size counts the header too, so the value is 20 and not the 15 bytes behind the
        // header.
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_BERANK;
        usCharID = charId;
        siPersonID = personId;
        uiSlot = slot;
        clRank = rank;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_BeRank, 20);
static_assert(offsetof(sDBRequest_BeRank, siPersonID) == 8 && offsetof(sDBRequest_BeRank, clRank) == 16);

// 1113: carries the post with its new holder and, separately, a candidate entry with its slot, so
// one answer is enough to update both the post and its candidate list. The rank record takes 12 to
// 39, which puts the slot at 40.
struct sDBResponse_BeRank {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    sRankRecord clRankInfo;  // the post and its new holder
    UI32 uiSlot;
    sPersonIdName clCandidate;
};
VARDUN_WIRE_RECORD(sDBResponse_BeRank, 68);
static_assert(offsetof(sDBResponse_BeRank, clRankInfo) == 12 && offsetof(sDBResponse_BeRank, uiSlot) == 40 &&
              offsetof(sDBResponse_BeRank, clCandidate) == 44);

// 1115: names a post but neither a person nor a slot, so a receiver can only treat the post's
// candidate list as a whole.
struct sDBResponse_DeleteCandidates {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    sBytePair clRank;
    UI8 uiPad14[2];
};
VARDUN_WIRE_RECORD(sDBResponse_DeleteCandidates, 16);

// 1117: the village has a 32-bit field of its own at 44, apart from the pair at 12. Code that
// handles this answer together with the other post answers has to allow for that difference.
struct sDBResponse_ResignRank {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    sBytePair clRank;  // its first byte is the rank type
    UI8 uiPad14[2];
    sPersonIdName clHolder;
    UI32 uiResignValue;
    UI32 uiVillage;
};
VARDUN_WIRE_RECORD(sDBResponse_ResignRank, 48);
static_assert(offsetof(sDBResponse_ResignRank, clHolder) == 16 && offsetof(sDBResponse_ResignRank, uiResignValue) == 40 &&
              offsetof(sDBResponse_ResignRank, uiVillage) == 44);

// Letters 1 (dismissed from a post) and 2 (appointed): the post, the game date and a government
// post kind (0 for a village post).
constexpr SI16 LETTER_DISMISSRANK = 1;
constexpr SI16 LETTER_BERANK = 2;
// One layout serves both letters, so siKind is the only field that tells a dismissal from an
// appointment.
struct sLetterRank {
    SI16 siKind;
    SI16 siSize;
    sBytePair clRank;
    UI8 uiPad6[2];
    UI32 uiDate;
    UI8 uiGovernment;
    UI8 uiPad13[3];

    sLetterRank(SI16 kind, const sBytePair& rank, UI32 date, UI8 government) {
        ZeroRecord(this);
        siKind = kind;
        // Letters have no packet header; kind and size take the first four bytes instead. The size
        // covers the whole letter, 16 bytes, including these two fields.
        siSize = sizeof *this;
        clRank = rank;
        uiDate = date;
        uiGovernment = government;
    }
};
VARDUN_WIRE_RECORD(sLetterRank, 16);
static_assert(offsetof(sLetterRank, clRank) == 4 && offsetof(sLetterRank, uiDate) == 8 &&
              offsetof(sLetterRank, uiGovernment) == 12);

// ---- the residents ----

constexpr SI32 kMaxResidentOut = 200;
// Length of each of the four parallel arrays in the share answer. Raising it moves the later
// arrays and changes the name and length of the pad between them.
constexpr SI32 kMaxResidentShare = 100;

// 1121: the applicant has the same 32-byte type as the entries of the applicant list in 1123, so
// it can be put into such a list without conversion. It fills 12 to 43, which puts the village at
// 44.
struct sDBResponse_ApplyResident {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    sResidentApplicant clApplicant;
    SI32 siVillage;
    UI8 uiRepeat;
    UI8 uiPad49[3];
};
VARDUN_WIRE_RECORD(sDBResponse_ApplyResident, 52);
static_assert(offsetof(sDBResponse_ApplyResident, clApplicant) == 12 && offsetof(sDBResponse_ApplyResident, siVillage) == 44 &&
              offsetof(sDBResponse_ApplyResident, uiRepeat) == 48);

// 1123: 16 + 100 * 32 = 3216 bytes, sent at full length however few applicants there are. No count
// is carried, so unused entries have to be recognised by their content.
struct sDBResponse_GetResidentApplyerList {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siVillage;
    sResidentApplicant clApplicant[kCityHallListSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetResidentApplyerList, 3216);
static_assert(offsetof(sDBResponse_GetResidentApplyerList, clApplicant) == 16);

// 1125: unlike the applicant list it has an acting character at 6. The entries are 40 bytes each,
// 16 + 100 * 40 = 4016, and again no count comes with them.
struct sDBResponse_GetResidentList {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI32 uiVillage;
    sResidentEntry clResident[kCityHallListSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GetResidentList, 4016);
static_assert(offsetof(sDBResponse_GetResidentList, uiVillage) == 12 && offsetof(sDBResponse_GetResidentList, clResident) == 16);

struct sDBResponse_BeResident {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    sPersonIdName clPerson;
};
VARDUN_WIRE_RECORD(sDBResponse_BeResident, 40);
static_assert(offsetof(sDBResponse_BeResident, clPerson) == 16);

// 1129: the person comes before the village here, while 1127 has the village at 12 and the person
// at 16. Both fields are plain 32-bit integers, so the compiler does not notice a mix-up.
struct sDBResponse_CancelResident {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siResidentNum;
};
VARDUN_WIRE_RECORD(sDBResponse_CancelResident, 24);
static_assert(offsetof(sDBResponse_CancelResident, siVillage) == 16 && offsetof(sDBResponse_CancelResident, siResidentNum) == 20);

// 1131: name and id are two separate fields with the name first, whereas sMsgResidentInfo holds
// them in one sPersonIdName. Passing the answer on therefore means filling that message field by
// field.
struct sDBResponse_GetResidentInfo {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    UI8 uiPad12[4];
    char szName[MAX_PLAYER_NAME];
    SI32 siPersonID;
    SI32 siValue1;
    SI32 siValue2;
};
VARDUN_WIRE_RECORD(sDBResponse_GetResidentInfo, 48);
static_assert(offsetof(sDBResponse_GetResidentInfo, szName) == 16 && offsetof(sDBResponse_GetResidentInfo, siPersonID) == 36 &&
              offsetof(sDBResponse_GetResidentInfo, siValue2) == 44);

struct sDBResponse_ManyResidentOut {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI32 uiVillage;
    UI8 uiPad16[4];
    // Number of used entries in siPersonID, which has room for 200. A loop has to stop at the
    // smaller of this count and kMaxResidentOut, since a larger count would read past the end of
    // the record.
    UI16 uiCount;
    UI8 uiPad22[2];
    SI32 siPersonID[kMaxResidentOut];
};
VARDUN_WIRE_RECORD(sDBResponse_ManyResidentOut, 824);
static_assert(offsetof(sDBResponse_ManyResidentOut, uiCount) == 20 && offsetof(sDBResponse_ManyResidentOut, siPersonID) == 24);

// 1139: the four arrays run in parallel, so one index stands for one resident in all of them. For
// index 2 the character is at 44, the person at 444, the share at 856 and the money at 1656.
// siCount is signed and needs checking against 0 and kMaxResidentShare before it bounds a loop.
struct sDBResponse_PayResidentShare {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siVillage;
    SI64 siAmount;
    cltMoney clProfit;
    SI32 siCount;
    SI32 siCharID[kMaxResidentShare];
    SI32 siPersonID[kMaxResidentShare];
    // The two id arrays end at 836, which is not a multiple of 8; four more bytes put the 64-bit
    // shares at 840.
    UI8 uiPad836[4];
    SI64 siShare[kMaxResidentShare];
    SI64 siMoney[kMaxResidentShare];
};
VARDUN_WIRE_RECORD(sDBResponse_PayResidentShare, 2440);
static_assert(offsetof(sDBResponse_PayResidentShare, siCount) == 32 && offsetof(sDBResponse_PayResidentShare, siCharID) == 36 &&
              offsetof(sDBResponse_PayResidentShare, siPersonID) == 436 && offsetof(sDBResponse_PayResidentShare, siShare) == 840 &&
              offsetof(sDBResponse_PayResidentShare, siMoney) == 1640);

// The residents' game messages (bodies).
struct sMsgHomeVillage {
    // These bodies hold no packet header, so offsets count from the first field. The village is
    // narrowed to 16 bits here, while the database answers carry it in 32.
    UI16 uiCharUnique;
    SI16 siVillage;
};
VARDUN_WIRE_RECORD(sMsgHomeVillage, 4);

// Three one-byte codes sit at 2, 3 and 4. uiSource says whether a village or a guild is meant, and
// the pad then moves the 32-bit empire to 8.
struct sMsgVillageGroup {
    SI16 siCharUnique;
    UI8 uiSource;  // 0 village, 1 guild
    UI8 uiZero;
    UI8 uiStatus;  // 0 left, 1 member, 2 founder, 3 chief of a joining village
    UI8 uiPad5[3];
    SI32 siEmpire;
};
VARDUN_WIRE_RECORD(sMsgVillageGroup, 12);
static_assert(offsetof(sMsgVillageGroup, uiStatus) == 4 && offsetof(sMsgVillageGroup, siEmpire) == 8);

// The entries have the same type as those of answer 1125, but this body adds a count, which
// whoever builds it has to work out. The size stays 4008 whatever the count, so unused entries are
// part of the message and should be cleared.
struct sMsgResidentList {
    SI32 siVillage;
    SI32 siCount;
    sResidentEntry clResident[kCityHallListSize];
};
VARDUN_WIRE_RECORD(sMsgResidentList, 4008);

struct sMsgResidentInfo {
    SI32 siResult;
    sPersonIdName clPerson;
    UI8 uiPad28[4];
    SI32 siValue1;
    SI32 siValue2;
    UI8 uiPad40[4];
};
VARDUN_WIRE_RECORD(sMsgResidentInfo, 44);
static_assert(offsetof(sMsgResidentInfo, siValue1) == 32);

// Letter 30: removed from a village's residents; letter 19: the residents' share paid.
constexpr SI16 LETTER_RESIDENTOUT = 30;
constexpr SI16 LETTER_RESIDENTSHARE = 19;
// Neither resident letter has a constructor, so the sender fills in kind and size: 30 and 8 for
// this one, 19 and 24 for the share. A local object declared without an initialiser starts with
// indeterminate bytes, padding included.
struct sLetterResidentOut {
    SI16 siKind;
    SI16 siSize;
    SI32 siVillage;
};
VARDUN_WIRE_RECORD(sLetterResidentOut, 8);
struct sLetterResidentShare {
    SI16 siKind;
    SI16 siSize;
    SI32 siVillage;
    SI32 siOne;
    UI8 uiPad12[4];
    // The 64-bit amount starts at 16; the four pad bytes at 12 are there to bring it to a multiple
    // of 8.
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(sLetterResidentShare, 24);
static_assert(offsetof(sLetterResidentShare, siAmount) == 16);

// ---- the general meeting ----

constexpr UI32 kMeetingParticipantsSize = 3600;
// Length of the person list in answer 1167: 16 + 500 * 4 = 2016, which is where the kind byte
// follows.
constexpr SI32 kMeetingLetterPersons = 500;

// 1149: siData24 and siData36 are named after their offsets, like the pads. Splitting one of them
// into named fields must keep the total stock at 32 and the voting flag at 60.
struct sDBResponse_GeneralMeetingInfo {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siVillage;
    SI32 siState;
    SI32 siProposalValue;
    SI32 siData24[2];
    SI32 siTotalStock;
    SI32 siData36[6];
    SI32 siVotingStarted;
    // Kept as raw bytes, so this header says nothing about the layout of an entry. A byte array
    // has no alignment needs of its own; code that reads entries has to supply their type.
    UI8 uiParticipants[kMeetingParticipantsSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GeneralMeetingInfo, 3664);
static_assert(offsetof(sDBResponse_GeneralMeetingInfo, siTotalStock) == 32 &&
              offsetof(sDBResponse_GeneralMeetingInfo, siVotingStarted) == 60 &&
              offsetof(sDBResponse_GeneralMeetingInfo, uiParticipants) == 64);

// 1151: close to 1149 but not interchangeable with it. There is no state field, the total stock is
// at 16 instead of 32, and the participants start at 60 instead of 64, so each record needs its
// own reader.
struct sDBResponse_GeneralMeetingSuggest {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    UI32 uiResult;
    SI32 siVillage;
    SI32 siTotalStock;
    SI32 siProposalValue;
    SI32 siProposerStock;
    SI32 siData[8];
    UI8 uiParticipants[kMeetingParticipantsSize];
};
VARDUN_WIRE_RECORD(sDBResponse_GeneralMeetingSuggest, 3660);
static_assert(offsetof(sDBResponse_GeneralMeetingSuggest, siData) == 28 &&
              offsetof(sDBResponse_GeneralMeetingSuggest, uiParticipants) == 60);

// 1153: the request names the voter by id alone, while the answer returns id and name together.
// That moves the vote from 16 in the request to 40 here.
struct sDBResponse_GeneralMeetingVote {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    sPersonIdName clVoter;
    SI32 siVote;
};
VARDUN_WIRE_RECORD(sDBResponse_GeneralMeetingVote, 44);
static_assert(offsetof(sDBResponse_GeneralMeetingVote, clVoter) == 16 && offsetof(sDBResponse_GeneralMeetingVote, siVote) == 40);

struct sDBResponse_GeneralMeetingOpen {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    UI8 uiPad16[8];
    SI32 siCloseDate;
};
VARDUN_WIRE_RECORD(sDBResponse_GeneralMeetingOpen, 28);
static_assert(offsetof(sDBResponse_GeneralMeetingOpen, siCloseDate) == 24);

// 1157: the date precedes the village, in the same order as in request 1156. The village is
// therefore at 16, not at 12 as in most of the meeting answers.
struct sDBResponse_CloseGeneralMeeting {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    UI32 uiDate;
    SI32 siVillage;
    SI32 siOutcome;
    sPersonIdName clElected;
};
VARDUN_WIRE_RECORD(sDBResponse_CloseGeneralMeeting, 48);
static_assert(offsetof(sDBResponse_CloseGeneralMeeting, siOutcome) == 20 &&
              offsetof(sDBResponse_CloseGeneralMeeting, clElected) == 24);

// 1165: the result comes last, at 12, because value, kind and village follow the header directly.
// Code that reads a result at 8 without looking at the type would get the village here.
struct sDBResponse_SetChiefElectionState {
    sPacketHeader clHeader;
    UI8 uiValue;
    UI8 uiKind;
    UI8 uiPad7;
    UI32 uiVillage;
    SI32 siResult;
};
VARDUN_WIRE_RECORD(sDBResponse_SetChiefElectionState, 16);
static_assert(offsetof(sDBResponse_SetChiefElectionState, uiValue) == 5 &&
              offsetof(sDBResponse_SetChiefElectionState, uiVillage) == 8);

// 1167: a fixed list of 500 person ids without a count; the reader has to tell unused entries by
// their value. The kind comes behind the list, at 2016, and not in front of it.
struct sDBResponse_GeneralMeetingLetters {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siVillage;
    SI32 siPersonID[kMeetingLetterPersons];
    UI8 uiKind;
    UI8 uiPad2017[3];
};
VARDUN_WIRE_RECORD(sDBResponse_GeneralMeetingLetters, 2020);
static_assert(offsetof(sDBResponse_GeneralMeetingLetters, uiKind) == 2016);

// 1169: answers request 1168 for a single participant. The acting character at 6 is a 16-bit id
// and siPersonID a 32-bit one, so the two are not interchangeable.
struct sDBResponse_GeneralMeetingAnswer {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    SI32 siPersonID;
    SI32 siAnswer;
};
VARDUN_WIRE_RECORD(sDBResponse_GeneralMeetingAnswer, 24);

// 1166: the letters announcing a meeting, asked of the database (village, 1).
struct sDBRequest_GeneralMeetingLetters {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siOne;

    explicit sDBRequest_GeneralMeetingLetters(SI32 village) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        // Shares type 1166, the size of 16 and the village at 8 with sDBRequest_SuccessionNotice.
        // The two differ at 12, where that record holds a zero byte and this one the value 1, so
        // siOne must not be dropped or cleared.
        clHeader.uiType = DBMSG_REQUEST_SUCCESSIONNOTICE;
        siVillage = village;
        siOne = 1;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GeneralMeetingLetters, 16);

struct sMsgMeetingAsk {
    // Since 0 marks the answered state, 0 cannot also name a village in this message.
    SI32 siVillage;  // 0 once the participant has answered
    UI8 uiZero[36];
};
VARDUN_WIRE_RECORD(sMsgMeetingAsk, 40);
struct sMsgMeetingAnswer {
    SI32 siVillage;
    SI32 siAnswer;
};
VARDUN_WIRE_RECORD(sMsgMeetingAnswer, 8);

// ---- the city hall's money and structures ----

struct sDBResponse_InvestList {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    // Raw bytes that begin with the village. The record size of 2816 leaves 2804 bytes for this
    // block, so a change to kVillageStockRecordSize trips the size check.
    UI8 uiList[kVillageStockRecordSize];  // the village first
};
VARDUN_WIRE_RECORD(sDBResponse_InvestList, 2816);

// 1141: slot and kind are 16 bits wide here, while request 1140 sends both as 32-bit values. A
// slot or kind above 65535 would not come back unchanged.
struct sDBResponse_BuildStructure {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    UI16 uiSlot;
    UI8 uiPad18[2];
    UI16 uiKind;
    UI8 uiPad22[10];
    cltMoney clCityHallMoney;
    UI8 uiPad40[4];
    SI32 siValue;
};
VARDUN_WIRE_RECORD(sDBResponse_BuildStructure, 48);
static_assert(offsetof(sDBResponse_BuildStructure, uiKind) == 20 && offsetof(sDBResponse_BuildStructure, clCityHallMoney) == 32 &&
              offsetof(sDBResponse_BuildStructure, siValue) == 44);

// 1143: the kind is a 32-bit value here but a 16-bit one in 1141, although both start at 20. Keep
// separate readers for the two answers.
struct sDBResponse_DestroyStructure {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    UI16 uiSlot;
    UI8 uiPad18[2];
    SI32 siKind;
    SI32 siRankType;
    SI32 siChiefPersonID;
    SI32 siCityHallValue;
};
VARDUN_WIRE_RECORD(sDBResponse_DestroyStructure, 36);
static_assert(offsetof(sDBResponse_DestroyStructure, siKind) == 20 && offsetof(sDBResponse_DestroyStructure, siCityHallValue) == 32);

// 1145: the kind takes the place at 12 where many other answers have the village, which is at 20
// here, behind the pad.
struct sDBResponse_ChangeCityHallProfit {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siKind;
    UI8 uiPad16[4];
    SI32 siVillage;
    cltMoney clProfit;
    SI64 siAmount;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeCityHallProfit, 40);
static_assert(offsetof(sDBResponse_ChangeCityHallProfit, siVillage) == 20 && offsetof(sDBResponse_ChangeCityHallProfit, clProfit) == 24);

struct sDBResponse_SetCityHallMoney {
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siResult;
    SI32 siVillage;
    cltMoney clMoney;
    cltMoney clProfit;
};
VARDUN_WIRE_RECORD(sDBResponse_SetCityHallMoney, 32);
static_assert(offsetof(sDBResponse_SetCityHallMoney, clMoney) == 16);

// 1159: two villages are involved, and ids and balances come in the same order, the receiver
// before the payer. The amount at 40 is followed by the date, split into year, month and day.
struct sDBResponse_VillageMoneyTransfer {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siResult;
    SI32 siReceiver;
    SI32 siPayer;
    UI8 uiPad20[4];
    SI64 siReceiverMoney;
    SI64 siPayerMoney;
    SI64 siAmount;
    SI16 siYear;
    UI8 uiMonth;
    UI8 uiDay;
    UI8 uiPad52[4];
};
VARDUN_WIRE_RECORD(sDBResponse_VillageMoneyTransfer, 56);
static_assert(offsetof(sDBResponse_VillageMoneyTransfer, siReceiverMoney) == 24 &&
              offsetof(sDBResponse_VillageMoneyTransfer, siAmount) == 40 && offsetof(sDBResponse_VillageMoneyTransfer, siYear) == 48 &&
              offsetof(sDBResponse_VillageMoneyTransfer, uiDay) == 51);

// 1161: carries no result; bytes 5 to 11 are padding, so nothing useful can be read at 8.
struct sDBResponse_SetVillageValue6 {
    sPacketHeader clHeader;
    UI8 uiPad5[7];
    SI32 siVillage;
    UI8 uiValue;
    UI8 uiPad17[3];
};
VARDUN_WIRE_RECORD(sDBResponse_SetVillageValue6, 20);
static_assert(offsetof(sDBResponse_SetVillageValue6, siVillage) == 12 && offsetof(sDBResponse_SetVillageValue6, uiValue) == 16);

struct sDBResponse_SetAllVillageValue6 {
    sPacketHeader clHeader;
    // Starts right behind the 5-byte header, without padding or a result: 5 + 100 = 105 bytes. The
    // index is the village itself, so the value of village 7 is at 12, and a village of 100 or
    // more lies outside the record.
    UI8 uiValue[100];  // by village 0..99
};
VARDUN_WIRE_RECORD(sDBResponse_SetAllVillageValue6, 105);

// 456: a village value changed by an amount.
struct sDBRequest_ChangeVillageValue {
    sPacketHeader clHeader;
    UI8 uiPad5[7];
    SI32 siVillage;
    SI32 siValue;

    // The amount is signed, so the record can carry a decrease as well as an increase. As in the
    // other constructors that use ZeroRecord, the clearing has to stay ahead of the assignments.
    sDBRequest_ChangeVillageValue(SI32 village, SI32 value) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_MONSTERATTACK_WIN;
        siVillage = village;
        siValue = value;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeVillageValue, 20);
static_assert(offsetof(sDBRequest_ChangeVillageValue, siVillage) == 12);

// A new structure starts at full durability (request 5324).
constexpr SI32 kNewStructureDurability = 10000;

// ---- the requests of the posts and the residents ----

constexpr UI16 DBMSG_REQUEST_CANCELCANDIDATE = 1104;
constexpr UI16 DBMSG_REQUEST_DELCANDIDATE = 1114;
constexpr UI16 DBMSG_REQUEST_APPLYRESIDENT = 1120;
constexpr UI16 DBMSG_REQUEST_GETRESIDENTLIST = 1124;
constexpr UI16 DBMSG_REQUEST_BERESIDENT = 1126;
constexpr UI16 DBMSG_REQUEST_CANCELRESIDENT = 1128;
constexpr UI16 DBMSG_REQUEST_GETRESIDENTINFO = 1130;
constexpr UI16 DBMSG_REQUEST_SETRESIDENTVALUE = 1132;

// The acting character at 6, then the record's values; unset bytes are zero.
struct sDBRequest_CancelCandidate {
    // The head takes the first 8 bytes, header and acting character included, so the values start
    // at 8. Its constructor is given type and size only, which is why the character is assigned in
    // the body.
    sDBRequest_Head clHead;
    SI32 siPersonID;
    sDBRequest_CancelCandidate(UI16 charId, SI32 personId)
        : clHead(DBMSG_REQUEST_CANCELCANDIDATE, sizeof *this), siPersonID(personId) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_CancelCandidate, 12);

// Ends right behind the pair, 8 + 2 = 10 bytes, with no padding at the tail.
struct sDBRequest_DelCandidate {
    sDBRequest_Head clHead;
    sBytePair clRank;
    sDBRequest_DelCandidate(UI16 charId, const sBytePair& rank)
        : clHead(DBMSG_REQUEST_DELCANDIDATE, sizeof *this), clRank(rank) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_DelCandidate, 10);
static_assert(offsetof(sDBRequest_DelCandidate, clRank) == 8);

// Goes out under the same type as sDBRequest_ChiefTermEnd and has the same layout, with the person
// at 8 and the post at 12. The difference is at 6: the acting character here, siZero there.
struct sDBRequest_Resign {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    sBytePair clRank;
    // No ZeroRecord runs in the requests built on sDBRequest_Head, so padding needs its own
    // initialiser. Without it two indeterminate bytes would be sent.
    UI8 uiPad14[2] = {};
    sDBRequest_Resign(UI16 charId, SI32 personId, const sBytePair& rank)
        : clHead(DBMSG_REQUEST_CHIEFTERMEND, sizeof *this), siPersonID(personId), clRank(rank) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_Resign, 16);
static_assert(offsetof(sDBRequest_Resign, clRank) == 12);

// 1120 (last: the letter flag) and 1126 (last: the tutorial village, else 0).
struct sDBRequest_Residency {
    // Both requests have the same size and fields, so the type passed by the caller decides how
    // siLast is read. Pass DBMSG_REQUEST_APPLYRESIDENT or DBMSG_REQUEST_BERESIDENT; nothing in the
    // constructor checks it.
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    UI32 uiDate;
    SI32 siLast;
    sDBRequest_Residency(UI16 type, UI16 charId, SI32 personId, SI32 village, UI32 date, SI32 last)
        : clHead(type, sizeof *this), siPersonID(personId), siVillage(village), uiDate(date), siLast(last) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_Residency, 24);
static_assert(offsetof(sDBRequest_Residency, uiDate) == 16 && offsetof(sDBRequest_Residency, siLast) == 20);

struct sDBRequest_GetResidentList {
    sDBRequest_Head clHead;
    // Both values go out in argument order, the first at 8 and the second at 12.
    SI32 siValue[2];
    sDBRequest_GetResidentList(UI16 charId, SI32 a, SI32 b)
        : clHead(DBMSG_REQUEST_GETRESIDENTLIST, sizeof *this), siValue{a, b} {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetResidentList, 16);

struct sDBRequest_CancelResident {
    sDBRequest_Head clHead;
    SI32 siPersonID;
    SI32 siVillage;
    // Absent from the constructor's parameters, so this initialiser is what gives the byte its
    // value.
    UI8 uiZero = 0;
    UI8 uiPad17[3] = {};
    sDBRequest_CancelResident(UI16 charId, SI32 personId, SI32 village)
        : clHead(DBMSG_REQUEST_CANCELRESIDENT, sizeof *this), siPersonID(personId), siVillage(village) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_CancelResident, 20);
static_assert(offsetof(sDBRequest_CancelResident, uiZero) == 16);

struct sDBRequest_GetResidentInfo {
    sDBRequest_Head clHead;
    SI32 siVillage;
    // The constructor clears the whole array and takes no name; the caller copies it in
    // afterwards. The field is 20 bytes, so at most 19 characters may be written to keep the
    // closing zero.
    char szName[MAX_PLAYER_NAME];  // the last byte 0
    sDBRequest_GetResidentInfo(UI16 charId, SI32 village)
        : clHead(DBMSG_REQUEST_GETRESIDENTINFO, sizeof *this), siVillage(village), szName{} {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GetResidentInfo, 32);
static_assert(offsetof(sDBRequest_GetResidentInfo, szName) == 12);

// Takes no acting character, unlike the other requests in this group. The village comes before the
// person, whereas sDBRequest_Residency and sDBRequest_CancelResident take the person first; all
// are SI32, so swapped arguments compile without complaint.
struct sDBRequest_SetResidentValue {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPersonID;
    SI32 siValue;
    sDBRequest_SetResidentValue(SI32 village, SI32 personId, SI32 value)
        : clHead(DBMSG_REQUEST_SETRESIDENTVALUE, sizeof *this), siVillage(village), siPersonID(personId), siValue(value) {}
};
VARDUN_WIRE_RECORD(sDBRequest_SetResidentValue, 20);
static_assert(offsetof(sDBRequest_SetResidentValue, siValue) == 16);

// ---- the requests of the city hall's administration ----

using sDBRequest_SetVillageNPC = sDBRequest_CityHallRemove;
constexpr UI16 DBMSG_REQUEST_BUILDSTRUCTURE = 1140;
constexpr UI16 DBMSG_REQUEST_CITYHALLCAPITAL = 1146;
constexpr UI16 DBMSG_REQUEST_GENERALMEETINGSUGGEST = 1150;
constexpr UI16 DBMSG_REQUEST_GENERALMEETINGVOTE = 1152;
constexpr UI16 DBMSG_REQUEST_GENERALMEETINGACCEPT = 1154;
constexpr UI16 DBMSG_REQUEST_GENERALMEETINGLETTER = 1168;

struct sDBRequest_BuildStructure {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siSlot;
    SI32 siKind;
    // Puts the 64-bit price at 24, behind village, slot and kind at 8, 12 and 16.
    UI8 uiPad20[4] = {};
    SI64 siPrice;
    // Fixed filler between the price and the kind's value. It has to stay, as it keeps siKindValue
    // at 36.
    SI32 siZero = 0;
    SI32 siKindValue;
    sDBRequest_BuildStructure(UI16 charId, SI32 village, SI32 slot, SI32 kind, SI64 price, SI32 kindValue)
        : clHead(DBMSG_REQUEST_BUILDSTRUCTURE, sizeof *this), siVillage(village), siSlot(slot), siKind(kind),
          siPrice(price), siKindValue(kindValue) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_BuildStructure, 40);
static_assert(offsetof(sDBRequest_BuildStructure, siPrice) == 24 && offsetof(sDBRequest_BuildStructure, siKindValue) == 36);

struct sDBRequest_CityHallCapital {
    sDBRequest_Head clHead;
    SI32 siVillage;
    // The village ends at 12, so four zero bytes are needed to start the 64-bit amount at 16.
    UI8 uiPad12[4] = {};
    SI64 siAmount;
    sDBRequest_CityHallCapital(UI16 charId, SI32 village, SI64 amount)
        : clHead(DBMSG_REQUEST_CITYHALLCAPITAL, sizeof *this), siVillage(village), siAmount(amount) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_CityHallCapital, 24);
static_assert(offsetof(sDBRequest_CityHallCapital, siAmount) == 16);

struct sDBRequest_GeneralMeetingSuggest {
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPersonID;
    // Cleared by the constructor and filled by the caller afterwards, with at most 19 characters
    // so that the last byte stays 0.
    char szText[20];  // the last byte 0
    // The two dates have different forms: this one is a count of days, while uiCloseDate is a date
    // value, so they cannot be compared or subtracted directly.
    SI32 siDays;      // today's day count
    UI32 uiCloseDate;  // three months ahead
    sDBRequest_GeneralMeetingSuggest(UI16 charId, SI32 village, SI32 personId, SI32 days, UI32 closeDate)
        : clHead(DBMSG_REQUEST_GENERALMEETINGSUGGEST, sizeof *this), siVillage(village), siPersonID(personId),
          szText{}, siDays(days), uiCloseDate(closeDate) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GeneralMeetingSuggest, 44);
static_assert(offsetof(sDBRequest_GeneralMeetingSuggest, szText) == 16 &&
              offsetof(sDBRequest_GeneralMeetingSuggest, siDays) == 36);

// 1152 (village, person, vote) and 1168 (the answer's first value, person, its second value) go as
// sDBRequest_VillageThree.
struct sDBRequest_GeneralMeetingAccept {
    // The village comes before the person, as in the suggestion above, but no text lies between
    // them and the day count, which is therefore at 16 here and at 36 there.
    sDBRequest_Head clHead;
    SI32 siVillage;
    SI32 siPersonID;
    SI32 siDays;  // the meeting date's day count
    SI32 siValue;
    sDBRequest_GeneralMeetingAccept(UI16 charId, SI32 village, SI32 personId, SI32 days, SI32 value)
        : clHead(DBMSG_REQUEST_GENERALMEETINGACCEPT, sizeof *this), siVillage(village), siPersonID(personId),
          siDays(days), siValue(value) {
        clHead.usCharID = charId;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_GeneralMeetingAccept, 24);
