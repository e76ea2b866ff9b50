// The client character's set-up, its per-frame step and its small state operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/CharEffectSet.h"
#include "common/characters/CharEffects.h"
#include "common/characters/SightTree.h"
#include "common/characters/cltHeroImage.h"
#include "common/combat/CharEffectObjects.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltEmoticonInfo.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/DrawCharName.h"
#include "tests/common/characters/ClientCharTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeSocialQueries.h"
#include "common/records/DialogIndexTrade.h"

namespace {

using namespace clienttest;
using chartest::KIND_HERO;
using chartest::KIND_HORSE;
using chartest::KIND_WOLF;

class ClientCharSetupTest : public ClientCharTest {};

// The character slot is filled, emptied and filled again, so every check is about what the second
// set-up does to leftovers of the first. Effects and name tag must be new objects, while balloon
// and party mark survive.
TEST_F(ClientCharSetupTest, ASecondSetupReplacesTheEffectsAndTheTagAndKeepsTheBalloonAndThePartyMark) {
    // The same pointer is read before and after DeleteChar: deleting the character empties the
    // slot but leaves the slot's object in place.
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    // These addresses are kept for comparison alone. After the second Place the objects behind
    // them may be gone, so nothing may be read through them.
    const void* effects[] = {c->pclEffects.get(), c->pclHitEffect.get(), c->pclCriticalEffect.get(),
                             c->pclJimMark.get()};
    const CDrawCharName* tag = c->pclNameTag.get();
    const CPartyMark* party = c->pclPartyMark.get();
    // A leftover from the first character. None of the five codes expected below is MANT1, so a
    // set-up that forgot to reset the hero codes would fail there.
    std::strcpy(c->szHeroCode[HEROCODE_MANTLE], "MANT1");
    c->clHeadChat.SetText(chat.get(), "hello", true, 0, 0, nullptr);
    ASSERT_TRUE(c->clHeadChat.IsVisible());

    cm->DeleteChar(60);
    Place(60, 3101, KIND_WOLF);
    const void* again[] = {c->pclEffects.get(), c->pclHitEffect.get(), c->pclCriticalEffect.get(),
                           c->pclJimMark.get()};
    for (size_t i = 0; i < std::size(effects); ++i) {
        EXPECT_NE(again[i], nullptr) << i;
        EXPECT_NE(again[i], effects[i]) << i;
    }
    EXPECT_NE(c->pclNameTag.get(), nullptr);
    EXPECT_NE(c->pclNameTag.get(), tag);
    EXPECT_EQ(c->pclPartyMark.get(), party);
    EXPECT_FALSE(c->clHeadChat.IsVisible());  // cleared, the same balloon
    const char* expected[] = {"KOR01", "KOR01", "KOR01", "", ""};
    for (SI32 i = 0; i < 5; ++i) EXPECT_STREQ(c->szHeroCode[i], expected[i]) << i;
    // the wolf's first animation gives the image size, the kind its body box
    EXPECT_EQ(c->siImageWidth, 40);
    EXPECT_EQ(c->siImageHeight, 60);
    EXPECT_EQ(c->siBodyBox[0], 10);
    EXPECT_EQ(c->siBodyBox[1], 30);
    EXPECT_EQ(c->siBodyBox[3], 50);
    EXPECT_EQ(c->siBodyBox[2], 2);
    EXPECT_TRUE(chartest::TakeReports().empty());
}

TEST_F(ClientCharSetupTest, AnEmoticonPlaysTheFramesOfTheMainObjectsEmoticonTable) {
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    c->SetEmoticon(3);  // no table: nothing starts
    // The emoticon part belongs to the derived effects class, hence the cast. The reference stays
    // good because this test never sets the character up a second time, which would replace
    // pclEffects.
    const auto& emoticon = static_cast<cltCharEffectObjects*>(c->pclEffects.get())->clEmoticon;
    EXPECT_FALSE(emoticon.IsOn());
    // The table goes in after the character is already set up, and the next SetEmoticon finds it,
    // so the table is looked up at the call and not remembered from set-up.
    cltEmoticonInfo* table = main->Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
    // First frame 10 with 4 frames gives last frame 13, that is 10 + 4 - 1, and the final 2 comes
    // back as the hold.
    ASSERT_TRUE(table->SetEntry(3, "ha", 10, 4, 2));
    c->SetEmoticon(3);
    EXPECT_TRUE(emoticon.IsOn());
    EXPECT_EQ(emoticon.GetFirst(), 10);
    EXPECT_EQ(emoticon.GetLast(), 13);
    EXPECT_EQ(emoticon.GetHold(), 2);
    // The running emoticon is stopped first. Otherwise IsOn would still be true from entry 3 and
    // would say nothing about index 50.
    c->pclEffects->StopEmoticon();
    c->SetEmoticon(50);  // outside the table
    EXPECT_FALSE(emoticon.IsOn());
}

TEST_F(ClientCharSetupTest, ThePlayersSetupSendsItsThreeRequestsThroughTheMainObject) {
    Place(60, 100, KIND_HERO);  // another person sends nothing
    EXPECT_TRUE(main->sent.empty());
    AddPlayer(7);
    // The order matters as well as the set: the indexes into sent below rely on it.
    ASSERT_EQ(SentTypes(), (std::vector<SI32>{7220, 243, 7202}));
    // Message bodies start at byte 5 throughout these tests, so a size of 5 means no body at all
    // and 9 means one 32-bit value.
    EXPECT_EQ(main->sent[0].size(), 5u);
    ASSERT_EQ(main->sent[1].size(), 9u);
    SI32 unique = 0;
    // The value sits at the odd offset 5, so it is copied out bytewise; reading it through an SI32
    // pointer would be misaligned.
    std::memcpy(&unique, main->sent[1].data() + 5, 4);
    EXPECT_EQ(unique, 7);
    ASSERT_EQ(main->sent[2].size(), 9u);
    // Starts at -1 so that the zero checked below must have come from the message.
    SI32 zero = -1;
    std::memcpy(&zero, main->sent[2].data() + 5, 4);
    EXPECT_EQ(zero, 0);
    // the hero takes the composed size
    EXPECT_EQ(Client(1)->siImageWidth, 320);
    EXPECT_EQ(Client(1)->siImageHeight, 240);
}

// The wolf comes first to give the slot a known width of 40. The dog then has no animation to
// measure, so set-up reports it with the character's name and leaves the earlier size standing.
TEST_F(ClientCharSetupTest, AKindWithoutAnAnimationIsReportedAndKeepsTheSize) {
    cltCharClient* c = Client(61);
    Place(61, 3200, KIND_WOLF);
    cm->DeleteChar(61);
    Place(61, 3201, chartest::KIND_DOG);
    EXPECT_EQ(chartest::TakeReports(), (std::vector<std::string>{"fd9jfd|fd9jf:Someone"}));
    EXPECT_EQ(c->siImageWidth, 40);
}

// ---- the led horse ----

class LedHorseTest : public ClientCharTest {
protected:
    // Builds a hero who owns a horse of the given type and is not riding it. The horse fields are
    // written after Place, so nothing that placing does to the record can overwrite them.
    cltCharClient* Rider(SI16 horseType) {
        cltCharClient* c = Client(60);
        Place(60, 100, KIND_HERO);
        cltPersonHorseInfo& h = c->GetPersonInfo()->clHorseInfo;
        h.uiRiding = 0;
        h.siCurrentHorseIndex = 0;
        h.clHorse[0].siHorseType = horseType;
        return c;
    }
};

TEST_F(LedHorseTest, AHorseOwnerWhoDoesNotRideGetsOneLedHorseUntilHeMounts) {
    cltCharClient* c = Rider(3);
    // The led horse is made by the per-frame step, not by set-up, so siLedHorse can be read only
    // after this call.
    c->ClientAction();
    ASSERT_NE(c->siLedHorse, 0);
    const SI32 horse = c->siLedHorse;
    cltCharClient* led = Client(horse);
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->GetKind(), KIND_HORSE);
    // The link runs both ways: the owner holds the horse's slot in siLedHorse and the horse holds
    // the owner's slot, 60, here. Later steps and deletion depend on the pair agreeing.
    EXPECT_EQ(led->siLedHorseOwner, 60);
    EXPECT_EQ(led->GetX(), c->GetX());
    NextFrame();
    c->ClientAction();
    EXPECT_EQ(c->siLedHorse, horse);  // one, not one a frame
    EXPECT_TRUE(cm->IsValidCharId(horse));

    // Once the owner rides, the next step must both delete the horse character and zero
    // siLedHorse. A number left behind would point at a slot that another character may take.
    c->GetPersonInfo()->clHorseInfo.uiRiding = 1;  // mounts
    NextFrame();
    c->ClientAction();
    EXPECT_EQ(c->siLedHorse, 0);
    EXPECT_FALSE(cm->IsValidCharId(horse));
    EXPECT_TRUE(main->sent.empty());  // the led horse never sends anything
}

// Twenty is the first refused type, where type 3 in the test above gets a horse. Several frames
// are run so that a horse made on a later step would be caught too.
TEST_F(LedHorseTest, AHorseTypeOfTwentyOrMoreNeverMakesOne) {
    cltCharClient* c = Rider(20);
    for (SI32 i = 0; i < 3; ++i) {
        c->ClientAction();
        NextFrame();
    }
    EXPECT_EQ(c->siLedHorse, 0);
}

// The horse has no life of its own: no further ClientAction runs here, so the deletion of the
// owner itself has to take the horse along.
TEST_F(LedHorseTest, DeletingTheOwnerDeletesItsLedHorse) {
    cltCharClient* c = Rider(3);
    c->ClientAction();
    const SI32 horse = c->siLedHorse;
    ASSERT_NE(horse, 0);
    cm->DeleteChar(60);
    EXPECT_FALSE(cm->IsValidCharId(horse));
}

// ---- the timed requests ----

class ClientActionTest : public ClientCharTest {
protected:
    // The base set-up must run first because AddPlayer needs its world. Adding the player sends
    // three requests, and they are cleared so that a test can treat an empty sent list as "this
    // step sent nothing".
    void SetUp() override {
        ClientCharTest::SetUp();
        player = AddPlayer(7);
        player->GetPersonInfo()->clBI.clPerson.siPersonID = 4321;
        main->sent.clear();
    }
    cltCharClient* player = nullptr;
};

TEST_F(ClientActionTest, ThePVPStartClockSends8138SevenSecondsLater) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    // The field stores the moment the clock started, and zero means that it is not running. The
    // start must therefore be a non-zero time.
    c->clState.uiPVPStartClock = main->CurrentClock;
    // One millisecond short of 7000 sends nothing, and the next millisecond sends, so the limit
    // itself counts as elapsed.
    main->CurrentClock += 6999;
    c->ClientAction();
    EXPECT_TRUE(main->sent.empty());
    main->CurrentClock += 1;
    c->ClientAction();
    const std::vector<UI8>* msg = Sent(8138);
    ASSERT_NE(msg, nullptr);
    ASSERT_EQ(msg->size(), 13u);
    SI16 value = 0;
    SI32 person = 0;
    std::memcpy(&value, msg->data() + 5, 2);
    // The body is a 16-bit value at byte 5 and a 32-bit one at byte 9. Bytes 7 and 8 between them
    // are not checked, and 5 + 8 gives the size of 13.
    std::memcpy(&person, msg->data() + 9, 4);
    EXPECT_EQ(value, 1);
    // The clock ran on character 60, yet the message carries 4321, the person ID of the player
    // from SetUp.
    EXPECT_EQ(person, 4321);
    // Sending puts the clock back to zero, which keeps the following frames from sending the
    // request again.
    EXPECT_EQ(c->clState.uiPVPStartClock, 0u);
}

TEST_F(ClientActionTest, ThePVPWaitClockSends8138AfterThreeMinutesWithoutALeagueOpponent) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    player->clState.siFieldPK = 9;
    player->SetPVPMarker(1);  // an opponent: the wait goes on
    c->clState.uiPVPWaitClock = main->CurrentClock;
    // The three minutes are 180000 ms and are already over here, so the marker is the one thing
    // holding the message back.
    main->CurrentClock += 180000;
    c->ClientAction();
    EXPECT_TRUE(main->sent.empty());
    player->SetPVPMarker(0);
    // The clock time has not moved since the refused step. That this call sends shows that the
    // wait clock was left running while there was an opponent.
    c->ClientAction();
    const std::vector<UI8>* msg = Sent(8138);
    ASSERT_NE(msg, nullptr);
    ASSERT_EQ(msg->size(), 13u);
    SI16 value = 0;
    SI32 pk = 0;
    std::memcpy(&value, msg->data() + 5, 2);
    std::memcpy(&pk, msg->data() + 9, 4);
    // The message type is the same as for the start clock, and this value tells them apart: 7 here
    // against 1 there. The 32-bit field also changes meaning, carrying the player's siFieldPK
    // instead of a person ID.
    EXPECT_EQ(value, 7);
    EXPECT_EQ(pk, 9);
    EXPECT_EQ(c->clState.uiPVPWaitClock, 0u);
}

TEST_F(ClientActionTest, QuestReportsRunEveryHundredthFrameForThePlayerOnlyAndReachTheMainObjectsSend) {
    testsupport::FakeQuestQueries quests;
    // The fake answers for whichever person it is asked about, so the other character's quest
    // would count as met too. Its silence below must then come from the rule that the player alone
    // reports.
    quests.getQuestClearCond = [](const cltPersonInfo&, SI32, SI32, cltQuestClearCond& cond, SI32& type) {
        cond.siKind = 116;  // always met
        type = 0;
        return true;
    };
    player->GetPersonInfo()->clQuestInfo.clQuest[20].siCurQuestUnique = 55;
    cltCharClient* other = Client(60);
    Place(60, 100, KIND_HERO);
    other->GetPersonInfo()->clQuestInfo.clQuest[20].siCurQuestUnique = 56;

    main->uiFrame = 1001;
    player->ClientAction();
    EXPECT_EQ(Sent(5700), nullptr);
    // 1001 is not a multiple of 100 and 1100 is. The other character steps first on the good
    // frame, so that its missing message cannot be blamed on the frame number.
    main->uiFrame = 1100;
    other->ClientAction();
    EXPECT_EQ(Sent(5700), nullptr);
    player->ClientAction();
    const std::vector<UI8>* msg = Sent(5700);
    ASSERT_NE(msg, nullptr);
    ASSERT_EQ(msg->size(), 13u);
    SI16 body[4];
    std::memcpy(body, msg->data() + 5, 8);
    // The body starts with the index of the quest row, 20, followed by the quest unique stored in
    // that row, 55.
    EXPECT_EQ(body[0], 20);
    EXPECT_EQ(body[1], 55);
    EXPECT_EQ(body[2], 40);
    EXPECT_EQ(body[3], 0);
    EXPECT_EQ(main->sent.size(), 1u);
}

TEST_F(ClientActionTest, TheShopMoneyCheckWaitsWhileThePlayerCanPayAndElseClosesTheShop) {
    g_clTextMgr.Init();
    // One text per line, number and text parted by a tab. The notice takes 5118 as its title and
    // 5119 as its body, which the recorder joins as "Shop|No money".
    const std::string texts = testsupport::TableBytes("5118\tShop\n5119\tNo money\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    std::vector<std::string> notices;
    core.showNotice = [&](const char* t, const char* b) { notices.push_back(std::string(t) + "|" + b); };
    std::vector<SI32> destroyed;
    // Reports the shop dialog as open, so that closing the shop has a dialog to close.
    core.hasDialog = [](SI32 d) { return d == DLG_PERSONALSHOPNEW; };
    core.closeDialog = [&](SI32 d) { destroyed.push_back(d); };

    player->clShopData.clItem[0].siUnique = 5000;
    player->clShopData.clItem[0].SetItemNum(3);
    player->clShopData.siPrice[0] = 1000;
    player->clShopData.clItem[1].siUnique = 5001;  // no count: not on sale
    player->clShopData.siPrice[1] = 999999;
    player->siShopCheckPending = 1;
    // The list costs 3 * 1000 = 3000 and the second row adds nothing, as its count is zero. Money
    // equal to the total is enough, and the pending flag stays set so that the check is repeated
    // on later frames.
    player->GetPersonInfo()->clIP.siMoney = 3000;
    player->ClientAction();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Sent(7008), nullptr);
    EXPECT_EQ(player->siShopCheckPending, 1);

    // One short of 3000. The same step now shows the notice, sends 7008, closes the dialog,
    // empties the list and clears the pending flag.
    player->GetPersonInfo()->clIP.siMoney = 2999;
    player->ClientAction();
    EXPECT_EQ(notices, (std::vector<std::string>{"Shop|No money"}));
    const std::vector<UI8>* msg = Sent(7008);
    ASSERT_NE(msg, nullptr);
    // Five bytes before the body and a 16-bit character unique, the player's 7.
    ASSERT_EQ(msg->size(), 7u);
    SI16 unique = 0;
    std::memcpy(&unique, msg->data() + 5, 2);
    EXPECT_EQ(unique, 7);
    EXPECT_EQ(destroyed, (std::vector<SI32>{DLG_PERSONALSHOPNEW}));
    EXPECT_EQ(player->clShopData.clItem[0].siUnique, 0);
    EXPECT_EQ(player->clShopData.siPrice[0], 0);
    EXPECT_EQ(player->siShopCheckPending, 0);
}

// A price list whose total passes 64 bits, in one line or in the sum, can never be paid: the shop closes
// however much money the player has, instead of taking a wrapped total.
TEST_F(ClientActionTest, AShopTotalBeyond64BitsClosesTheShop) {
    // This is 2 to the power 62. Two of them make INT64_MAX + 1, which in wrapped 64-bit
    // arithmetic turns negative, and a negative total would look payable to anyone.
    constexpr SI64 kHalf = INT64_MAX / 2 + 1;  // two of them pass INT64_MAX
    const struct {
        const char* what;
        SI32 count0;
        SI64 price0;
        SI32 count1;
        SI64 price1;
    } cases[] = {{"one line", 3, kHalf, 0, 0}, {"the sum", 1, kHalf, 1, kHalf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the 7008 of the first case would still be found in the second. The rows are
        // refilled below for a like reason: closing the shop empties them.
        main->sent.clear();
        player->clShopData.clItem[0].siUnique = 5000;
        player->clShopData.clItem[0].SetItemNum(c.count0);
        player->clShopData.siPrice[0] = c.price0;
        player->clShopData.clItem[1].siUnique = 5001;
        player->clShopData.clItem[1].SetItemNum(c.count1);
        player->clShopData.siPrice[1] = c.price1;
        player->siShopCheckPending = 1;
        // Just under INT64_MAX, so even a total held at the largest value instead of wrapped is
        // still more than the player has.
        player->GetPersonInfo()->clIP.siMoney = INT64_MAX - 1;
        player->ClientAction();
        EXPECT_NE(Sent(7008), nullptr);
        EXPECT_EQ(player->siShopCheckPending, 0);
        EXPECT_EQ(player->clShopData.siPrice[0], 0);
    }
}

// The sign is put into the head balloon by the per-frame step. Its balloon kind depends on
// uiShopKind: setting that to 1 moves the kind from 4 to 5.
TEST_F(ClientActionTest, TheShopSignShowsInTheBalloonWithItsStyle) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    c->uiPersonalShop[0] = 1;
    std::strcpy(c->szShopTitle, "Cheap swords");
    c->ClientAction();
    EXPECT_TRUE(c->clHeadChat.IsVisible());
    EXPECT_EQ(c->clHeadChat.GetKind(), 4);
    c->clHeadChat.Hide();
    c->clState.uiShopKind = 1;
    c->ClientAction();
    EXPECT_EQ(c->clHeadChat.GetKind(), 5);
}

// ---- blink, flash and the effects' starts ----

TEST_F(ClientCharTest, ABlinkRestartsAtSixAndAFlashWaitsForItToEnd) {
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    c->SetBlinkState(1);
    // 100000 / 50 = 2000 is even, so steps count. Each call takes one off the counter even at an
    // unchanged clock, which is why two calls bring 6 down to 4.
    main->CurrentClock = 100000;  // an even step of 50 ms
    c->StepFlash();
    c->StepFlash();
    EXPECT_EQ(c->siBlinkCounter, 4);
    c->SetBlinkState(1);
    EXPECT_EQ(c->siBlinkCounter, 6);
    // The flash is refused and not queued: it does not start by itself when the blink ends, and
    // has to be asked for again further down.
    c->SetFlashState(1);
    EXPECT_EQ(c->uiFlash, 0);
    main->CurrentClock = 100050;  // odd: nothing counts
    c->StepFlash();
    EXPECT_EQ(c->siBlinkCounter, 6);
    // 100100 / 50 = 2002 is even again. Six calls run the counter from 6 to 0, and that ends the
    // blink.
    main->CurrentClock = 100100;
    for (SI32 i = 0; i < 6; ++i) c->StepFlash();
    EXPECT_EQ(c->uiBlink, 0);
    c->SetFlashState(1);
    EXPECT_EQ(c->uiFlash, 1);
    // A flash lasts a single counting step, unlike the blink with its six.
    c->StepFlash();
    EXPECT_EQ(c->uiFlash, 0);
    c->SetBlinkState(2);  // other values do nothing
    EXPECT_EQ(c->uiBlink, 0);
}

TEST_F(ClientCharTest, EnchantCodesPickTheEffectByHeroKind) {
    kinds->GetKindInfo(5);  // a kind number only: the rule reads the person's kind
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    struct Case {
        // Kinds 5 and 7 get aura 1 for 'e' and kind 6 gets 3; 'f' gives 2 for kind 5 and 4 for
        // kind 8. Code 0 switches the aura off, while an unknown letter or kind 1 changes nothing.
        SI32 kind, code, expected;
    } cases[] = {{5, 'e', 1}, {5, 'f', 2}, {7, 'e', 1}, {6, 'e', 3}, {8, 'f', 4}, {1, 'e', -1}, {5, 'x', -1}, {6, 0, 0}};
    for (const Case& k : cases) {
        // -1: the aura set before stays
        const SI32 before = k.expected == 4 ? 1 : 4;
        c->pclEffects->SetEnchant(before);
        c->GetPersonInfo()->clBI.SetKind(static_cast<UI16>(k.kind));
        c->StartEnchantEffect(k.code);
        EXPECT_EQ(c->pclEffects->GetEnchant(), k.expected < 0 ? before : k.expected) << k.kind << " " << k.code;
    }
}

TEST_F(ClientCharTest, TheHitSparkStartsOnlyForWeaponKindsZeroToTen) {
    CSprFile* cut = Image(2, 6);
    CSprFile* axe2 = Image(122, 3);
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    // Weapon kind 11 is just past the range, so no spark starts and the effect stays finished.
    c->StartHitEffect(11);
    EXPECT_TRUE(c->pclHitEffect->IsFinished());
    c->StartHitEffect(9);
    EXPECT_EQ(c->pclHitEffect->pclImage, axe2);
    // Three steps, as many as the 3 given for the image of weapon kind 9, come before the next
    // start. Kind 0 must then swap in its own image.
    for (SI32 i = 0; i < 3; ++i) c->StepHitEffect();
    c->StartHitEffect(0);
    EXPECT_EQ(c->pclHitEffect->pclImage, cut);
}

TEST_F(ClientCharTest, TheClaimMarkShowsTheOwnFramesForThePlayerAndItsSummon) {
    cltCharClient* player = AddPlayer(7);
    cltCharClient* monster = Client(60);
    Place(60, 3100, KIND_WOLF);
    monster->UpdateClaimMark();
    EXPECT_FALSE(monster->pclJimMark->IsShown());
    // A claim is held as a character unique, not a slot: 7 is the player's unique, while the
    // player's slot is 1.
    monster->clClaim.siClaimer = 7;
    monster->UpdateClaimMark();
    EXPECT_TRUE(monster->pclJimMark->IsShown());
    EXPECT_EQ(monster->pclJimMark->uiOwnClaim, 1);
    monster->clClaim.siClaimer = 200;
    monster->UpdateClaimMark();
    EXPECT_EQ(monster->pclJimMark->uiOwnClaim, 0);
    // the player's summon
    sCharIdentity summon;
    // The identity names the owner by both character unique and person ID. On the other side, the
    // player must record 3300 as its summon.
    summon.uiIdentity = IDENTITY_SUMMON;
    summon.siOwnerCharUnique = 7;
    summon.siOwnerPersonID = player->GetPersonID();
    Place(61, 3300, KIND_WOLF, 12, 12, &summon);
    player->SetChildSummonUnique(3300);
    monster->clClaim.siClaimer = 3300;
    monster->UpdateClaimMark();
    EXPECT_EQ(monster->pclJimMark->uiOwnClaim, 1);
    // a party member
    testsupport::FakePartyQueries parties;
    // Party membership is asked by character unique, so 201 counts as a member without being
    // placed on the map.
    parties.isMyPartyMember = [](SI32 u) { return u == 201; };
    monster->clClaim.siClaimer = 201;
    monster->UpdateClaimMark();
    EXPECT_EQ(monster->pclJimMark->uiOwnClaim, 1);
}

TEST_F(ClientCharTest, ThePlayerItsSummonAndItsPartyMembersClearTheFog) {
    // The sight tree is built before anyone is placed, because placing a character is what clears
    // the fog here.
    SightTree().Build(PROGRAMMODE_CLIENT);
    auto fogAll = [&] {
        for (SI32 y = 0; y < 40; ++y)
            for (SI32 x = 0; x < 40; ++x) view->SetFog(x, y, FOG_UNSEEN);
    };
    fogAll();
    cltCharClient* player = AddPlayer(7);  // at (10, 10)
    EXPECT_EQ(view->GetFog(10, 10), FOG_VISIBLE);
    // The summon's unique is recorded before the summon is placed, since the fog is checked
    // straight after Place with no frame step in between.
    player->SetChildSummonUnique(3300);
    testsupport::FakePartyQueries parties;
    parties.isMyPartyMember = [](SI32 u) { return u == 201; };
    sCharIdentity summon;
    summon.uiIdentity = IDENTITY_SUMMON;
    summon.siOwnerCharUnique = 7;
    summon.siOwnerPersonID = player->GetPersonID();
    const struct {
        SI32 id, unique, kind;
        const sCharIdentity* identity;
        bool sees;
    } cases[] = {
        {61, 3300, KIND_WOLF, &summon, true},   // the player's summon
        {62, 201, KIND_HERO, nullptr, true},    // a member of the player's party
        {63, 202, KIND_HERO, nullptr, false},   // another person
        {64, 3400, KIND_WOLF, nullptr, false},  // a monster
    };
    for (const auto& k : cases) {
        // All fog is put back for every case. The summon and the party member clear the tile at
        // (25, 30), and without the reset the stranger and the monster would seem to see it too.
        fogAll();
        Place(k.id, k.unique, k.kind, 25, 30, k.identity);
        EXPECT_EQ(view->GetFog(25, 30) == FOG_VISIBLE, k.sees) << k.id;
    }
}

// What the client core reads of the person record through the character: a quest's cleared bit,
// the hover mark (the flash) and its hidden GM, and the person's weapon-use rule.
TEST_F(ClientCharTest, QuestBitsTheHoverMarkAndTheWeaponRuleReadTheCharactersOwnRecords) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    testsupport::FakeQuestQueries quests;
    // The quest's type picks the row and its index the bit: type 2 and index 3 lead to bit 1 << 3
    // of siValue1 in clQuest[2].
    quests.findQuest = [](SI32 unique, SI32& type, SI32& index) {
        if (unique != 30005) return false;
        type = 2;
        index = 3;
        return true;
    };
    cltQuestRecord& row = c->GetPersonInfo()->clQuestInfo.clQuest[2];
    const struct {
        SI32 quest, cleared;
        bool has;
    } quest[] = {{30005, 0, false}, {30005, 1 << 3, true}, {30005, ~(1 << 3), false}, {30006, -1, false}};
    for (const auto& q : quest) {
        row.siValue1 = q.cleared;
        EXPECT_EQ(c->HasQuestBit(q.quest), q.has) << q.quest << " " << q.cleared;
    }

    c->SetHoverMark(true);
    EXPECT_EQ(c->uiFlash, 1);
    c->SetHoverMark(false);
    EXPECT_EQ(c->uiFlash, 0);
    // only a hidden GM (GM state 2) is kept from the hover
    for (UI8 state : {0, 1, 2, 3, 5}) {
        c->GetPersonInfo()->clBI.uiValue215 = state;
        EXPECT_EQ(c->IsHoverHidden(), state == 2) << int(state);
    }

    // The weapon rule looks the item up by its unique, so an item manager with both items
    // registered has to be installed before CheckWeaponSkill is called.
    auto* items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
    items->InitItemTypes();
    ASSERT_GT(itemtest::Register(*items, {1001, ITEMTYPE_SWORD, "Sword"}), 0);
    ASSERT_GT(itemtest::Register(*items, {1007, ITEMTYPE_HELMET, "Helmet"}), 0);
    cltItem weapon;
    weapon.Init();
    weapon.siItemNum = 1;
    SI32 skill = -1;
    weapon.siUnique = 1001;
    EXPECT_TRUE(c->CheckWeaponSkill(2, weapon, &skill));
    weapon.siUnique = 1007;  // no use skill: refused
    EXPECT_FALSE(c->CheckWeaponSkill(8, weapon, &skill));
    EXPECT_EQ(skill, -1);
}

TEST_F(ClientCharTest, AQuestConditionOfThePlayerGoesOutAs5702) {
    AddPlayer(7);
    main->sent.clear();
    testsupport::FakeQuestQueries quests;
    quests.isQuestGoing = [](SI32 id, SI32 kind, cltQuestGoing* going) {
        // The fake knows slot 1 alone, which is the player. The report is called on monster 60, so
        // the quest state asked for is the player's and not that of the character it is called on.
        if (id != 1 || kind != 94) return false;
        going->siQuestType = 3;
        going->siQuestUnique = 31;
        going->siPara1 = 5;
        going->siPara2 = 6;
        return true;
    };
    cltCharClient* c = Client(60);
    Place(60, 3100, KIND_WOLF);
    c->ReportQuestCondition(93);
    EXPECT_TRUE(main->sent.empty());
    c->ReportQuestCondition(94);
    ASSERT_EQ(main->sent.size(), 1u);
    ASSERT_EQ(main->sent[0].size(), 15u);
    SI16 body[5];
    std::memcpy(body, main->sent[0].data() + 5, 10);
    // Five 16-bit values fill the ten bytes after the header: quest type, quest unique, the
    // condition kind that was asked for, then the two parameters.
    EXPECT_EQ(body[0], 3);
    EXPECT_EQ(body[1], 31);
    EXPECT_EQ(body[2], 94);
    EXPECT_EQ(body[3], 5);
    EXPECT_EQ(body[4], 6);
}

// The frame's health notices: the hunger bands outside the normal one at the player's level, and a
// health point below 100.
TEST_F(ClientCharTest, HealthWarningsAreTheHungerBandsAndALowHealthPoint) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    cltHealthInfo& health = c->GetPersonInfo()->clHealthInfo;
    // at level 30 the bands are 1 above 210, 2 above 120, 4 above 30, normal down to -30, 0x40 down
    // to -120, 0x80 down to -210, then 0x100
    const struct {
        // The cases sit on both sides of the limits, which themselves belong to the milder band:
        // 210 gives 0x2 and not 0x1, and 30 and -30 are still normal.
        SI16 hungry;
        UI32 bits;
    } cases[] = {{211, 0x1}, {210, 0x2}, {121, 0x2}, {120, 0x4}, {31, 0x4}, {30, 0}, {0, 0},
                 {-30, 0}, {-31, 0x40}, {-121, 0x80}, {-211, 0x100}};
    for (const auto& k : cases) {
        health.siHungry = k.hungry;
        EXPECT_EQ(c->GetHealthWarnings(30), k.bits) << k.hungry;
    }
    health.siHungry = 100;
    // At level 30 a hunger of 100 falls between 30 and 120 and would give 0x4. At level 100 the
    // same value is normal.
    EXPECT_EQ(c->GetHealthWarnings(100), 0u);  // the bands widen with the level
    health.uiHealthPoint = 100;
    EXPECT_FALSE(c->IsHealthValueLow());
    health.uiHealthPoint = 110;
    EXPECT_FALSE(c->IsHealthValueLow());
    health.uiHealthPoint = 99;
    EXPECT_TRUE(c->IsHealthValueLow());
}

TEST_F(ClientCharTest, TheItemNeedCountsEmptySlotsPerArea) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    cltItem* items = c->GetPersonInfo()->clCharItem.clItem;
    // The slots from 15 to 34 are filled and the last is emptied again, so area 1 has exactly one
    // free slot: a need of 1 fits and a need of 2 does not.
    for (SI32 i = 15; i <= 34; ++i) {
        items[i].siUnique = 5000;
        items[i].SetItemNum(1);
    }
    items[34].siUnique = 0;
    items[34].SetItemNum(0);
    EXPECT_TRUE(c->CheckItemNeed(1, 1));
    EXPECT_FALSE(c->CheckItemNeed(2, 1));
    EXPECT_FALSE(c->CheckItemNeed(2, 5));  // no horse, no bags
    // Area 5 has room only through what the person carries. An item in slot 10 opens the first
    // bag, and the same need of 2 that was just refused now fits.
    items[10].siUnique = 6000;             // the first bag's holder
    EXPECT_TRUE(c->CheckItemNeed(2, 5));
    // The pair of 12 and 13 pins the free slots of area 3 at exactly twelve.
    EXPECT_TRUE(c->CheckItemNeed(12, 3));
    EXPECT_FALSE(c->CheckItemNeed(13, 3));
    EXPECT_FALSE(c->CheckItemNeed(1, 6));
}

namespace {

// The item manager's hero-image codes and weapon skill refresh, as a test sets them.
class HeroCodeItems : public cltItemManagerClient {
public:
    HeroCodeItems() : cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT) {}
    // Items 5001, 5002 and 5004 have codes; 5003 falls through to the empty string and plays the
    // item without one. The lower-case swd01 lets the test see where the case is changed.
    const char* GetItemHeroCode(SI32 unique) const override {
        return unique == 5001 ? "swd01" : unique == 5002 ? "HLM02" : unique == 5004 ? "HLM04" : "";
    }
    void UpdateWeaponSkill(cltPersonInfo&, SI32 skill) const override { skills.push_back(skill); }
    // Mutable because UpdateWeaponSkill is const in the base class and still has to record the
    // skill it is given.
    mutable std::vector<SI32> skills;
};

}  // namespace

TEST_F(ClientCharTest, HeroPartsComeFromTheShownSlotsAndThePlayersWeaponRefreshesItsSkill) {
    auto* items = main->Install(MainManagerMember<cltItemManager>(), new HeroCodeItems());
    items->InitItemTypes();
    // The first pair is spelled out because it fixes the element type of the list; the bare braces
    // after it could not be deduced alone.
    for (auto [unique, type] : {std::pair{5001, 3}, {5002, 7}, {5003, 8}, {5004, 7}}) {
        cltItem item;
        item.InitUnique(unique);
        ASSERT_GT(items->AddItemInfo(0, 0, "Part", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                                     nullptr, false, 0),
                  0);
    }
    platform::TakeRecordedErrors();
    // A reference, not a copy, so it shows the refreshes that later calls add.
    const std::vector<SI32>& skills = items->skills;
    cltCharClient* p = AddPlayer(7);
    cltItem* worn = p->GetPersonInfo()->clCharItem.clItem;
    worn[2].siUnique = 5001;   // the active weapon slot, type 3
    worn[11].siUnique = 5002;  // the shown helmet slot
    // Slots 0 and 11 both hold helmets with codes, HLM04 and HLM02, so the resulting code tells
    // which slot was used.
    worn[0].siUnique = 5004;
    worn[1].siUnique = 5003;   // the shown armour slot (12) is empty: the other one, without a code

    EXPECT_FALSE(p->SetHeroImage(15, 0));
    // part 0 is not the shown helmet: the shown slot's item wins over the one given
    ASSERT_TRUE(p->SetHeroImage(0, 5004));
    EXPECT_STREQ(p->szHeroCode[HEROCODE_HELMET], "HLM02");
    EXPECT_STREQ(p->pclHeroImage->szHelmetCode, "HLM02");
    // The shown slot 12 is empty, so slot 1 is used. Its item 5003 has no code, and the part falls
    // back to the default KOR01 instead of going blank.
    ASSERT_TRUE(p->SetHeroImage(1, 0));
    EXPECT_STREQ(p->szHeroCode[HEROCODE_ARMOUR], "KOR01");
    // the weapon code only for the active slot
    ASSERT_TRUE(p->SetHeroImage(8, 5001));
    EXPECT_STREQ(p->szHeroCode[HEROCODE_WEAPON], "KOR01");
    ASSERT_TRUE(p->SetHeroImage(2, 5001));
    EXPECT_STREQ(p->szHeroCode[HEROCODE_WEAPON], "swd01");
    // The character keeps the code as the item manager gave it, and the hero image holds it in
    // upper case.
    EXPECT_STREQ(p->pclHeroImage->szWeaponCode, "SWD01");
    // Four refreshes, matching the four accepted SetHeroImage calls for parts 0, 1, 8 and 2. The
    // refused part 15 adds none, and parts other than the weapon count as well.
    EXPECT_EQ(skills, (std::vector<SI32>{17, 17, 17, 17}));
    // riding refreshes it too
    p->ChangeHeroImage(0, nullptr, 0);
    EXPECT_EQ(skills.back(), 17);
    EXPECT_EQ(skills.size(), 5u);
}

TEST_F(ClientCharTest, RidingPutsTheHorseCodeIntoTheHeroPartsAndDismountingTakesItOff) {
    cltCharClient* c = Client(60);
    Place(60, 100, KIND_HERO);
    cltPersonHorseInfo& h = c->GetPersonInfo()->clHorseInfo;
    h.uiRiding = 0;
    h.siCurrentHorseIndex = 0;
    h.clHorse[0].siHorseType = 3;
    ASSERT_TRUE(c->RideHorse());
    // The code is built from the horse type, so type 3 gives HRS3. It must reach both the
    // character's own codes and the hero image, which also keeps a separate bHorse flag.
    EXPECT_STREQ(c->szHeroCode[HEROCODE_HORSE], "HRS3");
    EXPECT_STREQ(c->pclHeroImage->szHorseCode, "HRS3");
    EXPECT_EQ(c->pclHeroImage->bHorse, 1);
    ASSERT_TRUE(c->UnrideHorse());
    EXPECT_STREQ(c->szHeroCode[HEROCODE_HORSE], "");
    EXPECT_STREQ(c->pclHeroImage->szHorseCode, "");
    EXPECT_EQ(c->pclHeroImage->bHorse, 0);
    // Index 5 gives no horse to ride. The refusal must leave the image dismounted, with no
    // half-applied horse.
    h.siCurrentHorseIndex = 5;
    EXPECT_FALSE(c->RideHorse());
    EXPECT_EQ(c->pclHeroImage->bHorse, 0);
}

}  // namespace
