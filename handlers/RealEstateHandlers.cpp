/*
 * Applies a mixed group of server answers: rented houses, riding and horse names, administrator
 * notices and community posts and pages. Houses and horse names are copied into the player's
 * person record, which the helpers reach through the character manager and which may be absent.
 * The remaining answers are shown at once as a notify box, head line, admin dialog, prompt line or
 * web page. The table at the end ties each message to its handler and a body size.
 */
#include "handlers/RealEstateHandlers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommunityPages.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/dialogtable/QuestionFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CWebPageDlg.h"
#include "graphics/PromptTicker.h"
#include "dialogs/menus/letters/CNNoticeAdminDlg.h"
#include "handlers/HandlerDialogs.h"

namespace {

constexpr UI32 kHeadGrey = 0xDCDCDC;
constexpr SI32 kPromptKind = 2;
// Limits both the query taken from the message and the complete address built from it, terminator
// included.
constexpr size_t kQuerySize = 1024;
constexpr SI32 kCommunityWidth = 850;
constexpr SI32 kCommunityHeight = 600;
constexpr const char kCommunityPath[] = "briselToPuchikomi.php";

// Texts are keyed by the decimal form of their number, so 1342 is looked up as "1342". Callers
// treat the result as possibly null.
const char* Txt(SI32 number) {
    const std::string key = std::to_string(number);
    return g_clTextMgr.GetText(key.c_str());
}
cltCharClient* Me(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
// Null when the manager, the character or its record is missing, so one test by the caller covers
// all three.
cltPersonInfo* MyPerson(cltClient* client) {
    cltCharClient* me = Me(client);
    return me ? me->GetPersonInfo() : nullptr;
}
// Shows nothing unless both title and text exist, which lets callers pass Txt results straight in.
void Notify(cltClient* client, const char* title, const char* text) {
    if (!title || !text) return;
    ShowNotify(client, title, text);
}

// CNNoticeAdminDlg (52), opened when needed, shows the text.
void NoticeAdminText(cltClient* client, const char* text) {
    if (auto* notice = client->OpenDialogAs<CNNoticeAdminDlg>(DLG_NOTICEADMIN)) notice->ShowNotice(text);
}

// The person's rented units; the four bytes between the values and the contract stay as they were.
void OnRealEstateList(cltClient* client, const UI8* msg) {
    cltRentHouse list[MAX_RENT_HOUSE];
    // The whole list is copied to a local array first, so a failed read leaves the stored units
    // unchanged.
    if (!MsgView(msg).Copy(0, list, sizeof list)) return;
    cltPersonInfo* person = MyPerson(client);
    if (!person) return;
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        // Copied field by field because assigning the whole entry would also overwrite the bytes
        // that must stay.
        cltRentHouse& entry = person->clRentHouse.clEntry[i];
        entry.siKey1 = list[i].siKey1;
        entry.siKey2 = list[i].siKey2;
        entry.siKey3 = list[i].siKey3;
        entry.clContract = list[i].clContract;
    }
}

// After mounting or getting off: the balloons of the led horse and of the player end, when the
// current entry holds a horse.
void AfterRide(cltClient* client, cltCharClient* me) {
    // The caller must pass a character that is not null. The horse record is checked first:
    // without a current horse, or with horse type 0, both balloons are left alone.
    const cltPersonInfo* person = me->GetPersonInfo();
    const cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr;
    if (!horse || horse->siHorseType == 0) return;
    cltCharManager* chars = MainManager<cltCharManager>(client);
    // Zero means that no horse is led. The player's own balloon is hidden in either case.
    if (me->siLedHorse)
        if (cltCharClient* led = chars ? chars->GetCharClient(me->siLedHorse) : nullptr) led->clHeadChat.Hide();
    me->clHeadChat.Hide();
}
void OnRideHorse(cltClient* client, const UI8*) {
    cltCharClient* me = Me(client);
    if (!me) return;
    // The riding state changes first, so AfterRide sees the led horse as it is after mounting.
    me->RideHorse();
    AfterRide(client, me);
}
void OnUnrideHorse(cltClient* client, const UI8*) {
    cltCharClient* me = Me(client);
    if (!me) return;
    me->UnrideHorse();
    AfterRide(client, me);
}

// The name is stored whether or not the character status window exists (it shows the horse page
// from the record); an open window refreshes that page.
void OnHorseName(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 index = body.Get<SI16>(offsetof(sMsgHorseName, siIndex));
    char name[MAX_HORSE_NAME + 1];
    body.Text(offsetof(sMsgHorseName, szName), sizeof(sMsgHorseName::szName), name, sizeof name);
    char text[256];
    // The notice does not depend on the index: it appears even when the index is out of range and
    // no name is stored. It does need both texts, 1342 for the format and 569 for the title.
    if (const char* format = Txt(1342); format && Txt(569) && FormatDataText(text, sizeof text, format, {name}))
        Notify(client, Txt(569), text);
    // The index comes from the message and selects an array element, so it must lie between 0 and
    // MAX_HORSE_PER_PERSON - 1.
    if (index < 0 || index >= MAX_HORSE_PER_PERSON) return;
    if (cltPersonInfo* person = MyPerson(client)) {
        cltHorse& horse = person->clHorseInfo.clHorse[index];
        // The field is cleared first so that no bytes of a longer earlier name stay behind a
        // shorter new one.
        std::memset(horse.szName, 0, sizeof horse.szName);
        CopyStringN(horse.szName, name, sizeof horse.szName);
    }
    // Must follow the store, since the page is drawn from the record.
    RefreshHorsePage(client);
}

void OnAdminNoticeResult(cltClient* client, const UI8* msg) {
    const SI32 result = MsgView(msg).Get<SI32>(0);
    // Zero means success and shows text 827 as a head line. Another value is only logged, and the
    // player sees nothing.
    if (result != 0) {
        ReportError("vcvdfd", "Vcfdd:%d", result);
        return;
    }
    if (const char* text = Txt(827))
        if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(text, nullptr, kHeadGrey, 0);
}

void OnAdminMoneyNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[sizeof(sMsgAdminMoneyNotice::szName) + 1];
    body.Text(offsetof(sMsgAdminMoneyNotice, szName), sizeof(sMsgAdminMoneyNotice::szName), name, sizeof name);
    const SI64 money = body.Get<SI64>(offsetof(sMsgAdminMoneyNotice, siMoney));
    const char* format = Txt(881);
    if (!format) return;
    char amount[128];
    // The amount is 64 bits wide, hence the cast to match %lld. It is turned into text because the
    // template takes its values as strings, in pairs of placeholder name and value.
    std::snprintf(amount, sizeof amount, "%lld", static_cast<long long>(money));
    char text[512];
    FillTextTemplate(text, sizeof text, format, "user", name, "money", amount);
    Notify(client, Txt(880), text);
}

void OnNoticeAdmin(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[1024];
    // The body is nothing but text; what exceeds the 1024-byte buffer is not shown.
    body.Text(0, body.Size(), text, sizeof text);
    NoticeAdminText(client, text);
    // Played whether or not the dialog could be opened.
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_NOTICEADMIN"), 0, 0);
}

void OnCommunityPost(cltClient*, const UI8* msg) {
    const MsgView body(msg);
    char name[sizeof(sMsgCommunityPost::szName) + 1], title[sizeof(sMsgCommunityPost::szTitle) + 1];
    char link[sizeof(sMsgCommunityPost::szLink) + 1];
    body.Text(offsetof(sMsgCommunityPost, szName), sizeof(sMsgCommunityPost::szName), name, sizeof name);
    body.Text(offsetof(sMsgCommunityPost, szTitle), sizeof(sMsgCommunityPost::szTitle), title, sizeof title);
    body.Text(offsetof(sMsgCommunityPost, szLink), sizeof(sMsgCommunityPost::szLink), link, sizeof link);
    const SI32 kind = body.Get<SI32>(offsetof(sMsgCommunityPost, siKind));
    // Kind 5 puts the title first: title "Sale" and name "Ann" give "[Sale]Ann", while other kinds
    // give "Ann[Sale]". The joined text is then cut to fit the 128-byte line.
    const std::string joined = kind == 5 ? std::string("[") + title + "]" + name : std::string(name) + "[" + title + "]";
    char line[128];
    CopyStringN(line, joined.c_str(), sizeof line);
    // Kinds 0 and 6 have their own colours; the others, kind 5 included, share the near-white one.
    const UI32 colour = kind == 0 ? 0x0000FFFFu : kind == 6 ? 0x00C896F5u : 0x00FAFAFAu;
    g_PromptMgr.AddPrompt(line, link, kPromptKind, colour);
}

void OnCommunityPage(cltClient*, const UI8* msg) {
    const MsgView body(msg);
    char query[kQuerySize];
    body.Text(0, body.Size(), query, sizeof query);
    // The message supplies only the part after the question mark; host and path come from the
    // client.
    std::string address = CommunityHosts().strCommunity + kCommunityPath + "?" + query;
    // A full query plus host and path can pass the limit. The address is then cut to 1023
    // characters, which drops the end of the query.
    if (address.size() >= kQuerySize) address.resize(kQuerySize - 1);
    g_WebPageDlg.Open(address.c_str(), kCommunityWidth, kCommunityHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);
}

// Gives message 5903 a row in the table while doing nothing with it.
void OnIgnored(cltClient*, const UI8*) {}

// Handlers whose body is plain text list size 0, as an empty text is acceptable to them. The horse
// name row asks for just the 2 bytes of the index, so the name may be short or absent. Both
// community page messages share one handler.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_REALESTATELIST, "GAMEMSG_RESPONSE_REALESTATELIST", &OnRealEstateList, kRealEstateListBody},
    {GAMEMSG_RESPONSE_RIDEHORSE, "GAMEMSG_RESPONSE_RIDEHORSE", &OnRideHorse, 0},
    {GAMEMSG_RESPONSE_UNRIDEHORSE, "GAMEMSG_RESPONSE_UNRIDEHORSE", &OnUnrideHorse, 0},
    {GAMEMSG_RESPONSE_HORSENAME, "GAMEMSG_RESPONSE_HORSENAME", &OnHorseName, 2},
    {GAMEMSG_RESPONSE_ADMINNOTICERESULT, "GAMEMSG_RESPONSE_ADMINNOTICERESULT", &OnAdminNoticeResult, 4},
    {GAMEMSG_RESPONSE_ADMINMONEYNOTICE, "GAMEMSG_RESPONSE_ADMINMONEYNOTICE", &OnAdminMoneyNotice,
     sizeof(sMsgAdminMoneyNotice)},
    {GAMEMSG_RESPONSE_IGNORED5903, "GAMEMSG_RESPONSE_IGNORED5903", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_NOTICEADMIN, "GAMEMSG_RESPONSE_NOTICEADMIN", &OnNoticeAdmin, 0},
    {GAMEMSG_RESPONSE_COMMUNITYPOST, "GAMEMSG_RESPONSE_COMMUNITYPOST", &OnCommunityPost, sizeof(sMsgCommunityPost)},
    {GAMEMSG_RESPONSE_COMMUNITYPAGE, "GAMEMSG_RESPONSE_COMMUNITYPAGE", &OnCommunityPage, 0},
    {GAMEMSG_RESPONSE_COMMUNITYPAGE2, "GAMEMSG_RESPONSE_COMMUNITYPAGE2", &OnCommunityPage, 0},
};

}  // namespace

ClientHandlerRows RealEstateHandlerRows() { return kRows; }
