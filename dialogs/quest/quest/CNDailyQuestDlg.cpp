/*
 * Runs the daily monster-hunting board, from the choice of reward to the fresh list after a
 * result. The first press of Start only settles the reward mode; Open then stores it and asks the
 * server for offers. SetQuestList copies the answer into m_pQuestList, BuildList turns it into
 * sorted rows, and Select describes the row clicked. From then on Start sends the chosen entry,
 * while Stop asks to give up the running task. Whether a task runs is read from the player's own
 * record and not kept here. The controls exist only after Create, which therefore has to come
 * before the other calls.
 */
#include "dialogs/quest/quest/CNDailyQuestDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "dialogs/quest/quest/DailyQuestParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/Random.h"
#include "common/records/DialogIndexMenus.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NDailyQuestDlg/DLG_NDailyQuest.ddf";
constexpr char kEntry[] = "dialog_dailyquest";
constexpr SI16 kTop = 80;
// A single zero byte, sent as the body of both the list request and the give-up request.
constexpr UI8 kListRequestBody = 0;
constexpr SI32 kNoticeKindReward = 15;
constexpr UI32 kGreyRow = InterfaceRGB(192, 192, 192);

// The order matters: Create walks the rows from the top and hands each one a y 14 lower than the
// one before. Ids have to be distinct, since GetControl returns the first match.
constexpr sControlRow kControlRows[CNDailyQuestDlg::kControls] = {
    {"imagestatic", "imagestatic_portrait", CNDailyQuestDlg::ID_PORTRAIT},
    {"listview", "listview_reward_item", CNDailyQuestDlg::ID_REWARD_PICTURE},
    {"statictext", "statictext_NONAME1", 4216},
    {"statictext", "statictext_NONAME2", 4217},
    {"statictext", "statictext_NONAME3", 4218},
    {"statictext", "statictext_NONAME4", CNDailyQuestDlg::ID_CAPTION4},
    {"button", "button_questrefresh", CNDailyQuestDlg::ID_REFRESH},
    {"button", "button_queststart", CNDailyQuestDlg::ID_START},
    {"button", "button_queststop", CNDailyQuestDlg::ID_STOP},
    {"editbox", "editbox_questexplain", CNDailyQuestDlg::ID_EXPLAIN},
    {"editbox", "editbox_condition_fee", CNDailyQuestDlg::ID_FEE},
    {"editbox", "editbox_condition_monster", CNDailyQuestDlg::ID_MONSTER},
    {"editbox", "editbox_monster_num", CNDailyQuestDlg::ID_MONSTER_NUM},
    {"editbox", "editbox_condition_time", CNDailyQuestDlg::ID_TIME},
    {"editbox", "editbox_reward_item", CNDailyQuestDlg::ID_REWARD_ITEM},
    {"editbox", "editbox_reward_num", CNDailyQuestDlg::ID_REWARD_NUM},
    {"editbox", "editbox_reward_exp", CNDailyQuestDlg::ID_REWARD_EXP},
    {"listbox", "listbox_quest_select", CNDailyQuestDlg::ID_LIST},
    {"outline", "outline_NONAME1", CNDailyQuestDlg::ID_OUTLINE},
};

struct sColumn {
    SI16 width;
    SI32 title;  // 0: none
};
// BuildList writes text into the first three columns only: name, count and time. The fourth has
// title 0, so Create gives it an empty heading instead of looking up a text.
constexpr sColumn kColumns[] = {{110, 1869}, {102, 1870}, {80, 1871}, {18, 0}};

using dailyquest::Commas;
using dailyquest::ItemName;
using dailyquest::MonsterName;

std::string Decimal(SI64 value) { return std::to_string(value); }

std::string Printf(SI32 textNumber, cltDataTextArg value) { return dailyquest::Formatted(textNumber, value); }

// The four abilities the grey test weighs.
SI32 AbilityTotal(SI32 str, SI32 dex, SI32 vit, SI32 mag) { return std::max<SI32>(1, str + dex + vit + mag); }

// Reads a field by its byte offset inside the daily quest record. Copying the bytes avoids a
// misaligned or wrongly typed read. The offset is not checked, so offset plus the size of T has to
// stay inside the record.
template <class T>
T RecordField(const cltPersonInfo& person, UI32 at) {
    T value;
    std::memcpy(&value, reinterpret_cast<const UI8*>(&person.clDailyQuest) + at, sizeof value);
    return value;
}

}  // namespace

CNDailyQuestDlg::CNDailyQuestDlg() = default;
CNDailyQuestDlg::~CNDailyQuestDlg() = default;

// Empty slots are skipped, so before Create the result is null for every id.
CControllerObj* CNDailyQuestDlg::GetControl(SI16 id) const {
    for (const auto& control : m_pControls)
        if (control && control->m_siId == id) return control.get();
    return nullptr;
}
// The typed getters give null for a missing id and also for a control of another class. Code below
// uses the results directly, so an id's type in kControlRows has to match the getter used for it.
CListBox* CNDailyQuestDlg::GetList() const { return dynamic_cast<CListBox*>(GetControl(ID_LIST)); }
CEditBox* CNDailyQuestDlg::GetEditBox(SI16 id) const { return dynamic_cast<CEditBox*>(GetControl(id)); }
CButton* CNDailyQuestDlg::GetButton(SI16 id) const { return dynamic_cast<CButton*>(GetControl(id)); }
CListView* CNDailyQuestDlg::GetRewardPicture() const { return dynamic_cast<CListView*>(GetControl(ID_REWARD_PICTURE)); }

// Up to 60 seconds stays in seconds, so 60 is not shown as one minute. Above that, 150 gives 2 and
// 30 with text 1253, and 120 gives 2 alone with text 1252.
bool CNDailyQuestDlg::FormatTime(char* out, size_t size, SI32 seconds) {
    if (seconds <= 60) return FormatDataText(out, size, GetTxtFromMgr(1254), {seconds});
    const SI32 minutes = seconds / 60;
    const SI32 rest = seconds % 60;
    if (rest != 0) return FormatDataText(out, size, GetTxtFromMgr(1253), {minutes, rest});
    return FormatDataText(out, size, GetTxtFromMgr(1252), {minutes});
}

void CNDailyQuestDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNDailyQuestDlg>,
                                   0, kTop, 360, 420);
    sideplace::Place(this, sideplace::EntryWidth(factory, kEntry), kTop);
    SI16 y = 24;
    for (SI32 i = 0; i < kControls; ++i, y = static_cast<SI16>(y + 14))
        m_pControls[i] = questdialogs::MakeControl(this, factory, kControlRows[i], y);
    CListBox* list = GetList();
    for (SI16 c = 0; c < static_cast<SI16>(std::size(kColumns)); ++c)
        list->SetColumn(c, kColumns[c].width, kColumns[c].title ? GetTxtFromMgr(kColumns[c].title) : "");
    list->SetBorder(true);
    GetRewardPicture()->SetBorder(true);
    GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(1872));
    // Refresh and Stop start disabled and Start is left alone, because pressing Start is what
    // leads to Open while m_bFirstOpen is set.
    GetButton(ID_REFRESH)->Enable(false);
    GetButton(ID_STOP)->Enable(false);
    dailyquest::SetNPCPortrait(ClientLogic(), GetControl(ID_PORTRAIT), 2691);
    m_bFirstOpen = true;
    m_bActionTimer = false;
}

// Ends the first-open state, so the next press of Start accepts an offer. It also turns on the
// action timer, without which the delayed refresh after a result would not be counted.
void CNDailyQuestDlg::Open(SI32 rewardMode) {
    m_siRewardMode = rewardMode;
    m_bFirstOpen = false;
    RequestList();
    GetButton(ID_REFRESH)->Enable(true);
    m_uiActionInterval = kRefreshInterval;
    m_bActionTimer = true;
    // In money mode Select writes the sum into the reward item box and leaves the count and the
    // picture unfilled, so those two are hidden and the box moves with its caption. Item mode
    // keeps the layout from Create.
    if (rewardMode == REWARD_MONEY) {
        GetControl(ID_CAPTION4)->SetPos(160, 135);
        GetControl(ID_REWARD_ITEM)->SetPos(211, 155);
        GetControl(ID_REWARD_NUM)->Show(false);
        GetControl(ID_REWARD_PICTURE)->Show(false);
    }
}

void CNDailyQuestDlg::RequestList() {
    // Selection, rows and entries are dropped together, so Start cannot send an offer from the old
    // list while the answer is on its way.
    m_siSelected = -1;
    GetList()->Clear();
    m_pQuestList = {};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_DAILYQUEST_LIST>(kListRequestBody);
    ShowCurrentQuest();
}

void CNDailyQuestDlg::SetQuestList(const UI8* list, UI32 size) {
    // Zeroing first lets a short answer work: entries it doesn't reach keep monster kind 0, which
    // BuildList skips. Bytes beyond the array are cut off, and a null list leaves the board empty.
    m_pQuestList = {};
    if (list) std::memcpy(m_pQuestList.data(), list, std::min<size_t>(size, sizeof m_pQuestList));
    BuildList();
    ShowCurrentQuest();
}

void CNDailyQuestDlg::BuildList() {
    cltCommonLogic* client = ClientLogic();
    CListBox* list = GetList();
    GetEditBox(ID_EXPLAIN)->SetText("");
    list->Clear();
    m_siSelected = -1;
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    const cltPersonInfo* person = questdialogs::Person(client);
    // Greying needs the country switch, the kind table and the player's record; without any one of
    // them the rows keep their normal colour.
    const bool grey = client && client->IsCountrySwitch(Switch_DalilyQuestGrayList) && kinds && person;
    std::vector<sListBoxItem> rows;
    for (SI32 i = 0; i < MAX_DAILYQUEST_ENTRY; ++i) {
        const sDailyQuestEntry& entry = m_pQuestList[i];
        const char* name = entry.siMonsterKind > 0 ? MonsterName(client, entry.siMonsterKind) : nullptr;
        if (!name) continue;
        sListBoxItem row;
        row.SetTextAndValue(0, name, i);  // the entry, not the row's place: rows skip unknown monsters
        row.SetText(1, Decimal(entry.siMonsterNum).c_str());
        char time[128] = {};
        FormatTime(time, sizeof time, entry.siSeconds);
        row.SetText(2, time);
        if (grey) {
            const cltKindInfo* info = kinds->GetKindInfo(entry.siMonsterKind);
            const cltBasicAbility& own = person->clIP.clCommon.clBA;
            if (info) {
                // The monster's ability total as a percentage of the player's, widened to 64 bits
                // before the multiplication. Division truncates: 301 against 200 gives 150 and
                // stays normal, 302 gives 151 and turns grey, and 119 gives 59 and turns grey too.
                // Grey affects only the colour; the row can still be chosen.
                const SI64 ratio = SI64(AbilityTotal(info->clBA.siStr, info->clBA.siDex, info->clBA.siVit, info->clBA.siMag)) *
                                   100 / AbilityTotal(own.siStr, own.siDex, own.siVit, own.siMag);
                if (ratio < 60 || ratio > 150) std::fill(std::begin(row.clrText), std::end(row.clrText), kGreyRow);
            }
        }
        rows.push_back(row);
    }
    // Offers with the same monster name keep the order the server sent them in. The entry index
    // stored in column 0 moves with its row, so sorting doesn't break the link to m_pQuestList.
    std::stable_sort(rows.begin(), rows.end(), [](const sListBoxItem& a, const sListBoxItem& b) {
        return std::strcmp(a.szText[0], b.szText[0]) < 0;
    });
    for (const sListBoxItem& row : rows) list->AddItem(&row);
    list->Refresh();
}

// False without a person record, which is why ShowCurrentQuest may dereference the person once
// this returns true.
bool CNDailyQuestDlg::HasTask() const {
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    return person && person->clDailyQuest.siShort[0] > 0;
}

// Sets Start and Stop as opposites from the player's record, and replaces the explanation with
// either the idle text or the running task.
void CNDailyQuestDlg::ShowCurrentQuest() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(client);
    if (!HasTask()) {
        GetButton(ID_START)->Enable(true);
        GetButton(ID_STOP)->Enable(false);
        GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(1877));
        return;
    }
    const SI32 kind = RecordField<SI16>(*person, 0);
    const SI32 needed = RecordField<SI16>(*person, 2);
    const SI32 seconds = RecordField<SI32>(*person, kDailyQuestSecondsAt);
    const char* monster = MonsterName(client, kind);
    const char* item = ItemName(client, RecordField<SI16>(*person, kDailyQuestRewardItemAt));
    // If either name is unknown the explanation stays as it was, but the buttons below still
    // switch, so the task can be given up.
    if (monster && item) {
        char time[128] = {};
        // Here 60 seconds or less goes in as a bare number, without the wording FormatTime would
        // add.
        if (seconds <= 60) std::snprintf(time, sizeof time, "%d", static_cast<int>(seconds));
        else FormatTime(time, sizeof time, seconds);
        const std::string num = Decimal(needed);
        const std::string count = Decimal(RecordField<SI16>(*person, kDailyQuestRewardCountAt));
        const std::string exp = Decimal(RecordField<SI32>(*person, kDailyQuestRewardExpAt));
        char text[1024] = {};
        // The needed count fills three tags, num, n1 and n2, so the text may mention it under any
        // of them.
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(1876), "monster", monster, "num", num.c_str(), "n1", num.c_str(),
                         "n2", num.c_str(), "time", time, "item", item, "itemnum", count.c_str(), "exp", exp.c_str());
        GetEditBox(ID_EXPLAIN)->SetText(text);
    }
    GetButton(ID_START)->Enable(false);
    GetButton(ID_STOP)->Enable(true);
}

// Takes an index into m_pQuestList, not a row number. An index out of range or an empty entry
// leaves the earlier selection in place.
void CNDailyQuestDlg::Select(SI32 index) {
    if (index < 0 || index >= MAX_DAILYQUEST_ENTRY || m_pQuestList[index].siMonsterKind <= 0) return;
    m_siSelected = index;
    cltCommonLogic* client = ClientLogic();
    const sDailyQuestEntry& entry = m_pQuestList[index];
    const char* monster = MonsterName(client, entry.siMonsterKind);
    const char* item = ItemName(client, entry.siRewardItemUnique);
    if (!monster || !item) return;
    const std::string num = Decimal(entry.siMonsterNum), count = Decimal(entry.siRewardItemNum);
    const std::string exp = Commas(entry.siRewardExp), fee = Commas(entry.siFee), money = Commas(entry.siRewardMoney);
    char text[1024] = {};
    // Picks one of ten descriptions starting at 1878; a draw of 23 gives 1881. Choosing the same
    // offer again can therefore show different wording.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(1878 + platform::GameRand() % 10), "monster", monster, "num",
                     num.c_str(), "item", item, "itemnum", count.c_str(), "exp", exp.c_str(), "fee", fee.c_str(), "money",
                     money.c_str());
    GetEditBox(ID_EXPLAIN)->SetText(text);

    char line[256] = {};
    FillTextTemplate(line, sizeof line, GetTxtFromMgr(1640), "money", fee.c_str());
    GetEditBox(ID_FEE)->SetText(line);
    GetEditBox(ID_MONSTER)->SetText(monster);
    GetEditBox(ID_MONSTER_NUM)->SetText(Printf(3911, SI32(entry.siMonsterNum)).c_str());
    FormatTime(line, sizeof line, entry.siSeconds);
    GetEditBox(ID_TIME)->SetText(line);
    if (m_siRewardMode == REWARD_MONEY) {
        FormatNumberWithCommas(entry.siRewardMoney, line, sizeof line, GetTxtFromMgr(611));
        GetEditBox(ID_REWARD_ITEM)->SetText(line);
    } else {
        GetEditBox(ID_REWARD_ITEM)->SetText(item);
        GetEditBox(ID_REWARD_NUM)->SetText(Printf(2209, SI32(entry.siRewardItemNum)).c_str());
        // The picture is drawn from a temporary item with a count of 1; the real count appears in
        // the text box beside it.
        cltItem reward;
        reward.Init();
        reward.siUnique = entry.siRewardItemUnique;
        reward.siItemNum = 1;
        questdialogs::ShowItemCell(GetRewardPicture(), reward, 1);
    }
    GetEditBox(ID_REWARD_EXP)->SetText(Printf(3910, SI32(entry.siRewardExp)).c_str());
}

void CNDailyQuestDlg::Start() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    // Only Open clears m_bFirstOpen, so in China each press of Start brings up the reward question
    // until Open has run. Elsewhere the item reward is taken at once, and the same press accepts
    // no offer.
    if (m_bFirstOpen) {
        if (client->IsWhereServiceArea(ConstServiceArea_China)) {
            if (auto* box = DialogHost().OpenDialogFace<cltNoticeBoxFace>(DLG_NOTICEBOX)) box->Open(kNoticeKindReward);
        } else {
            Open(REWARD_ITEM);
        }
        return;
    }
    // Needed although ShowCurrentQuest disables Start during a task: ShowResult enables the button
    // again without looking at the record.
    if (HasTask()) {
        GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(1873));
        return;
    }
    if (m_siSelected < 0) return;
    const sDailyQuestEntry& entry = m_pQuestList[m_siSelected];
    const cltPersonInfo* person = questdialogs::Person(client);
    // Without a person record the money counts as 0, so any offer with a fee is refused. A fee
    // equal to the player's money passes.
    const SI64 money = person ? person->clIP.siMoney : 0;
    if (entry.siFee > money) {
        char text[512] = {};
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(1875), {entry.siFee})) text[0] = '\0';
        DialogHost().ShowNotifyText(1874, text);
        return;
    }
    // The whole entry travels with the reward mode, not just its index.
    sDailyQuestStart start{};
    start.clEntry = entry;
    start.siRewardMode = m_siRewardMode;
    DialogHost().SendRequest<GAMEMSG_REQUEST_DAILYQUEST_SELECT>(start);
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_DAILYQUEST_OK"), 0, 0);
}

// Only sends the request; the task record and the buttons are not changed here.
void CNDailyQuestDlg::Stop() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !HasTask()) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_DAILYQUEST_GIVEUP>(kListRequestBody);
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_DAILYQUEST_GIVEUP"), 0, 0);
}

// Enables Start without consulting the record; the later RequestList sets both buttons from it
// again. Success picks one of the four texts from 3912, failure shows 3916. A further result
// during the wait restarts the count.
void CNDailyQuestDlg::ShowResult(bool success) {
    // any result asks for a fresh list two ticks later: the finished task left the board
    m_bWaitRefresh = true;
    m_siWaitTicks = 0;
    GetEditBox(ID_EXPLAIN)->SetText(GetTxtFromMgr(success ? 3912 + platform::GameRand() % 4 : 3916));
    GetButton(ID_START)->Enable(true);
    GetButton(ID_STOP)->Enable(false);
}

void CNDailyQuestDlg::Action() {
    if (!m_bWaitRefresh) return;
    // The first tick after a result may come almost at once, so waiting for the second guarantees
    // about one full interval before the request.
    if (++m_siWaitTicks < 2) return;
    m_bWaitRefresh = false;
    m_siWaitTicks = 0;
    RequestList();
}

void CNDailyQuestDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); break;
        case ID_LIST:
            if (event == EVENT_LISTBOX_SELECTION) {
                SI16 row = -1, column = -1;
                GetList()->GetSelectedIndex(&row, &column);
                // Rows are sorted and may skip entries, so the clicked row is translated through
                // the index BuildList stored in column 0. Row 0 may well hold entry 5.
                if (row >= 0) Select(GetList()->GetItemData(row, 0));
            }
            break;
        case ID_START:
            if (event == EVENT_BUTTON_CLICKED) Start();
            break;
        case ID_STOP:
            if (event == EVENT_BUTTON_CLICKED) Stop();
            break;
        case ID_REFRESH:
            if (event == EVENT_BUTTON_CLICKED) RequestList();
            break;
        default: break;
    }
}
