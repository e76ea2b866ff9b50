#pragma once
// Block 400: the ministries' answers (a request's answer carries its type plus one). Every
// information answer starts with the 300-byte minister record.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_GETBYUNGZOINFO = 401;
constexpr UI16 GAMEMSG_RESPONSE_GETGONGZOINFO = 403;
constexpr UI16 GAMEMSG_RESPONSE_GETHYUNGZOINFO = 405;
constexpr UI16 GAMEMSG_RESPONSE_GETHOZOINFO = 407;
constexpr UI16 GAMEMSG_RESPONSE_GETIZOINFO = 409;
constexpr UI16 GAMEMSG_RESPONSE_GETYEZOINFO = 411;
constexpr UI16 GAMEMSG_RESPONSE_GETVARDUNINFO = 413;
constexpr UI16 GAMEMSG_REQUEST_HOZO_LIST1 = 425;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_LIST1 = 426;
constexpr UI16 GAMEMSG_REQUEST_HOZO_LIST2 = 427;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_LIST2 = 428;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_SET1 = 430;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_SET2 = 432;
constexpr UI16 GAMEMSG_RESPONSE_HOZO_SET3 = 434;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_LIST1 = 435;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_LIST1 = 436;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_SET1 = 438;
constexpr UI16 GAMEMSG_REQUEST_HYUNGZO_LIST2 = 439;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_LIST2 = 440;
constexpr UI16 GAMEMSG_RESPONSE_HYUNGZO_SET2 = 442;
constexpr UI16 GAMEMSG_RESPONSE_VARDUN_POLICY = 446;

constexpr UI32 kMinisterRecordSize = 300;
// The bodies' sizes: the minister record and each ministry's own fields.
constexpr UI32 kByungzoInfoBody = 320;
constexpr UI32 kGongzoInfoBody = 376;
constexpr UI32 kHyungzoInfoBody = 4308;
constexpr UI32 kHozoInfoBody = 360;
constexpr UI32 kIzoInfoBody = 360;
constexpr UI32 kYezoInfoBody = 320;
constexpr UI32 kVardunInfoBody = 320;
// 434: the result and a value that is 4 bytes on the wire.
constexpr UI32 kHozoSet3Body = 8;
constexpr UI32 kHozoListBody = 4 + 3200;
constexpr UI32 kHyungzoList1Body = 4 + 420;
constexpr UI32 kHyungzoList2Body = 4 + 3360;
constexpr UI32 kVardunPolicyBody = 5;

// The minister record: the minister, the character name shown in the title and the greeting.
constexpr UI32 kMinisterCharName = 24;
constexpr UI32 kMinisterGreeting = 44;
constexpr UI32 kMinisterGreetingSize = 256;
// The day counts of game dates: 403 one at 300, 407 two at 312 and 328.
constexpr UI32 kGongzoDate = 300;
constexpr UI32 kHozoDate1 = 312;
constexpr UI32 kHozoDate2 = 328;
// 401: the mode that picks the check box.
constexpr UI32 kByungzoMode = 300;
