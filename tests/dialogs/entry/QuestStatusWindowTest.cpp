// The quest status window: the daily quest rows, the quest-type rows and the special section, the
// give-up answers and their requests, the toggles of the command and the status menu, the close
// button and the second Create.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CNCharStatusQuestDlg.h"
#include "dialogs/entry/statusbar/CNStatusMenuDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/QuestStatusLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeQuestManager.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexQuest.h"

namespace {

using Quest = CNCharStatusQuestDlg;
// The two item uniques are registered in SetUp, where kHerb gets the name "Herb" and kReward gets
// "Gold"; the expected row texts rely on the first name.
constexpr SI32 kHerb = 7010;
constexpr SI32 kReward = 7020;
// Must equal the number given to KIND_WOLF in the kind table that SetUp writes, since the kind is
// looked up by this index.
constexpr SI32 kWolf = 40;
// The two sound numbers must differ, because the tests tell an ordinary give-up from a daily one
// by which of them was played.
constexpr SI32 kFailureSound = 90;
constexpr SI32 kGiveUpSound = 91;
// The clear condition whose progress text needs no names: "Do %d" with its second parameter.
constexpr SI16 kPlainCondition = 43;

// Keeps the sound effects it is asked to play.
class QuestClient : public entrytest::SendingClient {
public:
    // Records just the effect number and ignores the other two arguments, so a test can compare
    // the exact list and order of sounds.
    SI32 PlaySoundEffect(SI32 effect, SI32, SI32) override {
        sounds.push_back(effect);
        return 1;
    }
    std::vector<SI32> sounds;
};

// Builds a client with one character, a fake quest manager and the quest window, all inside a
// temporary game folder. Tests write quest data straight into the character's record, call
// Refresh, and then read the list rows, the sent packets and the sounds.
class QuestStatusWindowTest : public ::testing::Test {
protected:
    // The order matters: layout, texts and kind tables are written before the objects that read
    // them, and the managers and the character exist before the window is created. A failed ASSERT
    // ends SetUp early and the test body is then skipped.
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The settings are global, so the old values are kept here and put back in TearDown;
        // otherwise the interface switch would leak into other tests.
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteQuestStatusLayout();
        g_clTextMgr.Init();
        // The formats are kept short so that a whole row can be compared as one string. The form
        // with "all" differs from the others, which shows which format the window chose.
        const std::string bytes = testsupport::TableBytes(
            "601\tQuests\n3085\t%s %d/%d %d\n8217\t%s %d/%d %d\n8453\t%s all %d/%d\n8096\t%s %d/%d %d\n3065\tDo %d\n"
            "8874\tMission\n10087\tNaming\n7144\tBloom\n6398\tGive up\n6399\tSure?\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // The two tables are joined by the name KIND_WOLF: the first gives it the number 40, the
        // second its creation data. A name spelled differently in one of them would leave the wolf
        // undefined.
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n40\tKIND_WOLF\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_WOLF\tWolf\t0\t0\t1\n");
        client = std::make_unique<QuestClient>();
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // A recording panel is registered under DLG_NEWQUEST, so tests can create and show that
        // dialog and then check whether giving up a quest hid it.
        DialogClasses().Set(DLG_NEWQUEST, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_NEWQUEST); }, nullptr,
                                 nullptr});
        auto* items = client->Install(MainManagerMember<cltItemManager>(),
                                      new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (SI32 unique : {kHerb, kReward}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, unique == kHerb ? "Herb" : "Gold", 36, 1, nullptr, nullptr, nullptr, "", "", 1,
                               0, &item, 0, 0, nullptr, false, 0);
        }
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds->GetKindInfo(kWolf), nullptr);
        // Writes the name directly into the kind's record, because the daily quest row is expected
        // to begin with "Wolf".
        std::snprintf(kinds->GetKindInfo(kWolf)->szName, sizeof kinds->GetKindInfo(kWolf)->szName, "Wolf");
        // Sounds are registered by name with the test's own numbers, so an expected number in a
        // test proves which name was looked up.
        MainManager<cltNameValueTable>(client.get())->Add("SOUND_EFFECT_FAILURE", kFailureSound);
        MainManager<cltNameValueTable>(client.get())->Add("SOUND_EFFECT_DAILYQUEST_GIVEUP", kGiveUpSound);
        quests = testsupport::InstallFakeQuestManager(*client);
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        person.clBI.clPerson.Set(77, "Hero");
        me->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        // in use, as the quest texts ask
        MainManager<cltCharManager>(client.get())->GetIDManager()->AddChar(1, 1, true, false);
        // Creating the window goes through the class table and the layout file, so the cast also
        // checks that the index yields the expected class.
        client->CreateInterface(Quest::kIndex, true);
        window = dynamic_cast<Quest*>(client->GetDialog(Quest::kIndex));
        ASSERT_NE(window, nullptr);
        // Packets and errors produced during setup are dropped, so each test sees just what its
        // own steps caused.
        client->sent.clear();
        platform::TakeRecordedErrors();
    }
    // The client goes first, while the class table, settings and texts it was built with are still
    // in place; the global state is restored after that.
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    // Returns the live record of character 1, not a copy, so a write through it is what the next
    // Refresh reads. The character must exist, which SetUp asserts.
    cltPersonInfo& Me() { return *MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }
    // Fills the third daily quest by byte offset: item at 0, needed count at 4, reward at 8,
    // seconds at 36, gathered count at 40 and the state flag at 48. The offsets must follow the
    // record's layout; if its fields move, this helper has to move with them.
    void GatherQuest(UI8 flag) {
        auto* r = reinterpret_cast<UI8*>(static_cast<void*>(&Me().clDailyQuest3));
        const SI32 item = kHerb, needed = 10, reward = kReward, seconds = 300;
        const SI16 count = 4;
        std::memcpy(r, &item, 4);
        std::memcpy(r + 4, &needed, 4);
        std::memcpy(r + 8, &reward, 4);
        std::memcpy(r + 36, &seconds, 4);
        std::memcpy(r + 40, &count, 2);
        r[48] = flag;
    }
    // Calls the window's answer handler directly, without a question box, as if OK had been
    // pressed. Empty data is passed as a null pointer with length 0.
    void Answer(std::vector<UI8> data) {
        window->RetMsgBox(true, Quest::MSGBOX_GIVEUP, data.empty() ? nullptr : data.data(),
                          static_cast<SI16>(data.size()));
    }
    // Packs two 16-bit values into four bytes in the machine's own byte order. On a little-endian
    // machine Pair(7, 305) gives 07 00 31 01, since 305 is 0x131.
    static std::vector<UI8> Pair(SI16 code, SI16 unique) {
        std::vector<UI8> d(4);
        std::memcpy(d.data(), &code, 2);
        std::memcpy(d.data() + 2, &unique, 2);
        return d;
    }
    // Reduces each sent packet to its type and its full size, header included, so that one
    // comparison covers the number, order, kind and length of the packets.
    std::vector<std::pair<UI16, size_t>> Sent() const {
        std::vector<std::pair<UI16, size_t>> out;
        for (const auto& m : client->sent) out.push_back({GetPacketType(m.data()), m.size()});
        return out;
    }

    // Declared before the client, so the folder exists when SetUp writes files and is removed
    // after the client has been destroyed.
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    // A quest of an ordinary type going, its progress text "Do <count>".
    void Going(SI32 type, SI16 unique, SI32 count) {
        cltQuestClearCondition cond{};
        cond.siKind = kPlainCondition;
        cond.siPara2 = count;
        ASSERT_TRUE(quests->AddQuest(type, unique, nullptr, cond, cltQuestReward{}, "Title", "Body"));
        Me().clQuestInfo.clQuest[type].siCurQuestUnique = unique;
    }
    // A quest of a type the person's own record holds (0, 20, 21, 41).
    static void OwnRecord(cltQuestCommonInfo& record, SI32 unique, SI32 count) {
        record.siUnique = unique;
        record.clClearCond.siKind = kPlainCondition;
        record.clClearCond.siPara2 = count;
    }
    CListBox* List() const { return window->Get<CListBox>(Quest::ID_LIST); }
    // Selects a row and then presses the give-up button, which opens the question for that row.
    // Nothing is sent until the question is answered.
    void Select(SI16 row) {
        List()->SetSelectIndex(row);
        window->OnEvent(0, Quest::ID_CANCEL, nullptr);
    }
    // A box that exists but is hidden counts as no question, so a test cannot answer one that is
    // not on screen.
    CMsgBoxDlg* Question() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? box : nullptr;
    }
    // The give-up question's own data answered with OK.
    void AnswerQuestion() {
        CMsgBoxDlg* box = Question();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetRequest().siKind, 1);
        // Feeds the box's own bytes and message number back to the window, so the test covers what
        // the window stored in the question as well as how it handles the answer.
        std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());
        window->RetMsgBox(true, box->GetRequest().siMsgNumber, data.data(), static_cast<SI16>(data.size()));
    }

    // This pointer owns the client. The raw pointers below are borrowed and must not be used once
    // the client is reset; window also ends when the interface manager processes its deletion.
    std::unique_ptr<QuestClient> client;
    testsupport::FakeQuestManager* quests = nullptr;
    Quest* window = nullptr;

private:
    sClientSettings m_saved;
};

using Sends = std::vector<std::pair<UI16, size_t>>;

TEST_F(QuestStatusWindowTest, TheGatheringDailyQuestIsOneRowRedOnceEverythingIsGathered) {
    GatherQuest(0);
    window->Refresh(1);
    CListBox* list = window->Get<CListBox>(Quest::ID_LIST);
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_STREQ(list->GetText(0, 0), "Herb 4/10 300");
    EXPECT_EQ(window->GetRowType(0), Quest::kDaily3);
    // An index past the last row gives kNoRow, so a caller can ask about a row that does not
    // exist.
    EXPECT_EQ(window->GetRowType(1), Quest::kNoRow);
    // Only the flag changes while the count stays at 4 of 10. The row still switches to the "all"
    // text, so the flag and not the count decides that the quest is complete.
    GatherQuest(1);
    window->Refresh(1);
    EXPECT_STREQ(list->GetText(0, 0), "Herb all 4/10");
    // 255 is pure red when red sits in the lowest byte and green and blue are zero.
    EXPECT_EQ(list->GetItem(0, 0)->clrText[0], 255u);
}

TEST_F(QuestStatusWindowTest, GivingUpADailyQuestSendsItsOneByteRequestWhileItRuns) {
    // The code alone names a daily quest, so the unique is left at 0. With no such quest running
    // the answer must send nothing.
    Answer(Pair(Quest::kDaily3, 0));
    EXPECT_TRUE(client->sent.empty());  // none running
    GatherQuest(0);
    Answer(Pair(Quest::kDaily3, 0));
    EXPECT_EQ(Sent(), (Sends{{8090, 6}}));
    const SI16 kind = 12;
    // A non-zero first field is enough for the second daily quest to count as running; the other
    // fields are left alone because giving up does not depend on them here.
    Me().clDailyQuest2.siShort[0] = kind;
    client->sent.clear();
    Answer(Pair(Quest::kDaily2, 0));
    EXPECT_EQ(Sent(), (Sends{{8081, 6}}));
}

// For the ordinary types the answer must carry a non-zero unique. The same type is tried with 0,
// which sends nothing, and with 305, which sends one packet.
TEST_F(QuestStatusWindowTest, GivingUpAQuestSendsTypeAndUniqueAndHidesTheNpcQuestWindow) {
    client->CreateInterface(DLG_NEWQUEST, true);
    client->GetDialog(DLG_NEWQUEST)->Show(true);
    Answer(Pair(7, 0));  // no unique: nothing
    EXPECT_TRUE(client->sent.empty());
    Answer(Pair(7, 305));
    ASSERT_EQ(Sent(), (Sends{{5701, 9}}));
    // The body follows the header as two 16-bit values, type first. It is copied out with memcpy
    // because the bytes in the packet buffer need not be aligned for SI16.
    SI16 body[2];
    std::memcpy(body, client->sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(body[0], 7);
    EXPECT_EQ(body[1], 305);
    EXPECT_FALSE(client->GetDialog(DLG_NEWQUEST)->IsShown());
}

TEST_F(QuestStatusWindowTest, AnAnswerTooShortForTypeAndUniqueIsIgnored) {
    // Four bytes are needed for the two 16-bit values, so lengths 1 to 3 cover each incomplete,
    // non-empty answer. The content is otherwise valid, which leaves the length as the sole reason
    // to ignore it.
    for (size_t n : {1u, 2u, 3u}) {
        std::vector<UI8> d = Pair(7, 305);
        d.resize(n);
        Answer(d);
    }
    // Complete data with a refusal must not send anything either. The temporary vector lives until
    // the call returns, so its pointer is valid throughout.
    window->RetMsgBox(false, Quest::MSGBOX_GIVEUP, Pair(7, 305).data(), 4);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(QuestStatusWindowTest, TheCloseButtonOnlyHidesAndASecondCreateDeletes) {
    window->ShowWindow();
    EXPECT_TRUE(window->IsWindowShown());
    // Event id 0 is the close button. The dialog is hidden but stays registered under its index,
    // as the check after it shows.
    window->OnEvent(0, 0, nullptr);
    EXPECT_FALSE(window->IsWindowShown());
    EXPECT_FALSE(window->IsShown());
    ASSERT_EQ(client->GetDialog(Quest::kIndex), window);
    // Calling Create on a window that already exists requests its deletion, which ProcessDeletes
    // carries out. After that step the window pointer is dangling, so the test asks the client by
    // index instead.
    window->Create();
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(Quest::kIndex), nullptr);
}

TEST_F(QuestStatusWindowTest, DailyQuestTwoAloneIsOneRowAndGivingItUpSendsItsRequest) {
    sDailyQuest2Info& d = Me().clDailyQuest2;
    // This record is narrower than that of the third daily quest: kind, needed count and reward
    // are 16-bit values at 0, 2 and 4, while seconds and count again sit at 36 and 40.
    auto* r = reinterpret_cast<UI8*>(static_cast<void*>(&d));
    const SI16 kind = kWolf, needed = 10, reward = kReward, count = 3;
    const SI32 seconds = 60;
    std::memcpy(r, &kind, 2);
    std::memcpy(r + 2, &needed, 2);
    std::memcpy(r + 4, &reward, 2);
    std::memcpy(r + 36, &seconds, 4);
    std::memcpy(r + 40, &count, 2);
    window->Refresh(1);
    ASSERT_EQ(List()->GetRowCount(), 1);
    EXPECT_STREQ(List()->GetText(0, 0), "Wolf 3/10 60");
    EXPECT_EQ(window->GetRowType(0), Quest::kDaily2);
    // Goes the whole way from row to question to answer, whereas the earlier give-up tests call
    // the answer handler with data made by hand.
    Select(0);
    AnswerQuestion();
    EXPECT_EQ(Sent(), (Sends{{8081, 6}}));
    // A daily quest plays the give-up sound once; an ordinary type plays the failure sound
    // instead.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kGiveUpSound}));
}

// Checks that the row selected in the list leads to the right type and unique: row 0 holds type 7,
// and the packet must carry 7 and 305.
TEST_F(QuestStatusWindowTest, GivingUpATypesQuestFromItsRowSendsTypeAndUniqueWithTheFailureSound) {
    Going(7, 305, 4);
    client->CreateInterface(DLG_NEWQUEST, true);
    client->GetDialog(DLG_NEWQUEST)->Show(true);
    window->Refresh(1);
    ASSERT_EQ(List()->GetRowCount(), 1);
    EXPECT_EQ(window->GetRowType(0), 7);
    EXPECT_STREQ(List()->GetText(0, 0), "  \r Do 4");  // no quest-giving NPC: no header
    Select(0);
    AnswerQuestion();
    ASSERT_EQ(Sent(), (Sends{{5701, 9}}));
    SI16 body[2];
    std::memcpy(body, client->sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(body[0], 7);
    EXPECT_EQ(body[1], 305);
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailureSound}));
    EXPECT_FALSE(client->GetDialog(DLG_NEWQUEST)->IsShown());
}

// For type 41 the header depends on the unique: 1 has the name "Mission", while 9 has none and
// leaves the brackets empty. Type 20 shows "Naming" with the same unique 9.
TEST_F(QuestStatusWindowTest, HeadersOfTheTypesWithTheirOwnRecords) {
    struct Row {
        SI32 type;
        SI32 unique;
        const char* text;
    };
    const Row rows[] = {
        {41, 1, " [ Mission ] \r Do 41"},
        {41, 9, " [  ] \r Do 41"},
        {20, 9, " [ Naming ] \r Do 20"},
    };
    for (const Row& r : rows) {
        // Joins type and unique into one number for the failure output, for example 41 * 100 + 1 =
        // 4101.
        SCOPED_TRACE(r.type * 100 + r.unique);
        cltPersonQuestInfo& q = Me().clQuestInfo;
        // Clears what the previous round left behind; without it the mission quest would still be
        // listed beside the naming quest and the row count would not be 1.
        std::memset(static_cast<void*>(&q), 0, sizeof q);
        // The type doubles as the count, so "Do 41" or "Do 20" shows which record the text was
        // taken from.
        OwnRecord(r.type == 41 ? q.clMissionQuestInfo : q.clNamingQuestInfo, r.unique, r.type);
        q.clQuest[r.type].siCurQuestUnique = static_cast<SI16>(r.unique);
        window->Refresh(1);
        ASSERT_EQ(List()->GetRowCount(), 1);
        EXPECT_EQ(window->GetRowType(0), r.type);
        EXPECT_STREQ(List()->GetText(0, 0), r.text);
    }
}

// Types 0 and 21 share one section, and the one not shown there appears in the list. Both records
// are filled so that pressing the Kindbloom button swaps them: first the list holds 21, then it
// holds 0.
TEST_F(QuestStatusWindowTest, TheSpecialSectionTakesItsTypeAndTheOtherIsListed) {
    cltPersonQuestInfo& q = Me().clQuestInfo;
    OwnRecord(q.clSpecialQuestInfo, 11, 0);
    OwnRecord(q.clKindbloomQuestInfo, 12, 21);
    CEditBox* special = window->Get<CEditBox>(Quest::ID_SPECIAL_TEXT);
    window->Refresh(1);  // the word quest in the section, Kindbloom listed
    ASSERT_EQ(List()->GetRowCount(), 1);
    EXPECT_EQ(window->GetRowType(0), 21);
    window->OnEvent(0, Quest::ID_KINDBLOOM, nullptr);
    window->Refresh(1);
    ASSERT_EQ(List()->GetRowCount(), 1);
    EXPECT_EQ(window->GetRowType(0), 0);
    EXPECT_STREQ(special->GetText(), " [ Bloom ] \r Do 21");
    // giving the section's quest up carries its type and unique
    window->OnEvent(0, Quest::ID_SPECIAL_CANCEL, nullptr);
    AnswerQuestion();
    ASSERT_EQ(Sent(), (Sends{{5701, 9}}));
    SI16 body[2];
    std::memcpy(body, client->sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(body[0], 21);
    EXPECT_EQ(body[1], 12);
    // The section must be emptied as soon as the question is answered, without another Refresh.
    EXPECT_STREQ(special->GetText(), "");
}

TEST_F(QuestStatusWindowTest, ARefreshKeepsTheSelectionOnlyWhileTheRowCountStays) {
    Going(3, 301, 1);
    Going(4, 401, 2);
    window->Refresh(1);
    List()->SetSelectIndex(1);
    window->Refresh(1);
    // Starting from -1 makes sure that the 1 expected below was written by the list and is not
    // left over from the initial value.
    SI16 row = -1, column = 0;
    List()->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, 1);
    // A third quest raises the count from 2 to 3, so the old index could point at another quest.
    // The selection is cleared to -1 rather than carried over.
    Going(5, 501, 3);
    window->Refresh(1);
    List()->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(List()->GetRowCount(), 3);
}

// Fills the list to its limit: three daily rows and one row for each type from 1 to MAX_QUEST_TYPE
// - 1. This makes kMaxRows equal to MAX_QUEST_TYPE + 2, so a new quest type has to raise the limit
// too.
TEST_F(QuestStatusWindowTest, EveryOneOfTheMostRowsKeepsItsTypeAndText) {
    // three daily quests and every type but the special section's word quest
    GatherQuest(0);
    Me().clDailyQuest.siShort[0] = kWolf;
    Me().clDailyQuest.siShort[2] = kReward;
    Me().clDailyQuest2.siShort[0] = kWolf;
    Me().clDailyQuest2.siShort[2] = kReward;
    cltPersonQuestInfo& q = Me().clQuestInfo;
    // The word quest takes the special section, which pushes type 21 into the list. Without this
    // record type 21 would fill the section and one row would be missing.
    OwnRecord(q.clSpecialQuestInfo, 11, 0);
    OwnRecord(q.clNamingQuestInfo, 12, 20);
    OwnRecord(q.clKindbloomQuestInfo, 13, 21);
    OwnRecord(q.clMissionQuestInfo, 14, 41);
    q.clQuest[41].siCurQuestUnique = 14;
    // Types 20, 21 and 41 are left out because they were filled from their own records above. Each
    // other type gets the unique 1000 + t and the count t, so a mixed-up row shows in its text.
    for (SI32 t = 1; t < MAX_QUEST_TYPE; ++t)
        if (t != 20 && t != 21 && t != 41) Going(t, static_cast<SI16>(1000 + t), t);
    window->Refresh(1);
    ASSERT_EQ(List()->GetRowCount(), Quest::kMaxRows);
    EXPECT_EQ(window->GetRowType(0), Quest::kDaily1);
    EXPECT_EQ(window->GetRowType(1), Quest::kDaily2);
    EXPECT_EQ(window->GetRowType(2), Quest::kDaily3);
    for (SI32 t = 1; t < MAX_QUEST_TYPE; ++t) {
        // The daily quests hold rows 0 to 2, so type 1 is on row 3 and type t on row 2 + t.
        const SI16 row = static_cast<SI16>(2 + t);
        SCOPED_TRACE(t);
        EXPECT_EQ(window->GetRowType(row), t);
        const std::string text = List()->GetText(row, 0);
        // Compares from "Do " to the end and so ignores the header, which varies by type. If the
        // text lacks "Do ", find returns npos and substr throws, which fails the test.
        EXPECT_EQ(text.substr(text.find("Do ")), "Do " + std::to_string(t));
    }
}

TEST_F(QuestStatusWindowTest, TheCommandAndTheStatusMenuToggleItAndShowingReportsTheCondition) {
    cltQuestGoing going;
    going.siQuestType = 3;
    going.siQuestUnique = 301;
    SI32 asked = 0;
    // The hook answers that quest 301 of type 3 is going and keeps the last kind it was asked
    // about, which lets the test check the condition kind the window passes when it is shown.
    quests->isQuestGoing = [&](SI32, SI32 kind, cltQuestGoing* out) {
        asked = kind;
        *out = going;
        return true;
    };
    client->siGameState = GAMESTATE_IN_GAME;
    client->OnCommand(47);
    EXPECT_TRUE(window->IsWindowShown());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(asked, 160);
    // Checked before the window is toggled again, so it proves that the first showing sends
    // exactly one progress report.
    EXPECT_EQ(Sent(), (Sends{{GAMEMSG_REQUEST_QUEST_PROGRESS, kPacketHeaderSize + sizeof(sMsgQuestProgress)}}));
    client->OnCommand(47);
    EXPECT_FALSE(window->IsWindowShown());
    // The menu item must act on the same shown state as the command: the command has just hidden
    // the window, so the first run shows it and the second hides it.
    statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_QUEST);
    EXPECT_TRUE(window->IsWindowShown());
    statusmenu::RunItem(client.get(), CNStatusMenuDlg::ID_QUEST);
    EXPECT_FALSE(window->IsWindowShown());
    EXPECT_FALSE(window->IsShown());
}

}  // namespace
