// The client's utility operations: the camera, the small requests to the game server, texts and
// colours, the days left of dated items, fame names, closing the dialogs of a world, the data dumps,
// the community page addresses and the every-n-seconds test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/CommunityPages.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltCharClient.h"
#include "NLib/NotBuilt.h"
#include "tests/support/FakeCharClient.h"
#include "tests/support/RecordingDialogs.h"
#include "common/characters/cltCharManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/client/RecordingClient.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FakeGameSystemManagers.h"
#include "tests/support/FakeQuestManager.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingEntryDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using Bytes = std::vector<UI8>;

// The five bytes before each message body: the size with the low byte first, a zero byte, then the
// type with the low byte first. The size counts the header too and is not worked out here, so the
// caller must pass the full length. Header(7618, 7) gives 07 00 00 C2 1D.
Bytes Header(UI16 type, UI16 size) {
    return {static_cast<UI8>(size & 0xFF), static_cast<UI8>(size >> 8), 0, static_cast<UI8>(type & 0xFF),
            static_cast<UI8>(type >> 8)};
}
// Low byte first. Masking keeps the lower 16 bits, so larger values are cut and negative ones go
// out in two's complement.
void Put16(Bytes& b, SI32 v) {
    b.push_back(static_cast<UI8>(v & 0xFF));
    b.push_back(static_cast<UI8>((v >> 8) & 0xFF));
}
// The lower half goes first, so 0x12345678 becomes 78 56 34 12.
void Put32(Bytes& b, SI32 v) {
    Put16(b, v & 0xFFFF);
    Put16(b, (v >> 16) & 0xFFFF);
}
// Writes exactly field bytes: the text, then zeros. A text as long as the field or longer is cut
// and gets no closing zero, so expected texts must be shorter.
void PutText(Bytes& b, const std::string& text, size_t field) {
    for (size_t i = 0; i < field; ++i) b.push_back(i < text.size() ? static_cast<UI8>(text[i]) : 0);
}

// A recording client with the player's characters of ids 1 and 2, the player of a level and char
// unique of the test's choosing.
class ClientUtilTest : public ::testing::Test {
protected:
    // The character manager has to be there before SetupMyChars, which provides the character that
    // Me and SetPlayer work on. A failed ASSERT in here keeps the test body from running with a
    // null player.
    void SetUp() override {
        platform::SetErrorEcho(false);
        client = std::make_unique<testsupport::RecordingClient>(record);
        entryDialogs = &testsupport::InstallRecordingEntryDialogs(*client);
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        ASSERT_NE(Me(), nullptr);
        SetPlayer(50, 120);
    }
    void TearDown() override {
        client.reset();
        platform::TakeRecordedErrors();
    }

    // Looks the player up at each call instead of keeping a pointer. It gives null when id 1 holds
    // no cltCharClient.
    cltCharClient* Me() const { return dynamic_cast<cltCharClient*>(MainManager<cltCharManager>(client)->GetChar(1)); }
    // Fills the player's record anew, so changes made earlier through Me or Horses may be lost;
    // call it before setting such details. Its ASSERTs leave only this function, not the calling
    // test.
    void SetPlayer(SI16 level, SI32 charUnique) {
        cltPersonInfo person;
        person.clIP.clCommon.siLevel = level;
        person.clBI.SetKind(1);
        Me()->SetCharInfo(1, charUnique, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        ASSERT_EQ(Me()->GetLevel(), level);
        ASSERT_EQ(Me()->GetCharUnique(), charUnique);
        record.sent.clear();  // the set-up's own requests
    }
    // A reference into the player's living record: what a test writes here is what the client
    // reads in its next call.
    cltPersonHorseInfo& Horses() { return Me()->GetPersonInfo()->clHorseInfo; }
    // The types of the recorded messages in sending order, for tests that care about which
    // messages went out and not about their bytes.
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& m : record.sent) out.push_back(GetPacketType(m.data()));
        return out;
    }
    const std::vector<testsupport::RecordingEntryDialogs::sNotify>& Notices() { return entryDialogs->clNotify; }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    // Declared before the client that writes into it, so that it is destroyed after it.
    testsupport::ClientRecord record;
    std::unique_ptr<testsupport::RecordingClient> client;
    testsupport::RecordingEntryDialogs* entryDialogs = nullptr;  // the client's
};

}  // namespace

// ---- The camera ----

TEST(Camera, ItClosesAShareOfTheWayForTheStepsLeftAndThenStays) {
    // The share is the distance divided by the steps left, cut toward zero, but at least one pixel
    // while any distance is left: 25 / 10 gives 2, and 5 / 10 gives 1 instead of 0. With one step
    // left the whole rest is taken, with none left nothing moves.
    struct Case {
        SI32 current, target, steps, move;
    };
    for (const Case& c : {Case{0, 25, 10, 2}, Case{0, 5, 10, 1}, Case{0, -25, 10, -2}, Case{0, -5, 10, -1},
                          Case{7, 7, 10, 0}, Case{0, 25, 0, 0}, Case{0, 25, 1, 25}}) {
        cltCamera camera;
        camera.siCurrentX = camera.siCurrentY = c.current;
        camera.siTargetX = camera.siTargetY = c.target;
        camera.siSteps = c.steps;
        // The start value 99 shows that Step writes both results even when the move is zero.
        SI32 dx = 99, dy = 99;
        camera.Step(0, 0, 0, 0, false, dx, dy);
        EXPECT_EQ(dx, c.move) << c.target << " " << c.steps;
        EXPECT_EQ(dy, c.move);
        // A step is used up even when the camera is already at its target, as in the 7, 7 case;
        // the count does not go below zero.
        EXPECT_EQ(camera.siSteps, c.steps < 1 ? c.steps : c.steps - 1);
    }
}

// Step only works out the move and the caller adds it to the current point, as this test does by
// hand between the frames.
TEST(Camera, WhileThePlayerWalksItAimsAtTheDrawnPositionAndStopsTenFramesAfter) {
    cltCamera camera;
    camera.bReset = true;
    SI32 dx = 0, dy = 0;
    camera.Step(400, 200, 0, 0, false, dx, dy);  // the reset snaps onto the player
    EXPECT_EQ(camera.siCurrentX, 400);
    EXPECT_EQ(camera.siTargetY, 200);
    EXPECT_EQ(dx, 0);
    EXPECT_FALSE(camera.bReset);
    // walking: the player's pixel point plus its draw offset, a tenth of the way
    camera.Step(400, 200, 100, -50, true, dx, dy);
    EXPECT_EQ(camera.siTargetX, 500);
    EXPECT_EQ(camera.siTargetY, 150);
    EXPECT_EQ(dx, 10);
    EXPECT_EQ(dy, -5);
    camera.siCurrentX += dx;
    camera.siCurrentY += dy;
    // stopped: it goes on for the nine steps left, and then no more
    SI32 frames = 0;
    for (; frames < 20; ++frames) {
        camera.Step(400, 200, 0, 0, false, dx, dy);
        if (dx == 0 && dy == 0) break;
        camera.siCurrentX += dx;
        camera.siCurrentY += dy;
    }
    EXPECT_EQ(frames, 9);
    // the target moved away meanwhile: still no move
    camera.siTargetX = 900;
    camera.Step(400, 200, 0, 0, false, dx, dy);
    EXPECT_EQ(dx, 0);
}

// ---- Whispers ----

TEST_F(ClientUtilTest, BelowLevelOneHundredAWhisperNeedsTheWordList) {
    // Level 99 is the last one that needs the filter. None is installed yet, so the whisper is
    // refused with a notice and no message 123 leaves.
    SetPlayer(99, 120);
    EXPECT_FALSE(client->SendWhisperRequest(5, "hello"));
    for (const Bytes& m : record.sent) EXPECT_NE(GetPacketType(m.data()), 123);
    record.sent.clear();
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0].title, GetTxtFromMgr(1853));
    EXPECT_EQ(Notices()[0].text, GetTxtFromMgr(1854));

    // a word list masks what goes out
    testsupport::WriteTable("GImg/mirror1.txt", "<data>\nword\nBAD\n");
    testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\n");
    // The list holds "BAD" and the text "bad", so the match ignores case. Each letter is replaced
    // by one star, which keeps the text length.
    client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load(kBadWordFile, kAllowedWordFile);
    ASSERT_TRUE(client->SendWhisperRequestToName("Someone", "a bad word"));
    ASSERT_EQ(SentTypes(), std::vector<UI16>{123});
    // The text starts 26 bytes into the body, after a 4-byte person id, a 2-byte char unique and a
    // 20-byte name.
    EXPECT_STREQ(reinterpret_cast<const char*>(record.sent[0].data() + 5 + 26), "a *** word");

    // from level 100 the text goes as typed
    SetPlayer(100, 120);
    ASSERT_TRUE(client->SendWhisperRequest(5, "a bad word"));
    ASSERT_EQ(SentTypes(), std::vector<UI16>{123});  // the new set-up cleared the record
    EXPECT_STREQ(reinterpret_cast<const char*>(record.sent[0].data() + 5 + 26), "a bad word");
    EXPECT_EQ(Notices().size(), 1u);
}

// A whisper names its partner by person id, by char unique or by name. The other two fields stay
// zero, and a request whose own field is zero, empty or null is refused.
TEST_F(ClientUtilTest, TheWhisperRequestsFillOnePartnerFieldEach) {
    SetPlayer(100, 120);
    EXPECT_FALSE(client->SendWhisperRequest(0, "x"));
    EXPECT_FALSE(client->SendWhisperRequestToID(0, "x"));
    EXPECT_FALSE(client->SendWhisperRequestToName("", "x"));
    EXPECT_FALSE(client->SendWhisperRequestToName(nullptr, nullptr));
    // the player's own char unique: only without a text
    EXPECT_FALSE(client->SendWhisperRequestToID(120, "me"));
    EXPECT_TRUE(client->SendWhisperRequestToID(120, nullptr));
    ASSERT_TRUE(client->SendWhisperRequest(77, "hi"));
    ASSERT_TRUE(client->SendWhisperRequestToName("ABCDEFGHIJKLMNOPQRSTUVWXY", nullptr));  // 25 characters
    // Three messages for eight calls: the refused ones left no trace in the record.
    ASSERT_EQ(record.sent.size(), 3u);

    // 289 is 5 for the header, 4 for the person id, 2 for the char unique, 20 for the name, 256
    // for the text and 2 for the closing number. A null text goes out as 256 zero bytes.
    Bytes toId = Header(123, 289);
    Put32(toId, 0);
    Put16(toId, 120);
    PutText(toId, "", 20);
    PutText(toId, "", 256);
    Put16(toId, 0);
    EXPECT_EQ(record.sent[0], toId);
    Bytes toPerson = Header(123, 289);
    Put32(toPerson, 77);
    Put16(toPerson, 0);
    PutText(toPerson, "", 20);
    PutText(toPerson, "hi", 256);
    Put16(toPerson, 0);
    EXPECT_EQ(record.sent[1], toPerson);
    // The name field starts 6 bytes into the body. Of 25 letters 19 are kept, because the
    // twentieth byte has to hold the closing zero.
    EXPECT_STREQ(reinterpret_cast<const char*>(record.sent[2].data() + 5 + 6), "ABCDEFGHIJKLMNOPQRS");
}

// ---- Orders, the quest report, the ride key and request 7618 ----

TEST_F(ClientUtilTest, AMoveIsGivenToThePlayerBeforeItGoesOut) {
    // Follows one order to both of its places: the player's reserved order, and the message, whose
    // body is the order structure byte for byte.
    sOrder order;
    order.clOrder.Set(ORDER_MOVE, 0, PackOrderPlace(7, 8), 0, 0, 0);
    order.siCharUnique = 120;
    EXPECT_EQ(client->SendOrder(order), 1);
    EXPECT_EQ(Me()->clReservedOrder.uiKind, ORDER_MOVE);
    EXPECT_EQ(Me()->clReservedOrder.siPlace, PackOrderPlace(7, 8));
    ASSERT_EQ(record.sent.size(), 1u);
    ASSERT_EQ(record.sent[0].size(), static_cast<size_t>(ORDER_MSG_SIZE));
    EXPECT_EQ(0, std::memcmp(record.sent[0].data() + 5, &order, sizeof order));
    // a stop goes out without being given here
    Me()->clReservedOrder.Init();
    order.clOrder.Set(ORDER_STOP, 0, 0, 0, 0, 0);
    client->SendOrder(order);
    EXPECT_NE(Me()->clReservedOrder.uiKind, ORDER_STOP);
}

TEST_F(ClientUtilTest, TheNextOrderOfTheBufferGoesOutOncePassUnlessBlocked) {
    cltOrderBuffer* queue = client->Install(MainManagerMember<cltOrderBuffer>(), new cltOrderBuffer());
    queue->AddRequest(MainManager<cltCharManager>(client), ORDER_MOVE, 3, 4, 0, 0, 0);
    // A blocked pass returns 0 and leaves the order in the buffer: once the block is lifted, the
    // same order goes out without being added again.
    client->bOrderSendBlock = true;
    EXPECT_EQ(client->SendNextOrder(), 0);
    EXPECT_TRUE(record.sent.empty());
    client->bOrderSendBlock = false;
    EXPECT_EQ(client->SendNextOrder(), 1);
    EXPECT_EQ(client->SendNextOrder(), 1);  // nothing left: still 1
    // Two unblocked passes made one message, so an order is taken out of the buffer when it is
    // sent.
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_ORDER});
    EXPECT_EQ(Me()->clReservedOrder.uiKind, ORDER_MOVE);
}

TEST_F(ClientUtilTest, TheQuestReportCarriesTheGoingQuestOfKindEight) {
    // At this point no quest manager is installed at all, and the call has to cope with that.
    EXPECT_EQ(client->SendQuestConditionReport(), 0);  // no quest goes
    // The fake answers only for character 1 and kind 8, so a report asked for with any other pair
    // would not be sent.
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [](SI32 id, SI32 kind, cltQuestGoing* going) {
        if (id != 1 || kind != 8) return false;
        going->siQuestType = 12;
        going->siQuestUnique = 345;
        going->siPara1 = 6;
        going->siPara2 = 7;
        return true;
    };
    // The result is 0 here as well, although a message goes out. It cannot be used to tell whether
    // something was sent; the record can.
    EXPECT_EQ(client->SendQuestConditionReport(), 0);
    // Five 16-bit values after the header make 15 bytes. The kind, 8, stands in third place,
    // between the quest's unique number and its two parameters.
    Bytes expected = Header(5702, 15);
    for (SI32 v : {12, 345, 8, 6, 7}) Put16(expected, v);
    ASSERT_EQ(record.sent.size(), 1u);
    EXPECT_EQ(record.sent[0], expected);
}

// Four calls, two messages. Only the first call, made while riding, and the third, made with a
// horse in the current entry, send anything.
TEST_F(ClientUtilTest, TheRideKindGetsOffWhileRidingAndOnOnlyWithAHorse) {
    Horses().siCurrentHorseIndex = 2;
    Horses().uiRiding = 1;  // riding: whatever the entry holds
    client->ToggleRideHorse();
    Horses().uiRiding = 0;
    client->ToggleRideHorse();  // an empty entry: nothing
    Horses().clHorse[2].siHorseType = 4;
    client->ToggleRideHorse();
    Horses().siCurrentHorseIndex = 5;
    client->ToggleRideHorse();  // no current horse
    ASSERT_EQ(record.sent.size(), 2u);
    // Getting off and getting on are two message types with the same body, the index of the
    // current horse entry as 32 bits.
    Bytes off = Header(5502, 9), on = Header(5500, 9);
    Put32(off, 2);
    Put32(on, 2);
    EXPECT_EQ(record.sent[0], off);
    EXPECT_EQ(record.sent[1], on);
}

TEST_F(ClientUtilTest, Request7618GoesOutAtMostOnceASecond) {
    // The first request is not held back, although the clock stands at only 500; the limit starts
    // to count from a request that was sent.
    client->CurrentClock = 500;
    client->SendThrottled7618(42);
    client->CurrentClock = 1000;  // 500 ms later
    client->SendThrottled7618(43);
    client->CurrentClock = 1500;
    client->SendThrottled7618(44);  // exactly 1,000 ms: not yet
    client->CurrentClock = 1501;
    // 1501 is 1,001 ms after the request at 500. The refused calls at 1000 and 1500 did not start
    // the second anew, and their values are dropped, not kept for later: the message carries 45.
    client->SendThrottled7618(45);
    ASSERT_EQ(record.sent.size(), 2u);
    Bytes first = Header(7618, 7);
    Put16(first, 42);
    EXPECT_EQ(record.sent[0], first);
    SI16 second = 0;
    std::memcpy(&second, record.sent[1].data() + 5, 2);
    EXPECT_EQ(second, 45);
}

TEST_F(ClientUtilTest, TheHorseBalloonsHideOnlyWithACurrentHorse) {
    // The char unique put into the message is read from this client field, which is set here by
    // hand to match the player.
    client->siMyCharUnique = 120;
    client->HideHorseBalloons();
    EXPECT_TRUE(record.sent.empty());
    Horses().siCurrentHorseIndex = 1;
    Horses().clHorse[1].siHorseType = 3;
    client->HideHorseBalloons();  // no horse character on the map: the player's own balloon
    Bytes hide = Header(121, 7);
    Put16(hide, 120);
    EXPECT_EQ(record.sent, std::vector<Bytes>{hide});
    // the horse standing on the map: its balloon first
    cltPersonInfo horse;
    horse.clBI.SetKind(1);
    MainManager<cltCharManager>(client)->GetChar(10)->SetCharInfo(10, 0, 0, 0, 1, nullptr, nullptr, &horse, nullptr);
    record.sent.clear();
    // The player points to the horse's character by its id, 10. Now two messages go out, and both
    // carry the player's char unique.
    Me()->siLedHorse = 10;
    client->HideHorseBalloons();
    EXPECT_EQ(record.sent, (std::vector<Bytes>{hide, hide}));
}

// ---- Texts, colours and settings ----

TEST(ClientTexts, TheMoneyColourBands) {
    // Both sides of each limit are tried. The colours hold red in the low byte, then green, then
    // blue. The value of five thousand million does not fit in 32 bits, so it also shows that the
    // amount is not cut on the way in.
    EXPECT_EQ(cltClient::GetColorByMoney(999999), 0u);
    EXPECT_EQ(cltClient::GetColorByMoney(1000000), 255u | (115u << 8));
    EXPECT_EQ(cltClient::GetColorByMoney(999999999), 255u | (115u << 8));
    EXPECT_EQ(cltClient::GetColorByMoney(1000000000), 250u | (20u << 8) | (20u << 16));
    EXPECT_EQ(cltClient::GetColorByMoney(5000000000LL), 250u | (20u << 8) | (20u << 16));
    EXPECT_EQ(cltClient::GetColorByMoney(-1), 0u);
}

TEST_F(ClientUtilTest, TheKindTextsByEdition) {
    // every text is its own number, in every column
    std::string table = "<data>\nnum\tK\tC\tJ\tE\tT\n";
    // With equal columns the result shows which text number was picked, whichever language column
    // the edition reads.
    for (SI32 n : {1287, 6090, 6091, 6928, 7110, 8557, 8558, 8559, 8560, 8561, 8562, 8563}) {
        const std::string v = std::to_string(n);
        table += v + "\t" + v + "\t" + v + "\t" + v + "\t" + v + "\t" + v + "\n";
    }
    testsupport::WriteTable("TextMgr\\TextMgr.txt", table, testsupport::FileForm::Container);
    struct Case {
        UI32 area;
        // The expected text numbers for the kinds 1 to 5, with kind 1 at index 0. Where an edition
        // has no text for a kind, 1287 stands in.
        SI32 texts[5];
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, {8560, 8561, 8562, 8563, 1287}},   {ConstServiceArea_Japan, {6090, 6091, 6928, 7110, 7110}},
        {ConstServiceArea_English, {8557, 8558, 1287, 1287, 1287}}, {ConstServiceArea_Taiwan, {8557, 8558, 1287, 1287, 1287}},
        {ConstServiceArea_USA, {8558, 8559, 1287, 1287, 1287}},     {ConstServiceArea_QZTChina, {8558, 8559, 1287, 1287, 1287}},
        {ConstServiceArea_Europe, {8558, 8559, 1287, 1287, 1287}},  {ConstServiceArea_China, {1287, 1287, 1287, 1287, 1287}},
    };
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        // The edition was just changed, so the texts are loaded again before they are asked for.
        client->LoadTexts();
        for (SI32 kind = 1; kind <= 5; ++kind)
            EXPECT_STREQ(client->GetKindTextByArea(kind), std::to_string(c.texts[kind - 1]).c_str()) << c.area << " " << kind;
        EXPECT_STREQ(client->GetKindTextByArea(0), "1287");
        EXPECT_STREQ(client->GetKindTextByArea(6), "1287");
    }
}

TEST_F(ClientUtilTest, ADatedItemCountsItsDaysOnTheClientsDate) {
    auto* items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
    items->InitItemTypes();
    itemtest::Register(*items, {1100, ITEMTYPE_SWORD, "Blade"});
    platform::TakeRecordedErrors();
    cltItem item;
    // A period of one day. The year below is given in two digits, so 24 means 2024.
    item.InitUseDay(1100, 1);
    item.uiDateYear = 24;
    item.uiDateMonth = 2;
    item.uiDateDay = 29;  // its last valid day is the day it was made
    client->siRealYear = 2024;
    client->siRealMonth = 2;
    client->siRealDay = 29;
    SI32 days = -1;
    // The result tells whether the days could be worked out, not whether the item is still valid.
    // The making day itself counts, so a one-day item has 1 day left on it and 0 on the next, here
    // 1 March after a leap day.
    EXPECT_EQ(client->GetItemRemainDays(&item, &days), 1);
    EXPECT_EQ(days, 1);
    client->siRealMonth = 3;
    client->siRealDay = 1;
    EXPECT_EQ(client->GetItemRemainDays(&item, &days), 1);
    EXPECT_EQ(days, 0);
    // past its end, with Switch_DateOverItemNoDestroy: the expired flag and at most 10,000 days late
    client->siRealYear = 2090;
    EXPECT_EQ(client->GetItemRemainDays(&item, &days), 1);
    EXPECT_LT(days, -10000);
    EXPECT_EQ(client->siExpiredItemFlag, 0);
    client->SetCountrySwitch(Switch_DateOverItemNoDestroy, true);
    EXPECT_EQ(client->GetItemRemainDays(&item, &days), 1);
    EXPECT_EQ(days, -10000);
    EXPECT_EQ(client->siExpiredItemFlag, 1);
    // a sealed item (no start date) gives its period; no period gives 0; no item gives 0
    cltItem sealed;
    // No start date is set after InitUseDay, so nothing has begun to run and the full 30 days are
    // given whatever the client's date is.
    sealed.InitUseDay(1100, 30);
    EXPECT_EQ(client->GetItemRemainDays(&sealed, &days), 1);
    EXPECT_EQ(days, 30);
    item.uiDateUseDay = 0;
    EXPECT_EQ(client->GetItemRemainDays(&item, &days), 1);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(client->GetItemRemainDays(nullptr, &days), 0);
    // the item rules ask the items' calendar, which the client is once its hooks are installed
    InstallClientHooks(client.get());
    client->siRealYear = 2024;
    client->siRealMonth = 2;
    client->siRealDay = 29;
    // The period was set to 0 a few lines above and has to be put back for the same one-day result
    // through the calendar.
    item.uiDateUseDay = 1;
    EXPECT_TRUE(MainService<cltItemCalendar>().KeepsItemCalendar());
    EXPECT_TRUE(MainService<cltItemCalendar>().GetItemRemainDays(&item, days));
    EXPECT_EQ(days, 1);
    // Released while the client still lives, so the calendar does not go on pointing at it after
    // TearDown. What answers then refuses and sets the days to 0.
    ReleaseClientHooks(client.get());
    EXPECT_FALSE(MainService<cltItemCalendar>().GetItemRemainDays(&item, days));
    EXPECT_EQ(days, 0);
}

TEST(ClientTexts, FameLevelNamesComeFromTheirLineOfTheFile) {
    testsupport::TempGameFolder dir;
    // The file does not exist yet, so the first call shows that a missing file is a plain refusal.
    char name[16] = "untouched";
    EXPECT_FALSE(cltClient::GetFameLevelName(0, name, sizeof name));
    // Five heading lines come first, so level n is read from the line after them plus n: level 1
    // is the seventh line. The number in front is not part of the name.
    dir.Write("Fame/FameLevelName.txt", std::string("h1\nh2\nh3\nh4\nh5\n0 Novice\n1 Apprentice\n2 Grandmaster\n"));
    ASSERT_TRUE(cltClient::GetFameLevelName(1, name, sizeof name));
    EXPECT_STREQ(name, "Apprentice");
    // Five bytes hold four letters and the closing zero. A name that is too long is cut, and the
    // call still succeeds.
    char small[5];
    ASSERT_TRUE(cltClient::GetFameLevelName(2, small, sizeof small));
    EXPECT_STREQ(small, "Gran");
    EXPECT_FALSE(cltClient::GetFameLevelName(3, name, sizeof name));  // past the file
    EXPECT_FALSE(cltClient::GetFameLevelName(1, nullptr, 0));
}

TEST_F(ClientUtilTest, HelpOutsideKoreaAndChinaShowsTheTopicInTheHintDialog) {
    client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
    testsupport::RegisterRecordingDialogs();
    client->uiServiceArea = ConstServiceArea_Japan;
    EXPECT_EQ(client->ShowHelpWindow("Quest"), 1);
    auto* hint = testsupport::DialogAs<testsupport::RecordingHint>(client.get(), 124);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->clTopics, std::vector<std::string>{"Quest"});
    // The client and its recording dialogs go before the class table is reset; TearDown then finds
    // the pointer already empty.
    client.reset();
    DialogClasses().ResetToDefaults();
}

TEST_F(ClientUtilTest, HelpDoesNothingInKoreaAndTheFlashOnlyInAWindow) {
    client->uiServiceArea = ConstServiceArea_Korea;
    EXPECT_EQ(client->ShowHelpWindow("topic"), 1);
    EXPECT_EQ(client->GetDialog(DLG_HINT), nullptr);
    // The full-screen setting is global, so it is kept here and put back at the end.
    const bool fullScreen = g_clClientSettings.bFullScreen;
    g_clClientSettings.bFullScreen = true;
    client->SetFlashWindow(true);
    // In full screen the request is ignored, not remembered: the flag rises only with the second
    // call, made in a window.
    EXPECT_FALSE(client->bAttention);
    g_clClientSettings.bFullScreen = false;
    client->SetFlashWindow(true);
    EXPECT_TRUE(client->bAttention);
    client->SetFlashWindow(false);
    EXPECT_FALSE(client->bAttention);
    g_clClientSettings.bFullScreen = fullScreen;
}

TEST_F(ClientUtilTest, EveryNSecondsFollowsTheFrameDelay) {
    // The delay is in milliseconds, so 1000 / 25 gives 40 frames a second and two seconds are 80
    // frames. Frame 0 counts as a hit, and a span of zero seconds never hits.
    client->siFrameDelay = 25;  // 40 frames a second
    std::vector<UI32> hits;
    for (UI32 frame = 0; frame <= 240; ++frame) {
        client->uiFrame = frame;
        if (client->IsEveryNSeconds(2)) hits.push_back(frame);
    }
    EXPECT_EQ(hits, (std::vector<UI32>{0, 80, 160, 240}));
    EXPECT_FALSE(client->IsEveryNSeconds(0));
    // At 50 ms there are 20 frames a second, so frame 20 is a hit for one second; at the delay
    // before, it would not have been.
    client->siFrameDelay = 50;
    client->uiFrame = 20;
    EXPECT_TRUE(client->IsEveryNSeconds(1));
}

// The conditions are added one at a time: the player, the event time manager, its state, and last
// the player's own entry. The answer turns true only when the last one is met.
TEST(ClientEventEntryTest, TheEventEntryNeedsTheEventStateAndThePlayersEntry) {
    testsupport::FakeCharClient player;  // outlives the character manager, which does not own it
    testsupport::ClientRecord record;
    auto client = std::make_unique<testsupport::RecordingClient>(record);
    auto* cm = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    EXPECT_FALSE(client->IsEventEntryActive(3));  // no player
    ASSERT_TRUE(cm->SetForeignChar(1, &player));
    cltPersonInfo person;
    person.clBI.SetKind(1);
    player.SetCharInfo(1, 120, 0, 0, 1, nullptr, nullptr, &person, nullptr);
    EXPECT_FALSE(client->IsEventEntryActive(3));
    SI32 state = 0;
    // The fake reads the local variable by reference, so changing state later changes its answer
    // without installing it again.
    testsupport::InstallFakeEventTimeManager(*client)->getEventState = [&] { return state; };
    player.eventEntryState = [](SI32 entry) { return entry == 3 ? 1 : 0; };
    EXPECT_FALSE(client->IsEventEntryActive(3));
    state = 1;
    EXPECT_TRUE(client->IsEventEntryActive(3));
    EXPECT_FALSE(client->IsEventEntryActive(4));
    player.eventEntryState = nullptr;  // the person record names no such field yet
    // The list of reached places is global. It is emptied first, so that the count of one belongs
    // to the call that follows.
    ClearNotBuiltReached();
    EXPECT_FALSE(client->IsEventEntryActive(3));
    EXPECT_EQ(NotBuiltReached().count("cltCharClient::GetEventEntryState"), 1u);
    client.reset();
}

TEST_F(ClientUtilTest, TheInterfaceFontNeedsAFaceName) {
    CInterfaceMgr* mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
    const std::string before = mgr->GetFaceName();
    sInterfaceFont font = {};
    // No byte of the name is zero, so the copy has to set its own end. The length of 255 checked
    // below shows that the last of 256 places was given up for it.
    std::memset(font.szFileName, 'f', sizeof font.szFileName);  // unterminated
    font.siSize = 12;
    // Without a face name nothing is taken over, not even the size, which stays 0 in the client's
    // own font record.
    client->ChangeInterfaceFont(&font, nullptr);
    EXPECT_EQ(mgr->GetFaceName(), before);
    EXPECT_EQ(client->clInterfaceFont.siSize, 0);
    client->ChangeInterfaceFont(&font, "Harrowvale");
    EXPECT_STREQ(mgr->GetFaceName(), "Harrowvale");
    EXPECT_EQ(client->clInterfaceFont.siSize, 12);
    EXPECT_EQ(std::strlen(client->clInterfaceFont.szFileName), 255u);
}


// ---- The camera on the current map ----

namespace {

// Adds a current map of 40 by 40 tiles and stands the player on tile (10, 12), so that
// UpdateCamera has something to follow. The pixel point of that tile is kept as the reference for
// the checks.
class CameraOnMapTest : public ClientUtilTest {
protected:
    void SetUp() override {
        // The base set-up runs first because it creates the client and the player used below. It
        // gives the player no map, so the record is filled a second time here.
        ClientUtilTest::SetUp();
        maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        sMapInfoColumns c{};
        c.siMapType = 1;
        maps->SetMapInfo(kMap, c);
        map = new cltMapClient(kMap, 1, 40, 40, 0, 0, MainManager<cltCharManager>(client), nullptr, nullptr);
        maps->SetMap(kMap, map);
        maps->SetCurrentMap(kMap);
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clBI.SetMapIndex(kMap);
        person.clBI.SetX(10);
        person.clBI.SetY(12);
        Me()->SetCharInfo(1, 120, 0, 0, 1, map, nullptr, &person, nullptr);
        // Asks the map for the point instead of working it out, so the tests do not depend on the
        // tile size.
        map->GetPixelPos(10, 12, px, py);
    }
    static constexpr SI32 kMap = 5;
    cltMapManager* maps = nullptr;
    cltMapClient* map = nullptr;
    SI32 px = 0, py = 0;
};

}  // namespace

// Follows one walk through UpdateCamera: from the player's pixel point to the camera point, from
// there to the tile under it and the rest inside that tile, and on to the map's view.
TEST_F(CameraOnMapTest, TheViewFollowsTheWalkingPlayerInsideItsOriginTile) {
    EXPECT_EQ(client->UpdateCamera(), 1);
    client->clCamera.bReset = true;
    Me()->clCurrentOrder.uiKind = ORDER_MOVE;
    client->UpdateCamera();  // snapped onto the player
    EXPECT_EQ(client->clCamera.siCurrentX, px);
    // The camera stands exactly on the pixel point of the player's tile, so that tile is the
    // origin and both offsets are zero.
    EXPECT_EQ(client->clCamera.siOriginTileX, 10);
    EXPECT_EQ(client->clCamera.siOriginTileY, 12);
    EXPECT_EQ(client->GetMapOriginX(), 0);
    EXPECT_EQ(client->GetMapOriginY(), 0);
    // the drawn position runs 30 pixels ahead: a tenth of it this frame
    Me()->siMoveDrawX = 30;
    client->UpdateCamera();
    // 30 pixels over ten steps give 3, and UpdateCamera itself adds the move to the current point,
    // unlike Step.
    EXPECT_EQ(client->clCamera.siCurrentX, px + 3);
    // the tile under the moved point is the origin; the offset is measured from its pixel position
    SI32 tx = 0, ty = 0, ox = 0, oy = 0;
    map->ScreenToTile(px + 3, py, tx, ty);
    map->GetPixelPos(tx, ty, ox, oy);
    EXPECT_EQ(client->clCamera.siOriginTileX, tx);
    EXPECT_EQ(client->clCamera.siOriginTileY, ty);
    EXPECT_EQ(client->GetMapOriginX(), px + 3 - ox);
    EXPECT_EQ(client->GetMapOriginY(), py - oy);
    // the map's view follows, marked for redraw, with the horizontal offset for its drawing
    EXPECT_EQ(map->GetViewX(), tx);
    EXPECT_EQ(map->GetViewY(), ty);
    EXPECT_EQ(map->GetChanged(), 1);
    EXPECT_EQ(MapScreen().siHorizontalOffset, px + 3 - ox);
    // The mark is cleared by hand and the player is stopped. The last walking frame left nine
    // steps and 27 pixels, 3 for each step.
    map->SetChanged(0);
    Me()->clCurrentOrder.uiKind = ORDER_STOP;
    Me()->siMoveDrawX = 0;
    // Twelve frames are more than the nine steps need, so the check also shows that the camera
    // does not run past its goal. It keeps the last walking target, although the draw offset is
    // back at zero.
    for (SI32 frame = 0; frame < 12; ++frame) client->UpdateCamera();
    EXPECT_EQ(client->clCamera.siCurrentX, px + 30);  // nine steps after the stop, then still
    // The screen record is shared by the whole process, so the offset is set back for the tests
    // that follow.
    MapScreen().siHorizontalOffset = 0;
}

TEST_F(CameraOnMapTest, AMapJustEnteredSnapsTheViewOntoTheStandingPlayer) {
    // The flag replaces both the walking order and bReset: a standing player would not move the
    // camera otherwise. UpdateCamera clears it once it has been used.
    client->bMapEntered = true;
    EXPECT_EQ(client->UpdateCamera(), 1);
    EXPECT_FALSE(client->bMapEntered);
    EXPECT_EQ(client->clCamera.siCurrentX, px);
    EXPECT_EQ(client->clCamera.siCurrentY, py);
    EXPECT_EQ(map->GetViewX(), 10);
    EXPECT_EQ(map->GetViewY(), 12);
    // only once: a standing player leaves the view where it is
    client->clCamera.siCurrentX = px + 40;
    client->UpdateCamera();
    EXPECT_EQ(client->clCamera.siCurrentX, px + 40);
}

// In this edition the view does not glide: the origin is the player's tile at once, without a
// walking order or a reset. With the flag set, the extra offset is added in tiles, 10 + 2 and 12 +
// 3.
TEST_F(CameraOnMapTest, TheJapaneseViewSitsOnThePlayersTilePlusItsExtraOffset) {
    client->uiServiceArea = ConstServiceArea_Japan;
    EXPECT_EQ(client->UpdateCamera(), 1);
    EXPECT_EQ(client->clCamera.siOriginTileX, 10);
    EXPECT_EQ(client->clCamera.siOriginTileY, 12);
    client->siMapViewExtraX = 2;
    client->siMapViewExtraY = 3;
    client->UpdateCamera();
    EXPECT_EQ(client->clCamera.siOriginTileX, 10);  // the offset needs its flag
    map->SetChanged(0);
    client->bMapViewExtra = true;
    client->UpdateCamera();
    EXPECT_EQ(client->clCamera.siOriginTileX, 12);
    EXPECT_EQ(client->clCamera.siOriginTileY, 15);
    EXPECT_EQ(map->GetViewX(), 12);
    EXPECT_EQ(map->GetViewY(), 15);
    EXPECT_EQ(map->GetChanged(), 1);
    // The second call with the same origin must leave the redraw mark alone; otherwise the map
    // would be drawn anew in each frame.
    map->SetChanged(0);
    client->UpdateCamera();
    EXPECT_EQ(map->GetChanged(), 0);  // no change, no redraw
    // Map number 6 was never given a map object, so there is no current map, and the result 0
    // reports it.
    maps->SetCurrentMap(6);  // no map: nothing
    EXPECT_EQ(client->UpdateCamera(), 0);
}

TEST_F(CameraOnMapTest, TheMapViewIsLoadedOnceAndInTheEditorOnlyWithItsFlag) {
    // The map's redraw flag serves as the witness: it is set to 0 before a call, and a 1
    // afterwards means that the view was really loaded.
    map->bFullRedraw = 0;
    client->LoadMapViewOnce();
    EXPECT_TRUE(client->bMapViewLoaded);
    EXPECT_EQ(map->bFullRedraw, 1);
    map->bFullRedraw = 0;
    client->LoadMapViewOnce();  // once
    EXPECT_EQ(map->bFullRedraw, 0);
    client->SetMapViewLoaded(false);
    client->siProgramMode = PROGRAMMODE_MAPEDIT;
    // The guard is set even though nothing was loaded. Raising the editor's flag later is
    // therefore not enough; the guard has to be taken back as well, as is done below.
    client->LoadMapViewOnce();  // the editor without its load flag: only the guard is set
    EXPECT_TRUE(client->bMapViewLoaded);
    EXPECT_EQ(map->bFullRedraw, 0);
    client->SetMapViewLoaded(false);
    client->bEditorLoadFlag = true;
    client->LoadMapViewOnce();
    EXPECT_EQ(map->bFullRedraw, 1);
}
