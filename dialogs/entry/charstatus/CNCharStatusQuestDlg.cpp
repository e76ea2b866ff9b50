/*
 * Lists the quests the own character has running and lets the player give one up. Create builds
 * the controls and Action repeats Refresh, which rebuilds the list from the person record and
 * notes in m_siRowType which quest each row stands for. Clicks find their way back from row to
 * quest through that table, so the list and the table must be filled together. m_siSpecialType
 * decides which of types 0 and 21 goes to the special section instead of the list. Giving up takes
 * two steps: AskGiveUp packs the quest into a confirmation box, and RetMsgBox unpacks the answer
 * and sends the request. The person record is only read here, so a row stays until the record
 * itself changes.
 */
#include "dialogs/entry/charstatus/CNCharStatusQuestDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexQuest.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NStatusQuest.ddf";
constexpr const char* kDialogEntry = "dialog_quest";
constexpr SI32 kQuestInfoCondition = 160;
constexpr SI32 kRowSelected = 24;
constexpr SI32 kListFormat = 4;
constexpr UI32 kRed = 255;
constexpr SI32 kGiveUpBody = 1;
// Types 0, 20 and 21 keep the unique of their running quest in records of their own; QuestUniqueOf
// reads those instead of clQuest.
constexpr SI32 kSpecialWord = 0;
constexpr SI32 kNamingType = 20;
constexpr SI32 kSpecialKindbloom = 21;
constexpr SI32 kMissionType = 41;
// A quest type whose first value equals this gets no row, even when it has a unique and a status
// text.
constexpr SI32 kGoneState = 40;

// Gives null when the client, the character manager or the character is not there, so callers test
// the result before reading.
cltPersonInfo* PersonOf(SI32 charId) {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    cltCharCommon* who = chars ? chars->GetChar(charId) : nullptr;
    return who ? who->GetPersonInfo() : nullptr;
}

// Reads a field at a byte offset of a record. The copy through memcpy works at odd addresses too,
// where a cast pointer might not; the caller must choose an offset and a type that lie within the
// record.
template <class T>
T Field(const void* record, size_t at) {
    T value;
    std::memcpy(&value, static_cast<const UI8*>(record) + at, sizeof value);
    return value;
}

// Null for a unique of 0 or less, so Refresh uses the result as its test for a real item.
const char* ItemName(SI32 unique) {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    return items && unique > 0 ? items->GetName(unique) : nullptr;
}

const char* KindName(SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    return kinds && kind > 0 ? kinds->GetName(kind) : nullptr;
}

// The body is a single zero byte: the message type alone says which daily quest is given up.
void SendGiveUp(UI16 type) {
    const UI8 body[kGiveUpBody] = {0};
    DialogHost().SendBytes(type, body, sizeof body);
}

void PlaySound(const char* name) {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

// Finds the unique of the quest running for a type: type 5 reads clQuest[5], type 20 reads
// clNamingQuestInfo. For a type out of range it returns false and leaves unique as it was, so
// callers set it to 0 first.
bool QuestUniqueOf(const cltPersonQuestInfo& q, SI32 type, SI32& unique) {
    if (type < 0 || type >= MAX_QUEST_TYPE) return false;
    unique = q.clQuest[type].siCurQuestUnique;
    if (type == kSpecialWord) unique = q.clSpecialQuestInfo.siUnique;
    if (type == kNamingType) unique = q.clNamingQuestInfo.siUnique;
    if (type == kSpecialKindbloom) unique = q.clKindbloomQuestInfo.siUnique;
    return true;
}

}  // namespace

// The table needs kNoRow rather than the zeros of its initialiser, because 0 is a real type, the
// word quest.
CNCharStatusQuestDlg::CNCharStatusQuestDlg() { m_siRowType.fill(kNoRow); }

// The controls are released here by hand, so their order does not hang on the order in which the
// header declares them. The timer flag goes off first.
CNCharStatusQuestDlg::~CNCharStatusQuestDlg() {
    m_bActionTimer = false;
    m_pOutline.reset();
    m_pKindbloom.reset();
    m_pSpecial.reset();
    m_pSpecialCancel.reset();
    m_pComplete.reset();
    m_pSpecialText.reset();
    m_pCollect.reset();
    m_pSpecialTitle.reset();
    m_pSum.reset();
    m_pList.reset();
    m_pClearCaption.reset();
    m_pText.reset();
    m_pCancel.reset();
    m_pCaption.reset();
}

void CNCharStatusQuestDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNCharStatusQuestDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNCharStatusQuestDlg::Create() {
    // A call on a created dialog deletes it and builds nothing, so Create works as a switch
    // between the two states.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 300, 420);
    // Takes the control class from the member's own pointer type, creates the control with this
    // dialog as its parent and sets it up from the layout entry of the given name.
    auto make = [&](auto& member, SI16 id, const char* name) {
        member = std::make_unique<typename std::decay_t<decltype(member)>::element_type>(this);
        factory.CreateController(member.get(), id, name, 0);
    };
    make(m_pCaption, ID_CAPTION, "statictext_generalquest");
    make(m_pCancel, ID_CANCEL, "button_QuestCancel");
    make(m_pText, ID_TEXT, "editbox_generalquest");
    make(m_pClearCaption, ID_CLEAR_CAPTION, "statictext_quest_clear");
    make(m_pList, ID_LIST, "listbox_quest_clear");
    make(m_pSum, ID_SUM, "statictext_questsum");
    make(m_pSpecialTitle, ID_SPECIAL_TITLE, "statictext_specialquest");
    make(m_pCollect, ID_COLLECT, "statictext_collectword");
    make(m_pSpecialText, ID_SPECIAL_TEXT, "editbox_specialexplain");
    make(m_pComplete, ID_COMPLETE, "statictext_completecount");
    make(m_pSpecialCancel, ID_SPECIAL_CANCEL, "button_special_cancel");
    make(m_pOutline, ID_OUTLINE, "outline_NONAME2");
    make(m_pSpecial, ID_SPECIAL, "button_special");
    make(m_pKindbloom, ID_KINDBLOOM, "button_Kindbloom");
    m_pText->SetText("");
    m_pText->SetTextTags(true);
    m_pList->SetColumn(0, m_pList->m_siWidth, nullptr);
    // Two lines, because Refresh joins a header and a status text with one line break.
    m_pList->SetLinesPerRow(2);
    m_pList->m_uiTextFormat = kListFormat;
    SetTitle(GetTxtFromMgr(601), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_bActionTimer = true;
    Refresh(1);
    m_bVisible = 0;
    Show(false);
    m_siSpecialType = kSpecialWord;
    cltCommonLogic* c = ClientLogic();
    // Without the switch both choice buttons stay hidden. They are the only callers of
    // SelectSpecial, so the special section then keeps showing the word quest.
    const bool kindbloom = c && c->IsCountrySwitch(Switch_KindbloomQuest);
    m_pSpecial->Show(kindbloom);
    m_pKindbloom->Show(kindbloom);
}

void CNCharStatusQuestDlg::Action() { Refresh(1); }

void CNCharStatusQuestDlg::ShowWindow() {
    m_bVisible = 1;
    Show(true);
    if (cltCommonLogic* c = ClientLogic())
        if (cltCharManager* chars = MainManager<cltCharManager>(c))
            if (cltCharCommon* me = chars->GetChar(1)) me->ReportQuestCondition(kQuestInfoCondition);
}

void CNCharStatusQuestDlg::HideWindow() {
    m_bVisible = 0;
    Show(false);
}

// The type is stored and the row counted only after the list has taken the item. That keeps
// m_siRowType[n] in step with list row n; a rejected item must not use up an entry. Past kMaxRows
// nothing is added.
void CNCharStatusQuestDlg::AddRow(const char* text, SI32 type, UI32 color, bool colored) {
    if (!m_pList || m_siRows >= kMaxRows) return;
    sListBoxItem row;
    row.SetText(0, text);
    if (colored) row.clrText[0] = color;
    if (m_pList->AddItem(&row) < 0) return;
    m_siRowType[static_cast<size_t>(m_siRows++)] = type;
}

// Rebuilds the list from nothing: daily quests first, then the quest types in ascending order.
// Selection, row count and scroll position are read before the list is cleared, since they are
// needed again at the end.
void CNCharStatusQuestDlg::Refresh(SI32 charId) {
    if (!m_pList) return;
    SI16 selected = -1, column = 0;
    m_pList->GetSelectedIndex(&selected, &column);
    const SI16 before = m_pList->GetRowCount();
    const SI32 scroll = m_pList->GetScrollPos();
    m_pList->Clear();
    m_siRowType.fill(kNoRow);
    m_siRows = 0;
    cltPersonInfo* person = PersonOf(charId);
    if (!person) {
        m_pList->Refresh();
        return;
    }
    char line[128];
    // the monster daily quests: kind at 0, target count at 2, reward item at 4
    auto monsterDaily = [&](const void* record, SI32 textNumber, SI32 type) {
        const SI32 kind = Field<SI16>(record, 0);
        const char* name = KindName(kind);
        // A row needs a positive kind and a name for both the kind and the reward item; otherwise
        // the record counts as no quest.
        if (kind < 1 || !name || !ItemName(Field<SI16>(record, 4))) return;
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(textNumber),
                           {name, static_cast<SI32>(Field<SI16>(record, kDailyQuestCountAt)),
                            static_cast<SI32>(Field<SI16>(record, 2)), Field<SI32>(record, kDailyQuestSecondsAt)}))
            AddRow(line, type, 0, false);
    };
    monsterDaily(&person->clDailyQuest, 3085, kDaily1);
    monsterDaily(&person->clDailyQuest2, 8096, kDaily2);
    {
        // The third daily quest asks for an item instead of a monster and has 32-bit fields: the
        // item at 0 and the reward item at 8, while the number at 4 takes the place the target
        // count has in the other two.
        const void* record = &person->clDailyQuest3;
        const SI32 item = Field<SI32>(record, 0);
        const char* name = ItemName(item);
        if (item >= 1 && name && ItemName(Field<SI32>(record, 8))) {
            // The flag picks another text and also turns the row red.
            const bool gathered = Field<UI8>(record, kDailyQuestFlagAt) == 1;
            if (FormatDataText(line, sizeof line, GetTxtFromMgr(gathered ? 8453 : 8217),
                               {name, static_cast<SI32>(Field<SI16>(record, kDailyQuestCountAt)),
                                Field<SI32>(record, 4), Field<SI32>(record, kDailyQuestSecondsAt)}))
                AddRow(line, kDaily3, kRed, gathered);
        }
    }

    cltQuestManager* quests = MainManager<cltQuestManager>();
    const cltPersonQuestInfo& q = person->clQuestInfo;
    for (SI32 t = 0; quests && t < MAX_QUEST_TYPE; ++t) {
        SI32 unique = 0;
        QuestUniqueOf(q, t, unique);
        if (t == kMissionType) unique = q.clQuest[t].siCurQuestUnique;
        // A unique of 0 means no quest runs for this type. The special box is emptied only by the
        // type it currently shows, so the other special type cannot wipe its text.
        if (unique == 0) {
            if ((t == kSpecialWord || t == kSpecialKindbloom) && t == m_siSpecialType && m_pSpecialText)
                m_pSpecialText->SetText("");
            continue;
        }
        char status[1024] = {};
        if (!quests->GetQuestStatusText(charId, t, unique, status, sizeof status) || !status[0]) continue;
        if (q.clQuest[t].siValue[0] == kGoneState) continue;
        char header[1024] = {};
        bool hasHeader = true;
        // Types 0 and 21 get their own header only while the special section shows them. With the
        // section on 21, type 0 falls through to the last branch and becomes an ordinary list row
        // with the NPC header.
        if (t == kSpecialWord && m_siSpecialType == kSpecialWord) {
            char reward[512] = {};
            GetQuestRewardText(q.clSpecialQuestInfo.clReward, reward, sizeof reward);
            std::snprintf(header, sizeof header, "[ %s ]%s", GetTxtFromMgr(3086), reward);
        } else if (t == kNamingType) {
            std::snprintf(header, sizeof header, "[ %s ]", GetTxtFromMgr(10087));
        } else if (t == kSpecialKindbloom && m_siSpecialType == kSpecialKindbloom) {
            std::snprintf(header, sizeof header, "[ %s ]", GetTxtFromMgr(7144));
        } else if (t == kMissionType) {
            std::snprintf(header, sizeof header, "[ %s ]", unique == 1 ? GetTxtFromMgr(8874) : "");
        } else {
            const char* npc = KindName(quests->GetQuestNPCKind(t));
            if (npc && npc[0])
                std::snprintf(header, sizeof header, "[%s]  (%d / %d)", npc,
                              static_cast<int>(q.GetClearCount(*quests, t) + 1),
                              static_cast<int>(quests->GetQuestCount(t)));
            else
                hasHeader = false;
        }
        // Line breaks inside the status become blanks, so that the one put between header and
        // status stays the only break of the row.
        for (char* p = status; *p; ++p)
            if (*p == '\r' || *p == '\n') *p = ' ';
        std::string text = std::string(" ") + (hasHeader ? header : "") + " \r " + status;
        if (text.size() > 2047) text.resize(2047);
        if ((t == kSpecialWord || t == kSpecialKindbloom) && t == m_siSpecialType) {
            if (m_pSpecialText) m_pSpecialText->SetText(text.c_str());
            continue;
        }
        AddRow(text.c_str(), t, 0, false);
    }
    // Selection and scroll position return only when the row count is unchanged. With a row more
    // or less the old index could point at a different quest.
    if (m_pList->GetRowCount() == before) {
        if (selected >= 0) m_pList->SetSelectIndex(selected);
        m_pList->SetScrollPos(scroll);
    }
    m_pList->Refresh();

    if (quests) {
        char letters[1024] = {};
        if (quests->GetLetterText(q.bLetter, letters, 256) && m_pCollect) m_pCollect->SetText(letters, 0);
        char count[256] = {};
        if (FormatDataText(count, sizeof count, GetTxtFromMgr(2833), {q.siValue1}) && m_pComplete)
            m_pComplete->SetText(count, 0);
    }
}

// The box is emptied first, so a row without a quest text leaves it blank. The daily codes -101,
// 100 and 101 lie outside the quest types and end at the range test.
void CNCharStatusQuestDlg::ShowQuestText(SI32 row) {
    if (!m_pText) return;
    m_pText->SetText("");
    const SI32 t = GetRowType(row);
    const cltPersonInfo* person = PersonOf(1);
    cltQuestManager* quests = MainManager<cltQuestManager>();
    if (!person || !quests || t < 0 || t >= MAX_QUEST_TYPE) return;
    SI32 unique = 0;
    QuestUniqueOf(person->clQuestInfo, t, unique);
    if (quests->GetQuestIndex(t, unique) < 0) return;
    const cltQuestInfo* info = quests->GetQuestInfo(unique);
    if (!info) return;
    std::string text = std::string(info->szTitle) + "\n" + (info->pszText ? info->pszText : "");
    if (text.size() > 3071) text.resize(3071);
    m_pText->SetText(text.c_str());
}

// Packs the code into bytes 0 and 1 and the unique into bytes 2 and 3. RetMsgBox reads the same
// layout, so both must change together; the negative kDaily1 survives because the field is signed.
void CNCharStatusQuestDlg::AskGiveUp(SI32 code, SI32 unique) {
    UI8 data[4];
    const SI16 c = static_cast<SI16>(code), u = static_cast<SI16>(unique);
    std::memcpy(data, &c, 2);
    std::memcpy(data + 2, &u, 2);
    charstatus::Confirm(this, 6398, GetTxtFromMgr(6399), 1, MSGBOX_GIVEUP, data, sizeof data);
}

// Switches captions and remembers the type, but does not write the quest text; the next Refresh
// does that. The collected letters and the completed count are shown for the word quest only.
void CNCharStatusQuestDlg::SelectSpecial(SI16 type) {
    const bool word = type == kSpecialWord;
    if (m_pSpecialTitle) m_pSpecialTitle->SetText(GetTxtFromMgr(word ? 4382 : 7144), 0);
    if (m_pSpecialCancel) m_pSpecialCancel->SetText(GetTxtFromMgr(word ? 4387 : 7145), 0);
    if (m_pCollect) m_pCollect->Show(word);
    if (m_pComplete) m_pComplete->Show(word);
    m_siSpecialType = type;
}

void CNCharStatusQuestDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Control 0 hides the window whatever the event is; the list and the buttons below each test
    // theirs.
    if (controlId == 0) {
        HideWindow();
        return;
    }
    const cltPersonInfo* person = PersonOf(1);
    if (controlId == ID_LIST) {
        if (event != kRowSelected || !m_pList) return;
        SI16 row = -1, column = 0;
        m_pList->GetSelectedIndex(&row, &column);
        if (row >= 0 && row < kMaxRows) ShowQuestText(row);
        return;
    }
    if (event != 0) return;
    switch (controlId) {
        case ID_SPECIAL: SelectSpecial(kSpecialWord); break;
        case ID_KINDBLOOM: SelectSpecial(kSpecialKindbloom); break;
        case ID_CANCEL: {
            if (!m_pList || !person) return;
            SI16 row = -1, column = 0;
            m_pList->GetSelectedIndex(&row, &column);
            if (row < 0 || row >= kMaxRows) return;
            SI32 c = m_siRowType[static_cast<size_t>(row)];
            // kDaily1 is the only negative code that Refresh passes to AddRow.
            if (c < 0) c = kDaily1;
            SI32 unique = 0;
            // Only the quest types have a unique. The daily codes go on with 0, which RetMsgBox
            // does not read for them.
            if (c >= 0 && c < MAX_QUEST_TYPE) QuestUniqueOf(person->clQuestInfo, c, unique);
            else if (c != kDaily1 && c != kDaily2 && c != kDaily3) return;
            AskGiveUp(c, unique);
            break;
        }
        case ID_SPECIAL_CANCEL: {
            if (!person) return;
            SI32 unique = 0;
            QuestUniqueOf(person->clQuestInfo, m_siSpecialType, unique);
            if (unique > 0) AskGiveUp(m_siSpecialType, unique);
            break;
        }
        default: break;
    }
}

void CNCharStatusQuestDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the answer carries the code and the unique: both are needed
    if (!ok || msgNumber != MSGBOX_GIVEUP || !data || dataLength < 4) return;
    const SI16 c = Field<SI16>(data, 0);
    const SI16 unique = Field<SI16>(data, 2);
    const cltPersonInfo* person = PersonOf(1);
    if (c >= 0 && c < MAX_QUEST_TYPE) {
        // A quest type needs a real unique, so a box opened on a row whose quest has ended
        // meanwhile sends nothing.
        if (unique < 1) return;
        UI8 body[4];
        std::memcpy(body, &c, 2);
        std::memcpy(body + 2, &unique, 2);
        DialogHost().SendRequest<GAMEMSG_REQUEST_QUESTCANCEL>(body);
        PlaySound("SOUND_EFFECT_FAILURE");
        // Empties the box that showed the quest at once, without waiting for the server; the two
        // special types have a box of their own.
        CEditBox* box = c == kSpecialWord || c == kSpecialKindbloom ? m_pSpecialText.get() : m_pText.get();
        if (box) box->SetText("");
        cltCommonLogic* client = ClientLogic();
        if (CDialogBase* npc = client ? DialogHost().GetDialog(DLG_NEWQUEST) : nullptr)
            if (npc->IsShown()) npc->Show(false);
        return;
    }
    if (!person) return;
    bool sent = false;
    // The record is read again at answer time, because the daily quest may have ended while the
    // box was open. The sound below plays only if a request really went out.
    if (c == kDaily1 && Field<SI16>(&person->clDailyQuest, 0) > 0) {
        SendGiveUp(GAMEMSG_REQUEST_DAILYQUEST_GIVEUP);
        sent = true;
    } else if (c == kDaily2 && Field<SI16>(&person->clDailyQuest2, 0) > 0) {
        SendGiveUp(GAMEMSG_REQUEST_DAILYQUEST2_GIVEUP);
        sent = true;
    } else if (c == kDaily3 && Field<SI32>(&person->clDailyQuest3, 0) > 0) {
        SendGiveUp(GAMEMSG_REQUEST_DAILYQUEST3_GIVEUP);
        sent = true;
    }
    if (sent) PlaySound("SOUND_EFFECT_DAILYQUEST_GIVEUP");
}
