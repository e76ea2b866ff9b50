// The village and city-hall answers: structure lists, chiefs, the city hall's lists and values, and
// the village notices.
#include "client/CPannelManager.h"
#include "tests/handlers/HandlerFixture.h"

#include <cstring>
#include <set>

#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexGovernment.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltGateManager.h"
#include "common/combat/CharEffectObjects.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "dialogs/government/GovernmentFamily.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "interface/CListBox.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "interface/CCheckBox.h"
#include "NLib/CountrySwitches.h"
#include "handlers/GuildHandlers.h"
#include "handlers/MinistryHandlers.h"
#include "handlers/StructureHandlers.h"
#include "common/systems/cltStrInfo.h"
#include "graphics/ScreenNotices.h"
#include "client/frame/ClientFrame.h"
#include "dialogs/social/chat/CNResidentsDlg.h"

namespace testsupport {
namespace {

// Base for the village, city hall and ministry tests, and through Guild for the guild tests. It
// installs a village manager with villages 3, 4 and 5 and a city hall manager, and loads a text
// table whose entries reveal their own key, so an expected string shows which text a handler
// picked.
class Village : public HandlerFixture {
protected:
    void SetUp() override {
        // Must run first: the lines after it use the client and the character manager that the
        // base fixture provides.
        HandlerFixture::SetUp();
        // Install puts the new manager where MainManager finds it, which is how handlers reach it;
        // the returned pointer is kept so that tests can look at the same object.
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
        hall = client->Install(MainManagerMember<cltCityHallManager>(),
                               new cltCityHallManager(cm, PROGRAMMODE_CLIENT, 1, ""));
        villages->AddVillage(3, "Ash", 0, 0, 0, 0, false, false);
        villages->AddVillage(4, "Birch", 0, 0, 0, 0, false, false);
        villages->AddVillage(5, "Cedar", 0, 0, 0, 0, false, false);
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same text into all five language columns, so the result does not depend on
        // the country the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Plain texts become "t" plus the key. Texts with placeholders are added one by one below,
        // with a short word that marks the line and the placeholders the handler fills in.
        for (int key : {3465, 5172, 5177, 4004, 1546, 1471, 5175, 5179, 5171, 3710, 10162}) text(key, "t" + std::to_string(key));
        text(5173, "line1 %s");
        text(5176, "line2 %s");
        text(1549, "line3 %s");
        text(5181, "line5 %s");
        text(2951, "letter %s");
        text(6479, "%s-%s %d %d %d");
        text(10160, "map %d %d");
        for (int key : {907, 909, 910, 911, 919, 921, 924, 10195, 10193}) text(key, "t" + std::to_string(key));
        text(905, "a%d ");
        text(906, "b%d ");
        text(908, "c%d,%d");
        text(10192, "at #areaname#");
        text(918, "warn %d %d");
        text(920, "stop %d");
        text(922, "exp %d");
        text(923, "jail %d");
        for (int key : {6527, 6544, 6523, 6533, 6621, 6627, 6694, 6704, 6687}) text(key, "t" + std::to_string(key));
        text(6703, "lost %d");
        text(6702, "won %d");
        text(6701, "drawn %d");
        text(2029, "t2029");
        text(6426, "t6426");
        for (int key : {7839, 6536, 6570, 6537, 6571, 6547, 6545, 6546, 6501, 6580, 6606, 6607, 6648, 7545, 8813, 6739,
                        6748, 7653, 6525, 6569})
            text(key, "t" + std::to_string(key));
        text(894, "rank %d %d %d %d %d");
        text(7837, "out #monster#");
        text(7838, "#user# beat #monster# for #item#");
        text(6543, "paid %d %d");
        text(6581, "named %s");
        text(6740, "dungeon %s");
        text(7659, "built in %s");
        text(8463, "%s guarded by %s");
        text(2109, "byungzo %s");
        text(2087, "hozo %s");
        text(2048, " office");
        text(3808, "%d/%d/%d %dh");
        // The table is written as one file and then loaded, so a text added to the string after
        // this point would not reach the client.
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Handlers ask for sounds by name; the number 81 given here is what a test then finds in
        // client->sounds.
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_EVENT_BULGASARI", 81);
        // Takes away whatever errors the set-up recorded. Tests count the errors of their own
        // messages, and a leftover would spoil that count.
        platform::TakeRecordedErrors();
    }
    cltVillageManager* villages = nullptr;
    cltCityHallManager* hall = nullptr;
};

TEST_F(Village, StructureListKeepsARepeatedUniqueInItsFirstSlotAndPlacesWaitingCharacters) {
    client->bVillageWait = true;
    MsgBuilder m(GAMEMSG_RESPONSE_VILLAGESTRUCTURES);
    // Ten 16-bit structure numbers: 7, 9, 7 and seven zeros. The second 7 is already in slot 0, so
    // slot 2 stays empty.
    m.I16(3).U16(7).U16(9).U16(7).Zeros(14);
    Dispatch(m);
    const cltVillageStrSlots& slots = villages->GetVillage(3)->clStrSlots;
    EXPECT_EQ(slots.GetStr(0), 7);
    EXPECT_EQ(slots.GetStr(1), 9);
    EXPECT_EQ(slots.GetStr(2), 0);
    EXPECT_FALSE(client->bVillageWait);

    client->bVillageWait = true;
    // A negative village is reported as an error and the waiting flag stays set, unlike after the
    // good list, which cleared it.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGESTRUCTURES).I16(-2).Zeros(20));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fd0284");
    EXPECT_EQ(errors[0].text, "villageunique:-2");
    EXPECT_TRUE(client->bVillageWait);
}

// The boss-mark value is the player's post: the person record keeps it and the mark shows its kind.
TEST_F(Village, TheBossMarkValueIsThePlayersPostAndItsMark) {
    // The mark belongs to the effect objects, so the character needs them before the answer
    // arrives.
    me->pclEffects.reset(new cltCharEffectObjects());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BOSSMARK).U8(1).U8(4));
    EXPECT_EQ(Person().clCharRank.GetRankType(), 1);
    EXPECT_EQ(Person().clCharRank.GetVillageUnique(), 4);
    EXPECT_EQ(static_cast<cltCharEffectObjects*>(me->pclEffects.get())->clBossMark.GetKind(), 1);
    // A post of 0 takes the mark away again: both the stored rank and the kind shown return to 0.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BOSSMARK).U8(0).U8(0));
    EXPECT_EQ(Person().clCharRank.GetRankType(), 0);
    EXPECT_EQ(static_cast<cltCharEffectObjects*>(me->pclEffects.get())->clBossMark.GetKind(), 0);
}

TEST_F(Village, StructureChiefRaisesTheFlagOfItsKind) {
    // Village 4 throughout; the kind is the one part that varies, followed by three filler bytes,
    // the person's number and a 20-byte name.
    auto chief = [](SI32 kind) {
        MsgBuilder m(GAMEMSG_RESPONSE_STRUCTURECHIEF);
        m.I32(4).U8(static_cast<UI8>(kind)).Zeros(3).I32(77).Text("Boss", 20);
        return m;
    };
    Dispatch(chief(1));
    EXPECT_TRUE(hall->bCityHallChiefChanged);
    EXPECT_FALSE(hall->bStrChiefChanged);
    // Chiefs are kept by kind first and village second, here kind 1, village 4.
    EXPECT_STREQ(hall->clStrChief[1][4].GetName(), "Boss");
    // Kind 8 is refused with an error naming it, and neither raises the flag for other structures
    // nor counts as a city hall. Reading the errors also empties them, so the last check of the
    // test sees only what kind 2 did.
    Dispatch(chief(8));
    EXPECT_FALSE(hall->bStrChiefChanged);
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "fd9872j");
    EXPECT_EQ(errors[0].text, "f8f:8");
    Dispatch(chief(2));
    EXPECT_TRUE(hall->bStrChiefChanged);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(Village, ApplicantListsHoldAtMostAHundredAndMarkTheirEnd) {
    // An empty list still writes its end: the entry after the last one, here entry 0, gets the
    // name "NOPERSONNAME", and the changed flag is raised.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTAPPLYLIST).I32(0).I32(0));
    sPersonIdName first;
    // The lists are raw bytes, so an entry is copied into a typed record before its name is read.
    std::memcpy(&first, hall->uiApplicants[0], sizeof first);
    EXPECT_STREQ(first.GetName(), "NOPERSONNAME");
    EXPECT_TRUE(hall->bApplicantsChanged);

    // a count beyond what the body holds copies what is there
    MsgBuilder some(GAMEMSG_RESPONSE_RESIDENTAPPLYLIST);
    // States 150 applicants but holds two, each of 4 + 20 + 8 = 32 bytes. Amy and Bob land in
    // entries 0 and 1 and the end mark in entry 2.
    some.I32(0).I32(150).I32(1).Text("Amy", 20).I32(0).I32(0).I32(2).Text("Bob", 20).I32(0).I32(0);
    Dispatch(some);
    std::memcpy(&first, hall->uiApplicants[1], sizeof first);
    EXPECT_STREQ(first.GetName(), "Bob");
    std::memcpy(&first, hall->uiApplicants[2], sizeof first);
    EXPECT_STREQ(first.GetName(), "NOPERSONNAME");

    // 150 entries present: the hundred the list holds
    MsgBuilder full(GAMEMSG_RESPONSE_RESIDENTLIST);
    full.I32(0).I32(150);
    // A resident takes 4 + 20 + 16 = 40 bytes, against 32 for an applicant. P99 is the hundredth
    // and goes into the last place, index 99.
    for (SI32 i = 0; i < 150; ++i) full.I32(i + 1).Text("P" + std::to_string(i), 20).Zeros(16);
    Dispatch(full);
    std::memcpy(&first, hall->uiResidents[99], sizeof first);
    EXPECT_STREQ(first.GetName(), "P99");
    EXPECT_TRUE(hall->bResidentsChanged);
}

TEST_F(Village, GuardianValuesByNumberAndTheInformationAskedAgain) {
    hall->siOpenVillage = 4;
    // Numbers in the message count from 1 and the array from 0, so number 1 is index 0. The two
    // 16-bit values -5 and -1 together are the four bytes of a 32-bit -5.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGEGOD).I32(0).I16(1).Zeros(2).I16(-5).I16(-1));
    EXPECT_EQ(hall->siGodValue[0], -5);
    // Number 3 goes to index 2; 70000 does not fit in 16 bits, so the value has to be taken as 32
    // bits.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGECASTLE).I32(0).I16(3).Zeros(2).I32(70000));
    EXPECT_EQ(hall->siCastleValue[2], 70000);
    // A copy of the four values, compared after a message with number 5, which lies outside them
    // and must change none.
    const SI32 god[4] = {hall->siGodValue[0], hall->siGodValue[1], hall->siGodValue[2], hall->siGodValue[3]};
    // Drops what earlier messages sent, so the one packet expected next belongs to the refused
    // number: the information is asked for again even then.
    client->sent.clear();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGEGOD).I32(0).I16(5).Zeros(2).I32(9));
    EXPECT_TRUE(std::equal(god, god + 4, hall->siGodValue));
    ASSERT_EQ(client->sent.size(), 1u);
    // Five header bytes and two 32-bit values: the open village, 4, and 1.
    ASSERT_EQ(client->sent[0].size(), 13u);
    SI32 request[2];
    std::memcpy(request, client->sent[0].data() + 5, sizeof request);
    EXPECT_EQ(request[0], 4);
    EXPECT_EQ(request[1], 1);
}

// The kind picks the title and the line, the prefix a text put before the line. Kind 1 with prefix
// 1 gives title t5172, prefix t5175, a line break and "line1 Birch"; prefix 0 leaves that place
// empty.
TEST_F(Village, VillageNoticesByKind) {
    struct Case {
        UI8 prefix, kind;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {1, 1, {"t5172/t5175\rline1 Birch"}},
        {2, 2, {"t5177/t5179 line2 Birch"}},
        {3, 3, {"t4004/t5171\rline3 Birch"}},
        {0, 4, {"t1546/\rline3 Birch"}},
        {0, 5, {"t1471/\rline5 Birch"}},
        {1, 6, {}},
    };
    for (const Case& c : cases) {
        // There may be no notice window before the first notice, hence the test for null; clearing
        // its texts lets every case be compared on its own.
        if (Notify()) Notify()->clTexts.clear();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGENOTICE).I32(4).U8(c.prefix).U8(c.kind));
        EXPECT_EQ(Notices(), c.notices) << int(c.kind);
    }
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGENOTICE).I32(9).U8(1).U8(1));  // no such village
    EXPECT_TRUE(Notices().empty());
}

TEST_F(Village, MeetingLetterShowsANoticePerListedVillage) {
    MsgBuilder m(GAMEMSG_RESPONSE_GENERALMEETINGLETTER);
    // Ten village numbers, with a 0 between 3 and 4. The zero is skipped and does not end the
    // list, since Birch and Cedar still get their letters.
    m.I32(3).I32(0).I32(4).I32(5).Zeros(24);
    Dispatch(m);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t3465/letter Ash", "t3465/letter Birch", "t3465/letter Cedar"}));
}

TEST_F(Village, MarksAndNumberNotices) {
    // Village 3 is marked beforehand to show that the list replaces the old marks: 3 is not in it
    // and loses its mark, 5 gains one, and the unknown 77 is passed over.
    villages->GetVillage(3)->siDisplayFlag = 1;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGEMARKS).I32(5).I32(77).Zeros(32));
    EXPECT_EQ(villages->GetVillage(3)->siDisplayFlag, 0);
    EXPECT_EQ(villages->GetVillage(5)->siDisplayFlag, 1);

    // Of the four numbers after the two villages, the notice shows 8, 16 and 20 and leaves out 12.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGEPAIRNOTICE).I32(3).I32(5).I32(8).I32(12).I32(16).I32(20));
    // Here the first two values, 1 and 4, do not appear in the text; the map line names 8 and 12.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MAPVALUENOTICE).I32(1).I32(4).I32(8).I32(12));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t3710/Ash-Cedar 8 16 20", "t10162/map 8 12"}));
}

TEST_F(Village, CityHallInformationListsReadByteValuesAndBoundedNames) {
    MsgBuilder m(GAMEMSG_RESPONSE_CITYHALLINFOLISTS);
    // Twenty signed bytes, then twenty names of 20 bytes, stored in rows of five. Entry 7 becomes
    // [1][2], entry 6 becomes [1][1] and entry 19 becomes [3][4].
    for (SI32 i = 0; i < 20; ++i) m.I8(static_cast<SI8>(i == 7 ? -3 : i));
    for (SI32 i = 0; i < 20; ++i) m.Raw(i == 6 ? "ABCDEFGHIJKLMNOPQRST" : "Nm\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    Dispatch(m);
    EXPECT_EQ(hall->siInfoValue[1][2], -3);
    // The seventh name fills its field without a terminator, so its twentieth character is given
    // up.
    EXPECT_STREQ(hall->szInfoName[1][1], "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(hall->szInfoName[3][4], "Nm");
    EXPECT_TRUE(hall->bInfoChanged && hall->bInfoNamesChanged);
}

TEST_F(Village, StructureInformationGoesToTheManagerOfItsKind) {
    // The last number but one is the structure kind the manager stands for, 3 for the stock and 14
    // for the feast; the messages below name the same kinds.
    client->Install(MainManagerMember<cltStockManager>(), new cltStockManager(cm, PROGRAMMODE_CLIENT, 3, ""));
    auto* feast = client->Install(MainManagerMember<cltFeastManager>(), new cltFeastManager(cm, PROGRAMMODE_CLIENT, 14, ""));
    auto* stock = MainManager<cltStockManager>(client);
    // kind 8 has no manager
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_STRINFO).I32(8).I32(0).I64(555).Zeros(5648));
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "GAMEMSG_RESPONSE_STRINFO");
    EXPECT_EQ(errors[0].text, "NoStr:8");
    EXPECT_EQ(stock->clOpenStrInfo.siStrType, 0);
    EXPECT_EQ(hall->clOpenStrInfo.siStrType, 0);
    // a kind-3 record arrives cut to 568 bytes
    MsgBuilder cut(GAMEMSG_RESPONSE_STRINFO);
    // 4 + 4 + 8 + 504 = 520 bytes come before the 9000, which is read back as the durability; with
    // that value and 44 more bytes the body is 568 long. The shorter record is accepted without an
    // error.
    cut.I32(3).I32(0).I64(555).Zeros(504).I32(9000).Zeros(44);
    ASSERT_EQ(cut.Bytes().size(), 5u + 568u);
    Dispatch(cut);
    EXPECT_EQ(stock->clOpenStrInfo.siStrType, 3);
    EXPECT_EQ(stock->clOpenStrInfo.siDura, 9000);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    // For the feast kind the answer sets the refresh flags of both its pages.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_STRINFO).I32(14).Zeros(900));
    EXPECT_TRUE(feast->bPageRefresh[0] && feast->bPageRefresh[1]);
}

TEST_F(Village, RepairValuesLandAt532To543AndLeaveTheDurability) {
    // Set to a value of its own, because the repair answer writes close to the durability in the
    // same record and must not touch it.
    hall->clOpenStrInfo.siDura = 7777;
    const UI8 fixture[] = {1, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x10, 0x27, 0, 0, 0x02, 0, 0, 0};  // kind 1: 300, 10,000, 2
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_STRDURABILITY).Raw(fixture, sizeof fixture));
    EXPECT_EQ(hall->clOpenStrInfo.siDura, 7777);
    EXPECT_EQ(hall->clOpenStrInfo.siValue532, 300);
    // The money is 8 bytes wide and covers the second and third values: 10,000 is its lower half
    // and 2 its upper half, hence 10,000 + 2 * 2^32.
    EXPECT_EQ(hall->clOpenStrInfo.clMoney2.itMoney, 10000 + (SI64{2} << 32));
    // No structure of kind 12 is installed here, so the answer ends in an error with the kind in
    // its text.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_STRDURABILITY).I32(12).I32(1).I32(2).I32(3));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "vcga1fj:12");
}

TEST_F(Village, StructureHeadsAreStoredForVillages1To99AndKinds0To19) {
    // Kind and village are single bytes, followed by two filler bytes, the person's number, and
    // name and account of 20 bytes each.
    auto head = [](UI8 kind, UI8 village, const char* account) {
        MsgBuilder m(GAMEMSG_RESPONSE_STRCHIEF);
        m.U8(kind).U8(village).Zeros(2).I32(55).Text("Head", 20).Text(account, 20);
        return m;
    };
    Dispatch(head(1, 4, "ABCDEFGHIJKLMNOPQRST"));
    const cltVillageInfo* v = villages->GetVillage(4);
    EXPECT_EQ(v->clStrHead[1].siPersonID, 55);
    EXPECT_STREQ(v->szStrAccount[1], "ABCDEFGHIJKLMNOPQRS");
    // A new city hall head, kind 1, raises both of these flags of the city hall manager.
    EXPECT_EQ(hall->uiFlag[0], 1);
    EXPECT_EQ(hall->uiFlag[1], 1);
    villages->AddVillage(1, "One", 0, 0, 0, 0, false, false);
    // Kind 20 is one past the last, and village 0 below the first. Both are dropped without an
    // error, as the checks that follow show.
    Dispatch(head(20, 4, "x"));
    Dispatch(head(2, 0, "x"));
    EXPECT_EQ(v->clStrHead[2].siPersonID, 0);
    EXPECT_EQ(v->clStrHead[19].siPersonID, 0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(Village, WarDeclarationsAndTheirCancelling) {
    // Set by hand so that the cancelling at the end has a target to clear.
    villages->GetVillage(3)->siWarTarget = 4;
    // Village 3 declares war on 4, dated year 12, month 5, day 9. The target is kept under the
    // declaring village, while the flag is kept under the target.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DECLAREWAR).I32(3).I32(4).U16(12).U8(5).U8(9));
    EXPECT_EQ(villages->siDeclareWar[3], 4);
    EXPECT_EQ(villages->clDeclareDate[3].uiMonth, 5);
    EXPECT_EQ(hall->siWarDeclared[4], 1);
    EXPECT_EQ(hall->siDeclareYear, 12);
    EXPECT_EQ(hall->siWarRefresh, 1);
    // a target outside the table writes no flag
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DECLAREWAR).I32(5).I32(250).U16(1).U8(1).U8(1));
    EXPECT_EQ(villages->siDeclareWar[5], 250);
    // Here the declaring village, 100, is out of range, and the message is dropped before the flag
    // of village 3 is touched.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DECLAREWAR).I32(100).I32(3).U16(1).U8(1).U8(1));
    EXPECT_EQ(hall->siWarDeclared[3], 0);

    // Reset so that the 1 found later can come only from the cancelling.
    hall->siWarRefresh = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_CANCELDECLAREWAR).I32(3).I32(4));
    EXPECT_EQ(villages->siDeclareWar[3], 0);
    EXPECT_EQ(villages->GetVillage(3)->siWarTarget, 0);
    EXPECT_EQ(hall->siWarDeclared[4], 0);
    EXPECT_EQ(hall->siWarRefresh, 1);
    // Four messages were dispatched and three head texts exist, so one of them went by without a
    // text.
    EXPECT_EQ(HeadTexts().size(), 3u);
}

TEST_F(Village, TheWarResultBannerShowsOnlyForThePlayersVillage) {
    // The banner is one of the screen objects, which have to exist before it can be started or
    // read.
    client->CreateScreenObjects(false);
    Person().clBI.siHomeVillage = 4;
    struct Case {
        SI32 winner, loser;
        bool active;
        SI16 kind;
    };
    // The player lives in village 4: as winner the banner is of kind 3, as loser of kind 4, and
    // for a war between 3 and 5 it stays off.
    const Case cases[] = {{4, 5, true, 3}, {5, 4, true, 4}, {3, 5, false, 0}};
    for (const Case& c : cases) {
        // Stops the banner left by the case before; otherwise the last case would find it still
        // active.
        client->GetScreenObjects()->clVillageWar.Start(0);
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGEWARRESULT).I32(c.winner).I32(c.loser));
        EXPECT_EQ(client->GetScreenObjects()->clVillageWar.IsActive(), c.active) << c.winner;
        if (c.active) {
            EXPECT_EQ(client->GetScreenObjects()->clVillageWar.GetKind(), c.kind);
        }
    }
}

TEST_F(Village, VillagePageOfACityHallByItsState) {
    // Loads a table of its own over the fixture's. Text 5421 is cut down to its tags, joined by
    // bars, so the page shows at a glance what each tag was replaced with.
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    auto text = [&texts](int key, const std::string& t) {
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    };
    for (int key : {5239, 5240, 5241, 5242, 1952, 1287, 5198}) text(key, "s" + std::to_string(key));
    text(1644, "%d-%d-%d");
    text(5163, "x %d");
    text(5421, "#villagename#|#state#|#chief#|#meeting#|#stock#|#next#|#detail1#|#detail2#");
    WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    struct Case {
        UI8 state;
        SI32 chief;
        std::string page;
    };
    // State 0 shows the succession date as first detail and leaves the second empty; state 1 has
    // no next state but fills both details; state 3 shows the date and the line "x 1". A chief
    // value of 1 gives s1952, 0 gives s1287.
    const Case cases[] = {
        {3, 1, "Birch|s5242|s1952|s1287|0|s5239|0-0-0|x 1"},
        {0, 0, "Birch|s5239|s1287|s1287|0|s5240|12-3-7|"},
        {1, 1, "Birch|s5240|s1952|s1287|0||s1287|s5198"},
    };
    for (const Case& c : cases) {
        cltStrInfo info;
        info.siStrType = 1;
        info.CityHall()->uiSuccessionState = c.state;
        // A negative stock is shown as 0 on all three pages.
        info.CityHall()->siTotalStock = -4;
        // The date is packed into one number: the year from bit 0, the month from bit 8 and the
        // day from bit 12, which reads back as 12-3-7.
        info.CityHall()->siSuccessionDate = 12 | (3 << 8) | (7 << 12);
        MsgBuilder m(GAMEMSG_RESPONSE_VILLAGEDETAIL);
        m.I32(4).I32(1).Raw(&info, sizeof info).I32(c.chief).I32(0);
        const std::vector<UI8> bytes = m.Bytes();
        char page[2048];
        // The page is made directly, without Dispatch, so the five header bytes are skipped by
        // hand.
        ASSERT_TRUE(MakeVillageDetailText(client.get(), bytes.data() + 5, static_cast<UI32>(bytes.size() - 5), page,
                                          sizeof page));
        EXPECT_EQ(std::string(page), c.page) << int(c.state);
    }
}

TEST_F(Village, StateBitsReachVillages0To95Only) {
    villages->AddVillage(95, "Last", 0, 0, 0, 0, false, false);
    // This village exists, so a value of 0 later means that the bits do not reach it, not that it
    // is missing.
    villages->AddVillage(96, "Past", 0, 0, 0, 0, false, false);
    // Three 32-bit words with every bit set: 96 bits, one for each of the villages 0 to 95.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGE_STATEBITS).I32(-1).I32(-1).I32(-1));
    EXPECT_EQ(villages->GetVillage(3)->siNoticeFlag, 1);
    EXPECT_EQ(villages->GetVillage(95)->siNoticeFlag, 1);
    EXPECT_EQ(villages->GetVillage(96)->siNoticeFlag, 0);
    // The single-village answer reaches 96 and stores the value itself, 7, where the bits could
    // only give 1.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGE_STATE).I8(96).U8(7));
    EXPECT_EQ(villages->GetVillage(96)->siNoticeFlag, 7);
}

TEST_F(Village, AllVillagesInfoFillsItsEightTables) {
    MsgBuilder m(GAMEMSG_RESPONSE_VILLAGE_ALLINFO);
    for (SI32 table = 0; table < 8; ++table)
        for (SI32 v = 0; v < 100; ++v) m.I32(1000 * (table + 1) + v);
    Dispatch(m);
    const cltVillageInfo* v = villages->GetVillage(4);
    // Tables 1, 2, 5, 6 and 7 go to the village's own five values. Table 3 and 4 go to the
    // manager's two tables and table 8 becomes the war target.
    EXPECT_EQ(std::vector<SI32>(v->siVillageValue, v->siVillageValue + 5),
              (std::vector<SI32>{1004, 2004, 5004, 6004, 7004}));
    EXPECT_EQ(villages->siFirstTable[4], 3004);
    EXPECT_EQ(villages->siSecondTable[99], 4099);
    EXPECT_EQ(v->siWarTarget, 8004);
    EXPECT_TRUE(hall->bChanged);
}

TEST_F(Village, AnEventMonsterSoundsOnceWhileItIsOut) {
    auto state = [](SI32 count, SI32 st) { return MsgBuilder(GAMEMSG_RESPONSE_BULGASARI_STATE).I32(0).I32(count).I32(st); };
    Dispatch(state(5, 0));
    // The monster is already out, so a changed count alone makes no second sound.
    Dispatch(state(6, 0));
    EXPECT_EQ(client->sounds, std::vector<SI32>{81});
    // State -1 ends the appearance: the flag falls and a head text tells it. With the flag down,
    // the next appearance sounds again, which makes two sounds in all.
    Dispatch(state(0, -1));
    EXPECT_FALSE(client->bEventMonster[0]);
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"t911"});
    Dispatch(state(1, 0));
    EXPECT_EQ(client->sounds.size(), 2u);
}

TEST_F(Village, WarResultLines) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WAR_RESULT).I32(3).I32(0));
    // With 0 as second value the "b" part was left out; with 4 it is added as "b4 ".
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WAR_RESULT).I32(3).I32(4));
    // Here the second value is 0 and its part drops out, but the last two are shown together as
    // "c0,2" although one of them is 0.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WAR_RESULT2).I32(1).I32(0).I32(0).I32(2));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t907/a3 ", "t907/a3 b4 ", "t909/a1 c0,2"}));
}

TEST_F(Village, TreasureAreasByKind) {
    // Builds three area names, eleven coordinate pairs and three indexes into the pairs, then a
    // free text. Pair p is (10p, 10p + 1), so the coordinates shown tell which pair was used.
    auto area = [](SI32 kind, std::vector<std::string> names) {
        MsgBuilder m(GAMEMSG_RESPONSE_TREASURE_AREA);
        m.I32(kind).Zeros(4);
        for (const auto& n : names) m.Text(n, 32);
        m.Zeros(20);
        for (SI32 p = 0; p < 11; ++p) m.I32(10 * p).I32(10 * p + 1);
        m.I32(2).I32(40).I32(0);  // the third index lies outside the pairs
        m.Text("found it", 32);
        return m;
    };
    // Kind 1 with empty names puts nothing above the heads.
    Dispatch(area(1, {"", "", ""}));
    EXPECT_TRUE(HeadTexts().empty());
    Dispatch(area(0, {"Hill", "Lake", "Cave"}));
    // Hill has index 2 and gets (20, 21), Cave has index 0 and gets (0, 1). Lake's index 40 is
    // beyond the eleven pairs, so its line is left out while the one after it still appears.
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t10195", "at Hill(20, 21)", "at Cave(0, 1)"}));
    Dispatch(area(3, {"", "", ""}));
    EXPECT_EQ(HeadTexts().back(), "found it");
}

TEST_F(Village, AutoHuntingResults) {
    struct Case {
        UI8 kind;
        SI32 value;
        std::vector<std::string> notices;
    };
    // The last value of the message is 3 in each case. For kind 0 the values 2, 3 and 0 give the
    // warning, the stop and the experience line, and 4 gives none; kind 1 gives the jail line,
    // which does not show the 9; kind 2 is ignored.
    const Case cases[] = {
        {0, 2, {"t919/warn 2 1"}}, {0, 3, {"t921/stop 3"}}, {0, 0, {"t921/exp 150"}}, {1, 9, {"t924/jail 5"}},
        {0, 4, {}}, {2, 1, {}},
    };
    for (const Case& c : cases) {
        if (Notify()) Notify()->clTexts.clear();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AUTOHUNT_RESULT).U8(c.kind).Zeros(3).I32(c.value).I16(3));
        EXPECT_EQ(Notices(), c.notices) << int(c.kind) << " " << c.value;
    }
}

// Adds the guild manager to the village set-up and opens the notice window at once, so these tests
// can use Notify() without testing it for null.
class Guild : public Village {
protected:
    void SetUp() override {
        Village::SetUp();
        guilds = client->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_CLIENT, 17, ""));
        client->CreateInterface(DLG_NOTIFYMSG, false);
    }
    // Builds an answer that carries a whole guild record: unique 31 at its start, the name at 4,
    // the village at 20. The first 60 bytes are written out and zeros fill it up to 2400, where
    // the confirm value stands. Callers may append further fields, as the pay answer does.
    static MsgBuilder Record(UI16 type, SI32 result, SI32 confirm) {
        MsgBuilder m(type);
        m.I32(result).Zeros(4).I32(31).Text("Wolves", 13).Zeros(3).I32(4).Zeros(32).I32(9).Zeros(2400 - 60).I32(confirm)
            .Zeros(36);
        return m;
    }
    cltGuildManager* guilds = nullptr;
};

TEST_F(Guild, FoundingMakesTheFounderAMemberAndAsksForTheVillagesGuilds) {
    Dispatch(Record(GAMEMSG_RESPONSE_GUILD_CREATE, 1, 2));
    const sPersonGuildInfo& g = Person().clBI.clGuild;
    EXPECT_EQ(g.uiStatus, 1);
    EXPECT_EQ(g.siGuildUnique, 31);
    EXPECT_EQ(g.siVillageUnique, 4);
    EXPECT_STREQ(g.GetName(), "Wolves");
    // The grade is the record's confirm value, passed to Record as 2.
    EXPECT_EQ(g.uiGrade, 2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6527/t6544"});
    ASSERT_EQ(client->sent.size(), 1u);
    // The list is asked for the guild's village, 4, so the new guild shows up there; comparing
    // whole packets checks the header as well.
    const std::vector<UI8> expected = MsgBuilder(GAMEMSG_REQUEST_GUILD_LIST).I32(4).I32(0).Bytes();
    EXPECT_EQ(client->sent[0], expected);
}

TEST_F(Guild, NoticesNeedTheirConditions) {
    // The country switch is still off, so the same message that later gives a notice gives none
    // here.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_NOTICE).I32(1).I32(4));
    EXPECT_TRUE(Notices().empty());
    client->SetCountrySwitch(Switch_Guild_DestroyOverMOnth, true);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_NOTICE).I32(1).I32(4));
    // With the switch on, a first value of 0 is still silent, which leaves one notice from these
    // three messages.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_NOTICE).I32(0).I32(1));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6621/t6627"});
    Notify()->clTexts.clear();
    // an unconfirmed guild shows the notice and opens nothing
    ClearNotBuiltReached();
    Dispatch(Record(GAMEMSG_RESPONSE_GUILD_MYGUILD, 1, 0));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6523/t6533"});
    EXPECT_EQ(client->GetDialog(DLG_MYGUILDBASE), nullptr);  // the my-guild window stays closed
    // The record is stored even though no window opens; 31 fits in the first byte of the stored
    // number.
    EXPECT_EQ(guilds->uiMyGuild[0], 31);
}

TEST_F(Guild, TheGuildWarRunsFourteenMinutesAndEndsByItsOutcome) {
    client->CurrentClock = 5000;
    MsgBuilder start(GAMEMSG_RESPONSE_GUILDWAR_START);
    start.Text("Wolves", 13).Text("Bears", 13).I16(2).U16(3);
    Dispatch(start);
    EXPECT_TRUE(guilds->bWarActive);
    EXPECT_STREQ(guilds->szWarEnemy, "Bears");
    EXPECT_EQ(guilds->siWarPhase, 1);
    // The end is the clock at the start plus fourteen minutes in milliseconds: 5,000 + 14 * 60 *
    // 1,000 = 845,000.
    EXPECT_EQ(guilds->uiWarEndTime, 845000u);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDWAR_SCORE).I32(7).I32(4));
    EXPECT_EQ(guilds->siWarOwnScore, 7);
    struct Case {
        SI32 outcome, phase;
        std::string notice;
    };
    // The sign gives the outcome: below 0 lost, above 0 won, 0 drawn, each with its own phase. The
    // text shows the amount without the sign, so -3 reads "lost 3".
    const Case cases[] = {{-3, 3, "t6704/lost 3"}, {2, 2, "t6704/won 2"}, {0, 4, "t6704/drawn 0"}};
    for (const Case& c : cases) {
        Notify()->clTexts.clear();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDWAR_END).I32(c.outcome));
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(guilds->siWarPhase, c.phase);
        EXPECT_EQ(guilds->uiWarEndTime, 0u);
    }
}

TEST_F(Guild, AnUnknownApplyCodeShowsAnEmptyTextWithoutSound) {
    // The failure sound is made known first, so silence after code 6 cannot come from a missing
    // sound name.
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FAILED", 82);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDWAR_APPLY).I32(6).I32(77));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6694/"});
    EXPECT_TRUE(client->sounds.empty());
    ASSERT_EQ(client->sent.size(), 1u);
    // The list of reservations is asked for even after an unknown code, with the second value, 77,
    // taken over from the answer.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_GUILDWAR_RESERVELIST).I32(77).Bytes());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDWAR_APPLY).I32(1).I32(0));
    EXPECT_EQ(Notices().back(), "t6694/t6687");
    EXPECT_EQ(client->sounds, std::vector<SI32>{72});
}

TEST_F(Village, MinistryChangesAskForTheirListsAgain) {
    // Opens the notice window, which the Village set-up does not do, because the loop clears its
    // texts before the first message.
    client->CreateInterface(DLG_NOTIFYMSG, false);
    struct Case {
        MsgBuilder m;
        std::vector<UI16> sent;
        std::vector<std::string> notices;
    };
    // The Hozo's first two changes ask again without looking at a result. The Hyungzo's first
    // needs a 1; its second asks on 1, shows a notice on 2 and does nothing on 3.
    Case cases[] = {
        {MsgBuilder(GAMEMSG_RESPONSE_HOZO_SET1), {GAMEMSG_REQUEST_HOZO_LIST1}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_HOZO_SET2), {GAMEMSG_REQUEST_HOZO_LIST2}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_HOZO_SET3).I32(1).I32(0), {}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_HYUNGZO_SET1).I32(1), {GAMEMSG_REQUEST_HYUNGZO_LIST1}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_HYUNGZO_SET1).I32(0), {}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_HYUNGZO_SET2).I16(1), {GAMEMSG_REQUEST_HYUNGZO_LIST2}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_HYUNGZO_SET2).I16(2), {}, {"t2029/t6426"}},
        {MsgBuilder(GAMEMSG_RESPONSE_HYUNGZO_SET2).I16(3), {}, {}},
    };
    for (Case& c : cases) {
        client->sent.clear();
        Notify()->clTexts.clear();
        Dispatch(c.m);
        std::vector<UI16> sent;
        for (const auto& bytes : client->sent) {
            // Five bytes are the header alone: these requests carry no body.
            EXPECT_EQ(bytes.size(), 5u);
            sent.push_back(GetPacketType(bytes.data()));
        }
        EXPECT_EQ(sent, c.sent) << GetPacketType(c.m.Bytes().data());
        EXPECT_EQ(Notices(), c.notices);
    }
}

TEST_F(Village, BlackWarStatesAsTabled) {
    auto* war = client->Install(MainManagerMember<cltBlackWarManager>(), new cltBlackWarManager());
    struct Case {
        SI32 state;
        bool running;
        SI32 shownState, timeLeft, value;
    };
    // State 8 is stored as 5 and counts as running. State 6 stops the war but keeps time and
    // value, and 7 clears both. The order matters, because the last check needs the 7 left here.
    const Case cases[] = {{5, true, 5, 9000, 3}, {8, true, 5, 9000, 3}, {6, false, 6, 9000, 3}, {7, false, 7, 0, 0}};
    for (const Case& c : cases) {
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BLACKWAR_STATE).I32(c.state).I32(9000).I32(3).Zeros(264));
        EXPECT_EQ(war->bEventRunning, c.running) << c.state;
        EXPECT_EQ(war->siEventState, c.shownState) << c.state;
        EXPECT_EQ(war->siEventTimeLeft, c.timeLeft) << c.state;
        EXPECT_EQ(war->siEventValue, c.value) << c.state;
    }
    // While watching, a running state is ignored, so the stored state is still 7.
    client->bWatchMode = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_BLACKWAR_STATE).I32(5).I32(1).I32(1).Zeros(264));
    EXPECT_EQ(war->siEventState, 7);
}

TEST_F(Guild, ACharactersMembershipIsTakenOnlyFromAMember) {
    cltCharClient* other = AddOther(2, 300);
    // The last number, 300, names the character the membership belongs to; status and grade are
    // the two bytes the calls vary.
    auto info = [](UI8 status, UI8 grade) {
        MsgBuilder m(GAMEMSG_RESPONSE_GUILD_CHARINFO);
        m.Zeros(32).U8(status).Zeros(3).I32(4).I32(31).Text("Wolves", 13).U8(grade).Zeros(14).I32(300);
        return m;
    };
    Dispatch(info(1, 2));
    EXPECT_EQ(other->GetPersonInfo()->clBI.clGuild.siGuildUnique, 31);
    // The earlier membership is not kept: the stored guild goes from 31 back to 0, so a character
    // who has left does not go on showing it.
    Dispatch(info(1, 0));  // no confirm byte: not a member
    EXPECT_EQ(other->GetPersonInfo()->clBI.clGuild.siGuildUnique, 0);
}

TEST_F(Village, BlackArmyStatesRunTheWarAndRankUnderTheExitGatesTile) {
    auto* war = client->Install(MainManagerMember<cltBlackWarManager>(), new cltBlackWarManager());
    cltCharClient* other = AddOther(2, 300);
    // Given a team and a score so that the start of the war has something to reset to -1 and 0.
    other->siTeam = 4;
    other->siTeamScore = 9;
    // Five names and five scores follow the room, of which the first are filled: Ann with 12.
    // Empty names give empty rank lines.
    auto state = [](SI16 s, SI32 room = 0x10025) {
        MsgBuilder m(GAMEMSG_RESPONSE_BLACKARMY_STATE);
        m.I16(s).Zeros(2).I32(7000).I32(3).I32(room).Text("Ann", 20).Zeros(80).I32(12).Zeros(16);
        return m;
    };
    Dispatch(state(1));
    EXPECT_EQ(war->siArmyState, 1);
    EXPECT_TRUE(war->bArmyRunning);
    EXPECT_EQ(war->siArmyTimeLeft, 7000);
    EXPECT_EQ(other->siTeam, -1);
    EXPECT_EQ(other->siTeamScore, 0);
    // The player's team comes from the lower part of the room number: 0x10025 gives 0x25.
    EXPECT_EQ(me->siTeam, 0x25);
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    // The time is shown in seconds, 7000 as 7; the two zeros in front stand where the gate's tile
    // would be.
    EXPECT_STREQ(head->GetRankTitle(), "rank 0 0 7 3 0");  // no exit gate for that room
    EXPECT_STREQ(head->GetRankLine(0, 0), "Ann (12P)");
    EXPECT_STREQ(head->GetRankLine(0, 1), "");
    sGateInfo exit{};
    exit.Set(405, "exit", 9, 0, 0, 0, 31, 42, 185, 5, 6, 0);
    maps->GetGateManager()->SetGate(&exit);
    // State 4 refreshes the rank without changing the war, and with the gate now set the title
    // begins with its tile, 31 and 42.
    Dispatch(state(4, 5));
    EXPECT_EQ(war->siArmyState, 1);  // 4 is no war state of its own
    EXPECT_TRUE(war->bArmyRunning);
    EXPECT_STREQ(head->GetRankTitle(), "rank 31 42 7 3 0");
    Dispatch(state(2));
    EXPECT_EQ(war->siArmyState, 2);
    EXPECT_FALSE(war->bArmyRunning);
    EXPECT_EQ(war->siArmyTimeLeft, 0);
    EXPECT_EQ(war->siArmyValue, 0);
    EXPECT_STREQ(head->GetRankTitle(), "rank 0 0 0 0 0");  // an ended room shows no time
    client->bWatchMode = true;
    // In watch mode a start is ignored, so the war ended by state 2 does not run again.
    Dispatch(state(1));
    EXPECT_FALSE(war->bArmyRunning);
}

TEST_F(Village, BlackWarStartClearsTheWarScoresAndRanksWithItsTitle) {
    client->Install(MainManagerMember<cltBlackWarManager>(), new cltBlackWarManager());
    // Both scores are set to 5 so that the zeros after the start prove they were cleared.
    me->siBlackWarScore[0] = me->siWarScore[1] = 5;
    MsgBuilder m(GAMEMSG_RESPONSE_BLACKWAR_STATE);
    // The title "rank 1 2 9 3 4" takes its numbers from several places: 1 and 2 from behind the
    // gap, 9 from 9000 milliseconds, then 3 and 4. The 6 after the names is Bo's score.
    m.I32(5).I32(9000).I32(3).I32(4).Zeros(8).I32(1).I32(2).U8(0).Text("Bo", 20).Zeros(83).I32(6).Zeros(136);
    Dispatch(m);
    EXPECT_EQ(me->siBlackWarScore[0], 0);
    EXPECT_EQ(me->siWarScore[1], 0);
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    EXPECT_STREQ(head->GetRankTitle(), "rank 1 2 9 3 4");
    EXPECT_STREQ(head->GetRankLine(0, 0), "Bo (6P)");
}

TEST_F(Village, HomeVillageMessagesAndEventNotices) {
    Person().clBI.siHomeVillage = 4;
    client->CreateScreenObjects(false);
    // The player's home is village 4, so this text for village 3 must not reach the strip.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGE_NOTICE).I32(3).Text("not ours", 9));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGE_NOTICE).I32(4).Text("ours", 5));
    EXPECT_STREQ(client->GetScreenObjects()->clNoticeStrip.GetText(), "ours");
    // a text that runs to the body's end keeps what the body holds
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_VILLAGE_NOTICE).I32(4).U8('a').U8('b'));
    EXPECT_STREQ(client->GetScreenObjects()->clNoticeStrip.GetText(), "ab");
    // the residents window lists its home village's residents only
    client->CreateInterface(DLG_RESIDENTS, false);
    auto* residents = client->GetDialogAs<CNResidentsDlg>(DLG_RESIDENTS);
    ASSERT_NE(residents, nullptr);
    auto listed = [](SI32 village) {
        return MsgBuilder(GAMEMSG_RESPONSE_RESIDENTS_INFO).I32(1).I32(village).I32(77).Text("Dana", 20).Zeros(32);
    };
    Dispatch(listed(3));
    EXPECT_EQ(residents->GetResidentCount(), 0u);
    Dispatch(listed(4));
    EXPECT_EQ(residents->GetResidentCount(), 1u);

    // no kind table here: the monster's name is empty
    AddItem(5010, "Ruby");
    auto notice = [](UI8 kind) {
        MsgBuilder m(GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE);
        m.U8(kind).Zeros(3).I32(12).I32(5010).Text("Cid", 20);
        return m;
    };
    // Four kinds are sent and three texts expected: kind 4 says nothing. The two blanks in "Cid
    // beat  for Ruby" are left by the empty monster name.
    for (UI8 kind : {1, 2, 3, 4}) Dispatch(notice(kind));
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"out ", "Cid beat  for Ruby", "t7839"}));
}

TEST_F(Village, ResidentCancelAndPostBoxAndEventStructureNotices) {
    sPersonIdName applicant;
    applicant.Set(77, "Dana");
    // The cancelling names a person by number, while the window lists names, so the applicant's
    // entry is what links 77 to Dana.
    std::memcpy(hall->uiApplicants[3], &applicant, sizeof applicant);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL).I32(77));  // no residency window: nothing
    RegisterGovernmentDialogClasses(DialogClasses());
    client->CreateInterface(DLG_BERESIDENT, false);
    auto* window = client->GetDialogAs<CNBeResidentDlg>(DLG_BERESIDENT);
    ASSERT_NE(window, nullptr);
    auto* list = window->Get<CListBox>(CNBeResidentDlg::ID_LIST);
    for (const char* name : {"Cal", "Dana"}) {
        sListBoxItem row;
        row.SetText(0, name);
        list->AddItem(&row);
    }
    // Nobody in the applicant list has number 78, so both rows stay.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL).I32(78));
    EXPECT_EQ(list->GetRowCount(), 2);
    // Number 77 is found as Dana and her row goes. This works only because the same message sent
    // earlier, with no window open, left the applicant's entry in place.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL).I32(77));
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_STREQ(list->GetText(0, 0), "Cal");

    auto* post = client->Install(MainManagerMember<cltPostOfficeManager>(),
                                 new cltPostOfficeManager(cm, PROGRAMMODE_CLIENT, 7, ""));
    const SI32 key = 0x10005;
    post->clEntry[2].siKey = key;
    post->clEntry[2].szSender[0] = 'A';
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXREMOVE).I32(10).I32(key));
    EXPECT_EQ(post->clEntry[2].siKey, key) << "the list is not loaded";
    // Marks the box as loaded; from here on box number 10 is accepted, while 9 is still refused.
    post->bReceived[1] = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXREMOVE).I32(9).I32(key));
    EXPECT_EQ(post->clEntry[2].siKey, key) << "another box";
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXREMOVE).I32(10).I32(key));
    EXPECT_EQ(post->clEntry[2].siKey, 0);
    EXPECT_EQ(post->clEntry[2].szSender[0], 0);
    EXPECT_TRUE(post->bBoxChanged);
    post->bBoxChanged = false;
    // The thirtieth entry is filled to show that clearing reaches that far; a clear for number 3
    // leaves it and one for 10 empties it and resets the send count.
    post->clEntry[29].siKey = 7;
    post->siSendCount = 3;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXCLEAR).I32(3));
    EXPECT_EQ(post->clEntry[29].siKey, 7);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXCLEAR).I32(10));
    EXPECT_EQ(post->clEntry[29].siKey, 0);
    EXPECT_EQ(post->siSendCount, 0);
    EXPECT_TRUE(post->bBoxChanged);

    auto event = [](SI32 village, UI16 kind, SI32 charKind) {
        return MsgBuilder(GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE).I32(village).U16(kind).Zeros(2).I32(charKind);
    };
    struct Case {
        SI32 village;
        UI16 kind;
        SI32 charKind;
        bool shown;
    };
    // other kinds need the character kind's name, and no kind table is loaded here
    const Case cases[] = {{3, 1, 0, true}, {3, 10, 0, true}, {3, 2, 12, false}, {9, 1, 0, false}};
    for (const Case& c : cases) {
        // Removes the window of the case before; without this a hidden notice would look shown.
        client->DestroyInterface(client->GetDialog(DLG_RAREITEM));
        Dispatch(event(c.village, c.kind, c.charKind));
        EXPECT_EQ(client->GetDialog(DLG_RAREITEM) != nullptr, c.shown) << c.kind;
    }
}

TEST_F(Guild, MembershipAnswersNotifyAndAskAgain) {
    // Takes the common guild record and appends one byte that says yes or no, with its filler
    // bytes.
    auto answer = [](UI16 type, SI32 result, UI8 extra) {
        MsgBuilder m = Record(type, result, 2);
        m.U8(extra).Zeros(15);
        return m;
    };
    Person().clBI.clGuild.Set(1, 4, 31, "Wolves", 2, 9, 0, 0);
    struct Case {
        MsgBuilder m;
        std::vector<std::string> notices;
        std::vector<UI16> sent;
    };
    // A result other than 1 is silent here, apart from the name change, where -2 brings a failure
    // notice. Both answers to an application ask for the guild list again; a new name asks for the
    // own guild first and the list second, and this order is compared too.
    Case cases[] = {
        {answer(GAMEMSG_RESPONSE_GUILD_APPLYRESULT, 1, 1), {"t6536/t6570"}, {GAMEMSG_REQUEST_GUILD_LIST}},
        {answer(GAMEMSG_RESPONSE_GUILD_APPLYRESULT, 1, 0), {"t6537/t6571"}, {GAMEMSG_REQUEST_GUILD_LIST}},
        {answer(GAMEMSG_RESPONSE_GUILD_APPLYRESULT, 0, 1), {}, {}},
        {answer(GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER, 1, 1), {"t6547/t6545"}, {}},
        {answer(GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER, 1, 0), {"t6547/t6546"}, {}},
        {answer(GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER, 2, 0), {}, {}},
        {answer(GAMEMSG_RESPONSE_GUILD_CHANGEMASTER, 1, 1), {"t6648/t7545"}, {}},
        {answer(GAMEMSG_RESPONSE_GUILD_CHANGEMASTER, 1, 0), {"t6547/t8813"}, {}},
        {MsgBuilder(GAMEMSG_RESPONSE_GUILD_CHANGENAME).I32(1).Text("Owls", 13),
         {"t6580/named Owls"},
         {GAMEMSG_REQUEST_GUILD_MYGUILD, GAMEMSG_REQUEST_GUILD_LIST}},
        {MsgBuilder(GAMEMSG_RESPONSE_GUILD_CHANGENAME).I32(-2), {"t6606/t6607"}, {}},
    };
    for (Case& c : cases) {
        client->sent.clear();
        Notify()->clTexts.clear();
        Dispatch(c.m);
        std::vector<UI16> sent;
        for (const auto& bytes : client->sent) sent.push_back(GetPacketType(bytes.data()));
        EXPECT_EQ(Notices(), c.notices) << GetPacketType(c.m.Bytes().data());
        EXPECT_EQ(sent, c.sent) << GetPacketType(c.m.Bytes().data());
    }
    // the pay takes the money and the record, and names the two values
    guilds->uiMyGuild[0] = 0;
    Notify()->clTexts.clear();
    MsgBuilder pay = Record(GAMEMSG_RESPONSE_GUILD_PAY, 1, 2);
    // The money is larger than 32 bits can hold, so it has to be taken over as 64 bits.
    pay.I32(5).I32(6).I64(123456789012);
    Dispatch(pay);
    EXPECT_EQ(Person().clIP.siMoney, 123456789012);
    EXPECT_EQ(guilds->uiMyGuild[0], 31);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6501/paid 5 6"});
}

TEST_F(Guild, LeavingOrANonMemberClearsTheGuildMark) {
    // The own mark is filled in one place to see that leaving empties it.
    me->clState.siGuildMark[3] = 8;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILD_LEAVE));
    EXPECT_EQ(me->clState.siGuildMark[3], 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t6525/t6569"});
    cltCharClient* other = AddOther(2, 300);
    auto info = [](UI8 grade) {
        MsgBuilder m(GAMEMSG_RESPONSE_GUILD_CHARINFO);
        // Seven mark values, 1 to 7, precede the membership. With a grade they are stored, the
        // seventh at index 6; without one they are not used and the stored marks become 0.
        m.I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).Zeros(4);
        m.U8(1).Zeros(3).I32(4).I32(31).Text("Wolves", 13).U8(grade).Zeros(14).I32(300);
        return m;
    };
    Dispatch(info(2));
    EXPECT_EQ(other->clState.siGuildMark[6], 7);
    Dispatch(info(0));
    EXPECT_EQ(other->clState.siGuildMark[6], 0);
    EXPECT_EQ(other->clState.siGuildMark[0], 0);
}

TEST_F(Guild, TheGuildListFillsTheHousesRecordsByColumn) {
    MsgBuilder m(GAMEMSG_RESPONSE_GUILD_LIST);
    // The list comes by column, each with room for 50 guilds: 4 + 196 bytes are 50 numbers, 13 +
    // 637 are 50 names, 20 + 980 are 50 masters' fields. Only the first place of each column is
    // filled, and together these make up one guild record.
    m.I32(31).Zeros(196).I16(7).Zeros(98).I16(8).Zeros(98).Text("Wolves", 13).Zeros(637).Text("Erik", 20).Zeros(980)
        .U8(1).Zeros(49).I32(4).Zeros(196).I32(9).Zeros(196).I32(0).Zeros(196);
    // Copied before the last number is added, so both messages are alike except for that number,
    // which tells the window the list is meant for.
    MsgBuilder other = m;
    m.I32(0);
    // An old guild in the second place; the new list has one guild, so this entry has to be
    // emptied.
    guilds->uiGuilds[1][0] = 5;
    Dispatch(m);
    const UI8* g = guilds->uiGuilds[0];
    // The records are plain bytes, so numbers are copied out at their offset instead of being read
    // through a cast pointer.
    auto i32 = [g](UI32 at) {
        SI32 v;
        std::memcpy(&v, g + at, 4);
        return v;
    };
    EXPECT_EQ(i32(0), 31);
    EXPECT_STREQ(reinterpret_cast<const char*>(g + 4), "Wolves");
    EXPECT_EQ(i32(20), 4);
    EXPECT_EQ(i32(24), 9);
    // This column is 16 bits wide in the message; the 7 is found at offset 32 of the record.
    EXPECT_EQ(g[32], 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(g + 84), "Erik");
    EXPECT_EQ(g[2400], 1);
    EXPECT_EQ(guilds->uiGuilds[1][0], 0);
    // for the guild info window the records stay
    guilds->uiGuilds[0][0] = 0;
    other.I32(259);
    Dispatch(other);
    EXPECT_EQ(guilds->uiGuilds[0][0], 0);
}

TEST_F(Guild, DungeonApplicationSoundsAndNotifies) {
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FAILED", 82);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY).U8(1).Zeros(3).I32(kMapIndex));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY).U8(0).Zeros(3).I32(kMapIndex));
    ASSERT_EQ(Notices().size(), 2u);
    // Compares only the beginning, because the name of the map that follows is not fixed by this
    // test.
    EXPECT_EQ(Notices()[0].rfind("t6739/dungeon ", 0), 0u);
    EXPECT_EQ(Notices()[1], "t6739/t6748");
    EXPECT_EQ(client->sounds, (std::vector<SI32>{72, 82}));
}

TEST_F(Village, MinistryInformationAsItsWindowShowsIt) {
    // Lays out 360 bytes; the parameters are named after their offsets. The number, two names of
    // 20 bytes and the greeting of 256 fill the first 300, and gaps of zeros bring the next two
    // values to 312 and 328.
    auto info = [](UI16 type, SI32 at300, SI32 at312, SI32 at328) {
        MsgBuilder m(type);
        m.I32(8).Text("Minister", 20).Text("Sage", 20).Text("Welcome", 256).I32(at300).Zeros(8).I32(at312).Zeros(12)
            .I32(at328).Zeros(28);
        return m;
    };
    // Calls the conversion without any window and passes on its result, which is false when the
    // message is not a ministry information.
    auto make = [](const MsgBuilder& m, sMinistryInfo& out) {
        const std::vector<UI8> bytes = m.Bytes();
        return MakeMinistryInfo(GetPacketType(bytes.data()), bytes.data() + 5, static_cast<UI32>(bytes.size() - 5), out);
    };
    sMinistryInfo got;
    struct Mode {
        SI32 mode, box;
    };
    // The result object is used again for each mode, so the checks after the loop see what the
    // last one, 7, left.
    for (const Mode& c : {Mode{50, 1}, Mode{60, 2}, Mode{7, 0}}) {
        ASSERT_TRUE(make(info(GAMEMSG_RESPONSE_GETBYUNGZOINFO, c.mode, 0, 0), got));
        EXPECT_EQ(got.siCheckBox, c.box) << c.mode;
    }
    EXPECT_EQ(got.siWindow, 73);
    EXPECT_STREQ(got.pszSound, "SOUND_EFFECT_BYUNGZO");
    // The title uses the second name of the message, while szMinister holds the first.
    EXPECT_STREQ(got.szTitle, "byungzo Sage");
    EXPECT_STREQ(got.szHeading, "byungzo Sage office");
    EXPECT_STREQ(got.szMinister, "Minister");
    EXPECT_STREQ(got.szGreeting, "Welcome");
    EXPECT_EQ(got.siDateCount, 0);
    // the Hozo plays no sound and shows two dates: 0 is the calendar's first day
    ASSERT_TRUE(make(info(GAMEMSG_RESPONSE_GETHOZOINFO, 0, 5 * 360 + 2 * 30 + 4, 0), got));
    // The same object still held the other ministry's sound, so the null shows that each
    // conversion starts the fields afresh.
    EXPECT_EQ(got.pszSound, nullptr);
    EXPECT_EQ(got.siDateCount, 2);
    // 5 * 360 + 2 * 30 + 4 days: a year has 360 and a month 30. Months and days count from 1, so
    // the two full months and four days read as month 3, day 5.
    EXPECT_EQ(std::vector<SI32>(got.siDate[0], got.siDate[0] + 3), (std::vector<SI32>{5, 3, 5}));
    EXPECT_EQ(std::vector<SI32>(got.siDate[1], got.siDate[1] + 3), (std::vector<SI32>{0, 1, 1}));
    EXPECT_FALSE(make(MsgBuilder(GAMEMSG_RESPONSE_HOZO_LIST1).I32(1).Zeros(296), got));
    // the open office takes the answer
    RegisterGovernmentDialogClasses(DialogClasses());
    client->CreateInterface(DLG_HOZOBASE, false);
    ClearNotBuiltReached();
    Dispatch(info(GAMEMSG_RESPONSE_GETHOZOINFO, 0, 0, 0));
    EXPECT_TRUE(NotBuiltReached().empty());
    auto* hozo = client->GetDialogAs<CNHozoBaseDlg>(DLG_HOZOBASE);
    ASSERT_NE(hozo, nullptr);
    EXPECT_STREQ(hozo->GetMinisterName(), "Sage");
    // the defence office marks the choice's radio: 50 the second, any value but 40, 50, 60 the first
    client->CreateInterface(DLG_BYUNGZO, false);
    auto* byungzo = client->GetDialogAs<CNByungzoDlg>(DLG_BYUNGZO);
    ASSERT_NE(byungzo, nullptr);
    for (const Mode& c : {Mode{50, 1}, Mode{60, 2}, Mode{7, 0}}) {
        Dispatch(info(GAMEMSG_RESPONSE_GETBYUNGZOINFO, c.mode, 0, 0));
        for (SI32 n = 0; n < 3; ++n) {
            auto* radio = dynamic_cast<CRadioButton*>(byungzo->GetControl(static_cast<SI16>(CNByungzoDlg::ID_RADIO_FIRST + n)));
            ASSERT_NE(radio, nullptr);
            // All three buttons are checked each time, so the one marked before must have been
            // released.
            EXPECT_EQ(radio->IsChecked(), n == c.box) << c.mode;
        }
    }
    EXPECT_TRUE(NotBuiltReached().empty());
}

TEST_F(Village, TheGameDateGoesToTheDatePanel) {
    cltDate date;
    date.uiYear = 12;
    date.uiMonth = 4;
    date.uiDay = 9;
    date.uiHour = 3;
    UI32 word;
    // The four date fields share one 32-bit word. Copying its bytes gives exactly the number the
    // server would send, without depending on how the fields are packed.
    std::memcpy(&word, &date, sizeof word);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GAMEDATE).I32(static_cast<SI32>(word)));
    EXPECT_EQ(client->uiGameDate, word);
    EXPECT_STREQ(client->clPannelManager.GetDate(), "12/4/9 3h");
}

// Each row as "column|column|...#colour", empty trailing columns left out.
std::vector<std::string> RowTexts(const std::vector<sGuildRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        std::string line;
        // Starts from the five columns of a row and moves back over empty ones at the end; an
        // empty column between filled ones is kept and shows as two bars in a row.
        SI32 used = 5;
        while (used > 0 && !row.szText[used - 1][0]) --used;
        for (SI32 c = 0; c < used; ++c) line += (c ? "|" : "") + std::string(row.szText[c]);
        out.push_back(line + "#" + std::to_string(row.siColour));
    }
    return out;
}

TEST_F(Guild, TheRecommendationWindowListsOnlyItsFilledEntries) {
    // Makes the rows directly from the body, with no window open, and turns them into strings for
    // comparison.
    auto rows = [this](const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        return RowTexts(MakeGuildRows(client.get(), GetPacketType(bytes.data()), bytes.data() + 5,
                                      static_cast<UI32>(bytes.size() - 5)));
    };
    // recommendations with a first value above 0
    MsgBuilder recommends(GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST);
    // Again by column, here with 30 places: 13 + 13 + 364 = 390 bytes of guild names, 600 of
    // persons, two filler bytes, then two columns of 30 numbers. Wolves has 0 as first value and
    // is left out; Bears has 3 and 9 and is listed with Finn.
    recommends.Text("Wolves", 13).Text("Bears", 13).Zeros(364).Text("Erik", 20).Text("Finn", 20).Zeros(560).Zeros(2)
        .I32(0).I32(3).Zeros(112).I32(8).I32(9).Zeros(112);
    EXPECT_EQ(rows(recommends), (std::vector<std::string>{"Bears|Finn|3|9#0"}));
}

}  // namespace
}  // namespace testsupport
