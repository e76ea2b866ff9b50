#pragma once
// The village states, the village wars and the server's war and event notices (types of the 100,
// 7200 and 7300 blocks that the village and war handlers read).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg7300EventMonsterNotice.h"  // 7321, the event monster notice
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_VILLAGE_STATE = 127;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGE_STATEBITS = 128;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGEWAR_STATE = 144;
constexpr UI16 GAMEMSG_RESPONSE_EVENT_FLAG = 145;
constexpr UI16 GAMEMSG_RESPONSE_GAURI_STATE = 163;
constexpr UI16 GAMEMSG_RESPONSE_WAR_RESULT2 = 164;
constexpr UI16 GAMEMSG_RESPONSE_CASTLE_DESTROYED = 166;
constexpr UI16 GAMEMSG_RESPONSE_ISLAND_DEFENDED = 168;
constexpr UI16 GAMEMSG_RESPONSE_AUTOHUNT_RESULT = 172;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGE_ALLINFO = 7203;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGE_WAROPPONENTS = 7205;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGE_DISPLAY = 7236;
constexpr UI16 GAMEMSG_RESPONSE_PLAYMATCH_RESULT = 7301;
constexpr UI16 GAMEMSG_RESPONSE_TREASURE_AREA = 7320;
constexpr UI16 GAMEMSG_RESPONSE_BLACKWAR_STATE = 7307;
constexpr UI32 kBlackWarStateBody = 276;

constexpr SI32 kVillageTableCount = 100;  // SI32 per village unique
constexpr UI32 kVillageTableBytes = 4 * kVillageTableCount;
constexpr UI32 kVillageAllInfoBody = 8 * kVillageTableBytes;
static_assert(kVillageAllInfoBody == 3200);

// 161 and 163: four bytes not read, the count and the state.
struct sMsgEventMonsterState {
    SI32 siUnused;
    SI32 siCount;
    SI32 siState;
};
static_assert(sizeof(sMsgEventMonsterState) == 12);

// 162, 164, 166 and 168: the numbers of the war result lines (162 reads the first two).
struct sMsgWarResultLines {
    SI32 siA;
    SI32 siB;
    SI32 siC;
    SI32 siD;
};
static_assert(sizeof(sMsgWarResultLines) == 16);

// 7320: the kind, three area names of 32 bytes, coordinate pairs picked by index, three indexes
// and a text (or, for kind 2, a person name).
constexpr UI32 kTreasureAreaNames = 8;
constexpr UI32 kTreasurePairs = 124;
constexpr UI32 kTreasurePairCount = 11;  // the pairs between 124 and the indexes at 212
constexpr UI32 kTreasurePairIndexes = 212;
constexpr UI32 kTreasurePerson = 60;
constexpr UI32 kTreasureText = 224;
static_assert(kTreasurePairs + 8 * kTreasurePairCount <= kTreasurePairIndexes);

// 172: the kind, the value and the factor.
struct sMsgAutoHuntResult {
    UI8 uiKind;
    UI8 uiPad[3];
    SI32 siValue;
    SI16 siFactor;
};
constexpr UI32 kAutoHuntResultBody = 10;

constexpr UI16 GAMEMSG_RESPONSE_AUTOHUNT_INFO = 170;
constexpr UI16 GAMEMSG_RESPONSE_AUTOHUNT_COUNT = 173;
constexpr UI16 GAMEMSG_RESPONSE_SIEGE_INFO = 7201;
constexpr UI16 GAMEMSG_RESPONSE_RESIDENTS_INFO = 7207;
constexpr UI16 GAMEMSG_RESPONSE_VILLAGE_NOTICE = 7208;
constexpr UI16 GAMEMSG_RESPONSE_BLACKARMY_STATE = 7302;
constexpr UI16 GAMEMSG_RESPONSE_BLACKARMY_MVP = 7304;
constexpr UI16 GAMEMSG_RESPONSE_MVP_EFFECT = 7306;
constexpr UI16 GAMEMSG_RESPONSE_TREASUREBOX_PRIZE = 7322;

// 170: two SI32, an SI16 and a UI16, then the text.
constexpr UI32 kAutoHuntInfoText = 12;
// 7207: a value and the village, then the residents record; 7208: the village, then the text.
constexpr UI32 kResidentsInfoRecord = 8;
constexpr UI32 kVillageNoticeSurfaceText = 4;

// 7302: the state, the time left, a value, the map index, five names of 20 bytes and their points.
struct sMsgBlackArmyState {
    SI16 siState;
    UI8 uiPad[2];
    SI32 siTimeLeft;  // milliseconds
    SI32 siValue;
    SI32 siMapIndex;
    char szName[5][20];
    SI32 siPoints[5];
};
static_assert(sizeof(sMsgBlackArmyState) == 136 && offsetof(sMsgBlackArmyState, szName) == 16 &&
              offsetof(sMsgBlackArmyState, siPoints) == 116 && std::is_trivially_copyable_v<sMsgBlackArmyState>);

// 7307: the ranking's two name blocks with their points.
constexpr UI32 kBlackWarE = 12;
constexpr UI32 kBlackWarF = 24;
constexpr UI32 kBlackWarG = 28;
constexpr UI32 kBlackWarNotice = 32;
constexpr UI32 kBlackWarNames1 = 33;
constexpr UI32 kBlackWarPoints1 = 136;
constexpr UI32 kBlackWarNames2 = 156;
constexpr UI32 kBlackWarPoints2 = 256;
static_assert(kBlackWarPoints2 + 5 * 4 == kBlackWarStateBody);

// 7304: a value and two records, the first of 20 bytes.
constexpr UI32 kBlackArmyMVPValue = 4;
constexpr UI32 kBlackArmyMVPFirst = 8;
constexpr UI32 kBlackArmyMVPSecond = 28;

// 7322: the person's name, the box and the prize (items travel whole, 84 bytes).
constexpr UI32 kTreasureBoxItem = 20;
constexpr UI32 kTreasureBoxPrize = 104;
constexpr UI32 kTreasureBoxPrizeBody = 188;
