/*
 * Applies the server's trade, merchant, horse, teacher, paid-service and quest messages to the
 * player's records and to the open dialogs. Some handlers read the body themselves through
 * MsgView; others pass the raw body and its size on to a dialog or to one of the Read functions at
 * the end, which turn lists into plain arrays. Records are changed whether or not a window is
 * open, while window updates are skipped when the dialog is missing, apart from the few windows
 * built on demand. Notices are formatted from numbered texts and shown through ShowNotifyText. The
 * table ties message numbers to handlers and body sizes, and TradeHandlerRows gives it to the
 * dispatch.
 */
#include "handlers/TradeHandlers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/MakingFaces.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg5300StockDistribution.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/MsgView.h"
#include "common/protocol/SentBodies.h"
#include "common/records/DateMoney.h"
#include "common/records/cltCharTable.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/entry/charstatus/CNChangeGreetingDlg.h"
#include "dialogs/entry/infobook/CNResidentsInfoDlg.h"
#include "dialogs/social/masters/CNChildDlg.h"
#include "dialogs/social/masters/CNFatherDlg.h"
#include "dialogs/social/masters/CNMasterDlg.h"
#include "dialogs/trade/making/CNNewMakeItemDlg.h"
#include "dialogs/trade/merchants/CNForeignMerchantDlg.h"
#include "dialogs/trade/merchants/CNRPBaseDlg.h"
#include "dialogs/trade/npc/CNNPCMenuDlg.h"
#include "dialogs/trade/npc/CNNPCRepairDlg.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "dialogs/trade/npc/CNTradeMerchantDlg.h"
#include "dialogs/trade/npc/CNTradeMerchantHorseDlg.h"
#include "dialogs/trade/private/CNPrivateTradeButtonDlg.h"
#include "dialogs/quest/quest/CNStockDistributionDlg.h"
#include "dialogs/trade/private/CNPrivateRepairDlg.h"
#include "dialogs/trade/private/CNPrivateTradeDlg.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr UI32 kHeadChatGrey = 0xDCDCDC;
constexpr SI32 kShopQuestKind = 11;

// This and SizeOf make the pair that the dialogs and message structs take when they check the body
// themselves.
const UI8* BodyOf(const UI8* msg) { return MsgView(msg).Body(); }
size_t SizeOf(const UI8* msg) { return MsgView(msg).Size(); }

CNPrivateTradeDlg* TradeWindow(cltClient* client) {
    return client->GetDialogAs<CNPrivateTradeDlg>(CNPrivateTradeDlg::kIndex);
}

void HeadChat(cltClient* client, SI32 textNumber) {
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(GetTxtFromMgr(textNumber), nullptr, kHeadChatGrey, 0);
}

// The id is checked before the character is fetched. Null means there is no own character yet or
// no person info, so callers test the result before they write.
cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharCommon* me = chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

// ---- private trade ----

void OnTradeStart(cltClient* client, const UI8* msg) {
    sPrivateTradeStartMsg start;
    // A body that Read refuses ends here, before any window is touched.
    if (!start.Read(BodyOf(msg), SizeOf(msg))) return;
    OnPrivateTradeStart(*client, start);
}

void OnTradeAsk(cltClient* client, const UI8* msg) {
    sPrivateTradeAskNotice notice;
    if (!notice.Read(BodyOf(msg), SizeOf(msg))) return;
    OnPrivateTradeAskNotice(*client, notice);
}

CNPrivateRepairDlg* RepairWindow(cltClient* client) {
    return client->GetDialogAs<CNPrivateRepairDlg>(DLG_PRIVATEREPAIR);
}

// The offer changes go to the trade window when it is open, the item and money ones to the repair
// window too; each window checks the body.
template <void (CNPrivateTradeDlg::*Change)(const UI8*, size_t)>
void OnOfferChange(cltClient* client, const UI8* msg) {
    // The member function is a template argument, so each instantiation is a plain function that
    // the table can point to. A closed window drops the change.
    if (CNPrivateTradeDlg* window = TradeWindow(client)) (window->*Change)(BodyOf(msg), SizeOf(msg));
}

// The member belongs to the base class of both windows, so one pointer can be called on either. An
// added item, for example, reaches OnItemSet in the trade window and in the repair window.
template <void (CNPrivateTradeBaseDlg::*Change)(const UI8*, size_t)>
void OnOfferChangeBoth(cltClient* client, const UI8* msg) {
    if (CNPrivateTradeDlg* window = TradeWindow(client)) (window->*Change)(BodyOf(msg), SizeOf(msg));
    if (CNPrivateRepairDlg* repair = RepairWindow(client)) (repair->*Change)(BodyOf(msg), SizeOf(msg));
}

// The acceptance answers reach both windows alike.
template <void (CNPrivateTradeBaseDlg::*Change)()>
void OnAcceptChange(cltClient* client, const UI8*) {
    // The body is not read: the message number alone, through the template argument chosen in the
    // table, tells which acceptance changed.
    if (CNPrivateTradeDlg* window = TradeWindow(client)) (window->*Change)();
    if (CNPrivateRepairDlg* repair = RepairWindow(client)) (repair->*Change)();
}

void DeleteEnchantOther(cltClient* client) {
    if (CDialogBase* other = client->GetDialog(DLG_NEWENCHANTOTHER)) other->DeleteDialog();
}

void OnTradeCancelled(cltClient* client, const UI8*) {
    // The chat line belongs to the trade window: a cancel that arrives when it is closed says
    // nothing.
    if (CNPrivateTradeDlg* window = TradeWindow(client)) {
        window->OnTradeCancelled();
        HeadChat(client, 5758);
    }
    // Whether the partner's enchant window exists has to be asked before it is deleted, since the
    // enchant page is reset only when a shared enchant was open.
    if (client->GetDialog(DLG_NEWENCHANTOTHER)) {
        DeleteEnchantOther(client);
        if (auto* making = client->GetDialogAs<CNNewMakeItemDlg>(DLG_NEWMAKEITEM)) making->ResetEnchantPage();
    }
}

void OnTradeEnd(cltClient* client, const UI8* msg) {
    // The trade window gets the body with its closing call, the repair window a call without one.
    // Unlike a cancel, the end is told over the head whether or not a window is open.
    if (CNPrivateTradeDlg* window = TradeWindow(client)) window->OnTradeDone(BodyOf(msg), SizeOf(msg));
    DeleteEnchantOther(client);
    if (CNPrivateRepairDlg* repair = RepairWindow(client)) repair->OnTradeDone();
    HeadChat(client, 5757);
}

// ---- NPC shop, merchants, investment ----

// 5201 and 5203: the shop's result, then a going shop quest reports its condition.
void OnShopResult(cltClient* client, const UI8* msg) {
    // The result at 0 matters only to the shop window. The quest report below does not depend on
    // that window or on the result's value.
    if (auto* shop = client->GetDialogAs<CNNPCTrade1Dlg>(CNNPCTrade1Dlg::kIndex))
        shop->OnResult(MsgView(msg).Get<SI32>(0));
    cltQuestManager* quests = MainManager<cltQuestManager>(client);
    cltQuestGoing going;
    // IsQuestGoing also fills going, from which the report is built. Without a going quest of kind
    // 11 nothing is sent.
    if (!quests || !quests->IsQuestGoing(PLAYER_CHAR_ID, kShopQuestKind, &going)) return;
    // The report's fields are 16 bits wide, so the quest's values are narrowed on the way; the
    // kind is the constant that was searched for, not a value from the record.
    const sMsgQuestProgress report{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                                   kShopQuestKind, static_cast<SI16>(going.siPara1), static_cast<SI16>(going.siPara2)};
    cltMsg out = RequestMsg<GAMEMSG_REQUEST_QUEST_PROGRESS>(report);
    client->SendMsg(out);
}

void OnNPCGoods(cltClient* client, const UI8* msg) {
    // StoreGoods is called on the class, before a window need exist. Goods it refuses end the
    // handler, so no shop window is built for them.
    if (!CNNPCTrade1Dlg::StoreGoods(BodyOf(msg), SizeOf(msg))) return;
    if (!client->GetDialog(CNNPCTrade1Dlg::kIndex)) client->CreateInterface(CNNPCTrade1Dlg::kIndex, false);
    // The dialog is fetched again after the creation above and tested, since it may still be
    // missing.
    if (auto* shop = client->GetDialogAs<CNNPCTrade1Dlg>(CNNPCTrade1Dlg::kIndex))
        shop->ShowGoods(MsgView(msg).Get<SI32>(0));
}

void OnInvestmentList(cltClient* client, const UI8* msg) {
    if (auto* dialog = client->GetDialogAs<CNInvestmentDlg>(CNInvestmentDlg::kIndex))
        dialog->SetList(BodyOf(msg), SizeOf(msg));
}

// 5211, 5213: the recommendation points; a bought product is told in the notice window when it is
// open.
void SetRecommendPoints(cltClient* client, SI32 points) {
    if (auto* merchant = client->GetDialogAs<CNRPBaseDlg>(DLG_RPBASE)) merchant->SetPoints(points);
}

void OnRecommendPoints(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The word at 0 must be positive for the points at 4 to count; otherwise the shown points
    // stay.
    if (body.Get<SI16>(0) > 0) SetRecommendPoints(client, body.Get<SI32>(4));
}

void OnRecommendBuy(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The points are set before the item is looked up, so a product without a name, or a closed
    // notice window, costs only the notice and not the new total.
    SetRecommendPoints(client, body.Get<SI32>(4));
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(body.Get<SI16>(8)) : nullptr;
    if (!name || !client->GetDialog(DLG_NOTIFYMSG)) return;
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(6314), {name, body.Get<SI32>(0)})) ShowNotifyText(*client, 1101, text);
}

// 5215: the list page's entries.
void OnRecommendList(cltClient* client, const UI8* msg) {
    sMsgRPListEntry entries[kRPListEntries] = {};
    // The count is that of the usable entries, which are packed to the front, so it can be smaller
    // than the page.
    const SI32 count = ReadRecommendList(msg, entries);
    if (auto* merchant = client->GetDialogAs<CNRPBaseDlg>(DLG_RPBASE)) merchant->SetList(entries, count);
}

// 5217: the four counters the quest conditions read.
void OnRecommendCounters(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The copy below takes as many bytes as siRecommendCounter has, so this array must never be
    // smaller than that field.
    const SI32 counters[4] = {body.Get<SI32>(0), body.Get<SI32>(4), body.Get<SI32>(8), body.Get<SI32>(12)};
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr)
        std::memcpy(me->siRecommendCounter, counters, sizeof me->siRecommendCounter);
}

// 5302: the merchant's buy list; a kind the thirty records cannot take changes nothing.
constexpr UI32 kBuyListUniques = 4;
// The offsets leave 50 places in each array: 4 to 103 holds 50 uniques of two bytes, 104 to 503
// holds 50 prices of eight. The two-byte count at 504 ends the body at 506.
// MAX_FOREIGN_MERCHANT_ITEM must not exceed 50, or the loop would read one array's bytes as the
// other's.
constexpr UI32 kBuyListPrices = 104;
constexpr UI32 kBuyListCount = 504;
constexpr UI32 kBuyListSize = 506;

void OnMerchantBuyList(cltClient* client, const UI8* msg) {
    cltForeignMerchantManager* merchants = MainManager<cltForeignMerchantManager>(client);
    if (!merchants) return;
    const MsgView body(msg);
    const SI16 kind = body.Get<SI16>(0);
    const SI32 type = body.Get<UI16>(2);
    SI32 uniques[MAX_FOREIGN_MERCHANT_ITEM] = {};
    SI64 prices[MAX_FOREIGN_MERCHANT_ITEM] = {};
    // The arrays are read in full whatever the count says; the count goes to SetList beside them.
    // The uniques are widened from 16 to 32 bits here.
    for (UI32 i = 0; i < MAX_FOREIGN_MERCHANT_ITEM; ++i) {
        uniques[i] = body.Get<SI16>(kBuyListUniques + 2 * i);
        prices[i] = body.Get<SI64>(kBuyListPrices + 8 * i);
    }
    // This must come before the lookup, which then finds the record for the kind; a kind without
    // one gives null and the list is dropped.
    merchants->EnsureMerchant(kind, type);
    if (sForeignMerchantNPC* record = merchants->GetForeignMerchantNPC(kind))
        record->SetList(type, uniques, prices, body.Get<SI16>(kBuyListCount));
}

// 5306: the own slot takes the item the foreign merchant gave back.
void OnForeignMerchantSold(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 slot = body.Get<SI16>(0);
    cltPersonInfo* person = OwnPerson(client);
    // The slot indexes the player's items directly, so both bounds are tested; the item is then
    // read from offset 4 over whatever the slot held.
    if (!person || slot < 0 || slot >= MAX_ITEM_PER_PERSON) return;
    body.Read(4, &person->clCharItem.clItem[slot]);
}

// This handler and the next four call static functions of the dialog classes, so they need neither
// the client nor a window pointer; what becomes of the answer is decided there.
void OnTradeMerchantOffer(cltClient*, const UI8* msg) { CNTradeMerchantDlg::TakeOffer(BodyOf(msg), SizeOf(msg)); }
void OnTradeMerchantSold(cltClient*, const UI8* msg) { CNTradeMerchantDlg::TakeSold(BodyOf(msg), SizeOf(msg)); }
void OnPotterPrice(cltClient*, const UI8* msg) { CNTradeMerchantPotterDlg::TakePrice(BodyOf(msg), SizeOf(msg)); }
void OnPotterSold(cltClient*, const UI8* msg) { CNTradeMerchantPotterDlg::TakeSold(BodyOf(msg), SizeOf(msg)); }
// The first argument tells the two horse answers apart: 0 for the price here, 1 for the sale in
// OnHorseSold.
void OnHorsePrice(cltClient*, const UI8* msg) { CNTradeMerchantHorseDlg::TakeAnswer(0, BodyOf(msg), SizeOf(msg)); }

// 5314: the money after the sale, the merchant told, and the rider gets off.
void OnHorseSold(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The value at 8 is the balance after the sale and replaces the old one. It is stored before
    // the dialog is told, so the record is already up to date when the dialog runs.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = body.Get<SI64>(8);
    CNTradeMerchantHorseDlg::TakeAnswer(1, BodyOf(msg), SizeOf(msg));
    cltCharManager* chars = MainManager<cltCharManager>(client);
    auto* me = chars ? dynamic_cast<cltCharClient*>(chars->GetChar(PLAYER_CHAR_ID)) : nullptr;
    // The sold horse may be the one being ridden, so the riding ends here; a player on foot is
    // left alone.
    if (me && me->IsRiding()) me->UnrideHorse();
}


// 5207: where an NPC kind stands, to the residents pages of the info books (227, 231) that show the
// kind; the investment NPC's places go to the first book's page whatever it shows, with a line on
// each page that shows it.
constexpr SI32 kInvestmentLine = 898;
void OnNPCPosition(cltClient* client, const UI8* msg) {
    const SI32 kind = MsgView(msg).Get<SI16>(0);
    // Zero bytes are already left out, so count is the number of real places and can be lower than
    // the number sent.
    const std::vector<UI8> places = ReadNPCPlaces(msg);
    const SI32 count = static_cast<SI32>(places.size());
    const bool investment = kind == client->GetUniqueFromHash("KIND_INVESTMENT");
    for (const SI16 book : {SI16(DLG_INFOPARENT0), SI16(DLG_INFOPARENT1)}) {
        auto* page = BookPage<CNResidentsInfoDlg>(client, book, CNInfoParentDlg::TAB_NPC);
        if (!page) continue;
        // If the first book shows another kind and the second shows the investment NPC, the first
        // gets the places without a line and the second gets the line without places. For another
        // kind, a page gets the places only when it shows that kind.
        if (investment) {
            if (book == DLG_INFOPARENT0) page->SetPlaces(places.data(), count);
            if (page->IsCurrentKind(kind)) page->AddPlaceText(GetTxtFromMgr(kInvestmentLine));
        } else if (page->IsCurrentKind(kind)) {
            page->SetPlaces(places.data(), count);
        }
    }
}

// 5304: the foreign merchant's list, when its dialog is open.
constexpr SI32 kForeignMerchantRows = 256;  // the older seller keeps at most 256
void OnForeignMerchantList(cltClient* client, const UI8* msg) {
    // The arrays and the capacity passed to the reader share one constant, so a longer list is cut
    // at 256 and cannot run past them.
    SI16 uniques[kForeignMerchantRows] = {};
    UI16 prices[kForeignMerchantRows] = {};
    const SI32 count = ReadForeignMerchantList(msg, uniques, prices, kForeignMerchantRows);
    if (auto* merchant = client->GetDialogAs<CNForeignMerchantNormalDlg>(DLG_FOREIGNMERCHANTNORMAL))
        merchant->SetList(uniques, prices, count);
}

// 5319: a village's share distribution, offered to a player of level 20 or more in the window (155,
// built when missing).
void OnStockDistribution(cltClient* client, const UI8* msg) {
    const cltPersonInfo* person = OwnPerson(client);
    if (!person || person->clIP.clCommon.siLevel < 20) return;
    sMsgStockDistribution offer{};
    // The copy ends right after the uiResidentsOnly byte, so the padding that may follow it in the
    // struct is not expected in the body. Fields the copy does not reach keep the zero from the
    // initialiser.
    MsgView(msg).Copy(0, &offer, offsetof(sMsgStockDistribution, uiResidentsOnly) + 1);
    if (auto* window = client->OpenDialogAs<CNStockDistributionDlg>(DLG_STOCKDISTRIBUTION))
        window->Open(offer.siVillage, offer.siBatch, offer.siPrice, offer.uiResidentsOnly);
}

// 5321: the shares bought in a village's distribution, for a player of level 20 or more, told in the
// notice window when it is open.
constexpr SI32 kStockDistributionLevel = 20;
void OnStockDistributionResult(cltClient* client, const UI8* msg) {
    const cltPersonInfo* person = OwnPerson(client);
    // Nothing but a notice comes of this message, so without the notice window there is no work to
    // do.
    if (!person || person->clIP.clCommon.siLevel < kStockDistributionLevel || !client->GetDialog(DLG_NOTIFYMSG))
        return;
    const MsgView body(msg);
    const cltVillageManager* villages = MainManager<cltVillageManager>(client);
    const char* village = villages ? villages->GetName(body.Get<SI32>(0)) : nullptr;
    if (!village) return;
    const SI32 count = body.Get<SI32>(4);
    // a total that wraps or that no account could hold is no purchase: nothing shown
    SI64 total = 0;
    // The product is tested before its range: 3 shares at 4,000,000,000,000,000,000 do not fit 64
    // bits and end here, while 10 at 2,500 give 25,000, which goes on to the amount check.
    if (__builtin_mul_overflow(static_cast<SI64>(count), body.Get<SI64>(8), &total) || !cltMoney::IsAmount(total))
        return;
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(849), {village, count, total})) ShowNotifyText(*client, 850, text);
}

// ---- horses, teachers, paid services ----

cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    // Uniques are the server's numbers, and 0 or less names nobody. The unique is turned into the
    // client's own id, which must be valid too, so a character this client does not hold gives
    // null.
    if (!chars || unique <= 0) return nullptr;
    const SI32 id = chars->CharIdFromUnique(unique);
    return id > 0 && chars->IsValidCharId(id) ? chars->GetCharClient(id) : nullptr;
}

cltCharClient* OwnChar(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    return chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// The line break goes between lines and never at the end: adding A and then B gives A, a break, B.
// Null and empty texts are skipped, so they leave no blank line.
void AddLine(std::string& lines, const char* line) {
    if (!line || !line[0]) return;
    if (!lines.empty()) lines += "\r\n";
    lines += line;
}

// The limit counts bytes, without a terminator.
std::string Cut(std::string text, size_t most) {
    if (text.size() > most) text.resize(most);
    return text;
}

// The abilities in the order their lines are shown, with their rise texts (the fall text follows).
struct sHorseAbility {
    // A pointer to member lets one loop read the same ability from the old and the new horse.
    SI16 cltHorse::*value;
    SI32 riseText;
    SI32 motorcycleRiseText;
};
// The fall text is the rise text plus one: speed uses 1269 and 1270, or 9607 and 9608 for a
// motorcycle. A new ability needs two neighbouring texts in both sets.
constexpr sHorseAbility kHorseAbilities[] = {
    {&cltHorse::siSpeed, 1269, 9607},
    {&cltHorse::siStr, 1271, 9609},
    {&cltHorse::siDex, 1273, 9611},
    {&cltHorse::siMag, 1275, 9613},
};
constexpr SI16 kMotorcycle = 17;

// A kind without a case of its own gets the ordinary horse sound. That would include 0, no horse,
// which the caller rules out first.
const char* HungrySound(SI16 kind) {
    switch (kind) {
        case 5: return "SOUND_EFFECT_RUDOLF_HUNGRY";
        case 6:
        case 14:
        case 16: return "SOUND_EFFECT_TIGER_HUNGRY";
        case 9: return "SOUND_EFFECT_WOLF_HUNGRY";
        case 11: return "SOUND_EFFECT_GUMIHO_HUNGRY";
        case 13: return "SOUND_EFFECT_CAMEL_HUNGRY";
        case 15: return "SOUND_EFFECT_ELEPHANT_HUNGRY";
        case kMotorcycle: return "HORSEUNIQUE_MOTORCYCLE";  // a horse name, not a sound: plays nothing
        case 18: return "SOUND_EFFECT_FIREHATCH_HUNGRY";
        default: return "SOUND_EFFECT_HORSE_HUNGRY";
    }
}

// 226: the own horses; the rise and fall of the current horse's abilities over its balloon.
void OnHorseInfo(cltClient* client, const UI8* msg) {
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    cltPersonHorseInfo record;
    if (!person || !MsgView(msg).Read(0, &record)) return;
    // before points into the player's record, which the assignment below overwrites. The lines and
    // the change flag therefore have to be worked out before it; afterwards both pointers would
    // describe the new horse.
    const cltHorse* before = person->clHorseInfo.GetCurrentHorse();
    const cltHorse* after = record.GetCurrentHorse();
    const std::string lines = HorseAbilityLines(before, after);
    const bool changed = HorseChanged(before, after);
    person->clHorseInfo = record;
    client->ShowOwnBalloon(lines.c_str());
    // The sound goes with any current horse in the message, changed or not. A name that hashes to
    // 0 plays nothing.
    if (after && after->siHorseType != 0) {
        const SI32 sound = client->GetUniqueFromHash(HungrySound(after->siHorseType));
        if (sound) client->PlaySoundEffect(sound, 0, 0);
    }
    // The message decides the riding state: 1 mounts, and every other value dismounts.
    if (record.uiRiding == 1) me->RideHorse();
    else me->UnrideHorse();
    // changed looks at the horse's kind alone, so a rise in an ability appears in the balloon
    // without a redraw of the page.
    if (changed) RefreshHorsePage(client);
}

// 256: a character's current horse is gone.
void OnHorseRemoved(cltClient* client, const UI8* msg) {
    cltCharClient* who = CharOfUnique(client, MsgView(msg).Get<SI16>(0));
    cltHorse* horse = who && who->GetPersonInfo() ? who->GetPersonInfo()->clHorseInfo.GetCurrentHorse() : nullptr;
    // A record whose kind is 0 or less is already empty, so a repeated message does nothing.
    if (!horse || horse->siHorseType <= 0) return;
    // The rider gets off while the record still describes the horse; only then is the record wiped
    // and the character's child removed.
    who->UnrideHorse();
    horse->Init();
    who->DeleteChild();
    RefreshHorsePage(client);
}

// 258: a character changed its current horse.
void OnHorseChanged(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The character's unique stands at 104, behind the horse data, and not at 0 as in the
    // neighbouring messages. It ends at 106, the body size in the table.
    cltCharClient* who = CharOfUnique(client, body.Get<SI16>(104));
    if (!who || !who->GetPersonInfo()) return;
    who->DeleteChild();
    const SI16 index = body.Get<SI16>(0);
    // An index outside the horse slots keeps the old current horse, though the child is already
    // removed by then.
    if (index >= 0 && index < MAX_HORSE_PER_PERSON) who->GetPersonInfo()->clHorseInfo.siCurrentHorseIndex = index;
    if (who == OwnChar(client)) RefreshHorsePage(client);
}

// 7218: another character's horse kind; the player's own horses come with 226.
void OnCharHorseKind(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI16>(0));
    if (!who || who == OwnChar(client) || !who->GetPersonInfo()) return;
    const SI16 kind = body.Get<SI16>(2);
    cltHorse* horse = who->GetPersonInfo()->clHorseInfo.GetCurrentHorse();
    // A character without a current horse record counts as differing. The child is removed only on
    // a difference, so a repeat of the same kind leaves it as it is.
    const bool differs = !horse || horse->siHorseType != kind;
    if (horse) horse->siHorseType = kind;
    if (differs) who->DeleteChild();
    // Kind 0 means no horse, so the character must not stay mounted. Nothing here mounts it for
    // the other kinds.
    if (!horse || kind == 0) who->UnrideHorse();
}

// 245: a pupil's level in the notice window.
void OnPupilLevelUp(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    const MsgView body(msg);
    // The names are fixed fields of 20 bytes; the extra byte in each buffer is for the terminator.
    // The level follows them at 40.
    char pupil[21], mentor[21], text[512];
    body.Text(0, 20, pupil, sizeof pupil);
    body.Text(20, 20, mentor, sizeof mentor);
    const std::string level = std::to_string(body.Get<SI16>(40));
    // The arguments after the text are pairs of a placeholder's name and its value, so the text
    // may use them in any order.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(853), "user", pupil, "level", level.c_str(), "mentor", mentor);
    ShowNotifyText(*client, 854, text);
}

// 135: a list of the master dialog, at most twenty entries of those the body holds.
constexpr SI32 kMasterEntries = 20;
constexpr UI32 kMasterEntrySize = 56;
void OnMasterList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The count in the message is held to what the body can contain: a body of 172 bytes that
    // claims 10 entries has room for (172 - 4) / 56 = 3, so 3 are taken.
    const SI32 count = body.Count(body.Get<SI16>(2), 4, kMasterEntrySize, kMasterEntries);
    if (auto* masters = client->GetDialogAs<CNMasterDlg>(DLG_MASTER)) masters->SetList(body.Get<SI16>(0), body.Body() + 4, count);
}

// The NPC repair window, built when missing.
CNNPCRepairDlg* NPCRepairWindow(cltClient* client) {
    // Creation may leave no window of this type, so the result can still be null, and the callers
    // test it.
    if (!client->GetDialog(CNNPCRepairDlg::kIndex)) client->CreateInterface(CNNPCRepairDlg::kIndex, false);
    return client->GetDialogAs<CNNPCRepairDlg>(CNNPCRepairDlg::kIndex);
}

// 259: the money after a paid service, and what it was for.
void OnPaidService(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    // The balance is stored before the watch-mode test, so the record follows the server even when
    // no notice may be shown.
    person->clIP.siMoney = body.Get<SI64>(0);
    if (client->IsWatchMode()) return;
    const SI64 amount = body.Get<SI64>(8);
    char text[512] = {};
    char commas[64] = {};
    FormatNumberWithCommas(amount, commas, sizeof commas);
    SI32 title = 0;
    // Sets the notice's title and formats its text from one number; cases that need named
    // placeholders or the comma form fill both themselves.
    auto plain = [&](SI32 t, SI32 format, SI64 value) {
        title = t;
        FormatDataText(text, sizeof text, GetTxtFromMgr(format), {value});
    };
    // Cases 7, 16 and 17 negate the amount, so -500 reads as 500 in the notice; the other cases
    // show it with its sign.
    switch (body.Get<SI32>(16)) {
        case 6: plain(244, 1288, amount); break;
        case 7: plain(1289, 1290, -amount); break;
        case 8: plain(1291, 1292, amount); break;
        case 11: plain(1297, 1298, amount); break;
        case 12: plain(1299, 1300, amount); break;
        case 16:
            plain(1307, 1290, -amount);
            client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_REPAIR_SWORD"), 0, 0);
            // This case also reports in the repair window, which is built when missing.
            if (CNNPCRepairDlg* repair = NPCRepairWindow(client)) repair->ShowMessage(GetTxtFromMgr(1306));
            break;
        case 17: plain(1308, 1309, -amount); break;
        case 19:
            // An amount other than 0 is shown together with the level 20; with 0 the notice has a
            // text of its own that names only the 20.
            if (amount != 0) {
                title = 1310;
                FillTextTemplate(text, sizeof text, GetTxtFromMgr(1311), "level", "20", "money", commas);
            } else {
                plain(1312, 1313, SI64{20});
            }
            break;
        case 23:
            title = 6435;
            FormatDataText(text, sizeof text, GetTxtFromMgr(6436), {static_cast<const char*>(commas)});
            break;
        case 28: plain(7542, 7517, amount); break;
        case 29:
            title = 3966;
            FillTextTemplate(text, sizeof text, GetTxtFromMgr(8351), "money", commas);
            break;
        // An unknown reason gives no notice, but the balance set above stays.
        default: return;
    }
    ShowNotifyText(*client, title, text);
}

// 129: a hunt's reward in the notice window.
void OnHuntReward(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    const MsgView body(msg);
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const SI32 unique = body.Get<SI32>(28);
    const SI32 count = body.Get<SI32>(32);
    // An item without a known name leaves null, which becomes an empty string in the lines below
    // so that the format still gets text.
    const char* name = items && unique > 0 ? items->GetName(unique) : nullptr;
    std::string lines;
    char line[512];
    // A 1 at 36 selects a single line for the item and needs an item unique; any other value
    // selects the longer report with the rank, the reward and an extra figure.
    if (body.Get<UI8>(36) == 1) {
        if (unique <= 0) return;
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(10027), {name ? name : "", count})) AddLine(lines, line);
    } else {
        const SI16 rank = body.Get<SI16>(0);
        // The rank is sent from zero and shown from one: 0 appears as 1. A negative rank has no
        // line.
        if (rank >= 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(1331), {static_cast<SI32>(rank + 1)}))
            AddLine(lines, line);
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(1332),
                           {name ? name : "", count, body.Get<SI32>(8), body.Get<SI32>(12)}))
            AddLine(lines, line);
        const SI32 c = body.Get<SI32>(20);
        if (c != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(1333), {c})) AddLine(lines, line);
    }
    ShowNotifyText(*client, 1335, Cut(lines, 1023).c_str());
}

// 294: the weapon-skill dialog's result, of kind 0.
void OnWeaponSkillInfo(cltClient* client, const UI8* msg) {
    sMsgWeaponSkillPrice price;
    if (!MsgView(msg).Read(0, &price)) return;
    // the price goes on as its two 32-bit halves, low first
    const UI64 money = static_cast<UI64>(price.siPrice);
    // A price of 5,000,000,000 becomes 705,032,704 in the third value and 1 in the fourth, since 1
    // x 4,294,967,296 + 705,032,704 gives it back. Going through the unsigned type keeps the shift
    // free of sign bits.
    const SI32 values[6] = {price.siSkillUnique, price.siLevel, static_cast<SI32>(money & 0xFFFFFFFF),
                            static_cast<SI32>(money >> 32), 0, 0};
    WeaponSkillResult(client, values);
}

// 288: the empty dialog's result operation does nothing.
void OnEmptyDialogResult(cltClient*, const UI8*) {}

// 208: the teacher candidates with a person go to the open teacher window, whose list is rebuilt on
// its next tick; 206: the pupils to the open pupil window.
void OnTeacherList(cltClient* client, const UI8* msg) {
    UI8 candidates[kTeacherCandidates * kTeacherCandidateSize];
    // The reader packs the entries that have a person to the front of the buffer, so the loop
    // below needs no test of its own.
    const SI32 count = ReadTeacherCandidates(msg, candidates);
    auto* teacher = client->GetDialogAs<CNFatherDlg>(DLG_FATHER);
    if (!teacher) return;
    // The loop copies raw bytes into the struct, which is right only while its size equals that of
    // an entry in the message.
    static_assert(sizeof(sPersonIdName2) == kTeacherCandidateSize);
    for (SI32 i = 0; i < count; ++i) {
        sPersonIdName2 pupil;
        std::memcpy(static_cast<void*>(&pupil), candidates + static_cast<size_t>(i) * kTeacherCandidateSize, sizeof pupil);
        teacher->AddPupil(pupil);
    }
    teacher->MarkListChanged();
}

void OnPupilList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* pupil = client->GetDialogAs<CNChildDlg>(DLG_CHILD)) pupil->SetTeacherList(body.Body(), body.Size());
}

// 235: the own greeting (kind 0) or a master's (kind 1).
constexpr UI32 kGreetingText = 128;
void OnGreeting(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[21] = {}, text[kGreetingText + 1] = {};
    body.Text(2, 20, name, sizeof name);
    // The table asks for 22 bytes, which is up to the end of the name, so the greeting itself may
    // be shorter than its 128 bytes or absent.
    body.Text(22, kGreetingText, text, sizeof text);
    switch (body.Get<SI16>(0)) {
        case 0:
            if (auto* greeting = client->GetDialogAs<CNChangeGreetingDlg>(DLG_CHANGEGREETING))
                greeting->SetGreetingText(text);
            // The record takes the greeting even when the dialog is closed. A master's greeting,
            // kind 1, is only shown and never stored.
            if (cltPersonInfo* person = OwnPerson(client))
                CopyStringN(person->clBI.szText216, text, sizeof person->clBI.szText216);
            break;
        case 1:
            if (auto* masters = client->GetDialogAs<CNMasterDlg>(DLG_MASTER)) masters->ShowGreeting(name, text);
            break;
        default: break;
    }
}

// 313: the price of the repair asked, in the NPC repair window.
void OnNPCRepairPrice(cltClient* client, const UI8* msg) {
    if (CNNPCRepairDlg* repair = NPCRepairWindow(client)) repair->OnPrice(BodyOf(msg), SizeOf(msg));
}

// The status text of a quest record (unique and clear condition) read as a quest type.
bool QuestRecordText(cltClient* client, SI32 questType, const UI8* record, UI32 recordSize, char* out, SI32 size) {
    cltQuestManager* quests = MainManager<cltQuestManager>(client);
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharCommon* own = chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
    // Everything the text needs is tested at once, including a record shorter than
    // kQuestRecordSize, since the copy below takes that many bytes.
    if (!quests || !own || !record || recordSize < kQuestRecordSize || !out || size < 1) return false;
    cltQuestCommonInfo common;
    // The message carries only the first part of this struct; clearing it first gives the
    // remainder a defined value.
    common.Clear();
    std::memcpy(&common, record, kQuestRecordSize);
    out[0] = 0;
    // The text function takes a 16-bit size, so a larger buffer is reported as 32,767 and does not
    // turn negative. A text that comes out empty counts as failure.
    return quests->MakeStatusText(own, questType, common, out, static_cast<SI16>(std::min<SI32>(size, INT16_MAX))) &&
           out[0] != 0;
}

// 282: a quest's text in the second information window.
void OnQuestText(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[1024] = {};
    // The quest type comes from the message itself, and the record starts at 8. The subtraction is
    // unsigned and relies on the 8 bytes the table asks for; a record that is then too short is
    // refused by QuestRecordText.
    if (!QuestRecordText(client, body.Get<SI16>(0), body.Body() + 8, body.Size() - 8, text, sizeof text)) return;
    ShowPrint(client, DLG_ERRORPRINT1, GetTxtFromMgr(1341), text);
}

// 283: a quest cleared, with its reward.
void OnQuestReward(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltQuestReward reward;
    char clear[256] = {}, rewardText[256] = {}, text[1024] = {};
    // The body holds the quest record and then the reward. If either cannot be read there is no
    // notice at all, not one with half of its text.
    if (!body.Read(kQuestRecordSize, &reward) || !QuestClearText(client, body.Body(), body.Size(), clear, sizeof clear)) return;
    GetQuestRewardText(reward, rewardText, static_cast<SI16>(sizeof rewardText));
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(1433), {static_cast<const char*>(clear),
                                                                 static_cast<const char*>(rewardText)}))
        ShowNotifyText(*client, 1340, text);
}

// A quest's title by its unique; null when there is none.
const char* QuestTitle(cltClient* client, SI32 questUnique) {
    const cltQuestManager* quests = MainManager<cltQuestManager>(client);
    const cltQuestInfo* info = quests ? quests->GetQuestInfo(questUnique) : nullptr;
    // An empty title counts as no title, so callers need only test for null.
    return info && info->szTitle[0] ? info->szTitle : nullptr;
}

// 284: what a quest gave, line by line.
void OnRewardSummary(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 a = body.Get<SI32>(0), b = body.Get<SI32>(4), c = body.Get<SI32>(8);
    const SI32 index = body.Get<SI32>(100);
    std::string lines;
    char line[512];
    if (c != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(1336), {c})) AddLine(lines, line);
    // The two values share one line, shown when either is set: with 0 and 5 both appear. The value
    // at 8, tested above, has its own line before it.
    if ((a != 0 || b != 0) && FormatDataText(line, sizeof line, GetTxtFromMgr(1337), {a, b})) AddLine(lines, line);
    // A negative number means that no quest is named; 0 is still looked up.
    if (index >= 0)
        if (const char* name = QuestTitle(client, index))
            if (FormatDataText(line, sizeof line, GetTxtFromMgr(1338), {name})) AddLine(lines, line);
    // The byte at 104 adds one closing line for 1 or 2. It is the last byte read, hence the 105 in
    // the table.
    switch (body.Get<UI8>(104)) {
        case 1: AddLine(lines, GetTxtFromMgr(10198)); break;
        case 2: AddLine(lines, GetTxtFromMgr(10199)); break;
        default: break;
    }
    ShowNotifyText(*client, 1339, Cut(lines, 1023).c_str());
}

}  // namespace

// Reads the quest's unique from the first four bytes of the record and takes the type from the
// quest's own info, while OnQuestText gets the type from its message. The unique is copied out
// bytewise because the record may lie unaligned in the body. An unknown quest gives false, and out
// is checked in QuestRecordText.
bool QuestClearText(cltClient* client, const UI8* record, UI32 recordSize, char* out, SI32 size) {
    const cltQuestManager* quests = MainManager<cltQuestManager>(client);
    if (!quests || !record || recordSize < kQuestRecordSize) return false;
    SI32 unique = 0;
    std::memcpy(&unique, record, sizeof unique);
    const cltQuestInfo* info = quests->GetQuestInfo(unique);
    return info && QuestRecordText(client, info->siQuestType, record, recordSize, out, size);
}

namespace {

// The last column is the body size: the furthest byte a handler reads by itself, or the least size
// of the struct that its dialog checks. 129 reads a byte at 36 and so has 37. Handlers that read
// on without a check of their own, such as 5302, depend on this number, so it must grow with them.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_PRIVATETRADE, "GAMEMSG_RESPONSE_PRIVATETRADE", &OnTradeStart, sizeof(sPrivateTradeStartMsg)},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ASK, "GAMEMSG_RESPONSE_PRIVATETRADE_ASK", &OnTradeAsk, sizeof(sPrivateTradeAskNotice)},
    {GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL, "GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL", &OnTradeCancelled, 0},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM, "GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM",
     &OnOfferChangeBoth<&CNPrivateTradeBaseDlg::OnItemSet>, sPrivateTradeItemSetMsg::kMinSize},
    {GAMEMSG_RESPONSE_PRIVATETRADE_DELLIST, "GAMEMSG_RESPONSE_PRIVATETRADE_DELLIST",
     &OnOfferChangeBoth<&CNPrivateTradeBaseDlg::OnEntryRemoved>, sizeof(sPrivateTradeEntryMsg)},
    {GAMEMSG_RESPONSE_PRIVATETRADE_DELITEM, "GAMEMSG_RESPONSE_PRIVATETRADE_DELITEM",
     &OnOfferChangeBoth<&CNPrivateTradeBaseDlg::OnItemCleared>, sPrivateTradeEntryMsg::kMinSize},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE, "GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE",
     &OnOfferChangeBoth<&CNPrivateTradeBaseDlg::OnMoneySet>, sPrivateTradeMoneyMsg::kMinSize},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK, "GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK",
     &OnOfferChange<&CNPrivateTradeDlg::OnStockSet>, sPrivateTradeStockMsg::kMinSize},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ADDHOUSE, "GAMEMSG_RESPONSE_PRIVATETRADE_ADDHOUSE",
     &OnOfferChange<&CNPrivateTradeDlg::OnHouseSet>, sPrivateTradeHouseMsg::kMinSize},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ADDHORSE, "GAMEMSG_RESPONSE_PRIVATETRADE_ADDHORSE",
     &OnOfferChange<&CNPrivateTradeDlg::OnHorseSet>, sPrivateTradeHorseMsg::kMinSize},
    {GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT, "GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT",
     &OnAcceptChange<&CNPrivateTradeBaseDlg::OnAccepted>, 0},
    {GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_ME, "GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPTRESET",
     &OnAcceptChange<&CNPrivateTradeBaseDlg::OnAcceptCancelled>, 0},
    {GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT, "GAMEMSG_RESPONSE_PRIVATETRADE_OTHERACCEPT",
     &OnAcceptChange<&CNPrivateTradeBaseDlg::OnPartnerAccepted>, 0},
    {GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER, "GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT",
     &OnAcceptChange<&CNPrivateTradeBaseDlg::OnPartnerAcceptCancelled>, 0},
    {GAMEMSG_RESPONSE_PRIVATETRADE_END, "GAMEMSG_RESPONSE_PRIVATETRADE_END", &OnTradeEnd, 0},

    {5201, "GAMEMSG_RESPONSE_NPCTRADE_BUY", &OnShopResult, 4},
    {5203, "GAMEMSG_RESPONSE_NPCTRADE_SELL", &OnShopResult, 4},
    {GAMEMSG_RESPONSE_NPCGOODS, "GAMEMSG_RESPONSE_NPCGOODS", &OnNPCGoods, sizeof(sMsgNPCGoods)},
    {GAMEMSG_RESPONSE_INVESTMENTLIST, "GAMEMSG_RESPONSE_INVESTMENTLIST", &OnInvestmentList, 0},
    {GAMEMSG_RESPONSE_RPPOINT, "GAMEMSG_RESPONSE_RPPOINT", &OnRecommendPoints, kRPPointBody},
    {GAMEMSG_RESPONSE_RPBUY, "GAMEMSG_RESPONSE_RPBUY", &OnRecommendBuy, kRPBuyBody},
    {GAMEMSG_RESPONSE_RPLIST, "GAMEMSG_RESPONSE_RPLIST", &OnRecommendList, kRPListBody},
    {GAMEMSG_RESPONSE_RPCOUNTERS, "GAMEMSG_RESPONSE_RPCOUNTERS", &OnRecommendCounters, 16},
    {5302, "GAMEMSG_RESPONSE_MERCHANTBUYLIST", &OnMerchantBuyList, kBuyListSize},
    {5306, "GAMEMSG_RESPONSE_FOREIGNMERCHANTSELL", &OnForeignMerchantSold, 4 + sizeof(cltItem)},
    {GAMEMSG_RESPONSE_TRADEMERCHANTINFO, "GAMEMSG_RESPONSE_TRADEMERCHANTINFO", &OnTradeMerchantOffer,
     sizeof(sMsgTradeMerchantOffer)},
    {GAMEMSG_RESPONSE_TRADEMERCHANTSELL, "GAMEMSG_RESPONSE_TRADEMERCHANTSELL", &OnTradeMerchantSold,
     sizeof(sMsgTradeMerchantSold)},
    {GAMEMSG_RESPONSE_TRADEMERCHANTHORSEINFO, "GAMEMSG_RESPONSE_TRADEMERCHANTHORSEINFO", &OnHorsePrice,
     sizeof(sMsgHorsePrice)},
    {GAMEMSG_RESPONSE_TRADEMERCHANTHORSESELL, "GAMEMSG_RESPONSE_TRADEMERCHANTHORSESELL", &OnHorseSold,
     sizeof(sMsgHorsePrice)},
    {GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERINFO, "GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERINFO", &OnPotterPrice,
     sizeof(sMsgPotterPrice)},
    {GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERSELL, "GAMEMSG_RESPONSE_TRADEMERCHANTPOTTERSELL", &OnPotterSold,
     sizeof(sMsgPotterSold)},

    {5207, "GAMEMSG_RESPONSE_NPCPOSITION", &OnNPCPosition, 4},
    {5304, "GAMEMSG_RESPONSE_FOREIGNMERCHANTLIST", &OnForeignMerchantList, 6},
    {5319, "GAMEMSG_RESPONSE_STOCKDISTRIBUTION", &OnStockDistribution, 28},
    {5321, "GAMEMSG_RESPONSE_STOCKDISTRIBUTION_RESULT", &OnStockDistributionResult, 16},
    {226, "GAMEMSG_RESPONSE_HORSE_INFO", &OnHorseInfo, sizeof(cltPersonHorseInfo)},
    {256, "GAMEMSG_RESPONSE_HORSE_REMOVE", &OnHorseRemoved, 2},
    {258, "GAMEMSG_RESPONSE_HORSE_CHANGE", &OnHorseChanged, 106},
    {7218, "GAMEMSG_RESPONSE_CHAR_HORSEKIND", &OnCharHorseKind, 4},
    {245, "GAMEMSG_RESPONSE_PUPIL_LEVELUP", &OnPupilLevelUp, 42},
    {135, "GAMEMSG_RESPONSE_MASTER_LIST", &OnMasterList, 4},
    {259, "GAMEMSG_RESPONSE_PAID_SERVICE", &OnPaidService, 20},
    {129, "GAMEMSG_RESPONSE_HUNT_REWARD", &OnHuntReward, 37},
    {GAMEMSG_RESPONSE_WEAPONSKILLPRICE, "GAMEMSG_RESPONSE_WEAPONSKILL_INFO", &OnWeaponSkillInfo,
     sizeof(sMsgWeaponSkillPrice)},
    {288, "GAMEMSG_RESPONSE_EMPTYDLG_RESULT", &OnEmptyDialogResult, 3},
    {208, "GAMEMSG_RESPONSE_FATHER_LIST", &OnTeacherList, kTeacherListOffset + kTeacherCandidates * kTeacherCandidateSize},
    {206, "GAMEMSG_RESPONSE_CHILD_LIST", &OnPupilList, kTeacherListEntries * sizeof(sTwoNames)},
    {235, "GAMEMSG_RESPONSE_GREETING", &OnGreeting, 22},
    {GAMEMSG_RESPONSE_NPCREPAIR_INFO, "GAMEMSG_RESPONSE_NPCREPAIR_INFO", &OnNPCRepairPrice, sMsgNPCRepairPrice::kMinSize},
    {282, "GAMEMSG_RESPONSE_QUEST_TEXT", &OnQuestText, 8},
    {283, "GAMEMSG_RESPONSE_QUEST_REWARD", &OnQuestReward, kQuestRecordSize + sizeof(cltQuestReward)},
    {284, "GAMEMSG_RESPONSE_REWARD_SUMMARY", &OnRewardSummary, 105},
};

}  // namespace

ClientHandlerRows TradeHandlerRows() { return kRows; }

std::string HorseAbilityLines(const cltHorse* before, const cltHorse* after) {
    std::string lines;
    // Without a horse on both sides, or with an empty earlier record, there is nothing to compare
    // and the result is empty, so a first horse does not show its abilities as rises.
    if (!before || !after || before->siHorseType == 0) return lines;
    const bool motorcycle = before->siHorseType == kMotorcycle;
    for (const sHorseAbility& a : kHorseAbilities) {
        const SI32 rise = motorcycle ? a.motorcycleRiseText : a.riseText;
        // A speed that goes from 10 to 12 adds text 1269 and one from 12 to 10 adds 1270; an equal
        // value adds no line. The earlier horse decides whether the motorcycle texts are used.
        if (after->*a.value > before->*a.value) AddLine(lines, GetTxtFromMgr(rise));
        else if (after->*a.value < before->*a.value) AddLine(lines, GetTxtFromMgr(rise + 1));
    }
    return Cut(lines, 1023);
}

bool HorseChanged(const cltHorse* before, const cltHorse* after) {
    // Gaining or losing the current horse counts as a change; having none before and after does
    // not.
    if (!before || !after) return (before == nullptr) != (after == nullptr);
    return before->siHorseType != after->siHorseType;
}

std::vector<UI8> ReadNPCPlaces(const UI8* msg) {
    const MsgView body(msg);
    // The count is held to the bytes that follow offset 4, one for each place.
    const SI32 count = body.Count(body.Get<UI16>(2), 4, 1, 65535);
    std::vector<UI8> places;
    for (SI32 i = 0; i < count; ++i)
        if (const UI8 place = body.Get<UI8>(4 + static_cast<UI32>(i))) places.push_back(place);
    return places;
}

SI32 ReadForeignMerchantList(const UI8* msg, SI16* uniques, UI16* prices, SI32 capacity) {
    const MsgView body(msg);
    // The caller's arrays must hold capacity entries; the count is held to that and to what the
    // body contains.
    const SI32 count = body.Count(body.Get<SI16>(4), 6, 4, capacity);
    for (SI32 i = 0; i < count; ++i) {
        // An entry takes four bytes from offset 6, a signed unique and then an unsigned price:
        // entry 2 has its unique at 14 and its price at 16.
        uniques[i] = body.Get<SI16>(6 + 4 * static_cast<UI32>(i));
        prices[i] = body.Get<UI16>(8 + 4 * static_cast<UI32>(i));
    }
    return count;
}

SI32 ReadRecommendList(const UI8* msg, sMsgRPListEntry (&out)[kRPListEntries]) {
    const MsgView body(msg);
    SI32 count = 0;
    for (UI32 i = 0; i < static_cast<UI32>(kRPListEntries); ++i) {
        sMsgRPListEntry entry;
        // The first entry that does not fit in the body ends the list, as none after it could fit
        // either.
        if (!body.Read(kRPListOffset + i * sizeof entry, &entry)) break;
        // The name may fill its field without a terminator, so the last byte is forced to zero
        // before the name is used as a string.
        entry.szName[sizeof entry.szName - 1] = 0;
        // A nameless entry is skipped and the later ones move up, so out has no gaps. A value
        // below 1 is raised to 1 in those that are kept.
        if (!entry.szName[0]) continue;
        if (entry.siValue < 1) entry.siValue = 1;
        out[count++] = entry;
    }
    return count;
}

SI32 ReadTeacherCandidates(const UI8* msg, UI8 (&out)[kTeacherCandidates * kTeacherCandidateSize]) {
    const MsgView body(msg);
    SI32 count = 0;
    for (UI32 i = 0; i < static_cast<UI32>(kTeacherCandidates); ++i) {
        const UI32 at = kTeacherListOffset + i * kTeacherCandidateSize;
        // An entry starts with the person's id, and 0 or less marks an empty place. The search
        // goes on past it, since filled places may follow.
        if (!body.Has(at, kTeacherCandidateSize) || body.Get<SI32>(at) <= 0) continue;
        // The target is counted by count and not by i: with places 0 and 2 filled, the entries
        // land at 0 and 1 and the result is 2.
        body.Copy(at, out + count * kTeacherCandidateSize, kTeacherCandidateSize);
        ++count;
    }
    return count;
}
