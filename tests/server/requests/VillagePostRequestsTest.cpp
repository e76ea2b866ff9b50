// The village posts and the residents: who may apply, appoint, resign, see and clear candidates,
// and the residency applications with their limit, the tutorial path and the chief's letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg1100CityHall.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltRankManager.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/GoingQuests.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Sends village post and residency requests from one logged-in person and checks what the server
// passes to the database or answers. A test sets the deciding state (posts, candidates, resident
// counts), sends through Ask, then reads the outcome with DB or TakeSent. DB leaves its record in
// place while TakeSent empties the sender's, so database counts add up within a test. Refusals
// stand beside a request that passes, which keeps a silent server from looking like a correct
// refusal.
constexpr SI32 kChiefId = 900;
// 501 is 0x01F5, which the golden messages hold low byte first as 0xF5, 1, 0, 0.
constexpr SI32 kAskerId = 501;

// One asker in slot 5 stands in village kHere, with a city hall there and in village 1. Nobody
// holds a post at the start, so the asker has no chief's rights until Post names him.
class VillagePostRequest : public requesttest::RequestTest {
protected:
    // The base SetUp runs first because server and cm are used right after it. Level 50 keeps the
    // level check out of the way in tests about something else.
    void SetUp() override {
        RequestTest::SetUp();
        villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        ranks = server->Install(MainManagerMember<cltRankManager>(), new cltRankManager());
        ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
        for (SI32 v : {1, kHere}) {
            villages->AddVillage(v, "V", 1, 1, 0, 0, false, false);
            halls->MakeUnit(v);
        }
        asker = &Sender(5, kAskerId, "Asker");
        Level(*asker, 50);
    }
    static void Level(servertest::OnlinePerson& p, SI32 level) { p.character.GetPersonInfo()->clIP.clCommon.siLevel = level; }
    // Fills the rank manager's table, from which the chief's rights are read. The person's own
    // clCharRank is not written here; a test that needs it sets it directly.
    void Post(SI32 type, SI32 village, SI32 personId) {
        sBytePair key;
        key.Set(type, village);
        sPersonIdName holder;
        holder.Set(personId, "Holder");
        ranks->SetRank(&key, &holder);
    }
    // Writes from index 0 with rising ids: four from 3000 put 3003 at index 3. Entries past count
    // keep what they held, so a list is cleared before it is refilled.
    void Candidates(SI32 type, SI32 village, SI32 count, SI32 firstId = 1000) {
        for (SI32 i = 0; i < count; ++i) {
            sPersonIdName p;
            p.Set(firstId + i, "Cand");
            Hall(village).SetCandidate(type, &p, i);
        }
    }
    cltCityHallUnit& Hall(SI32 v) { return *halls->GetCityHallUnit(v); }
    void Ask(UI16 type, const Bytes& body = {}) { Send(5, type, body); }
    static Bytes Rank(SI32 type, SI32 village) { return BodyBuilder(2).Put<UI8>(0, type).Put<UI8>(1, village).bytes; }
    // The database requests of a type sent on session 0, taken.
    std::vector<Bytes> DB(UI16 type, SI32 session = 0) {
        // Copies the matching requests and removes none, so a later call returns the earlier ones
        // again. Tests therefore compare against a size taken before, or expect the running total.
        std::vector<Bytes> out;
        for (const Bytes& b : Server().DBOn(session))
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // Counts over all types and sessions, so 0 proves that nothing went out, where DB would miss a
    // request of another type.
    size_t DBCount() { return Server().dbSent.size(); }
    static Bytes Golden(std::initializer_list<UI8> bytes) { return Bytes(bytes); }

    // Has to stay a constant that fits a byte: Golden takes a list of UI8, and a value that could
    // narrow would not compile there.
    static constexpr SI32 kHere = kMapType;
    cltVillageManager* villages = nullptr;
    cltCityHallManager* halls = nullptr;
    cltRankManager* ranks = nullptr;
    cltMinisterMgr* ministers = nullptr;
    servertest::OnlinePerson* asker = nullptr;
};

TEST_F(VillagePostRequest, CandidacyNeedsTheLevelARoomyListAndNoPost) {
    // Level 34 is too low for post 1 while level 30 is enough for post 2, so the level asked for
    // depends on the post.
    Level(*asker, 34);
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(1, kHere));
    EXPECT_TRUE(DB(DBMSG_REQUEST_CANDIDATE).empty()) << "level 34 for the chief post";
    Level(*asker, 30);
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(2, kHere));
    const auto sent = DB(DBMSG_REQUEST_CANDIDATE);
    ASSERT_EQ(sent.size(), 1u);
    // Size 16, type 0x044E, slot 5 at byte 6, the person id at 8, then post type and village in
    // one byte each.
    EXPECT_EQ(sent[0], Golden({16, 0, 0, 0x4E, 4, 0, 5, 0, 0xF5, 1, 0, 0, 2, kHere, 0, 0}));

    struct {
        SI32 candidates;
        bool sent;
    } const cases[] = {{48, true}, {49, false}};
    // A list of 48 still takes a candidate, one of 49 does not.
    for (const auto& c : cases) {
        Hall(kHere).ClearCandidates(3);
        Candidates(3, kHere, c.candidates);
        const size_t before = DB(DBMSG_REQUEST_CANDIDATE).size();
        Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(3, kHere));
        EXPECT_EQ(DB(DBMSG_REQUEST_CANDIDATE).size() - before, c.sent ? 1u : 0u) << c.candidates;
    }
    const size_t before = DB(DBMSG_REQUEST_CANDIDATE).size();
    // A post in village 1 bars the asker from applying in kHere too. It is cleared again so that
    // it cannot be what stops the requests for villages 0 and 100.
    asker->character.GetPersonInfo()->clCharRank.Set(5, 1);
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(4, kHere));
    asker->character.GetPersonInfo()->clCharRank.Clear();
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(4, 0));
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(4, 100));
    EXPECT_EQ(DB(DBMSG_REQUEST_CANDIDATE).size(), before) << "a post holder, village 0 and 100";
}

TEST_F(VillagePostRequest, TheTutorialVillageTakesGuildCandidatesOnly) {
    server->SetCountrySwitch(Switch_TutorialVillage, true);
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(2, 1));
    EXPECT_TRUE(DB(DBMSG_REQUEST_CANDIDATE).empty());
    Ask(GAMEMSG_REQUEST_RANKAPPLY, Rank(17, 1));
    EXPECT_EQ(DB(DBMSG_REQUEST_CANDIDATE).size(), 1u);
}

TEST_F(VillagePostRequest, TheChiefPostsCandidatesGoToTheHostTheOthersToTheChief) {
    Candidates(1, kHere, 2);
    Candidates(2, kHere, 1, 2000);
    // Host and chief are different persons, and the roles are swapped further down. That shows the
    // list of post 1 following siHostPersonID and the list of post 2 following the rank manager.
    villages->GetVillage(kHere)->siHostPersonID = 777;
    Post(1, kHere, kAskerId);
    Ask(GAMEMSG_REQUEST_CANDIDATELIST, Rank(1, kHere));
    EXPECT_TRUE(asker->TakeSent().empty()) << "the chief does not see the chief post's list";
    Ask(GAMEMSG_REQUEST_CANDIDATELIST, Rank(2, kHere));
    auto sent = asker->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 5 bytes of header and 32 of body: index at 5, post type at 9, village at 10, id at 13, and
    // 20 bytes of name from 17.
    ASSERT_EQ(sent[0].size(), 37u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_STRUCTURECHIEF);
    EXPECT_EQ(At<SI32>(sent[0], 5), 0);
    EXPECT_EQ(sent[0][9], 2);
    EXPECT_EQ(sent[0][10], kHere);
    EXPECT_EQ(At<SI32>(sent[0], 13), 2000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][17])), "Cand");

    villages->GetVillage(kHere)->siHostPersonID = kAskerId;
    Post(1, kHere, kChiefId);
    Ask(GAMEMSG_REQUEST_CANDIDATELIST, Rank(1, kHere));
    sent = asker->TakeSent();
    // One message goes out per candidate, and the second carries index 1.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(At<SI32>(sent[1], 5), 1);
    Ask(GAMEMSG_REQUEST_CANDIDATELIST, Rank(2, kHere));
    Ask(GAMEMSG_REQUEST_CLEARCANDIDATES, Rank(2, kHere));
    EXPECT_TRUE(asker->TakeSent().empty());
    EXPECT_TRUE(DB(DBMSG_REQUEST_DELCANDIDATE).empty());
    Ask(GAMEMSG_REQUEST_CLEARCANDIDATES, Rank(1, kHere));
    const auto cleared = DB(DBMSG_REQUEST_DELCANDIDATE);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0], Golden({10, 0, 0, 0x5A, 4, 0, 5, 0, 1, kHere}));
}

TEST_F(VillagePostRequest, OnlyTheChiefAppointsAndNotToHisOwnPost) {
    Candidates(2, kHere, 4, 3000);
    const auto appoint = [&](SI32 type, SI32 personId) {
        Ask(GAMEMSG_REQUEST_APPOINTRANK,
            BodyBuilder(sizeof(sAppointRank)).Put<UI8>(0, type).Put<UI8>(1, kHere).Put<SI32>(4, personId).bytes);
    };
    appoint(2, 3003);
    EXPECT_TRUE(DB(DBMSG_REQUEST_BERANK).empty()) << "not the chief";
    Post(1, kHere, kAskerId);
    // 3003 also becomes a candidate for post 1, so the refusal comes from the post and not from a
    // missing candidacy.
    Candidates(1, kHere, 1, 3003);
    appoint(1, 3003);
    appoint(2, 4000);  // not a candidate
    EXPECT_TRUE(DB(DBMSG_REQUEST_BERANK).empty());
    appoint(2, 3003);
    const auto sent = DB(DBMSG_REQUEST_BERANK);
    ASSERT_EQ(sent.size(), 1u);
    // 0x0BBB is 3003, and the 3 after it is his index in the candidate list.
    EXPECT_EQ(sent[0], Golden({20, 0, 0, 0x58, 4, 0, 5, 0, 0xBB, 0x0B, 0, 0, 3, 0, 0, 0, 2, kHere, 0, 0}));
}

TEST_F(VillagePostRequest, TheChiefCannotResignWhileTheHallIsLockedABankChiefCan) {
    Post(1, kHere, kAskerId);
    // State 3 holds back the chief's resignation. He gets an answer with the village at byte 5 and
    // the state at byte 9, and the database gets nothing.
    Hall(kHere).Record().uiSuccessionState = 3;
    Ask(GAMEMSG_REQUEST_RESIGNCHIEF, Rank(1, kHere));
    const auto sent = asker->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Golden({13, 0, 0, 0x93, 4, kHere, 0, 0, 0, 3, 4, 0, 0}));
    EXPECT_EQ(DBCount(), 0u);

    // The hall is still in state 3, so the request that passes shows the state does not bind post
    // 2.
    Post(2, kHere, kAskerId);
    Ask(GAMEMSG_REQUEST_RESIGNCHIEF, Rank(2, kHere));
    Ask(GAMEMSG_REQUEST_RESIGNCHIEF, Rank(3, kHere));  // not his post
    const auto resigned = DB(DBMSG_REQUEST_CHIEFTERMEND);
    ASSERT_EQ(resigned.size(), 1u);
    EXPECT_EQ(resigned[0], Golden({16, 0, 0, 0x5C, 4, 0, 5, 0, 0xF5, 1, 0, 0, 2, kHere, 0, 0}));
}

TEST_F(VillagePostRequest, AnApplicationPassesUpToTheResidentLimit) {
    server->clDate.uiYear = 3;
    // Read after the year is set, since the request carries this word at byte 16 and the golden
    // message gets the same value copied in.
    const UI32 date = server->clDate.GetWord();
    struct {
        SI32 residents;
        bool sent;
    } const cases[] = {{100, true}, {101, false}};
    for (const auto& c : cases) {
        Hall(kHere).Record().siResidentNum = c.residents;
        const size_t before = DB(DBMSG_REQUEST_APPLYRESIDENT).size();
        // The test puts no village into the body; the kHere in the request comes from where the
        // sender stands.
        Ask(GAMEMSG_REQUEST_RESIDENTAPPLY, BodyBuilder(4).bytes);
        EXPECT_EQ(DB(DBMSG_REQUEST_APPLYRESIDENT).size() - before, c.sent ? 1u : 0u) << c.residents;
    }
    const auto sent = DB(DBMSG_REQUEST_APPLYRESIDENT);
    ASSERT_EQ(sent.size(), 1u);
    Bytes golden = Golden({24, 0, 0, 0x60, 4, 0, 5, 0, 0xF5, 1, 0, 0, kHere, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::memcpy(golden.data() + 16, &date, sizeof date);
    EXPECT_EQ(sent[0], golden);
}

TEST_F(VillagePostRequest, TheTutorialNewcomerBecomesAResidentBelowLevelForty) {
    server->SetCountrySwitch(Switch_TutorialVillage, true);
    testsupport::GoingQuests quests;
    quests.Take(asker->character.GetId(), *asker->character.GetPersonInfo(), 6, 33, 0, 5);
    // The map file must be written before LoadMapFile can read it. Map index 1 then makes village
    // 1 the one applied to.
    cltMapClient(1, 1, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\One.Map");
    ASSERT_NE(MainManager<cltMapManager>(server.get())->LoadMapFile(1, 1, "map\\Test\\One.Map", cm, nullptr, nullptr), nullptr);
    asker->character.GetPersonInfo()->clBI.SetMapIndex(1);
    Hall(1).Record().siResidentNum = 500;  // the tutorial village has no limit
    SI16 counted = 0;
    // Level 39 is made a resident directly, level 40 is not, and neither sends an ordinary
    // application.
    for (SI32 level : {39, 40}) {
        Level(*asker, level);
        const size_t saves = Server().DBOfType(DBMSG_REQUEST_SETQUESTINFO).size();
        Ask(GAMEMSG_REQUEST_RESIDENTAPPLY, BodyBuilder(4).bytes);
        // the application counts for the quest at either level, saved
        EXPECT_EQ(testsupport::GoingQuests::Count(*asker->character.GetPersonInfo(), 6), ++counted) << level;
        EXPECT_EQ(Server().DBOfType(DBMSG_REQUEST_SETQUESTINFO).size(), saves + 1) << level;
    }
    const auto sent = DB(DBMSG_REQUEST_BERESIDENT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kAskerId);
    EXPECT_EQ(At<SI32>(sent[0], 12), 1);
    EXPECT_EQ(At<SI32>(sent[0], 20), 1);
    EXPECT_TRUE(DB(DBMSG_REQUEST_APPLYRESIDENT).empty());
}

TEST_F(VillagePostRequest, AnApplicationByLetterWritesToTheChiefWhenThereIsOne) {
    // The body names village 1 while the asker stands in kHere, and the request follows the body.
    const Bytes body = BodyBuilder(24).Put<SI32>(0, 1).Text(4, "please let me in now").bytes;  // 20 bytes, no end
    Ask(GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER, body);
    EXPECT_TRUE(DB(DBMSG_REQUEST_PUSHLETTER, kLetterDBSession).empty());
    auto sent = DB(DBMSG_REQUEST_APPLYRESIDENT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 12), 1);
    EXPECT_EQ(At<SI32>(sent[0], 20), 1);

    Post(1, 1, kChiefId);  // offline: the database keeps the letter
    Ask(GAMEMSG_REQUEST_APPLYRESIDENTBYLETTER, body);
    const auto letters = DB(DBMSG_REQUEST_PUSHLETTER, kLetterDBSession);
    ASSERT_EQ(letters.size(), 1u);
    const size_t at = offsetof(sDBRequest_PushLetter, uiLetter);
    EXPECT_EQ(At<SI32>(letters[0], 8), kChiefId);
    EXPECT_EQ(At<SI16>(letters[0], at), 79);
    // 44 is 4 bytes for these two numbers, 20 of text and 20 for the sender's name.
    EXPECT_EQ(At<SI16>(letters[0], at + 2), 44);
    // The text fills its field without a closing zero, so it is read with a fixed length, unlike
    // the name after it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&letters[0][at + 4]), 20), "please let me in now");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&letters[0][at + 24])), "Asker");
    EXPECT_EQ(DB(DBMSG_REQUEST_APPLYRESIDENT).size(), 2u);
}

TEST_F(VillagePostRequest, OnlyTheChiefAcceptsApplicantsAndEndsOthersResidency) {
    // The entries before index 3 stay empty, so admission has to find the applicant by id past the
    // gaps.
    Hall(kHere).clApplicant[3].clPerson.Set(600, "Applicant");
    const auto admit = [&](SI32 personId) {
        Ask(GAMEMSG_REQUEST_ADMITRESIDENT, BodyBuilder(8).Put<SI32>(0, kHere).Put<SI32>(4, personId).bytes);
    };
    const auto remove = [&](SI32 personId) {
        Ask(GAMEMSG_REQUEST_REMOVERESIDENT, BodyBuilder(8).Put<SI32>(0, kHere).Put<SI32>(4, personId).bytes);
    };
    admit(600);
    remove(600);
    EXPECT_EQ(DBCount(), 0u) << "not the chief";
    // Ending one's own residency needs no post; ending another's does.
    remove(kAskerId);
    auto ended = DB(DBMSG_REQUEST_CANCELRESIDENT);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], Golden({20, 0, 0, 0x68, 4, 0, 5, 0, 0xF5, 1, 0, 0, kHere, 0, 0, 0, 0, 0, 0, 0}));

    Post(1, kHere, kAskerId);
    remove(600);
    EXPECT_EQ(DB(DBMSG_REQUEST_CANCELRESIDENT).size(), 2u);
    admit(601);  // never applied
    EXPECT_TRUE(DB(DBMSG_REQUEST_BERESIDENT).empty());
    // The limit is checked again at admission, and the refused applicant stays listed, so he is
    // admitted once the count is back at 100.
    Hall(kHere).Record().siResidentNum = 101;
    admit(600);
    EXPECT_TRUE(DB(DBMSG_REQUEST_BERESIDENT).empty());
    Hall(kHere).Record().siResidentNum = 100;
    admit(600);
    const auto admitted = DB(DBMSG_REQUEST_BERESIDENT);
    ASSERT_EQ(admitted.size(), 1u);
    EXPECT_EQ(At<SI32>(admitted[0], 8), 600);
    EXPECT_EQ(At<SI32>(admitted[0], 12), kHere);
    EXPECT_EQ(At<SI32>(admitted[0], 20), 0);
}

TEST_F(VillagePostRequest, ResidentValuesAreTheChiefsToSet) {
    const Bytes body = BodyBuilder(12).Put<SI32>(4, 600).Put<SI32>(8, 9).bytes;
    Ask(GAMEMSG_REQUEST_RESIDENTSCORE, body);
    EXPECT_EQ(DBCount(), 0u);
    Post(1, kHere, kAskerId);
    Ask(GAMEMSG_REQUEST_RESIDENTSCORE, body);
    const auto sent = DB(DBMSG_REQUEST_SETRESIDENTVALUE);
    ASSERT_EQ(sent.size(), 1u);
    // 0x0258 is 600 and 9 is the value. The slot bytes at 6 are 0 here, unlike in the other golden
    // database requests.
    EXPECT_EQ(sent[0], Golden({20, 0, 0, 0x6C, 4, 0, 0, 0, kHere, 0, 0, 0, 0x58, 2, 0, 0, 9, 0, 0, 0}));
}

TEST_F(VillagePostRequest, TheApplicantListHoldsTheFilledEntriesAndTheInfoNameIsBounded) {
    Ask(GAMEMSG_REQUEST_RESIDENTAPPLYLIST, BodyBuilder(4).bytes);
    auto sent = asker->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 13u);
    Hall(kHere).clApplicant[2].clPerson.Set(600, "A");
    Hall(kHere).clApplicant[7].clPerson.Set(601, "B");
    Ask(GAMEMSG_REQUEST_RESIDENTAPPLYLIST, BodyBuilder(4).bytes);
    sent = asker->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Entries 2 and 7 go out packed, 32 bytes apiece, which puts the second id at 13 + 32 = 45.
    ASSERT_EQ(sent[0].size(), 13u + 64u);
    EXPECT_EQ(At<SI32>(sent[0], 9), 2);
    EXPECT_EQ(At<SI32>(sent[0], 13), 600);
    EXPECT_EQ(At<SI32>(sent[0], 45), 601);

    Ask(GAMEMSG_REQUEST_RESIDENTINFO, BodyBuilder(24).Text(4, "ABCDEFGHIJKLMNOPQRST").bytes);
    const auto info = DB(DBMSG_REQUEST_GETRESIDENTINFO);
    ASSERT_EQ(info.size(), 1u);
    ASSERT_EQ(info[0].size(), 32u);
    EXPECT_EQ(At<SI32>(info[0], 8), kHere);
    // Twenty letters came in without a closing zero. The field from 12 to 31 keeps its last byte
    // for the zero, so the T is dropped.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&info[0][12])), "ABCDEFGHIJKLMNOPQRS");
}

}  // namespace
