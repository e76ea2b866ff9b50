/*
 * Handles requests that spend a special item on the sender's horse, name, character kind or
 * premium service, and the spending of horse ability points. Horse requests change the current
 * horse in memory, save it and, where an item is needed, use it up in the same call. Name, kind
 * and premium requests leave the item where it is and send its slot and contents to the database
 * along with the wanted change. In both cases HoldsInTotal must succeed first, as it fills the
 * held item that the later steps use.
 */
#include "server/requests/TicketRequests.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5700ItemMall.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/protocol/Msg6800Service.h"
#include "common/records/KindConstants.h"
#include "common/records/NameChars.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/HeldItems.h"
#include "server/requests/RequestConventions.h"

namespace {

// Reasons sent along with a horse save; resetting abilities and adding a point share
// kAbilityChanged.
constexpr SI16 kAbilityChanged = 2, kTypeChanged = 5, kHorseItemUsed = 7;
// Codes for SendHeldItemUse: the type change, which needs two tickets, has its own.
constexpr SI16 kUseOne = 3, kUseTickets = 4;
constexpr SI32 kResetItem = 14070, kHorseItem = 24050, kNameTicket = 24114, kKindTicket = 24070;
constexpr SI32 kMaxName = 20;
// The number fits years of twelve 30-day months with days counted from 0: 255 * 360 + 11 * 30 + 29
// = 92159.
constexpr SI32 kLastDay = 92159;  // year 255, month 12, day 30

// The sender's current horse (index 0..4, a horse type above 0).
cltHorse* CurrentHorse(cltCharServer& c) {
    // A horse entry with type 0 or below counts as no horse, so handlers test only for null.
    cltHorse* horse = c.GetPersonInfo()->clHorseInfo.GetCurrentHorse();
    return horse && horse->siHorseType > 0 ? horse : nullptr;
}
// The index is read from the person, not from the horse passed in, so horse must be the current
// one or another horse's place would be saved over.
void SaveHorse(cltCharServer& c, const cltHorse& horse, SI16 reason) {
    c.SendHorseSave(c.GetPersonInfo()->clHorseInfo.siCurrentHorseIndex, horse, reason);
    c.SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
}

// The horse changes at once, so the item goes from its slot at once too: one item works once.
void DoMsg_GAMEMSG_REQUEST_HORSE_RESETABILITY(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltHorse* horse = c ? CurrentHorse(*c) : nullptr;
    sHeldItem held;
    if (!horse || !HoldsInTotal(*c->GetPersonInfo(), kResetItem, 1, &held)) return;
    // Turns abilities back into points, one for each 100 and one more for a remainder, since a
    // point that hit a limit may have added less than 100. With 3 free points and abilities of
    // 250, 130, 0 and 100, the sum 480 gives 4 + 1, so 8 points.
    const SI32 sum = horse->siStr + horse->siDex + horse->siMag + horse->siSpeed;
    const SI32 points = horse->siShownValue + sum / 100 + (sum % 100 != 0 ? 1 : 0);
    // Points above the cap are dropped: 150 for type 9, 140 for the others.
    horse->siShownValue = std::min(points, horse->siHorseType == 9 ? 150 : 140);
    horse->siStr = horse->siDex = horse->siMag = horse->siSpeed = 0;
    SaveHorse(*c, *horse, kAbilityChanged);
    SendHeldItemUse(server, *c, held, kUseOne, true);
}

// Spends one free point to raise one ability of the current horse by up to 100. The first body
// byte picks the ability, and its limit depends on the horse's type.
void DoMsg_GAMEMSG_REQUEST_HORSE_ADDABILITY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltHorse* horse = c ? CurrentHorse(*c) : nullptr;
    if (!horse || horse->siShownValue <= 0) return;
    c->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    const SI32 type = horse->siHorseType;
    SI16* value = nullptr;
    SI32 limit = 0;
    switch (MsgValue<UI8>(msg, kPacketHeaderSize)) {
        case 0: value = &horse->siSpeed, limit = cltHorseManager::GetMaxSpeed(type); break;
        case 1: value = &horse->siStr, limit = cltHorseManager::GetMaxStr(type); break;
        case 2: value = &horse->siDex, limit = cltHorseManager::GetMaxDex(type); break;
        case 3: value = &horse->siMag, limit = cltHorseManager::GetMaxMag(type); break;
        // An unknown choice leaves before a point is spent, and value is never null below.
        default: return;
    }
    // A full ability costs no point. Just below the limit a point still counts whole: 250 with a
    // limit of 300 becomes 300.
    if (*value >= limit) return;
    *value = static_cast<SI16>(std::min(*value + 100, limit));
    --horse->siShownValue;
    SaveHorse(*c, *horse, kAbilityChanged);
}

struct sTypeTicket {
    SI32 siType, siTicket, siLifeCost;
};
// Only types 2 to 9 can be reached by ticket; a type absent from this table is refused even if the
// horse manager knows it.
constexpr sTypeTicket kTypeTickets[] = {{2, 5503, 300}, {3, 5506, 400}, {4, 5510, 500}, {5, 5520, 500},
                                        {6, 5530, 500}, {7, 5540, 500}, {8, 5550, 500}, {9, 5560, 500}};

// Needs two of the ticket that belongs to the wanted type. The horse keeps its abilities and free
// points; only its type and siLostLifeDays change.
void DoMsg_GAMEMSG_REQUEST_HORSE_CHANGETYPE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltHorse* horse = c ? CurrentHorse(*c) : nullptr;
    const cltHorseManager* horses = MainManager<cltHorseManager>(server);
    const SI32 type = MsgValue<UI8>(msg, kPacketHeaderSize);
    // The type is a raw client byte, so it is held below 20 before it is used for a lookup.
    if (!horse || !horses || type >= 20 || !horses->GetHorseTypeInfo(type)) return;
    const auto* ticket = std::find_if(std::begin(kTypeTickets), std::end(kTypeTickets), [&](const sTypeTicket& t) { return t.siType == type; });
    sHeldItem held;
    if (ticket == std::end(kTypeTickets) || !HoldsInTotal(*c->GetPersonInfo(), ticket->siTicket, 2, &held)) return;
    horse->siLostLifeDays = static_cast<SI16>(horse->siLostLifeDays - ticket->siLifeCost);
    horse->siHorseType = static_cast<SI16>(type);
    SaveHorse(*c, *horse, kTypeChanged);
    SendHeldItemUse(server, *c, held, kUseTickets, true);
}

void DoMsg_GAMEMSG_REQUEST_HORSE_USEHORSEITEM(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltHorse* horse = c ? CurrentHorse(*c) : nullptr;
    sHeldItem held;
    if (!horse || !HoldsInTotal(*c->GetPersonInfo(), kHorseItem, 1, &held)) return;
    // Only the first use sets the start date. Later uses just add a year, so a second item gives 2
    // years counted from the first start.
    if (horse->siPremiumYears == 0) horse->clPremiumStartDate.MakeFromWord(server->uiGameDate);
    ++horse->siPremiumYears;
    SaveHorse(*c, *horse, kHorseItemUsed);
    SendHeldItemUse(server, *c, held, kUseOne, true);
}

// The name in memory stays as it is; the handler only tests the wish and sends it on with the
// ticket.
void DoMsg_GAMEMSG_REQUEST_CHANGENAME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    // one byte past the longest name shows a name that is too long
    char name[kMaxName + 2] = {};
    // The buffer holds 21 characters and a zero, so a name of 21 gives length 21 and is refused,
    // not silently cut to 20.
    const size_t length = CopyBodyText(msg, 0, sizeof name, name, sizeof name);
    if (length < 1 || length > static_cast<size_t>(kMaxName)) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    // The stored name may fill all 20 bytes without a closing zero; the extra zeroed byte makes
    // the comparison below stop.
    char current[kMaxName + 1] = {};
    std::memcpy(current, person.clBI.clPerson.szName, kMaxName);
    if (std::strcmp(current, name) == 0 || !IsValidNameChars(name)) return;
    sHeldItem held;
    if (!HoldsInTotal(person, kNameTicket, 1, &held)) return;
    sDBRequest_ChangeName request;
    InitDBCharRequest(&request, DBMSG_REQUEST_CHANGENAME, senderId);
    request.siPersonID = c->GetPersonID();
    std::memcpy(request.szName, name, length);
    request.uiSlot = static_cast<UI16>(held.siSlot);
    request.clItem = held.clItem;
    SendDBRequest(server, 0, &request);
}

// Both the present and the wanted kind must lie in 1 to 8 and differ, and the wanted one must be a
// hero kind. Worn items are tested before the ticket, and the kind in memory is not changed here.
void DoMsg_GAMEMSG_REQUEST_CHANGEKIND(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    if (!c || !kinds) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    const SI32 now = person.clBI.GetKind(), next = MsgValue<UI8>(msg, kPacketHeaderSize);
    const cltKindInfo* info = kinds->GetKindInfo(next);
    if (now < 1 || now > 8 || next < 1 || next > 8 || now == next || !info || !info->IsAtb(ATB_HERO)) return;
    // the bags of slots 10 and 13 may stay on; nothing else is worn
    for (SI32 slot = 0; slot <= 13; ++slot)
        if (slot != 10 && slot != 13 && person.clCharItem.clItem[slot].siUnique != 0) return;
    sHeldItem held;
    if (!HoldsInTotal(person, kKindTicket, 1, &held)) return;
    sDBRequest_ChangeCharKind request;
    InitDBCharRequest(&request, DBMSG_REQUEST_CHANGECHARKIND, senderId);
    request.siPersonID = c->GetPersonID();
    request.uiKind = static_cast<UI16>(next);
    request.uiSlot = static_cast<UI16>(held.siSlot);
    request.clItem = held.clItem;
    SendDBRequest(server, 0, &request);
}

// One premium item: the service it switches on and for how many days.
struct sPremiumItem {
    SI32 siUnique, siService, siDays;
};
// Marks an item that runs to kLastDay and not for a number of days; being negative, it cannot be
// mistaken for a real length.
constexpr SI32 kUntilLastDay = -1;
constexpr SI32 kStorageService = 4;
constexpr sPremiumItem kPremiumItems[] = {{24094, 1, 30},  {24096, 1, 210},  {24097, 1, 900}, {24098, 1, 900},
                                          {24099, 2, 900}, {24102, 1, kUntilLastDay}, {24111, 3, 30}, {24112, 3, 210},
                                          {24113, 3, 900}, {24117, kStorageService, 720}};

// Works out the day on which the service ends and sends it to the database with the item. The item
// number comes from the client, so it must be in kPremiumItems and also be held.
void DoMsg_GAMEMSG_REQUEST_USEPREMIUMITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    const auto* item = std::find_if(std::begin(kPremiumItems), std::end(kPremiumItems), [&](const sPremiumItem& p) { return p.siUnique == unique; });
    if (!c || item == std::end(kPremiumItems)) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    const sPremiumService service = PremiumServiceOf(person.clBI, item->siService);
    // Storage time cannot be stacked: while it runs, another item is refused before anything is
    // spent.
    if (item->siService == kStorageService && service.uiOn) return;
    sHeldItem held;
    if (!HoldsInTotal(person, unique, 1, &held)) return;
    cltDate date;
    date.MakeFromWord(server->uiGameDate);
    const SI32 today = date.GetDateVary();
    SI32 end = 0;
    if (item->siDays == kUntilLastDay) {
        end = kLastDay;
        person.clBI.clPremium0.clEndDate.SetFromDays(kLastDay);
    } else if (item->siService == kStorageService) {
        end = today + item->siDays;
    } else {
        // A running service is extended from its end, so no paid days are lost. On day 1000, a
        // 30-day item gives 1030, or 1050 if the service already ran to 1020.
        end = (service.uiOn ? service.siEndDay : today) + item->siDays;
    }
    sDBRequest_SetPremium request;
    InitDBCharRequest(&request, DBMSG_REQUEST_SERVICEEND, senderId);
    request.siPersonID = c->GetPersonID();
    request.uiSwitch = 1;
    request.uiSlot = static_cast<UI16>(held.siSlot);
    request.clItem = held.clItem;
    request.siEndDay = end;
    request.siService = item->siService;
    SendDBRequest(server, 0, &request);
}

// Some message types and handler names differ, such as CHANGE_HORSEKIND and HORSE_CHANGETYPE, so
// each row is written out in full.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_HORSE_RESETABILITY, "DoMsg_GAMEMSG_REQUEST_HORSE_RESETABILITY", &DoMsg_GAMEMSG_REQUEST_HORSE_RESETABILITY, 0},
    {GAMEMSG_REQUEST_HORSE_ADDABILITY, "DoMsg_GAMEMSG_REQUEST_HORSE_ADDABILITY", &DoMsg_GAMEMSG_REQUEST_HORSE_ADDABILITY, 1},
    {GAMEMSG_REQUEST_CHANGE_HORSEKIND, "DoMsg_GAMEMSG_REQUEST_HORSE_CHANGETYPE", &DoMsg_GAMEMSG_REQUEST_HORSE_CHANGETYPE, 1},
    {GAMEMSG_REQUEST_CHANGE_NAME, "DoMsg_GAMEMSG_REQUEST_CHANGENAME", &DoMsg_GAMEMSG_REQUEST_CHANGENAME, 1},
    {GAMEMSG_REQUEST_CHANGE_CHARKIND, "DoMsg_GAMEMSG_REQUEST_CHANGEKIND", &DoMsg_GAMEMSG_REQUEST_CHANGEKIND, 1},
    {GAMEMSG_REQUEST_HORSE_USEHORSEITEM, "DoMsg_GAMEMSG_REQUEST_HORSE_USEHORSEITEM", &DoMsg_GAMEMSG_REQUEST_HORSE_USEHORSEITEM, 0},
    {MSG_SPECIAL_SERVICE, "DoMsg_GAMEMSG_REQUEST_USEPREMIUMITEM", &DoMsg_GAMEMSG_REQUEST_USEPREMIUMITEM, sizeof(sSpecialServiceBody)},
};

}  // namespace

ServerRequestRows TicketRequestRows() { return kRows; }
