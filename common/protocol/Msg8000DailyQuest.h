#pragma once
// Block 8000: daily quests, transformation, the instance maps and the guild dungeon, the data-file
// check. Bodies are copied into message records whole; sizes and offsets are part of the formats.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"
#include "common/records/PersonBasicInfo.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

struct sInstantGateInfo;

// the click on tile NPC 305 asks for the instant dungeon's status
constexpr UI16 GAMEMSG_REQUEST_INSTANTDUNGEON_STATUS = 8055;  // also called GAMEMSG_REQUEST_TILENPC305
constexpr UI16 GAMEMSG_REQUEST_INSTANTDUNGEON_HALLOFFAME = 8051;
constexpr UI16 GAMEMSG_REQUEST_INSTANTDUNGEON_RANKING = 8053;
constexpr UI16 GAMEMSG_RESPONSE_INSTANTDUNGEON_RUNINFO = 8057;
constexpr UI16 GAMEMSG_RESPONSE_MAPFIELDOBJECTS = 8058;
constexpr UI16 GAMEMSG_RESPONSE_GUILDDUNGEON_SCORE = 8060;
// The edition's data-file list, NLib's cltDataFileCheckList entries one after another.
constexpr UI16 GAMEMSG_REQUEST_DATAFILE_CHECKLIST = 8063;
constexpr UI16 GAMEMSG_REQUEST_PIRATESHIPGATE = 8071;  // header only
constexpr UI16 GAMEMSG_RESPONSE_EVENTITEM_NOTICE = 8072;

// 8057: the run of an instance.
constexpr UI8 INSTANCE_STATUS_START = 1;
constexpr UI8 INSTANCE_STATUS_RUNNING = 2;
constexpr UI8 INSTANCE_STATUS_ENDED = 3;
struct sMsgInstanceRunInfo {
    SI32 siTimeSpent;  // ms since the instance started, in a start record; else 0
    SI32 siValueA;     // kind 1 the score; kind 2 the monsters still to beat
    SI32 siValueB;     // kind 1 the record; kind 2 the time-bonus monsters beaten
    UI8 uiStatus;
    UI8 uiReserved;
    SI16 siKind;

    void Set(SI32 a, SI32 b, UI8 status, SI32 kind);
};
VARDUN_WIRE_RECORD(sMsgInstanceRunInfo, 16);
static_assert(offsetof(sMsgInstanceRunInfo, uiStatus) == 12 && offsetof(sMsgInstanceRunInfo, siKind) == 14 &&
              kPacketHeaderSize + sizeof(sMsgInstanceRunInfo) == 21);

// 8058: a count, then 160-byte entries from offset 4. Only the value, the object and the place are
// read by the client; the name and the destination fill the rest of an entry.
struct sMsgMapFieldObject {
    SI32 siValue;  // the gate unique
    char szName[128];
    SI32 siObjectUnique;
    SI32 siMapIndex;
    SI32 siX;
    SI32 siY;
    SI32 siDestMapIndex;
    SI32 siDestX;
    SI32 siDestY;

    void Set(const sInstantGateInfo& gate);
};
VARDUN_WIRE_RECORD(sMsgMapFieldObject, 160);
static_assert(offsetof(sMsgMapFieldObject, szName) == 4 && offsetof(sMsgMapFieldObject, siObjectUnique) == 132 &&
              offsetof(sMsgMapFieldObject, siMapIndex) == 136 && offsetof(sMsgMapFieldObject, siX) == 140 &&
              offsetof(sMsgMapFieldObject, siY) == 144 && offsetof(sMsgMapFieldObject, siDestMapIndex) == 148 &&
              offsetof(sMsgMapFieldObject, siDestX) == 152 && offsetof(sMsgMapFieldObject, siDestY) == 156);

// As many entries as one message record holds.
constexpr SI32 MAX_MAPFIELDOBJECT_PER_MSG = 68;
struct sMsgMapFieldObjects {
    SI16 siCount;
    UI8 uiReserved[2];
    sMsgMapFieldObject clEntry[MAX_MAPFIELDOBJECT_PER_MSG];

    // The bytes of a body holding the first siCount entries.
    UI32 GetBodySize() const;
    // Every entry cleared, then the first count of the list (at most as many as the body holds).
    void CopyInstanceList(const sMsgMapFieldObject* list, SI16 count);
};
static_assert(offsetof(sMsgMapFieldObjects, clEntry) == 4 &&
              4 + sizeof(sMsgMapFieldObject) * MAX_MAPFIELDOBJECT_PER_MSG <= kMsgDataCapacity &&
              4 + sizeof(sMsgMapFieldObject) * (MAX_MAPFIELDOBJECT_PER_MSG + 1) > kMsgDataCapacity);

// 8060: a guild set a new record.
struct sMsgGuildDungeonScore {
    char szGuildName[20];
    SI32 siMarkValue;  // from the last evacuated person's guild record
    SI32 siRecord;
    char szLeaderName[20];
};
VARDUN_WIRE_RECORD(sMsgGuildDungeonScore, 48);
static_assert(offsetof(sMsgGuildDungeonScore, siMarkValue) == 20 && offsetof(sMsgGuildDungeonScore, siRecord) == 24 &&
              offsetof(sMsgGuildDungeonScore, szLeaderName) == 28 && kPacketHeaderSize + 48 == 53);

// 8072: the pirate-ship reward.
struct sMsgEventItemNotice {
    char szName[20];
    SI32 siItemUnique;
};
VARDUN_WIRE_RECORD(sMsgEventItemNotice, 24);
static_assert(offsetof(sMsgEventItemNotice, siItemUnique) == 20 && kPacketHeaderSize + 24 == 29);

// The daily quests' answers, three families alike: the list, the quest taken, the quest's record,
// its progress and its end. Family 1's types are in block 6200.

constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST_LIST = 6235;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST_SELECT = 6237;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST_INFO = 6239;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST_SITUATION = 6240;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST_END = 6242;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST2_LIST = 8075;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST2_SELECT = 8077;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST2_INFO = 8079;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION = 8080;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST2_END = 8082;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST3_LIST = 8084;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST3_SELECT = 8086;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST3_INFO = 8088;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION = 8089;
constexpr UI16 GAMEMSG_RESPONSE_DAILYQUEST3_END = 8091;
// Giving up the running quest of each kind: one byte, 0.
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST_GIVEUP = 6241;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP = 8081;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP = 8090;
// The first kind's list request (one byte, 0) and its start request.
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST_LIST = 6234;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST_SELECT = 6236;

// One offer of the first kind's list (50 of them in 6235); the bytes the client does not read are the
// server's and go back unchanged in 6236.
struct sDailyQuestEntry {
    UI8 uiServer0[4];
    SI16 siMonsterKind;  // 0: an empty entry
    SI16 siMonsterNum;
    SI16 siRewardItemUnique;
    SI16 siRewardItemNum;
    UI8 uiServer12[4];
    SI64 siRewardMoney;
    SI32 siRewardExp;
    UI8 uiServer28[4];
    SI64 siFee;
    SI32 siSeconds;
    UI8 uiServer44[4];
};
VARDUN_WIRE_RECORD(sDailyQuestEntry, 48);
static_assert(offsetof(sDailyQuestEntry, siMonsterKind) == 4 && offsetof(sDailyQuestEntry, siRewardItemNum) == 10 &&
              offsetof(sDailyQuestEntry, siRewardMoney) == 16 && offsetof(sDailyQuestEntry, siRewardExp) == 24 &&
              offsetof(sDailyQuestEntry, siFee) == 32 && offsetof(sDailyQuestEntry, siSeconds) == 40);
constexpr SI32 MAX_DAILYQUEST_ENTRY = 50;
static_assert(MAX_DAILYQUEST_ENTRY * sizeof(sDailyQuestEntry) == 2400);

// 6236: the chosen offer and the reward kind (0 item, 1 money).
struct sDailyQuestStart {
    sDailyQuestEntry clEntry;
    SI32 siRewardMode;
    UI8 uiReserved[4];
};
VARDUN_WIRE_RECORD(sDailyQuestStart, 56);
static_assert(offsetof(sDailyQuestStart, siRewardMode) == 48 && kPacketHeaderSize + sizeof(sDailyQuestStart) == 61);

// The first kind's person record as the dialog reads it besides the monster kind (SI16 at 0) and the
// count asked for (SI16 at 2): the reward item, its count and the experience.
constexpr UI32 kDailyQuestRewardItemAt = 4;   // SI16
constexpr UI32 kDailyQuestRewardCountAt = 6;  // SI16
constexpr UI32 kDailyQuestRewardExpAt = 16;   // SI32

// The lists' sizes (50, 30 and 100 entries) and the records' fields the handlers read.
constexpr UI32 kDailyQuestListSize[3] = {50 * 48, 30 * 56, 100 * 40};
constexpr UI32 kDailyQuestRecordSize[3] = {48, 56, 56};
constexpr UI32 kDailyQuestSecondsAt = 36;  // SI32 seconds left
constexpr UI32 kDailyQuestCountAt = 40;    // SI16 count so far
constexpr UI32 kDailyQuestFlagAt = 48;     // one byte, families 2 and 3

// The second and third kinds' requests: the list (one byte, 0) and the start of an offer.
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST2_LIST = 8074;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST2_SELECT = 8076;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST3_LIST = 8083;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST3_SELECT = 8085;
// Each kind's own running quest as the person record holds it (header only).
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST_SITUATION = 6238;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST2_SITUATION = 8078;
constexpr UI16 GAMEMSG_REQUEST_DAILYQUEST3_SITUATION = 8087;

// One offer of the hunting kind (30 in 8075). The bytes the client does not read are the server's
// and go back unchanged in 8076; the hidden flag is set only when the hidden quest is taken.
struct sDailyQuest2Offer {
    UI8 uiServer0[4];
    SI16 siMonsterKind;  // 0 or less: an empty slot
    SI16 siMonsterNum;
    UI16 uiRewardItemUnique;
    UI16 uiRewardItemNum;
    UI8 uiServer12[4];
    SI64 siRewardMoney;
    SI32 siRewardExp;
    UI8 uiServer28[4];
    SI64 siFee;
    SI32 siSeconds;
    UI8 uiServer44[8];
    UI8 uiHidden;
    UI8 uiServer53[3];
};
VARDUN_WIRE_RECORD(sDailyQuest2Offer, 56);
static_assert(offsetof(sDailyQuest2Offer, siMonsterKind) == 4 && offsetof(sDailyQuest2Offer, uiRewardItemNum) == 10 &&
              offsetof(sDailyQuest2Offer, siRewardMoney) == 16 && offsetof(sDailyQuest2Offer, siRewardExp) == 24 &&
              offsetof(sDailyQuest2Offer, siFee) == 32 && offsetof(sDailyQuest2Offer, siSeconds) == 40 &&
              offsetof(sDailyQuest2Offer, uiHidden) == 52);
constexpr SI32 MAX_DAILYQUEST2_OFFER = 30;

// One offer of the making kind (100 in 8084), echoed in 8085 as the other kind's.
struct sDailyQuest3Offer {
    UI8 uiHidden;
    UI8 uiServer1[5];
    SI16 siItemUnique;  // 0 or less: an empty slot
    SI16 siItemNum;
    SI16 siRewardItemUnique;
    SI16 siRewardItemNum;
    UI8 uiServer14[2];
    SI32 siRewardExp;
    UI8 uiServer20[4];
    SI64 siFee;
    SI32 siSeconds;
    UI8 uiServer36[4];
};
VARDUN_WIRE_RECORD(sDailyQuest3Offer, 40);
static_assert(offsetof(sDailyQuest3Offer, siItemUnique) == 6 && offsetof(sDailyQuest3Offer, siRewardItemNum) == 12 &&
              offsetof(sDailyQuest3Offer, siRewardExp) == 16 && offsetof(sDailyQuest3Offer, siFee) == 24 &&
              offsetof(sDailyQuest3Offer, siSeconds) == 32);
constexpr SI32 MAX_DAILYQUEST3_OFFER = 100;
static_assert(MAX_DAILYQUEST2_OFFER * sizeof(sDailyQuest2Offer) == kDailyQuestListSize[1] &&
              MAX_DAILYQUEST3_OFFER * sizeof(sDailyQuest3Offer) == kDailyQuestListSize[2]);

// 8076 and 8085: the chosen offer, the reward kind (0 item, else money) and the offer's index.
template <class Offer>
struct sDailyQuestAccept {
    Offer clOffer;
    SI32 siRewardMode;
    SI16 siIndex;
    UI8 uiPad[2];
};
using sDailyQuest2Accept = sDailyQuestAccept<sDailyQuest2Offer>;
using sDailyQuest3Accept = sDailyQuestAccept<sDailyQuest3Offer>;
VARDUN_WIRE_RECORD(sDailyQuest2Accept, 64);
VARDUN_WIRE_RECORD(sDailyQuest3Accept, 48);
static_assert(offsetof(sDailyQuest2Accept, siRewardMode) == 56 && offsetof(sDailyQuest2Accept, siIndex) == 60 &&
              offsetof(sDailyQuest3Accept, siRewardMode) == 40 && offsetof(sDailyQuest3Accept, siIndex) == 44 &&
              kPacketHeaderSize + sizeof(sDailyQuest2Accept) == 69 && kPacketHeaderSize + sizeof(sDailyQuest3Accept) == 53);

// Situation: the seconds left, the count so far and (families 2 and 3) the flag.
struct sMsgDailyQuestSituation {
    SI32 siSeconds;
    SI16 siCount;
    UI8 uiFlag;
    UI8 uiReserved;
};
static_assert(sizeof(sMsgDailyQuestSituation) == 8 && offsetof(sMsgDailyQuestSituation, uiFlag) == 6);

// End: the result and the reward. Families 1 and 3 read up to 120, family 2 up to 124.
struct sMsgDailyQuestEnd {
    UI8 uiSuccess;
    UI8 uiReserved[7];
    SI64 siExp;  // the experience after the reward
    SI16 siSlot;
    SI16 siCount;
    cltItem clItem;
    SI64 siMoney;
    SI32 siExpGained;
    SI32 siSecond;
    SI32 siSecond2;
};
static_assert(offsetof(sMsgDailyQuestEnd, siExp) == 8 && offsetof(sMsgDailyQuestEnd, siSlot) == 16 &&
              offsetof(sMsgDailyQuestEnd, clItem) == 20 && offsetof(sMsgDailyQuestEnd, siMoney) == 104 &&
              offsetof(sMsgDailyQuestEnd, siExpGained) == 112 && offsetof(sMsgDailyQuestEnd, siSecond2) == 120);
constexpr UI32 kDailyQuestEndBody = 120;
constexpr UI32 kDailyQuest2EndBody = 124;

// The small features of block 8000: transformations, the instant dungeon's boards, status and run,
// the guild and black-war result windows, artifacts, event items, chat settings, the buff roulette.
constexpr UI16 GAMEMSG_RESPONSE_TRANSFORM_INFO = 8001;
constexpr UI16 GAMEMSG_RESPONSE_TRANSFORM_NOTICE = 8005;
constexpr UI16 GAMEMSG_RESPONSE_TRANSFORM_FAIL = 8006;
constexpr UI16 GAMEMSG_RESPONSE_PERSONSLOT = 8050;

// 8050: one entry of the person's time meters as it stands.
struct sMsgPersonSlot {
    cltTimeUseSlot clSlot;
    // A copy of the entry; all zero without one.
    void Set(const cltTimeUseSlot* entry);
};
VARDUN_WIRE_RECORD(sMsgPersonSlot, 16);
static_assert(kPacketHeaderSize + sizeof(sMsgPersonSlot) == 21);
constexpr UI16 GAMEMSG_RESPONSE_INSTANTDUNGEON_STATUS = 8056;
constexpr UI16 GAMEMSG_RESPONSE_BLACKWARREFORM_REWARD = 8061;
constexpr UI16 GAMEMSG_RESPONSE_BLACKWARREFORM_RANKREWARD = 8062;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED8064 = 8064;
constexpr UI16 GAMEMSG_RESPONSE_EVENTITEM_END = 8073;
constexpr UI16 GAMEMSG_REQUEST_SETCHAT = 8095;  // the six chat filter bytes
constexpr UI16 GAMEMSG_RESPONSE_SETCHAT = 8096;
constexpr UI16 GAMEMSG_RESPONSE_SETCHAT2 = 8097;
constexpr UI16 GAMEMSG_RESPONSE_BUFFROULETTE = 8099;

// 8005: a character took a transformation; its name follows from 86, zero-terminated.
constexpr UI32 kTransformNoticeKindAt = 84;
constexpr UI32 kTransformNoticeNameAt = 86;

// 8052 and 8054: ten board entries of 52 bytes, then the page and the page count.
constexpr SI32 MAX_INSTANTDUNGEON_BOARD = 10;
constexpr UI32 kInstantDungeonBoardEntry = 52;
constexpr UI32 kInstantDungeonBoardPageAt = MAX_INSTANTDUNGEON_BOARD * kInstantDungeonBoardEntry;
constexpr UI32 kInstantDungeonBoardBody = kInstantDungeonBoardPageAt + 4;
// 8056: six status entries of 32 bytes.
constexpr UI32 kInstantDungeonStatusBody = 6 * 32;
// An 8056 entry: a guild inside an instant dungeon; an empty name marks an unused entry.
struct sInstantDungeonStatus {
    char szGuildName[20];
    SI32 siMark;
    UI32 uiTimeMs;  // left of the run
    SI32 siScore;
};
VARDUN_WIRE_RECORD(sInstantDungeonStatus, 32);
static_assert(offsetof(sInstantDungeonStatus, siMark) == 20 && offsetof(sInstantDungeonStatus, siScore) == 28);
constexpr SI32 kInstantDungeonStatusEntries = 6;
static_assert(kInstantDungeonStatusEntries * sizeof(sInstantDungeonStatus) == kInstantDungeonStatusBody);
// 8059: the guild's name, its mark value and five values the window keeps.
constexpr UI32 kGuildDungeonNoticeBody = 44;

// 8061: a personal black-war reward; 8062: a rank's reward (the money unaligned at 8 of 20 bytes).
struct sMsgBlackWarReward {
    SI32 siFirstValue;
    UI8 uiReserved[4];
    SI32 siMoney;
    UI8 uiReserved2[4];
    UI8 uiFlag;
    UI8 uiReserved3[3];
    SI32 siCount;
};
static_assert(sizeof(sMsgBlackWarReward) == 24 && offsetof(sMsgBlackWarReward, siMoney) == 8 &&
              offsetof(sMsgBlackWarReward, uiFlag) == 16 && offsetof(sMsgBlackWarReward, siCount) == 20);
constexpr UI32 kBlackWarRankRewardBody = 20;
constexpr UI32 kBlackWarRankAt = 4;        // signed 8-bit
constexpr UI32 kBlackWarRankMoneyAt = 8;   // SI64
constexpr UI32 kBlackWarRankFlagAt = 16;

// 8066, 8068 and 8070: the artifact and the items it moved, each with its inventory slot.
constexpr SI32 kArtifactItems = 5;
constexpr UI32 kArtifactItemAt = 4;
constexpr UI32 kArtifactSlotsAt = 88;
constexpr UI32 kArtifactItemsAt = 100;
constexpr UI32 kArtifactSecondSlotsAt = 520;
constexpr UI32 kArtifactSecondItemsAt = 532;
constexpr UI32 kArtifactMixtureBody = kArtifactItemsAt + kArtifactItems * sizeof(cltItem);
constexpr UI32 kArtifactRemoveBody = kArtifactSecondItemsAt + kArtifactItems * sizeof(cltItem);
constexpr UI32 kArtifactSlotCreateBody = 92 + sizeof(cltItem);
static_assert(kArtifactMixtureBody == 520 && kArtifactRemoveBody == 952 && kArtifactSlotCreateBody == 176);

// 8065 and its answer 8066: the artifact and the crystal of each slot with its inventory slot (-1
// none; 0 and empty beyond the artifact's slot count).
constexpr UI16 GAMEMSG_REQUEST_ARTIFACT_MIXTURE = 8065;
struct sArtifactMixture {
    SI16 siEquipPos;
    UI8 uiReserved[2];
    cltItem clEquip;
    SI16 siCrystalPos[kArtifactItems];
    UI8 uiReserved2[2];
    cltItem clCrystal[kArtifactItems];
};
VARDUN_WIRE_RECORD(sArtifactMixture, kArtifactMixtureBody);
static_assert(offsetof(sArtifactMixture, clEquip) == kArtifactItemAt &&
              offsetof(sArtifactMixture, siCrystalPos) == kArtifactSlotsAt &&
              offsetof(sArtifactMixture, clCrystal) == kArtifactItemsAt);
// 8067: the artifact, the removal material of each slot (count 1) with its inventory slot (0 none),
// and which slots' crystals come out. 533 bytes with the trailing zeros; the server asks for 530.
struct sArtifactRemove {
    SI16 siEquipPos;
    UI8 uiReserved[2];
    cltItem clEquip;
    SI16 siMaterialPos[kArtifactItems];
    UI8 uiReserved2[2];
    cltItem clMaterial[kArtifactItems];
    UI8 uiChosen[kArtifactItems];
    UI8 uiReserved3[3];
};
VARDUN_WIRE_RECORD(sArtifactRemove, 528);
static_assert(offsetof(sArtifactRemove, clEquip) == kArtifactItemAt &&
              offsetof(sArtifactRemove, siMaterialPos) == kArtifactSlotsAt &&
              offsetof(sArtifactRemove, clMaterial) == kArtifactItemsAt &&
              offsetof(sArtifactRemove, uiChosen) == kArtifactSecondSlotsAt);
// 8069 and its answer 8070: the artifact and the slot-creation material (count 1), each with its
// inventory slot.
struct sArtifactSlotCreate {
    SI16 siEquipPos;
    UI8 uiReserved[2];
    cltItem clEquip;
    SI16 siMaterialPos;
    UI8 uiReserved2[2];
    cltItem clMaterial;
};
VARDUN_WIRE_RECORD(sArtifactSlotCreate, kArtifactSlotCreateBody);
static_assert(offsetof(sArtifactSlotCreate, clEquip) == kArtifactItemAt &&
              offsetof(sArtifactSlotCreate, siMaterialPos) == 88 && offsetof(sArtifactSlotCreate, clMaterial) == 92);

// 8099: a character's buff roulette result.
struct sMsgBuffRoulette {
    UI8 uiResult;
    UI8 uiReserved[3];
    SI32 siCharUnique;
    SI32 siValue;
};
static_assert(sizeof(sMsgBuffRoulette) == 12 && offsetof(sMsgBuffRoulette, siCharUnique) == 4);

// 8098: a spin of the buff roulette started (mode 1), paid for with the result held or given up
// (mode 0, result -1).
constexpr UI16 GAMEMSG_REQUEST_BUFFROULETTE = 8098;
struct sMsgBuffRouletteRequest {
    UI8 uiMode;
    UI8 uiPad;
    SI16 siResult;
    UI8 uiReserved[4];
    SI64 siMoney;  // minus the price when paying
};
static_assert(sizeof(sMsgBuffRouletteRequest) == 16 && offsetof(sMsgBuffRouletteRequest, siResult) == 2 &&
              offsetof(sMsgBuffRouletteRequest, siMoney) == 8 && std::is_trivially_copyable_v<sMsgBuffRouletteRequest>);

// The transform window's requests, each one SI32: 8000 transforms into a kind, 8002 stops the
// transform of a kind, 8003 uses an item (the kind's transform item or a time ticket).
constexpr UI16 GAMEMSG_REQUEST_TRANSFORM = 8000;
constexpr UI16 GAMEMSG_REQUEST_TRANSFORM_END = 8002;
constexpr UI16 GAMEMSG_REQUEST_TRANSFORM_USEITEM = 8003;
