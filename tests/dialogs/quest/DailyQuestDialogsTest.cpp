// The daily quest, the reward notice and the stock distribution: placement, the offered list and
// its choice, start and stop with their refusals, the refresh after a result, the reward texts and
// the share purchase.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5300StockDistribution.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/quest/CNDailyQuestDlg.h"
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"
#include "dialogs/quest/quest/CNStockDistributionDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/Random.h"
#include "tests/dialogs/quest/DailyQuestLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using namespace questtest;

constexpr SI16 kHerb = 6100, kSword = 6200, kPrize = 24082;
constexpr SI32 kUnknownKind = 99;
constexpr SI32 kTown = 3;

// The kind colours one server block and the count is put into the other, so two entries of the
// same monster still differ byte for byte. The test of the sent message relies on that to tell the
// two Wolf entries apart.
sDailyQuestEntry Entry(SI16 kind, SI16 num, SI16 item, SI64 fee, SI32 seconds, SI64 money = 0) {
    sDailyQuestEntry e{};
    e.siMonsterKind = kind;
    e.siMonsterNum = num;
    e.siRewardItemUnique = item;
    e.siRewardItemNum = 2;
    e.siRewardMoney = money;
    e.siRewardExp = 1500;
    e.siFee = fee;
    e.siSeconds = seconds;
    std::memset(e.uiServer0, 0xA0 + kind % 16, sizeof e.uiServer0);  // the server's bytes travel back
    e.uiServer44[3] = static_cast<UI8>(num);
    return e;
}

// The player has a modest level and 1000 in money, enough for the ordinary fees. Tests about
// refusals change the money, the task record or the service area themselves.
class DailyQuestDialogsTest : public QuestDialogFixture {
protected:
    // The base set-up has to come first, as it provides the client, the kind table and the player.
    // Layouts, texts, items and the village follow before a dialog is created.
    void SetUp() override {
        QuestDialogFixture::SetUp();
        WriteDailyQuestLayout();
        WriteNotifyGetExpAndItemLayout();
        WriteStockDistributionLayout();
        g_clTextMgr.Init();
        // The ten descriptions 1878 to 1887 are all present, so a draw of any remainder finds a
        // text. Just the first one uses every tag; the others name the monster and the fee.
        const std::string bytes = testsupport::TableBytes(
            "1252\t%dm\n1253\t%dm%ds\n1254\t%ds\n1640\tfee #money#\n1869\tMonster\n1870\tCount\n1871\tTime\n"
            "1872\tPick one\n1873\tBusy\n1874\tPoor\n1875\tneed %I64d\n"
            "1876\tgoing #monster# #num#/#n1#/#n2# #time# #item# x#itemnum# +#exp#\n1877\tNo task\n"
            "1878\to0 #monster# #num# #item# #itemnum# #exp# #fee# #money#\n1879\to1 #monster# #fee#\n"
            "1880\to2 #monster# #fee#\n1881\to3 #monster# #fee#\n1882\to4 #monster# #fee#\n1883\to5 #monster# #fee#\n"
            "1884\to6 #monster# #fee#\n1885\to7 #monster# #fee#\n1886\to8 #monster# #fee#\n1887\to9 #monster# #fee#\n"
            "1890\tgot #item# x#num# +#exp#\n2209\tx%d\n3910\texp %d\n3911\tkill %d\n3912\tw0\n3913\tw1\n3914\tw2\n"
            "3915\tw3\n3916\tlost\n611\t gold\n6892\t bonus %d\n8369\ttwo #item# x#num# +#exp#\n"
            "8370\tthree #item# x#num# +#exp#\n10054\tmoney %I64d +%d\n8119\t#item# #num# #villagepoint#\n"
            "5614\tEvent\n2462\tTooMany\n2463\tmax\n1260\tPoor\n2464\tno money\n2465\t%s %I64d %d\n2691\tQuester\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // The four names give the sort order Ant, Bear, Crow, Wolf, which is not the order in
        // which the tests offer them.
        for (auto [kind, name] : {std::pair{kDoctor, "Wolf"}, {kFreesia, "Bear"}, {kOther, "Ant"}, {kRudolph, "Crow"}})
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "%s", name);
        auto* items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (auto [unique, name] : {std::pair{kHerb, "Herb"}, {kSword, "Sword"}, {kPrize, "Prize"}}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
            // A picture needs an image index, and the record is used without a null check, so the
            // item must have been added on the step before.
            items->GetItemInfo(unique)->siImageIndex = 3;
        }
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(kTown, "Town", 1, 1, 0, 0, false, false);
        // The stock texts quote this name, so a village that was not added stops the set-up here.
        ASSERT_STREQ(villages->GetName(kTown), "Town");
        Person().clIP.clCommon.siLevel = 30;
        Person().clIP.siMoney = 1000;
    }
    void TearDown() override {
        // The scripted draws outlive the fixture unless they are cleared, and would then steer the
        // next test.
        platform::ClearGameRandScript();
        QuestDialogFixture::TearDown();
    }
    // The dialog is created if it is absent but not opened for a reward kind. Tests of the first
    // Start need it in exactly this state.
    CNDailyQuestDlg* Quest() {
        if (!client->GetDialog(DLG_DAILYQUEST)) client->CreateInterface(DLG_DAILYQUEST, false);
        return client->GetDialogAs<CNDailyQuestDlg>(DLG_DAILYQUEST);
    }
    // Opened in item mode with the list given (the rest empty), nothing sent kept.
    CNDailyQuestDlg* OpenedWith(const std::vector<sDailyQuestEntry>& entries) {
        CNDailyQuestDlg* d = Quest();
        // The reward mode is chosen first, which takes the dialog out of its first-open state;
        // otherwise Start would ask for a list and not accept an entry.
        d->Open(CNDailyQuestDlg::REWARD_ITEM);
        std::vector<sDailyQuestEntry> list(entries);
        // The list goes in at its own length, without being filled up. An empty one passes a size
        // of 0.
        d->SetQuestList(reinterpret_cast<const UI8*>(list.data()), static_cast<UI32>(list.size() * sizeof(sDailyQuestEntry)));
        // Just the messages are cleared here, not the sounds, so opening and filling must be
        // silent for the sound checks to hold.
        client->sent.clear();
        return d;
    }
    // The row is selected first because the event names just the list. No draw is scripted, so a
    // test that compares the description sets one beforehand.
    void Choose(CNDailyQuestDlg* d, SI16 row) {
        d->GetList()->SetSelectIndex(row);
        d->OnEvent(EVENT_LISTBOX_SELECTION, CNDailyQuestDlg::ID_LIST);
    }
    std::string Explain(CNDailyQuestDlg* d) { return d->GetEditBox(CNDailyQuestDlg::ID_EXPLAIN)->GetText(); }
    SI32 Sound(const char* name) { return client->GetUniqueFromHash(name); }
    // The task is written straight into the player's record. Start and Stop read it from there at
    // once, but the text and the buttons follow after ShowCurrentQuest.
    void GiveTask(SI16 kind, SI16 num, SI16 item, SI32 seconds) {
        sDailyQuestInfo& q = Person().clDailyQuest;
        q.siShort[0] = kind;
        q.siShort[1] = num;
        q.siShort[2] = item;
        q.siShort[3] = 4;
        q.siValue[2] = 700;  // the experience, at 16
        q.siValue2[3] = seconds;
    }

    cltVillageManager* villages = nullptr;
};

// ---- placement ----

TEST_F(DailyQuestDialogsTest, TheThreeDialogsStandAgainstTheRightEdgeTheOptionsChose) {
    // A plain panel takes the place of the options dialog, so it can be created in each round
    // without its own layout.
    DialogClasses().Set(DLG_SOUNDONOFF, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_SOUNDONOFF); },
                                         nullptr, nullptr});
    struct Case {
        bool large;
        // The left edge is a right edge less the width of 566: 1040 - 566 = 474 on the large
        // screen and 880 - 566 = 314 on the small one.
        SI16 x;
    } cases[] = {{true, 1040 - 566}, {false, 880 - 566}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large);
        // The setting has to be in place before the dialogs are created, since they are checked
        // right after creation. They are destroyed again so that the second round places them
        // anew.
        g_clClientSettings.bLargeScreen = c.large;
        client->CreateInterface(DLG_SOUNDONOFF, false);
        for (auto [index, top] : {std::pair<SI16, SI16>{DLG_DAILYQUEST, 80}, {DLG_NOTIFYGETEXPANDITEM, 80},
                                  {DLG_STOCKDISTRIBUTION, 100}}) {
            client->CreateInterface(index, false);
            CDialogBase* d = client->GetDialog(index);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->m_siX, c.x) << index;
            EXPECT_EQ(d->m_siY, top) << index;
            client->DestroyInterface(d);
        }
    }
}

// ---- the list and its choice ----

TEST_F(DailyQuestDialogsTest, TheListShowsKnownMonstersSortedAndEachRowChoosesItsOwnEntry) {
    // seven entries with gaps, one of an unknown monster
    const std::vector<sDailyQuestEntry> entries = {
        Entry(kDoctor, 5, kHerb, 100, 130), Entry(0, 0, 0, 0, 0),          Entry(kUnknownKind, 9, kHerb, 900, 60),
        Entry(kFreesia, 6, kSword, 200, 120), Entry(kOther, 7, kHerb, 300, 60), Entry(0, 0, 0, 0, 0),
        Entry(kRudolph, 8, kSword, 400, 61),  Entry(kDoctor, 3, kSword, 500, 30), Entry(kOther, 4, kHerb, 600, 600)};
    // Nine entries go in. Two are empty and one has an unknown monster, which leaves six rows.
    CNDailyQuestDlg* d = OpenedWith(entries);
    CListBox* list = d->GetList();
    ASSERT_EQ(list->GetRowCount(), 6);
    const std::vector<std::string> names = {"Ant", "Ant", "Bear", "Crow", "Wolf", "Wolf"};
    for (SI16 row = 0; row < 6; ++row) EXPECT_EQ(list->GetText(row, 0), names[row]) << row;
    // Both Ants are offered, with counts 7 and 4. The 7 in the first row shows that equal names
    // keep the order in which they were offered.
    EXPECT_STREQ(list->GetText(0, 1), "7");
    EXPECT_STREQ(list->GetText(0, 2), "60s");
    EXPECT_STREQ(list->GetText(4, 2), "2m10s");
    EXPECT_STREQ(list->GetText(2, 2), "2m");

    for (SI16 row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        // The row's data is the index in the offered array. It is read back here and then checked
        // against the selection, the text and the sent bytes, so a row tied to the wrong entry
        // would fail.
        const SI32 entry = list->GetItemData(row, 0);
        ASSERT_NE(entry, 2);  // the unknown monster's entry has no row
        // A draw of 1 picks text 1879, which holds just the name and the fee. The fees are under a
        // thousand and so appear without grouping.
        platform::ScriptGameRand({1});
        Choose(d, row);
        EXPECT_EQ(d->GetSelected(), entry);
        EXPECT_EQ(Explain(d), std::string("o1 ") + names[row] + " " + std::to_string(entries[entry].siFee));
        client->sent.clear();
        d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);
        const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST_SELECT);
        ASSERT_EQ(sent.size(), 1u);
        // The size is 5 bytes of header, 48 of entry and 8 for the reward mode: 5 + 48 + 8 = 61.
        // The last part starts at 53 and is zero for items.
        ASSERT_EQ(sent[0].size(), 61u);
        EXPECT_EQ(std::memcmp(sent[0].data() + 5, &entries[entry], sizeof(sDailyQuestEntry)), 0);
        const UI8 mode[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(std::memcmp(sent[0].data() + 53, mode, sizeof mode), 0);
    }
}

TEST_F(DailyQuestDialogsTest, AChoiceFillsTheDetailsByTheRewardMode) {
    CNDailyQuestDlg* d = Quest();
    d->Open(CNDailyQuestDlg::REWARD_MONEY);
    // The fee is above the player's money, which is harmless as long as Start is not pressed. Five
    // and seven digits show the grouping of fee and reward.
    const std::vector<sDailyQuestEntry> list = {Entry(kDoctor, 5, kHerb, 12345, 130, 1234567)};
    d->SetQuestList(reinterpret_cast<const UI8*>(list.data()), sizeof(sDailyQuestEntry));
    platform::ScriptGameRand({10});  // 1878 + 10 % 10
    Choose(d, 0);
    EXPECT_EQ(Explain(d), "o0 Wolf 5 Herb 2 1,500 12,345 1,234,567");
    // The dialog pointer is captured by reference, so the same helper reads from the new dialog
    // after the pointer is replaced further down.
    auto text = [&d](SI16 id) { return std::string(d->GetEditBox(id)->GetText()); };
    EXPECT_EQ(text(CNDailyQuestDlg::ID_FEE), "fee 12,345");
    EXPECT_EQ(text(CNDailyQuestDlg::ID_MONSTER), "Wolf");
    EXPECT_EQ(text(CNDailyQuestDlg::ID_MONSTER_NUM), "kill 5");
    EXPECT_EQ(text(CNDailyQuestDlg::ID_TIME), "2m10s");
    EXPECT_EQ(text(CNDailyQuestDlg::ID_REWARD_ITEM), "1,234,567 gold");
    EXPECT_EQ(text(CNDailyQuestDlg::ID_REWARD_EXP), "exp 1500");
    // With money as the reward there is no item to count or draw. Both controls are hidden and the
    // text box moves to x 211.
    EXPECT_FALSE(d->GetControl(CNDailyQuestDlg::ID_REWARD_NUM)->m_bShow);
    EXPECT_FALSE(d->GetRewardPicture()->m_bShow);
    EXPECT_EQ(d->GetControl(CNDailyQuestDlg::ID_REWARD_ITEM)->m_siX, 211);

    client->DestroyInterface(d);
    d = OpenedWith({Entry(kDoctor, 5, kHerb, 10, 130)});
    Choose(d, 0);
    EXPECT_EQ(text(CNDailyQuestDlg::ID_REWARD_ITEM), "Herb");
    EXPECT_EQ(text(CNDailyQuestDlg::ID_REWARD_NUM), "x2");
    ASSERT_NE(d->GetRewardPicture()->GetItem(0), nullptr);
    EXPECT_STREQ(d->GetRewardPicture()->GetItem(0)->szName, "Herb");
    // The reward is two Herbs, but the picture carries a count of 1; the real amount stands in the
    // box beside it as "x2".
    EXPECT_EQ(d->GetRewardPicture()->GetItem(0)->uiCount, 1);
}

TEST_F(DailyQuestDialogsTest, ACountrySwitchGreysMonstersFarFromThePlayersStrength) {
    client->SetCountrySwitch(Switch_DalilyQuestGrayList, true);
    // Four abilities of 25 add up to 100, so a monster's strength can be read directly as a
    // percentage of the player's.
    Person().clIP.clCommon.clBA.Set(25, 25, 25, 25, 0, 0, 0);  // 100
    const auto strength = [this](SI32 kind, SI32 str) {
        cltKindAbility& a = kinds->GetKindInfo(kind)->clBA;
        // Clearing the other abilities first leaves the given value as the monster's whole
        // strength.
        a = {};
        a.siStr = str;
    };
    // 59 % is too weak and 151 % too strong, so both rows are grey, while an equal monster keeps
    // its colour.
    strength(kDoctor, 59);  // 59 %
    strength(kFreesia, 100);
    strength(kOther, 151);
    CNDailyQuestDlg* d = OpenedWith({Entry(kDoctor, 1, kHerb, 1, 1), Entry(kFreesia, 1, kHerb, 1, 1), Entry(kOther, 1, kHerb, 1, 1)});
    const UI32 grey = InterfaceRGB(192, 192, 192);
    // The rows are sorted by name, so the strong Ant comes first and the weak Wolf last, the
    // reverse of the offered order.
    CListBox* list = d->GetList();  // Ant, Bear, Wolf
    EXPECT_EQ(list->GetItem(0, 0)->clrText[0], grey);
    EXPECT_NE(list->GetItem(1, 0)->clrText[0], grey);
    EXPECT_EQ(list->GetItem(2, 0)->clrText[2], grey);
}

// ---- start, stop, refresh ----

TEST_F(DailyQuestDialogsTest, TheFirstStartOpensTheListOrTheRewardQuestionInChina) {
    // The dialog is fetched without being opened, because the test is about what the very first
    // Start does.
    CNDailyQuestDlg* d = Quest();
    EXPECT_TRUE(d->IsFirstOpen());
    EXPECT_FALSE(d->GetButton(CNDailyQuestDlg::ID_REFRESH)->IsEnabled());
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST_LIST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 6u);
    // The byte after the 5 bytes of header is the reward mode; outside China the first Start picks
    // items without asking.
    EXPECT_EQ(sent[0][5], 0);
    EXPECT_FALSE(d->IsFirstOpen());
    EXPECT_TRUE(d->GetButton(CNDailyQuestDlg::ID_REFRESH)->IsEnabled());
    EXPECT_TRUE(d->m_bActionTimer);
    EXPECT_EQ(d->m_uiActionInterval, 5000u);
    client->DestroyInterface(d);

    client->uiServiceArea = ConstServiceArea_China;
    DialogClasses().Set(DLG_NOTICEBOX, {[]() -> CDialogBase* { return new testsupport::RecordingNoticeBox(); }, nullptr, nullptr});
    client->sent.clear();
    // The earlier dialog had left its first-open state and was destroyed, so this is a new one
    // that still has the question ahead of it.
    d = Quest();
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);
    auto* box = client->GetDialogAs<testsupport::RecordingNoticeBox>(DLG_NOTICEBOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->clKinds, std::vector<SI32>{15});
    EXPECT_TRUE(client->sent.empty());
    // Asking does not count as opening. The answer sets the mode and sends the request.
    EXPECT_TRUE(d->IsFirstOpen());
    // Answering 1 and then 0 shows that the mode follows the answer both ways. Both answers send a
    // request, and nothing is cleared in between, so two are counted at the end.
    for (SI32 answer : {1, 0}) {
        d->AnswerGiveUp(answer);
        EXPECT_EQ(d->GetRewardMode(), answer);
    }
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST_LIST).size(), 2u);
}

TEST_F(DailyQuestDialogsTest, StartChecksTheRunningTaskTheChoiceAndTheFee) {
    // The notice must print all ten digits, so a fee cut to 32 bits would show as a wrong number.
    constexpr SI64 kFee = 5'000'000'000LL;  // past 32 bits
    CNDailyQuestDlg* d = OpenedWith({Entry(kDoctor, 5, kHerb, kFee, 130)});
    // Without a selection Start does nothing and gives no notice; the list of notices below holds
    // the money refusal alone.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);  // nothing chosen
    EXPECT_TRUE(client->sent.empty());
    Choose(d, 0);
    Person().clIP.siMoney = kFee - 1;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Poor|need 5000000000"});
    EXPECT_TRUE(client->sent.empty());
    // Money equal to the fee is enough; the refusal just above was one short.
    Person().clIP.siMoney = kFee;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST_SELECT).size(), 1u);
    // The sound list still covers the whole test, so this also shows that the two refused attempts
    // were silent.
    EXPECT_EQ(client->sounds, std::vector<SI32>{Sound("SOUND_EFFECT_DAILYQUEST_OK")});

    client->sent.clear();
    // The running task is checked in the player's record, so Start refuses although the dialog has
    // not been told to show the task. A choice is still standing and the money suffices, so
    // nothing else can be the reason.
    GiveTask(kDoctor, 5, kHerb, 130);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_START);
    EXPECT_EQ(Explain(d), "Busy");
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(DailyQuestDialogsTest, StopSendsOnlyWhileATaskRuns) {
    CNDailyQuestDlg* d = OpenedWith({});
    // With no task in the record Stop is ignored, so the server gets no request to give up.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_STOP);
    EXPECT_TRUE(client->sent.empty());
    GiveTask(kDoctor, 5, kHerb, 130);
    // Showing a running task swaps the two buttons: Start is locked while Stop becomes available.
    d->ShowCurrentQuest();
    EXPECT_FALSE(d->GetButton(CNDailyQuestDlg::ID_START)->IsEnabled());
    EXPECT_TRUE(d->GetButton(CNDailyQuestDlg::ID_STOP)->IsEnabled());
    d->OnEvent(EVENT_BUTTON_CLICKED, CNDailyQuestDlg::ID_STOP);
    const auto sent = SentMessages(GAMEMSG_REQUEST_DAILYQUEST_GIVEUP);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 6u);
    EXPECT_EQ(client->sounds, std::vector<SI32>{Sound("SOUND_EFFECT_DAILYQUEST_GIVEUP")});
}

TEST_F(DailyQuestDialogsTest, TheRunningTaskTellsItsTimeLeftInEachForm) {
    CNDailyQuestDlg* d = OpenedWith({});
    EXPECT_EQ(Explain(d), "No task");
    struct Case {
        SI32 seconds;
        const char* time;
    } cases[] = {{130, "2m10s"}, {120, "2m"}, {60, "60"}};
    // The task asks for 5 monsters and all three number tags read 5. The reward count 4 and the
    // experience 700 come from GiveTask.
    for (const Case& c : cases) {
        GiveTask(kDoctor, 5, kHerb, c.seconds);
        d->ShowCurrentQuest();
        EXPECT_EQ(Explain(d), std::string("going Wolf 5/5/5 ") + c.time + " Herb x4 +700") << c.seconds;
    }
    // The shared formatter writes 60 as "60s", while the running text above shows a bare "60". The
    // two longer forms agree in both places.
    for (auto [seconds, text] : {std::pair{130, "2m10s"}, {120, "2m"}, {60, "60s"}}) {
        char out[64] = {};
        ASSERT_TRUE(CNDailyQuestDlg::FormatTime(out, sizeof out, seconds));
        EXPECT_STREQ(out, text);
    }
}

TEST_F(DailyQuestDialogsTest, AResultShowsItsTextAndTheListIsAskedForTwoTicksLater) {
    CNDailyQuestDlg* d = OpenedWith({Entry(kDoctor, 5, kHerb, 10, 130)});
    // Four success texts start at 3912, so 6 % 4 = 2 gives "w2".
    platform::ScriptGameRand({6});
    d->ShowResult(true);
    EXPECT_EQ(Explain(d), "w2");
    d->ShowResult(false);
    EXPECT_EQ(Explain(d), "lost");
    EXPECT_TRUE(d->GetButton(CNDailyQuestDlg::ID_START)->IsEnabled());
    EXPECT_FALSE(d->GetButton(CNDailyQuestDlg::ID_STOP)->IsEnabled());
    // The times lie just past one and two intervals of 5000. The first tick leaves the result on
    // screen; the second sends the request, empties the list and ends the waiting.
    d->ActionTick(5001);
    EXPECT_TRUE(client->sent.empty());
    d->ActionTick(10002);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST_LIST).size(), 1u);
    EXPECT_FALSE(d->IsWaitingRefresh());
    EXPECT_EQ(d->GetList()->GetRowCount(), 0);
    // Two more ticks would be enough for another refresh if the waiting had not been reset, so the
    // count must stay at one.
    d->ActionTick(15003);
    d->ActionTick(20004);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_DAILYQUEST_LIST).size(), 1u);
}

// ---- the reward notice ----

TEST_F(DailyQuestDialogsTest, TheRewardNoticeTellsItemOrMoneyAndAppendsTheBonus) {
    client->CreateInterface(DLG_NOTIFYGETEXPANDITEM, false);
    auto* n = client->GetDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM);
    ASSERT_NE(n, nullptr);
    cltItem herb;
    herb.siUnique = kHerb;
    herb.siItemNum = 3;
    auto text = [n] { return std::string(n->GetExplain()->GetText()); };
    // The arguments after the item are the experience, the bonus and the money. Money of 0 selects
    // the item text, and a bonus of 0 adds nothing to it.
    n->ShowDailyQuestReward(herb, 500, 0, 0);
    EXPECT_EQ(text(), "got Herb x3 +500");
    EXPECT_TRUE(n->IsShownNotice());
    ASSERT_NE(n->GetPicture()->GetItem(0), nullptr);
    EXPECT_EQ(n->GetPicture()->GetItem(0)->uiCount, 3);
    // Money above zero selects the money text, and the bonus is appended as a separate piece. The
    // amount is past 32 bits and must come out in full.
    n->ShowDailyQuestReward(herb, 500, 5, 5000000000LL);
    EXPECT_EQ(text(), "money 5000000000 +500 bonus 5");
    ASSERT_NE(n->GetPicture()->GetItem(0), nullptr);  // kept
    n->ShowDailyQuest2Reward(herb, 7, 0);
    EXPECT_EQ(text(), "two Herb x3 +7");
    n->ShowDailyQuest3Reward(herb, 8, 2);
    EXPECT_EQ(text(), "three Herb x3 +8 bonus 2");
    cltItem unknown;
    // No item has this number. The notice then changes nothing, so the text of the call before is
    // still there.
    unknown.siUnique = 7777;
    unknown.siItemNum = 1;
    n->ShowDailyQuest2Reward(unknown, 9, 0);
    EXPECT_EQ(text(), "three Herb x3 +8 bonus 2");
}

TEST_F(DailyQuestDialogsTest, TheVillageRewardShowsThePrizeUnderItsTitle) {
    client->CreateInterface(DLG_NOTIFYGETEXPANDITEM, false);
    auto* n = client->GetDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM);
    ASSERT_NE(n, nullptr);
    // A count of zero is no reward, so the notice is not even marked as shown.
    n->ShowVillageReward(kPrize, 0, 10);
    EXPECT_FALSE(n->IsShownNotice());
    n->ShowVillageReward(kPrize, 1, 250);
    // The text holds the item, its count and the village points, in that order.
    EXPECT_STREQ(n->GetExplain()->GetText(), "Prize 1 250");
    EXPECT_STREQ(n->m_szTitle, "Event");
    ASSERT_NE(n->GetPicture()->GetItem(0), nullptr);
    EXPECT_STREQ(n->GetPicture()->GetItem(0)->szName, "Prize");
}

// ---- the stock distribution ----

class StockDistributionTest : public DailyQuestDialogsTest {
protected:
    CNStockDistributionDlg* Offer(SI32 village, SI32 max, SI64 price, UI8 flag) {
        client->CreateInterface(DLG_STOCKDISTRIBUTION, false);
        auto* d = client->GetDialogAs<CNStockDistributionDlg>(DLG_STOCKDISTRIBUTION);
        // The null check lets the test's own assertion report a dialog that could not be created,
        // in place of a crash here.
        if (d) d->Open(village, max, price, flag);
        client->sent.clear();
        return d;
    }
    // The amount is read from the edit box when the button is pressed, so the text has to be set
    // first.
    void Buy(CNStockDistributionDlg* d, const char* amount) {
        d->GetAmount()->SetText(amount);
        d->OnEvent(EVENT_BUTTON_CLICKED, CNStockDistributionDlg::ID_BUY);
    }
};

TEST_F(StockDistributionTest, BuyingChecksTheAmountAndTheMoneyThenSendsTheOffer) {
    // Three shares at 1,000,000,000 cost 3,000,000,000, which does not fit a signed 32-bit number,
    // so the product has to be compared in 64 bits.
    Person().clIP.siMoney = 3'000'000'000LL;
    CNStockDistributionDlg* d = Offer(kTown, 3, 1'000'000'000LL, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetExplain()->GetText(), "Town 1000000000 3");
    // The box starts out with the largest amount on offer.
    EXPECT_STREQ(d->GetAmount()->GetText(), "3");
    // One above the largest amount gives a notice, while 0 is dropped without one. That is why
    // three failed attempts leave two notices.
    Buy(d, "4");
    Buy(d, "0");
    Person().clIP.siMoney = 2'999'999'999LL;
    Buy(d, "3");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"TooMany|max", "Poor|no money"}));
    EXPECT_TRUE(client->sent.empty());
    Person().clIP.siMoney = 3'000'000'000LL;
    Buy(d, "3");
    const auto sent = SentMessages(GAMEMSG_REQUEST_BUYSTOCKSALE);
    ASSERT_EQ(sent.size(), 1u);
    // After the length 17 comes the id 0x14C8 (5320), low byte first, then the village, the amount
    // and the flag in four bytes each: 5 + 12 = 17. The price is not part of the message.
    const std::vector<UI8> golden = {17, 0, 0, 0xC8, 0x14, 3, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
    // The comparison starts at the id; the length in front of it is checked separately on the next
    // step.
    EXPECT_EQ(std::vector<UI8>(sent[0].begin() + 3, sent[0].end()), std::vector<UI8>(golden.begin() + 3, golden.end()));
    EXPECT_EQ(sent[0][0] | sent[0][1] << 8, 17);
    // A sent purchase closes the dialog, and the deletion takes effect once the queue is
    // processed.
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_STOCKDISTRIBUTION), nullptr);
}

TEST_F(StockDistributionTest, AnUnknownVillageChangesNothingAndANegativeLargestAmountLeavesTheBoxEmpty) {
    // The next number after the town was not added as a village, so the offer stays unshown and
    // buying has nothing to refer to.
    CNStockDistributionDlg* d = Offer(kTown + 1, 3, 10, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsShownOffer());
    EXPECT_STREQ(d->GetExplain()->GetText(), "");
    Buy(d, "1");  // no village yet
    EXPECT_TRUE(client->sent.empty());
    // The same dialog can be opened again with a valid village. A largest amount of -1 does not
    // block the offer; it just leaves no suggested number in the box.
    d->Open(kTown, -1, 10, 0);
    EXPECT_TRUE(d->IsShownOffer());
    EXPECT_STREQ(d->GetAmount()->GetText(), "");
}

}  // namespace
