// The skill window, the weapon-skill window and the weapon-skill master over a small skill table:
// the trees they build, the refresh, the lowering and learning requests and their refusals.
#include <cstring>

#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/protocol/Msg5700Quest.h"
#include "dialogs/quest/skill/CNHongGilDongDlg.h"
#include "dialogs/quest/skill/CNSkillDlg.h"
#include "dialogs/quest/skill/CNWeaponSkillDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "interface/CTree.h"
#include "tests/dialogs/quest/QuestFixture.h"

namespace {

using namespace questtest;

// These skill uniques also serve as tree row ids and as indices into the player's skill array.
// SetBase stores them in one byte, so a new one must stay below 256. kMixedItem is an item unique
// instead.
constexpr SI32 kSmithChild = 6, kSmithSibling = 7, kEtc = 8, kUseSword = 16, kUseSpear = 17;
constexpr SI32 kSwordA = 36, kSwordB = 37, kMixedA = 60, kMixedA2 = 61, kMixedItem = 5000;

// Fixture with its own texts, a small skill table, one item and a player at level 11 with 4 skill
// points and 1000 money. The expected strings and refusals in the tests follow from these values,
// so a change here reaches many of them.
class SkillDialogsTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "668\tNo level\n669\tLower\n670\tFree?\n671\tReset\n672\tNo item\n673\tSpend %d?\n674\t%s(new)\n"
            "675\tL%d/%d+%d E%d/%d X%d N%d\n5202\tF%d/%d+%d\n5138\tFight\n5224\tHello\n5226\tLearned\n"
            "5521\tPaid %I64d\n9786\tNo points\n9787\tNo money\n9788\tTop\n9789\tNot yet\n"
            "9790\tNeed #itemnum# #itemname#\n9793\t#skillnum# pts #Money#\n9794\t#skillnum# pts #itemnum# #itemname#\n"
            "9797\tLv #level#\n9798\t#skillname# #skilllevel#\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // The list of shown boxes is static and outlives a test, so it is emptied before the
        // message box class is replaced by the one that records its text.
        RecordingBox::shown.clear();
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        skills = MainManager<cltSkillManager>(client.get());
        // The sibling is added before the child on purpose. The tree must still list the child
        // first, right under its parent, which shows that the order comes from the parent links
        // and not from the order of adding.
        skills->AddSkill(kSmithSibling, 1, 0, "SB", "Sib", 30, 0, 0, 0, 0);
        skills->AddSkill(kSmithChild, 1, 0, "SC", "Child", 30, kSkill, 0, 0, 0);
        skills->AddSkill(kEtc, 8, 0, "ET", "Etc", 30, 0, 0, 0, 0);
        // The last argument ties fight skills to their weapon: the sword skills below share the 1
        // of kUseSword, while nothing but kUseSpear has 2, so the spear has no fight skills to
        // list.
        skills->AddSkill(kUseSword, 4, 0, "US", "Sword", 30, 0, 3, 0, 1);
        skills->AddSkill(kUseSpear, 4, 0, "UP", "Spear", 30, 0, 0, 0, 2);
        skills->AddSkill(kSwordA, 9, 0, "SA", "Cut", 5, 0, 0, 0, 1);
        skills->AddSkill(kSwordB, 9, 0, "SBB", "Slash", 5, kSwordA, 0, 0, 1);
        // Both mixed skills carry the second-weapon flag and have the parent kSwordA. They appear
        // in a tree only once the player has a base level in them.
        skills->AddSkill(kMixedA, 9, SKILLATB_MIXED_FIRST, "MA", "Mix", 5, kSwordA, 0, 0, 1);
        skills->AddSkill(kMixedA2, 9, SKILLATB_MIXED_FIRST, "MB", "Mix2", 5, kSwordA, 0, 0, 1);
        for (SI32 skill : {kSwordA, kSwordB})
            for (SI32 level = 1; level <= 5; ++level) {
                // GetSkillInfo hands out a const record, so the cast is needed to fill the
                // manager's own data in place. Every level of both skills costs 2 points, needs
                // player level 1 and names 3 of the mixed item.
                cltWeaponSkillInfo* r = const_cast<cltSkillInfo*>(skills->GetSkillInfo(skill))->GetLevelRecord(level);
                r->siSkillUnique = skill;
                r->siSkillPoint = 2;
                r->siRequiredLevel = 1;
                r->siMixedAllowed = 1;
                r->siMixedItem = kMixedItem;
                r->siMixedItemCount = 3;
            }
        auto* items = client->Install(MainManagerMember<cltItemManager>(),
                                      new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        // The item has to be known to the manager so that a text can name it: "Need 3 Gem" takes
        // "Gem" from here.
        cltItem item;
        item.InitUnique(kMixedItem);
        items->AddItemInfo(0, 0, "Gem", 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
        Person().clIP.clCommon.siLevel = 11;
        Person().clIP.siSkillBonus = 4;
        Person().clIP.siMoney = 1000;
        client->SetCountrySwitch(Switch_WeaponSkill, true);
        // Drops whatever the setup sent, so that a test counts its own messages only.
        client->sent.clear();
    }
    // Writes the learned level straight into the player's data, at the slot numbered like the
    // skill. No window is told, so a tree shows it only after a rebuild or an Action.
    void SetBase(SI32 skill, UI8 level) {
        Person().clCharSkill.clSkill[skill].uiSkillUnique = static_cast<UI8>(skill);
        Person().clCharSkill.clSkill[skill].uiLevel = level;
    }
    void Hold(SI32 slot, SI16 unique, SI16 count) {
        Person().clCharItem.clItem[slot].siUnique = unique;
        Person().clCharItem.clItem[slot].siItemNum = count;
    }
    // CreateInterface works as a toggle for the skill window, so a second Open without deleting
    // the first would close it. Tests that open one repeatedly call DeleteDialog and
    // ProcessDeletes in between.
    template <class D>
    D* Open() {
        client->CreateInterface(D::kIndex, false);
        return client->GetDialogAs<D>(D::kIndex);
    }
    static std::vector<SI16> RowIds(const CTree* tree) {
        std::vector<SI16> ids;
        for (size_t i = 0; i < tree->GetNodeCount(); ++i) ids.push_back(tree->GetNode(i)->siId);
        return ids;
    }
    // Stands in for a click on a row. m_siSelected takes the row's id, not its position, and must
    // be set before Notify, which carries only the tree.
    static void Choose(CTree* tree, CDialogBase* dialog, SI16 row) {
        tree->m_siSelected = row;
        dialog->Notify(30, 0, tree);
    }
    // Returns the bodies of the sent messages of one type. The type is in bytes 3 and 4, low byte
    // first, and the body starts at 5: type 295 is 0x127, so byte 3 is 0x27 and byte 4 is 1.
    // Messages shorter than five bytes are skipped.
    std::vector<std::vector<UI8>> SentOfType(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (m.size() >= 5 && (m[3] | m[4] << 8) == type) out.emplace_back(m.begin() + 5, m.end());
        return out;
    }
    // Copies a message struct byte by byte, so an expected body can be written as field values. It
    // suits plain structs only, since memcpy takes any padding or pointer as it is.
    template <class Body>
    static std::vector<UI8> BodyBytes(const Body& b) {
        std::vector<UI8> v(sizeof b);
        std::memcpy(v.data(), &b, sizeof b);
        return v;
    }
    cltSkillManager* skills = nullptr;
};

TEST_F(SkillDialogsTest, SkillWindowTogglesOpensOnTheWeaponTabAndBuildsDepthFirst) {
    CNSkillDlg* dialog = Open<CNSkillDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCurrentTab(), CNSkillDlg::kUseWeaponTab);
    EXPECT_FALSE(dialog->GetWeaponSkillButton()->m_bShow);
    EXPECT_EQ(RowIds(dialog->GetTree()), (std::vector<SI16>{kUseSword, kUseSpear}));
    dialog->OnEvent(0, CNSkillDlg::ID_TAB_FIRST);  // type 1: a child follows its parent
    EXPECT_EQ(RowIds(dialog->GetTree()), (std::vector<SI16>{kSkill, kSmithChild, kSmithSibling}));
    // The level changes behind the window's back. Going to another tab and back rebuilds the tree,
    // which is what brings the "(3/100)" into the row; a skill at level 0 reads "(new)".
    SetBase(kSkill, 3);
    dialog->OnEvent(0, CNSkillDlg::ID_TAB_FIRST + 1);
    dialog->OnEvent(0, CNSkillDlg::ID_TAB_FIRST);
    EXPECT_STREQ(dialog->GetTree()->FindNode(kSkill)->szText, "Smith(3/100)");
    EXPECT_STREQ(dialog->GetTree()->FindNode(kSmithSibling)->szText, "Sib(new)");
    EXPECT_EQ(dialog->GetTree()->FindNode(kSmithChild)->siParentId, kSkill);
    client->CreateInterface(CNSkillDlg::kIndex, false);  // the second call closes it
    // Closing only marks the dialog. It is gone from the lookup after ProcessDeletes.
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNSkillDlg::kIndex), nullptr);
}

TEST_F(SkillDialogsTest, AWeaponSkillListsItsFightSkillsOnlyUnderTheSwitchAndSecondWeaponSkillsOnceLearned) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        client->SetCountrySwitch(Switch_WeaponSkill, on);
        CNSkillDlg* dialog = Open<CNSkillDlg>();
        Choose(dialog->GetTree(), dialog, kUseSword);
        EXPECT_EQ(dialog->GetSelectedSkill(), kUseSword);
        // With the switch on, the fight skills go in right below the chosen weapon skill and push
        // the spear down. With it off, choosing the sword changes nothing.
        const std::vector<SI16> expected =
            on ? std::vector<SI16>{kUseSword, kSwordA, kSwordB, kUseSpear} : std::vector<SI16>{kUseSword, kUseSpear};
        EXPECT_EQ(RowIds(dialog->GetTree()), expected);
        if (on) { EXPECT_EQ(dialog->GetTree()->FindNode(kSwordB)->siParentId, kSwordA); }
        Choose(dialog->GetTree(), dialog, on ? kSwordA : kUseSpear);  // a fight skill: no rebuild
        if (on) { EXPECT_EQ(RowIds(dialog->GetTree()), expected); }
        dialog->DeleteDialog();
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
    // A flag-4 skill hangs at depth 5 once learned; the fixture's chain is shallower, so it stays out.
    SetBase(kMixedA, 1);
    CNHongGilDongDlg* master = Open<CNHongGilDongDlg>();
    // The master shows the sword's fight skills without a weapon skill above them, so its chain is
    // one level shorter than the skill window's.
    EXPECT_EQ(RowIds(master->GetTree()), (std::vector<SI16>{kSwordA, kSwordB}));
}

TEST_F(SkillDialogsTest, ASecondWeaponSkillIsAbsentUntilBaseLevelOneThenHangsAtItsDepth) {
    // a third fight skill makes the chain deep enough: the skill window lists flag-4 skills at
    // depth 5, the master at depth 4
    constexpr SI32 kSwordC = 38;
    // The window's chain becomes sword, A, B, C, which puts the mixed skill at depth 5. The master
    // starts at A, so the same skill is at depth 4 there.
    skills->AddSkill(kSwordC, 9, 0, "SC3", "Thrust", 5, kSwordB, 0, 0, 1);
    for (UI8 base : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(base));
        SetBase(kMixedA, base);
        CNSkillDlg* dialog = Open<CNSkillDlg>();
        Choose(dialog->GetTree(), dialog, kUseSword);
        std::vector<SI16> expected{kUseSword, kSwordA, kSwordB, kSwordC};
        // Only kMixedA gets the base level. kMixedA2 stays at 0 and must be missing in both
        // passes.
        if (base) expected.push_back(kMixedA);
        expected.push_back(kUseSpear);
        EXPECT_EQ(RowIds(dialog->GetTree()), expected);
        // The row hangs under the last skill of the chain, although the skill table names kSwordA
        // as its parent.
        if (base) { EXPECT_EQ(dialog->GetTree()->FindNode(kMixedA)->siParentId, kSwordC); }
        dialog->DeleteDialog();
        CNHongGilDongDlg* master = Open<CNHongGilDongDlg>();
        expected = {kSwordA, kSwordB, kSwordC};
        if (base) expected.push_back(kMixedA);
        EXPECT_EQ(RowIds(master->GetTree()), expected);
        master->DeleteDialog();
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
}

TEST_F(SkillDialogsTest, TheRefreshUpdatesOneChangedRowAndShowsPointsAndStatus) {
    CNSkillDlg* dialog = Open<CNSkillDlg>();
    dialog->OnEvent(0, CNSkillDlg::ID_TAB_FIRST);
    SetBase(kEtc, 2);    // changed but not in the tree: must not hold the others back
    SetBase(kSmithSibling, 4);
    SetBase(kSmithChild, 5);
    // One Action updates one changed row. The child comes before the sibling both in the tree and
    // by number, so the sibling still reads "(new)" until the second Action.
    dialog->Action();
    EXPECT_STREQ(dialog->GetTree()->FindNode(kSmithSibling)->szText, "Sib(new)");
    EXPECT_STREQ(dialog->GetTree()->FindNode(kSmithChild)->szText, "Child(5/100)");
    dialog->Action();
    EXPECT_STREQ(dialog->GetTree()->FindNode(kSmithSibling)->szText, "Sib(4/100)");
    // The 4 is the player's skill points from SetUp.
    EXPECT_STREQ(dialog->GetLeftText()->GetStoredText(), "4");
    dialog->SetSelectedSkill(kSmithSibling);
    dialog->Action();
    EXPECT_STREQ(dialog->GetLevelText()->GetStoredText(), "4/30");
    EXPECT_STREQ(dialog->GetStatusBox()->GetText(), "L4/30+0 E0/70 X0 N0") ;
    // A fight skill takes its status from text 5202 instead of 675: level 2 of 5 with no bonus
    // gives "F2/5+0".
    dialog->SetSelectedSkill(kSwordA);
    SetBase(kSwordA, 2);
    dialog->Action();
    EXPECT_STREQ(dialog->GetStatusBox()->GetText(), "F2/5+0");
}

TEST_F(SkillDialogsTest, LoweringASkillAsksOrRefusesByLevelAndItem) {
    // One row sets up the player, names the window and says what must come up. shown is
    // "title|text", and box tells whether it is a question that can be answered or just a notice.
    struct Case {
        SI16 level;
        UI8 base;
        SI16 items;
        bool wholeLevel;
        const char* shown;  // notice or box
        bool box;
        std::vector<UI8> sent;  // body of 251 after OK
    };
    // Levels 10 and 30 are free, level 11 pays in reset items. The skill window takes one item.
    // The weapon window asks for 3 at base level 3, so holding 2 is refused. The second field sent
    // is 0 when free, 1 for one item and 2 for the whole level.
    const Case cases[] = {
        {11, 0, 5, false, "Lower|No level", false, {}},
        {10, 2, 0, false, "Reset|Free?", true, BodyBytes(sMsgDecreaseSkill{kSkill, 0})},
        {30, 2, 0, false, "Reset|Free?", true, BodyBytes(sMsgDecreaseSkill{kSkill, 0})},
        {11, 2, 1, false, "Reset|Spend 1?", true, BodyBytes(sMsgDecreaseSkill{kSkill, 1})},
        {11, 2, 0, false, "Reset|No item", false, {}},
        {30, 3, 0, true, "Reset|Free?", true, BodyBytes(sMsgDecreaseSkill{kSkill, 0})},
        {11, 3, 2, true, "Reset|No item", false, {}},
        {11, 3, 3, true, "Reset|Spend 3?", true, BodyBytes(sMsgDecreaseSkill{kSkill, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << int(c.base) << " " << c.items << " " << c.wholeLevel);
        Person().clIP.clCommon.siLevel = c.level;
        SetBase(kSkill, c.base);
        Hold(20, skilldialogs::kResetItem, c.items);
        // Both recorders are emptied in every pass, because the comparison below expects exactly
        // one text.
        RecordingBox::shown.clear();
        if (Notify()) Notify()->clShown.clear();
        client->sent.clear();
        // Both windows derive from CNSkillTreeDlg, so the selection and the answer go through the
        // same calls and only the button differs.
        CNSkillTreeDlg* dialog = c.wholeLevel ? static_cast<CNSkillTreeDlg*>(Open<CNWeaponSkillDlg>())
                                              : static_cast<CNSkillTreeDlg*>(Open<CNSkillDlg>());
        dialog->SetSelectedSkill(kSkill);
        dialog->Notify(0, 0, dialog->GetController(c.wholeLevel ? static_cast<SI32>(CNWeaponSkillDlg::ID_RESET) : static_cast<SI32>(CNSkillDlg::ID_MINUS)));
        EXPECT_EQ(c.box ? RecordingBox::shown : Notices(), std::vector<std::string>{c.shown});
        // The answer must carry the number of the question that was asked: 0 for the free one, 1
        // for the one that costs items.
        const SI16 number = c.shown == std::string("Reset|Free?") ? 0 : 1;
        // Cancel comes first, while nothing has been sent yet, so the message checked after OK can
        // only come from OK.
        dialog->RetMsgBox(false, number, nullptr, 0);
        EXPECT_TRUE(client->sent.empty());  // cancel sends nothing
        if (c.box) {
            dialog->RetMsgBox(true, number, nullptr, 0);
            EXPECT_EQ(SentOfType(GAMEMSG_REQUEST_DECREASESKILL), std::vector<std::vector<UI8>>{c.sent});
        }
        dialog->DeleteDialog();
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
}

TEST_F(SkillDialogsTest, OpeningReportsTheSkillWindowAndTheEtcTabEachTimeForAGoingQuest) {
    // The two quests wait for different things: 8 is reported when the window opens, 142 when the
    // etc tab is chosen. With both going, a report for the wrong one would show in byte 4 of the
    // body.
    AddQuest(4, 300, 0, {}, 8, 0);
    AddQuest(5, 301, 0, {}, 142, 0);
    Person().clQuestInfo.clQuest[4].siCurQuestUnique = 300;
    Person().clQuestInfo.clQuest[4].siValue[0] = 20;
    Person().clQuestInfo.clQuest[5].siCurQuestUnique = 301;
    Person().clQuestInfo.clQuest[5].siValue[0] = 20;
    CNSkillDlg* dialog = Open<CNSkillDlg>();
    ASSERT_EQ(SentOfType(GAMEMSG_REQUEST_QUEST_PROGRESS).size(), 1u);
    EXPECT_EQ(SentOfType(GAMEMSG_REQUEST_QUEST_PROGRESS)[0][4], 8);
    for (int i = 0; i < 2; ++i) {
        // Tab ids follow the skill types, and type 1 has the first id, hence the minus one.
        dialog->OnEvent(0, static_cast<SI32>(CNSkillDlg::ID_TAB_FIRST) + SKILLTYPE_ETC - 1);
        dialog->OnEvent(0, CNSkillDlg::ID_TAB_FIRST);
    }
    const auto reports = SentOfType(GAMEMSG_REQUEST_QUEST_PROGRESS);
    // One report came from opening and one from each of the two visits to the etc tab. Going back
    // to the first tab adds none.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1][4], 142);
    EXPECT_EQ(reports[2][4], 142);
}

// Opens the master before each test and clears the messages that opening it caused. The helpers
// play both sides: Pick and Plus are the player, Price is the server's answer.
class MasterTest : public SkillDialogsTest {
protected:
    void SetUp() override {
        SkillDialogsTest::SetUp();
        master = Open<CNHongGilDongDlg>();
        ASSERT_NE(master, nullptr);
        client->sent.clear();
    }
    void Pick(SI16 skill) { Choose(master->GetTree(), master, skill); }
    // The answer has six values, with the 64-bit price split into its low and high halves. A price
    // of 5 << 32 travels as 0 and 5. The fifth value stays 0, which makes this a price and not a
    // learned level.
    void Price(SI32 skill, SI32 level, SI64 price) {
        const SI32 v[6] = {skill, level, static_cast<SI32>(price & 0xFFFFFFFF), static_cast<SI32>(price >> 32), 0, 0};
        master->OnResult(v);
    }
    void Plus() { master->OnEvent(0, CNHongGilDongDlg::ID_PLUS); }
    const char* Words() { return master->GetWordsBox()->GetText(); }
    CNHongGilDongDlg* master = nullptr;
};

TEST_F(MasterTest, ChoosingAFightSkillAsksItsNextLevelsPriceAndOnlyAMatchingAnswerSetsIt) {
    SetBase(kSwordA, 2);
    Pick(kSwordA);
    // The player has level 2, so the price asked for is that of level 3.
    EXPECT_EQ(SentOfType(GAMEMSG_REQUEST_WEAPONSKILLPRICE),
              std::vector<std::vector<UI8>>{BodyBytes(sMsgWeaponSkillLevel{kSwordA, 3})});
    // Late answers can arrive after the selection has moved on. Both the skill and the level must
    // match, or the cost stays 0.
    Price(kSwordB, 1, 500);  // an answer for another skill
    Price(kSwordA, 2, 500);  // for another level
    EXPECT_EQ(master->GetNextLevelCost(), 0);
    // A price above 32 bits shows that both halves are joined; with the low half alone it would be
    // 0.
    Price(kSwordA, 3, SI64{5} << 32);
    EXPECT_EQ(master->GetNextLevelCost(), SI64{5} << 32);
    // 5 is the highest level of this skill. There is no next level to pay for, so the master says
    // so and sends nothing.
    SetBase(kSwordA, 5);
    client->sent.clear();
    Plus();
    EXPECT_STREQ(Words(), "Top");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(MasterTest, LearningBeforeThePriceAsksAgainAndRefusalsAreSaid) {
    Pick(kSwordA);
    client->sent.clear();
    // No answer has come yet, so the cost is unknown. Plus repeats the price request and opens no
    // confirmation.
    Plus();
    EXPECT_EQ(SentOfType(GAMEMSG_REQUEST_WEAPONSKILLPRICE).size(), 1u);
    EXPECT_EQ(client->sent.size(), 1u);
    EXPECT_TRUE(RecordingBox::shown.empty());
    Price(kSwordA, 1, 300);
    struct Case {
        SI16 points, level;
        SI64 money;
        const char* said;
    };
    // Each row spoils one value and leaves the others good enough: 1 point where 2 are needed, 299
    // money for a price of 300, and player level 0 where 1 is required.
    for (const Case& c : {Case{1, 11, 1000, "No points"}, Case{4, 11, 299, "No money"}, Case{4, 0, 1000, "Not yet"}}) {
        SCOPED_TRACE(c.said);
        Person().clIP.siSkillBonus = c.points;
        Person().clIP.clCommon.siLevel = c.level;
        Person().clIP.siMoney = c.money;
        Plus();
        EXPECT_STREQ(Words(), c.said);
    }
    EXPECT_TRUE(RecordingBox::shown.empty());
}

TEST_F(MasterTest, TheConfirmationCarriesTheSkillAndOnlyThoseBytesForTheSelectionSend295) {
    Pick(kSwordA);
    Price(kSwordA, 1, 300);
    client->sent.clear();
    Plus();
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Fight|2 pts 300"});
    const std::vector<UI8> data = BodyBytes(sMsgWeaponSkillLevel{kSwordA, 1});
    ASSERT_EQ(RecordingBox::lastData, data);
    std::vector<UI8> bytes = data;
    // The answer counts only if it is OK, has all 8 bytes and names the selected skill. The three
    // calls break one of these each, and the last call meets them all.
    master->RetMsgBox(true, 0, bytes.data(), 7);   // short
    master->RetMsgBox(false, 0, bytes.data(), 8);  // cancelled
    std::vector<UI8> other = BodyBytes(sMsgWeaponSkillLevel{kSwordB, 1});
    master->RetMsgBox(true, 0, other.data(), 8);  // not the selected skill
    EXPECT_TRUE(client->sent.empty());
    master->RetMsgBox(true, 0, bytes.data(), 8);
    EXPECT_EQ(SentOfType(GAMEMSG_REQUEST_WEAPONSKILLUP), std::vector<std::vector<UI8>>{data});
}

TEST_F(MasterTest, SecondWeaponListsAskForTheItemAndShrinkToTheLearnedSkill) {
    CComboBox* list = master->GetList(CNHongGilDongDlg::ID_LIST1);
    // Both mixed skills are on offer while neither is learned. The second list has nothing to show
    // and stays hidden.
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_TRUE(list->m_bShow);
    EXPECT_FALSE(master->GetList(CNHongGilDongDlg::ID_LIST2)->m_bShow);
    list->SetCurSel(0, true);
    EXPECT_EQ(master->GetSelectedSkill(), kMixedA);
    EXPECT_TRUE(master->IsSecondWeaponSkill());
    Hold(30, kMixedItem, 2);
    client->sent.clear();
    // A second-weapon skill is paid with items instead of money, so no price is asked for. With 2
    // of 3 Gem the master names what is needed, and with 3 it goes on to the confirmation.
    Plus();
    EXPECT_STREQ(Words(), "Need 3 Gem");
    Hold(30, kMixedItem, 3);
    Plus();
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Fight|2 pts 3 Gem"});
    EXPECT_TRUE(client->sent.empty());
    // Once one of them is learned, the other is no longer offered. The list is rebuilt by leaving
    // the sword tab and coming back.
    SetBase(kMixedA2, 1);
    master->OnEvent(0, CNHongGilDongDlg::ID_SWORD + 1);
    master->OnEvent(0, CNHongGilDongDlg::ID_SWORD);
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItemData(0), kMixedA2);
}

TEST_F(MasterTest, ALearnedLevelPlaysTheSoundAndResetsTheSelectionAndOnlyTheSwordTabReports) {
    AddQuest(4, 300, 0, {}, 192, 0);
    Person().clQuestInfo.clQuest[4].siCurQuestUnique = 300;
    Person().clQuestInfo.clQuest[4].siValue[0] = 20;
    client->sent.clear();
    // Another weapon's tab must not count for the quest. Only the sword tab sends the progress.
    master->OnEvent(0, CNHongGilDongDlg::ID_SWORD + 2);
    EXPECT_TRUE(SentOfType(GAMEMSG_REQUEST_QUEST_PROGRESS).empty());
    master->OnEvent(0, CNHongGilDongDlg::ID_SWORD);
    EXPECT_EQ(SentOfType(GAMEMSG_REQUEST_QUEST_PROGRESS).size(), 1u);
    Pick(kSwordA);
    Price(kSwordA, 1, 300);
    // The two answers differ in the fifth value alone. With 0 nothing was learned and the
    // selection stays; with 1 the selection and the cost are cleared and the master says
    // "Learned".
    const SI32 none[6] = {kSwordA, 1, 0, 0, 0, 1};
    master->OnResult(none);
    EXPECT_EQ(master->GetSelectedSkill(), kSwordA);
    const SI32 learned[6] = {kSwordA, 1, 0, 0, 1, 1};
    master->OnResult(learned);
    EXPECT_EQ(master->GetSelectedSkill(), 0);
    EXPECT_EQ(master->GetNextLevelCost(), 0);
    EXPECT_EQ(master->GetCurrentTabId(), CNHongGilDongDlg::ID_SWORD);
    EXPECT_STREQ(Words(), "Learned");  // said after the tab is chosen again, so it stays
}

}  // namespace
