/*
 * Runs a quest board in two variants, hunting monsters and making items, which differ in a table
 * of ids and texts and a few overrides. Start first settles the reward mode; SetRewardMode then
 * requests offers, SetOfferList receives them and fills the list, and a click in the list reaches
 * Select. A second Start checks the selected offer and either sends the acceptance or hands it to
 * the hidden quest dialog. The running quest is read from the player's record, and ShowMyQuest
 * sets the text and the start and stop buttons from it. m_siSelected is an offer index, not a list
 * row, and -1 means nothing is selected.
 */
#include "dialogs/quest/quest/CNDailyQuestBoardDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/input/WorldInputFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindQueries.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "dialogs/quest/quest/CNDailyQuestDlg.h"
#include "dialogs/quest/quest/CNHiddenQuestDlg.h"
#include "dialogs/quest/quest/DailyQuestParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/Random.h"
#include "common/records/DialogIndexMenus.h"

using dailyquest::Commas;
using dailyquest::Formatted;
using questdialogs::sControlRow;

namespace {

constexpr UI8 kListRequestBody = 0;
constexpr UI32 kGreyRow = InterfaceRGB(192, 192, 192);
constexpr SI32 kGreyLevelGap = 40;
// Both ends count, so the ticket is looked for in 64 item slots, 15 to 78.
constexpr SI32 kFirstTicketSlot = 15;
constexpr SI32 kLastTicketSlot = 78;
constexpr SI16 kMoneyRewardX = 211;
constexpr SI16 kMoneyRewardY = 155;
constexpr size_t kMoneyTextSize = 32;
constexpr SI32 kBusyText = 1873;
constexpr SI32 kQuestItemText = 8152;

// The second kind's layout; the third kind's ids are shifted.
constexpr sControlRow kControlRows[CNDailyQuestBoardDlg::kControls] = {
    {"imagestatic", "imagestatic_portrait", 202},
    {"editbox", "editbox_questexplain", 203},
    {"statictext", "statictext_NONAME1", 204},
    {"listview", "listview_reward_item", 205},
    {"statictext", "statictext_NONAME3", 206},
    {"statictext", "statictext_NONAME11", 207},
    {"statictext", "statictext_NONAME2", 208},
    {"statictext", "statictext_NONAME12", 209},
    {"editbox", "editbox_reward_item", 210},
    {"editbox", "editbox_reward_EXP", 211},
    {"editbox", "editbox_reward_amount", 212},
    {"editbox", "editbox_guild_Point", 213},
    {"outline", "outline_NONAME1", 214},
    {"statictext", "statictext_NONAME10", 215},
    {"listview", "listview_monsterpicture", 216},
    {"statictext", "statictext_NONAME5", 217},
    {"statictext", "statictext_NONAME6", 218},
    {"statictext", "statictext_NONAME8", 219},
    {"statictext", "statictext_NONAME9", 220},
    {"editbox", "editbox_quest_item", 221},
    {"editbox", "editbox_monster_name", 222},
    {"editbox", "editbox_monster_num", 223},
    {"editbox", "editbox_limit_time", 224},
    {"outline", "outline_NONAME4", 225},
    {"listbox", "listbox_quest_select", 226},
    {"button", "button_questrefresh", 227},
    {"button", "button_queststart", 228},
    {"button", "button_queststop", 229},
};

std::string TimeText(SI32 seconds) {
    char text[128] = {};
    CNDailyQuestDlg::FormatTime(text, sizeof text, seconds);
    return text;
}

// Reads a value at a byte offset. Copying with memcpy avoids trouble with alignment and type
// aliasing, but nothing checks the offset or width: T must have the size of the stored field and
// lie inside the record.
template <class T>
T Field(const void* record, UI32 at) {
    T value;
    std::memcpy(&value, static_cast<const UI8*>(record) + at, sizeof value);
    return value;
}

bool HoldsItem(const cltPersonInfo& person, SI32 unique) {
    for (SI32 slot = kFirstTicketSlot; slot <= kLastTicketSlot; ++slot)
        if (person.clCharItem.clItem[slot].siUnique == unique) return true;
    return false;
}

// The client is used without a test, so callers must have checked it.
void PlaySound(cltCommonLogic* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

}  // namespace

// ---- the board ----

CNDailyQuestBoardDlg::CNDailyQuestBoardDlg(const sDailyQuestBoardKind& kind) : m_kind(kind) {}
CNDailyQuestBoardDlg::~CNDailyQuestBoardDlg() = default;

// Takes the second board's id and adds the kind's shift, so shared code needs one set of ids: the
// list is 226 on one board and 226 + 106 = 332 on the other. It returns null before Create has
// built the controls.
CControllerObj* CNDailyQuestBoardDlg::GetControl(SI16 id) const {
    const SI16 own = static_cast<SI16>(id + m_kind.siIdShift);
    for (const auto& control : m_pControls)
        if (control && control->m_siId == own) return control.get();
    return nullptr;
}
// The casts give null when the control is missing or of another type.
CEditBox* CNDailyQuestBoardDlg::GetEditBox(SI16 id) const { return dynamic_cast<CEditBox*>(GetControl(id)); }
CButton* CNDailyQuestBoardDlg::GetButton(SI16 id) const { return dynamic_cast<CButton*>(GetControl(id)); }
CListBox* CNDailyQuestBoardDlg::GetList() const { return dynamic_cast<CListBox*>(GetControl(ID_LIST)); }
CListView* CNDailyQuestBoardDlg::GetListView(SI16 id) const { return dynamic_cast<CListView*>(GetControl(id)); }

void CNDailyQuestBoardDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, m_kind.pszLayout, m_kind.siIndex, m_kind.pszEntry,
                                   &questdialogs::ForwardEvent<CNDailyQuestBoardDlg>, 100, 80, 400, 440);
    SI16 y = 24;
    for (SI32 i = 0; i < kControls; ++i, y = static_cast<SI16>(y + 14)) {
        // Works on a copy of the row, so the shared table keeps its unshifted ids for the other
        // board.
        sControlRow row = kControlRows[i];
        row.id = static_cast<SI16>(row.id + m_kind.siIdShift);
        m_pControls[i] = questdialogs::MakeControl(this, factory, row, y);
    }
    // From here on the getters' results are used directly, so the control table must keep a row of
    // the right type for every id asked for.
    CListBox* list = GetList();
    list->SetColumn(0, m_kind.siNameColumnWidth, GetTxtFromMgr(m_kind.siNameColumnTitle));
    list->SetColumn(1, m_kind.siCountColumnWidth, GetTxtFromMgr(m_kind.siCountColumnTitle));
    list->SetColumn(2, 80, GetTxtFromMgr(1871));
    list->SetColumn(3, 18, "");
    list->SetBorder(true);
    GetListView(ID_REWARD_PICTURE)->SetBorder(true);
    GetListView(ID_TARGET_PICTURE)->SetBorder(true);
    GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(m_kind.siFirstText));
    GetButton(ID_REFRESH)->Enable(false);
    GetButton(ID_STOP)->Enable(false);
    dailyquest::SetNPCPortrait(ClientLogic(), GetControl(ID_PORTRAIT), m_kind.siPortraitName);
    GetEditBox(ID_QUEST_ITEM)->SetText(GetTxtFromMgr(kQuestItemText));
    // Makes the first press on start settle the reward mode instead of taking a quest.
    // SetRewardMode clears it.
    m_bChooseReward = true;
    m_bActionTimer = false;
}

// Leaves the opening state: the first offers are requested, refreshing is allowed and the action
// timer starts. In a money mode one line is enough, so the reward field moves and the amount and
// picture are hidden. Select looks at the same mode when it fills these fields.
void CNDailyQuestBoardDlg::SetRewardMode(SI32 mode) {
    m_siRewardMode = mode;
    m_bChooseReward = false;
    RequestOffers();
    GetButton(ID_REFRESH)->Enable(true);
    m_uiActionInterval = kRefreshInterval;
    m_bActionTimer = true;
    if (mode != REWARD_ITEM) {
        GetControl(ID_REWARD_ITEM)->SetPos(kMoneyRewardX, kMoneyRewardY);
        GetControl(ID_REWARD_AMOUNT)->Show(false);
        GetControl(ID_REWARD_PICTURE)->Show(false);
    }
}

void CNDailyQuestBoardDlg::RequestOffers() {
    // The list, the selection and the stored offers are dropped before the request goes out, so an
    // old offer cannot be started while the reply is awaited.
    GetList()->Clear();
    m_siSelected = -1;
    ClearOffers();
    DialogHost().SendBody(m_kind.uiListRequest, kListRequestBody);
    ShowMyQuest();
}

void CNDailyQuestBoardDlg::SetOfferList(const UI8* body, UI32 size) {
    // Tests the size before copying, since CopyOffers is given no length. A refused body leaves
    // the present offers in place.
    if (!body || size < ListBytes()) return;
    CopyOffers(body);
    FillOfferList();
    // Must follow FillOfferList, which empties the explanation box that this call writes to.
    ShowMyQuest();
}

void CNDailyQuestBoardDlg::FillOfferList() {
    cltCommonLogic* client = ClientLogic();
    CListBox* list = GetList();
    GetEditBox(ID_EXPLAIN)->SetText("");
    list->Clear();
    m_siSelected = -1;
    // Grey rows need a country switch as well as the board's own IsGrey test. The colour is only a
    // hint, grey offers can still be selected.
    const bool greying = client && client->IsCountrySwitch(Switch_DalilyQuestGrayList);
    std::vector<sListBoxItem> rows;
    for (SI32 i = 0; i < OfferCount(); ++i) {
        const sDailyQuestOfferView offer = Offer(i);
        const char* name = offer.siTarget > 0 ? TargetName(offer.siTarget) : nullptr;
        if (!name) continue;
        sListBoxItem row;
        // With offers 0 "Wolf", 1 nameless and 2 "Bear", the sorted rows are Bear with value 2 and
        // Wolf with value 0. A click on the first row therefore selects offer 2.
        row.SetTextAndValue(0, name, i);  // the offer itself: rows skip nameless offers and are sorted
        row.SetText(1, std::to_string(offer.siNum).c_str());
        row.SetText(2, TimeText(offer.siSeconds).c_str());
        if (greying && IsGrey(offer)) std::fill(std::begin(row.clrText), std::end(row.clrText), kGreyRow);
        rows.push_back(row);
    }
    // Compares names byte by byte. The stable sort keeps offers for the same target in the order
    // they arrived.
    std::stable_sort(rows.begin(), rows.end(), [](const sListBoxItem& a, const sListBoxItem& b) {
        return std::strcmp(a.szText[0], b.szText[0]) < 0;
    });
    for (const sListBoxItem& row : rows) list->AddItem(&row);
    list->Refresh();
}

// A target of 0 or less means that no quest is running: start is enabled and the idle text shown.
// Otherwise the progress text is filled in and stop is enabled.
void CNDailyQuestBoardDlg::ShowMyQuest() {
    cltCommonLogic* client = ClientLogic();
    const sDailyQuestRunning running = Running();
    if (running.siTarget <= 0) {
        GetButton(ID_START)->Enable(true);
        GetButton(ID_STOP)->Enable(false);
        GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(m_kind.siIdleText));
        return;
    }
    const char* target = TargetName(running.siTarget);
    const char* item = dailyquest::ItemName(client, running.siRewardItem);
    // If either name is missing, the text stays as it was, but the buttons are still switched
    // below.
    if (target && item) {
        // Up to 60 seconds are given as a bare number, so 45 becomes "45", while 61 goes through
        // the time format.
        const std::string time = running.siSeconds <= 60 ? std::to_string(running.siSeconds) : TimeText(running.siSeconds);
        const std::string needed = std::to_string(running.siNeeded), done = std::to_string(running.siDone);
        const std::string count = std::to_string(running.siRewardNum), exp = std::to_string(running.siRewardExp);
        char text[1024] = {};
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(RunningText(running)), "monster", target, "num", needed.c_str(),
                         "n1", done.c_str(), "n2", needed.c_str(), "time", time.c_str(), "item", item, "itemnum",
                         count.c_str(), "exp", exp.c_str());
        GetEditBox(ID_EXPLAIN)->SetText(text);
    }
    GetButton(ID_START)->Enable(false);
    GetButton(ID_STOP)->Enable(true);
}

// Takes an offer index, as stored in the row's value. It fills the description, the target and
// reward fields and the pictures.
void CNDailyQuestBoardDlg::Select(SI32 index) {
    if (index < 0 || index >= OfferCount()) return;
    const sDailyQuestOfferView offer = Offer(index);
    const char* target = offer.siTarget > 0 ? TargetName(offer.siTarget) : nullptr;
    if (!target) return;
    // Set only once the target has a name, so a refused index leaves the earlier selection and its
    // details in place.
    m_siSelected = index;
    cltCommonLogic* client = ClientLogic();
    const char* item = dailyquest::ItemName(client, offer.siRewardItem);
    const std::string num = std::to_string(offer.siNum), count = std::to_string(offer.siRewardNum);
    const std::string exp = Commas(offer.siRewardExp), fee = Commas(offer.siFee), money = Commas(DescriptionMoney(offer));
    char text[1024] = {};
    // Picks one of ten consecutive texts, from siFirstDescription to siFirstDescription + 9.
    // Selecting the same offer again can therefore change the wording.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(m_kind.siFirstDescription + platform::GameRand() % 10), "monster",
                     target, "num", num.c_str(), "item", item ? item : "", "itemnum", count.c_str(), "exp", exp.c_str(),
                     "fee", fee.c_str(), "money", money.c_str());
    GetEditBox(ID_EXPLAIN)->SetText(text);

    GetEditBox(ID_TARGET_NAME)->SetText(target);
    GetEditBox(ID_TARGET_NUM)->SetText(Formatted(m_kind.siCountText, offer.siNum).c_str());
    GetEditBox(ID_LIMIT_TIME)->SetText(TimeText(offer.siSeconds).c_str());
    GetEditBox(ID_REWARD_EXP)->SetText(std::to_string(offer.siRewardExp).c_str());
    GetEditBox(ID_GUILD_POINT)->SetText(Formatted(2052, GuildPoints(offer.siRewardExp)).c_str());
    if (m_siRewardMode != REWARD_ITEM) {
        char line[kMoneyTextSize] = {};
        FormatNumberWithCommas(RewardMoney(offer), line, sizeof line, GetTxtFromMgr(611));
        GetEditBox(ID_REWARD_ITEM)->SetText(line);
    } else {
        GetEditBox(ID_REWARD_ITEM)->SetText(item ? item : "");
        GetEditBox(ID_REWARD_AMOUNT)->SetText(Formatted(2209, offer.siRewardNum).c_str());
        // The item is made up just for the picture, with a count of 1. The real number is in the
        // amount field beside it.
        cltItem reward;
        reward.Init();
        reward.siUnique = static_cast<SI16>(offer.siRewardItem);
        reward.siItemNum = 1;
        questdialogs::ShowItemCell(GetListView(ID_REWARD_PICTURE), reward, 1);
    }
    ShowTargetPicture(offer);
}

// Draws a new number from 0 to 99 for each entry and compares it with that entry only, so more
// entries raise the chance. With evenly spread numbers, two entries give about 2 percent and five
// about 4.9.
bool CNDailyQuestBoardDlg::DrawsHidden() const {
    for (SI32 i = 0; i < m_kind.siDrawCount; ++i)
        if (platform::GameRand() % 100 == m_kind.pDraws[i]) return true;
    return false;
}

// The conditions run from general to particular, and the first one that fails ends the attempt.
// Level and ticket are asked for before the reward choice, so a player lacking either never gets
// to see offers.
void CNDailyQuestBoardDlg::Start() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(client);
    if (!client || !person) return;
    // A needed level of 0 or less turns this test off, as on the making board.
    if (m_kind.siLevelNeeded > 0 && person->clIP.clCommon.siLevel < m_kind.siLevelNeeded) {
        DialogHost().ShowNotifyText(5598, GetTxtFromMgr(8073));
        return;
    }
    if (!HoldsItem(*person, m_kind.siTicketItem)) {
        DialogHost().ShowNotifyText(512, GetTxtFromMgr(m_kind.siTicketText));
        return;
    }
    if (m_bChooseReward) {
        // In this service area the notice box is opened, and m_bChooseReward stays true until
        // SetRewardMode is called. Elsewhere item rewards are set right away. Either way this
        // press ends here, as no offer has been selected yet.
        if (client->IsWhereServiceArea(ConstServiceArea_China)) {
            if (auto* box = DialogHost().OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(m_kind.siNoticeKind);
        } else {
            SetRewardMode(REWARD_ITEM);
        }
        return;
    }
    if (HasQuest()) {
        GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(kBusyText));
        return;
    }
    if (m_siSelected < 0) return;
    const sDailyQuestOfferView offer = Offer(m_siSelected);
    // KindAllows may show its own notice when it refuses, so nothing more is said here.
    if (offer.siTarget <= 0 || !KindAllows(offer)) return;
    // Having exactly the fee is enough: 500 passes with 500 in hand, 501 does not.
    if (offer.siFee > person->clIP.siMoney) {
        char text[512] = {};
        // If the text cannot be formatted, the buffer is emptied so that the notice does not show
        // a partial line.
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(1875), {offer.siFee})) text[0] = '\0';
        DialogHost().ShowNotifyText(1874, text);
        return;
    }
    // Drawn last, so only an offer that passed every test can turn into a hidden quest. The offer
    // is handed over before the dialog is deleted, no acceptance is sent, and the return keeps the
    // deleted object from being used.
    if (DrawsHidden()) {
        OpenHidden(m_siSelected);
        DeleteDialog();
        return;
    }
    SendAccept(m_siSelected);
    PlaySound(client, "SOUND_EFFECT_DAILYQUEST_OK");
}

// Only sends the request and plays the sound. The text and the buttons are not changed here.
void CNDailyQuestBoardDlg::GiveUp() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !HasQuest()) return;
    DialogHost().SendBody(m_kind.uiGiveUpRequest, kListRequestBody);
    PlaySound(client, "SOUND_EFFECT_DAILYQUEST_GIVEUP");
}

void CNDailyQuestBoardDlg::ShowQuestResult(bool success) {
    // only a success brings a new list by itself, on the second tick
    m_bRefreshPending = success;
    m_siRefreshTicks = 0;
    // A success shows one of the four texts 3912 to 3915, a failure the board's own one.
    GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(success ? 3912 + platform::GameRand() % 4 : m_kind.siFailText));
    GetButton(ID_START)->Enable(true);
    GetButton(ID_STOP)->Enable(false);
}

void CNDailyQuestBoardDlg::Action() {
    if (!m_bRefreshPending) return;
    // The first call after a success raises the count to 1 and stops here, the second makes it 2
    // and goes on. The wait keeps the success text readable, since RequestOffers writes over it
    // through ShowMyQuest.
    if (++m_siRefreshTicks <= 1) return;
    m_bRefreshPending = false;
    m_siRefreshTicks = 0;
    RequestOffers();
}

void CNDailyQuestBoardDlg::OnEvent(SI32 event, SI32 controlId) {
    // Tested before the shift is taken off, because control 0 has the same number on both boards.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Brings the id back to the second board's numbering, the reverse of GetControl: 332 - 106 =
    // 226 is the list.
    const SI32 id = controlId - m_kind.siIdShift;
    if (id == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        GetList()->GetSelectedIndex(&row, &column);
        // Reads the offer index from the row's first column. The row number itself would be wrong
        // after sorting.
        if (row >= 0) Select(GetList()->GetItemData(row, 0));
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_START) Start();
    else if (id == ID_STOP) GiveUp();
    else if (id == ID_REFRESH) RequestOffers();
}

void CNDailyQuestBoardDlg::SendRequest(UI16 type, const void* body, UI32 size) const {
    DialogHost().SendBytes(type, body, size);
}

CNHiddenQuestDlg* CNDailyQuestBoardDlg::HiddenDialog() const {
    cltCommonLogic* client = ClientLogic();
    return client ? DialogHost().OpenDialogAs<CNHiddenQuestDlg>(DLG_HIDDENQUEST) : nullptr;
}

// The type of the offer array picks the overload, so code shared by the boards can use one name
// for both.
void HandOffer(CNHiddenQuestDlg& hidden, SI16 index, const sDailyQuest2Offer* offers) {
    hidden.SetDailyQuest2Offer(index, offers);
}
void HandOffer(CNHiddenQuestDlg& hidden, SI16 index, const sDailyQuest3Offer* offers) {
    hidden.SetDailyQuest3Offer(index, offers);
}

// ---- daily quest 2: hunting ----

namespace {

// The board entry below keeps a pointer to this array and its length, so the length there must
// change along with the values.
constexpr SI32 kDraws2[] = {45, 76};
constexpr sDailyQuestBoardKind kBoard2 = {
    DLG_DAILYQUEST2, "NInterface/Data/NDailyQuestDlg2/DLG_NDailyQuest2.ddf", "dialog_dailyquest2", 0,
    GAMEMSG_REQUEST_DAILYQUEST2_LIST, GAMEMSG_REQUEST_DAILYQUEST2_SELECT, GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP,
    CNDailyQuest2Dlg::kLevelNeeded, 29, 8172, 3911, 8076, 8396, 8365, 8058, 24082, 8074, 1869, 110, 1870, 102,
    kDraws2, 2,
};

constexpr SI32 kDraws3[] = {45, 76, 54, 97, 23};
// The shift of 106 turns the control ids 202 to 229 into 308 to 335, clear of the second board's.
// The needed level is 0, as this board tests the making skill in KindAllows instead.
constexpr sDailyQuestBoardKind kBoard3 = {
    DLG_DAILYQUEST3, "NInterface/Data/NDailyQuestDlg3/DLG_NDailyQuest3.ddf", "dialog_dailyquest3", 106,
    GAMEMSG_REQUEST_DAILYQUEST3_LIST, GAMEMSG_REQUEST_DAILYQUEST3_SELECT, GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP,
    0, 30, 8162, 717, 1257, 8395, 8364, 8155, 24084, 8348, 8120, 150, 8121, 62,
    kDraws3, 5,
};

}  // namespace

CNDailyQuest2Dlg::CNDailyQuest2Dlg() : CNDailyQuestOffersDlg(kBoard2) {}

// Translates the stored offer into the view the shared code works with. The index is not checked,
// so callers must keep it between 0 and OfferCount() - 1.
sDailyQuestOfferView CNDailyQuest2Dlg::Offer(SI32 index) const {
    const sDailyQuest2Offer& o = m_offers[index];
    sDailyQuestOfferView v;
    v.siTarget = o.siMonsterKind;
    v.siNum = o.siMonsterNum;
    v.siRewardItem = o.uiRewardItemUnique;
    v.siRewardNum = o.uiRewardItemNum;
    v.siRewardExp = o.siRewardExp;
    v.siRewardMoney = o.siRewardMoney;
    v.siFee = o.siFee;
    v.siSeconds = o.siSeconds;
    return v;
}

// Reads the player's record by byte offset. Target and needed number are 16-bit values at 0 and 2
// here, while the making quest stores 32-bit values at 0 and 4, so the two readers cannot be
// swapped. Without a player record the result is a default-constructed one.
sDailyQuestRunning CNDailyQuest2Dlg::Running() const {
    sDailyQuestRunning r;
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!person) return r;
    const void* q = &person->clDailyQuest2;
    r.siTarget = Field<SI16>(q, 0);
    r.siNeeded = Field<SI16>(q, 2);
    r.siRewardItem = Field<SI16>(q, kDailyQuestRewardItemAt);
    r.siRewardNum = Field<SI16>(q, kDailyQuestRewardCountAt);
    r.siRewardExp = Field<SI32>(q, kDailyQuestRewardExpAt);
    r.siSeconds = Field<SI32>(q, kDailyQuestSecondsAt);
    r.siDone = Field<SI16>(q, kDailyQuestCountAt);
    return r;
}

const char* CNDailyQuest2Dlg::TargetName(SI32 target) const { return dailyquest::MonsterName(ClientLogic(), target); }

// Grey means that the player is far above the monster: level 80 against an estimated 39 is a gap
// of 41 and grey, against 40 it is not. An unknown monster or player gives false.
bool CNDailyQuest2Dlg::IsGrey(const sDailyQuestOfferView& offer) const {
    cltCommonLogic* client = ClientLogic();
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    const cltPersonInfo* person = questdialogs::Person(client);
    const cltKindInfo* info = kinds ? kinds->GetKindInfo(offer.siTarget) : nullptr;
    return info && person && person->clIP.clCommon.siLevel - GetKindLevelEstimate(info) > kGreyLevelGap;
}

void CNDailyQuest2Dlg::ShowTargetPicture(const sDailyQuestOfferView& offer) {
    char file[256] = {};
    SI32 frame = 0;
    CControllerObj* picture = GetControl(ID_TARGET_PICTURE);
    // If no icon is found, the function returns before touching the control, so the earlier
    // picture stays.
    if (!picture || !GetPortraitIcon(offer.siTarget, file, sizeof file, &frame)) return;
    SetControlFileName(picture, file);
    picture->m_siImageFrame = static_cast<SI16>(frame);
}


// ---- daily quest 3: making ----

CNDailyQuest3Dlg::CNDailyQuest3Dlg() : CNDailyQuestOffersDlg(kBoard3) {}

// This offer type brings no money reward, so siRewardMoney keeps the view's default.
sDailyQuestOfferView CNDailyQuest3Dlg::Offer(SI32 index) const {
    const sDailyQuest3Offer& o = m_offers[index];
    sDailyQuestOfferView v;
    v.siTarget = o.siItemUnique;
    v.siNum = o.siItemNum;
    v.siRewardItem = o.siRewardItemUnique;
    v.siRewardNum = o.siRewardItemNum;
    v.siRewardExp = o.siRewardExp;
    v.siFee = o.siFee;
    v.siSeconds = o.siSeconds;
    return v;
}

sDailyQuestRunning CNDailyQuest3Dlg::Running() const {
    sDailyQuestRunning r;
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!person) return r;
    const void* q = &person->clDailyQuest3;
    r.siTarget = Field<SI32>(q, 0);
    r.siNeeded = Field<SI32>(q, 4);
    r.siRewardItem = Field<SI32>(q, 8);
    r.siRewardNum = Field<SI32>(q, 12);
    r.siRewardExp = Field<SI32>(q, kDailyQuestRewardExpAt);
    r.siSeconds = Field<SI32>(q, kDailyQuestSecondsAt);
    r.siDone = Field<SI16>(q, kDailyQuestCountAt);
    // Only this board reads the flag that marks a running quest as a hidden one.
    r.bHidden = Field<UI8>(q, kDailyQuestFlagAt) == 1;
    return r;
}

const char* CNDailyQuest3Dlg::TargetName(SI32 target) const { return dailyquest::ItemName(ClientLogic(), target); }

// Adds the player's skill level and skill experience level for the skill that makes the item. It
// returns -1 if the item or the player is unknown, and then required is not written. Pass null for
// required when only the level matters.
SI32 CNDailyQuest3Dlg::MakingLevel(SI32 item, SI32* required) const {
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const cltPersonInfo* person = questdialogs::Person(client);
    const cltItemInfo* info = items && items->GetItemRef(item) > 0 ? items->GetItemInfo(item) : nullptr;
    if (!info || !person) return -1;
    const SI32 skill = info->sMake.siMakeSkill;
    if (required) *required = info->sMake.siMakeSkillLevel;
    return GetSkillLevel(&person->clCharSkill, skill) + GetSkillExpLevel(&person->clCharSkill, skill);
}

bool CNDailyQuest3Dlg::IsGrey(const sDailyQuestOfferView& offer) const {
    SI32 required = 0;
    const SI32 level = MakingLevel(offer.siTarget, &required);
    // Grey here means that the item is not below the player's skill: with 20 required, level 20 is
    // grey and 21 is not. The -1 for an unknown item is sorted out first, so such an offer is
    // never grey.
    return level >= 0 && level <= required;
}

// Called by Start just before the fee is checked. On a refusal it tells the player why, so the
// caller can simply stop.
bool CNDailyQuest3Dlg::KindAllows(const sDailyQuestOfferView& offer) {
    if (MakingLevel(offer.siTarget, nullptr) >= kSkillNeeded) return true;
    if (ClientLogic()) DialogHost().ShowNotifyText(512, GetTxtFromMgr(8394));
    return false;
}

void CNDailyQuest3Dlg::ShowTargetPicture(const sDailyQuestOfferView& offer) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const char* name = TargetName(offer.siTarget);
    cltItem sample;
    SI16 grade = 0;
    // The picture needs a whole item, so a sample is made from the target's name. If any step
    // fails, the cell keeps what it showed before.
    if (!items || !name || !items->MakeRandItem(items->FindUniqueFromName(name), &sample, 0, 0, &grade)) return;
    questdialogs::ShowItemCell(GetListView(ID_TARGET_PICTURE), sample, 1);
}

