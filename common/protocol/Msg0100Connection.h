#pragma once
// Block 100 and its neighbours: the game server's settings, its time and the end of a stay, the
// letters and the information windows, chat answers, whispers and notices, as the client reads them.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltPItemInfo.h"
#include "platform/SystemTime.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_SERVER_BUSY = 101;
constexpr UI16 GAMEMSG_RESPONSE_SERVER_SETTINGS = 106;
constexpr UI16 GAMEMSG_RESPONSE_GAME_READY = 108;
constexpr UI16 GAMEMSG_RESPONSE_GAMESERVER_LEAVE = 110;
constexpr UI16 GAMEMSG_RESPONSE_SERVER_SETTINGS2 = 111;
constexpr UI16 GAMEMSG_RESPONSE_NAMED_LINE = 112;
constexpr UI16 GAMEMSG_RESPONSE_ADMIN_NOTICE = 115;
constexpr UI16 GAMEMSG_RESPONSE_LETTER = 116;
constexpr UI16 GAMEMSG_RESPONSE_WHISPER_RESULT = 120;
constexpr UI16 GAMEMSG_RESPONSE_WHISPER = 124;
constexpr UI16 GAMEMSG_RESPONSE_NOTICE_830 = 149;
constexpr UI16 GAMEMSG_RESPONSE_NOTICE_832 = 151;
constexpr UI16 GAMEMSG_RESPONSE_SERVER_TIME = 177;
constexpr UI16 GAMEMSG_RESPONSE_OPEN_WEBPAGE = 180;
constexpr UI16 GAMEMSG_RESPONSE_NOTICE_6862 = 210;
constexpr UI16 GAMEMSG_RESPONSE_SERVER_VALUES = 7216;
constexpr UI16 GAMEMSG_RESPONSE_RECOMMEND_ASK = 156;
constexpr UI16 GAMEMSG_RESPONSE_PERSONAL_INFO = 274;
constexpr UI16 GAMEMSG_RESPONSE_RECOMMENDED = 158;
constexpr UI16 GAMEMSG_RESPONSE_PRESENT = 176;
constexpr UI16 GAMEMSG_RESPONSE_ROULETTE = 329;
// Types whose handlers do nothing.
constexpr UI16 GAMEMSG_RESPONSE_IGNORED113 = 113;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED132 = 132;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED165 = 165;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED167 = 167;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED182 = 182;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED261 = 261;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED292 = 292;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED322 = 322;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED351 = 351;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7209 = 7209;
constexpr UI16 GAMEMSG_RESPONSE_IGNORED7318 = 7318;
constexpr UI16 GAMEMSG_RESPONSE_EVENT_NOTICE = 114;
constexpr UI16 GAMEMSG_RESPONSE_HEADCHAT = 122;
constexpr UI16 GAMEMSG_RESPONSE_WHISPER_REQUEST = 126;
constexpr UI16 GAMEMSG_RESPONSE_KIND_NOTICE = 159;
constexpr UI16 GAMEMSG_RESPONSE_EVENT_LINE = 175;
constexpr UI16 GAMEMSG_RESPONSE_NOTICEBOX_NAME = 212;
constexpr UI16 GAMEMSG_RESPONSE_MEMBER_ACHIEVEMENT = 7222;

// 106: the world's settings for one area code.
struct sMsgServerSettings {
    SI16 siAreaCode;
    SI16 siWorldWord1;
    UI8 uiWorldByte;
    UI8 uiSetting0to5[6];
    UI8 uiPad11;
    SI32 siNPCPriceRate[3];
    UI8 uiSetting7to14[8];
    SI32 siWorldValue;  // the teacher level
    UI16 uiSetting16and17;
    UI8 uiSetting18;  // the PVP-rates setting
    UI8 uiSetting22to25[4];
};
VARDUN_WIRE_RECORD(sMsgServerSettings, 44);
static_assert(offsetof(sMsgServerSettings, uiSetting0to5) == 5 && offsetof(sMsgServerSettings, siNPCPriceRate) == 12 &&
              offsetof(sMsgServerSettings, uiSetting7to14) == 24 && offsetof(sMsgServerSettings, siWorldValue) == 32 &&
              offsetof(sMsgServerSettings, uiSetting16and17) == 36 && offsetof(sMsgServerSettings, uiSetting18) == 38 &&
              offsetof(sMsgServerSettings, uiSetting22to25) == 39);
// The bytes the server sends (the record's last byte is its alignment).
constexpr UI32 kServerSettingsBody = 43;

// 177: the server's time.
static_assert(sizeof(platform::SYSTEMTIME) == 16 && std::is_trivially_copyable_v<platform::SYSTEMTIME>);

// 7228: an item whose period ends.
struct sMsgItemExpired {
    SI32 siItemUnique;
    SI32 siDays;
};
VARDUN_WIRE_RECORD(sMsgItemExpired, 8);

// 103: a person's summary for a game master. Texts end at their field's end when not before.
#pragma pack(push, 1)
struct sMsgUserInfo {
    char szName[20];
    UI8 uiPad20[40];
    UI8 uiFlag60;  // 0: text 886, else 885
    UI8 uiPad61[3];
    SI32 siValue64[6];
    UI8 uiPad88[4];
    UI8 uiSummon[3][sizeof(sSummon)];  // three summon records, read by their kind
    UI8 uiPad356[3924];
    SI32 siVillage;
    UI8 uiGrade;
    UI8 uiExtra;
    char szText4286[202];
    SI32 siValue4488;  // 0: no such person
    SI16 siValue4492;
    SI16 siValue4494;
    SI32 siValue4496;
    SI32 siValue4500;
    SI16 siMapIndex;
    SI16 siValue4506;
    SI16 siValue4508;
    SI8 siValue4510;
    char szText4511[20];
    char szText4531[20];
    char szText4551[24];
    char szText4575[24];
    char szText4599[20];
    char szText4619[21];
    SI16 siValue4640;
    char szText4642[3];

    SI16 GetSummonKind(SI32 i) const {
        SI16 kind = 0;
        std::memcpy(&kind, uiSummon[i] + offsetof(sSummon, siKind), sizeof kind);
        return kind;
    }
    void SetSummonKind(SI32 i, SI16 kind) { std::memcpy(uiSummon[i] + offsetof(sSummon, siKind), &kind, sizeof kind); }
};
#pragma pack(pop)
VARDUN_WIRE_RECORD(sMsgUserInfo, 4645);
static_assert(offsetof(sMsgUserInfo, uiFlag60) == 60 && offsetof(sMsgUserInfo, siValue64) == 64 &&
              offsetof(sMsgUserInfo, uiSummon) == 92 && offsetof(sMsgUserInfo, siVillage) == 4280 &&
              offsetof(sMsgUserInfo, uiGrade) == 4284 && offsetof(sMsgUserInfo, uiExtra) == 4285 &&
              offsetof(sMsgUserInfo, szText4286) == 4286 && offsetof(sMsgUserInfo, siValue4488) == 4488 &&
              offsetof(sMsgUserInfo, siValue4492) == 4492 && offsetof(sMsgUserInfo, siValue4494) == 4494 &&
              offsetof(sMsgUserInfo, siValue4496) == 4496 && offsetof(sMsgUserInfo, siValue4500) == 4500 &&
              offsetof(sMsgUserInfo, siMapIndex) == 4504 && offsetof(sMsgUserInfo, siValue4506) == 4506 &&
              offsetof(sMsgUserInfo, siValue4508) == 4508 && offsetof(sMsgUserInfo, siValue4510) == 4510 &&
              offsetof(sMsgUserInfo, szText4511) == 4511 && offsetof(sMsgUserInfo, szText4531) == 4531 &&
              offsetof(sMsgUserInfo, szText4551) == 4551 && offsetof(sMsgUserInfo, szText4575) == 4575 &&
              offsetof(sMsgUserInfo, szText4599) == 4599 && offsetof(sMsgUserInfo, szText4619) == 4619 &&
              offsetof(sMsgUserInfo, siValue4640) == 4640 && offsetof(sMsgUserInfo, szText4642) == 4642);

// 178: a person's items for a game master.
struct sMsgUserItems {
    SI32 siCount;
    cltItem clItem[MAX_ITEM_PER_PERSON];
};
VARDUN_WIRE_RECORD(sMsgUserItems, 6724);

// 115: an administrator's notice.
struct sMsgAdminNotice {
    char szAddress[64];
    platform::SYSTEMTIME clSendTime;
    SI32 siShutDown;
};
VARDUN_WIRE_RECORD(sMsgAdminNotice, 84);
static_assert(offsetof(sMsgAdminNotice, clSendTime) == 64 && offsetof(sMsgAdminNotice, siShutDown) == 80);

// 120: the result of a whisper.
struct sMsgWhisperResult {
    SI16 siResult;
    char szName[22];
    SI32 siPartner;
};
VARDUN_WIRE_RECORD(sMsgWhisperResult, 28);
static_assert(offsetof(sMsgWhisperResult, siPartner) == 24);

// 124: a whisper, its text from byte 48.
struct sMsgWhisperHead {
    UI8 uiReply;
    UI8 uiPad;
    SI16 siPartner;
    SI32 siLevel;
    char szName[20];
    char szSecondName[20];
};
VARDUN_WIRE_RECORD(sMsgWhisperHead, 48);
static_assert(offsetof(sMsgWhisperHead, siLevel) == 4 && offsetof(sMsgWhisperHead, szName) == 8 &&
              offsetof(sMsgWhisperHead, szSecondName) == 28);

// 112: a named line: the name's length, the chat-window flag, then the name and the text.
constexpr UI32 kNamedLineTextAt = 9;
constexpr SI32 kNamedLineNameArea = 20;

// 176: a present or the thanks for one.
struct sMsgPresent {
    SI16 siKind;
    SI16 siPad2;
    SI16 siValue;
    char szName[20];
    char szText[200];
    char szText2[50];
    SI32 siValue1;
    SI32 siValue2;
    UI8 uiRecord[4];
};
VARDUN_WIRE_RECORD(sMsgPresent, 288);
static_assert(offsetof(sMsgPresent, siValue) == 4 && offsetof(sMsgPresent, szName) == 6 &&
              offsetof(sMsgPresent, szText) == 26 && offsetof(sMsgPresent, szText2) == 226 &&
              offsetof(sMsgPresent, siValue1) == 276 && offsetof(sMsgPresent, siValue2) == 280 &&
              offsetof(sMsgPresent, uiRecord) == 284);
constexpr SI16 PRESENT_KIND_GIFT = 54;
constexpr SI16 PRESENT_KIND_THANKS = 55;

// 7230: what a foreign merchant paid.
struct sMsgMerchantResult {
    SI16 siResult;
    SI16 siPercent;
    UI8 uiPad4[4];
    SI64 siMoney;
    SI16 siKind;
    UI8 uiPad18[6];
};
VARDUN_WIRE_RECORD(sMsgMerchantResult, 24);
static_assert(offsetof(sMsgMerchantResult, siMoney) == 8 && offsetof(sMsgMerchantResult, siKind) == 16);
constexpr UI32 kMerchantResultBody = 18;

// 309: a field object's state on a map.
struct sMsgMapObject {
    SI16 siMapIndex;
    SI16 siA;
    SI16 siB;
    UI8 uiPad6[2];
    SI16 siC;
    UI16 uiD;
};
VARDUN_WIRE_RECORD(sMsgMapObject, 12);
static_assert(offsetof(sMsgMapObject, siC) == 8 && offsetof(sMsgMapObject, uiD) == 10);

// 329: a roulette spin.
struct sMsgRoulette {
    UI8 uiRecord[10];
    UI16 uiA;
    UI16 uiB;
};
VARDUN_WIRE_RECORD(sMsgRoulette, 14);
static_assert(offsetof(sMsgRoulette, uiA) == 10 && offsetof(sMsgRoulette, uiB) == 12);

// 274: a person's information as the personal information dialog takes it, in its order.
struct sPersonalInfoView {
    char szName[21];     // the text at 28
    char szGuild[21];    // the guild's name, or text 1287 without one
    SI32 siLevel;        // level - 1, at least 0
    SI32 siValue72;
    SI32 siValue74;
    SI32 siValue76;
    SI32 siValue80;      // a byte
    char szText2[27];
    SI32 siValue84;
    SI32 siValue88;
    SI32 siValue92;
    char szText96[129];
    SI32 siValue224;
    SI32 siValue228;
    char szText232[21];
    SI32 siValue252;
    char szText256[17];
    SI32 siValue272;
};
constexpr UI32 kPersonalInfoBody = 276;
