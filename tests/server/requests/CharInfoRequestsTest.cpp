// The character-information requests: the person record on entering, split and in its order with
// the date, time, village bits and running events; the look-ups with their sizes and refusals; the
// two name caches and their database fallbacks.
#include <gtest/gtest.h>

#include <iterator>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0200CharInfo.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg7700VillageEvent.h"
#include "common/systems/cltVillageEvents.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

class CharInfoRequest : public requesttest::RequestTest {
protected:
    std::vector<UI16> Types(const std::vector<Bytes>& sent) {
        std::vector<UI16> out;
        for (const Bytes& m : sent) out.push_back(GetPacketType(m.data()));
        return out;
    }
};

TEST_F(CharInfoRequest, TheWholeRecordGoesItemsFirstThenDateTimeAndVillageBits) {
    servertest::OnlinePerson& p = Sender(5, 501, "Rider");
    // This is the server's live record, not a copy, so the values set below are what the request
    // reads.
    cltPersonInfo& person = *p.character.GetPersonInfo();
    person.clCharItem.clItem[0].siUnique = 77;
    person.clCharItem.clItem[1].siUnique = 88;
    person.clBI.siValue40[0] = 3600;
    p.character.siSetItem[0] = 4;
    p.character.siSetItem[3] = 9;
    // a premium horse the rider's horse skill (0) cannot hold
    person.clHorseInfo.siCurrentHorseIndex = 1;
    cltHorse& horse = person.clHorseInfo.clHorse[1];
    horse.siHorseType = 2;
    horse.clNeed.siItemUnique = 13600;
    horse.clNeed.siNeededCount = 30;
    horse.clNeed.siGivenCount = 4;
    horse.clNeed.siOrdinaryNeed = 1;
    // Three of the four villages are marked crowded. 41 stays unmarked to show that a village's
    // mere existence sets no bit.
    auto* villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
    for (SI32 v : {3, 40, 41, 97}) villages->AddVillage(v, "V", 1, 1, 0, 0, false, false);
    for (SI32 v : {3, 40, 97}) villages->GetVillage(v)->bCrowded = true;
    server->clDate.MakeFromWord(0x01020304);
    server->sTime.wYear = 2026;
    server->sTime.wSecond = 42;
    server->uiServiceArea = ConstServiceArea_Korea;

    Send(5, GAMEMSG_REQUEST_PERSON_ALLINFO, {});
    const std::vector<Bytes> sent = p.TakeSent();
    // The order is part of the check: the items go first, then the rest of the record, the date,
    // the time and the village bits.
    ASSERT_EQ(Types(sent), (std::vector<UI16>{249, 248, 1208, 177, 128}));
    EXPECT_EQ(sent[0].size(), 10917u);
    // An item takes 84 bytes, so slot 1 starts 84 bytes after the 5-byte header.
    EXPECT_EQ(At<SI16>(sent[0], 5 + 84), 88);  // slot 1 of the item slots
    EXPECT_EQ(sent[1].size(), 6941u);
    EXPECT_EQ(At<SI32>(sent[1], 5 + 76), 501);
    EXPECT_EQ(At<SI32>(sent[1], 5 + 40), 3600);
    EXPECT_EQ(At<SI16>(sent[1], 5 + 6928), 4);
    // The set items are two bytes each: 6928 + 3 * 2 = 6934.
    EXPECT_EQ(At<SI16>(sent[1], 5 + 6934), 9);
    // the horse as the client sees it, and as the server keeps it
    cltPersonInfo seen;
    sPersonTotalInfo::CopyInto(sent[1].data() + 5, &seen);
    EXPECT_EQ(seen.clHorseInfo.clHorse[1].siHorseType, 2);
    // The needs are blanked in what is sent, while the horse's type goes through.
    EXPECT_EQ(seen.clHorseInfo.clHorse[1].clNeed.siItemUnique, 0);
    EXPECT_EQ(seen.clHorseInfo.clHorse[1].clNeed.siNeededCount, 0);
    EXPECT_EQ(seen.clHorseInfo.clHorse[1].clNeed.siGivenCount, 0);
    // The blanking must be done on a copy: the needs in the server's own record have to survive
    // the request.
    EXPECT_EQ(horse.clNeed.siItemUnique, 13600);
    EXPECT_EQ(horse.clNeed.siGivenCount, 4);
    EXPECT_EQ(sent[2].size(), 9u);
    EXPECT_EQ(At<UI32>(sent[2], 5), 0x01020304u);
    ASSERT_EQ(sent[3].size(), 21u);
    EXPECT_EQ(At<UI16>(sent[3], 5), 2026);
    // The time is sent as the system's time structure, in which the seconds are the seventh
    // two-byte field, at byte 12.
    EXPECT_EQ(At<UI16>(sent[3], 5 + 12), 42);
    ASSERT_EQ(sent[4].size(), 17u);
    EXPECT_EQ(At<UI32>(sent[4], 5), 1u << 3);
    // Each word holds 32 villages: 40 = 32 + 8 is bit 8 of the second. Three words reach up to 95,
    // which leaves no place for 97.
    EXPECT_EQ(At<UI32>(sent[4], 9), 1u << 8);
    EXPECT_EQ(At<UI32>(sent[4], 13), 0u);  // village 97 has no bit
    // Empty because the area is Korea; the English area writes a line here, as a later test shows.
    EXPECT_TRUE(LogLines("EnchantBug.txt").empty());
}

TEST_F(CharInfoRequest, TheCompactRecordsRunsLandWhereTheClientCopiesThem) {
    servertest::OnlinePerson& p = Sender(5, 501, "Rider");
    cltPersonInfo& person = *p.character.GetPersonInfo();
    // each run's first and last byte marked in the record (the runs after the basic part)
    auto* raw = reinterpret_cast<UI8*>(&person);
    constexpr size_t kRuns = std::size(sPersonTotalInfo::kRuns);
    // Leaves out the first and the last run. Each of the others gets its own pair of marks, 0x52
    // and 0xA2 for run 1, so runs that change places are noticed as well as shifted ones.
    for (size_t i = 1; i + 1 < kRuns; ++i) {
        const auto& run = sPersonTotalInfo::kRuns[i];
        raw[run.uiTo] = static_cast<UI8>(0x51 + i);
        raw[run.uiTo + run.uiBytes - 1] = static_cast<UI8>(0xA1 + i);
    }
    Send(5, GAMEMSG_REQUEST_PERSON_ALLINFO, {});
    const std::vector<Bytes> sent = p.TakeSent();
    // At least two, as the record lies in the second message and those that follow do not matter
    // here.
    ASSERT_GE(sent.size(), 2u);
    ASSERT_EQ(GetPacketType(sent[1].data()), GAMEMSG_RESPONSE_PERSON_TOTALINFO);
    cltPersonInfo seen;
    sPersonTotalInfo::CopyInto(sent[1].data() + kPacketHeaderSize, &seen);
    const auto* back = reinterpret_cast<const UI8*>(&seen);
    for (size_t i = 1; i + 1 < kRuns; ++i) {
        const auto& run = sPersonTotalInfo::kRuns[i];
        // Read at the same place in the record as it was written, so a run that the server packs
        // and the client unpacks differently loses its marks.
        EXPECT_EQ(back[run.uiTo], 0x51 + i) << "run " << i;
        EXPECT_EQ(back[run.uiTo + run.uiBytes - 1], 0xA1 + i) << "run " << i;
    }
}

TEST_F(CharInfoRequest, TheEnglishAreaLogsTheFirstItemsEnchantAndRunningEventsFollow) {
    servertest::OnlinePerson& p = Sender(5, 501);
    cltItem& item = p.character.GetPersonInfo()->clCharItem.clItem[0];
    // The log line takes its Type from byte 16 of the item and its Power from the two bytes at 18,
    // so both are set by offset.
    reinterpret_cast<UI8*>(&item)[16] = 3;
    const SI16 power = 12;
    std::memcpy(reinterpret_cast<UI8*>(&item) + 18, &power, sizeof power);
    server->uiServiceArea = ConstServiceArea_English;
    auto* attack = server->Install(MainManagerMember<cltMonsterAttackEvent>(), new cltMonsterAttackEvent());
    // The event must be running before the request, for its notice is added after the record and
    // carries the same 12.
    attack->Start(12);
    Send(5, GAMEMSG_REQUEST_PERSON_ALLINFO, {});
    const std::vector<Bytes> sent = p.TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(GetPacketType(sent.back().data()), GAMEMSG_RESPONSE_MONSTERATTACK_NOTICE);
    EXPECT_EQ(sent.back().size(), 9u);
    EXPECT_EQ(At<SI32>(sent.back(), 5), 12);
    const std::vector<std::string> lines = LogLines("EnchantBug.txt");
    ASSERT_EQ(lines.size(), 1u);
    // Only the middle of the line is compared, as other text may stand before and after it.
    EXPECT_NE(lines[0].find(" REQUEST_ALLCHARINFO START\tID = 501\tType = 3\tPower = 12 "), std::string::npos) << lines[0];
}

TEST_F(CharInfoRequest, LookUpsAnswerWithTheirSizesAndDropWhatTheyRefuse) {
    servertest::OnlinePerson& p = Sender(5, 501, "Asker");
    servertest::OnlinePerson& o = Sender(6, 601, "Other");
    cltPersonInfo& other = *o.character.GetPersonInfo();
    other.clIP.clCommon.siLife = 55;
    std::strcpy(other.clBI.szText216, "hello there");
    // Asker and Other get the same number at byte 56 of their records. Request 238 for 7 must then
    // count 2, and for 0 it is dropped.
    SI16 group = 7;
    std::memcpy(reinterpret_cast<UI8*>(&other) + 56, &group, sizeof group);
    std::memcpy(reinterpret_cast<UI8*>(p.character.GetPersonInfo()) + 56, &group, sizeof group);
    p.character.GetPersonInfo()->clBI.siValue40[0] = 11;
    p.character.GetPersonInfo()->clBI.siValue40[1] = 22;
    // Request 287 answers with elements 1 to 3, here 1, 0 and 3; element 0 is not part of it.
    p.character.GetPersonInfo()->clBI.uiValue182[1] = 1;
    p.character.GetPersonInfo()->clBI.uiValue182[3] = 3;
    // The table pairs good requests with refused ones: character 9 is not online, and 265 takes
    // 19999 but neither 0 nor 20000. 272 names Other by character id and 273 by person id, and
    // both lead to the same answer, 274.
    struct Case {
        UI16 type;
        Bytes body;
        UI16 answer;  // 0: dropped
        size_t size;
    } cases[] = {
        {214, BodyBuilder(4).Put<SI32>(0, 6).bytes, 215, 77},
        {214, BodyBuilder(4).Put<SI32>(0, 9).bytes, 0, 0},
        {234, BodyBuilder(8).Put<SI32>(0, 601).Put<SI16>(4, 2).bytes, 235, 155},
        {238, BodyBuilder(4).Put<SI32>(0, 7).bytes, 239, 13},
        {238, BodyBuilder(4).Put<SI32>(0, 0).bytes, 0, 0},
        {243, BodyBuilder(4).Put<SI32>(0, 6).bytes, 244, 29},
        {297, BodyBuilder(4).Put<SI32>(0, 20000).bytes, 0, 0},
        {265, BodyBuilder(2).Put<SI16>(0, 0).bytes, 0, 0},
        {265, BodyBuilder(2).Put<SI16>(0, 20000).bytes, 0, 0},
        {265, BodyBuilder(2).Put<SI16>(0, 19999).bytes, 266, 13},
        {272, BodyBuilder(2).Put<SI16>(0, 6).bytes, 274, 285},
        {273, BodyBuilder(4).Put<SI32>(0, 601).bytes, 274, 285},
        {275, BodyBuilder(4).Put<SI32>(0, 6).bytes, 276, 21},
        {287, {}, 288, 8},
        {1110, BodyBuilder(4).Put<SI32>(0, 1).bytes, 0, 0},
    };
    for (const Case& c : cases) {
        Advance(1000);  // past every request clock
        Send(5, c.type, c.body);
        const std::vector<Bytes> sent = p.TakeSent();
        SCOPED_TRACE(c.type);
        if (c.answer == 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // Asserted before the switch, which reads from the one answer.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), c.answer);
        EXPECT_EQ(sent[0].size(), c.size);
        const Bytes& a = sent[0];
        switch (c.type) {
            case 214: EXPECT_EQ(At<SI16>(a, 5), 6); EXPECT_EQ(At<SI32>(a, 5 + 8 + 32), 55); break;
            case 234:
                EXPECT_EQ(At<SI16>(a, 5), 2);
                EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + 7), "Other");
                EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + 27), "hello there");
                break;
            case 238: EXPECT_EQ(At<SI32>(a, 5), 7); EXPECT_EQ(At<SI32>(a, 9), 2); break;
            case 243: EXPECT_STREQ(reinterpret_cast<const char*>(a.data() + 9), "Other"); break;
            case 265: EXPECT_EQ(At<SI32>(a, 5), 11); EXPECT_EQ(At<SI32>(a, 9), 22); break;
            case 275: EXPECT_EQ(At<SI16>(a, 5), 6); EXPECT_EQ(At<SI32>(a, 9), 55); break;
            case 287: EXPECT_EQ(a[5], 1); EXPECT_EQ(a[6], 0); EXPECT_EQ(a[7], 3); break;
            default: break;
        }
    }
    // a second look-up within its interval is dropped
    Send(5, 238, BodyBuilder(4).Put<SI32>(0, 7).bytes);
    // No time has passed since the line above, so two requests leave one answer.
    Send(5, 238, BodyBuilder(4).Put<SI32>(0, 7).bytes);
    EXPECT_EQ(p.TakeSent().size(), 1u);
}

TEST_F(CharInfoRequest, TheTeacherCountShowsFromLevel20) {
    servertest::OnlinePerson& p = Sender(5, 501);
    servertest::OnlinePerson& o = Sender(6, 601, "Pupil");
    const SI32 five = 5;
    // The count lies at byte 60 of the record and stays 5 throughout; what changes is whether it
    // is shown.
    std::memcpy(reinterpret_cast<UI8*>(o.character.GetPersonInfo()) + 60, &five, sizeof five);
    // The two levels on either side of the limit: at 19 the answer must say 0, at 20 the stored 5.
    for (SI16 level : {19, 20}) {
        o.character.GetPersonInfo()->clIP.clCommon.siLevel = level;
        // Without this the second look-up would come within the interval and be dropped.
        Advance(1000);
        Send(5, 272, BodyBuilder(2).Put<SI16>(0, 6).bytes);
        const std::vector<Bytes> sent = p.TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At<SI16>(sent[0], 5 + 72), level);
        EXPECT_EQ(At<SI32>(sent[0], 5 + 84), level >= 20 ? 5 : 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 5 + 28), "Pupil");
    }
}

TEST_F(CharInfoRequest, NamesComeFromTheCachesOrTheDatabaseManager) {
    servertest::OnlinePerson& p = Sender(5, 501);
    sKeyRecord record;
    record.siValue = 33;
    std::strcpy(record.szName, "Cached");
    server->clKeyRecordCache.Add(900, record);
    sKeyName name;
    std::strcpy(name.szName, "Named");
    server->clKeyNameCache.Add(901, name);
    // Each request reads its own cache: 900 is known only to the one with the value, 901 only to
    // the one with the bare name.
    Send(5, 7308, BodyBuilder(4).Put<SI32>(0, 900).bytes);
    Send(5, 7310, BodyBuilder(4).Put<SI32>(0, 901).bytes);
    std::vector<Bytes> sent = p.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 7309);
    EXPECT_EQ(sent[0].size(), 33u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].data() + 9), "Cached");
    EXPECT_EQ(At<SI16>(sent[0], 5 + 24), 33);
    EXPECT_EQ(GetPacketType(sent[1].data()), 7311);
    EXPECT_EQ(sent[1].size(), 29u);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent[1].data() + 9), "Named");
    // A name found in a cache is answered at once and asks nothing of the database.
    EXPECT_TRUE(Server().dbSent.empty());

    // Neither 902 nor 903 is in a cache, so the client hears nothing yet and one question for each
    // goes to the database manager.
    Send(5, 7308, BodyBuilder(4).Put<SI32>(0, 902).bytes);
    Send(5, 7310, BodyBuilder(4).Put<SI32>(0, 903).bytes);
    Send(5, 7310, BodyBuilder(4).Put<SI32>(0, 0).bytes);  // no person id
    EXPECT_TRUE(p.TakeSent().empty());
    // Two and not three: the request with person id 0 stops before the database.
    ASSERT_EQ(Server().dbSent.size(), 2u);
    const Bytes& info = Server().dbSent[0].bytes;
    EXPECT_EQ(Server().dbSent[0].session, 0);
    ASSERT_EQ(info.size(), 20u);
    EXPECT_EQ(GetPacketType(info.data()), 9115);
    // The question carries the asker's character id next to the person id asked for.
    EXPECT_EQ(At<SI32>(info, 8), 5);
    EXPECT_EQ(At<SI32>(info, 12), 902);
    EXPECT_EQ(At<SI32>(info, 16), 902);
    const Bytes& plain = Server().dbSent[1].bytes;
    ASSERT_EQ(plain.size(), 16u);
    EXPECT_EQ(GetPacketType(plain.data()), 91);
    EXPECT_EQ(At<SI32>(plain, 12), 903);
}

TEST_F(CharInfoRequest, TheProfileTextGoesToTheDatabaseManagerAndTheSignToThoseAround) {
    servertest::OnlinePerson& p = Sender(5, 501);
    servertest::OnlinePerson& o = Sender(6, 601);
    // The 128 letters fill the body without a 0, so the text must be cut to 127 for the database.
    // The record is 16 + 128 = 144 bytes.
    Send(5, 232, BodyBuilder(128).Text(0, std::string(130 - 2, 'x')).bytes);
    // Sent with no time between, so the first text stays the only one stored.
    Send(5, 232, BodyBuilder(128).Text(0, "too soon").bytes);
    ASSERT_EQ(Server().dbSent.size(), 1u);
    const Bytes& r = Server().dbSent[0].bytes;
    ASSERT_EQ(r.size(), 144u);
    EXPECT_EQ(GetPacketType(r.data()), 83);
    EXPECT_EQ(At<SI32>(r, 8), 5);
    EXPECT_EQ(At<SI32>(r, 12), 501);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 16)), std::string(127, 'x'));
    // Both must stand on the map before the sign is sent, since it goes to those around the
    // sender.
    p.character.EnterCell();
    o.character.EnterCell();
    Send(5, 7618, BodyBuilder(2).Put<SI16>(0, 14).bytes);
    // The sender gets the sign too, in the same form as the one beside him.
    for (servertest::OnlinePerson* who : {&p, &o}) {
        const std::vector<Bytes> sent = who->TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), 7619);
        EXPECT_EQ(sent[0].size(), 9u);
        EXPECT_EQ(At<SI16>(sent[0], 5), 14);
        // The sign names its sender by the unique number of the character, not by the id 5 used in
        // the requests.
        EXPECT_EQ(At<SI16>(sent[0], 7), p.character.GetCharUnique());
    }
}

}  // namespace
