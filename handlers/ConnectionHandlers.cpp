/*
 * Handles the messages about the link to the server and the world around the player: settings,
 * server time, leaving the game server, letters, presents, a person's details, and the answers for
 * merchant, house and roulette. Handlers read the body through MsgView and then either store
 * values in the client or build a text and hand it to a dialog, a notice or a message box. The
 * settings handlers share the client's uiWorldSetting bytes, each writing its own range. Helpers
 * that return strings build the game master's summary piece by piece. The table at the end links
 * message numbers to handlers, and ConnectionHandlerRows gives it out.
 */
#include "handlers/ConnectionHandlers.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltBulletManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/combat/cltSmokeManager.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/MsgView.h"
#include "common/protocol/SentBodies.h"
#include "common/records/FixedText.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/menus/games/CNRouletteGameDlg.h"
#include "dialogs/menus/letters/CNRecommendPersonDlg.h"
#include "dialogs/menus/present/CNPresentDlgs.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/people/CNPersonalInfoDlg.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexStructures.h"
#include "common/records/DialogIndexTrade.h"
#include "common/systems/cltLetterUnit.h"
#include "common/map/cltMapClient.h"

namespace {

constexpr SI32 kLetterQuestKind = 21;  // the clear condition a letter of kind 6 reports
constexpr SI16 kQuestLetterKind = 6;
constexpr SI32 kLetterTextSize = 1024;
// The summary of OnUserInfo joins many fields and several blocks of lines, so its buffer is far
// larger than those of the other texts here.
constexpr size_t kUserInfoTextSize = 51200;


// The second information window (151) with a title and a text.
void ShowErrorPrint1(cltClient* client, SI32 titleText, const char* text) {
    ShowPrint(client, DLG_ERRORPRINT1, GetTxtFromMgr(titleText), text);
}

void OnServerBusy(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    // Whatever non-zero value the server sends is stored as 1, so the field holds only 0 or 1.
    client->uiServerWatch = MsgView(msg).Get<UI8>(4) ? 1 : 0;
}

// Applied only for the client's own area code (and the run-time one when it is set).
void OnServerSettings(cltClient* client, const UI8* msg) {
    sMsgServerSettings s{};
    // Copies the length of the body as sent, not the size of the struct; the struct is zeroed
    // first, so anything beyond that length reads as 0.
    if (!MsgView(msg).Copy(0, &s, kServerSettingsBody)) return;
    // Both area checks come before the first write, so a message for another area leaves the
    // client's settings untouched. A run-time area code of 0 means none is set and is not
    // compared.
    if (s.siAreaCode != client->siMapDataAreaCode) return;
    if (client->siRunTimeAreaCode != 0 && s.siAreaCode != client->siRunTimeAreaCode) return;
    UI8* setting = client->uiWorldSetting;
    client->siWorldWord1 = s.siWorldWord1;
    client->uiWorldByte = s.uiWorldByte;
    // The settings are one byte array filled in pieces. Index 15 is not touched here, because
    // OnServerSetting15 owns it, and the eight bytes from 7 on can later be replaced by
    // OnServerSettings2.
    std::memcpy(setting, s.uiSetting0to5, sizeof s.uiSetting0to5);
    for (SI32 i = 0; i < 3; ++i) client->siServerNPCPriceRate[i] = s.siNPCPriceRate[i];
    std::memcpy(setting + 7, s.uiSetting7to14, sizeof s.uiSetting7to14);
    // the world value is the teacher level: the common logic's fourth tuning number and the
    // limit the teacher and pupil windows go by
    client->siTuning[cltCommonLogic::kTeacherLevelTuning] = s.siWorldValue;
    client->siPupilLevelLimit = s.siWorldValue;
    // Two settings travel in one 16-bit value, the low byte for index 16 and the high byte for 17:
    // 0x0201 gives 1 and 2.
    setting[16] = static_cast<UI8>(s.uiSetting16and17 & 0xFF);
    setting[17] = static_cast<UI8>(s.uiSetting16and17 >> 8);
    setting[18] = s.uiSetting18;
    std::memcpy(setting + 22, s.uiSetting22to25, sizeof s.uiSetting22to25);
    client->bSettingsReceived = true;
}

void OnServerSettings2(cltClient* client, const UI8* msg) {
    // Replaces indexes 7 to 14 in place. The characters' block masks are worked out again right
    // afterwards, so that they follow the new bytes.
    MsgView(msg).Copy(0, client->uiWorldSetting + 7, 8);
    if (auto* chars = MainManager<cltCharManager>(client)) chars->UpdateAllBlockMasks();
}

void OnServerSetting15(cltClient* client, const UI8* msg) { client->uiWorldSetting[15] = MsgView(msg).Get<UI8>(0); }

void OnServerTime(cltClient* client, const UI8* msg) {
    platform::SYSTEMTIME time{};
    // The clock is set only from a completely read time; a short message leaves the old one
    // running.
    if (MsgView(msg).Read(0, &time)) client->SetServerTime(time);
}

void OnGameReady(cltClient* client, const UI8*) {
    // Once frames are being counted, the message only renews the input stamp. Before the first
    // frame the stamp becomes 1, which is not zero, and the progress report goes to the server.
    if (client->uiFrame > 0) {
        client->uiInputStamp = client->CurrentClock;
        return;
    }
    client->uiInputStamp = 1;
    client->SendProgressReport("331");
}

// The stay on the game server ends. The reset runs whether or not the link still answered: a link
// already gone must not leave the client in the game. The login dialog follows 2,000 ms later by
// the pass clock.
void OnGameServerLeave(cltClient* client, const UI8*) {
    // Either session may already be gone, so each is checked by itself, and the steps below run in
    // both cases.
    if (NSession* game = client->GetGameSession()) game->Disconnect();
    if (NSession* front = client->GetFrontSession()) front->Disconnect();
    // 2.
    client->bPersonDataReady = false;
    client->uiPersonDataByte = 0;
    client->uiLinkByte[0] = 1;
    client->uiLinkByte[1] = 0;
    // 3.
    if (auto* smoke = MainManager<cltSmokeManager>(client)) smoke->ClearAll();
    // Effects go first, then the characters, then the maps, so that no effect outlasts the
    // characters and no character outlasts its map. Keep this order when another manager is added.
    if (auto* bullets = MainManager<cltBulletManager>(client)) bullets->ClearAll();
    if (auto* magic = MainManager<cltMagicManager>(client)) magic->ClearAll();
    if (auto* chars = MainManager<cltCharManager>(client)) chars->DeleteAllChars();
    if (auto* maps = MainManager<cltMapManager>(client)) {
        maps->DeleteAllMaps();
        // With the maps deleted, the current map must not go on naming one of them.
        maps->SetCurrentMap(0);
    }
    // The slots of the character list are emptied too, so the next login does not start with the
    // characters of this one.
    for (sCharSlotInfo& slot : client->clCharListInfo) slot.Init();
    // 4.
    if (CDialogBase* quest = client->GetDialog(DLG_NEWQUEST)) client->DestroyInterface(quest);
    // The quest window is closed by its own call, and the new-quest window is destroyed outright,
    // before the interface closes everything that is left.
    if (client->IsDialogShown(DLG_QUEST)) client->CloseDialog(DLG_QUEST);
    if (auto* ui = MainManager<CInterfaceMgr>(client)) ui->CloseAll();
    // The sound manager can exist without a device, so both are checked before the sounds are
    // stopped.
    if (auto* sound = MainManager<CSoundManager>(client))
        if (sound->GetDevice()) sound->GetDevice()->StopAll();
    if (auto* party = client->GetDialogAs<CNPartyDlg>(DLG_PARTY)) party->ClearMembers();
    // 5.
    client->StartLeaveReturn(client->CurrentClock);
}

void OnServerValues(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The two values arrive in different widths, 16 bits at offset 0 and one byte at 2, which
    // makes the 3 bytes its row asks for.
    client->siWorldValue[0] = body.Get<SI16>(0);
    client->siWorldValue[1] = body.Get<UI8>(2);
}

// A letter of kind 6 also reports the going letter quest whose parameter it names.
void OnLetter(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    const MsgView body(msg);
    char text[kLetterTextSize] = {};
    // A letter whose text cannot be made adds nothing to the list and plays no sound. The mail
    // mark below is set all the same, and the quest check still runs.
    if (cltLetterUnit(body.Body(), body.Size()).GetText(text, sizeof text)) {
        text[sizeof text - 1] = 0;
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_LETTER"), 0, 0);
        AddLetter(client, DLG_LETTER0, text, 0);
    }
    client->SetMailMark();
    if (body.Get<SI16>(0) != kQuestLetterKind) return;
    cltQuestManager* quests = MainManager<cltQuestManager>(client);
    cltQuestGoing going;
    // Fills the going quest when one with this clear condition is under way; without it there is
    // nothing to report.
    if (!quests || !quests->IsQuestGoing(PLAYER_CHAR_ID, kLetterQuestKind, &going)) return;
    // The letter must be the one the quest waits for: if the quest's first parameter is 7, only a
    // letter with 7 at offset 4 is reported.
    if (going.siPara1 != body.Get<SI16>(4)) return;
    const sMsgQuestProgress report{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                                   kLetterQuestKind, static_cast<SI16>(going.siPara1),
                                   static_cast<SI16>(going.siPara2)};
    // The client only reports the progress; nothing in the quest manager is changed here.
    cltMsg out = RequestMsg<GAMEMSG_REQUEST_QUEST_PROGRESS>(report);
    client->SendMsg(out);
}

void OnItemExpired(cltClient* client, const UI8* msg) {
    sMsgItemExpired e{};
    // Items with more than 2 days left bring no letter, so only the values 0, 1, 2 and the
    // negative ones go on.
    if (!MsgView(msg).Read(0, &e) || e.siDays > 2) return;
    const auto* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(e.siItemUnique) : nullptr;
    if (!name) return;
    char text[256];
    // A negative count takes text 5777 without a number. Otherwise the day is counted from one: 0
    // is shown as 1 and 2 as 3.
    const bool made = e.siDays < 0 ? FormatDataText(text, sizeof text, GetTxtFromMgr(5777), {name})
                                   : FormatDataText(text, sizeof text, GetTxtFromMgr(5776), {name, e.siDays + 1});
    if (made) AddLetter(client, DLG_LETTER0, text, 0);
}

// A text field of a received record, ended at the field's end when it has no end of its own.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    // The search for the end stops at the array's size, so a field filled to its last byte gives
    // all N characters and nothing behind it is read.
    return std::string(field, strnlen(field, N));
}

// The summons' lines "%s\r\n%d: %s", each kind by its name (its summon form's name when summons
// are kept apart); text 1287 without a summon.
std::string SummonLines(cltClient* client, const sMsgUserInfo& info) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    const bool separate = client->IsCountrySwitch(Switch_Summon_Separate);
    std::string lines;
    bool any = false;
    for (SI32 i = 0; i < 3; ++i) {
        const SI32 kind = info.GetSummonKind(i);
        // An empty or unknown slot is skipped but keeps its number: with slots 0 and 2 filled, the
        // lines begin with "1:" and "3:".
        if (!kinds || !kinds->IsValidKind(kind)) continue;
        const cltKindInfo* summonForm = separate ? kinds->GetSummonKindInfo(kind) : nullptr;
        // When summons are kept apart, a kind without a summon form gets an empty name rather than
        // its ordinary one. The line still appears, with its number alone.
        const char* name = separate ? (summonForm ? summonForm->GetName() : "") : kinds->GetName(kind);
        lines += "\r\n" + std::to_string(i + 1) + ": " + (name ? name : "");
        any = true;
    }
    return any ? lines : std::string(GetTxtFromMgr(1287));
}

std::string NumberText(SI32 textNumber, SI32 value) {
    char text[256];
    // When the text cannot be filled the result is an empty string, so the callers can join pieces
    // without checking each one.
    return FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {value}) ? text : "";
}

std::string GradeText(UI8 grade) {
    // Each grade is told as its number in text 5232, followed from grade 2 on by a second part:
    // grade 3 gives 5232 with 3, a space, and 5233 with 10. Grade 4 takes text 5234 for that part.
    // Grade 0 and those above 4 read text 1287.
    switch (grade) {
        case 1: return NumberText(5232, 1);
        case 2: return NumberText(5232, 2) + " " + NumberText(5233, 5);
        case 3: return NumberText(5232, 3) + " " + NumberText(5233, 10);
        case 4: return NumberText(5232, 4) + " " + NumberText(5234, 5);
        default: return GetTxtFromMgr(1287);
    }
}

std::string TextWith(SI32 textNumber, const std::string& value) {
    char text[512];
    // Like NumberText, it gives an empty string when the text cannot be made, so one failing line
    // is left out and the others stay.
    return FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), {value.c_str()}) ? text : "";
}

std::string ExtraLines(const sMsgUserInfo& info) {
    std::string lines;
    const SI32 first[] = {1287, 5287, 5234};
    // The array has entries for 0, 1 and 2 only. A higher value gets no first line and must not
    // reach the index.
    if (info.uiExtra < 3) lines = std::string(GetTxtFromMgr(first[info.uiExtra])) + "\r\n";
    return lines + TextWith(5288, FieldText(info.szText4551)) + TextWith(5289, FieldText(info.szText4575)) +
           TextWith(5290, FieldText(info.szText4286));
}

// A person's summary for a game master, on a map the client knows.
void OnUserInfo(cltClient* client, const UI8* msg) {
    sMsgUserInfo info;
    if (!MsgView(msg).Read(0, &info)) return;
    // A zero here is treated as "no such person": the game master gets notice 882 and no window
    // opens.
    if (info.siValue4488 == 0) {
        ShowNotifyText(*client, 882, GetTxtFromMgr(883));
        return;
    }
    const auto* maps = MainManager<cltMapManager>(client);
    const sMapInfo* mapInfo = maps ? maps->GetMapInfo(info.siMapIndex) : nullptr;
    // A map index this client does not know, or a map of type 0, ends the call without a notice.
    if (!mapInfo || mapInfo->siMapTypeUnique == 0) return;
    const auto* villages = MainManager<cltVillageManager>(client);
    const char* villageName = villages ? villages->GetName(info.siVillage) : nullptr;
    // A village that cannot be named reads text 1287; a name is cut to 49 characters.
    const std::string village = std::string(villageName ? villageName : GetTxtFromMgr(1287)).substr(0, 49);
    // These strings are held in named variables because the call below is given bare pointers into
    // them. Built inside the argument list of a helper, they could be gone before the text is
    // read.
    const std::string name = FieldText(info.szName), t4642 = FieldText(info.szText4642),
                      mapName = FieldText(mapInfo->szMapName), t4511 = FieldText(info.szText4511),
                      t4531 = FieldText(info.szText4531), t4599 = FieldText(info.szText4599),
                      t4619 = FieldText(info.szText4619), summons = SummonLines(client, info),
                      grade = GradeText(info.uiGrade), extra = ExtraLines(info);
    // The buffer is taken from the heap, since 50 KB is a lot for the stack, and starts out
    // zeroed.
    std::vector<char> text(kUserInfoTextSize);
    const SI32* v = info.siValue64;
    // The values are matched to the places in text 884 by their order, so this list and that text
    // can only be changed together. The second value is a fixed row of asterisks and not a field
    // of the message.
    FormatDataText(text.data(), text.size(), GetTxtFromMgr(884),
                   {name.c_str(), "************", info.siValue4488, static_cast<SI32>(info.siValue4492),
                    GetTxtFromMgr(info.uiFlag60 == 0 ? 886 : 885), t4642.c_str(), static_cast<SI32>(info.siValue4494),
                    info.siValue4496, info.siValue4500, v[0], v[1], v[2], v[3], v[4], v[5], mapName.c_str(),
                    static_cast<SI32>(info.siValue4506), static_cast<SI32>(info.siValue4508),
                    static_cast<SI32>(info.siValue4510), t4511.c_str(), t4531.c_str(), t4599.c_str(), t4619.c_str(),
                    static_cast<SI32>(info.siValue4640), summons.c_str(), village.c_str(), grade.c_str(),
                    extra.c_str(), ""});
    ShowErrorPrint1(client, 882, text.data());
}

// A person's 80 items as lines of their explanations, for a game master.
void OnUserItems(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Zero or a negative number at the start means there is no person to show, and the same notice
    // as in OnUserInfo appears.
    if (body.Get<SI32>(0) <= 0) {
        ShowNotifyText(*client, 882, GetTxtFromMgr(883));
        return;
    }
    auto* items = MainManager<cltItemManager>(client);
    char text[20480];
    size_t used = 0;
    text[0] = 0;
    for (SI32 i = 0; i < MAX_ITEM_PER_PERSON; ++i) {
        cltItem item;
        // Items lie one after another behind the first 4 bytes. The first one the message does not
        // hold in full ends the list, so a shorter message shows fewer lines.
        if (!body.Read(4 + static_cast<UI32>(i) * sizeof(cltItem), &item)) break;
        // Cleared for every item, so that without an item manager the line has just its number and
        // not the explanation before it.
        char explain[512] = {};
        if (items) items->GetExplain(&item, explain, 1, false, false, 0, true);
        const int n = std::snprintf(text + used, sizeof text - used, "%d:%s\r\n", i, explain);
        // snprintf returns the length it wanted, not what it wrote. If 100 bytes are left and the
        // line needs 120, the loop stops here: the text keeps a cut last line with a proper end,
        // and the offset never runs past the buffer.
        if (n < 0 || static_cast<size_t>(n) >= sizeof text - used) break;
        used += static_cast<size_t>(n);
    }
    ShowErrorPrint1(client, 882, text);
}


void PushBox(cltClient* client, CDialogBase* owner, SI32 titleText, const char* text, SI16 kind) {
    // The title comes by number and the text ready-made. The owner given here is the dialog that
    // the answer belongs to.
    sMsgBox box = {};
    box.Set(owner, GetTxtFromMgr(titleText), text, kind, 0);
    client->PushMsgBox(&box, nullptr, 0);
}

// What a foreign merchant paid, told through a message box the merchant dialog owns.
void OnMerchantResult(cltClient* client, const UI8* msg) {
    CDialogBase* merchant = client->GetDialog(DLG_FOREIGNMERCHANTNORMAL2);
    // The box needs the merchant dialog as its owner, so an answer that arrives after that dialog
    // is gone is dropped.
    if (!merchant) return;
    sMsgMerchantResult r{};
    if (!MsgView(msg).Copy(0, &r, kMerchantResultBody)) return;
    char text[512] = {};
    SI16 kind = MSGBOX_KIND_OKCANCEL;
    // Three outcomes. A result above 2, or 0 at 100 percent with money, takes a text chosen by
    // kind. A negative one takes text 5779 with an OK button alone. The rest name percent and
    // money: result 0 with 90 percent and 12000 money takes text 5778.
    if (r.siResult > 2 || (r.siResult == 0 && r.siPercent == 100 && r.siMoney != 0)) {
        SI32 number = 5780;
        // Only with this country switch on does the kind choose another text. Kinds other than 1,
        // 2 and 5 keep 5780.
        if (client->IsCountrySwitch(Switch_SellToForeignMerchant)) {
            if (r.siKind == 1) number = 7691;
            else if (r.siKind == 2) number = 7690;
            else if (r.siKind == 5) number = 7628;
        }
        // Text 5780 has no place for the money and is copied as it stands. Going through "%s"
        // keeps a percent sign inside it from being read as a format.
        if (number == 5780) std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(number));
        else FormatDataText(text, sizeof text, GetTxtFromMgr(number), {r.siMoney});
    } else if (r.siResult < 0) {
        std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(5779));
        kind = MSGBOX_KIND_OK;
    } else {
        char money[64] = {};
        FormatNumberWithCommas(r.siMoney, money, sizeof money);
        Text512 t;
        t.Copy(GetTxtFromMgr(5778));
        // This text marks its places by name instead of by order, so they may stand in any
        // sequence; the money is put in with its commas.
        t.Replace("#percent#", std::to_string(r.siPercent).c_str());
        t.Replace("#money#", money);
        std::snprintf(text, sizeof text, "%s", t.Get());
    }
    PushBox(client, merchant, 2205, text, kind);
}

// 7233, the answer to a recall: the house's monthly rent as one 64-bit value. The house dialog
// asks; its answer goes back to the house dialog.
void OnHouseAsk(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[256] = {};
    // The rent is read and formatted as 64 bits, so a sum beyond the 32-bit range is not cut.
    FormatDataText(text, sizeof text, GetTxtFromMgr(5833), {body.Get<SI64>(0)});
    PushBox(client, client->GetDialog(DLG_HOUSE), 5831, text, MSGBOX_KIND_OKCANCEL);
}

void OnMapObject(cltClient* client, const UI8* msg) {
    sMsgMapObject m{};
    if (!MsgView(msg).Read(0, &m)) return;
    auto* maps = MainManager<cltMapManager>(client);
    // The change counts only for the map the player is on. One for a map already left is dropped,
    // since its object numbers would hit other objects here.
    if (!maps || maps->GetCurrentMapIndex() != m.siMapIndex || !maps->GetCurrentMap()) return;
    if (cltMapClient* map = client->GetCurrentMapClient()) map->SetObjectState(m.siA, m.siB, m.siC, m.uiD);
}

void OnRoulette(cltClient* client, const UI8* msg) {
    sMsgRoulette r{};
    auto* roulette = client->GetDialogAs<CNRouletteGameDlg>(DLG_ROULETTEGAME);
    if (!roulette || !MsgView(msg).Read(0, &r)) return;
    SI16 numbers[CRouletteBoard::kDrawn] = {};
    // The record is raw bytes that are taken over as 16-bit numbers. If the count of drawn numbers
    // and the message's record ever differ in size, the build stops here instead of the copy
    // running over.
    static_assert(sizeof numbers == sizeof r.uiRecord);
    std::memcpy(numbers, r.uiRecord, sizeof numbers);
    roulette->SetResults(numbers);
}

void OnRecommendAsk(cltClient* client, const UI8*) {
    // In this service area the window is not offered at all, and the message has no effect.
    if (client->IsWhereServiceArea(ConstServiceArea_QZTChina)) return;
    if (auto* recommend = client->OpenDialogAs<CNRecommendPersonDlg>(DLG_RECOMMENDPERSON)) recommend->Open();
}

void OnRecommended(cltClient* client, const UI8* msg) {
    if (client->IsWatchMode()) return;
    char name[21] = {}, text[128] = {};
    MsgView(msg).Text(0, 20, name, sizeof name);
    FormatDataText(text, sizeof text, GetTxtFromMgr(1327), {name});
    ShowNotifyText(*client, 1328, text);
    // The window is looked up and not opened: if the player still has it up it closes, otherwise
    // the notice is all there is.
    if (auto* recommend = client->GetDialogAs<CNRecommendPersonDlg>(DLG_RECOMMENDPERSON)) recommend->Close();
}

void OnPresent(cltClient* client, const UI8* msg) {
    // Set before the body is read, so the mark appears even when the present itself cannot be
    // shown.
    client->SetMailMark();
    const MsgView body(msg);
    sMsgPresent p{};
    if (!body.Read(0, &p)) return;
    // the texts are kept terminated whatever the server filled in
    body.Text(6, sizeof p.szName - 1, p.szName, sizeof p.szName);
    body.Text(26, sizeof p.szText - 1, p.szText, sizeof p.szText);
    body.Text(226, sizeof p.szText2 - 1, p.szText2, sizeof p.szText2);
    char secondName[20] = {};  // its 20 bytes at 284, as far as the message holds them
    body.Text(284, sizeof secondName - 1, secondName, sizeof secondName);
    // Gifts and thanks go to different windows, and only the gift passes on its second text, its
    // values and the second name. A message of another kind leaves just the mail mark.
    if (p.siKind == PRESENT_KIND_GIFT) {
        if (auto* window = client->OpenDialogAs<CNGetPresentDlg>(DLG_GETPRESENT))
            window->AddPresent(p.siValue, p.szName, p.szText, p.szText2, p.siValue1, p.siValue2, secondName);
    } else if (p.siKind == PRESENT_KIND_THANKS) {
        if (auto* window = client->OpenDialogAs<CNThanksPresentDlg>(DLG_THANKSPRESENT0))
            window->AddNote(p.siValue, p.szName, p.szText);
    }
}


// A person's information, in the dialog's order; a guild without a name reads text 1287.
void OnPersonalInfo(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    // The view starts zeroed and is filled by fixed offsets, so each number here has to stay in
    // step with the layout of the message.
    sPersonalInfoView v{};
    b.Text(28, 20, v.szName, sizeof v.szName);
    b.Text(52, 20, v.szGuild, sizeof v.szGuild);
    // Either sign is enough for "no guild": a guild number of 0, even if a name was sent, or an
    // empty name.
    if (b.Get<SI32>(48) == 0 || !v.szGuild[0]) std::snprintf(v.szGuild, sizeof v.szGuild, "%s", GetTxtFromMgr(1287));
    const SI16 level = b.Get<SI16>(82);
    // The level is shown one lower than it is sent and never below 0: 10 becomes 9, while 1 and 0
    // both become 0.
    v.siLevel = level > 1 ? level - 1 : 0;
    v.siValue72 = b.Get<SI16>(72);
    v.siValue74 = b.Get<SI16>(74);
    v.siValue76 = b.Get<SI32>(76);
    v.siValue80 = b.Get<UI8>(80);
    b.Text(2, 26, v.szText2, sizeof v.szText2);
    v.siValue84 = b.Get<SI32>(84);
    v.siValue88 = b.Get<SI32>(88);
    v.siValue92 = b.Get<SI32>(92);
    b.Text(96, 128, v.szText96, sizeof v.szText96);
    v.siValue224 = b.Get<SI32>(224);
    v.siValue228 = b.Get<SI32>(228);
    b.Text(232, 20, v.szText232, sizeof v.szText232);
    v.siValue252 = b.Get<SI32>(252);
    b.Text(256, 16, v.szText256, sizeof v.szText256);
    v.siValue272 = b.Get<SI32>(272);
    // The dialog is opened last, when the whole view is ready, and gets it in one call.
    if (auto* dialog = client->OpenDialogAs<CNPersonalInfoDlg>(DLG_PERSONALINFO)) dialog->SetInfo(v);
}

// Takes messages the client knows but does nothing with. Their rows in the table give them a
// handler, and the body is not looked at.
void OnIgnored(cltClient*, const UI8*) {}

// As in the chat table, the last number is the length of the fixed part that the handler reads:
// OnServerBusy reads a byte at 4 and so asks for 5. Several message numbers share OnIgnored with a
// length of 0. To give one of them an effect, change both its handler and its length.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_SERVER_BUSY, "GAMEMSG_RESPONSE_SERVER_BUSY", &OnServerBusy, 5},
    {GAMEMSG_RESPONSE_SERVER_SETTINGS, "GAMEMSG_RESPONSE_SERVER_SETTINGS", &OnServerSettings, kServerSettingsBody},
    {GAMEMSG_RESPONSE_GAME_READY, "GAMEMSG_RESPONSE_GAME_READY", &OnGameReady, 0},
    {GAMEMSG_RESPONSE_GAMESERVER_LEAVE, "GAMEMSG_RESPONSE_GAMESERVER_LEAVE", &OnGameServerLeave, 0},
    {GAMEMSG_RESPONSE_SERVER_SETTINGS2, "GAMEMSG_RESPONSE_SERVER_SETTINGS2", &OnServerSettings2, 8},
    {GAMEMSG_RESPONSE_LETTER, "GAMEMSG_RESPONSE_LETTER", &OnLetter, 6},
    {GAMEMSG_RESPONSE_SERVER_TIME, "GAMEMSG_RESPONSE_SERVER_TIME", &OnServerTime, sizeof(platform::SYSTEMTIME)},
    {GAMEMSG_RESPONSE_USER_INFO, "GAMEMSG_RESPONSE_USER_INFO", &OnUserInfo, sizeof(sMsgUserInfo)},
    {GAMEMSG_RESPONSE_USER_ITEMS, "GAMEMSG_RESPONSE_USER_ITEMS", &OnUserItems, 4},
    {GAMEMSG_RESPONSE_ENCHANTOPTION, "GAMEMSG_RESPONSE_ENCHANTOPTION", &OnServerSetting15, 1},
    {GAMEMSG_RESPONSE_SERVER_VALUES, "GAMEMSG_RESPONSE_SERVER_VALUES", &OnServerValues, 3},
    {GAMEMSG_RESPONSE_ITEMEXPIRED, "GAMEMSG_RESPONSE_ITEMEXPIRED", &OnItemExpired, sizeof(sMsgItemExpired)},
    {GAMEMSG_RESPONSE_MERCHANT_RESULT, "GAMEMSG_RESPONSE_MERCHANT_RESULT", &OnMerchantResult, kMerchantResultBody},
    {GAMEMSG_RESPONSE_HOUSE_RENTFEE, "GAMEMSG_RESPONSE_HOUSE_RENTFEE", &OnHouseAsk, 8},
    {GAMEMSG_RESPONSE_MAP_OBJECT, "GAMEMSG_RESPONSE_MAP_OBJECT", &OnMapObject, sizeof(sMsgMapObject)},
    {GAMEMSG_RESPONSE_ROULETTE, "GAMEMSG_RESPONSE_ROULETTE", &OnRoulette, sizeof(sMsgRoulette)},
    {GAMEMSG_RESPONSE_RECOMMEND_ASK, "GAMEMSG_RESPONSE_RECOMMEND_ASK", &OnRecommendAsk, 0},
    {GAMEMSG_RESPONSE_RECOMMENDED, "GAMEMSG_RESPONSE_RECOMMENDED", &OnRecommended, 20},
    {GAMEMSG_RESPONSE_PRESENT, "GAMEMSG_RESPONSE_PRESENT", &OnPresent, sizeof(sMsgPresent)},
    {GAMEMSG_RESPONSE_PERSONAL_INFO, "GAMEMSG_RESPONSE_PERSONAL_INFO", &OnPersonalInfo, kPersonalInfoBody},
    {GAMEMSG_RESPONSE_IGNORED113, "GAMEMSG_RESPONSE_IGNORED113", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED132, "GAMEMSG_RESPONSE_IGNORED132", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED165, "GAMEMSG_RESPONSE_IGNORED165", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED167, "GAMEMSG_RESPONSE_IGNORED167", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED182, "GAMEMSG_RESPONSE_IGNORED182", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_TEACHERVALUE, "GAMEMSG_RESPONSE_TEACHERVALUE", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED261, "GAMEMSG_RESPONSE_IGNORED261", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED292, "GAMEMSG_RESPONSE_IGNORED292", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_EXCHANGEITEM, "GAMEMSG_RESPONSE_EXCHANGEITEM", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED322, "GAMEMSG_RESPONSE_IGNORED322", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED351, "GAMEMSG_RESPONSE_IGNORED351", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED7209, "GAMEMSG_RESPONSE_IGNORED7209", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED7318, "GAMEMSG_RESPONSE_IGNORED7318", &OnIgnored, 0},
};

}  // namespace

// The table is a constant of this file and lives as long as the program, so the caller may keep
// what it gets.
ClientHandlerRows ConnectionHandlerRows() { return kRows; }
