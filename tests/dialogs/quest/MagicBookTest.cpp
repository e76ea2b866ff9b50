// The magic book over a small magic table: the weapon tabs and their hot-key labels, the set button's
// rules, the choice of a magic by the button and the hot keys with its request, and the detail rows
// of a magic below and at its required skill level.
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "common/combat/cltMagicKindInfo.h"
#include "common/combat/cltMagicManager.h"
#include "common/protocol/Msg0200SkillRequests.h"
#include "common/protocol/Msg5700Quest.h"
#include "dialogs/quest/skill/CNMagicInfoDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/quest/QuestFixture.h"

namespace {

using namespace questtest;

// Skill numbers. SetUp registers them with AddSkill, and SetLevel uses the same value as the index
// into clSkill, so the sword level sits in clSkill[16].
constexpr SI32 kSword = 16, kStaff = 21;
// Values for Hold. With 2 the book works on tab 0, whose kinds ask for the sword skill; 66 belongs
// to another tab and 1 to none.
constexpr SI32 kAttackSword = 2, kAttackStaff = 66, kAttackHand = 1;

// Input of AddKind. A kind with listed 0 stays out of its tab, type comes back as the icon frame,
// and required is the lowest skill level that may set the magic, so 10 is enough where required is
// 10.
struct sKind {
    SI32 kind;
    const char* name;
    SI16 listed;
    UI8 category;
    SI32 type;
    SI16 required;
};

class MagicBookTest : public QuestDialogFixture {
protected:
    // The order matters: the layout, texts, skills and kinds have to exist before CreateInterface,
    // because the book already has its rows when it is built, without being shown.
    void SetUp() override {
        QuestDialogFixture::SetUp();
        WriteMagicInfoLayout();
        g_clTextMgr.Init();
        // An entry is a number, a tab and a text. The tests compare finished texts, so the
        // placeholders must stay: 2414 with the name Cut gives "Set Cut", and 2415 gives "Aim
        // Cut".
        const std::string bytes = testsupport::TableBytes(
            "3336\tMagic\n3337\tKey\n2413\tItem\n3338\tValue\n3287\tChoose\n3339\tNone\n2414\tSet %s\n"
            "2415\tAim %s\n2416\tNo skill for %s\n2417\tL1\n2418\t%s %d\n2419\tL2\n2420\t%.2f s\n2431\tnone\n"
            "2421\tL3\n2422\t%s %d\n2423\tL4\n2424\t%d of %d\n2425\tL5\n2432\tL5d\n2438\tL5r\n2426\tL7\n2433\tL7d\n"
            "2439\tL7r\n2444\tToo low\n2427\tL8\n2428\tL9\n2429\tL10\n2430\tL11\n2434\tL8d\n2435\tL9d\n2436\tL10d\n"
            "2437\tL11d\n2440\tL8r\n2441\tL9r\n2442\tL10r\n2443\tL11r\n900\tThe first magic\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        auto* skills = MainManager<cltSkillManager>(client.get());
        skills->AddSkill(kSword, 4, 0, "US", "Sword", 100, 0, 0, 0, 1);
        skills->AddSkill(kStaff, 4, 0, "UT", "Staff", 100, 0, 0, 0, 4);
        // Replaces the manager before the kinds are added, since AddKind writes through this
        // pointer.
        magics = client->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
        // tab 0: kinds 1, 3 and 4 listed, 3 of the same name as 1; tab 3: all nine listed
        for (const sKind& k : {sKind{1, "Cut", 1, 1, 5, 10}, sKind{2, "Hidden", 0, 1, 6, 1}, sKind{3, "Cut", 1, 0, 11, 20},
                               sKind{4, "Bless", 1, 2, 7, 1}})
            AddKind(k);
        // Kind 16 has an empty name and lands in row 3 of its tab (13, 14, 15, 16), which gives
        // the tests a nameless row in the middle of the list.
        for (SI32 kind = 13; kind <= 21; ++kind) AddKind({kind, kind == 16 ? "" : "Fire", 1, 1, 30 + kind, 1});
        client->CurrentClock = 100000;
        platform::TakeRecordedErrors();
        client->CreateInterface(DLG_MAGICINFO, false);
        dialog = client->GetDialogAs<CNMagicInfoDlg>(DLG_MAGICINFO);
        ASSERT_NE(dialog, nullptr);
        // Drops whatever was sent while the book was built, so that a test counts its own messages
        // only.
        client->sent.clear();
    }
    // All kinds share the same mana, damage and organ values, so differences in the detail rows
    // come from type, category and level. A failed ASSERT_TRUE leaves only this function: the kind
    // gets no name, but SetUp goes on.
    void AddKind(const sKind& k) {
        cltMagicKindRecord r = {};
        std::snprintf(r.szName, sizeof r.szName, "%s", k.name);
        r.siListFlag = k.listed;
        r.uiCategory = k.category;
        r.siMinSkillLevel = k.required;
        // Comes out as "1.00 s" in the detail rows of a category 1 magic, so 20 units make one
        // second.
        r.siDelay = 20;
        r.siMana = 100;
        // Adds 5 percent of the base mana for a level above the requirement: at level 30 with 10
        // required, 100 + 100 * 500 * 20 / 10000 = 200.
        r.siManaRate = 500;
        r.siMinDamage = 40;
        r.siMaxDamage = 60;
        r.siOrgan = 1;
        std::snprintf(r.szOrganName, sizeof r.szOrganName, "Heart");
        r.siOrganDamage = 3;
        ASSERT_TRUE(magics->SetMagicKind(k.kind, r));
        magics->GetMagicKindInfo()->SetName(k.kind, ("MAGIC_" + std::to_string(k.kind)).c_str(), k.type);
    }
    // Gives write access to a kind that is already in the table. The tests call Choose afterwards,
    // so that the book works out its rows from the changed record.
    cltMagicKindRecord& Record(SI32 kind) { return *const_cast<cltMagicKindRecord*>(magics->GetMagicKind(kind)); }
    // Fills in the skill's own number along with the level, using the number as the slot index.
    void SetLevel(SI32 skill, UI8 level) {
        Person().clCharSkill.clSkill[skill].uiSkillUnique = static_cast<UI8>(skill);
        Person().clCharSkill.clSkill[skill].uiLevel = level;
    }
    void Hold(SI32 attackType) { me->clParam.siAttackType = attackType; }
    // Selects the row and then raises the list box event by hand, as the book refreshes its
    // button, texts and details in OnEvent.
    void Choose(SI16 row) {
        dialog->GetMagicList()->SetSelectIndex(row);
        dialog->OnEvent(EVENT_LISTBOX_SELECTION, CNMagicInfoDlg::ID_MAGICLIST);
    }
    std::vector<std::vector<UI8>> Requests() const { return SentMessages(GAMEMSG_REQUEST_CURRENT_MAGIC); }
    std::string Explain() const { return dialog->GetExplain()->GetText(); }
    std::string SetText() const { return dialog->GetSetButton()->GetText(); }
    // Advances the fake clock past the gap between two choices.
    void Later() { client->CurrentClock += 1000; }
    // Reads the rows top down. Comparing the result with a vector checks the row count as well as
    // the texts, and an empty list gives an empty vector.
    std::vector<std::string> Column(const CListBox* list, SI16 column) const {
        std::vector<std::string> out;
        for (SI16 row = 0; row < list->GetRowCount(); ++row) out.push_back(list->GetText(row, column));
        return out;
    }

    cltMagicManager* magics = nullptr;
    CNMagicInfoDlg* dialog = nullptr;
};

// Kind 2 has list flag 0 and is missing from tab 0, so the labels count listed rows and not kind
// numbers: kind 3 is in row 1 and gets CTRL+2.
TEST_F(MagicBookTest, TabsListTheirListedKindsWithHotKeyLabelsAndMarkTheChosenTab) {
    EXPECT_FALSE(dialog->IsShown());
    const CListBox* list = dialog->GetMagicList();
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Cut", "Cut", "Bless"}));
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"CTRL+1", "CTRL+2", "CTRL+3"}));
    // The two rows named "Cut" can be told apart only by the kind number kept as item data.
    EXPECT_EQ(list->GetItemData(1, 0), 3);
    EXPECT_EQ(dialog->GetSelectedRow(), 0);
    // The icon frame is the type of the selected kind: row 0 is kind 1 with type 5.
    EXPECT_EQ(dialog->GetIconFrame(), 5);
    dialog->OnEvent(EVENT_BUTTON_CLICKED, CNMagicInfoDlg::ID_TAB_FIRST + 3);
    EXPECT_EQ(dialog->GetCurrentTab(), 3);
    ASSERT_EQ(list->GetRowCount(), 9);
    // the nameless kind 16 keeps its count but shows no label; the last of nine is CTRL+9
    EXPECT_EQ(std::string(list->GetText(3, 0)), "");
    EXPECT_EQ(std::string(list->GetText(3, 1)), "");
    EXPECT_EQ(std::string(list->GetText(4, 1)), "CTRL+5");
    EXPECT_EQ(std::string(list->GetText(8, 1)), "CTRL+9");
    for (SI32 tab = 0; tab < CNMagicInfoDlg::kTabs; ++tab) {
        EXPECT_EQ(dialog->GetTab(tab)->m_uiTextColor, tab == 3 ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180));
        EXPECT_EQ(dialog->GetTab(tab)->m_siFontWeight, tab == 3 ? 700 : 400);
    }
    EXPECT_FALSE(dialog->GetSetButton()->IsEnabled());
}

TEST_F(MagicBookTest, ShowingReportsTheBooksQuestConditionAndToggleHidesAgain) {
    AddQuest(4, 300, 0, {}, CNMagicInfoDlg::kQuestCondition, 0);
    Person().clQuestInfo.clQuest[4].siCurQuestUnique = 300;
    Person().clQuestInfo.clQuest[4].siValue[0] = 20;
    dialog->Toggle();
    EXPECT_TRUE(dialog->IsShown());
    // Taken before the second Toggle, so the single report belongs to showing the book.
    const auto reports = SentMessages(GAMEMSG_REQUEST_QUEST_PROGRESS);
    ASSERT_EQ(reports.size(), 1u);
    // Compares one byte of the message, so this holds only while the condition's value is below
    // 256.
    EXPECT_EQ(reports[0][9], CNMagicInfoDlg::kQuestCondition);
    dialog->Toggle();
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(MagicBookTest, TheSetButtonIsEnabledOnlyForTheHeldWeaponsTabAtTheRequiredLevel) {
    struct sCase {
        const char* what;
        SI32 attackType;
        UI8 level;
        SI16 row;
        bool enabled;
    };
    // Row 0 needs level 10, so 10 passes and 9 does not; row 2 needs 1 and fails at 0. In the last
    // two cases the sword level of 50 is ample, and the weapon alone keeps the button disabled.
    const sCase cases[] = {
        {"level reached", kAttackSword, 10, 0, true},
        {"below the required level", kAttackSword, 9, 0, false},
        {"total level 0", kAttackSword, 0, 2, false},
        {"the weapon of another tab", kAttackStaff, 50, 0, false},
        {"no weapon of the six", kAttackHand, 50, 0, false},
    };
    for (const sCase& c : cases) {
        Hold(c.attackType);
        SetLevel(kSword, c.level);
        Choose(c.row);
        EXPECT_EQ(dialog->GetSetButton()->IsEnabled(), c.enabled) << c.what;
    }
    // The last case left the button disabled, so it is enabled by hand before the event arrives
    // with no row selected.
    dialog->GetSetButton()->Enable(true);
    dialog->GetMagicList()->ClearSelection();
    dialog->OnEvent(EVENT_LISTBOX_SELECTION, CNMagicInfoDlg::ID_MAGICLIST);
    EXPECT_EQ(SetText(), "Choose");
    EXPECT_EQ(dialog->GetSetButton()->m_uiTextColor, InterfaceRGB(225, 225, 225));
}

// SelectMagic(-1) takes the selected row, the same path as a click on the set button. It returns 1
// when the choice is taken and 0 when it comes too soon or names the current magic.
TEST_F(MagicBookTest, TheSetButtonSendsOneRequestPerQuarterSecondWithTheRowsOwnKind) {
    Hold(kAttackSword);
    SetLevel(kSword, 30);
    Choose(1);  // the second "Cut": its own kind 3, not the first of the name
    EXPECT_EQ(dialog->SelectMagic(-1), 1);
    // One tick short of the 250 that must lie between two choices, so the call is refused.
    client->CurrentClock += 249;
    EXPECT_EQ(dialog->SelectMagic(-1), 0);
    auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    // The first byte is the message length 9, bytes 3 and 4 hold the command as 22 + 1 * 256 =
    // 278, and the kind number 3 starts at byte 5.
    EXPECT_EQ(sent[0], (std::vector<UI8>{9, 0, 0, 22, 1, 3, 0, 0, 0}));
    EXPECT_EQ(Explain(), "Aim Cut");
    client->CurrentClock += 250;
    dialog->OnEvent(EVENT_BUTTON_CLICKED, CNMagicInfoDlg::ID_SET);
    EXPECT_EQ(Requests().size(), 2u);
    // the current magic again sends nothing
    me->SetCurrentMagic(3, 0);
    Later();
    EXPECT_EQ(dialog->SelectMagic(-1), 0);
    EXPECT_EQ(Requests().size(), 2u);
}

// SelectMagic returns 1 as soon as the key finds a magic, even if the level is too low and nothing
// is sent. The return value is therefore no sign that a request went out.
TEST_F(MagicBookTest, TheChoiceShowsItsMessageByLevelAndCategory) {
    struct sCase {
        const char* what;
        UI8 level;
        SI32 hotKey;
        const char* message;
        bool sends;
    };
    // Key n picks row n - 1 of the weapon's tab: key 1 is kind 1, key 2 is kind 3 and key 3 is
    // kind 4. Category 0 gives the "Aim" text, categories 1 and 2 the "Set" text.
    const sCase cases[] = {
        {"no level at all", 0, 1, "No skill for Cut", false},
        {"between 1 and the requirement", 5, 1, "", false},
        {"reached, category 1", 10, 1, "Set Cut", true},
        {"reached, category 2", 10, 3, "Set Bless", true},
        {"reached, category 0", 20, 2, "Aim Cut", true},
    };
    Hold(kAttackSword);
    for (const sCase& c : cases) {
        // Text and messages are cleared for each case; otherwise the silent case would still show
        // the text of the case before it.
        dialog->GetExplain()->SetText("");
        client->sent.clear();
        SetLevel(kSword, c.level);
        Later();
        EXPECT_EQ(dialog->SelectMagic(c.hotKey), 1) << c.what;
        EXPECT_EQ(Explain(), c.message) << c.what;
        EXPECT_EQ(Requests().size(), c.sends ? 1u : 0u) << c.what;
    }
}

TEST_F(MagicBookTest, AHotKeyWithoutAMagicOfTheWeaponSendsNothingAndSaysSo) {
    SetLevel(kSword, 50);
    // Three ways to miss: a weapon without a tab, key 4 where the tab lists three rows, and key 0,
    // which lies before the first row.
    for (auto [attackType, key] : {std::pair{kAttackHand, 1}, std::pair{kAttackSword, 4}, std::pair{kAttackSword, 0}}) {
        dialog->GetSetButton()->SetText("", -1);
        Hold(attackType);
        Later();
        EXPECT_EQ(dialog->SelectMagic(key), 0);
        EXPECT_EQ(SetText(), "None") << attackType << " " << key;
    }
    // with no current magic at all (-1) a missing one is the same: nothing changes
    me->SetCurrentMagic(-1, 0);
    dialog->GetSetButton()->SetText("", -1);
    Hold(kAttackHand);
    Later();
    EXPECT_EQ(dialog->SelectMagic(1), 0);
    EXPECT_EQ(SetText(), "");
    EXPECT_TRUE(Requests().empty());
    // the Ctrl keys reach the book through its face
    Hold(kAttackSword);
    me->SetCurrentMagic(0, 0);
    Later();
    // The slot number counts from 1 like the hot keys, so 3 means row 2, which is kind 4.
    client->GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO)->SelectQuickSlot(3);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0][5], 4);
}

// The detail rows' values of kind 1 (category 1) and 3 (category 0): base mana 100, rate 500,
// damage 40-60 growing by the rate per level above the requirement.
TEST_F(MagicBookTest, DetailRowsWorkOutCostAndDamageBelowAndAtTheRequiredLevel) {
    struct sCase {
        const char* what;
        SI16 row;
        UI8 level;
        bool healthSwitch;
        SI32 organ;
        SI32 type;
        std::vector<std::string> values;
    };
    // Damage is 40 to 60 plus P = 5, or plus 7 and 9 instead of P with the switch on, giving 47 to
    // 69. The organ then shifts it by half, rounded toward zero: 45 / 2 = 22 gives 67 or 23, and
    // 65 / 2 = 32 gives 97 or 33. At level 30 the growth of 4 and 6 makes 49 and 71. A drain of 45
    // to 65 is cut to 30 at both ends, while type 20 shows 45 and 65 whole, as both are under 80.
    const sCase cases[] = {
        {"below", 0, 9, false, 0, 5,
         {"Sword 10", "1.00 s", "Heart 3", "0 of 100", "0 - 0", "", "Too low", "40 - 60", "5", "0 - 0", "0 - 0"}},
        {"reached at 30", 0, 30, false, 0, 5,
         {"Sword 10", "1.00 s", "Heart 3", "200 of 100", "49 - 71", "", "", "40 - 60", "5", "4 - 6", "0 - 0"}},
        {"switch 105 adds the two magic bonuses", 0, 10, true, 0, 5,
         {"Sword 10", "1.00 s", "Heart 3", "100 of 100", "47 - 69", "", "", "40 - 60", "7 - 9", "0 - 0", "0 - 0"}},
        {"a strong organ adds half", 0, 10, false, 100, 5,
         {"Sword 10", "1.00 s", "Heart 3", "100 of 100", "67 - 97", "", "", "40 - 60", "5", "0 - 0", "22 - 32"}},
        {"a weak organ takes half", 0, 10, false, -100, 5,
         {"Sword 10", "1.00 s", "Heart 3", "100 of 100", "23 - 33", "", "", "40 - 60", "5", "0 - 0", "-22 - -32"}},
        {"a drain caps at 30", 1, 20, false, 0, 11,
         {"Sword 20", "none", "Heart 3", "100 of 100", "30%-30%", "", "", "40 - 60", "5", "0 - 0", "0 - 0"}},
        {"a drain below", 1, 19, false, 0, 11,
         {"Sword 20", "none", "Heart 3", "0 of 100", "0%-0%", "", "Too low", "40 - 60", "5", "0 - 0", "0 - 0"}},
        {"a rate caps at 80", 1, 20, false, 0, 20,
         {"Sword 20", "none", "Heart 3", "100 of 100", "45%-65%", "", "", "40 - 60", "5", "0 - 0", "0 - 0"}},
    };
    me->clParam.clTotalBA.siMag = 20;  // P = 5
    me->clParam.siMinMagDamage = 7;
    me->clParam.siMaxMagDamage = 9;
    Record(3).siDamageRate = 0;
    for (const sCase& c : cases) {
        client->SetCountrySwitch(Switch_HealthAddChange, c.healthSwitch);
        // The kinds name organ 1, so this is the field that strengthens or weakens them. The case
        // values 100 and -100 fit the signed byte.
        Person().clHealthInfo.siInnerOrg1 = static_cast<SI8>(c.organ);
        magics->GetMagicKindInfo()->SetName(3, "MAGIC_3", c.type);
        Record(1).siDamageRate = c.level == 30 ? 50 : 0;  // 20 levels above: +10 %
        SetLevel(kSword, c.level);
        // Comes last because selecting the row works out the details; switch, organ, type, rate
        // and level must already be set.
        Choose(c.row);
        EXPECT_EQ(Column(dialog->GetDetailList(), 1), c.values) << c.what;
    }
    // the labels of a drain
    EXPECT_EQ(std::string(dialog->GetDetailList()->GetText(4, 0)), "L5r");
}

// In category 0 the detail rows depend on the type: 11 and 20 fill them, while 9 leaves the list
// empty and shows the text that siExplainText points to.
TEST_F(MagicBookTest, ACategoryZeroMagicOfAnotherTypeShowsOnlyItsDescription) {
    magics->GetMagicKindInfo()->SetName(3, "MAGIC_3", 9);
    Record(3).siExplainText = 900;
    Choose(1);
    EXPECT_EQ(dialog->GetDetailList()->GetRowCount(), 0);
    EXPECT_EQ(Explain(), "The first magic");
    EXPECT_EQ(dialog->GetIconFrame(), 9);
}

}  // namespace
