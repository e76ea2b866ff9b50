/*
 * Turns the server's result codes into notices, head lines, chat lines, sounds and dialog changes.
 * Two messages enter through kRows, one with four numbers (kind, code and two parameters) and one
 * with a code and three texts. For kind 0 the code is searched in the sorted table kResponses, and
 * RunEntry either shows the row's texts itself or calls the Response function of that number;
 * another known kind hands the code to the manager of that kind. Text results go straight to the
 * switch in RunCharValue. Texts are looked up by number, and a result whose text does not exist is
 * mostly dropped without a word, so the helpers below test for null before they play a sound or
 * show anything.
 */
#include "handlers/ResponseHandlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/frame/ClientFrame.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100ResponseText.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/HelperDialogs.h"
#include "dialogs/mall/events/NamingDialogs.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/quest/summon/CNMudangDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/present/CNTreasureBoxDlg.h"
#include "dialogs/quest/boxes/CNOpenBigItemBoxDlg.h"
#include "dialogs/trade/gathering/CNGatheringWorkDlg.h"
#include "dialogs/trade/make/CNManufactureNPCDlg.h"
#include "dialogs/trade/merchants/CNWennyManDlg.h"
#include "dialogs/mall/itemmall/ItemMallStorage.h"
#include "dialogs/mall/gacha/GachaMachine.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"
#include "dialogs/quest/events/CNMonsterAttackEventDlg.h"
#include "dialogs/quest/events/CNServerEventBonusDlg.h"
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"
#include "handlers/HandlerDialogs.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"

namespace {

// The colour of a head line when the caller names none. Its three colour bytes are equal, so it is
// the same grey in whichever order they are read.
constexpr UI32 kHeadGrey = 0xDCDCDC;
constexpr const char* kFail = "SOUND_EFFECT_FAILURE";
constexpr const char* kSucc = "SOUND_EFFECT_SUCCESS";
// How long code 1600 stays quiet after it has shown its notice: 30000 ms is half a minute.
constexpr UI32 kBusyNoticeMs = 30000;

using Value = sShort4;  // kind, code, para1, para2
// What the two parameters mean depends on the code alone. Para1 is an item in 1700 but a level in
// 30013, where the item is in Para2, so look at the order in each function before reusing one.
SI32 Para1(const Value& v) { return v.siThird; }
SI32 Para2(const Value& v) { return v.siFourth; }

// ---- the ways a result shows ----

// A text of the text manager, null when it has none (the entry then shows nothing).
const char* Txt(SI32 number) {
    // The text manager is keyed by strings, so number 221 is looked up as "221".
    const std::string key = std::to_string(number);
    return g_clTextMgr.GetText(key.c_str());
}

// A null name plays nothing. Table rows and the default arguments below use that for results
// without a sound.
void Sound(cltClient* client, const char* name) {
    if (name) client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0);
}

void Notify(cltClient* client, const char* title, const char* text) {
    ShowNotify(client, title, text);
}

// Title and text by number: both must exist before the sound plays.
bool NotifyTexts(cltClient* client, SI32 title, SI32 text, const char* sound = nullptr) {
    const char* t = Txt(title);
    const char* m = Txt(text);
    // The result tells the caller whether the notice was really shown. 1530 and 9208 take their
    // follow-up step only on true.
    if (!t || !m) return false;
    Sound(client, sound);
    Notify(client, t, m);
    return true;
}

// A title by number over a text made by the caller.
void NotifyTitled(cltClient* client, SI32 title, const char* text, const char* sound = nullptr) {
    const char* t = Txt(title);
    // Only null stops the notice here. An empty text passes, which is how 21005 shows a title with
    // nothing under it.
    if (!t || !text) return;
    Sound(client, sound);
    Notify(client, t, text);
}

// The message text's format filled with the arguments; false when the text is missing or refuses them.
template <size_t N>
bool Format(char (&out)[N], SI32 text, std::initializer_list<cltDataTextArg> args) {
    const char* format = Txt(text);
    // On false the buffer holds nothing to rely on, so callers leave before they use it. Taking
    // the array by reference lets N follow the buffer's real size.
    return format && FormatDataText(out, N, format, args);
}

// The title is tested and the text formatted before anything is heard; NotifyTitled then looks the
// title up again and plays the sound. A result with a missing title or with arguments the format
// refuses therefore stays silent as well as invisible.
void NotifyFormatted(cltClient* client, SI32 title, SI32 text, std::initializer_list<cltDataTextArg> args,
                     const char* sound = nullptr) {
    char buffer[512];
    if (!Txt(title) || !Format(buffer, text, args)) return;
    NotifyTitled(client, title, buffer, sound);
}

// The notice window kept in front of the other dialogs.
void KeepNoticeOnTop(cltClient* client) {
    // Acts on the notice dialog as it stands, so it has to come after the notice is shown; with no
    // such dialog it does nothing.
    if (CDialogBase* notify = client->GetDialog(DLG_NOTIFYMSG)) notify->SetTopMost(true);
}

void Head(cltClient* client, const char* text, UI32 colour = kHeadGrey) {
    // Null and empty texts end here, so callers can pass the result of Txt without testing it.
    if (!text || !*text) return;
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(text, nullptr, colour, 0);
}
// The personal line with the separate-notice switch on, else the head-chat line.
void PersonalOrHead(cltClient* client, const char* text) {
    if (!text || !*text) return;
    cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    if (head && client->IsCountrySwitch(Switch_Notice_Separate)) head->SetPersonalMsg(text);
    else Head(client, text);
}

// A two-button box under the notice window with its return data.
void Box(cltClient* client, const char* title, const char* text, SI16 kind, SI16 number, const UI8* data = nullptr,
         SI32 length = 0, SI32 owner = DLG_NOTIFYMSG) {
    // Title and text may come straight from Txt, since a null in either drops the box. The data
    // bytes are handed over together with the box; most callers have none and leave them null with
    // length 0.
    if (!title || !text) return;
    sMsgBox box{};
    box.Set(client->GetDialog(owner), title, text, kind, number);
    client->PushMsgBox(&box, data, length);
}

// Gives null for a missing manager, for a number of 0 or less and for an empty name alike. Callers
// need a single test to choose between the text that names the item and the plain one.
const char* ItemName(cltClient* client, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items && unique > 0 ? items->GetName(unique) : nullptr;
    return name && *name ? name : nullptr;
}
const char* KindName(cltClient* client, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    const char* name = kinds && kind > 0 ? kinds->GetName(kind) : nullptr;
    return name && *name ? name : nullptr;
}
// The player's own character is found under the fixed id PLAYER_CHAR_ID, not under the unique
// number the server uses for him. It can be null, so each caller tests it.
cltCharClient* Me(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
// The string must live until the call that takes its c_str() has returned. That is why callers
// keep it in a named local; the temporary in 32003 lasts just to the end of its own statement.
std::string Decimal(SI32 value) { return std::to_string(value); }

void Chat8(cltClient* client, const char* text) {
    if (text && *text) client->SendChat(cltClient::CHATMODE_UNMUTED, text);
}

// ---- the dialogs these results reach; a NotBuilt stub stands for one not built yet ----
bool HasDialog(cltClient* client, SI32 index) { return client->GetDialog(index) != nullptr; }
// Asks first whether the dialog is shown, so a result may close a window the player has already
// closed himself.
void CloseIfOpen(cltClient* client, SI32 index) {
    if (client->IsDialogShown(index)) client->CloseDialog(index);
}
// The big box opened nothing: the opened empty box shows.
void BigItemBoxReset(cltClient* client) {
    if (auto* box = client->GetDialogAs<CNOpenBigItemBoxDlg>(DLG_OPENBIGITEMBOX)) box->ShowResult(0, 0);
}
void MudangText(cltClient* client, const char* text) {
    if (auto* shaman = client->GetDialogAs<CNMudangDlg>(CNMudangDlg::kIndex)) shaman->SetMessage(text);
}
void GachaState(cltClient* client, SI16 state) {
    if (auto* gacha = client->GetDialogAs<CNGachaDlg>(CNGachaDlg::kIndex)) gacha->SetState(state);
}
void SpaceBoxExplain(cltClient* client, SI32 kind) {
    if (auto* box = client->GetDialogAs<CNSpaceBoxDlg>(CNSpaceBoxDlg::kIndex)) box->SetExplain(kind);
}
// The main information book, built when missing, at its village tab.
void InfoParentRefresh(cltClient* client) {
    // The book is created before the typed lookup, so the next line finds the new one. The null
    // test there covers a creation that gave nothing.
    if (!client->GetDialog(CNInfoParentDlg::kMainIndex)) client->CreateInterface(CNInfoParentDlg::kMainIndex, true);
    if (auto* book = client->GetDialogAs<CNInfoParentDlg>(CNInfoParentDlg::kMainIndex)) book->ShowVillages();
}
// The server event's bonus panel, built when missing.
CNServerEventBonusDlg* ServerEventBonus(cltClient* client) {
    return client->OpenDialogAs<CNServerEventBonusDlg>(CNServerEventBonusDlg::kIndex);
}
// The artifact window's pages drop what they hold.
void ArtifactRefresh(cltClient* client) {
    if (auto* window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE)) window->ResetPages();
}
// Looks the window up without building it. Progress that arrives while there is no window is
// dropped by the callers' null tests.
CNMonsterAttackEventDlg* MonsterAttack(cltClient* client) {
    return client->GetDialogAs<CNMonsterAttackEventDlg>(CNMonsterAttackEventDlg::kIndex);
}
// The reward notice, built when missing, with a village event's prize.
void ExpAndItemNotice(cltClient* client, SI32 item, SI32 count, SI32 villagePoints) {
    if (auto* notice = client->OpenDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM))
        notice->ShowVillageReward(item, count, villagePoints);
}
void NamingQuestText(cltClient* client, const char* text) {
    if (auto* list = client->GetDialogAs<CNNamingQuestListDlg>(CNNamingQuestListDlg::kIndex)) list->SetQuestExplain(text);
}
// No open question of the asker's: the question window in question mode; else the prompt that
// withdraws his open one.
void HelperQuestion(cltClient* client, bool reset) {
    // Code 30206 passes "para2 below 1" here: para2 0 gives true and opens the question window,
    // para2 1 gives false and opens the prompt about the question still pending.
    if (!reset) {
        if (auto* prompt = client->OpenDialogAs<CNYesOrNoDlg>(CNYesOrNoDlg::kIndex)) prompt->OpenQuestionPending();
        return;
    }
    if (auto* question = client->OpenDialogAs<CNHelperQuestionOrAnswerDlg>(DLG_HELPERQUESTIONORANSWER))
        question->SetMode(CNHelperQuestionOrAnswerDlg::MODE_QUESTION);
}
void ManufactureText(cltClient* client, const char* text) {
    if (auto* npc = client->GetDialogAs<CNManufactureNPCDlg>(CNManufactureNPCDlg::kIndex))
        npc->SetExplain(text);
}
// The tile of a gate of the world's gate table (a war room's exit gate); 0, 0 when there is none.
void GatePosition(cltClient* client, SI32 gate, SI32& x, SI32& y) {
    // Each step of the chain may be null, and one null is enough to end at 0, 0. Code 1910 then
    // still asks its question, with 0 and 0 as the tile.
    const cltMapManager* maps = MainManager<cltMapManager>(client);
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    const sGateInfo* found = gates ? gates->GetGate(gate) : nullptr;
    x = found ? found->siX : 0;
    y = found ? found->siY : 0;
}
void SetResponseByte(cltClient*, UI8) { NotBuilt("cltPersonInfo::SetResponseByte"); }
// The main window's own box: the error sink shows it in the window (and records it without one).
void MainWindowBox(const char* caption, const char* text) { platform::ShowError(caption, text); }

// ---- the telling entries ----
#define RESPONSE(code) void Response##code([[maybe_unused]] cltClient* client, [[maybe_unused]] const Value& v)

// Para1 is the skill and para2 its new level. The first sound comes before the lookups and is
// heard even when the skill has no name; the line, the effect on the character and the second
// sound need both the name and text 232.
RESPONSE(40) {
    Sound(client, kSucc);
    const cltSkillManager* skills = MainManager<cltSkillManager>(client);
    char name[64] = {};
    if (!skills || !skills->GetSkillName(Para1(v), name) || !*name) return;
    const char* format = Txt(232);
    if (!format) return;
    char text[256];
    const std::string level = Decimal(Para2(v));
    // The template is filled by pairs, a placeholder's name followed by its value, so the
    // arguments must stay in twos.
    FillTextTemplate(text, sizeof text, format, "skill", name, "level", level.c_str());
    PersonalOrHead(client, text);
    if (cltCharClient* me = Me(client)) me->StartSkillUpEffect();
    Sound(client, "SOUND_EFFECT_SKILL_LEVELUP");
}
// Shows a text under title 235 and, when the item has a name, appends it in the form "-[name]".
// Without a name the plain text is shown.
void ItemTextResponse(cltClient* client, const Value& v, SI32 textNumber) {
    const char* title = Txt(235);
    const char* text = Txt(textNumber);
    if (!title || !text) return;
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s", text);
    if (const char* name = ItemName(client, Para1(v))) {
        // The buffer is always terminated, so used is at most 255 and at least one byte is left
        // for the second snprintf. A long text cuts the item name short instead of running past
        // the end.
        const size_t used = std::strlen(buffer);
        std::snprintf(buffer + used, sizeof buffer - used, "-[%s]", name);
    }
    NotifyTitled(client, 235, buffer, kFail);
}
RESPONSE(42) { ItemTextResponse(client, v, 237); }
RESPONSE(43) { ItemTextResponse(client, v, 238); }
RESPONSE(53) {
    static constexpr SI32 kTexts[] = {335, 336, 337};
    // Para2 is the index into the three texts, so anything outside 0 to 2 has to leave before the
    // next line.
    if (Para2(v) < 0 || Para2(v) > 2) return;
    // For para2 2 the number shown is ten times para1. Para1 3 gives text 335 with 3 when para2 is
    // 0, but text 337 with 30 when para2 is 2.
    NotifyFormatted(client, 334, kTexts[Para2(v)], {Para2(v) == 2 ? Para1(v) * 10 : Para1(v)}, kFail);
}
RESPONSE(58) {
    const cltSkillManager* skills = MainManager<cltSkillManager>(client);
    char name[64] = {};
    if (!skills || !skills->GetSkillName(Para1(v), name) || !*name) return;
    NotifyFormatted(client, 233, 234, {static_cast<const char*>(name)}, kFail);
}
RESPONSE(59) {
    Sound(client, kFail);
    // The amount is widened to 64 bits and passed on as a low and a high half. 5 becomes 5 and 0;
    // -1 becomes -1 and -1, because the sign fills the upper half.
    const SI64 money = Para1(v);
    WeaponSkillResult(client, {0, 0, static_cast<SI32>(money & 0xFFFFFFFF), static_cast<SI32>(money >> 32), 0, 2});
}
RESPONSE(1500) { MainWindowBox(Txt(225), Txt(226)); }
RESPONSE(1530) {
    // The notice box follows only a notice that was shown; with either text missing neither window
    // appears.
    if (NotifyTexts(client, 836, 6096)) OpenNoticeBox(client, 3);
}
RESPONSE(1600) {
    const UI32 now = client->CurrentClock;
    // A repeat within half a minute is dropped unless para1 is 1. Shown at clock 100000, it is
    // refused at 120000 (20000 passed) and shown again at 131000. The flag lets the first one
    // through whatever the clock says, and the unsigned subtraction stays right when the clock
    // wraps round to 0.
    if (client->bBusyNoticeShown && now - client->uiBusyNoticeClock < kBusyNoticeMs && Para1(v) != 1) return;
    // Both texts are tested before the clock is noted, so a notice that could not be shown does
    // not start the wait.
    if (!Txt(221) || !Txt(222)) return;
    client->bBusyNoticeShown = true;
    client->uiBusyNoticeClock = now;
    NotifyTexts(client, 221, 222, kFail);
}
RESPONSE(1700) {
    const char* name = ItemName(client, Para1(v));
    const char* format = Txt(240);
    if (!name || !format) return;
    char text[256];
    const std::string dura = Decimal(Para2(v));
    FillTextTemplate(text, sizeof text, format, "item", name, "dura", dura.c_str());
    NotifyTitled(client, 235, text, kFail);
}
RESPONSE(1701) {
    const char* format = Txt(241);
    if (!format) return;
    char text[256];
    const std::string tries = Decimal(Para1(v));
    // The limit is a fixed text here; the number of tries is the one value taken from the message.
    FillTextTemplate(text, sizeof text, format, "limit", "10000", "trycount", tries.c_str());
    NotifyTitled(client, 235, text, kFail);
}
RESPONSE(1804) { NotifyFormatted(client, 6816, 6814, {Para1(v), Para2(v)}, kFail); }
RESPONSE(1805) {
    if (const char* name = ItemName(client, Para1(v))) NotifyFormatted(client, 6816, 6815, {name, Para2(v)}, kFail);
}
RESPONSE(1807) { NotifyFormatted(client, 6816, 3231, {Para1(v), Para2(v)}, kFail); }
RESPONSE(1902) { NotifyFormatted(client, 308, Para1(v) == 0 ? 307 : 306, {}); }
RESPONSE(1910) {
    // Para1 is a gate number, and 0 or less names no gate. The player is shown the gate's tile,
    // while the number itself goes along as the box's data.
    if (Para1(v) <= 0) return;
    SI32 first = 0, second = 0;
    GatePosition(client, Para1(v), first, second);
    char text[512];
    if (!Format(text, 5862, {first, second})) return;
    const SI32 data = Para1(v);
    UI8 bytes[sizeof data];
    // The gate number is copied byte for byte, in the machine's own order, because Box takes its
    // data as raw bytes.
    std::memcpy(bytes, &data, sizeof data);
    Box(client, Txt(4903), text, 1, 1910, bytes, sizeof bytes);
}
RESPONSE(1913) { NotifyTexts(client, 2089, Para1(v) == 1 ? 5867 : 5868); }
// The village is named when GetFlag100 holds for para1 and the name exists; otherwise the plain
// text is shown under the same title.
void VillageNamed(cltClient* client, const Value& v, SI32 title, SI32 named, SI32 plain) {
    const char* village = nullptr;
    if (const auto* villages = MainManager<cltVillageManager>(client))
        if (villages->GetFlag100(Para1(v))) village = villages->GetName(Para1(v));
    char text[128];
    if (village) {
        // A named text that cannot be formatted ends the result. It does not fall back to the
        // plain one.
        if (!Format(text, named, {village})) return;
        NotifyTitled(client, title, text);
    } else {
        NotifyTexts(client, title, plain);
    }
}
RESPONSE(2015) { VillageNamed(client, v, 1891, 5348, 5349); }
RESPONSE(2016) { VillageNamed(client, v, 5350, 5351, 5352); }
RESPONSE(2030) {
    char text[512];
    // The text is made first, so the notice box is not opened when there is nothing to put into
    // it. SetText has to wait until OpenNoticeBox has run, since it works on the opened dialog.
    if (!Format(text, 7066, {Para2(v)})) return;
    OpenNoticeBox(client, 13);
    if (auto* box = client->GetDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX)) box->SetText(text);
}
RESPONSE(2034) { NotifyTexts(client, 10076, Para1(v) != 0 ? 10079 : 10078); }
RESPONSE(2040) {
    const char* base = Txt(7983);
    if (!base) return;
    char text[256];
    std::snprintf(text, sizeof text, "%s", base);
    const cltCharClient* me = Me(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The position is added from level 100 up. With para1 12 and para2 34, a character of level 99
    // reads the bare text and one of level 100 reads it followed by "(X:12 Y:34)".
    if (person && person->clIP.clCommon.siLevel > 99) {
        const size_t used = std::strlen(text);
        std::snprintf(text + used, sizeof text - used, "(X:%d Y:%d)", Para1(v), Para2(v));
    }
    Head(client, text, 0x0000FFFF);
}
// Reports condition 164 to the player's own character. 5010 and 5020 both call it after their
// notice without looking at whether the notice was shown, so success and failure count alike.
void QuestCondition(cltClient* client) {
    if (cltCharClient* me = Me(client)) me->ReportQuestCondition(164);
}
RESPONSE(5010) {
    NotifyTexts(client, 342, 343, kSucc);
    QuestCondition(client);
}
RESPONSE(5020) {
    NotifyTexts(client, 344, 345, kFail);
    QuestCondition(client);
}
RESPONSE(6000) {
    // Played here once for every para1, even one without a case below; the calls in the switch
    // therefore pass no sound of their own.
    Sound(client, kSucc);
    switch (Para1(v)) {
        case 1: NotifyTexts(client, 352, 353); break;
        case 2: NotifyTexts(client, 354, 355); break;
        case 3: NotifyTexts(client, 352, 6916); break;
        default: break;
    }
}
RESPONSE(7020) { NotifyTexts(client, 218, Para1(v) == 0 ? 220 : 219); }
RESPONSE(8500) {
    if (Para1(v) == 1) {
        const char* format = Txt(9601);
        if (!format) return;
        char text[256];
        const std::string num = Decimal(Para2(v));
        FillTextTemplate(text, sizeof text, format, "num", num.c_str());
        NotifyTitled(client, 9581, text);
    } else if (Para1(v) == 2) {
        NotifyTexts(client, 9581, 9606);
    } else if (Para1(v) == 3) {
        NotifyTexts(client, 9581, 9602);
    }
}
// The box carries the result's own code as its number, as do the ones of 1910 and 26034. Keep the
// two equal when adding another.
RESPONSE(8501) { Box(client, Txt(9581), Txt(9632), 1, 8501); }
RESPONSE(26034) { Box(client, Txt(8284), Txt(8285), 1, 26034); }
RESPONSE(9011) { SetResponseByte(client, 0); }
RESPONSE(9012) { SetResponseByte(client, static_cast<UI8>(Para1(v) & 0xFF)); }
// The number in the text is fixed here and not taken from the message. The same holds for 9022,
// 9042 and 9045.
RESPONSE(9021) { NotifyFormatted(client, 411, 410, {30}); }
RESPONSE(9022) { NotifyFormatted(client, 413, 412, {50}); }
RESPONSE(9041) { NotifyFormatted(client, 419, 418, {}); }
RESPONSE(9042) { NotifyFormatted(client, 421, 420, {5}); }
RESPONSE(9045) { NotifyFormatted(client, 426, 425, {5}); }
// The arguments go in reversed: para1 7 and para2 3 fill the text with 3 first and 7 second.
RESPONSE(9046) { NotifyFormatted(client, 426, 427, {Para2(v), Para1(v)}); }
RESPONSE(9100) {
    NotifyTexts(client, 372, 448, kFail);
    // The character leaves the horse whether or not the notice's texts exist.
    if (cltCharClient* me = Me(client)) me->UnrideHorse();
}
RESPONSE(9200) {
    // Notify is called directly because NotifyTitled wants the number of a title, and this notice
    // has an empty one.
    if (const char* text = Txt(441)) Notify(client, "", text);
}
RESPONSE(9201) {
    if (!Txt(442)) return;
    Notify(client, "", Txt(442));
    KeepNoticeOnTop(client);
}
RESPONSE(9202) { NotifyFormatted(client, 4314, 443, {Para1(v)}); }
RESPONSE(9205) {
    char text[512];
    // This text goes into the item mall's storage dialog and not into a notice. Without that
    // dialog the result is dropped.
    auto* storage = client->GetDialogAs<CNItemMallManager1Dlg>(DLG_ITEMMALLMANAGER1);
    if (storage && Format(text, 446, {Para1(v)})) storage->SetText(text);
}
RESPONSE(9208) {
    if (NotifyTexts(client, 4314, 6076)) KeepNoticeOnTop(client);
}
RESPONSE(9209) {
    const SI32 number = Para1(v) == 1 ? 6355 : Para1(v) == 2 ? 6356 : 0;
    if (number && Txt(number)) Notify(client, "", Txt(number));
}
RESPONSE(9210) {
    const char* text = Txt(7712);
    // Declared outside the branch because text may point into it until Box is called at the end.
    char level[512];
    if (client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_Europe) &&
        client->IsCountrySwitch(Switch_GlobalItemMall_Limit)) {
        const char* format = Txt(8890);
        if (!format) return;
        const std::string number = Decimal(Para1(v));
        // "#level" without a closing mark: the text's own placeholder form
        std::string filled = format;
        // Each search resumes behind the number just written, so inserted digits are not scanned
        // again. With number "40" and a placeholder at position 5, the six characters of "#level"
        // are replaced and the search goes on at 7.
        for (size_t at = filled.find("#level"); at != std::string::npos; at = filled.find("#level", at + number.size()))
            filled.replace(at, 6, number);
        std::snprintf(level, sizeof level, "%s", filled.c_str());
        text = level;
    }
    // This box hangs under dialog 123 and not under the notice window. A missing text 7712 or
    // title 3728 is caught inside Box.
    Box(client, Txt(3728), text, 0, 10000, nullptr, 0, 123);
}
RESPONSE(9211) {
    char text[512];
    if (!Txt(4314) || !Format(text, 8766, {Para1(v)})) return;
    NotifyTitled(client, 4314, text);
    KeepNoticeOnTop(client);
}
// Here the title carries the number and the body is a plain text, so the finished title goes to
// Notify directly. Code 10000 with para1 5 and para2 1 formats title 320 with 5 and shows text
// 321; para2 0 would show 322.
void TitleByPara1(cltClient* client, const Value& v, SI32 titleFormat, SI32 withPara2, SI32 without) {
    char title[256];
    if (!Format(title, titleFormat, {Para1(v)})) return;
    if (const char* text = Txt(Para2(v) != 0 ? withPara2 : without)) Notify(client, title, text);
}
RESPONSE(10000) { TitleByPara1(client, v, 320, 321, 322); }
RESPONSE(10020) { TitleByPara1(client, v, 320, 323, 324); }
RESPONSE(11200) {
    auto* quests = MainManager<cltQuestManager>(client);
    // Para1 is a quest; the name shown is that of the kind of its NPC. Without a quest manager or
    // a name for the kind nothing is said.
    const char* name = quests ? KindName(client, quests->GetQuestNPCKind(Para1(v))) : nullptr;
    char text[256];
    if (name && Format(text, 327, {name})) Head(client, text);
}
// These administrator notices use fixed English texts and do not depend on the text manager. Para1
// 1 reads as enabled and any other value as disabled; 12004, 12005 and 12008 follow the same rule.
RESPONSE(12003) { Notify(client, "", Para1(v) == 1 ? "[MASTER] Village War Enabled" : "[MASTER] Village War Disabled"); }
RESPONSE(12004) { Notify(client, "", Para1(v) == 1 ? "[MASTER] VardunDay Enabled" : "[MASTER] VardunDay Disabled"); }
RESPONSE(12005) {
    Notify(client, "", Para1(v) == 1 ? "[MASTER] MakeTimeReduce Enabled" : "[MASTER] MakeTimeReduce Disabled");
}
RESPONSE(12006) {
    char text[128];
    const std::string count = Decimal(Para1(v));
    // Para1 5 gives "[5] Set QuestCount".
    FillTextTemplate(text, sizeof text, "[#count#] Set QuestCount", "count", count.c_str());
    Notify(client, "", text);
}
RESPONSE(12007) {
    char text[128];
    const std::string unique = Decimal(Para1(v));
    FillTextTemplate(text, sizeof text, "FourLeaf Unique is [#unique#]", "unique", unique.c_str());
    Notify(client, "", text);
}
RESPONSE(12008) {
    Notify(client, "", Para1(v) == 1 ? "[MASTER] VoteCampagin Enabled" : "[MASTER] VoteCampagin Disabled");
}
RESPONSE(12010) { Notify(client, "PostOffice", "Unknown CharName"); }
RESPONSE(12011) { Notify(client, "PostOffice", "Not Enough MailBox"); }
RESPONSE(12012) { Notify(client, "PostOffice", "SYSTEM ERROR"); }
RESPONSE(12013) {
    char text[128];
    const std::string number = Decimal(Para1(v));
    FillTextTemplate(text, sizeof text, "Packet Cmd:#number# is #enable#.", "number", number.c_str(), "enable",
                     Para2(v) == 1 ? "Enabled" : "Disabled");
    Notify(client, "SYSTEM", text);
}
RESPONSE(13000) {
    Sound(client, kSucc);
    // Para1 chooses what para2 means: for 1 it is a number to show, for 2 and 3 it picks one of
    // two texts. Para1 3 with para2 2 shows 494. Other pairs leave just the sound already played.
    if (Para1(v) == 1) NotifyFormatted(client, 489, 490, {Para2(v)});
    else if (Para1(v) == 2 && (Para2(v) == 1 || Para2(v) == 2)) NotifyTexts(client, 489, Para2(v) == 1 ? 491 : 492);
    else if (Para1(v) == 3 && (Para2(v) == 1 || Para2(v) == 2)) NotifyTexts(client, 489, Para2(v) == 1 ? 493 : 494);
}
RESPONSE(14000) {
    // 0 stands for a para1 that has no text here, such as 3, and ends the result before any sound.
    const SI32 text = Para1(v) == 1 ? 495 : Para1(v) == 2 ? 496 : Para1(v) == 4 ? 498 : 0;
    if (!text) return;
    PersonalOrHead(client, Txt(text));
    Sound(client, Para1(v) == 1 ? "SOUND_EFFECT_NO_MANA" : kFail);
}
RESPONSE(16012) {
    // NotifyTexts stops at a null text but would show an empty one, so the empty case is tested
    // here.
    if (const char* text = Txt(8685); text && *text) NotifyTexts(client, 449, 8685);
}
RESPONSE(16017) {
    if (!HasDialog(client, CNMudangDlg::kIndex)) return;
    char text[512];
    // A para2 other than 0 is the count shown beside the item's name. If that item has no name the
    // dialog keeps its old text; the plain text 2271 belongs to para2 0 alone.
    if (Para2(v) != 0) {
        const char* name = ItemName(client, Para1(v));
        if (name && Format(text, 8816, {name, Para2(v)})) MudangText(client, text);
    } else if (const char* plain = Txt(2271)) {
        MudangText(client, plain);
    }
}
RESPONSE(16019) {
    if (Para1(v) == 1 || Para1(v) == 2) NotifyTexts(client, 836, Para1(v) == 1 ? 5835 : 5836);
}
RESPONSE(17000) {
    Sound(client, kSucc);
    if (Para1(v) == 0) PersonalOrHead(client, Txt(505));
    else if (Para1(v) == 1) PersonalOrHead(client, Txt(504));
}
void ItemChat(cltClient* client, const Value& v, SI32 named, SI32 plain) {
    // The sound comes first and is heard even when no chat line can be made.
    Sound(client, kFail);
    char text[256];
    if (const char* name = ItemName(client, Para1(v))) {
        if (Format(text, named, {name})) Chat8(client, text);
    } else {
        Chat8(client, Txt(plain));
    }
}
RESPONSE(18501) { ItemChat(client, v, 456, 457); }
RESPONSE(18502) { ItemChat(client, v, 458, 459); }
RESPONSE(18503) {
    if (const char* name = ItemName(client, Para1(v))) NotifyFormatted(client, 460, 461, {name}, kFail);
    else NotifyTexts(client, 460, 462, kFail);
}
RESPONSE(18504) {
    if (const char* name = ItemName(client, Para1(v))) NotifyFormatted(client, 460, 463, {name}, kFail);
    else NotifyTexts(client, 460, 464, kFail);
}
void ItemNameTag(cltClient* client, const Value& v, SI32 title, SI32 textNumber) {
    // Unlike ItemChat there is no plain text to fall back on, so an item without a name shows
    // nothing.
    const char* name = ItemName(client, Para1(v));
    const char* format = Txt(textNumber);
    if (!name || !format) return;
    char text[256];
    FillTextTemplate(text, sizeof text, format, "itemname", name);
    NotifyTitled(client, title, text);
}
RESPONSE(18506) { ItemNameTag(client, v, 460, 8412); }
RESPONSE(18507) { ItemNameTag(client, v, 460, 8413); }
// Farming (18510) and mining (18520) by para1.
void Gathering(cltClient* client, const Value& v, bool farming) {
    // The first index is the farming flag, so row 0 belongs to mining and row 1 to farming.
    // Farming with para1 2 reads kHead[1][1], text 468; mining with para1 3 reads kHead[0][2],
    // text 3202. The cases 1 to 3 keep the second index in range.
    static constexpr SI32 kHead[2][3] = {{3203, 3204, 3202}, {467, 468, 466}};
    char text[256];
    switch (Para1(v)) {
        case 1:
        case 2:
        case 3: Head(client, Txt(kHead[farming][Para1(v) - 1])); break;
        case 4: NotifyTexts(client, 836, farming ? 5781 : 5782); break;
        case 5: NotifyFormatted(client, 836, farming ? 5826 : 5825, {20}); break;
        case 6: {
            // The work window is told to stop before the village is looked up, so it stops even
            // when the village has no name and the notice is left out.
            if (auto* work = client->GetDialogAs<CNGatheringWorkDlg>(farming ? DLG_FARMING : DLG_MINING))
                work->SetStopped();
            const auto* villages = MainManager<cltVillageManager>(client);
            const char* village = villages ? villages->GetName(Para2(v)) : nullptr;
            if (village && Format(text, farming ? 8337 : 8336, {village})) NotifyTitled(client, 836, text);
            break;
        }
        default: Head(client, Txt(farming ? 469 : 3205)); break;
    }
}
RESPONSE(18510) { Gathering(client, v, true); }
RESPONSE(18520) { Gathering(client, v, false); }
RESPONSE(19000) {
    char text[256];
    if (const char* name = ItemName(client, Para1(v)); name && Format(text, 508, {name})) Head(client, text);
}
// The error codes: the message text by para1, or "ErrorCode:%d".
void ErrorCode(cltClient* client, const Value& v, SI32 title, const std::pair<SI32, SI32>* table, size_t count,
               const char* sound) {
    const char* t = Txt(title);
    if (!t) return;
    // A code found in the table ends the search even if its text is missing; the number is shown
    // just for codes the table does not list.
    for (size_t i = 0; i < count; ++i)
        if (table[i].first == Para1(v)) {
            NotifyTexts(client, title, table[i].second, sound);
            return;
        }
    char text[64];
    // 1100 stands in neither table, so both 20000 and 20001 show "ErrorCode:1100" for it.
    std::snprintf(text, sizeof text, "ErrorCode:%d", Para1(v));
    NotifyTitled(client, title, text, sound);
}
RESPONSE(20000) {
    static constexpr std::pair<SI32, SI32> kTexts[] = {{100, 196}, {200, 197}, {300, 198}, {400, 199}, {500, 200},
                                                       {550, 201}, {600, 202}, {700, 203}, {800, 204}, {900, 205},
                                                       {1000, 206}, {1200, 207}, {1300, 208}, {1400, 6354}};
    ErrorCode(client, v, 195, kTexts, std::size(kTexts), kFail);
}
RESPONSE(20001) {
    // Close to the table of 20000 but not the same: 600 has its own text, and 200 and 1400 are not
    // listed, so they appear as bare numbers here.
    static constexpr std::pair<SI32, SI32> kTexts[] = {{100, 196}, {300, 198}, {400, 199}, {500, 200},
                                                       {550, 201}, {600, 9834}, {700, 203}, {800, 204},
                                                       {900, 205}, {1000, 206}, {1200, 207}, {1300, 208}};
    ErrorCode(client, v, 7773, kTexts, std::size(kTexts), nullptr);
}
RESPONSE(21005) { NotifyTitled(client, 513, ""); }
RESPONSE(21100) {
    if (Para2(v) == 1) NotifyFormatted(client, 509, 846, {Para1(v)});
    else if (Para2(v) == 4) NotifyFormatted(client, 509, 510, {Para1(v), 3});
}
RESPONSE(22700) {
    if (Para1(v) < 1) return;
    const char* kind = KindName(client, Para1(v));
    const cltCharClient* me = Me(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    char text[256];
    // The line names the player's own character first and the kind from para1 second, and goes to
    // the chat instead of a notice.
    if (kind && person && Format(text, 7027, {person->clBI.clPerson.GetName(), kind})) Chat8(client, text);
}
RESPONSE(25000) {
    // The country switch decides which dialog number is in use, 351 with it on and 275 with it
    // off, so the right one has to be closed.
    CloseIfOpen(client, client->IsCountrySwitch(Switch_Gacha_Reform) ? 351 : 275);
    NotifyTexts(client, 3921, Para1(v) == 100 ? 15289 : 7015);
}
RESPONSE(25001) {
    // State 8 is set in dialog 275, which counts only with the switch off. With the switch on, or
    // with that dialog not built, the player gets a notice instead.
    if (!client->IsCountrySwitch(Switch_Gacha_Reform) && HasDialog(client, 275)) GachaState(client, 8);
    else NotifyTexts(client, 3921, 7016);
}
RESPONSE(25107) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    // Para1 is the server's unique number. The player's own is compared first and mapped to his
    // fixed id; the others are translated by the character manager.
    const SI32 id = Para1(v) == client->siMyCharUnique ? PLAYER_CHAR_ID : chars->CharIdFromUnique(Para1(v));
    // The low byte of para2 is kept, so 257 would be stored as 1. A character this client does not
    // have is passed over.
    if (cltCharClient* who = chars->GetCharClient(id)) who->clState.uiBestGuild = static_cast<UI8>(Para2(v));
}
RESPONSE(25109) {
    const char* format = Txt(7882);
    if (!format) return;
    char text[256];
    const std::string money = Decimal(Para2(v));
    FillTextTemplate(text, sizeof text, format, "RewardMoney", money.c_str());
    NotifyTitled(client, 7880, text);
}
RESPONSE(25110) {
    if (client->IsDialogShown(DLG_SPACEBOX)) SpaceBoxExplain(client, 2);
}
RESPONSE(25111) {
    if (client->IsDialogShown(DLG_SPACEBOX)) SpaceBoxExplain(client, 1);
}
RESPONSE(25112) { InfoParentRefresh(client); }
RESPONSE(26036) {
    const char* format = Txt(8287);
    if (!format) return;
    char text[256];
    // The level is fixed at 40 here; the message's parameters are not used.
    FillTextTemplate(text, sizeof text, format, "level", "40");
    NotifyTitled(client, 512, text);
}
RESPONSE(26039) {
    if (auto* bonus = ServerEventBonus(client)) bonus->ShowResult(true);
}
RESPONSE(26040) {
    // A panel that already exists is left as it is, so this result cannot overwrite what it shows.
    // 26039 has no such test and opens or reuses the panel.
    if (HasDialog(client, CNServerEventBonusDlg::kIndex)) return;
    if (auto* bonus = ServerEventBonus(client)) bonus->ShowResult(false);
}
RESPONSE(30000) {
    char text[128];
    if (Format(text, 6204, {1})) NotifyTitled(client, 6203, text);
}
RESPONSE(30003) { NotifyFormatted(client, 6209, 6210, {Para1(v), Para2(v)}); }
RESPONSE(30005) { NotifyFormatted(client, 6213, 6214, {Para1(v), Para2(v)}); }
RESPONSE(30006) { NotifyTexts(client, 6215, Para1(v) == 1 ? 6216 : 6217); }
RESPONSE(30010) {
    // Para1 1 has no name of its own and shows "NOT DEFINED", like any value other than -1, 0 and
    // 2.
    const char* state = Para1(v) == -1  ? "Not Allocated"
                        : Para1(v) == 0 ? "SESSION_STATE_NONE"
                        : Para1(v) == 2 ? "SESSION_STATE_ESTABLISHED"
                                        : "NOT DEFINED";
    char text[128];
    FillTextTemplate(text, sizeof text, "Trade Sever State : #state#", "state", state);
    NotifyTitled(client, 5614, text);
}
RESPONSE(30012) {
    // Para1 1 with para2 1 reads "[MASTER] SystemBuy Enabled". An unknown para1 leaves the name
    // empty but still shows the notice.
    const char* name = Para1(v) == 0 ? "FishingEvent" : Para1(v) == 1 ? "SystemBuy" : "";
    char text[128];
    FillTextTemplate(text, sizeof text, "[MASTER] #eventname# #toggle#", "eventname", name, "toggle",
                     Para2(v) < 1 ? "Disabled" : "Enabled");
    Notify(client, "", text);
}
void LevelAndItem(cltClient* client, const Value& v, SI32 title, SI32 textNumber) {
    const char* format = Txt(textNumber);
    if (!format) return;
    const char* name = ItemName(client, Para2(v));
    char text[256];
    const std::string level = Decimal(Para1(v));
    // The level is para1 and the item para2, the other way round from most item results. An item
    // without a name leaves an empty place in the text and does not drop the notice.
    FillTextTemplate(text, sizeof text, format, "level", level.c_str(), "itemname", name ? name : "");
    NotifyTitled(client, title, text);
}
RESPONSE(30013) { LevelAndItem(client, v, 8934, 8932); }
RESPONSE(30102) { LevelAndItem(client, v, 8935, 8936); }
RESPONSE(30015) {
    // The pages are reset first and whatever becomes of the notice.
    ArtifactRefresh(client);
    NotifyTexts(client, 5614, 845);
}
RESPONSE(30017) {
    // The six texts lie in a row, so para1 is added to the first: 0 gives 8146 and 5 gives 8151.
    // The range test keeps other values from reaching unrelated texts.
    if (Para1(v) >= 0 && Para1(v) <= 5) NotifyTexts(client, 5614, 8146 + Para1(v));
}
RESPONSE(30018) {
    // Para1 is the step of the event. 0 builds the window unless there is one, 1 and 2 close it
    // and show the reward or a text, 3 and 5 update it if it exists, and 4 gives a notice alone.
    // Para2 is the village points in step 1, the kill value in 3 and the remaining time in 5.
    switch (Para1(v)) {
        case 0:
            if (!HasDialog(client, CNMonsterAttackEventDlg::kIndex))
                client->CreateInterface(CNMonsterAttackEventDlg::kIndex, false);
            break;
        case 1:
            CloseIfOpen(client, CNMonsterAttackEventDlg::kIndex);
            ExpAndItemNotice(client, 24082, 1, Para2(v));
            break;
        case 2:
            CloseIfOpen(client, CNMonsterAttackEventDlg::kIndex);
            NotifyTexts(client, 5614, 8161);
            break;
        case 3:
            if (auto* event = MonsterAttack(client)) event->SetKilled(Para2(v));
            break;
        case 4: NotifyTexts(client, 5614, 8160); break;
        case 5:
            if (auto* event = MonsterAttack(client)) event->SetRemainTime(Para2(v));
            break;
        default: break;
    }
}
RESPONSE(30021) {
    if (auto* bonus = ServerEventBonus(client)) bonus->ShowWin();
}
RESPONSE(30022) {
    CloseIfOpen(client, 337);
    CloseIfOpen(client, 338);
}
// The low 16 bits are kept and read as a signed number, so 65535 is stored as -1.
RESPONSE(30023) { client->siServerValue16 = static_cast<SI16>(Para1(v) & 0xFFFF); }
// Para1 is itself the number of the text, so the server picks the message freely. A number without
// a text shows nothing.
RESPONSE(30024) { NotifyTexts(client, 5614, Para1(v)); }
RESPONSE(30025) {
    // Without dialog 280 even the sound is left out; with it, the sound plays whether or not the
    // text exists.
    if (!HasDialog(client, 280)) return;
    if (const char* text = Txt(8565)) NamingQuestText(client, text);
    Sound(client, kFail);
}
RESPONSE(30026) { Sound(client, kSucc); }
RESPONSE(30202) { ItemNameTag(client, v, 5614, 8814); }
RESPONSE(30204) {
    if (Para1(v) == 0 || Para1(v) == 1) NotifyTexts(client, 5614, Para1(v) == 0 ? 8920 : 8921);
}
RESPONSE(30205) {
    // Four values map to four texts in a row: 245 gives 15200 and 247 gives 15202.
    if (Para1(v) >= 245 && Para1(v) <= 248) NotifyTexts(client, 5614, 15200 + (Para1(v) - 245));
}
RESPONSE(30206) {
    const SI32 p = Para1(v);
    // Cases 3, 9 and 11 end the question, so they close dialog 372 before their notice. 3 and 6
    // show the same text and differ in this step alone.
    auto closeQuestion = [client] { CloseIfOpen(client, 372); };
    switch (p) {
        case 0: HelperQuestion(client, Para2(v) < 1); break;
        case 1: NotifyTexts(client, 5614, 9623); break;
        case 2: NotifyTexts(client, 5614, 9619); break;
        case 3: closeQuestion(); NotifyTexts(client, 5614, 9620); break;
        case 5: NotifyTexts(client, 5614, 9616); break;
        case 6: NotifyTexts(client, 5614, 9620); break;
        case 7: NotifyTexts(client, 5614, 9621); break;
        case 8: NotifyTexts(client, 5614, 9618); break;
        case 9: closeQuestion(); NotifyTexts(client, 5614, 9622); break;
        case 10: NotifyTexts(client, 5614, 9120); break;
        case 11: closeQuestion(); NotifyTexts(client, 5614, 9625); break;
        default: break;
    }
}
RESPONSE(30207) {
    // Picks one of 40 texts in a row, from 9679 to 9718, for a random number of 0 or more. 45
    // leaves 5 and gives 9684.
    const SI32 number = 9679 + platform::GameRand() % 40;
    if (auto* bonus = ServerEventBonus(client)) bonus->ShowTextNumber(number);
}
RESPONSE(30208) { NotifyTitled(client, 5614, "0\xB0\xB3\xB6\xF3 \xB1\xB3\xC8\xAF\xC0\xCC \xBE\xC8\xB5\xC8\xB4\xD9."); }
RESPONSE(30209) { NotifyTexts(client, 5614, Para1(v) != 0 ? 9901 : 9900); }
RESPONSE(30210) {
    if (Para1(v) == 100) NotifyTexts(client, 1429, 9927);
}
RESPONSE(32001) {
    if (HasDialog(client, CNManufactureNPCDlg::kIndex))
        if (const char* text = Txt(6875)) ManufactureText(client, text);
}
RESPONSE(32003) { Head(client, Decimal(Para1(v)).c_str()); }
// The Wenny-man dialog's texts (1950 also sets its state 6).
void WennyMan(cltClient* client, SI32 textNumber, bool stateSix) {
    // Without the dialog nothing happens, not even the sound. With it the sound is heard even if
    // the text is missing.
    auto* wenny = client->GetDialogAs<CNWennyManDlg>(DLG_WENNYMAN);
    if (!wenny) return;
    Sound(client, kFail);
    if (const char* text = Txt(textNumber)) wenny->SetText(text, stateSix);
}
RESPONSE(1950) { WennyMan(client, 1368, true); }
RESPONSE(1951) { WennyMan(client, 5942, false); }
RESPONSE(1952) { WennyMan(client, 5937, false); }
RESPONSE(1953) { WennyMan(client, 5939, false); }
RESPONSE(1954) { WennyMan(client, 5941, false); }
RESPONSE(1960) {
    // Para1 says where the result belongs: 0 to the treasure box, 1 to the big item box, 100 to a
    // notice with the same text 6634. Other values do nothing.
    if (Para1(v) == 0) {
        auto* box = client->GetDialogAs<CNTreasureBoxDlg>(DLG_TREASUREBOX);
        if (!box) return;
        Sound(client, kFail);
        if (const char* text = Txt(6634)) box->ShowMessage(text);
    } else if (Para1(v) == 1) {
        BigItemBoxReset(client);
    } else if (Para1(v) == 100) {
        NotifyTexts(client, 5614, 6634);
    }
}
#undef RESPONSE

// ---- the table ----

constexpr UI8 kNotice = SERVERRESPONSE_NOTICE, kNoticePara1 = SERVERRESPONSE_NOTICE_PARA1,
              kHeadChat = SERVERRESPONSE_HEADCHAT, kHeadChatParas = SERVERRESPONSE_HEADCHAT_PARAS,
              kNothing = SERVERRESPONSE_NOTHING, kCode = SERVERRESPONSE_CODE;
using sResponseEntry = sServerResponseEntry;

// Each row of the included list becomes one entry. A VARDUN_RESPONSE_CODE row is joined to the
// function Response followed by its number, so adding such a row without defining that function
// above does not compile. Its title, text and sound stay empty, since the function does all the
// showing.
constexpr sResponseEntry kResponses[] = {
#define VARDUN_RESPONSE(code, title, text, sound, form) {code, title, text, sound, form, nullptr},
#define VARDUN_RESPONSE_CODE(code) {code, 0, 0, nullptr, kCode, &Response##code},
#include "handlers/ServerResponseTable.inc"
#undef VARDUN_RESPONSE
#undef VARDUN_RESPONSE_CODE
};

// Runs while compiling. Equal neighbours fail as well as falling ones, so a code entered twice in
// the list stops the build instead of leaving one of its rows out of reach.
constexpr bool InCodeOrder() {
    for (size_t i = 1; i < std::size(kResponses); ++i)
        if (kResponses[i - 1].siCode >= kResponses[i].siCode) return false;
    return true;
}
static_assert(InCodeOrder(), "the table is searched by code");

const sResponseEntry* FindResponse(SI32 code) {
    const auto* end = std::end(kResponses);
    // lower_bound stops at the first code that is not smaller, which need not be the one wanted.
    // In a table of 40, 42 and 43 a search for 41 stops at 42, and the comparison in the last line
    // turns that into null.
    const auto* at = std::lower_bound(std::begin(kResponses), end, code,
                                      [](const sResponseEntry& e, SI32 c) { return e.siCode < c; });
    return at != end && at->siCode == code ? at : nullptr;
}

void RunEntry(cltClient* client, const sResponseEntry& e, const Value& v) {
    char text[512];
    // The form decides which fields of the entry count. The notice forms leave the tests to their
    // helpers, while the two head-line forms test the text here so that no sound plays without a
    // line.
    switch (e.uiForm) {
        case kNotice: NotifyTexts(client, e.siTitle, e.siText, e.pszSound); break;
        case kNoticePara1: NotifyFormatted(client, e.siTitle, e.siText, {Para1(v)}, e.pszSound); break;
        case kHeadChat:
            if (!Txt(e.siText)) return;
            Sound(client, e.pszSound);
            Head(client, Txt(e.siText));
            break;
        case kHeadChatParas:
            if (!Format(text, e.siText, {Para1(v), Para2(v)})) return;
            Head(client, text);
            Sound(client, e.pszSound);
            break;
        case kNothing: break;
        // pFn is set by the VARDUN_RESPONSE_CODE rows and null in the others, so this form must
        // not be given to a plain VARDUN_RESPONSE row.
        case kCode: e.pFn(client, v); break;
        default: break;
    }
}

// ---- the text results ----

void RunCharValue(cltClient* client, const sServerResponseCharValue& v) {
    // Each text is copied under the limit of its own local buffer. The struct may come from the
    // message or directly from a caller of OperateByServerResponseCharValue, and both are treated
    // the same.
    char text1[100], text2[100], text3[100];
    CopyStringN(text1, v.szText1, sizeof text1);
    CopyStringN(text2, v.szText2, sizeof text2);
    CopyStringN(text3, v.szText3, sizeof text3);
    char text[512];
    switch (v.siCode) {
        case 1531:
            if (cltScreenObjects* screen = client->GetScreenObjects()) screen->clWebAnswerCheck.Request(text1);
            break;
        case 12009:
            FillTextTemplate(text, sizeof text, "#eventname# is #enable#", "eventname", text1, "enable", text2);
            Notify(client, "eventenable", text);
            break;
        case 21254:
        case 21255: {
            // The two codes share one set of placeholders and differ in the text here and in the
            // title, 235 or 389, further down.
            const char* format = Txt(v.siCode == 21254 ? 8451 : 8452);
            if (!format) break;
            FillTextTemplate(text, sizeof text, format, "limitnum", text1, "limitpercentup", text2,
                             "limitpercentdown", text3);
            NotifyTitled(client, v.siCode == 21254 ? 235 : 389, text, kFail);
            break;
        }
        case 30103: {
            const char* title = Txt(8935);
            const char* format = Txt(8937);
            if (!title || !format) break;
            // The title is limited to 64 bytes and the body to 256; both texts are tested before
            // any copying.
            char shortTitle[64];
            CopyStringN(shortTitle, title, sizeof shortTitle);
            char body[256];
            FillTextTemplate(body, sizeof body, format, "name1", text1, "level", text2, "itemname", text3);
            Notify(client, shortTitle, body);
            break;
        }
        default: ReportError("OperateByServerResponseCharValue()", "%d", v.siCode); break;
    }
}

void OnServerResponseValue(cltClient* client, const UI8* msg) {
    Value v;
    // v has no values of its own yet, so a body too short to fill it ends here.
    if (!MsgView(msg).Read(0, &v)) return;
    OperateByServerResponseValue(client, v);
}

void OnServerResponseCharValue(cltClient* client, const UI8* msg) {
    // Each text stops at its field and at the body's end.
    const MsgView body(msg);
    // Starts zeroed and is filled field by field, because the body may be shorter than the whole
    // struct. A text the message does not reach stays empty.
    sServerResponseCharValue v{};
    v.siKind = body.Get<SI16>(0);
    v.siCode = body.Get<SI16>(2);
    body.Text(offsetof(sServerResponseCharValue, szText1), sizeof v.szText1, v.szText1, sizeof v.szText1);
    body.Text(offsetof(sServerResponseCharValue, szText2), sizeof v.szText2, v.szText2, sizeof v.szText2);
    body.Text(offsetof(sServerResponseCharValue, szText3), sizeof v.szText3, v.szText3, sizeof v.szText3);
    RunCharValue(client, v);
}

// Ties each message to its function. The first carries the size of the whole four-number struct;
// the 4 of the second covers just the kind and the code, two 16-bit numbers, because the texts
// after them may be cut short.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_SERVERRESPONSEVALUE, "GAMEMSG_RESPONSE_SERVERRESPONSEVALUE", &OnServerResponseValue,
     sizeof(sShort4)},
    {GAMEMSG_RESPONSE_SERVERRESPONSECHARVALUE, "GAMEMSG_RESPONSE_SERVERRESPONSECHARVALUE", &OnServerResponseCharValue,
     4},
};

}  // namespace

SI32 ServerResponseEntryCount() { return static_cast<SI32>(std::size(kResponses)); }
const sServerResponseEntry& ServerResponseEntry(SI32 index) {
    // An index outside the table is pulled to the nearest end, so -1 gives the first entry. The
    // reference points into the constant table and stays valid while the program runs.
    return kResponses[std::clamp<SI32>(index, 0, ServerResponseEntryCount() - 1)];
}

// Kind 0 is handled here at once by its code; the other kinds choose a manager to receive it. A
// kind without a case, such as 8 or 12, is reported. The return value is 1 on every path, so it
// says nothing about success.
int OperateByServerResponseValue(cltClient* client, const sShort4& value) {
    const SI32 kind = value.siFirst;
    if (kind == 0) {
        OperateGeneralResponseValue(client, value);
        return 1;
    }
    cltStrManager* manager = nullptr;
    switch (kind) {
        case 1: manager = MainManager<cltCityHallManager>(client); break;
        case 2: manager = MainManager<cltBankManager>(client); break;
        case 3: manager = MainManager<cltStockManager>(client); break;
        case 4: manager = MainManager<cltMarketManager>(client); break;
        case 5: manager = MainManager<cltHouseManager>(client); break;
        case 6: manager = MainManager<cltHuntManager>(client); break;
        case 7: manager = MainManager<cltPostOfficeManager>(client); break;
        case 9: manager = MainManager<cltHorseMarketManager>(client); break;
        case 10: manager = MainManager<cltRealEstateMarketManager>(client); break;
        case 11: manager = MainManager<cltSummonMarketManager>(client); break;
        case 13: manager = MainManager<cltLandManager>(client); break;
        case 14: manager = MainManager<cltFeastManager>(client); break;
        case 15: manager = MainManager<cltSummonHeroMarketManager>(client); break;
        case 16: manager = MainManager<cltMineManager>(client); break;
        case 17: manager = MainManager<cltGuildManager>(client); break;
        case 18: manager = MainManager<cltNewMarketManager>(client); break;
        default: ReportError("OperateByServerResponseValue()", "%d", kind); return 1;
    }
    // Just the code is passed on; para1 and para2 are dropped for these kinds. If the manager does
    // not exist the result is ignored without a report.
    if (manager) manager->SetPendingReturnValue(value.siSecond);
    return 1;
}

void OperateGeneralResponseValue(cltClient* client, const sShort4& value) {
    // A code with no row is reported together with its number and shows the player nothing.
    if (const sResponseEntry* entry = FindResponse(value.siSecond)) RunEntry(client, *entry, value);
    else ReportError("fdjf83", "%d", value.siSecond);
}

// The way in for callers that already hold the struct. Its kind is not looked at, and 1 is
// returned even for a code RunCharValue does not know.
int OperateByServerResponseCharValue(cltClient* client, const sServerResponseCharValue& value) {
    RunCharValue(client, value);
    return 1;
}

ClientHandlerRows ResponseHandlerRows() { return kRows; }
