// The faces the dialogs ask the client through: the main client's own members read and written,
// the neutral answers without a client, and a face a test installs answering before the client's.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/cltClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "client/faces/GovernmentHost.h"
#include "client/faces/MallHost.h"
#include "client/faces/MenusHost.h"
#include "client/faces/QuestHost.h"
#include "client/faces/SocialHost.h"
#include "client/faces/StructuresHost.h"
#include "client/faces/TradeHost.h"
#include "client/input/GameInput.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/SentBodies.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"
#include "platform/ErrorSink.h"

namespace {

// The tests point pclClient at clients of their own, so the fixture puts the earlier pointer back
// afterwards. Errors are recorded without being echoed, and the record is emptied so that the next
// test starts without them.
class ClientHostsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false); }
    void TearDown() override {
        pclClient = saved;
        platform::TakeRecordedErrors();
    }
    // Initialised when the fixture is constructed, which is before a test body can change
    // pclClient.
    cltCommonLogic* const saved = pclClient;
};

// The faces read and write the main client's own members, and without a client answer the neutral
// value: nothing dereferenced, nothing written.
TEST_F(ClientHostsTest, TheFacesActOnTheMainClientAndAreNeutralWithoutOne) {
    cltClient client;
    pclClient = &client;
    client.siScreenMode = 4;
    client.siMyCharUnique = 77;
    client.uiLastServerAnswer = 1234;
    client.bReviveAsked = true;
    client.siMouseX = 31;
    client.siMouseY = 42;
    client.uiTiredState = 2;
    client.siQuillmartJPMode = 3;
    client.siServerNPCPriceRate[0] = 15;
    client.SetGameState(GAMESTATE_CHAR_LIST);
    std::strcpy(client.szAccount, "someone");
    // Written through the face and then read from the client's own fields, the opposite direction
    // to the table below.
    EntryHost().SetSelectedCharSlot(2);
    EntryHost().StopPendingOrder();
    EXPECT_EQ(client.siSelectedCharSlot, 2);
    EXPECT_EQ(client.GetGameInput().clPendingOrder.siOrder, WORLD_ORDER_STOP);
    // The addresses are compared: the face hands out the client's own record, not a copy.
    EXPECT_EQ(EntryHost().GetCharSlotInfo(1), &client.clCharListInfo[1]);
    EXPECT_STREQ(EntryHost().GetAccount(), "someone");
    // A lambda without captures converts to a plain function pointer. Each read asks its accessor
    // again when called, so one table serves both with the client and after pclClient has changed.
    // SI64 lets numbers, flags and enum values share one comparison.
    struct Case {
        const char* name;
        SI64 (*read)();
        SI64 withClient, neutral;
    };
    // The mouse row packs two values into one: 31 * 100 + 42 = 3142, so swapped axes would show.
    // Most neutral values are 0, but the selected slot is -1, since 0 is a real slot, and the
    // screen height is 600. Rows with an index out of range expect 0 even with a client.
    const Case cases[] = {
        {"game state", [] { return SI64{EntryHost().GetGameState()}; }, GAMESTATE_CHAR_LIST, 0},
        {"screen mode", [] { return SI64{DialogHost().GetScreenMode()}; }, 4, 0},
        {"screen height", [] { return SI64{DialogHost().GetScreenYSize()}; }, cltClient::kBaseViewHeight, 600},
        {"own char", [] { return SI64{EntryHost().GetMyCharUnique()}; }, 77, 0},
        {"last answer", [] { return SI64{MenusHost().GetLastServerAnswer()}; }, 1234, 0},
        {"revive asked", [] { return SI64{MenusHost().IsReviveAsked()}; }, 1, 0},
        {"mouse", [] { return SI64{MenusHost().GetMouseX() * 100 + MenusHost().GetMouseY()}; }, 3142, 0},
        {"tired state", [] { return SI64{MenusHost().GetTiredState()}; }, 2, 0},
        {"publisher mode", [] { return SI64{MenusHost().GetQuillmartJPMode()}; }, 3, 0},
        {"price rate", [] { return SI64{EntryHost().GetServerNPCPriceRate(0)}; }, 15, 0},
        {"price rate outside", [] { return SI64{EntryHost().GetServerNPCPriceRate(3)}; }, 0, 0},
        {"selected slot", [] { return SI64{EntryHost().GetSelectedCharSlot()}; }, 2, -1},
        {"slot outside", [] { return SI64{EntryHost().GetCharSlotInfo(MAX_CHAR_SLOT) != nullptr}; }, 0, 0},
        {"negative slot", [] { return SI64{EntryHost().GetCharSlotInfo(-1) != nullptr}; }, 0, 0},
        {"no village mark", [] { return SI64{GovernmentHost().GetVillageMark() != nullptr}; }, 0, 0},
        {"no game link", [] { return SI64{MenusHost().IsGameLinkUp()}; }, 0, 0},
        {"dialog dirty", [] { return SI64{DialogHost().TakeDialogDirty(DLG_NOTIFYMSG)}; }, 0, 0},
        {"no game session", [] { return SI64{StructuresHost().GetGameSession() != nullptr}; }, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.read(), c.withClient) << c.name;
    {
        // pclClient is not null here, yet it points to a plain cltCommonLogic. The faces must
        // treat that as having no client, so a null test alone would not be enough.
        cltCommonLogic other;
        pclClient = &other;
        for (const Case& c : cases) EXPECT_EQ(c.read(), c.neutral) << c.name << " without a client";
        EXPECT_EQ(EntryHost().GetCharSlotInfo(0), nullptr);
        EXPECT_STREQ(EntryHost().GetAccount(), "");
        EXPECT_EQ(ClientCore(), nullptr);
        // Slot 0 differs from the 2 chosen earlier, so the last check of this test would notice if
        // the call still reached the first client.
        EntryHost().SetSelectedCharSlot(0);
        EntryHost().StopPendingOrder();
        platform::SYSTEMTIME now{};
        // The year is preset because a call without a client must leave the caller's structure as
        // it was.
        now.wYear = 1999;
        DialogHost().GetServerTime(&now);
        EXPECT_EQ(now.wYear, 1999);
        EXPECT_FALSE(EntryHost().SendWhisperToName("someone", "hello"));
        EXPECT_EQ(MenusHost().SendChat(1, "hello"), 0);
    }
    EXPECT_EQ(client.siSelectedCharSlot, 2);
}

// A typed request keeps its pair (type, size) whether or not a client sends it.
TEST_F(ClientHostsTest, TypedRequestsOfDialogsKeepTheirPairs) {
    struct sTwo {
        SI32 a, b;
    };
    // With no client both sends report false, yet the list searched below must still hold a body
    // of 8 bytes, two SI32, and one of 0 bytes.
    pclClient = nullptr;
    EXPECT_FALSE(DialogHost().SendRequest<GAMEMSG_REQUEST_EXIT>(sTwo{1, 2}));
    EXPECT_FALSE(DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_EXIT>());
    bool sized = false, empty = false;
    // The list can hold bodies of other kinds and types, so it is filtered, and the flags gather
    // matches in whatever order they come.
    for (const sSentBody& b : SentBodies()) {
        if (b.eKind != eSentKind::kRequest || b.uiType != GAMEMSG_REQUEST_EXIT) continue;
        sized |= b.uiSize == sizeof(sTwo);
        empty |= b.uiSize == 0;
    }
    EXPECT_TRUE(sized);
    EXPECT_TRUE(empty);
}

// The families' faces read the client object's own fields; without a client they answer
// neutrally, and a text field read with its size is that many zero bytes.
TEST_F(ClientHostsTest, TheFamiliesFacesReadTheClientOrAnswerNeutrallyWithoutOne) {
    pclClient = nullptr;
    {
        // Lives in its own block so that it is destroyed before the second half, which runs
        // without a client.
        auto client = std::make_unique<cltClient>();
        pclClient = client.get();
        std::strcpy(client->szAccount, "hero");
        std::strcpy(client->szSelectedWorldName, "Ember");
        std::strcpy(client->szForeignMerchantTypeCodes[41], "ARMOUR");
        client->siPupilLevelLimit = 35;
        client->siScreenMode = 4;
        client->uiWorldSetting[cltClient::kItemMallSetting] = 1;
        // A new client is not in the game yet, so the state read after the change can't be a
        // default.
        EXPECT_NE(QuestHost().GetGameState(), GAMESTATE_IN_GAME);
        client->SetGameState(GAMESTATE_IN_GAME);
        EXPECT_EQ(QuestHost().GetGameState(), GAMESTATE_IN_GAME);
        // EXPECT_EQ on two char pointers compares addresses, so this asks for the client's own
        // buffer. The names below use EXPECT_STREQ, which compares the text.
        EXPECT_EQ(MallHost().GetAccount(), client->szAccount);
        EXPECT_STREQ(QuestHost().GetSelectedWorldName(), "Ember");
        EXPECT_STREQ(TradeHost().GetForeignMerchantTypeCode(41), "ARMOUR");
        // The row count is the first index past the end and -1 the last before the start; both
        // must give null and not a neighbouring row.
        EXPECT_EQ(TradeHost().GetForeignMerchantTypeCode(kClientForeignMerchantTypeRows), nullptr);
        EXPECT_EQ(TradeHost().GetForeignMerchantTypeCode(-1), nullptr);
        EXPECT_EQ(SocialHost().GetPupilLevelLimit(), 35);
        EXPECT_EQ(DialogHost().GetScreenMode(), 4);
        EXPECT_EQ(DialogHost().GetScreenYSize(), client->GetScreenYSize());
        EXPECT_TRUE(QuestHost().IsItemMallOpen());
        EXPECT_EQ(QuestHost().GetWorldMoneyOffers(), client->pclWorldMoneyOffers.get());
        EXPECT_EQ(TradeHost().GetTradeServerOrders(), client->pclTradeServerOrderArray.get());
        // Cleared while the client still exists, as the closing brace destroys it and would leave
        // the pointer dangling.
        pclClient = nullptr;
    }
    cltCommonLogic other;
    pclClient = &other;
    // A caller may read such a text with its full size, so the neutral answer needs
    // kClientWorldNameSize zero bytes behind it. An empty literal has just one byte, and the
    // memcmp would run past it.
    const char zeros[kClientWorldNameSize] = {};
    for (const char* text : {MallHost().GetAccount(), MallHost().GetChargePassword(), MallHost().GetSelectedWorldName()})
        EXPECT_EQ(std::memcmp(text, zeros, sizeof zeros), 0);
    EXPECT_NE(QuestHost().GetGameState(), GAMESTATE_IN_GAME);
    EXPECT_FALSE(QuestHost().IsItemMallOpen());
    EXPECT_EQ(QuestHost().GetPupilLevelLimit(), 0);
    EXPECT_EQ(DialogHost().GetScreenYSize(), 600);
    EXPECT_EQ(TradeHost().GetForeignMerchantTypeCode(0), nullptr);
    EXPECT_EQ(TradeHost().GetWorldMoneyOffers(), nullptr);
    EXPECT_EQ(MallHost().GetVillageName(1), nullptr);
    EXPECT_FALSE(SocialHost().SendWhisperRequest(7, "hi"));
    EXPECT_EQ(SocialHost().SendChat(0, "hi"), 0);
    DialogHost().ShowNotifyText(1, "nothing shown");  // no client: nothing to do, no crash
}

// Each accessor hands out the null face without a client and the client's own with one; a face a
// test installs in its slot answers before either, until it is taken out.
TEST_F(ClientHostsTest, TheAccessorsHandOutTheClientsFaceTheNullFaceOrAnInstalledOne) {
    pclClient = nullptr;
    // Addresses are compared because the null face is one shared object: equal answers would not
    // tell which face gave them.
    EXPECT_EQ(&DialogHost(), &cltDialogHost::Null());
    EXPECT_EQ(&QuestHost(), &cltQuestHost::Null());
    EXPECT_EQ(&TradeHost(), &cltTradeHost::Null());
    EXPECT_EQ(DialogHost().GetDialog(DLG_NOTIFYMSG), nullptr);
    EXPECT_EQ(DialogHost().OpenDialogAs<CDialogBase>(DLG_NOTIFYMSG), nullptr);

    cltClient client;
    pclClient = &client;
    EXPECT_NE(&DialogHost(), &cltDialogHost::Null());
    EXPECT_NE(&QuestHost(), &cltQuestHost::Null());
    client.siScreenMode = 3;
    EXPECT_EQ(DialogHost().GetScreenMode(), 3);

    // A face with answers no other object here gives, 9 for the mode and 1024 for the height, so
    // the test can tell who replied.
    class cltTallScreen final : public cltDialogHost {
    public:
        CDialogBase* GetDialog(SI32) const override { return nullptr; }
        void CreateInterface(SI16, bool) override {}
        void DestroyInterface(CDialogController*) override {}
        void ReportDialogFaceMismatch(SI32, const std::type_info&) const override {}
        bool IsDialogShown(SI32) const override { return false; }
        bool TakeDialogDirty(SI32) override { return false; }
        // A member template can't be virtual, so SendEmptyRequest reaches an installed face
        // through this override. Its true sets the answer apart from the false given without a
        // client.
        bool SendBytes(SI32, const void*, size_t) override { return true; }
        void PushMsgBox(const sMsgBox*, const UI8*, SI32) override {}
        void ShowNotifyText(SI32, const char*) override {}
        void ShowHelp(const char*) override {}
        SI32 GetScreenMode() const override { return 9; }
        SI32 GetScreenYSize() const override { return 1024; }
        bool IsFullScreen() const override { return true; }
        void GetServerTime(platform::SYSTEMTIME*) const override {}
    } tall;
    // The slot is given the address of a local, so the face must be taken out again before this
    // function ends.
    SetService<cltDialogHost>(&tall);
    EXPECT_EQ(&DialogHost(), &tall);
    EXPECT_EQ(DialogHost().GetScreenYSize(), 1024);
    EXPECT_TRUE(DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_EXIT>());
    // Each face type has a slot of its own; installing a dialog host leaves the quest host alone.
    EXPECT_NE(&QuestHost(), &cltQuestHost::Null());  // the other faces stay the client's
    ClearService<cltDialogHost>(&tall);
    // The mode is 3 again and not 9: with the slot empty, the accessor falls back to the client's
    // face.
    EXPECT_EQ(DialogHost().GetScreenMode(), 3);
}

}  // namespace
