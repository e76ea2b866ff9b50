/*
 * Turns the database's answers to game master queries into client messages, master server
 * messages, posted items, disconnections and warps. The table at the end ties each record type to
 * its handler, and GMDBRows hands that table out. A handler copies the raw record into a local
 * struct, checks the asker or the result, and builds what it sends from that copy. Person and
 * account queries can also come from the master server: a flag in the record picks that path
 * before any game master check. The handlers keep no state of their own between calls.
 */
#include "server/dbhandlers/GMDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/DbMsg5000GM.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/ItemUseDBHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr SI16 kGMLevel = 100;
// Both are inclusive: maps 0 to 399 and villages 0 to 99 pass the checks in the warp handler.
constexpr SI32 kLastMapIndex = 399, kLastVillage = 99;
constexpr SI64 kWarpVillageShare = 2000;
// The same number as the share above but a separate use: this one is handed to SetWarp as the
// reason.
constexpr SI32 kVillageWarpReason = 2000;
constexpr SI32 kBlockPostText = 5231;
// Kind 0 closes the connection only with a non-zero flag, kind 1 posts a text, and kinds 2 to 4
// close it whatever the flag is.
constexpr UI8 kBlockClose = 0, kBlockPost = 1, kLastBlockKind = 4;

// The asking character when it is a game master of level 100 or more; null otherwise.
cltCharServer* GameMaster(cltServer* server, SI32 charId) {
    cltCharServer* c = DBCharOfId(server, charId);
    return c && c->GetGMLevel() >= kGMLevel ? c : nullptr;
}

// Copies the smaller of the two sizes, so neither array is overrun. From a 32-byte field to a
// 20-byte one, 20 bytes move and no terminator is added; a longer target keeps what it already
// held in the rest.
template <size_t N, size_t M>
void CopyField(char (&to)[N], const char (&from)[M]) {
    std::memcpy(to, from, std::min(N, M));
}
// Writes the value's raw bytes at a byte offset, which need not be aligned for the type. The
// number of bytes written is the size of the argument's type, so the argument must have exactly
// the width of the message field.
template <class T>
void Put(UI8* msg, UI32 at, const T& value) {
    std::memcpy(msg + at, &value, sizeof value);
}

// 5006: the game master's answer.
void DoMsg_DBMSG_RESPONSE_GMANSWER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBRequest_Head>(record);
    if (GameMaster(server, r.usCharID)) server->SendServerResponse(0, 0, 0, r.usCharID);
}

// 13003 from the record alone: the live character is not asked.
void SendUserInfoToMaster(cltServer* server, const sDBResponse_UserInfo& r) {
    namespace m = msg13003;
    // Zeroed first, so that bytes no line below fills go out as 0 and not as leftover stack
    // contents.
    UI8 msg[m::kSize] = {};
    SetPacketSize(msg, static_cast<UI16>(m::kSize));
    SetPacketType(msg, MASTERMSG_RESPONSE_USERINFO);
    // The cast fixes this field at four bytes, whatever the id's own type, because Put writes the
    // width of its argument.
    Put(msg, m::kAsker, static_cast<SI32>(r.clHead.usCharID));
    std::memcpy(msg + m::kName, r.szName, sizeof r.szName);
    std::memcpy(msg + m::kAccount, r.szAccount, sizeof r.szAccount);
    Put(msg, m::kOnline, r.uiOnlineAtSave);
    Put(msg, m::kMoney, r.siMoney);
    Put(msg, m::kMoney2, r.siMoney2);
    // Three values from different places in the record are gathered here to go out as one unbroken
    // run at kValues.
    const SI32 values[3] = {r.siValue11072, r.siValue96, r.siValue100};
    std::memcpy(msg + m::kValues, values, sizeof values);
    Put(msg, m::kByteValues, r.uiValue11076);
    Put(msg, m::kByteValues + 1, r.uiValue11077);
    std::memcpy(msg + m::kText, r.szText11078, sizeof r.szText11078);
    Put(msg, m::kPersonID, r.siPersonID);
    Put(msg, m::kValue304, r.siValue88);
    Put(msg, m::kValues306, r.siValue11392);
    Put(msg, m::kValues306 + 4, r.siValue11396);
    const SI16 pos[3] = {r.siMapIndex, r.siX, r.siY};
    std::memcpy(msg + m::kMap, pos, sizeof pos);
    Put(msg, m::kValue320, r.uiValue110);
    std::memcpy(msg + m::kTexts321, r.szText11278, sizeof r.szText11278);
    std::memcpy(msg + m::kTexts321 + 24, r.szText11302, sizeof r.szText11302);
    std::memcpy(msg + m::kRecommender, r.szRecommender, sizeof r.szRecommender);
    std::memcpy(msg + m::kFather, r.szFather, sizeof r.szFather);
    Put(msg, m::kValue409, r.siValue11366);
    std::memcpy(msg + m::kMakeDate, r.szMakeDate, sizeof r.szMakeDate);
    // Items lie 84 bytes apart in the record, and the first two 2-byte values of each go to two
    // separate arrays. Item 3 is read at bytes 252 and 254 and written at offset 6 of both arrays.
    const UI8* items = reinterpret_cast<const UI8*>(&r) + offsetof(sDBResponse_UserInfo, uiItems);
    for (SI32 k = 0; k < kMasterItems; ++k) {
        std::memcpy(msg + m::kItemFirst + 2 * k, items + 84 * k, 2);
        std::memcpy(msg + m::kItemSecond + 2 * k, items + 84 * k + 2, 2);
    }
    server->SendMasterMsg(msg);
}

// 5010: a person's data, to the master server when it asked, else to the game master with the
// live place of a connected person.
void DoMsg_DBMSG_RESPONSE_USERINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UserInfo>(record);
    // This path comes before the game master check because the asker's id is only passed back to
    // the master server, not looked up among the characters here.
    if (r.uiMasterFlag == 1) {
        SendUserInfoToMaster(server, r);
        return;
    }
    cltCharServer* gm = GameMaster(server, r.clHead.usCharID);
    if (!gm || r.siResult == 0) return;
    sMsgUserInfo body{};
    CopyField(body.szName, r.szName);
    CopyField(body.szAccount, r.szAccount);
    body.siMoney = r.siMoney;
    body.siMoney2 = r.siMoney2;
    // The numbers in the field names differ between record and message: siValue96 fills siValue80
    // and siValue100 fills siValue84. Pair the fields by this list, not by their numbers.
    body.siValue80 = r.siValue96;
    body.siValue84 = r.siValue100;
    body.clSummon = r.clSummon;
    body.siValue4280 = r.siValue11072;
    body.uiValue4284 = r.uiValue11076;
    body.uiValue4285 = r.uiValue11077;
    CopyField(body.szText4286, r.szText11078);
    body.siPersonID = r.siPersonID;
    body.siValue4494 = r.siValue88;
    body.siValue4496 = r.siValue11392;
    body.siValue4500 = r.siValue11396;
    // The saved place goes in first, and the block below overwrites it for a connected person.
    // Someone offline is therefore shown where the record has them.
    body.siMapIndex = r.siMapIndex, body.siX = r.siX, body.siY = r.siY;
    // A person id of 0 skips the lookup. A character without a client session counts as offline,
    // so uiOnline stays 0 for it.
    if (cltCharServer* live = r.siPersonID != 0 ? DBOnlinePerson(server, r.siPersonID) : nullptr;
        live && HasClientSession(*live)) {
        body.uiOnline = 1;
        body.siCharUnique = static_cast<SI16>(live->GetCharUnique());
        body.siMapIndex = static_cast<SI16>(live->GetMapIndex());
        body.siX = static_cast<SI16>(live->GetX());
        body.siY = static_cast<SI16>(live->GetY());
    }
    body.uiValue4510 = r.uiValue110;
    CopyField(body.szText4511, r.szText111);
    CopyField(body.szText4531, r.szText131);
    CopyField(body.szText4551, r.szText11278);
    CopyField(body.szText4575, r.szText11302);
    CopyField(body.szRecommender, r.szRecommender);
    CopyField(body.szFather, r.szFather);
    body.siValue4640 = r.siValue11366;
    CopyField(body.szMakeDate, r.szMakeDate);
    SendAnswer<GAMEMSG_RESPONSE_USER_INFO>(*gm, body);
    server->SendGameLog(0, 0);
}

// 5012: an account's data, to the master server or to the game master.
void DoMsg_DBMSG_RESPONSE_ACCOUNTINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AccountInfo>(record);
    if (r.uiMasterFlag == 1) {
        namespace m = msg13001;
        UI8 msg[m::kSize] = {};
        SetPacketSize(msg, static_cast<UI16>(m::kSize));
        SetPacketType(msg, MASTERMSG_RESPONSE_ACCOUNTINFO);
        Put(msg, m::kAsker, static_cast<SI32>(r.clHead.usCharID));
        std::memcpy(msg + m::kText, r.szText, 20);
        // The master server's message also carries this server's own text, which the game master's
        // answer below does not have.
        std::memcpy(msg + m::kServerText, server->szMasterText, sizeof server->szMasterText);
        std::memcpy(msg + m::kTexts, r.szTexts, sizeof r.szTexts);
        server->SendMasterMsg(msg);
        return;
    }
    cltCharServer* gm = GameMaster(server, r.clHead.usCharID);
    if (!gm || r.siResult == 0) return;
    sMsgAccountInfo body{};
    CopyField(body.szText, r.szText);
    // The size is that of the target, so the record's szTexts must be at least as large.
    std::memcpy(body.szTexts, r.szTexts, sizeof body.szTexts);
    SendAnswer<GAMEMSG_RESPONSE_INFO_PRINT>(*gm, body);
}

// 5014: a block: the connection closed, or (kind 1) a text posted to the person alone.
void DoMsg_DBMSG_RESPONSE_GMBLOCKUSER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GMBlockUser>(record);
    if (!GameMaster(server, r.clHead.usCharID)) return;
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (r.uiKind == kBlockPost) {
        const std::string text = FieldText(r.szText);
        char posted[256] = {};
        const char* format = GetTxtFromMgr(kBlockPostText);
        // If the text entry is missing or cannot be formatted, the plain text from the record is
        // posted instead, so the person still gets a message.
        if (!format || !FormatDataText(posted, sizeof posted, format, {text.c_str()})) CopyStringN(posted, text.c_str(), sizeof posted);
        server->SendItemByPost(r.siPersonID, nullptr, posted, 0);
        return;
    }
    // Kind 0 with flag 0 disconnects nobody, but the response and the log entry below still
    // follow. A post has already returned above and reaches neither.
    if (cm && ((r.uiKind == kBlockClose && r.siFlag != 0) || (r.uiKind > kBlockPost && r.uiKind <= kLastBlockKind)))
        cm->DisconnectPerson(r.siPersonID);
    server->SendServerResponse(0, 0, 0, r.clHead.usCharID);
    server->SendGameLog(0, r.uiKind);
}

// 5024: the item and the text by post to the persons listed, at most the first 1,000 and only
// those the record holds.
void DoMsg_DBMSG_RESPONSE_GIVEITEMTOMANY(cltServer* server, const UI8* record) {
    // The record's length varies with its id list, so only the bytes counted in the packet header
    // are copied, up to the size of the struct. The rest of r stays zero.
    sDBResponse_GiveItemToMany r{};
    const size_t size = std::min<size_t>(GetPacketSize(record), sizeof r);
    std::memcpy(static_cast<void*>(&r), record, size);
    // The number of whole ids that arrived: 40 bytes of list give 10, so a uiCount of 25 is cut to
    // 10 below. The subtraction is unsigned and needs a record that reaches siPersonID, the offset
    // that this record's row in kRows is built from.
    const size_t held = (size - offsetof(sDBResponse_GiveItemToMany, siPersonID)) / sizeof(SI32);
    const SI32 count = static_cast<SI32>(std::min<size_t>({r.uiCount, static_cast<size_t>(kGiveItemToManyMax), held}));
    const std::string text = FieldText(r.szText);
    for (SI32 i = 0; i < count; ++i) server->SendItemByPost(r.siPersonID[i], &r.clItem, text.c_str(), 0);
}

// 5026: a game-log record only.
void DoMsg_DBMSG_RESPONSE_GMLOG(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GMLog>(record);
    server->SendGameLog(0, r.siValue);
}

// 5036: a person's 80 items to the game master.
void DoMsg_DBMSG_RESPONSE_USERITEMS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_UserItems>(record);
    cltCharServer* gm = GameMaster(server, r.clHead.usCharID);
    // Only a result of exactly 1 is passed on, while the person and account answers above accept
    // any result but 0.
    if (!gm || r.siResult != 1) return;
    sMsgUserItems body{};
    body.siPersonID = r.siPersonID;
    std::copy(std::begin(r.clItem), std::end(r.clItem), body.clItem);
    SendAnswer<GAMEMSG_RESPONSE_USER_ITEMS>(*gm, body);
}

// 5022: the item's slot after the use, the share of the village left, and the warp to the
// entry of the village's map. Only the person who used the item is warped: a character id
// that now holds somebody else keeps its place.
void DoMsg_DBMSG_RESPONSE_WARPTOVILLAGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_WarpToVillage>(record);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    cltMapManager* maps = MainManager<cltMapManager>(server);
    if (r.siResult == 0 || !chars || !maps) return;
    // Each index is checked against its range before GetMap is asked for it, and both maps must
    // exist.
    const bool knownMaps = r.siFromMap >= 0 && r.siFromMap <= kLastMapIndex && maps->GetMap(r.siFromMap) &&
                           r.siVillage >= 0 && r.siVillage <= kLastVillage && maps->GetMap(r.siVillage);
    if (!knownMaps || !IsPersonItemSlot(r.siSlot) || !chars->IsLiveCharId(r.usCharID)) return;
    // A null character does not end the handler here: the village's share below is still given,
    // and only the item slot and the warp are left out.
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (c) c->PutItem(r.siSlot, r.clItem);
    if (IsVillageUnique(r.siFromMap)) SendCityHallProfit(server, r.siFromMap, kWarpVillageShare);
    const cltMapTypeManager* types = maps->GetMapTypeManager();
    const sMapTypeInfo* type = types ? types->GetInfo(maps->GetMap(r.siVillage)->GetMapTypeUnique()) : nullptr;
    // A start place of 0 or less in either coordinate gives nowhere to warp to. The person then
    // stays put, with the item slot already updated.
    if (!c || !type || type->siStartX <= 0 || type->siStartY <= 0) return;
    OrderStop(c->GetId(), 0);
    sWarpInfo warp;
    warp.Set(1, r.siVillage, 0, 0, type->siStartX, type->siStartY, -1, -1);
    c->SetWarp(warp, kVillageWarpReason);
}

// Builds the row's text and the handler's name from the constant, so a handler must be called
// DoMsg_ followed by the constant's name or the row does not compile.
#define GM_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
// Most rows take their size from the record struct. The row for 5024 is written out because its
// list varies in length, and it gives the size of the part before the list, less the packet
// header.
const sServerDBRow kRows[] = {
    GM_ROW(sDBRequest_Head, DBMSG_RESPONSE_GMANSWER),
    GM_ROW(sDBResponse_UserInfo, DBMSG_RESPONSE_USERINFO),
    GM_ROW(sDBResponse_AccountInfo, DBMSG_RESPONSE_ACCOUNTINFO),
    GM_ROW(sDBResponse_GMBlockUser, DBMSG_RESPONSE_GMBLOCKUSER),
    {DBMSG_RESPONSE_GIVEITEMTOMANY, "DBMSG_RESPONSE_GIVEITEMTOMANY", &DoMsg_DBMSG_RESPONSE_GIVEITEMTOMANY,
     static_cast<UI16>(offsetof(sDBResponse_GiveItemToMany, siPersonID) - kPacketHeaderSize)},
    GM_ROW(sDBResponse_GMLog, DBMSG_RESPONSE_GMLOG),
    DBRowNoBody(DBMSG_RESPONSE_GM_5032, "DBMSG_RESPONSE_GM_5032", &DoMsgDBNothing),
    DBRowNoBody(DBMSG_RESPONSE_GM_5034, "DBMSG_RESPONSE_GM_5034", &DoMsgDBNothing),
    GM_ROW(sDBResponse_UserItems, DBMSG_RESPONSE_USERITEMS),
    GM_ROW(sDBResponse_WarpToVillage, DBMSG_RESPONSE_WARPTOVILLAGE),
};
#undef GM_ROW

}  // namespace

// The table has static storage, so it outlives whatever ServerDBRows keeps of it.
ServerDBRows GMDBRows() { return kRows; }
