/*
 * Looks up what a server return code means and carries out the steps that all structure kinds
 * share, for the units of the villages and for the open window. MakeUnit has to fill a village's
 * slot first; until then the unit setters find nothing through GetStrUnit and do nothing. On
 * opening, OnOpenDlg takes the village from the map the own character stands on, sets the title
 * and sends the requests. A return code waits in siPendingRtnVal until ServerRtnValOperate turns
 * it into a text, which goes to the window and into szExplainText, and a sound.
 */
#include "common/systems/cltStrManager.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ClientCore.h"
#include "common/systems/cltStrWindow.h"
#include "platform/Clock.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexStructures.h"

namespace {

// Short names to keep the table rows readable. In ServerRtnValOperate the flag only picks between
// the success and the failure sound; the text comes from the row's third column.
constexpr bool kS = true;
constexpr bool kF = false;

// Each row is the code, the success flag and the text: {5, kF, 1} shows text 1 with the failure
// sound. The rows are not sorted by code (90 stands before 86), so a lookup has to scan them.
// Several codes may share a text, as 400 and 472 share 260, so a text does not lead back to one
// code.
const sStrReturnValue kReturnValues[] = {
    {5, kF, 1}, {9, kF, 2}, {10, kF, 3}, {11, kF, 4}, {12, kF, 5}, {13, kS, 6}, {14, kS, 7},
    {15, kF, 8}, {16, kF, 9}, {17, kF, 10}, {18, kF, 11}, {19, kF, 12}, {20, kS, 13}, {21, kS, 14},
    {22, kF, 15}, {23, kF, 16}, {24, kF, 17}, {25, kF, 18}, {26, kF, 19}, {27, kS, 20},
    {28, kF, 21}, {30, kF, 22}, {31, kF, 23}, {70, kS, 50}, {71, kF, 51}, {72, kF, 52},
    {73, kF, 53}, {75, kS, 54}, {80, kS, 55}, {85, kF, 56}, {90, kF, 57}, {86, kF, 58},
    {95, kF, 59}, {96, kF, 60}, {98, kF, 61}, {97, kS, 62}, {99, kF, 63}, {77, kF, 64},
    {76, kS, 65}, {78, kF, 66}, {79, kF, 67}, {110, kS, 100}, {115, kS, 101}, {120, kF, 102},
    {125, kF, 103}, {126, kF, 104}, {127, kF, 105}, {130, kF, 106}, {135, kF, 107}, {140, kF, 108},
    {145, kF, 109}, {150, kF, 110}, {155, kF, 111}, {170, kF, 112}, {175, kF, 113}, {180, kS, 114},
    {185, kS, 115}, {190, kF, 116}, {191, kF, 117}, {192, kS, 118}, {193, kF, 119}, {194, kS, 120},
    {195, kF, 121}, {196, kF, 122}, {197, kF, 123}, {198, kF, 124}, {199, kF, 125}, {200, kS, 130},
    {205, kF, 131}, {206, kF, 132}, {210, kF, 133}, {232, kF, 134}, {220, kS, 135}, {215, kF, 136},
    {225, kS, 137}, {226, kF, 138}, {230, kF, 139}, {235, kF, 140}, {237, kF, 141}, {240, kS, 142},
    {280, kF, 150}, {281, kF, 151}, {282, kF, 152}, {283, kF, 153}, {284, kF, 154}, {279, kF, 155},
    {277, kF, 156}, {278, kF, 157}, {285, kF, 160}, {286, kF, 161}, {287, kF, 162}, {288, kF, 163},
    {289, kF, 164}, {8100, kF, 165}, {8101, kF, 166}, {8102, kF, 167}, {8103, kF, 168},
    {8104, kF, 169}, {8000, kS, 170}, {8001, kF, 171}, {8002, kF, 172}, {8003, kF, 173},
    {8014, kF, 174}, {8015, kF, 175}, {298, kF, 176}, {290, kF, 177}, {299, kF, 178},
    {291, kS, 179}, {292, kF, 180}, {295, kF, 181}, {296, kF, 182}, {297, kF, 183}, {8016, kS, 184},
    {8017, kF, 185}, {8018, kF, 186}, {8019, kF, 187}, {8020, kS, 188}, {8021, kF, 189},
    {8022, kF, 190}, {259, kS, 191}, {8004, kS, 192}, {272, kF, 197}, {271, kF, 198},
    {270, kF, 199}, {245, kS, 200}, {246, kF, 201}, {247, kF, 202}, {248, kF, 203}, {250, kS, 204},
    {251, kF, 205}, {255, kS, 206}, {256, kF, 207}, {252, kF, 208}, {257, kF, 209}, {260, kS, 210},
    {261, kF, 211}, {262, kF, 212}, {263, kF, 213}, {264, kF, 214}, {265, kS, 215}, {266, kF, 216},
    {268, kF, 217}, {269, kF, 218}, {267, kF, 219}, {258, kF, 564}, {8200, kS, 220},
    {8201, kF, 221}, {8202, kF, 222}, {8203, kF, 223}, {8204, kF, 224}, {8205, kF, 225},
    {8206, kF, 226}, {253, kF, 227}, {249, kF, 228}, {8210, kS, 230}, {8211, kF, 231},
    {8212, kF, 232}, {8213, kF, 233}, {8220, kS, 234}, {8221, kF, 235}, {233, kF, 236},
    {300, kF, 240}, {305, kF, 241}, {310, kF, 242}, {315, kS, 243}, {317, kS, 244}, {320, kF, 245},
    {321, kF, 246}, {322, kF, 247}, {325, kS, 248}, {327, kF, 249}, {328, kF, 250}, {330, kS, 251},
    {335, kF, 252}, {336, kF, 253}, {329, kS, 254}, {340, kS, 255}, {341, kF, 256}, {342, kF, 257},
    {343, kS, 258}, {344, kF, 259}, {345, kF, 602}, {400, kS, 260}, {405, kF, 261}, {410, kS, 262},
    {415, kF, 263}, {420, kS, 264}, {470, kF, 265}, {471, kS, 266}, {402, kF, 267}, {472, kS, 260},
    {474, kF, 261}, {475, kS, 262}, {476, kF, 263}, {477, kS, 264}, {478, kF, 606}, {479, kS, 265},
    {473, kF, 267}, {480, kF, 267}, {481, kF, 267}, {600, kF, 270}, {601, kF, 271}, {607, kF, 273},
    {608, kS, 274}, {700, kS, 280}, {701, kS, 281}, {702, kS, 282}, {711, kF, 283}, {712, kF, 284},
    {713, kF, 285}, {714, kF, 286}, {719, kF, 286}, {715, kF, 287}, {716, kF, 565}, {717, kF, 567},
    {720, kS, 288}, {721, kF, 289}, {722, kF, 565}, {725, kS, 290}, {726, kF, 291}, {730, kS, 292},
    {731, kF, 293}, {900, kS, 300}, {901, kF, 301}, {902, kF, 302}, {903, kF, 303}, {904, kF, 304},
    {905, kF, 305}, {910, kS, 306}, {911, kF, 307}, {912, kF, 308}, {913, kF, 309}, {920, kS, 310},
    {921, kF, 311}, {922, kF, 312}, {923, kF, 313}, {924, kF, 314}, {925, kF, 315}, {930, kS, 316},
    {931, kF, 317}, {906, kF, 318}, {950, kS, 330}, {951, kF, 331}, {952, kF, 332}, {953, kF, 333},
    {955, kS, 334}, {956, kF, 335}, {960, kS, 336}, {961, kF, 337}, {962, kF, 338}, {963, kF, 339},
    {964, kF, 340}, {965, kF, 341}, {970, kS, 342}, {971, kF, 343}, {957, kF, 344}, {958, kF, 345},
    {1000, kS, 350}, {1001, kF, 351}, {1002, kF, 352}, {1003, kF, 353}, {1004, kF, 354},
    {1009, kF, 355}, {1005, kS, 356}, {1006, kF, 357}, {1007, kF, 358}, {1008, kF, 359},
    {1010, kS, 360}, {1011, kF, 361}, {1012, kF, 362}, {1013, kF, 363}, {1014, kF, 364},
    {1015, kF, 365}, {1020, kS, 366}, {1021, kF, 367}, {1022, kF, 368}, {1023, kF, 369},
    {1024, kF, 370}, {1025, kF, 371}, {1201, kS, 400}, {1202, kF, 401}, {1203, kF, 402},
    {1204, kF, 403}, {1210, kS, 404}, {1211, kF, 405}, {1221, kS, 406}, {1222, kF, 407},
    {1223, kF, 408}, {1224, kF, 409}, {1230, kS, 410}, {1231, kF, 411}, {1232, kF, 412},
    {1233, kF, 413}, {1234, kF, 414}, {1235, kF, 415}, {1240, kS, 416}, {1260, kS, 417},
    {1261, kF, 418}, {1262, kF, 419}, {1263, kF, 420}, {1264, kF, 421}, {1480, kS, 422},
    {1490, kS, 423}, {1491, kF, 424}, {1492, kF, 425}, {1493, kF, 426}, {1494, kF, 427},
    {1495, kS, 428}, {1496, kF, 429}, {1497, kF, 430}, {1498, kF, 431}, {3900, kS, 432},
    {4001, kF, 433}, {1450, kS, 434}, {1265, kF, 435}, {1266, kF, 436}, {1267, kF, 437},
    {1268, kS, 438}, {1269, kF, 439}, {1270, kS, 440}, {1271, kF, 441}, {1272, kF, 442},
    {1273, kF, 443}, {1274, kF, 444}, {1275, kF, 445}, {1276, kF, 446}, {1277, kF, 447},
    {1278, kS, 448}, {1279, kF, 449}, {800, kF, 450}, {801, kF, 451}, {802, kS, 452},
    {803, kF, 453}, {804, kF, 454}, {805, kS, 455}, {1300, kS, 460}, {1301, kF, 461},
    {1302, kF, 462}, {1303, kF, 463}, {1304, kF, 464}, {1309, kF, 465}, {1305, kS, 466},
    {1306, kF, 467}, {1307, kF, 468}, {1308, kF, 469}, {1310, kS, 470}, {1311, kF, 471},
    {1312, kF, 472}, {1313, kF, 473}, {1314, kF, 474}, {1315, kF, 475}, {1320, kS, 476},
    {1321, kF, 477}, {2201, kS, 478}, {2202, kF, 479}, {2203, kF, 480}, {2204, kF, 481},
    {2210, kS, 482}, {2211, kF, 483}, {2221, kS, 484}, {2222, kF, 485}, {2223, kF, 486},
    {2224, kF, 487}, {2230, kS, 488}, {2231, kF, 489}, {2232, kF, 490}, {2233, kF, 491},
    {2234, kF, 492}, {2235, kF, 493}, {2240, kS, 494}, {2250, kF, 495}, {2251, kF, 496},
    {1322, kF, 510}, {1323, kF, 511}, {1324, kF, 512}, {1325, kF, 513}, {2300, kS, 550},
    {2301, kF, 551}, {2302, kF, 552}, {2303, kF, 553}, {2304, kF, 554}, {2305, kF, 555},
    {2306, kF, 556}, {2307, kS, 557}, {2308, kF, 558}, {2309, kF, 559}, {2310, kF, 560},
    {2311, kF, 561}, {2312, kF, 562}, {2313, kF, 563}, {980, kS, 569}, {981, kF, 568},
    {982, kF, 570}, {983, kF, 571}, {984, kF, 572}, {2032, kF, 573}, {2031, kF, 574},
};
constexpr SI32 kReturnValueCount = static_cast<SI32>(sizeof kReturnValues / sizeof kReturnValues[0]);
// Catches a row lost or added by accident. A deliberate change of the table has to change this
// number too.
static_assert(kReturnValueCount == 397);

// The index under which the client's character manager and the quest queries know the player's own
// character.
constexpr SI32 kOwnCharId = 1;

// With MAX_STR_VILLAGE at 100 this accepts 1 to 99. Village 0 means no village, so MakeUnit leaves
// slot 0 of pclUnit empty and loops over the units start at 1.
bool IsVillage(SI32 village) { return village >= 1 && village < MAX_STR_VILLAGE; }

// The quest condition a kind's opening reports; 0 none.
SI32 OpenCondition(SI32 rankType) {
    // A kind without a case here gets 0, and OnOpenDlg then stops before its quest steps. A new
    // kind that a quest waits for needs its own case.
    switch (rankType) {
    case RANKTYPE_CITYHALL: return 32;
    case RANKTYPE_HUNT: return 37;
    case RANKTYPE_HOUSE: return 102;
    case RANKTYPE_REALESTATEMARKET: return 103;
    case RANKTYPE_HORSEMARKET: return 105;
    case RANKTYPE_STOCK: return 30;
    default: return 0;
    }
}

// The text of a format with its one %s, through the checked formatter; the format itself when it
// does not take one text.
void FillOneText(char (&out)[256], const char* format, const char* value) {
    // The format is a data text, so its placeholders are not known here; a plain printf call would
    // read arguments that were never passed if the text held more than one. When the checked
    // formatter refuses, the raw format is copied so that the player still sees a message. A null
    // value counts as an empty text.
    if (!FormatDataText(out, sizeof out, format, {value ? value : ""})) CopyStringN(out, format, sizeof out);
}

}  // namespace

// The rows are static, so the pointer stays valid for the whole run. A caller must stay below the
// count it gets back.
const sStrReturnValue* GetStrReturnValueTable(SI32& count) {
    count = kReturnValueCount;
    return kReturnValues;
}

// Scans from the top and returns the first row with the code, so a second row with the same code
// would never be reached. Null means the code is unknown; 0 has no row and stands for nothing
// pending.
const sStrReturnValue* FindStrReturnValue(SI32 value) {
    for (const sStrReturnValue& row : kReturnValues)
        if (row.siValue == value) return &row;
    return nullptr;
}

cltStrManager::cltStrManager(SI32 kindConstant, cltCharManager* chars, SI32 rankType, const char* portrait)
    : siKindConstant(kindConstant), siRankType(rankType), pclCM(chars) {
    // Without a portrait the path stays the empty text its initializer gave it.
    if (portrait) CopyStringN(szPortrait, portrait, sizeof szPortrait);
    uiCreateTime = platform::GetMilliseconds();
}

cltStrManager::~cltStrManager() = default;

// Null covers both a village out of range and a slot not filled yet, so callers need a single
// test.
cltStrUnit* cltStrManager::GetUnit(SI32 village) { return IsVillage(village) ? pclUnit[village].get() : nullptr; }

cltStrInfo* cltStrManager::GetStrUnit(SI32 village) {
    cltStrUnit* unit = GetUnit(village);
    return unit ? unit->GetStrInfo() : nullptr;
}

// Creates the unit through NewUnit, so a derived manager decides its type by overriding that one
// method. A filled slot is never replaced here, which keeps pointers handed out by GetUnit and
// GetStrUnit valid.
SI32 cltStrManager::MakeUnit(SI32 village) {
    if (!IsVillage(village) || pclUnit[village]) return 0;
    pclUnit[village] = NewUnit(village);
    return 1;
}

// Goes through Copy rather than assignment, so only the common part and the fields of the kind are
// written. Without a unit the information is dropped silently, as in the setters below.
void cltStrManager::SetUnitStrInfo(SI32 village, const cltStrInfo* info) {
    if (cltStrInfo* unit = GetStrUnit(village)) unit->Copy(info);
}

void cltStrManager::SetUnitMoney(SI32 village, const cltMoney* money) {
    if (cltStrInfo* unit = GetStrUnit(village)) unit->clMoney.Set(money);
}

void cltStrManager::SetUnitMoney2(SI32 village, const cltMoney* money) {
    if (cltStrInfo* unit = GetStrUnit(village)) unit->clMoney2.Set(money);
}

void cltStrManager::SetUnitKeyedA(SI32 village, UI16 key, const cltMoney* money) {
    if (cltStrInfo* unit = GetStrUnit(village)) unit->SetKeyedA(key, money);
}

void cltStrManager::AddUnitKeyedB(SI32 village, UI16 key, const cltMoney* money) {
    if (cltStrInfo* unit = GetStrUnit(village)) unit->AddKeyedB(key, money);
}

// Asks the units in village order and stops at the first that returns exactly 1; any other value
// counts as no. The base unit returns 0, so only kinds that override TestValues can answer.
SI32 cltStrManager::AnyUnitAnswers(SI32 a, SI32 b) {
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v)
        if (pclUnit[v] && pclUnit[v]->TestValues(a, b) == 1) return 1;
    return 0;
}

// A null text is taken as empty, which ServerRtnValOperate relies on when a text is missing. The
// window gets the text at its full length, while the copy kept here is bounded by the 1,024 bytes
// of szExplainText. The time is stamped even when the text has not changed.
void cltStrManager::SetExplainText(const char* text) {
    if (!text) text = "";
    if (pclWindow) pclWindow->SetExplainText(text);
    CopyStringN(szExplainText, text, sizeof szExplainText);
    uiExplainTime = platform::GetMilliseconds();
}

// The title is cleared first, so a failed lookup leaves it empty instead of showing the village
// opened before. Only the kind's name is required: with the kind name "Bank" and no village name
// the result is "Bank - []".
void cltStrManager::MakeTitle(SI32 village) {
    szTitle[0] = '\0';
    const cltStrKindSet* kinds = pclClient ? MainManager<cltStrKindSet>(pclClient) : nullptr;
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>(pclClient) : nullptr;
    char kindName[64] = {};
    if (!kinds || !kinds->GetNameByRankType(siRankType, kindName, sizeof kindName)) return;
    const char* villageName = villages ? villages->GetName(village) : nullptr;
    std::snprintf(szTitle, sizeof szTitle, "%s - [%s]", kindName, villageName ? villageName : "");
}

// Handles at most one code per call, and 0 means there is none. A later SetPendingReturnValue
// overwrites a code that has not been handled yet, since there is one place and no queue.
void cltStrManager::ServerRtnValOperate() {
    const SI32 value = siPendingRtnVal;
    if (value == 0) return;
    const sStrReturnValue* row = FindStrReturnValue(value);
    if (!row) {
        // reported once: the window asks again every third step
        ReportError("ServerRtnValOperate()", "fd972:%d", static_cast<int>(value));
        siPendingRtnVal = 0;
        return;
    }
    const char* text = GetTxtFromMgr(row->siText, true);
    // The code stays pending when its text is not available, so the next call tries it again.
    if (!text) return;

    // Without a linked window the text is neither shown nor kept in szExplainText, but the code is
    // still cleared and its sound played.
    if (pclWindow) {
        cltClientCore& core = MainService<cltClientCore>();
        char buffer[256] = {};
        const char* shown = text;
        // Most codes show the text of their row. The cases here replace it or fill in its
        // placeholder, and each does so only when the dialog it needs is found; otherwise the
        // row's text is shown as it is.
        switch (value) {
        case 200:
            if (core.HasDialog(DLG_NOTIFYMSG)) {
                core.ShowText(GetTxtFromMgr(4029), GetTxtFromMgr(5739));
                shown = GetTxtFromMgr(5739);
            }
            break;
        case 714:
            if (core.HasDialog(DLG_POSTOFFICE)) {
                // The row's text takes one value, the content of control 0 on the window's current
                // page. That control may be missing, and FillOneText then inserts an empty text.
                FillOneText(buffer, text, pclWindow->GetPageControlText(0));
                shown = buffer;
            }
            break;
        case 719:
            if (core.HasDialog(DLG_POSTOFFICE)) {
                // Codes 714 and 719 share text 286 in the table. With the post office dialog
                // present, 719 uses text 20083 as its format instead, so the two read differently.
                const char* format = GetTxtFromMgr(20083);
                FillOneText(buffer, format ? format : "", pclWindow->GetPageControlText(0));
                shown = buffer;
            }
            break;
        case 2031:
        case 2032:
            if (core.HasDialog(DLG_NOTIFYMSG)) {
                // Both codes raise the same message box and show its body in the window as well,
                // so their own texts 574 and 573 appear only without the notify dialog.
                core.ShowText(GetTxtFromMgr(6694), GetTxtFromMgr(7073));
                shown = GetTxtFromMgr(7073);
            }
            break;
        default: break;
        }
        // shown is null when one of the replacement texts is missing, and SetExplainText then
        // clears the explanation.
        SetExplainText(shown);
    }
    // Cleared only after the text has been set, and before the sound, so that the next step does
    // not show the same answer again.
    siPendingRtnVal = 0;
    if (pclClient)
        pclClient->PlaySoundEffect(
            pclClient->GetUniqueFromHash(row->bSuccess ? "SOUND_EFFECT_SUCCESS" : "SOUND_EFFECT_FAILURE"), 0, 0);
}

// The argument is not used: the village comes from where the own character stands. Nothing is
// changed or sent until the character and its village are known, so an early return leaves the
// title and siOpenVillage of the previous opening in place.
void cltStrManager::OnOpenDlg(SI32) {
    if (!pclCM || !pclClient) return;
    cltCharCommon* own = pclCM->GetChar(kOwnCharId);
    if (!own) return;
    const cltMapManager* maps = MainManager<cltMapManager>(pclClient);
    const cltMapCommon* map = maps ? maps->GetMap(own->GetMapIndex()) : nullptr;
    // On a village map the map's type unique is the village unique. A missing map gives 0, which
    // the next test rejects together with maps that belong to no village.
    const SI32 village = map ? map->GetMapTypeUnique() : 0;
    if (village < 1) return;
    siOpenVillage = village;
    MakeTitle(village);
    if (pclWindow) {
        // MakeTitle has to run before this, because the window receives szTitle as it stands now.
        // The refresh follows the new text for the same reason.
        pclWindow->SetTitle(szTitle);
        pclWindow->RefreshTitle();
    }
    uiFlag[0] = uiFlag[1] = 0;

    // The two messages carry the same pair in different layouts: 5100 holds two 32-bit values with
    // the village first, 5129 two bytes with the rank type first. Village uniques end at 99, so
    // the village fits in a byte. Changing either order breaks the reader at the other end.
    const SI32 request[2] = {village, siRankType};
    cltMsg info(5100, sizeof request, request);
    own->SendNetMsg(info);
    const UI8 open[2] = {static_cast<UI8>(siRankType), static_cast<UI8>(village)};
    cltMsg opened(5129, sizeof open, open);
    own->SendNetMsg(opened);

    const SI32 condition = OpenCondition(siRankType);
    if (condition == 0) return;
    // Message 5322 has no body and goes out only when everything holds: the stock kind, country
    // switch 98, quest condition 30 in progress, home village 1 and a level of at most 29. The
    // limit of 30 on the level is separate from the condition number 30.
    if (siRankType == RANKTYPE_STOCK && pclClient->IsCountrySwitch(98) &&
        MainService<cltQuestQueries>().IsQuestGoing(kOwnCharId, condition, nullptr)) {
        const cltPersonInfo* person = own->GetPersonInfo();
        if (person && person->clBI.siHomeVillage == 1 && own->GetLevel() < 30) {
            cltMsg help(5322, 0);
            own->SendNetMsg(help);
        }
    }
    // Reached by every kind that has a condition, whether or not the help message was sent.
    own->ReportQuestCondition(condition);
}
