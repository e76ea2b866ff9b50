/*
 * Takes the database's answers about ministries, puts them into the minister entries and online
 * characters, and tells the people concerned. The row table at the end gives every message type
 * its handler and least body size. Records that a minister entry reads whole share one handler,
 * Forward, which finds entry and method in a second table; the other types have handlers that copy
 * the record into a struct first. A forwarded type therefore needs a row in both tables. Nothing
 * is stored here: the state lives in the minister manager and the characters, and several handlers
 * finish by asking for ministry information again.
 */
#include "server/dbhandlers/MinistryDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5800Ministry.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/VillageDBShared.h"

namespace {

// Both limits are allowed values, and the low one is also the fallback for a rate outside the
// range.
constexpr SI32 kByungzoRateLow = 40;
constexpr SI32 kByungzoRateHigh = 60;
// Compared with the low byte of an appointment's post, and only while the tutorial village switch
// is on.
constexpr SI32 kTutorialChiefPost = 3;

// The result may be null, so each caller tests it before use.
cltMinisterMgr* Ministers(cltServer* server) { return MainManager<cltMinisterMgr>(server); }

// ---- the records handed whole to their entry ----

enum class eMinisterOp {
    // The first two run on the entry named by the table row. The others go through GetHozo or
    // GetHyungzo, so for them the row's entry number only decides whether the record is dropped
    // for want of an entry.
    SetInfoFromDB, SetInfoResult, AngelApplyerList, AngelList, PoliceList, CriminalList, Limits,
    AngelApplyer, Angel, Police, Criminal
};
struct sForward {
    // Compared with the type in the packet header; the first matching row is used.
    UI16 uiType;
    // Number given to GetMinister; a null entry there ends the handling of the record.
    SI32 siEntry;
    eMinisterOp eOp;
};
// Every type here also has a ForwardRow in kRows, which is what routes it to Forward. A type added
// to kRows alone would reach Forward, match nothing here and be dropped without a word.
constexpr sForward kForwards[] = {
    {DBMSG_RESPONSE_GETBYUNGZOINFO, MINISTER_BYUNGZO, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_GETGONGZOINFO, MINISTER_GONGZO, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_GETHYUNGZOINFO, MINISTER_HYUNGZO, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_GETHOZOINFO, MINISTER_HOZO, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_GETIZOINFO, MINISTER_IZO, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_GETYEZOINFO, MINISTER_YEZO, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_GETVARDUNINFO, MINISTER_VARDUN, eMinisterOp::SetInfoFromDB},
    {DBMSG_RESPONSE_SETBYUNGZOINFO, MINISTER_BYUNGZO, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_SETGONGZOINFO, MINISTER_GONGZO, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_SETHYUNGZOINFO, MINISTER_HYUNGZO, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_SETHOZOINFO, MINISTER_HOZO, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_SETIZOINFO, MINISTER_IZO, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_SETYEZOINFO, MINISTER_YEZO, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_SETVARDUNINFO, MINISTER_VARDUN, eMinisterOp::SetInfoResult},
    {DBMSG_RESPONSE_GETHOZOANGELAPPLYERLIST, MINISTER_HOZO, eMinisterOp::AngelApplyerList},
    {DBMSG_RESPONSE_GETHOZOANGELLIST, MINISTER_HOZO, eMinisterOp::AngelList},
    {DBMSG_RESPONSE_GETHYUNGZOPOLICELIST, MINISTER_HYUNGZO, eMinisterOp::PoliceList},
    {DBMSG_RESPONSE_GETHYUNGZOCRIMINALLIST, MINISTER_HYUNGZO, eMinisterOp::CriminalList},
    {DBMSG_RESPONSE_SETHOZOLIMITS, MINISTER_HOZO, eMinisterOp::Limits},
    {DBMSG_RESPONSE_SETHOZOANGELAPPLYER, MINISTER_HOZO, eMinisterOp::AngelApplyer},
    {DBMSG_RESPONSE_SETHOZOANGEL, MINISTER_HOZO, eMinisterOp::Angel},
    {DBMSG_RESPONSE_SETHYUNGZOPOLICE, MINISTER_HYUNGZO, eMinisterOp::Police},
    {DBMSG_RESPONSE_SETHYUNGZOCRIMINAL, MINISTER_HYUNGZO, eMinisterOp::Criminal},
};

// One handler serves all forwarded types, so it reads the type from the record again and searches
// kForwards for it. The record is passed on as raw bytes; the least body size in its row is what
// lets the entry read its whole structure.
void Forward(cltServer* server, const UI8* record) {
    cltMinisterMgr* ministers = Ministers(server);
    if (!ministers) return;
    const UI16 type = GetPacketType(record);
    for (const sForward& f : kForwards) {
        if (f.uiType != type) continue;
        cltMinister* entry = ministers->GetMinister(f.siEntry);
        // A missing entry drops the record, also for the list and single-entry operations that do
        // not use this pointer.
        if (!entry) return;
        switch (f.eOp) {
            case eMinisterOp::SetInfoFromDB: entry->SetInfoFromDB(record); break;
            case eMinisterOp::SetInfoResult: entry->SetInfoResult(record); break;
            case eMinisterOp::AngelApplyerList: ministers->GetHozo()->SetAngelApplyerList(record); break;
            case eMinisterOp::AngelList: ministers->GetHozo()->SetAngelList(record); break;
            case eMinisterOp::PoliceList: ministers->GetHyungzo()->SetPoliceList(record); break;
            case eMinisterOp::CriminalList: ministers->GetHyungzo()->SetCriminalList(record); break;
            case eMinisterOp::Limits: ministers->GetHozo()->SetLimits(record); break;
            case eMinisterOp::AngelApplyer: ministers->GetHozo()->SetAngelApplyer(record); break;
            case eMinisterOp::Angel: ministers->GetHozo()->SetAngel(record); break;
            case eMinisterOp::Police: ministers->GetHyungzo()->SetPolice(record); break;
            case eMinisterOp::Criminal: ministers->GetHyungzo()->SetCriminal(record); break;
        }
        // A type has one row, so the search ends once its operation has run.
        return;
    }
}

// Asks through the manager, not through one entry, so the answers come back later as separate
// records; nothing is up to date yet when this returns.
void RefreshAll(cltServer* server) {
    if (cltMinisterMgr* ministers = Ministers(server)) ministers->InitializeDB();
}

// The asking character when it is still connected.
bool IsLive(cltServer* server, SI32 charId) {
    const cltCharServer* c = DBCharOfId(server, charId);
    // A character can still be found here without a client session, so both are tested before an
    // answer is sent.
    return c && HasClientSession(*c);
}

// 5817: the defence ministry's rate (40..60, else 40), value and text.
void DoMsg_DBMSG_RESPONSE_SETBYUNGZODETAIL(cltServer* server, const UI8* record) {
    // On result 1 the new values are stored and the information sent at the end is the asker's
    // reply. On any other result the asker gets the result code first and then the unchanged
    // information.
    const auto r = ReadDBRecord<sDBResponse_SetByungzoDetail>(record);
    cltMinisterMgr* ministers = Ministers(server);
    // Stays null without a manager; the log and the result code still go out, only the storing and
    // the sending of information are skipped.
    cltByungzo* byungzo = ministers ? ministers->GetByungzo() : nullptr;
    if (r.siResult == 1) {
        if (byungzo) {
            // Out of range on either side gives the low limit, not the nearest one: 60 stays 60,
            // but 61 becomes 40, as does 39.
            byungzo->clInfo.siRate = r.siRate < kByungzoRateLow || r.siRate > kByungzoRateHigh ? kByungzoRateLow : r.siRate;
            byungzo->clInfo.siValue = r.siValue;
            // The copy below takes its length from the record's text, so the build must stop if
            // the two fields ever differ in size.
            static_assert(sizeof byungzo->clInfo.clHead.szGreeting == sizeof r.szText);
            std::memcpy(byungzo->clInfo.clHead.szGreeting, r.szText, sizeof r.szText);
            // The record's text may fill the whole field without an ending zero, so one is forced
            // at the last place.
            byungzo->clInfo.clHead.szGreeting[kByungzoTextSize - 1] = 0;
        }
        GameLog(server);
    } else {
        // Leaves the handler altogether, so an asker without a session gets no information either.
        if (!IsLive(server, r.usCharID)) return;
        Answer(server, r.usCharID, r.siResult);
    }
    // Reached after success and failure alike, so that the asker's view matches what the server
    // holds.
    if (byungzo && DBCharOfId(server, r.usCharID)) byungzo->SendInfo(r.usCharID);
}

void DoMsg_DBMSG_RESPONSE_VARDUNREFRESH(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_VardunRefresh>(record);
    // Any result but 0 counts as success here, while the other handlers in this group ask for
    // exactly 1.
    if (r.siResult == 0) return;
    // Only this one entry reads its information again, unlike RefreshAll, which goes through the
    // manager.
    if (cltMinisterMgr* ministers = Ministers(server)) ministers->GetVardun()->InitializeDB();
    GameLog(server);
}

// 5849: the renamed persons, to the character that asked.
void DoMsg_DBMSG_RESPONSE_GETCHANGEDNAMELIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetChangedNameList>(record);
    // Looked up by character id and person id together, because a character id alone may have
    // passed to somebody else while the database was working.
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || r.siResult != 1) return;
    // Starts zeroed, so nothing undefined goes out to the client.
    sMsgChangedNameList list{};
    list.siResult = r.siResult;
    list.siCount = r.siCount;
    // The length is that of the outgoing list, so the record's entries must have the same layout
    // and be at least as large.
    std::memcpy(list.clEntry, r.clEntry, sizeof list.clEntry);
    SendAnswer<GAMEMSG_RESPONSE_HOZO_SET3>(*c, list);
}

// 5853: the named person goes to prison when online; the justice ministry reads its list again.
void DoMsg_DBMSG_RESPONSE_SETPRISONUSER(cltServer* server, const UI8* record) {
    // On success the order is: ask for the ministry's information, imprison the person if online,
    // answer the asker, write the log. On failure only the asker is told.
    const auto r = ReadDBRecord<sDBResponse_SetPrisonUser>(record);
    if (r.siResult != 1) {
        if (DBCharOfId(server, r.usCharID)) Answer(server, r.usCharID, r.siResult);
        return;
    }
    // This request has no body: the header is the whole packet, so its size field is the header's
    // own size. It goes out whether or not the prisoner is online.
    const sPacketHeader hyungzo{sizeof(sPacketHeader), 0, DBMSG_REQUEST_GETHYUNGZOINFO};
    server->SendDBMsg(0, &hyungzo, sizeof hyungzo);
    // One byte longer than the longest name and zeroed, so a name that fills all MAX_PLAYER_NAME
    // bytes is still ended by a zero.
    char name[MAX_PLAYER_NAME + 1] = {};
    std::memcpy(name, r.szName, MAX_PLAYER_NAME);
    SI32 id = 0;
    // The record carries a name and no id for the prisoner. If the name is not found, only the
    // change to the online character is skipped; the asker is still answered.
    if (server->FindNameHash(name, id))
        if (cltCharServer* prisoner = DBCharOfId(server, id); prisoner && prisoner->GetPersonInfo()) {
            // The prison data must be in the person's record before EnterPrison runs.
            prisoner->GetPersonInfo()->clNameValue.Copy(&r.clPrison);
            prisoner->EnterPrison();
        }
    if (IsLive(server, r.usCharID)) Answer(server, r.usCharID, r.siResult);
    GameLog(server);
}

// A person's government post byte, 0 for none.
void SetPost(cltCharServer& c, UI8 post) { c.GetPersonInfo()->clBI.uiGRank = post; }

// 5855: a minister appointed and the one it replaces dismissed, each told by letter.
void DoMsg_DBMSG_RESPONSE_SETMINISTER(cltServer* server, const UI8* record) {
    // Up to three people are involved: the one dismissed, the one appointed and the appointer. An
    // id of 0 means that nobody was dismissed or appointed, so one record can carry either change
    // or both.
    const auto r = ReadDBRecord<sDBResponse_SetMinister>(record);
    // Only the low byte is the post, as the person's record keeps it in one byte: 0x0103 gives
    // post 3.
    const UI8 post = static_cast<UI8>(r.uiPost & 0xFF);
    const sBytePair noRank;
    // Null when the record names no appointer or the appointer is not online; both branches below
    // test for this.
    cltCharServer* appointer = r.siAppointer > 0 ? DBOnlinePerson(server, r.siAppointer) : nullptr;
    if (r.siResult == 1) {
        // The dismissal comes before the appointment. If both name the same person, the post is
        // cleared first and the new one stands at the end; the other way round it would be lost.
        if (r.siDismissed != 0) {
            if (cltCharServer* c = DBOnlinePerson(server, r.siDismissed)) {
                SetPost(*c, 0);
                Answer(server, c->GetId(), r.siResult);
            }
            // Outside the online test, so the letter also goes to a person who is away. The letter
            // to the appointed person works the same way.
            SendRankLetter(server, LETTER_DISMISSRANK, noRank, r.siDismissed, post);
        }
        if (r.siAppointed != 0) {
            if (cltCharServer* c = DBOnlinePerson(server, r.siAppointed)) {
                SetPost(*c, post);
                Answer(server, c->GetId(), r.siResult);
            }
            SendRankLetter(server, LETTER_BERANK, noRank, r.siAppointed, post);
            // Runs on the person id alone, so the appointed person need not be online.
            if (server->IsCountrySwitch(Switch_TutorialVillage) && post == kTutorialChiefPost)
                server->ApplyTutorialChiefCandidate(r.siAppointed);
        }
        // Without an online appointer the handler ends here, before the log and the refresh; the
        // posts and letters above are already done.
        if (!appointer) return;
        Answer(server, appointer->GetId(), r.siResult);
        GameLog(server);
    } else {
        if (!appointer) return;
        Answer(server, appointer->GetId(), r.siResult);
    }
    // Reached after a failed change too, as long as the appointer is online.
    RefreshAll(server);
}

// 5867 and 5871: the person is answered and every ministry reads its information again.
void ActionDone(cltServer* server, const UI8* record, bool logged) {
    // Shared by two message types with the same record; the flag decides only whether a success is
    // logged.
    const auto r = ReadDBRecord<sDBResponse_MinisterActionDone>(record);
    // Without a valid person the record is ignored and no refresh is asked for.
    if (r.siPersonID <= 0) return;
    if (cltCharServer* c = DBOnlinePerson(server, r.siPersonID)) Answer(server, c->GetId(), r.siResult);
    if (logged && r.siResult == 1) GameLog(server);
    // Runs whatever the result was and whether or not the person is online.
    RefreshAll(server);
}
// Same handling as the next one, but a success is not logged.
void DoMsg_DBMSG_RESPONSE_HOZOAPPOINTMENTDONE(cltServer* server, const UI8* record) { ActionDone(server, record, false); }
void DoMsg_DBMSG_RESPONSE_MINISTERACTIONDONE(cltServer* server, const UI8* record) { ActionDone(server, record, true); }

// A forwarded record's row: its least body holds the entry's whole record.
constexpr sServerDBRow ForwardRow(UI16 type, const char* name, UI32 recordSize) {
    return {type, name, &Forward, static_cast<UI16>(recordSize - kPacketHeaderSize)};
}
// The offset where the information starts plus its length, which gives the full record size with
// the header.
constexpr UI32 Info(UI32 body) { return dbministry::kInfo + body; }
// The same sum for lists: the offset of the first entry plus the bytes of all entries, so a list
// record must always carry its full number of entries.
constexpr UI32 List(UI32 entries) { return dbministry::kListEntries + entries; }

// Forwarded rows state their size by hand through Info, List or an offset, while DBRow is given
// the record's struct. When an entry starts to read more of its record, the size here must grow
// with it.
const sServerDBRow kRows[] = {
    ForwardRow(DBMSG_RESPONSE_GETBYUNGZOINFO, "DBMSG_RESPONSE_GETBYUNGZOINFO", Info(kByungzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETGONGZOINFO, "DBMSG_RESPONSE_GETGONGZOINFO", Info(kGongzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETHYUNGZOINFO, "DBMSG_RESPONSE_GETHYUNGZOINFO", Info(kHyungzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETHOZOINFO, "DBMSG_RESPONSE_GETHOZOINFO", Info(kHozoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETIZOINFO, "DBMSG_RESPONSE_GETIZOINFO", Info(kIzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETYEZOINFO, "DBMSG_RESPONSE_GETYEZOINFO", Info(kYezoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETVARDUNINFO, "DBMSG_RESPONSE_GETVARDUNINFO", Info(kVardunInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETBYUNGZOINFO, "DBMSG_RESPONSE_SETBYUNGZOINFO", Info(kByungzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETGONGZOINFO, "DBMSG_RESPONSE_SETGONGZOINFO", Info(kGongzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETHYUNGZOINFO, "DBMSG_RESPONSE_SETHYUNGZOINFO", Info(kHyungzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETHOZOINFO, "DBMSG_RESPONSE_SETHOZOINFO", Info(kHozoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETIZOINFO, "DBMSG_RESPONSE_SETIZOINFO", Info(kIzoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETYEZOINFO, "DBMSG_RESPONSE_SETYEZOINFO", Info(kYezoInfoBody)),
    ForwardRow(DBMSG_RESPONSE_SETVARDUNINFO, "DBMSG_RESPONSE_SETVARDUNINFO", Info(kVardunInfoBody)),
    ForwardRow(DBMSG_RESPONSE_GETHOZOANGELAPPLYERLIST, "DBMSG_RESPONSE_GETHOZOANGELAPPLYERLIST",
               List(HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE)),
    ForwardRow(DBMSG_RESPONSE_GETHOZOANGELLIST, "DBMSG_RESPONSE_GETHOZOANGELLIST", List(HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE)),
    ForwardRow(DBMSG_RESPONSE_GETHYUNGZOPOLICELIST, "DBMSG_RESPONSE_GETHYUNGZOPOLICELIST",
               List(HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE)),
    ForwardRow(DBMSG_RESPONSE_GETHYUNGZOCRIMINALLIST, "DBMSG_RESPONSE_GETHYUNGZOCRIMINALLIST",
               List(HYUNGZO_CRIMINAL_ENTRIES * HYUNGZO_CRIMINAL_ENTRY_SIZE)),
    ForwardRow(DBMSG_RESPONSE_SETHOZOLIMITS, "DBMSG_RESPONSE_SETHOZOLIMITS", dbministry::kShopLimit + 4),
    ForwardRow(DBMSG_RESPONSE_SETHOZOANGELAPPLYER, "DBMSG_RESPONSE_SETHOZOANGELAPPLYER", kPacketHeaderSize),
    ForwardRow(DBMSG_RESPONSE_SETHOZOANGEL, "DBMSG_RESPONSE_SETHOZOANGEL", kPacketHeaderSize),
    ForwardRow(DBMSG_RESPONSE_SETHYUNGZOPOLICE, "DBMSG_RESPONSE_SETHYUNGZOPOLICE", kPacketHeaderSize),
    ForwardRow(DBMSG_RESPONSE_SETHYUNGZOCRIMINAL, "DBMSG_RESPONSE_SETHYUNGZOCRIMINAL", kPacketHeaderSize),
    DBRow<sDBResponse_SetByungzoDetail>(DBMSG_RESPONSE_SETBYUNGZODETAIL, "DBMSG_RESPONSE_SETBYUNGZODETAIL",
                                        &DoMsg_DBMSG_RESPONSE_SETBYUNGZODETAIL),
    DBRow<sDBResponse_VardunRefresh>(DBMSG_RESPONSE_VARDUNREFRESH, "DBMSG_RESPONSE_VARDUNREFRESH", &DoMsg_DBMSG_RESPONSE_VARDUNREFRESH),
    DBRow<sDBResponse_GetChangedNameList>(DBMSG_RESPONSE_GETCHANGEDNAMELIST, "DBMSG_RESPONSE_GETCHANGEDNAMELIST",
                                          &DoMsg_DBMSG_RESPONSE_GETCHANGEDNAMELIST),
    DBRow<sDBResponse_SetPrisonUser>(DBMSG_RESPONSE_SETPRISONUSER, "DBMSG_RESPONSE_SETPRISONUSER", &DoMsg_DBMSG_RESPONSE_SETPRISONUSER),
    DBRow<sDBResponse_SetMinister>(DBMSG_RESPONSE_SETMINISTER, "DBMSG_RESPONSE_SETMINISTER", &DoMsg_DBMSG_RESPONSE_SETMINISTER),
    DBRow<sDBResponse_MinisterActionDone>(DBMSG_RESPONSE_HOZOAPPOINTMENTDONE, "DBMSG_RESPONSE_HOZOAPPOINTMENTDONE",
                                          &DoMsg_DBMSG_RESPONSE_HOZOAPPOINTMENTDONE),
    DBRow<sDBResponse_MinisterActionDone>(DBMSG_RESPONSE_MINISTERACTIONDONE, "DBMSG_RESPONSE_MINISTERACTIONDONE",
                                          &DoMsg_DBMSG_RESPONSE_MINISTERACTIONDONE),
};

}  // namespace

// The table has static storage, so it stays valid for as long as the server runs.
ServerDBRows MinistryDBRows() { return kRows; }
