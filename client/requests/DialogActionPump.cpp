// The dialog action pump and the item-use failure reporter.
#include "client/requests/DialogActionPump.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/input/GameInput.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg5000RealEstate.h"
#include "common/protocol/Msg5200NPCShop.h"
#include "common/protocol/Msg5300Merchant.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7300WarResult.h"
#include "common/records/FixedText.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"

namespace {


// Takes the actions that dialogs have queued and turns them into requests to the game server. Run
// asks the sources in a fixed order; a source pops a record, checks it against the player's state,
// then sends a body or shows a refusal. Item actions from the inventory and the equipment page
// share the same handlers, with a flag telling which page they came from. Two tables turn refusal
// reasons into texts: UseRefusal for using an item and ShowItemUseFailure for wearing one.
constexpr SI32 kPlayerId = 1;
// Bytes of the item record copied into request bodies; it must not exceed the uiItem arrays it is
// read from.
constexpr size_t kItemSize = 84;
constexpr SI32 kEquipSlots = 15;   // positions 0 to 14
constexpr SI32 kWeaponSlot1 = 2;
constexpr SI32 kWeaponSlot2 = 8;
constexpr UI32 kBlockedTile = 6;   // collision bits 2 and 4
constexpr SI32 kMaterialType = ITEMTYPE_SCROLL;  // 37
constexpr SI32 kRepairSealMaxDurability = 60;
constexpr SI32 kWholeServerChatLevel = 20;
constexpr SI32 kRentLevel = 20;
constexpr SI32 kFailureLevelText = 90;  // "#level#" of the level refusals

// Sounds of the item manager's PlayItemSound.
enum : SI32 { ITEMSOUND_USE = 2, ITEMSOUND_REPAIR = 3, ITEMSOUND_MAKE = 4 };

// A request body written field by field, little-endian, unset bytes zero.
class cltBody {
public:
    // The argument's type decides how many bytes are written: SI32{1} takes four, an SI16 two.
    // Changing the type of a value passed here shifts all that follows in the body.
    template <class T>
    cltBody& Put(T value) {
        return Bytes(&value, sizeof value);
    }
    cltBody& Bytes(const void* bytes, size_t n) {
        // Compared with the room left rather than as a sum, so a large n cannot overflow. What
        // does not fit is left out whole and the size stays as it was.
        if (n > sizeof m_bytes - m_size) return *this;  // no body here comes near the capacity
        std::memcpy(m_bytes + m_size, bytes, n);
        m_size += n;
        return *this;
    }
    cltBody& Zero(size_t n) {
        // Moving the size on is enough, as the array starts zeroed and is written front to back.
        if (n <= sizeof m_bytes - m_size) m_size += n;
        return *this;
    }
    const UI8* Data() const { return m_bytes; }
    size_t Size() const { return m_size; }

private:
    UI8 m_bytes[256] = {};
    size_t m_size = 0;
};

SI16 Low16(SI32 v) { return static_cast<SI16>(v & 0xFFFF); }
// The action's copy of its item.
cltItem RecordItem(const sItemAction& a) {
    cltItem item;
    // Copies the raw bytes, so the result is the item as it was when the action was queued, not
    // what the slot holds now.
    std::memcpy(static_cast<void*>(&item), a.uiItem, sizeof a.uiItem);
    return item;
}
// RecordItem fills the item exactly only while both sizes agree.
static_assert(sizeof(cltItem) == sizeof(sItemAction::uiItem));
// An equip action packs two numbers into one: 0x00020005 gives position 2 here and 5 from Low16.
// An upper half of 0xFFFF comes out as -1.
SI16 High16(SI32 v) { return static_cast<SI16>((static_cast<UI32>(v) >> 16) & 0xFFFF); }

// Made anew for each call, so its pointers are looked up afresh. me, person and items may be null
// and level is then 0 without a character; handlers must test them or run behind PlayerAlive.
class cltPump {
public:
    explicit cltPump(cltClient& client)
        : c(client),
          me(MainManager<cltCharManager>(&client) ? MainManager<cltCharManager>(&client)->GetCharClient(kPlayerId) : nullptr),
          person(me ? me->GetPersonInfo() : nullptr),
          items(MainManager<cltItemManager>(&client)),
          level(me ? me->GetLevel() : 0) {}

    void Run();
    // The refusal of a use by the reason of the character's check.
    void UseRefusal(SI32 reason, bool equipmentPage);

private:
    // True also proves that me and person are not null, which Equip, Use, Drop and UseInPlace rely
    // on when they use them without a test.
    bool PlayerAlive() const { return me && person && me->GetLife() > 0; }
    template <class Face>
    Face* Dialog(SI16 index) const {
        return c.GetDialogFace<Face>(index);
    }

    // ---- outputs ----
    void Send(UI16 type, const cltBody& body) {
        c.SendBytes(type, body.Data(), body.Size());
    }
    void HeadText(SI32 text) {
        // The text goes to the chat lines, and is dropped when there is no cltScreenMsg.
        if (MainManager<cltScreenMsg>(&c)) c.PostChatLine(GetTxtFromMgr(text));
    }
    void Notice(SI32 title, const char* text) { ShowNotifyText(c, title, text); }
    void Notice(SI32 title, SI32 text) { Notice(title, GetTxtFromMgr(text)); }
    void Notice(SI32 title, SI32 text, const cltDataTextArg& arg) {
        char body[1024];
        // If the text cannot be formatted, no notice appears.
        if (!FormatDataText(body, sizeof body, GetTxtFromMgr(text), {arg})) return;
        Notice(title, body);
    }
    void FailureSound() { c.PlaySoundEffect(c.GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0); }
    // The arguments after the title choose the Notice overload: a text number, or a text number
    // with a value to fill in.
    template <class... A>
    void Fail(SI32 title, A... text) {
        FailureSound();
        Notice(title, text...);
    }
    void ItemSound(SI32 unique, SI32 action) {
        if (items) items->PlayItemSound(unique, action);
    }

    // ---- sources ----
    void Party();
    void Chat();
    void Whispers();
    void House();
    void NPCTrade();
    void PrivateTrade(const sPrivateTradeAction& a, bool enchantOnly);
    void Merchant();
    void Inventory();
    void Equipment();

    void ChatAction(const sChatAction& a);
    void ItemAction(const sItemAction& a, bool equipmentPage);
    void Equip(const sItemAction& a, bool equipmentPage);
    void Use(const sItemAction& a, bool equipmentPage);
    void RepairSeal(const sItemAction& a);
    void Drop(const sItemAction& a, bool equipmentPage);
    void SpecialUse(const sItemAction& a, bool second);
    void Apply(const sItemAction& a, bool equipmentPage);
    void UseInPlace(const sItemAction& a, bool equipmentPage);
    void Unseal(const sItemAction& a);
    bool WeaponChecks(SI32 pos, const cltItem& item, bool shopCheck);
    const cltItem* SlotItem(SI32 pos) const {
        // Null for a position outside the person's items, so callers need no range test of their
        // own.
        return person && pos >= 0 && pos < MAX_ITEM_PER_PERSON ? &person->clCharItem.clItem[pos] : nullptr;
    }

    cltClient& c;
    // Must stay declared before person and level: members are initialised in the order they are
    // declared, and both read it.
    cltCharClient* me;
    cltPersonInfo* person;
    cltItemManager* items;
    SI32 level;
};

// Party, chat and NPC trade run just with the interface switch on; the other sources run
// regardless. Most sources hand over one record a call, so a longer queue is worked off over
// several passes.
void cltPump::Run() {
    const bool interfaceSwitch = g_clClientSettings.bInterfaceSwitch;
    if (interfaceSwitch) Party();
    if (interfaceSwitch) Chat();
    Whispers();
    House();
    if (interfaceSwitch) NPCTrade();
    sPrivateTradeAction trade;
    if (auto* d = Dialog<cltPrivateTradeFace>(116); d && d->PopPendingRequest(&trade)) PrivateTrade(trade, false);
    // The enchant dialog shares the trade code, but with true here just its cancel request is
    // passed on.
    if (auto* d = Dialog<cltEnchantOtherFace>(206); d && d->TakeQueued(&trade)) PrivateTrade(trade, true);
    if (auto* d = Dialog<cltPrivateTradeFace>(121); d && d->PopPendingRequest(&trade)) PrivateTrade(trade, false);
    Merchant();
    Inventory();
    Equipment();
}

// 1.
void cltPump::Party() {
    auto* party = Dialog<cltPartyFace>(30);
    char line[sChatAction::kTextSize];
    if (party && party->PopChat(line, sizeof line)) c.SendChat(cltClient::CHATMODE_PARTY, line);
}

// 2.
void cltPump::Chat() {
    auto* chat = Dialog<cltChatFace>(195);
    sChatAction action;
    if (!chat || !chat->PopRequest(&action)) return;
    // The text is read as a string from here on, so it is ended by force first.
    action.szText[sizeof action.szText - 1] = 0;
    ChatAction(action);
}

void cltPump::ChatAction(const sChatAction& a) {
    const char* text = a.szText;
    // Without a character the channel is 0, and the two channel chats below are refused.
    const UI8 channel = me && person ? me->GetChatChannel() : 0;
    switch (a.siCode) {
        case CHATACTION_NORMAL: {
            // the ruler and the Hyungzo minister have the commands below level 100
            const UI8 post = person ? person->clBI.uiGRank : 0;
            if ((level >= 100 || post == 1 || post == 6) && text[0] == '/') {
                const char* word = text + 1;
                // The length of the first word is compared too: "/watch on" gives 5 and matches,
                // "/watcher" gives 7 and goes out as plain chat.
                const size_t n = std::strcspn(word, " ");
                // The level is tested again here, so the two posts admitted above do not get this
                // command below level 100. It returns before SendChat, so the command is not seen
                // as chat, unlike the viewer command below, which also goes out as text.
                if (n == 5 && std::strncmp(word, "watch", 5) == 0 && level >= 100) {
                    c.bWatchMode = !c.bWatchMode;
                    return;
                }
                if (n == 11 && std::strncmp(word, "questviewer", 11) == 0 && level >= 101 && !c.GetDialog(DLG_QUESTVIEWER))
                    c.CreateInterface(DLG_QUESTVIEWER, false);
            }
            c.SendChat(1, text);
            return;
        }
        case CHATACTION_CHANNEL3:
            if (channel == 1) c.SendChat(3, text);
            else Fail(1043, 1044);
            return;
        case CHATACTION_CHANNEL9:
            if (channel == 1) c.SendChat(9, text);
            else Fail(1049, 1044);
            return;
        case CHATACTION_WHOLESERVER: {
            const UI8 restricted = me ? me->GetRestrictionByte(0) : 0;
            const UI8 secondChat = me ? me->GetSecondChatByte() : 0;
            // The first test that fails picks the one refusal shown. Level 19 is refused, level 20
            // goes on to the restriction, the chat block and the second chat byte.
            if (level < kWholeServerChatLevel) Fail(1045, 1048, cltDataTextArg(kWholeServerChatLevel));
            else if (restricted == 1) Fail(1045, 1046);
            else if (g_clClientSettings.bChatBlock) Fail(1045, 1047);
            else if (secondChat == 1) Fail(1045, 8278);
            else c.SendChat(4, text);
            return;
        }
        case CHATACTION_VILLAGE:
            if (person && person->clBI.siHomeVillage != 0) c.SendChat(5, text);
            else Fail(1041, 1042);
            return;
        case CHATACTION_PARTY: {
            const auto* party = Dialog<cltPartyFace>(30);
            // An open party dialog is not enough: the player's own number must be among its
            // members.
            if (party && me && party->IsMember(me->GetCharUnique())) c.SendChat(10, text);
            else Fail(5584, 5585);
            return;
        }
        case CHATACTION_MODE11: c.SendChat(11, text); return;
        case CHATACTION_MODE12: c.SendChat(12, text); return;
        case CHATACTION_GUILD: {
            const UI8 status = person ? person->clBI.clGuild.uiStatus : 0;
            const UI8 grade = person ? person->clBI.clGuild.uiGrade : 0;
            // Status 0 and 3 are both refused, as is grade 0: status 1 with grade 2 sends, status
            // 3 with grade 2 does not.
            if (status != 0 && status != 3 && grade != 0) c.SendChat(13, text);
            else Fail(5556, 5557);
            return;
        }
        default: ReportError("a0874", "vc94:%d", static_cast<int>(a.siCode)); return;
    }
}

// 3.
void cltPump::Whispers() {
    cltPrivateChatManager* store = c.pclPrivateChatManager.get();
    sWhisperLine line;
    // Empties the store in one pass, where the other sources take one record.
    while (store && store->PopMessage(&line)) {
        line.szName[sizeof line.szName - 1] = 0;
        line.szText[sizeof line.szText - 1] = 0;
        cltBody body;
        // Both text fields go out at their full array size, so the body's length does not depend
        // on the text.
        body.Put(line.siPartner).Bytes(line.szName, sizeof line.szName).Bytes(line.szText, sizeof line.szText);
        Send(GAMEMSG_REQUEST_WHISPER, body);
    }
}

// 4.
void cltPump::House() {
    auto* house = Dialog<cltHouseFace>(185);
    UI8 r[kHouseActionSize];
    // A house record waits in its queue until the character can send it.
    if (!house || !PlayerAlive() || !house->PopRequest(r)) return;
    // Reads through memcpy because the record is a plain byte array with no promise of alignment.
    auto at32 = [&r](size_t offset) {
        SI32 v;
        std::memcpy(&v, r + offset, sizeof v);
        return v;
    };
    SI16 code;
    std::memcpy(&code, r, sizeof code);
    cltBody body;
    switch (code) {
        case HOUSEACTION_1514:
        case HOUSEACTION_1515:
            Send(code == HOUSEACTION_1514 ? MSG_HOUSE_1514 : MSG_HOUSE_1515, body.Bytes(r, sizeof r));
            return;
        case HOUSEACTION_RENT:
            if (level < kRentLevel) {
                Fail(1050, 1051, cltDataTextArg(kRentLevel));
                return;
            }
            // The body is 32 bytes: the value at offset 12, a fixed 1, the value at offset 16,
            // four zero bytes, and 16 bytes of the record from offset 104.
            body.Put(at32(12)).Put(SI32{1}).Put(at32(16)).Zero(4).Bytes(r + 104, 16);
            Send(MSG_HOUSE_RENT, body);
            return;
        case HOUSEACTION_1516:
            // Four 32-bit values of the record are cut to 16 bits each, making a body of 8 bytes.
            for (size_t offset : {4, 8, 12, 16}) body.Put(Low16(at32(offset)));
            Send(MSG_HOUSE_1516, body);
            return;
        default: ReportError("fds98n", "vcu3:%d", static_cast<int>(code)); return;
    }
}

// 5.
void cltPump::NPCTrade() {
    auto* trade = Dialog<cltNPCTrade1Face>(104);
    UI8 r[kNPCTradeActionSize];
    // The record is popped before the player is tested, so one queued while the character is dead
    // is dropped; a house record would wait instead.
    if (!trade || !trade->PopRequest(r) || !PlayerAlive()) return;
    SI16 code;
    std::memcpy(&code, r, sizeof code);  // the low 16 bits of the first value
    cltBody body;
    // The record is forwarded whole with its code still in front; the code here just picks the
    // message type.
    body.Bytes(r, sizeof r);
    if (code == NPCTRADEACTION_5200) Send(MSG_NPCTRADE_5200, body);
    else if (code == NPCTRADEACTION_5202) Send(MSG_NPCTRADE_5202, body);
    else ReportError("fdk9jfdc", "vc09873:%d", static_cast<int>(code));
}

// 6 to 8.
void cltPump::PrivateTrade(const sPrivateTradeAction& a, bool enchantOnly) {
    // The record has already left the dialog's queue, so other codes from the enchant dialog are
    // dropped.
    if (enchantOnly && a.siCode != 5000) return;
    cltBody body;
    // These three values open the body of each trade request; the cases below append to them.
    body.Put(a.siPartner).Put(a.siTradeB).Put(a.siTradeC);
    // Offsets count from the start of the action, whose bytes are read differently from code to
    // code. Reordering the fields of sPrivateTradeAction would change what is sent.
    auto at32 = [&a](size_t offset) {
        SI32 v;
        std::memcpy(&v, reinterpret_cast<const UI8*>(&a) + offset, sizeof v);
        return v;
    };
    UI16 type = 0;
    switch (a.siCode) {
        case 5000: type = GAMEMSG_REQUEST_PRIVATETRADE_CANCEL; break;
        case 5001:
            type = GAMEMSG_REQUEST_PRIVATETRADE_ADDITEM;
            body.Put(a.siPosition).Zero(2).Bytes(a.uiItem, kItemSize).Put(a.siCount);
            break;
        case 5002:
            type = GAMEMSG_REQUEST_PRIVATETRADE_DELLIST;
            body.Put(a.siPosition).Put(a.siValueE);
            break;
        case 5003:
            type = GAMEMSG_REQUEST_PRIVATETRADE_DELITEM;
            body.Put(a.siPosition).Zero(2).Bytes(a.uiItem, kItemSize);
            break;
        case 5004:
            type = GAMEMSG_REQUEST_PRIVATETRADE_SETPRICE;
            body.Put(at32(16)).Put(at32(20));
            break;
        case 5005:
        case 5006:
            // Both codes send the same two values and differ in the message type alone.
            type = a.siCode == 5005 ? GAMEMSG_REQUEST_PRIVATETRADE_SETSTOCK : GAMEMSG_REQUEST_PRIVATETRADE_SETHOUSE;
            body.Put(at32(12)).Put(at32(16));
            break;
        case 5007:
            // Returning here skips the Send at the end: with no current horse, or one of type 0,
            // no request goes out.
            if (const cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr; !horse || horse->siHorseType <= 0)
                return;
            type = GAMEMSG_REQUEST_PRIVATETRADE_SETHORSE;
            body.Put(at32(12));
            break;
        case 5050:
            type = GAMEMSG_REQUEST_PRIVATETRADE_ACCEPT;
            body.Put(at32(12));
            break;
        case 5055: type = GAMEMSG_REQUEST_PRIVATETRADE_CANCELACCEPT; break;
        default: return;  // codes outside the table are ignored
    }
    Send(type, body);
}

// 9.
void cltPump::Merchant() {
    auto* merchant = Dialog<cltForeignMerchantFace>(60);
    sMerchantAction a;
    // The command is taken before the player is tested, so a dead character's sale is dropped
    // rather than delayed.
    if (!merchant || !merchant->TakeQueuedCommand(&a) || !PlayerAlive()) return;
    if (a.siCode != MERCHANTACTION_SELL) {
        ReportError("235dg", "sdg43:%d", static_cast<int>(a.siCode));
        return;
    }
    // The grade comes from the item now in the slot, as the action is not asked for it; a position
    // outside the range sends 0.
    const cltItem* item = SlotItem(a.siPosition);
    const UI16 rare = item ? static_cast<UI16>(item->GetRareGrade()) : 0;  // bits 22 to 24
    cltBody body;
    body.Put(a.siP).Put(a.siPosition).Put(a.siR).Put(a.siS).Put(a.siT).Put(rare).Zero(2);
    Send(MSG_MERCHANT_SELL, body);
    cltQuestManager* quests = MainManager<cltQuestManager>(&c);
    cltQuestGoing going;
    constexpr SI32 kSellQuest = 25;
    // A sale also counts for a going quest of kind 25 when its first parameter equals the action's
    // siS. The progress request follows the sale request and has five 16-bit values, 10 bytes.
    if (quests && quests->IsQuestGoing(kPlayerId, kSellQuest, &going) && going.siPara1 == a.siS) {
        cltBody quest;
        quest.Put(static_cast<UI16>(going.siQuestType)).Put(static_cast<UI16>(going.siQuestUnique));
        quest.Put(static_cast<UI16>(kSellQuest));
        quest.Put(static_cast<UI16>(going.siPara1)).Put(static_cast<UI16>(going.siPara2));
        Send(GAMEMSG_REQUEST_QUEST_PROGRESS, quest);
    }
}

// 10.
void cltPump::Inventory() {
    sItemAction a;
    // The first of these dialogs with a waiting operation uses up the pass; the later ones keep
    // theirs. A dead player's operation is popped and dropped.
    for (SI16 index : {197, 238, 239, 240}) {
        auto* inventory = Dialog<cltNewInventoryFace>(index);
        if (!inventory || !inventory->PopOperation(&a)) continue;
        if (PlayerAlive()) ItemAction(a, false);
        return;
    }
}

// 11.
void cltPump::Equipment() {
    auto* equip = Dialog<cltCharStatusEquipFace>(198);
    sItemAction a;
    if (!equip || !equip->PopRequest(&a) || !PlayerAlive()) return;
    ItemAction(a, true);
}

// page is true for actions of the equipment page. Seal repair and the two special uses are
// accepted from the inventory alone; from the page they fall through to the error report, like
// unknown codes.
void cltPump::ItemAction(const sItemAction& a, bool page) {
    switch (a.siCode) {
        case ITEMACTION_EQUIP: Equip(a, page); return;
        case ITEMACTION_USE: Use(a, page); return;
        case ITEMACTION_DROP: Drop(a, page); return;
        case ITEMACTION_APPLY: Apply(a, page); return;
        case ITEMACTION_USEINPLACE: UseInPlace(a, page); return;
        case ITEMACTION_UNSEAL: Unseal(a); return;
        case ITEMACTION_REPAIRSEAL:
            if (!page) {
                RepairSeal(a);
                return;
            }
            break;
        case ITEMACTION_SPECIALUSE:
        case ITEMACTION_SPECIALUSE2:
            if (!page) {
                SpecialUse(a, a.siCode == ITEMACTION_SPECIALUSE2);
                return;
            }
            break;
        default: break;
    }
    ReportError("fds8y", "fd9j:%d", static_cast<int>(a.siCode));
}

// True lets the action go on; false means the player has been told why not. Positions other than
// the two weapon slots pass unchecked.
bool cltPump::WeaponChecks(SI32 pos, const cltItem& item, bool shopCheck) {
    if (pos != kWeaponSlot1 && pos != kWeaponSlot2) return true;
    // An open shop dialog blocks a weapon change from the inventory; the equipment page passes
    // false for shopCheck and skips this.
    if (shopCheck && c.GetDialog(DLG_PERSONALSHOPNEW)) {
        Notice(1074, 7215);
        return false;
    }
    SI32 skill = 0;
    // On failure the check hands back the number of the skill, which is used for the name in the
    // notice. Without a skill manager the name stays empty.
    if (me && person && !me->CheckWeaponSkill(pos, item, &skill)) {
        char name[64] = {};
        if (MainManager<cltSkillManager>(&c)) MainManager<cltSkillManager>(&c)->GetSkillName(skill, name);
        Notice(1076, 1077, cltDataTextArg(static_cast<const char*>(name)));
        return false;
    }
    return true;
}

// Positions 0 to 14 are worn slots and get the full wearing checks; higher ones skip them. The
// wearer is the player or one of the summons, which decides both the checks and the message sent.
void cltPump::Equip(const sItemAction& a, bool page) {
    const cltItem item = RecordItem(a);
    const SI16 unique = item.siUnique;
    const SI32 pos = High16(a.siValue);
    // the equipment page's summon selector picks the wearer (on the page itself for every position)
    const auto* equipPage = Dialog<cltCharStatusEquipFace>(198);
    SI32 selector = -1;
    // -1 stands for the player and 0 or more for a summon. From the inventory a move to position
    // 15 or above leaves it at -1; a value below -1 ends the action without a word.
    if (pos < kEquipSlots || page) selector = equipPage ? equipPage->GetSummonSelector() : -1;
    if (selector < -1) return;
    const sSummon* summon = selector >= 0 ? person->clSummonInfo.GetSummon(selector) : nullptr;
    // A selected summon that cannot be found counts as kind 0 in the position check.
    const SI32 wearerKind = selector >= 0 ? (summon ? summon->siKind : 0) : me->GetKind();
    if (!CheckEquipPos(items, &item, pos, wearerKind)) return;
    if (pos < kEquipSlots) {
        SI32 reason = 0;
        if (selector == -1) {
            if (!CheckCondition(items, unique, MainManager<cltCharManager>(&c), kPlayerId, &reason)) {
                c.ShowItemUseFailure(reason);
                return;
            }
        } else {
            if (!CanSummonEquipPos(pos, unique)) return;
            // This test must come before CanSummonEquip, so that the call gets a summon that
            // exists.
            if (!summon || summon->uiValueA != 1) {
                c.ShowItemUseFailure(14);
                return;
            }
            if (!items || !items->CanSummonEquip(MainManager<cltCharManager>(&c), kPlayerId, unique, summon, &item, &reason)) {
                c.ShowItemUseFailure(reason);
                return;
            }
        }
    }
    if (!WeaponChecks(pos, item, !page)) return;
    cltBody body;
    if (selector == -1) {
        body.Put(a.siValue);
        Send(MSG_EQUIP, body);
        return;
    }
    // Six bytes: selector 1 with siValue 0x00020005 sends 1, a zero byte, then 5 and 2 as 16-bit
    // values.
    body.Put(static_cast<UI8>(selector)).Zero(1).Put(Low16(a.siValue)).Put(static_cast<SI16>(pos));
    // Taking off a summon's item means a position of 15 or above chosen on the page; the body is
    // the same either way.
    Send(page && pos >= kEquipSlots ? MSG_SUMMON_UNEQUIP : MSG_SUMMON_EQUIP, body);
}

void cltPump::Use(const sItemAction& a, bool page) {
    const SI32 pos = a.siValue;
    cltItem item = RecordItem(a);
    SI32 reason = 0;
    // On failure reason tells which refusal UseRefusal shows; the checks after this one fail
    // without a text.
    if (!me->CheckUseItem(&item, &reason)) {
        UseRefusal(reason, page);
        return;
    }
    ItemSound(item.siUnique, ITEMSOUND_USE);
    const cltItemInfo* info = items ? items->GetItemInfo(item.siUnique) : nullptr;
    // The item must be known, have a type above 0 and carry the attribute that allows its use.
    if (!info || item.GetType(items) <= 0 || !(info->uiAtb & ITEMINFOATB_CANUSEITEM)) return;
    cltBody body;
    body.Put(static_cast<SI16>(pos)).Zero(2).Put(static_cast<SI32>(item.siUnique));
    Send(MSG_USEITEM, body);
}

// The order of the tests matters: on the equipment page reasons 15 to 19 and 22 to 24 are reported
// as errors before the table can show them, while 20 and 21 still get their notices. It does not
// touch me or person, so it also works without a character.
void cltPump::UseRefusal(SI32 reason, bool page) {
    if (reason == 0) {
        if (page) Notice(1078, 1079);
    } else if (page && ((reason >= 15 && reason <= 19) || (reason >= 22 && reason <= 24))) {
        ReportError("fds83nfd", "F334fdf:%d", static_cast<int>(reason));
    } else if (reason >= 1 && reason <= 6) {
        // Reasons 1 to 6 run in step with texts 1080 to 1085: reason 3 gives 1082.
        Notice(1078, 1080 + reason - 1);
    } else if (reason == 7) {
        if (MainManager<cltScreenMsg>(&c)) c.PostNotice(GetTxtFromMgr(1086));
    } else if (reason >= 8 && reason <= 12) {
        // Reasons 8 to 12 give texts 1087 to 1091: reason 10 gives 1089.
        Notice(1078, 1087 + reason - 8);
    } else {
        switch (reason) {
            case 13: Notice(1078, 5568); break;
            case 14: Notice(5608, 5609); break;
            case 15: Notice(1078, 6048); break;
            case 16: Notice(1078, 6050); break;
            case 17: HeadText(6451); break;
            case 18: Notice(1618, 7202); break;
            case 19: Notice(1078, 7208); break;
            case 20: Notice(449, 8772); break;
            case 21: Notice(449, 8773); break;
            case 22: HeadText(9830); break;
            case 23: HeadText(9831); break;
            case 24: HeadText(9851); break;
            default: ReportError("fds83nfd", "F334fdf:%d", static_cast<int>(reason)); break;
        }
    }
}

void cltPump::RepairSeal(const sItemAction& a) {
    const cltItem item = RecordItem(a);
    if (item.siUnique <= 0) return;
    if (!item.IsSealingType(items)) {
        Fail(1058, 1059);
        return;
    }
    const SI32 maximum = item.GetMaxDurability(items);
    // An item at full durability has nothing to repair and is refused before the limit on the
    // maximum is looked at.
    if (static_cast<SI32>(item.GetDurabilityBits()) == maximum) {
        Fail(1058, 1060);
        return;
    }
    // A maximum of 60 is refused, 61 passes. The limit is also the number shown in the text.
    if (maximum <= kRepairSealMaxDurability) {
        Fail(1058, 1061, cltDataTextArg(kRepairSealMaxDurability));
        return;
    }
    ItemSound(item.siUnique, ITEMSOUND_REPAIR);
    cltBody body;
    body.Put(a.siValue).Bytes(a.uiItem, kItemSize);
    Send(MSG_REPAIRSEAL, body);
}

void cltPump::Drop(const sItemAction& a, bool page) {
    // Set before the checks, so it is on even when the drop is refused.
    c.GetGameInput().bDropLatch = true;
    const cltMapCommon* map = MainManager<cltMapManager>(&c) ? MainManager<cltMapManager>(&c)->GetCurrentMap() : nullptr;
    const SI32 x = me->GetX(), y = me->GetY();
    if (!map || !map->IsInMap(x, y)) HeadText(1056);
    if (!map || map->GetCollision(x, y, kBlockedTile)) {
        HeadText(1057);
        return;
    }
    const cltItem item = RecordItem(a);
    // With this country switch an inventory drop opens the destroy dialog with the item and sends
    // nothing from here; a drop from the equipment page still goes to the server.
    if (!page && c.IsCountrySwitch(Switch_DestroyDropItem)) {
        if (!c.GetDialog(DLG_DESTROYITEM)) c.CreateInterface(DLG_DESTROYITEM, false);
        // Looked up after the creation above, so a dialog made just now gets the item too, and one
        // already open gets the new item.
        if (auto* destroy = Dialog<cltDestroyItemFace>(342)) destroy->SetItem(a.siValue, a.uiItem);
        return;
    }
    cltBody body;
    body.Put(a.siValue).Bytes(a.uiItem, kItemSize);
    // The body is the same for both; an enchanted item differs in its message type.
    Send(item.IsEnchanted(items) ? MSG_DROP_ENCHANTED : MSG_DROP, body);
}

void cltPump::SpecialUse(const sItemAction& a, bool second) {
    // the making state, which the server's answer 302 sets: one making or enchanting at a time
    if (me && me->uiFormByte > 0) {
        Notice(5893, second ? 8415 : 8416);
        return;
    }
    const SI16 unique = Low16(a.siValue);
    cltBody body;
    body.Put(unique).Put(Low16(a.siValue8));
    if (second) {
        const auto* enchant = Dialog<cltEnchantOtherFace>(206);
        body.Put(enchant ? Low16(enchant->GetPartnerId()) : SI16{0});
        body.Put(items ? items->GetItemValueByte(unique) : static_cast<UI8>(unique != 0 ? 101 : 0)).Zero(1);
    } else {
        const UI8 useKind = items ? items->GetUseKind(unique) : static_cast<UI8>(unique != 0);
        // The two zero bytes fill the place where the other form carries the partner, so the use
        // kind sits at offset 6 in this 8-byte body.
        body.Zero(2).Put(useKind).Zero(1);
    }
    Send(second ? MSG_USEITEM_SPECIAL2 : MSG_USEITEM_SPECIAL, body);
    ItemSound(unique, ITEMSOUND_MAKE);
}

void cltPump::Apply(const sItemAction& a, bool page) {
    const SI16 material = Low16(a.siValue12);
    const cltItemInfo* info = items ? items->GetItemInfo(material) : nullptr;
    // A missing item manager or unknown material leaves info null and is refused here, so items
    // can be used without a test below.
    if (!info || info->siType != kMaterialType) {
        Fail(1052, 1053);
        return;
    }
    const cltItem item = RecordItem(a);
    // An action with item number 0 skips the attribute test; any other item needs the lowest
    // attribute bit set.
    if (item.siUnique != 0 && !(items->GetItemAtb(item.siUnique) & 1)) {
        Fail(1052, 1054);
        return;
    }
    if (page) return;  // the equipment page validates and sends nothing
    // the material's durability cost
    if (static_cast<SI32>(item.GetDurabilityBits()) <= info->siUseValue6) {
        // Equality is refused as well: at a cost of 5, an item with 5 left fails and one with 6
        // passes.
        Fail(1052, 1055);
        return;
    }
    cltBody body;
    // The body is 92 bytes: three 16-bit numbers, two zero bytes that bring the item to offset 8,
    // and the 84 bytes of the item.
    body.Put(Low16(a.siValue)).Put(material).Put(Low16(a.siValue8)).Zero(2).Bytes(a.uiItem, kItemSize);
    Send(MSG_APPLY, body);
}

// Follows Equip for the player alone: no summon can be the wearer, and the position is checked
// against the character's own kind. Positions of 15 and above skip the wearing condition.
void cltPump::UseInPlace(const sItemAction& a, bool page) {
    const cltItem item = RecordItem(a);
    const SI16 unique = item.siUnique;
    const SI32 pos = High16(a.siValue);
    if (!CheckEquipPos(items, &item, pos, me->GetKind())) return;
    SI32 reason = 0;
    if (pos < kEquipSlots && !CheckCondition(items, unique, MainManager<cltCharManager>(&c), kPlayerId, &reason)) {
        c.ShowItemUseFailure(reason);
        return;
    }
    if (!WeaponChecks(pos, item, !page)) return;
    cltBody body;
    body.Put(a.siValue);
    Send(MSG_USEINPLACE, body);
}

void cltPump::Unseal(const sItemAction& a) {
    const cltItem item = RecordItem(a);
    if (item.siUnique <= 0) return;
    // A refusal here gives just the failure sound, with no notice.
    if (!item.IsNotEnchanted(items)) {
        FailureSound();
        return;
    }
    ItemSound(item.siUnique, ITEMSOUND_REPAIR);
    cltBody body;
    body.Put(a.siValue).Bytes(a.uiItem, kItemSize);
    Send(MSG_UNSEAL, body);
}

}  // namespace

// Null does nothing. The pump lives for this one call, so no pointer to the character or its
// records is kept between passes.
void RunDialogActionPump(cltClient* client) {
    if (!client) return;
    cltPump(*client).Run();
}

void ShowNotifyText(cltClient& client, SI32 titleText, const char* text) {
    // If the dialog cannot be opened, the text is dropped.
    if (auto* notify = client.OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG))
        notify->ShowText(GetTxtFromMgr(titleText), text);
}

void ShowItemUseRefusal(cltClient* client, SI32 reason, bool equipmentPage) {
    if (client) cltPump(*client).UseRefusal(reason, equipmentPage);
}

// Has its own numbering of reasons, apart from that of UseRefusal: reason 14 shows text 8641 here
// and 5609 there. The two must not be given each other's reasons.
void cltClient::ShowItemUseFailure(SI32 reason) {
    auto head = [this](SI32 text) {
        if (MainManager<cltScreenMsg>(this)) PostChatLine(GetTxtFromMgr(text));
    };
    auto notice = [this](SI32 title, const char* text) { ShowNotifyText(*this, title, text); };
    // Reasons 1 to 9 give texts 1062 to 1070: reason 4 gives 1065.
    if (reason >= 1 && reason <= 9) head(1062 + reason - 1);
    else if (reason == 10) head(1072);
    else if (reason == 13) head(1071);
    else if (reason == 15) head(8646);
    else if (reason == 11 || reason == 12) {
        Text256 text;
        text.Copy(GetTxtFromMgr(1073));
        // The level shown is the fixed 90, whatever item was refused.
        text.Replace("#level#", std::to_string(kFailureLevelText).c_str());
        notice(1074, text.Get());
    } else if (reason == 14) notice(1074, GetTxtFromMgr(8641));
    else if (reason == 16) notice(1074, GetTxtFromMgr(8653));
    else notice(1074, GetTxtFromMgr(1075));
}
