/*
 * Lists the player's running quests, explains the selected one and lets the player continue it or
 * give it up. Refresh rebuilds the list from the player's record and notes each row's quest type
 * in m_siRowType; the buttons and the explanation go from the selected row to that type and then
 * back to the record. The three daily quests have records of differing layout, which
 * sGoingDailyQuest first brings into one form. Giving up passes through a message box that carries
 * the type, and only a confirmed answer sends a request.
 */
#include "dialogs/quest/quest/CNQuestInfoGoingQuestDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/records/cltCharTable.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_GoingQuest.ddf";
constexpr char kEntry[] = "dialog_goingquest";
// Quest types that get their own heading in AddQuestRow. Types 0 to 42 index the quest array of
// the player's record, while the daily quests are told apart by IsDaily.
constexpr SI32 kWordQuest = 0;
constexpr SI32 kNamingQuest = 20;
constexpr SI32 kDonationQuest = 21;
constexpr SI32 kMissionQuest = 41;
constexpr SI32 kLastQuestType = 42;
// A quest whose first value is this gets no row, except for the word and donation quests.
constexpr SI16 kGoneState = 40;
constexpr SI32 kWordQuestImage = 13025;
constexpr SI32 kDonationSwitch = 32;
constexpr SI32 kRowSelected = 24;
constexpr SI16 kImageColumnWidth = 40;
constexpr UI32 kCentred = 5;
constexpr UI32 kRed = 255;
constexpr size_t kTextSize = 2048;

const std::vector<sControlRow>& Rows() {
    static const std::vector<sControlRow> rows{
        {"outline", "outline_questlist", CNQuestInfoGoingQuestDlg::ID_OUTLINE},
        {"listbox", "listbox_questlist", CNQuestInfoGoingQuestDlg::ID_LIST},
        {"button", "button_continue", CNQuestInfoGoingQuestDlg::ID_CONTINUE},
        {"button", "button_cancel", CNQuestInfoGoingQuestDlg::ID_CANCEL},
        {"statictext", "statictext_explain", CNQuestInfoGoingQuestDlg::ID_EXPLAIN_CAPTION},
        {"editbox", "editbox_explain", CNQuestInfoGoingQuestDlg::ID_EXPLAIN},
    };
    return rows;
}

// Gives null for a missing client, a kind of 0 or less and an empty name alike, so callers need
// only one test.
const char* KindName(SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c && kind > 0 ? MainManager<cltKindInfoSet>(c) : nullptr;
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    return name && name[0] ? name : nullptr;
}

const char* ItemName(SI32 unique) {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c && unique > 0 ? MainManager<cltItemManager>(c) : nullptr;
    const char* name = items ? items->GetName(unique) : nullptr;
    return name && name[0] ? name : nullptr;
}

// The portrait of an NPC kind as a list image; false for a kind without one.
bool Portrait(SI32 kind, SI32* image, SI32* frame) {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c && kind > 0 ? MainManager<cltKindInfoSet>(c) : nullptr;
    // A kind whose image number is 0 or less counts as having no portrait; the caller's image and
    // frame may have been written even then.
    return kinds && kinds->GetPortraitImage(kind, image, frame) && *image > 0;
}

SI32 KindOf(const char* code) {
    cltCommonLogic* c = ClientLogic();
    // Without a client the result is 0, which Portrait rejects as a kind.
    return c ? c->GetUniqueFromHash(code) : 0;
}

void PlaySound(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

// Reads a value at a byte offset by copying, which needs neither alignment nor a matching type at
// that place. The caller must make sure that the offset plus the value's size stays inside the
// record.
template <class T>
T Field(const void* record, size_t at) {
    T value;
    std::memcpy(&value, static_cast<const UI8*>(record) + at, sizeof value);
    return value;
}

bool IsDaily(SI32 type) { return type >= sGoingDailyQuest::kFirst && type <= sGoingDailyQuest::kThird; }

void CloseNpcQuestDialog() {
    cltCommonLogic* c = ClientLogic();
    // Does nothing when the dialog is not built, so callers need not ask first.
    if (CDialogBase* npc = c ? DialogHost().GetDialog(DLG_NEWQUEST) : nullptr) {
        npc->Show(false);
        DialogHost().DestroyInterface(npc);
    }
}

}  // namespace

// ---- sGoingDailyQuest ----

void sGoingDailyQuest::SetFromDailyQuest(SI16 kind, const cltPersonInfo& person) {
    *this = sGoingDailyQuest();
    // The fields have just been reset, so an unknown kind returns with only siKind set and nothing
    // left over from an earlier quest.
    siKind = kind;
    const void* r = kind == kFirst    ? static_cast<const void*>(&person.clDailyQuest)
                    : kind == kSecond ? static_cast<const void*>(&person.clDailyQuest2)
                    : kind == kThird  ? static_cast<const void*>(&person.clDailyQuest3)
                                      : nullptr;
    if (!r) return;
    const bool third = kind == kThird;
    // The third record starts with a four byte target where the others have two bytes, which moves
    // the fields behind it: the second count from offset 2 to 4, the item from 4 to 8, there as a
    // full SI32, and the item count from 6 to 12. Offsets 16, 36 and 40 are read alike for all
    // three. A change to one of these records must be followed here.
    siTarget = third ? Field<SI32>(r, 0) : Field<SI16>(r, 0);
    siFirstCount = Field<SI16>(r, 40);
    siSecondCount = Field<SI16>(r, third ? 4 : 2);
    siThirdValue = Field<SI32>(r, 36);
    // The first record is not read for this flag, so its quest is never marked red in the list.
    uiHidden = kind == kFirst ? 0 : Field<UI8>(r, 48);
    siMoney = Field<SI32>(r, 16);
    // In the third record offsets 8 and 12 hold the item and its count, so these two values are
    // set to 0 instead of being read from there.
    siValue24 = third ? 0 : Field<SI32>(r, 8);
    siValue28 = third ? 0 : Field<SI32>(r, 12);
    siItemUnique = third ? Field<SI32>(r, 8) : Field<SI16>(r, 4);
    siItemCount = Field<SI16>(r, third ? 12 : 6);
}

// Writes the list text and finds the picture of the NPC behind the daily quest. The image and
// frame are stored only on success, and either pointer may be null. The text alone is not enough:
// without a portrait the result is false, and the caller adds no row.
bool sGoingDailyQuest::GetText(char* out, size_t size, SI32* image, SI32* frame) const {
    if (!out || size < 1) return false;
    out[0] = '\0';
    const SI32 first = siFirstCount, second = siSecondCount;
    const char* npc = nullptr;
    bool written = false;
    if (siKind == kFirst || siKind == kSecond) {
        // For the first two quests the target is an NPC or monster kind, for the third it is an
        // item, hence the two name lookups.
        const char* name = KindName(siTarget);
        npc = siKind == kFirst ? "KIND_DAILYQUEST" : "KIND_DAILYQUEST2";
        written = name && FormatDataText(out, size, GetTxtFromMgr(siKind == kFirst ? 3085 : 8096),
                                         {name, first, second, siThirdValue});
    } else if (siKind == kThird) {
        const char* name = ItemName(siTarget);
        npc = "KIND_DAILYQUEST3";
        // With the flag at 1 another text is used that takes no third value.
        written = name && (uiHidden == 1 ? FormatDataText(out, size, GetTxtFromMgr(8453), {name, first, second})
                                         : FormatDataText(out, size, GetTxtFromMgr(8217),
                                                          {name, first, second, siThirdValue}));
    }
    if (!written) {
        // Empties the buffer again so that a failed format leaves no half written text behind.
        out[0] = '\0';
        return false;
    }
    SI32 img = -1, frm = 0;
    if (!Portrait(KindOf(npc), &img, &frm)) return false;
    if (image) *image = img;
    if (frame) *frame = frm;
    return true;
}

void sGoingDailyQuest::GetRewardText(char* out, size_t size) const {
    if (!out || size < 1) return;
    std::string text;
    // The same buffer serves both rewards in turn; each part is added only when its format
    // succeeded, so a failure drops that line and keeps the other.
    char part[256] = {};
    // the summary's first reward is the record's reward experience (offset 16 of each daily record)
    if (siMoney != 0 && FormatDataText(part, sizeof part, GetTxtFromMgr(3090), {siMoney})) text += part;
    const char* item = ItemName(siItemUnique);
    // The null test is needed besides the number: an item unknown to the manager has no name to
    // put into the text.
    if (siItemUnique != 0 && item &&
        FormatDataText(part, sizeof part, GetTxtFromMgr(3092), {item, static_cast<SI32>(siItemCount)}))
        text += part;
    CopyStringN(out, text.c_str(), static_cast<SI32>(size));
}

void sGoingDailyQuest::GiveUp() const {
    // No target means that no such quest is running, so nothing is sent.
    if (siTarget <= 0) return;
    const UI16 type = siKind == kFirst    ? GAMEMSG_REQUEST_DAILYQUEST_GIVEUP
                      : siKind == kSecond ? GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP
                      : siKind == kThird  ? GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP
                                          : 0;
    cltCommonLogic* c = ClientLogic();
    // An unknown kind leaves the message type at 0 and stops here.
    if (!type || !c) return;
    // an empty one-byte record
    const UI8 body = 0;
    DialogHost().SendBytes(type, &body, sizeof body);
    PlaySound("SOUND_EFFECT_DAILYQUEST_GIVEUP");
}

// ---- the page ----

CNQuestInfoGoingQuestDlg::CNQuestInfoGoingQuestDlg() { m_siRowType.fill(-1); }

CNQuestInfoGoingQuestDlg::~CNQuestInfoGoingQuestDlg() {
    // Stops the timer before the controls are cleared, since Action leads to Refresh, which works
    // on the list.
    m_bActionTimer = false;
    m_clControls.Clear();
}

void CNQuestInfoGoingQuestDlg::Build(CDialogController* parent) {
    CInterfaceFactory factory;
    questdialogs::CreateChildFromLayout(this, factory, kLayout, kIndex, kEntry,
                                        &questdialogs::ForwardEvent<CNQuestInfoGoingQuestDlg>, parent, 0, 40, 400, 420);
    m_clControls.Build(this, factory, Rows());
    CListBox* list = Control<CListBox>(ID_LIST);
    list->SetColumn(0, kImageColumnWidth, nullptr);
    // The text column takes what the picture column leaves, so a list 360 wide gets 360 - 40 =
    // 320.
    list->SetColumn(1, static_cast<SI16>(list->m_siWidth - kImageColumnWidth), nullptr);
    // Two lines per row, to match the row text that AddQuestRow joins from a heading and a status
    // line.
    list->SetLinesPerRow(2);
    list->m_uiTextFormat = kCentred;
    Control<CEditBox>(ID_EXPLAIN)->SetTextTags(true);
    m_uiActionInterval = kActionMs;
}

void CNQuestInfoGoingQuestDlg::Action() {
    // A hidden page skips the rebuild and catches up at the first Action after it is shown.
    if (IsShown()) Refresh();
}

// Adds a list row and its quest type together. GetRowType relies on both having the same index, so
// rows must be added through here and not directly to the list.
void CNQuestInfoGoingQuestDlg::AddRow(const char* text, SI32 image, SI32 frame, SI32 type, bool red) {
    CListBox* list = Control<CListBox>(ID_LIST);
    // The limit also guards m_siRowType, which is written at m_siRows below.
    if (!list || m_siRows >= kMaxRows) return;
    sListBoxItem row;
    row.siGlobalImage[0] = static_cast<SI16>(image);
    row.siImageFrame[0] = static_cast<SI16>(frame);
    row.SetText(1, text);
    if (red) row.clrText[1] = kRed;
    // The type is noted only after the list took the row; counting a refused row would shift the
    // types of all later rows.
    if (list->AddItem(&row) < 0) return;
    m_siRowType[static_cast<size_t>(m_siRows++)] = type;
}

void CNQuestInfoGoingQuestDlg::AddDailyQuestRow(const sGoingDailyQuest& daily) {
    if (daily.siTarget <= 0) return;
    char text[kTextSize] = {};
    SI32 image = -1, frame = 0;
    // GetText also fails without a portrait or a name, so a daily quest with incomplete data gets
    // no row.
    if (!daily.GetText(text, sizeof text, &image, &frame)) return;
    AddRow(text, image, frame, daily.siKind, daily.uiHidden == 1);
}

// Builds one row from a heading, the status text and a picture chosen by the quest type. Image -1
// stands for no picture and remains where no portrait is found.
void CNQuestInfoGoingQuestDlg::AddQuestRow(SI32 questType, SI32 unique, SI16 state) {
    cltQuestManager* quests = MainManager<cltQuestManager>();
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!quests || !person || questType < 0 || questType > kLastQuestType) return;
    // The word and donation quests are listed even when gone or without a status text; other types
    // need both a live state and a text.
    const bool own = questType == kWordQuest || questType == kDonationQuest;
    if (!own && state == kGoneState) return;
    char status[kTextSize] = {};
    // The status call stands first in the test so that it also fills the text for the two exempt
    // types, whose failure is then ignored.
    if (!quests->GetQuestStatusText(PLAYER_CHAR_ID, questType, unique, status, sizeof status) && !own) return;
    char header[kTextSize] = {};
    SI32 image = -1, frame = 0;
    auto caption = [&](SI32 textNumber) { std::snprintf(header, sizeof header, "[ %s ]", GetTxtFromMgr(textNumber)); };
    switch (questType) {
        case kWordQuest: {
            caption(3086);
            cltCommonLogic* c = ClientLogic();
            if (const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr)
                if (!items->GetItemGImgNum(kWordQuestImage, image, frame)) image = -1;
            break;
        }
        case kNamingQuest:
            caption(10087);
            Portrait(KindOf("KIND_TITLENPC"), &image, &frame);
            break;
        case kDonationQuest:
            caption(7144);
            Portrait(KindOf("KIND_KINDBLOOM_NPC1"), &image, &frame);
            break;
        case kMissionQuest:
            // Only mission 1 has a heading text; another number shows empty brackets.
            std::snprintf(header, sizeof header, "[ %s ]", unique == 1 ? GetTxtFromMgr(8874) : "");
            image = -1;
            frame = 0;
            break;
        default: {
            const SI32 npc = quests->GetQuestNPCKind(questType);
            if (const char* name = KindName(npc))
                std::snprintf(header, sizeof header, "[%s]  (%d / %d)", name,
                              static_cast<int>(person->clQuestInfo.GetClearCount(*quests, questType) + 1),
                              static_cast<int>(quests->GetQuestCount(questType)));
            Portrait(npc, &image, &frame);
            break;
        }
    }
    // Line breaks inside the status would use up the row's two lines, so they become spaces; the
    // break between heading and status is added below.
    for (char* p = status; *p; ++p)
        if (*p == '\r' || *p == '\n') *p = ' ';
    std::string text = " ";
    text.append(header).append(" \r ").append(status);
    AddRow(text.c_str(), image, frame, questType, false);
}

// Rebuilds the whole list from the player's record, since quests can start, advance or end between
// two calls. The selection and scroll position are put back afterwards so that the regular rebuild
// does not disturb the reader.
void CNQuestInfoGoingQuestDlg::Refresh() {
    CListBox* list = Control<CListBox>(ID_LIST);
    if (!list) return;
    SI16 selected = -1, column = 0;
    // The selection, row count and scroll position must be read before Clear, which discards them.
    list->GetSelectedIndex(&selected, &column);
    const SI16 before = list->GetRowCount();
    const SI32 scroll = list->GetScrollPos();
    // The types are reset together with the list, or old types would answer for rows that are no
    // longer there.
    m_siRowType.fill(-1);
    m_siRows = 0;
    list->Clear();
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    if (person) {
        const cltPersonQuestInfo& q = person->clQuestInfo;
        auto questRow = [&](SI32 t) { AddQuestRow(t, q.clQuest[t].siCurQuestUnique, q.clQuest[t].siValue[0]); };
        // The order of the rows is fixed: the word quest, the donation quest where the country has
        // it, the three daily quests, then the rest by type.
        questRow(kWordQuest);
        if (c->IsCountrySwitch(kDonationSwitch)) questRow(kDonationQuest);
        for (SI16 kind = sGoingDailyQuest::kFirst; kind <= sGoingDailyQuest::kThird; ++kind) {
            sGoingDailyQuest daily;
            daily.SetFromDailyQuest(kind, *person);
            AddDailyQuestRow(daily);
        }
        // Starts at 1 and skips the donation type because those two rows were handled above. A
        // current quest number of 0 means that none is running for that type.
        for (SI32 t = 1; t <= kLastQuestType; ++t)
            if (t != kDonationQuest && q.clQuest[t].siCurQuestUnique > 0) questRow(t);
    }
    // With the same number of rows the old position is restored. With another number the index
    // could now mean a different quest, so the selection stays dropped and the explanation is
    // emptied: going from 5 rows to 4, a selected row 3 is not kept.
    if (list->GetRowCount() == before) {
        if (selected >= 0) list->SetSelectIndex(selected);
        list->SetScrollPos(scroll);
    } else if (CEditBox* explain = Control<CEditBox>(ID_EXPLAIN)) {
        explain->SetText("");
    }
    list->Refresh();
}

void CNQuestInfoGoingQuestDlg::GetWordQuestText(char* out, size_t size) const {
    if (!out || size < 1) return;
    out[0] = '\0';
    cltQuestManager* quests = MainManager<cltQuestManager>();
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (!quests || !person) return;
    const cltPersonQuestInfo& q = person->clQuestInfo;
    char words[1024] = {}, count[256] = {}, reward[1024] = {};
    // Each of these parts is emptied when its lookup fails, so the others are still shown, each on
    // its own line.
    if (!quests->GetLetterText(q.bLetter, words, sizeof words)) words[0] = '\0';
    if (!FormatDataText(count, sizeof count, GetTxtFromMgr(2833), {q.siValue1})) count[0] = '\0';
    GetQuestRewardText(q.clSpecialQuestInfo.clReward, reward, sizeof reward);
    std::snprintf(out, size, "%s\r\n%s\r\n%s", words, count, reward);
}

// Shows the text for a row according to its type: the letters and reward of the word quest, the
// rewards of a daily quest, or the greeting and middle text of another quest. A row without a type
// leaves the present explanation alone.
void CNQuestInfoGoingQuestDlg::ShowExplain(SI32 row) {
    CEditBox* explain = Control<CEditBox>(ID_EXPLAIN);
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    const SI32 type = GetRowType(row);
    if (!explain || !person || type < 0) return;
    char text[kTextSize] = {};
    if (type == kWordQuest) {
        GetWordQuestText(text, sizeof text);
    } else if (IsDaily(type)) {
        sGoingDailyQuest daily;
        daily.SetFromDailyQuest(static_cast<SI16>(type), *person);
        daily.GetRewardText(text, sizeof text);
    } else if (cltQuestManager* quests = MainManager<cltQuestManager>(); quests && type < MAX_QUEST_TYPE) {
        const SI32 unique = person->clQuestInfo.clQuest[type].siCurQuestUnique;
        const cltQuestTextInfo* texts = quests->GetQuestTextInfo(type, unique);
        // A quest number the manager does not know leaves the text empty, which clears the
        // explanation instead of keeping another quest's.
        if (quests->GetQuestIndex(type, unique) >= 0 && texts) {
            // The marks are replaced one after the other, so the greeting comes first and the
            // middle text follows on a new line.
            sText2048 built;
            built.Copy("#greeting#\n#middle#");
            built.Replace("#greeting#", texts->szGreeting);
            built.Replace("#middle#", texts->szMiddle);
            CopyStringN(text, built.Get(), sizeof text);
        }
    }
    explain->SetText("");
    explain->SetText(text);
}

// Opens the NPC's quest dialog for the row's quest without the player standing at the NPC. When
// that dialog is already open, the button closes it instead.
void CNQuestInfoGoingQuestDlg::Continue(SI32 row) {
    const SI32 type = GetRowType(row);
    switch (type) {
        // No row selected, -1, and these quest types are not continued from this page.
        case -1: case 0: case 20: case 21: case 38: case 39: case 41: case 44: case 45: case 46: return;
        default: break;
    }
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    if (DialogHost().GetDialog(DLG_NEWQUEST)) {
        CloseNpcQuestDialog();
        return;
    }
    DialogHost().CreateInterface(DLG_NEWQUEST, false);
    cltQuestManager* quests = MainManager<cltQuestManager>();
    const SI32 npc = quests ? quests->GetQuestNPCKind(type) : 0;
    auto* dialog = DialogHost().GetDialogAs<CNNewQuestDlg>(DLG_NEWQUEST);
    // A valid NPC kind also proves that the quest manager exists, since npc stays 0 without it;
    // the call on quests below relies on that.
    if (npc <= 0 || !dialog) return;
    quests->SetNpcTalkFlag(1);
    dialog->SetButtonMode(CNNewQuestDlg::MODE_ACCEPT, true);
    dialog->OpenForNPC(npc);
    dialog->Show(true);
}

// Asks before giving up. The row's type travels with the question instead of the row number,
// because Refresh may rebuild the list while the box is open and the same row could then be
// another quest.
void CNQuestInfoGoingQuestDlg::AskGiveUp(SI32 row) {
    cltCommonLogic* c = ClientLogic();
    const SI32 type = GetRowType(row);
    if (!c || type < 0) return;
    sMsgBox box{};
    // the window takes the answer and hands number 0 back to this page
    CDialogController* owner = m_pParent ? m_pParent : this;
    box.Set(owner, GetTxtFromMgr(6398), GetTxtFromMgr(6399), 1, MSGBOX_GIVEUP);
    UI8 data[sizeof type];
    std::memcpy(data, &type, sizeof data);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// Takes the answer to AskGiveUp and acts only on a yes with a complete type. The length is tested
// before the copy, as the data is raw bytes.
void CNQuestInfoGoingQuestDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the row's type is a whole SI32
    if (!ok || msgNumber != MSGBOX_GIVEUP || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    const SI32 type = Field<SI32>(data, 0);
    const cltPersonInfo* person = questdialogs::Person(ClientLogic());
    if (IsDaily(type)) {
        if (!person) return;
        sGoingDailyQuest daily;
        // The record is read again at the time of the answer, so a daily quest that ended
        // meanwhile has no target and GiveUp sends nothing.
        daily.SetFromDailyQuest(static_cast<SI16>(type), *person);
        daily.GiveUp();
    } else if (type >= 0 && type <= kLastQuestType) {
        GiveUpQuest(type);
    }
}

// Sends the request to cancel an ordinary quest and closes the NPC's dialog, which may still show
// that quest. The list is not changed here; the row goes with a later Refresh, once the player's
// record has changed.
void CNQuestInfoGoingQuestDlg::GiveUpQuest(SI32 questType) {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    if (!person || questType < 0 || questType > kLastQuestType) return;
    const SI16 unique = person->clQuestInfo.clQuest[questType].siCurQuestUnique;
    // Nothing is running for this type, for instance because the quest was finished while the
    // question was open.
    if (unique <= 0) return;
    // Two SI16 values side by side, the type first and the quest number second: type 5 with quest
    // 3 is sent as 05 00 03 00 on a little-endian machine.
    UI8 body[4];
    const SI16 type = static_cast<SI16>(questType);
    std::memcpy(body, &type, 2);
    std::memcpy(body + 2, &unique, 2);
    DialogHost().SendRequest<GAMEMSG_REQUEST_QUESTCANCEL>(body);
    PlaySound("SOUND_EFFECT_FAILURE");
    CloseNpcQuestDialog();
}

// Starts from -1, so a missing list gives the same answer as a list with no row selected.
SI32 CNQuestInfoGoingQuestDlg::SelectedRow() const {
    CListBox* list = Control<CListBox>(ID_LIST);
    SI16 row = -1, column = 0;
    if (list) list->GetSelectedIndex(&row, &column);
    return row;
}

// The selected row is read anew for each event, because a rebuild of the list may have moved or
// dropped the selection since the last one.
void CNQuestInfoGoingQuestDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_LIST:
            if (event == kRowSelected) ShowExplain(SelectedRow());
            break;
        case ID_CONTINUE:
            if (event == EVENT_BUTTON_CLICKED) Continue(SelectedRow());
            break;
        case ID_CANCEL:
            if (event == EVENT_BUTTON_CLICKED) AskGiveUp(SelectedRow());
            break;
        default: break;
    }
}
