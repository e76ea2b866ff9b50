// The quest status window: the daily quest rows, the give-up answers and their requests, the close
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
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CNCharStatusQuestDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/QuestStatusLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"

namespace {

using Quest = CNCharStatusQuestDlg;
constexpr SI32 kHerb = 7010;
constexpr SI32 kReward = 7020;

class QuestStatusWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteQuestStatusLayout();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes("601\tQuests\n8217\t%s %d/%d %d\n8453\t%s all %d/%d\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<entrytest::SendingClient>();
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        DialogClasses().Set(89, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(89); }, nullptr,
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
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        person.clBI.clPerson.Set(77, "Hero");
        me->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        client->CreateInterface(Quest::kIndex, true);
        window = dynamic_cast<Quest*>(client->GetDialog(Quest::kIndex));
        ASSERT_NE(window, nullptr);
        client->sent.clear();
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    cltPersonInfo& Me() { return *MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }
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
    void Answer(std::vector<UI8> data) {
        window->RetMsgBox(true, Quest::MSGBOX_GIVEUP, data.empty() ? nullptr : data.data(),
                          static_cast<SI16>(data.size()));
    }
    static std::vector<UI8> Pair(SI16 code, SI16 unique) {
        std::vector<UI8> d(4);
        std::memcpy(d.data(), &code, 2);
        std::memcpy(d.data() + 2, &unique, 2);
        return d;
    }
    std::vector<std::pair<UI16, size_t>> Sent() const {
        std::vector<std::pair<UI16, size_t>> out;
        for (const auto& m : client->sent) out.push_back({GetPacketType(m.data()), m.size()});
        return out;
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<entrytest::SendingClient> client;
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
    EXPECT_EQ(window->GetRowType(1), Quest::kNoRow);
    GatherQuest(1);
    window->Refresh(1);
    EXPECT_STREQ(list->GetText(0, 0), "Herb all 4/10");
    EXPECT_EQ(list->GetItem(0, 0)->clrText[0], 255u);
}

TEST_F(QuestStatusWindowTest, GivingUpADailyQuestSendsItsOneByteRequestWhileItRuns) {
    Answer(Pair(Quest::kDaily3, 0));
    EXPECT_TRUE(client->sent.empty());  // none running
    GatherQuest(0);
    Answer(Pair(Quest::kDaily3, 0));
    EXPECT_EQ(Sent(), (Sends{{8090, 6}}));
    const SI16 kind = 12;
    Me().clDailyQuest2.siShort[0] = kind;
    client->sent.clear();
    Answer(Pair(Quest::kDaily2, 0));
    EXPECT_EQ(Sent(), (Sends{{8081, 6}}));
}

TEST_F(QuestStatusWindowTest, GivingUpAQuestSendsTypeAndUniqueAndHidesTheNpcQuestWindow) {
    client->CreateInterface(89, true);
    client->GetDialog(89)->Show(true);
    Answer(Pair(7, 0));  // no unique: nothing
    EXPECT_TRUE(client->sent.empty());
    Answer(Pair(7, 305));
    ASSERT_EQ(Sent(), (Sends{{5701, 9}}));
    SI16 body[2];
    std::memcpy(body, client->sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(body[0], 7);
    EXPECT_EQ(body[1], 305);
    EXPECT_FALSE(client->GetDialog(89)->IsShown());
}

TEST_F(QuestStatusWindowTest, AnAnswerTooShortForTypeAndUniqueIsIgnored) {
    for (size_t n : {1u, 2u, 3u}) {
        std::vector<UI8> d = Pair(7, 305);
        d.resize(n);
        Answer(d);
    }
    window->RetMsgBox(false, Quest::MSGBOX_GIVEUP, Pair(7, 305).data(), 4);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(QuestStatusWindowTest, TheCloseButtonOnlyHidesAndASecondCreateDeletes) {
    window->ShowWindow();
    EXPECT_TRUE(window->IsWindowShown());
    window->OnEvent(0, 0, nullptr);
    EXPECT_FALSE(window->IsWindowShown());
    EXPECT_FALSE(window->IsShown());
    ASSERT_EQ(client->GetDialog(Quest::kIndex), window);
    window->Create();
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(Quest::kIndex), nullptr);
}

}  // namespace
