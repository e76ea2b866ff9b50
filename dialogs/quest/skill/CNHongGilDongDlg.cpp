/*
 * Teaches weapon skills: the player picks a weapon tab, then a skill in the tree or a combo box,
 * and spends skill points plus money or items on its next level. Selecting a plain skill requests
 * its price, which OnResult stores; LearnNextLevel checks the conditions and ConfirmLearn asks the
 * player. RetMsgBox sends the request, and a successful answer rebuilds the tab. These steps share
 * the selected skill, the mixed flag and the stored price, which SelectTab clears together. Action
 * compares skill levels with a cache and refreshes the status of the selection.
 */
#include "dialogs/quest/skill/CNHongGilDongDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemMaking.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/records/KindQueries.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "interface/CTree.h"

using questdialogs::Bind;
using namespace skilldialogs;

namespace {

constexpr char kLayout[] = "NInterface/Data/NHongGilDong/DLG_NHongGilDong.ddf";
constexpr char kEntry[] = "dialog_NHongGilDong";
constexpr SI32 kQuestSwordClick = 192;
constexpr SI32 kMaxFightLevel = 5;
constexpr SI32 kListSize = 6;
constexpr SI32 kFightTypeName = 5138;
constexpr SI32 kGreeting = 5224;
constexpr SI32 kLearned = 5226;

cltPersonInfo* Person() { return questdialogs::Person(ClientLogic()); }

// Rebuilds a 64-bit number from two signed halves. The casts through UI32 stop a negative low half
// from spreading its sign over the high one: low -1 with high 0 gives 4294967295, and low 5 with
// high 1 gives 4294967301.
SI64 Join(SI32 low, SI32 high) {
    return static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(high)) << 32) | static_cast<UI32>(low));
}

}  // namespace

CNHongGilDongDlg::CNHongGilDongDlg() = default;

CNHongGilDongDlg::~CNHongGilDongDlg() { m_bActionTimer = false; }

// Null for any other id, and for both lists until Create has built them.
CComboBox* CNHongGilDongDlg::GetList(SI16 id) const {
    return id == ID_LIST1 ? m_pList[0].get() : id == ID_LIST2 ? m_pList[1].get() : nullptr;
}

void CNHongGilDongDlg::Create() {
    // Calling Create on a built dialog closes it, so the same call can open and close it.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNHongGilDongDlg>, 200, 60, 368, 420);
    m_pTree = std::make_unique<CTree>(this);
    m_pTree->Create(ID_TREE, kTreeSprite, 9, false, 9, 8, 168, 352, 120, 352, 120, 16, 10, 10);
    for (SI16 i = 0; i < 2; ++i) {
        // The id and the layout name both come from the index, so the caption ids must stay
        // consecutive: i = 1 gives ID_CAPTION1 + 1 and statictext_Static2.
        const SI16 id = static_cast<SI16>(ID_CAPTION1 + i);
        const std::string name = "statictext_Static" + std::to_string(i + 1);
        m_pCaption[i] = Bind<CStaticText>(this, factory, id, name.c_str(), [id, i](CStaticText& s) {
            s.Create(id, "", nullptr, 0, false, 0, static_cast<SI16>(8 + i * 180), 292, 170, 16, 170, 16);
        });
    }
    for (SI16 i = 0; i < 6; ++i) {
        // The tab ids must run on from ID_SWORD in the order of kWeaponTabNames, because SelectTab
        // derives the weapon number from the id.
        const SI16 id = static_cast<SI16>(ID_SWORD + i);
        m_pTabs[i] = Bind<CButton>(this, factory, id, kWeaponTabNames[i], [id, i](CButton& b) {
            b.Create(id, "", nullptr, 0, false, 0, static_cast<SI16>(8 + i * 58), 146, 56, 18, 56, 18);
        });
        SetTabLook(m_pTabs[i].get(), false);
    }
    m_pPlus = Bind<CButton>(this, factory, ID_PLUS, "button_SkillPlus", [](CButton& b) {
        b.Create(ID_PLUS, "+", nullptr, 0, false, 0, 8, 390, 60, 20, 60, 20);
    });
    m_pOk = Bind<CButton>(this, factory, ID_OK, "button_Ok", [](CButton& b) {
        b.Create(ID_OK, "OK", nullptr, 0, false, 0, 300, 390, 60, 20, 60, 20);
    });
    m_pLevel = Bind<CStaticText>(this, factory, ID_LEVEL, "statictext_SkillLevel", [](CStaticText& s) {
        s.Create(ID_LEVEL, "", nullptr, 0, false, 0, 80, 390, 60, 18, 60, 18);
    });
    m_pLeft = Bind<CStaticText>(this, factory, ID_LEFT, "statictext_LeftSkill", [](CStaticText& s) {
        s.Create(ID_LEFT, "", nullptr, 0, false, 0, 150, 390, 60, 18, 60, 18);
    });
    m_pStatus = Bind<CEditBox>(this, factory, ID_STATUS, "editbox_SkillStatus", [](CEditBox& e) {
        e.Create(ID_STATUS, nullptr, nullptr, 0, false, 0, 8, 310, 352, 74, 352, 74, true, true, 14, 512);
    });
    m_pPortrait = Bind<CImageStatic>(this, factory, ID_PORTRAIT, "imagestatic_HongGilDong", [](CImageStatic& s) {
        s.Create(ID_PORTRAIT, nullptr, 0, false, 0, 8, 26, 80, 80, 80, 80);
    });
    m_pWords = Bind<CEditBox>(this, factory, ID_WORDS, "editbox_HongGilDong", [](CEditBox& e) {
        e.Create(ID_WORDS, nullptr, nullptr, 0, false, 0, 96, 26, 264, 80, 264, 80, true, true, 14, 512);
    });
    m_pOutline = Bind<COutLine>(this, factory, ID_OUTLINE, "outline_NONAME1", [](COutLine& o) {
        o.Create(ID_OUTLINE, "", nullptr, 0, false, 0, 4, 22, 360, 88, 360, 88);
    });
    for (SI16 i = 0; i < 2; ++i) {
        const SI16 id = static_cast<SI16>(ID_LIST1 + i);
        const std::string name = "combobox_hidden" + std::to_string(i + 1);
        m_pList[i] = Bind<CComboBox>(this, factory, id, name.c_str(), [id, i](CComboBox& b) {
            b.Create(id, nullptr, 0, false, 0, static_cast<SI16>(8 + i * 180), 116, 170, 18, 170, 18, 100, 0, 0);
        });
        // Hidden until FillSecondWeaponLists finds a skill to offer in it.
        m_pList[i]->m_bShow = false;
    }
    cltCharManager* chars = Chars();
    // Filled before the timer flag goes up, so that Action does not take levels the player already
    // had for changes. Skill s sits at index s - 1.
    for (SI32 s = 1; s <= kSkillCount; ++s) m_siSkillLevelCache[s - 1] = Total(Person(), s, chars);
    // Works on the tree, the tabs and both lists, so it has to come after they are built.
    SelectTab(ID_SWORD);
    m_bActionTimer = true;
    SetPortrait();
}

// The picture stays as it was when the kind or its icon is not found; the greeting is said either
// way.
void CNHongGilDongDlg::SetPortrait() {
    cltCommonLogic* c = ClientLogic();
    char file[256] = {};
    SI32 frame = 0;
    const SI32 kind = c ? c->GetUniqueFromHash("KIND_ALEX") : 0;
    if (kind > 0 && m_pPortrait && GetPortraitIcon(kind, file, sizeof file, &frame)) {
        SetControlFileName(m_pPortrait.get(), file);
        m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    Say(kGreeting);
}

void CNHongGilDongDlg::SayText(const char* text) {
    if (m_pWords) m_pWords->SetText(text ? text : "");
}

void CNHongGilDongDlg::Say(SI32 text) { SayText(GetTxtFromMgr(text)); }

void CNHongGilDongDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || controlId == ID_OK) {
        DeleteDialog();
    } else if (controlId >= ID_SWORD && controlId <= ID_GUN) {
        if (controlId == ID_SWORD)
            if (cltCharClient* me = questdialogs::Me(ClientLogic())) me->ReportQuestCondition(kQuestSwordClick);
        SelectTab(static_cast<SI16>(controlId));
    } else if (controlId == ID_PLUS) {
        LearnNextLevel();
    } else if (controlId == ID_TREE && event == 30) {
        OnSelectTreeSkill();
    } else if ((controlId == ID_LIST1 || controlId == ID_LIST2) && event == 3) {
        OnSelectListSkill(static_cast<SI16>(controlId));
    }
}

// Rebuilds the tree and the lists for the tab and drops the selection with its price, so
// LearnNextLevel does nothing until a skill is picked again. An id outside the tabs, or a call
// before the tree exists, changes nothing.
void CNHongGilDongDlg::SelectTab(SI16 tabId) {
    if (tabId < ID_SWORD || tabId > ID_GUN || !m_pTree) return;
    m_siCurrentTabId = tabId;
    for (SI16 i = 0; i < 6; ++i) SetTabLook(m_pTabs[i].get(), ID_SWORD + i == tabId);
    m_pTree->Clear();
    // Turns the tab id into a weapon number counted from 1: ID_SWORD gives 1, the tab after it 2.
    // The top rows are the plain skills whose parent is 0.
    BuildTree(tabId - (ID_SWORD - 1), 0, 1);
    m_pTree->Refresh();
    FillSecondWeaponLists();
    m_siSelectedSkill = 0;
    m_siNextLevelCost = 0;
    m_bSecondWeaponSkill = false;
    Say(kGreeting);
    if (m_pStatus) m_pStatus->SetText("");
}

// Adds the weapon's skills depth first: a row goes in before its children, which the nested call
// finds by scanning the whole table again with this skill as the parent. The depth limit ends the
// recursion even if the parent links formed a loop.
void CNHongGilDongDlg::BuildTree(SI32 weapon, SI32 parent, SI32 depth) {
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = Person();
    if (!person || !skills || !m_pTree || depth > kMaxDepth) return;
    for (SI32 i = 0; i <= kLastIndex; ++i) {
        const cltSkillInfo* info = skills->GetSkillInfo(i);
        if (!info || info->siUnique == 0 || info->siSkillType != SKILLTYPE_FIGHT || info->siWeaponType != weapon)
            continue;
        // A mixed skill gets a tree row only once it has been learned; until then it can only be
        // offered through the combo boxes.
        if ((info->siSkillAtb & SKILLATB_MIXED) && BaseLevel(person, i) < 1) continue;
        bool belongs;
        // Skills of the two mixed kinds are placed by depth, the first at 4 and the second at 5,
        // whatever their recorded parent is. The others must name the parent this call was made
        // for.
        if (info->siSkillAtb & SKILLATB_MIXED_FIRST) belongs = depth == 4;
        else if (info->siSkillAtb & SKILLATB_MIXED_SECOND) belongs = depth == 5;
        else belongs = skills->GetParentSkill(i) == parent;
        if (!belongs) continue;
        AddRow(*m_pTree, i, parent, *info, Label(person, i, true));
        BuildTree(weapon, i, depth + 1);
    }
}

// Collects the weapon's mixed skills into two lists of at most kListSize, cuts a list down to the
// learned skill if there is one, and puts into each box only the entries whose level requirements
// the player meets. A box left empty is hidden.
void CNHongGilDongDlg::FillSecondWeaponLists() {
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = Person();
    if (!skills || !person) return;
    const SI32 weapon = m_siCurrentTabId - (ID_SWORD - 1);
    std::vector<SI32> lists[2];
    for (SI32 i = 0; i <= kLastIndex; ++i) {
        const cltSkillInfo* info = skills->GetSkillInfo(i);
        if (!info || info->siUnique == 0 || info->siSkillType != SKILLTYPE_FIGHT || info->siWeaponType != weapon) continue;
        if ((info->siSkillAtb & SKILLATB_MIXED_FIRST) && lists[0].size() < kListSize) lists[0].push_back(i);
        else if ((info->siSkillAtb & SKILLATB_MIXED_SECOND) && lists[1].size() < kListSize) lists[1].push_back(i);
    }
    const SI32 useExp = GetSkillExpLevel(&person->clCharSkill, cltSkillManager::GetUseSkillOfWeaponType(weapon));
    for (SI32 l = 0; l < 2; ++l) {
        // Once a skill of a list is learned, the others are no longer offered. The break must
        // follow the assignment at once, since replacing the contents invalidates the iterators of
        // the loop over that same list.
        for (SI32 s : lists[l])
            if (BaseLevel(person, s) >= 1) {
                lists[l] = {s};
                break;
            }
        CComboBox* box = m_pList[l].get();
        if (!box) continue;
        box->Clear();
        for (SI32 s : lists[l]) {
            const cltSkillInfo* parent = skills->GetSkillInfo(skills->GetParentSkill(s));
            const cltWeaponSkillInfo* entry = parent ? parent->GetLevelRecord(1) : nullptr;
            // The thresholds come from level 1 of the parent skill, not from the mixed skill
            // itself. With a required level of 30, a player at 29 does not see the entry; the
            // level in the weapon's use skill must reach its own threshold too.
            if (!entry || person->clIP.GetLevel() < entry->siMixedRequiredLevel || useExp < entry->siMixedWeaponLevel)
                continue;
            sComboBoxItem item{};
            CopyStringN(item.szText, Label(person, s, true), static_cast<SI32>(sizeof item.szText));
            // OnSelectListSkill reads the skill number back from here; the text is only for
            // display.
            item.siData = s;
            box->AddItem(&item);
        }
        box->m_bShow = box->GetCount() > 0;
    }
}

void CNHongGilDongDlg::OnSelectTreeSkill() {
    cltSkillManager* skills = Skills();
    const sTreeNode* row = m_pTree ? m_pTree->FindNode(m_pTree->m_siSelected) : nullptr;
    if (!row || !skills || row->siValue < 1 || row->siValue > kSkillCount) return;
    m_siSelectedSkill = row->siValue;
    m_bSecondWeaponSkill = false;
    const cltSkillInfo* info = skills->GetSkillInfo(m_siSelectedSkill);
    // Mixed skills are paid for with items, so no price is requested for them.
    if (info && (info->siSkillAtb & SKILLATB_MIXED)) {
        m_bSecondWeaponSkill = true;
        return;
    }
    // At base level 5 this passes 6, which QueryCost turns away, so no request goes out for a
    // skill already at the cap.
    QueryCost(BaseLevel(Person(), m_siSelectedSkill) + 1);
}

void CNHongGilDongDlg::OnSelectListSkill(SI16 listId) {
    CComboBox* box = GetList(listId);
    if (!box) return;
    const SI32 skill = box->GetItemData(box->m_siSelected);
    if (skill < 1 || skill > kSkillCount) return;
    m_siSelectedSkill = static_cast<SI16>(skill);
    m_bSecondWeaponSkill = true;
}

void CNHongGilDongDlg::QueryCost(SI32 level) {
    cltCommonLogic* c = ClientLogic();
    if (!c || level < 1 || level > kMaxFightLevel) return;
    // Until the answer arrives the price reads as unknown, so LearnNextLevel cannot go on with the
    // price of an earlier selection.
    m_siNextLevelCost = 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_WEAPONSKILLPRICE>(sMsgWeaponSkillLevel{m_siSelectedSkill, level});
}

// Checks the level cap, the skill points and the learning conditions in turn and stops at the
// first that fails. Mixed skills then need an item, the others money. Nothing is learned here:
// when all is met, ConfirmLearn puts the question to the player.
void CNHongGilDongDlg::LearnNextLevel() {
    cltCommonLogic* c = ClientLogic();
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = Person();
    if (!c || !skills || !person || m_siSelectedSkill < 1 || m_siSelectedSkill > kSkillCount) return;
    const SI32 base = BaseLevel(person, m_siSelectedSkill);
    if (base >= kMaxFightLevel) {
        Say(9788);
        return;
    }
    const SI32 next = base + 1;
    SI32 points = 0;
    // A level without a positive point cost cannot be learned and ends without a word to the
    // player.
    if (!skills->GetSkillPointCost(m_siSelectedSkill, next, &points) || points <= 0) return;
    if (person->clIP.siSkillBonus < points) {
        Say(9786);
        return;
    }
    cltCharManager* chars = MainManager<cltCharManager>(c);
    if (m_bSecondWeaponSkill) {
        cltItem item{};
        if (!skills->CanLearnMixedSkill(chars, m_siSelectedSkill, next, PLAYER_CHAR_ID) ||
            !GetMixedSkillItem(skills, MainManager<cltItemManager>(c), m_siSelectedSkill, next, &item)) {
            Say(9789);
            return;
        }
        // The record gives both the item and the number needed. If it asks for 3, holding 3 brings
        // up the question, while holding 2 leads to the text below, which names the item and the
        // count.
        if (HeldCount(person, item.siUnique) >= item.siItemNum) {
            ConfirmLearn(next, points, &item);
            return;
        }
        const cltItemManager* items = MainManager<cltItemManager>(c);
        const char* name = items ? items->GetName(item.siUnique) : nullptr;
        const std::string count = std::to_string(item.siItemNum);
        char text[512];
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(9790), "itemname", name ? name : "", "itemnum", count.c_str());
        SayText(text);
        return;
    }
    if (!skills->CanLearnFightSkill(chars, m_siSelectedSkill, next, PLAYER_CHAR_ID)) {
        Say(9789);
        return;
    }
    // Without a price this press only requests it; a later press, after OnResult has stored the
    // answer, reaches the money check.
    if (m_siNextLevelCost <= 0) {
        QueryCost(next);
        return;
    }
    if (person->clIP.siMoney < m_siNextLevelCost) {
        Say(9787);
        return;
    }
    ConfirmLearn(next, points, nullptr);
}

// A null item means the level is paid for with money, and the text then shows the stored price;
// otherwise it names the item and its count. The skill points appear in both.
void CNHongGilDongDlg::ConfirmLearn(SI32 level, SI32 points, const cltItem* item) {
    cltCommonLogic* c = ClientLogic();
    if (!c || level < 1 || level > kMaxFightLevel) return;
    const std::string skillnum = std::to_string(points);
    char text[512];
    if (item) {
        const cltItemManager* items = MainManager<cltItemManager>(c);
        const char* name = items ? items->GetName(item->siUnique) : nullptr;
        const std::string count = std::to_string(item->siItemNum);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(9794), "skillnum", skillnum.c_str(), "itemnum", count.c_str(),
                         "itemname", name ? name : "");
    } else {
        const std::string money = std::to_string(m_siNextLevelCost);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(9793), "skillnum", skillnum.c_str(), "Money", money.c_str());
    }
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(kFightTypeName), text, 1, 0);
    // Skill and level travel with the box as raw bytes, so RetMsgBox knows which question was
    // answered even if the selection has changed since.
    const sMsgWeaponSkillLevel data{m_siSelectedSkill, level};
    UI8 bytes[sizeof data];
    std::memcpy(bytes, &data, sizeof data);
    DialogHost().PushMsgBox(&box, bytes, sizeof bytes);
}

void CNHongGilDongDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    cltCommonLogic* c = ClientLogic();
    sMsgWeaponSkillLevel learn{};
    // The length has to match exactly before the copy, which then stays inside the data and fills
    // the whole record.
    if (!ok || msgNumber != 0 || !c || !data || dataLength != static_cast<SI16>(sizeof learn)) return;
    std::memcpy(&learn, data, sizeof learn);
    // The box may answer after the selection moved on: only the skill still selected is learned.
    if (learn.siSkillUnique != m_siSelectedSkill || learn.siLevel < 1 || learn.siLevel > kMaxFightLevel) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_WEAPONSKILLUP>(learn);
}

// The last value selects the kind of answer. For a price, values 0 and 1 are the skill and the
// level it belongs to, and 2 and 3 the low and high half of the amount; for a learned level, value
// 4 is zero on failure.
void CNHongGilDongDlg::OnResult(const SI32 (&values)[6]) {
    cltCommonLogic* c = ClientLogic();
    switch (values[5]) {
        case RESULT_PRICE:
            // An answer for an older selection would put a wrong price before the player.
            if (m_siSelectedSkill >= 1 && !m_bSecondWeaponSkill && values[0] == m_siSelectedSkill &&
                values[1] == BaseLevel(Person(), m_siSelectedSkill) + 1)
                m_siNextLevelCost = Join(values[2], values[3]);
            break;
        case RESULT_LEARNED:
            if (values[4] == 0 || !m_pWords) break;
            // The tab chosen again greets; the word of success comes after, or it would never show.
            SelectTab(m_siCurrentTabId);
            Say(kLearned);
            if (c) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_WEAPONSKILL_UP"), 0, 0);
            break;
        case RESULT_MONEY: {
            if (!m_pWords) break;
            char text[512];
            // The amount arrives in units of 10000: joined halves of 3 are shown as 30000.
            if (FormatDataText(text, sizeof text, GetTxtFromMgr(5521), {Join(values[2], values[3]) * 10000})) SayText(text);
            break;
        }
        default: break;
    }
}

// Shows the base level, the maximum and the bonus as separate numbers, followed by the conditions
// for the next level when there are any.
void CNHongGilDongDlg::ShowSkillStatus() {
    cltCommonLogic* c = ClientLogic();
    cltSkillManager* skills = Skills();
    const cltPersonInfo* person = Person();
    const cltSkillInfo* info = skills ? skills->GetSkillInfo(m_siSelectedSkill) : nullptr;
    if (!info || !person || !m_pStatus) return;
    const SI32 level = BaseLevel(person, m_siSelectedSkill);
    const SI32 bonus = GetUpgradeSkillLevel(MainManager<cltItemManager>(c), &person->clCharItem, m_siSelectedSkill,
                                            MainManager<cltCharManager>(c), PLAYER_CHAR_ID);
    char text[512] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(5202), {level, info->siMaxSkillLevel, bonus})) text[0] = 0;
    char need[256] = {};
    // The limit leaves one byte for the terminator: with 100 characters already in the buffer, at
    // most 411 more are added.
    if (skills->GetLearnConditionText(m_siSelectedSkill, level + 1, need))
        std::strncat(text, need, sizeof text - std::strlen(text) - 1);
    m_pStatus->SetText(text);
    if (m_pLevel) {
        const std::string now = std::to_string(level), max = std::to_string(info->siMaxSkillLevel);
        char label[64];
        // Level 3 of at most 5 is shown as 3/5.
        FillTextTemplate(label, sizeof label, "#nowlevel#/#maxlevel#", "nowlevel", now.c_str(), "maxlevel", max.c_str());
        m_pLevel->SetText(label, TEXTFORMAT_KEEP);
    }
}

void CNHongGilDongDlg::Action() {
    const cltPersonInfo* person = Person();
    if (!person) return;
    cltCharManager* chars = Chars();
    for (SI32 s = 1; s <= kSkillCount; ++s) {
        const SI32 total = Total(person, s, chars);
        if (total == m_siSkillLevelCache[s - 1]) continue;
        // Only skills of the open tab can have a row here. The label is changed in a copy and
        // handed to UpdateNode, so the tree applies the change itself.
        if (m_pTree)
            if (sTreeNode* row = m_pTree->FindNode(static_cast<SI16>(s))) {
                sTreeNode copy = *row;
                CopyStringN(copy.szText, Label(person, s, true), static_cast<SI32>(sizeof copy.szText));
                m_pTree->UpdateNode(&copy);
            }
        // A new level can narrow a list to a single skill or open further entries, so both boxes
        // are filled again.
        FillSecondWeaponLists();
        for (SI32 k = 1; k <= kSkillCount; ++k) m_siSkillLevelCache[k - 1] = Total(person, k, chars);
        break;
    }
    // Redrawn on each call, so the level, the bonus and the next conditions follow the player
    // without any event from a control.
    if (m_siSelectedSkill >= 1 && m_siSelectedSkill <= kSkillCount) ShowSkillStatus();
    if (m_pLeft) m_pLeft->SetText(std::to_string(person->clIP.siSkillBonus).c_str(), TEXTFORMAT_KEEP);
}
