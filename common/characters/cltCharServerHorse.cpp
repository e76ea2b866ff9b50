// The server character's horse items: a certificate gives the person a new horse, a premium part is
// fitted to the current horse.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/protocol/DbMsg5000PrivateTrade.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/RandomPicks.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

namespace {

// This kind goes straight to DrawRandomHorse, before the special cases and the table are looked
// at.
constexpr SI32 kRandomHorse = 5600;
constexpr SI32 kPlainHorseText = 667;
constexpr SI32 kDateLogText = 2807;
constexpr SI16 kSaveMade = 1;
constexpr SI16 kSavePart = 8;
constexpr SI32 kNoticeBelowLevel = 100;
constexpr SI16 kTimedServiceKind = 2;
// 20 minutes in milliseconds: 20 * 60 * 1000.
constexpr SI32 kTimedServiceMs = 1200000;
// The part uniques of type 17 and those of every other type.
constexpr SI32 kType17Parts[] = {13635, 13636, 13637};
// IsListed takes arrays of exactly three, so a list of another length needs its signature changed
// as well.
constexpr SI32 kOtherParts[] = {13638, 13639, 13640};
constexpr SI32 kType17 = 17;

// -1: the horse manager's value for the type.
constexpr SI32 kManager = -1;
// One certificate's horse. kind is matched with the item's siReserved, text is the number of the
// name text, and ability fills str, dex and mag alike.
struct sCertificate {
    SI32 kind, type, text, value, ability, life;
};
// Serves the kinds without a case of their own in CertificateHorse. The first match wins, so a
// kind must stand here once. For example, 5748 gives a type 17 horse with all three abilities at
// 4000 and the manager's life.
constexpr sCertificate kCertificates[] = {
    {5605, 1, 667, 2700, 2000, 1500},          {5610, 12, 7505, 1050, 3000, 1500},
    {5625, 14, 5394, 1, kManager, kManager},    {5685, 13, 7936, 1, kManager, kManager},
    {5690, 6, 5394, 1, kManager, kManager},     {5695, 9, 7059, 1, kManager, kManager},
    {5700, 11, 6418, 1, 500, 800},              {5705, 5, 3370, 1, 500, 1400},
    {5710, 2, 2806, 1, 500, 1400},              {5715, 3, 2805, 1, 500, 1400},
    {5720, 4, 2753, 1, 500, 1400},              {5725, 10, 2769, 1, 500, 1400},
    {5730, 7, 2791, 1, 500, 1400},              {5735, 8, 5174, 1, 500, 1400},
    {5740, 15, 8460, 1, kManager, kManager},    {5745, 16, 8752, 1, 500, 800},
    {5746, 19, 9897, 1, 2000, 1500},            {5748, 17, 8795, 1, 4000, kManager},
    {5749, 18, 2788, 1, kManager, kManager},
};

// A random horse's type weights within an area's event window, and the rows outside every window.
constexpr sValueWeight kTaiwanRows[] = {{2, 2}, {3, 2}, {10, 2}, {5, 10}};
// These weights add up to 20 and the Taiwan rows to 16, while the draw is made with a total of
// 100; a result of 0 becomes type 1 in DrawRandomHorse.
constexpr sValueWeight kEventRows[] = {{2, 3}, {3, 3}, {10, 1}, {7, 1}, {4, 1}, {8, 1}, {5, 10}};
// The weights add up to 90 against a total of 1000. Type 5 is absent, so a random horse can be of
// that type only inside an event window.
constexpr sValueWeight kDefaultRows[] = {{2, 30}, {3, 20}, {10, 10}, {7, 10}, {4, 10}, {8, 10}};

// Minutes and smaller units stay 0, and so does the hour unless given: an end of Day(2007, 12, 27)
// is the midnight that begins the 27th, not the one that closes it.
platform::SYSTEMTIME Day(SI32 year, SI32 month, SI32 day, SI32 hour = 0) {
    platform::SYSTEMTIME t{};
    t.wYear = static_cast<UI16>(year), t.wMonth = static_cast<UI16>(month), t.wDay = static_cast<UI16>(day);
    t.wHour = static_cast<UI16>(hour);
    return t;
}

struct sHorseEvent {
    const sValueWeight* rows = nullptr;
    SI32 count = 0;
    platform::SYSTEMTIME from{}, to{};
};

// The first matching area decides. Without a client, or in an area that has no branch here, rows
// stays null and the caller falls back to the default weights.
sHorseEvent AreaEvent(const cltCommonLogic* main) {
    sHorseEvent e;
    auto set = [&](const sValueWeight* rows, SI32 count, platform::SYSTEMTIME from, platform::SYSTEMTIME to) {
        e.rows = rows, e.count = count, e.from = from, e.to = to;
    };
    if (!main) return e;
    if (main->IsWhereServiceArea(ConstServiceArea_Taiwan))
        set(kTaiwanRows, static_cast<SI32>(std::size(kTaiwanRows)), Day(2007, 11, 27), Day(2007, 12, 27));
    else if (main->IsWhereServiceArea(ConstServiceArea_USA))
        set(kEventRows, static_cast<SI32>(std::size(kEventRows)), Day(2007, 12, 12), Day(2007, 12, 27));
    else if (main->IsWhereServiceArea(ConstServiceArea_Japan))
        set(kEventRows, static_cast<SI32>(std::size(kEventRows)), Day(2007, 12, 12), Day(2007, 12, 26, 11));
    else if (main->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe))
        set(kEventRows, static_cast<SI32>(std::size(kEventRows)), Day(2007, 12, 4), Day(2007, 12, 27));
    return e;
}

// These numbers repeat the text column of kCertificates for the same types, so a changed name text
// has to be changed in both. Type 1 gets its name through the default.
SI32 TypeText(SI32 type) {
    switch (type) {
        case 2: return 2806;
        case 3: return 2805;
        case 4: return 2753;
        case 5: return 3370;
        case 7: return 2791;
        case 8: return 5174;
        case 10: return 2769;
        default: return kPlainHorseText;
    }
}

bool IsListed(const SI32 (&list)[3], SI32 unique) { return std::find(std::begin(list), std::end(list), unique) != std::end(list); }

}  // namespace

// The new horse before its name and birth: type, name text, horse value, the three abilities and
// the life (the record's speed); whether it is announced.
struct cltCharServer::sHorseMake {
    SI32 type = 0;
    std::string name;
    // Random horses and certificate 5615 never set this, so they keep the value 1.
    SI32 value = 1;
    SI32 str = 0, dex = 0, mag = 0;
    SI32 life = 0;
    bool announce = false;
};

bool cltCharServer::DrawRandomHorse(sHorseMake& out) {
    const sHorseEvent event = AreaEvent(pclClient);
    platform::SYSTEMTIME now;
    platform::GetLocalTime(&now);
    SI32 type = 0;
    if (event.rows && IsTimeBetween(&now, &event.from, &event.to)) type = PickByWeight(event.rows, event.count, 100);
    else type = PickByWeight(kDefaultRows, static_cast<SI32>(std::size(kDefaultRows)), 1000);
    // A draw without a result gives the plain type 1, and in China every random horse is type 1
    // whatever was drawn.
    if (type == 0 || (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_China))) type = 1;
    out.type = type;
    // True for types 2, 3, 4, 5, 7, 8 and 10, the same ones that have their own text in TypeText.
    const bool ordinary = type >= 2 && type <= 10 && type != 6 && type != 9;
    // With the switch on, plain and ordinary horses get equal numbers and type 5 is announced like
    // the rest. With it off, type 5 has its own branch: it keeps the life of 1400 but is not
    // announced.
    if (Switch(Switch_HorseAbility)) {
        if (type == 1 || ordinary) out.life = 1400, out.str = out.dex = out.mag = 500;
        out.announce = ordinary;
    } else if (type == 1) {
        // The remainder is at most 599, so life runs from 800 down to 201; a remainder of 250
        // gives 550. The abilities below fall between 50 and 59.
        out.life = 800 - platform::GameRand() % 600;
        out.str = 50 + platform::GameRand() % 10;
        out.dex = 50 + platform::GameRand() % 10;
        out.mag = 50 + platform::GameRand() % 10;
    } else if (type == 5) {
        out.life = 1400, out.str = out.dex = out.mag = 500;
    } else if (ordinary) {
        out.life = 800, out.str = out.dex = out.mag = 500;
        out.announce = true;
    }
    out.name = GetTxtFromMgr(TypeText(type));
    return true;
}

// Fills the horse for a certificate's kind, trying the random kind, then the special cases, then
// the table. False means the kind is unknown, and the caller then stops before anything has
// changed.
bool cltCharServer::CertificateHorse(SI32 kind, sHorseMake& out) {
    if (kind == kRandomHorse) return DrawRandomHorse(out);
    // Takes the type's maxima as the horse's own numbers; the maximum speed goes into life.
    auto fromManager = [&](SI32 type) {
        out.str = cltHorseManager::GetMaxStr(type);
        out.dex = cltHorseManager::GetMaxDex(type);
        out.mag = cltHorseManager::GetMaxMag(type);
        out.life = cltHorseManager::GetMaxSpeed(type);
    };
    switch (kind) {
        case 5603:
            out.type = 12, out.name = GetTxtFromMgr(7505);
            out.value = Switch(Switch_HorseAbility) ? 1 : 1050;
            fromManager(12);
            return true;
        case 5615: {
            // Each of the six types is equally likely. Type 5 is not among them, although
            // DrawRandomHorse treats it as ordinary.
            static constexpr SI32 kTypes[] = {2, 3, 4, 7, 8, 10};
            out.type = kTypes[platform::GameRand() % 6];
            const cltHorseManager* horses = pclClient ? MainManager<cltHorseManager>() : nullptr;
            const char* name = horses ? horses->GetHorseTypeName(out.type) : nullptr;
            // Without a type name the horse is called by its random number alone.
            out.name = name ? name : "";
            out.str = out.dex = out.mag = 500, out.life = 800;
            if (cltLog* log = pclClient ? MainManager<cltLog>() : nullptr)
                log->WriteDated("horse", "%d %s", static_cast<int>(out.type), out.name.c_str());
            return true;
        }
        case 5620:
            out.type = 1, out.name = GetTxtFromMgr(667), out.value = 2000, out.life = 1400;
            // Each ability is rolled separately and lies between 500 and 599.
            out.str = 500 + platform::GameRand() % 100;
            out.dex = 500 + platform::GameRand() % 100;
            out.mag = 500 + platform::GameRand() % 100;
            return true;
        default: break;
    }
    const sCertificate* row = std::find_if(std::begin(kCertificates), std::end(kCertificates),
                                           [&](const sCertificate& c) { return c.kind == kind; });
    if (row == std::end(kCertificates)) return false;
    out.type = row->type, out.name = GetTxtFromMgr(row->text), out.value = row->value;
    // The manager's numbers come first and the row's own overwrite them; in the other order a
    // row's 4000 would be lost.
    fromManager(row->type);
    if (row->ability != kManager) out.str = out.dex = out.mag = row->ability;
    if (row->life != kManager) out.life = row->life;
    return true;
}

// Builds the horse in a local record and touches the person only through AddHorse. An unknown kind
// or a full stable returns false before the item's use is closed.
bool cltCharServer::UseHorseCertificate(const cltItemInfo& info, const cltItem& item) {
    cltPersonInfo* person = GetPersonInfo();
    sHorseMake make;
    const SI32 kind = info.sCondition.siReserved;
    if (!person || !CertificateHorse(kind, make)) return false;

    char name[129];
    // Adds a number from 0 to 999 without leading zeros, so a name text "Horse" may become
    // "Horse7". Numbers can repeat, so names are not unique, and an overlong name is cut to the
    // buffer.
    std::snprintf(name, sizeof name, "%s%d", make.name.c_str(), platform::GameRand() % 1000);
    // Set for one remainder out of five.
    const UI8 flag = platform::GameRand() % 5 == 0 ? 1 : 0;
    cltDate today;
    today.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    cltHorse horse;
    horse.Set(static_cast<SI16>(make.type), name, &today, flag, static_cast<SI16>(make.value), static_cast<SI16>(make.str),
              static_cast<SI16>(make.dex), static_cast<SI16>(make.mag), static_cast<SI16>(make.life), 0,
              today.GetHourCount(), nullptr, 0, nullptr, 0);
    // a wrong date goes to the server program's log only
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER && today.uiMonth == 0) {
        char line[256];
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(kDateLogText),
                           {static_cast<SI32>(today.uiYear), static_cast<SI32>(today.uiMonth), static_cast<SI32>(today.uiDay)}))
            LogErrorLine("%s", line);
    }

    SI32 slot = -1;
    if (!AddHorse(&person->clHorseInfo, &horse, &slot)) {
        SendHorseFull();
        return false;
    }
    // The new horse becomes the current one at once, so a part used next is fitted to it.
    person->clHorseInfo.siCurrentHorseIndex = static_cast<SI16>(slot);
    SendHorseSave(static_cast<SI16>(slot), horse, kSaveMade);
    SendMsg7218(static_cast<SI16>(slot));
    // Only DrawRandomHorse sets announce, so horses from the other certificates stay unannounced,
    // as do those of persons at level 100 or above.
    if (make.announce && GetLevel() < kNoticeBelowLevel && pclCM) {
        sMsgHorseNotice notice{};
        CopyName20(notice.szName, GetName());
        notice.siPersonID = GetPersonID();
        notice.siHorseType = make.type;
        cltMsg msg(GAMEMSG_RESPONSE_HORSENOTICE, sizeof notice, &notice);
        pclCM->SendMsgToAllChars(msg);
    }
    // This certificate also asks the database for a timed service of 20 minutes for the person,
    // besides giving the horse.
    if (kind == 5748 && pclClient) {
        sDBRequest_SetTimedService timed;
        timed.clHead.usCharID = static_cast<UI16>(GetId());
        timed.siPersonID = GetPersonID();
        timed.siServiceKind = kTimedServiceKind;
        timed.siDuration = kTimedServiceMs;
        timed.siValue = -1;
        pclClient->SendDBMsg(0, &timed, sizeof timed);
    }
    // the inventory is read again once the database has the changes still pending
    FlushItemChanges();
    AskItemsAgain();
    return CloseUse(item);
}

void cltCharServer::AskItemsAgain() {
    // Without a client nothing is sent, so siItemsAskedFor must not change either.
    if (!pclClient) return;
    siItemsAskedFor = GetPersonID();
    const sDBRequest_GetPersonItems reload(static_cast<UI16>(GetId()), GetPersonID());
    pclClient->SendDBMsg(0, &reload, sizeof reload);
}

void cltCharServer::SendHorseFull() {
    const sMsgHorseFull body{};
    cltMsg msg(GAMEMSG_RESPONSE_HORSEFULL, sizeof body, &body);
    SendNetMsg(msg);
}

// The current horse if the part can go on it, otherwise null. CanSendHorseItemUse and UseHorsePart
// both ask here, so the early check and the use itself follow the same rule.
cltHorse* cltCharServer::FittableHorse(SI32 unique) {
    cltPersonInfo* person = GetPersonInfo();
    cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr;
    if (!horse || horse->siHorseType <= 0) return nullptr;
    // Part 13636 fits a type 17 horse and no other; 13639 fits every type except 17. A unique in
    // neither list fits nothing.
    const bool fits = IsListed(kType17Parts, unique) ? horse->siHorseType == kType17
                                                     : IsListed(kOtherParts, unique) && horse->siHorseType != kType17;
    // A horse takes each part once and holds at most MAX_HORSE_PARTS.
    if (!fits || horse->HasPartItem(unique) || horse->GetPartCount() >= MAX_HORSE_PARTS) return nullptr;
    return horse;
}

bool cltCharServer::UseHorsePart(const cltItem& item) {
    cltHorse* horse = FittableHorse(item.siUnique);
    if (!horse) return false;
    cltDate today;
    today.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    // The part goes on before the save is sent, so the record passed to SendHorseSave already
    // contains it.
    horse->AddPart(&today, item.siUnique);
    // The person needs no check here: FittableHorse returns a horse only when there is person
    // info.
    const SI16 index = GetPersonInfo()->clHorseInfo.siCurrentHorseIndex;
    SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    SendHorseSave(index, *horse, kSavePart);
    SendMsg7218(index);
    return false;
}

// Decides whether the use request may go out. Item types other than the two horse kinds pass, and
// so does a character without person info.
bool cltCharServer::CanSendHorseItemUse(const cltItem& item) {
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    const SI32 type = items ? items->GetItemType(item.siUnique) : 0;
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return true;
    if (type == ITEMTYPE_ANIMAL) {
        // A horse type of 0 marks a free slot, and one is enough. With none left the client is
        // told that the stable is full, whereas an unfit part below is refused without a message.
        for (const cltHorse& h : person->clHorseInfo.clHorse)
            if (h.siHorseType == 0) return true;
        SendHorseFull();
        return false;
    }
    if (type == ITEMTYPE_PREMIUM) return FittableHorse(item.siUnique) != nullptr;
    return true;
}
