// Teachers and pupils through the program's rows: the list's level rules (the full list's weakest
// teacher, a gone teacher skipped, the Japanese edition), the ask and the answer against the
// waiting ask, the database records' bytes and sessions, the pupil let go only by his teacher and
// the recommender's slot.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "common/map/cltFatherList.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0100Questions.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/TeacherRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Persons follow one pattern, person ID = 1000 + character id, so 1002 in a body or record means
// character 2.
class TeacherRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        list = MainManager<cltFatherList>(server.get());
        // A list the server already has is reused, so the tests look at the same list the requests
        // change.
        if (!list) list = server->Install(MainManagerMember<cltFatherList>(), new cltFatherList());
    }
    servertest::OnlinePerson& Person(SI32 id, SI16 level, const char* name = nullptr) {
        const std::string n = name ? name : "P" + std::to_string(id);
        servertest::OnlinePerson& p = Sender(id, 1000 + id, n.c_str());
        p.character.GetPersonInfo()->clIP.clCommon.siLevel = level;
        return p;
    }
    // A teacher enters the list by sending his own id. A body of 0 takes him off again.
    void Register(SI32 id) { Send(id, GAMEMSG_REQUEST_TEACHERREGISTER, BodyBuilder(2).Put<SI16>(0, static_cast<SI16>(id)).bytes); }
    // Mode 1 goes through an ask: step 0 asks, 1 accepts and 2 declines. Mode 0 takes the teacher
    // directly, without his answer.
    static Bytes Apply(SI32 person, UI8 mode, UI8 step) { return BodyBuilder(8).Put(0, person).Put(4, mode).Put(5, step).bytes; }
    bool Listed(SI32 id) const { return list->Contains(1000 + id); }
    // Only one session's records are returned, but those of all sessions are cleared, so a test
    // cannot fetch a second session's records afterwards.
    std::vector<Bytes> DB(SI32 session) {
        std::vector<Bytes> out = Server().DBOn(session);
        Server().dbSent.clear();
        return out;
    }
    // The expected 36 bytes of the record: the pupil is named by character id and person ID, the
    // teacher only by name. Comparing whole buffers also checks the bytes in between.
    static Bytes SetFather(SI32 pupilId, SI32 pupilPerson, const std::string& teacher, SI16 level) {
        return BodyBuilder(36).Put<UI16>(0, 36).Put<UI16>(3, DBMSG_REQUEST_SETFATHER).Put<UI16>(6, static_cast<UI16>(pupilId))
            .Put(8, pupilPerson).Text(12, teacher).Put(32, level).bytes;
    }
    cltFatherList* list = nullptr;
};

TEST_F(TeacherRequest, AFullListTakesOnlyAStrongerTeacherInPlaceOfThePresentWeakest) {
    // Ids 10 to 59 make 50 teachers, as many as the list holds. Teacher 20, with level 38, is the
    // weakest.
    for (SI32 id = 10; id < 60; ++id) {
        Person(id, id == 20 ? 38 : 40);
        Register(id);
    }
    ASSERT_TRUE(Listed(59));
    // teacher 11 is gone: its entry stays, but the scan passes over it
    cm->GetCharServer(11)->GetPersonInfo()->clIP.clCommon.siLevel = 1;
    cm->GetCharServer(11)->GetPersonInfo()->clBI.clPerson.siPersonID = 0;
    // Level 30 is below the weakest level present, 38, so nobody makes room for him.
    Person(1, 30);
    Register(1);
    EXPECT_FALSE(Listed(1));
    // Level 50 beats 38, and the newcomer takes the place of teacher 20.
    Person(2, 50);
    Register(2);
    EXPECT_TRUE(Listed(2));
    EXPECT_FALSE(Listed(20)) << "the weakest teacher present";
    EXPECT_TRUE(Listed(11));

    Send(2, GAMEMSG_REQUEST_TEACHERREGISTER, BodyBuilder(2).bytes);
    EXPECT_FALSE(Listed(2));
    // a teacher who leaves the game leaves the list
    server->LeaveServerLists(10, 1010, 0);
    EXPECT_FALSE(Listed(10));
    EXPECT_TRUE(Listed(12));
}

TEST_F(TeacherRequest, TheListNeedsLevel20OutsideJapanAndIsSentWhole) {
    servertest::OnlinePerson& low = Person(1, 5, "Low");
    low.character.GetPersonInfo()->clIP.siFameLevel = 7;
    Register(1);
    EXPECT_FALSE(Listed(1));
    // The same person at level 5 was refused a moment ago, so the service area alone makes the
    // difference.
    server->uiServiceArea = ConstServiceArea_Japan;
    Register(1);
    EXPECT_TRUE(Listed(1));
    Send(1, GAMEMSG_REQUEST_TEACHERLIST, {});
    const std::vector<Bytes> out = low.TakeSent();
    ASSERT_EQ(out.size(), 1u);
    // 5 bytes of head and 50 entries of 56 bytes make 2805: the full size is sent even for one
    // teacher.
    ASSERT_EQ(out[0].size(), 2805u);
    EXPECT_EQ(GetPacketType(out[0].data()), GAMEMSG_RESPONSE_TEACHERLIST);
    EXPECT_EQ(At<SI32>(out[0], 5), 1);
    EXPECT_EQ(At<SI32>(out[0], 9), 1001);
    EXPECT_EQ(At<SI16>(out[0], 13), 5);
    EXPECT_EQ(At<SI16>(out[0], 15), 7);
    // The name lies 33 bytes into the entry and is read up to its ending zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[0][5 + 33])), "Low");
    // The 49 unused entries must be zero, so no leftover bytes reach the client.
    EXPECT_EQ(Bytes(out[0].begin() + 5 + 56, out[0].end()), Bytes(49 * 56, 0));
}

TEST_F(TeacherRequest, AnAcceptNeedsThePupilsWaitingAskAndALowPupil) {
    servertest::OnlinePerson& teacher = Person(1, 40, "Teacher");
    servertest::OnlinePerson& pupil = Person(2, 12, "Pupil");
    Person(3, 20, "Grown");
    Register(1);
    Send(1, GAMEMSG_REQUEST_SETTEACHER, Apply(1002, 1, 1));
    EXPECT_TRUE(DB(0).empty()) << "no ask";
    // Level 20 is the first level too high for a pupil. Further down, level 19 is still accepted.
    Send(3, GAMEMSG_REQUEST_SETTEACHER, Apply(1001, 1, 0));
    EXPECT_TRUE(teacher.TakeSent().empty()) << "level 20 asks no teacher";

    Send(2, GAMEMSG_REQUEST_SETTEACHER, Apply(1001, 1, 0));
    const std::vector<Bytes> ask = teacher.TakeSent();
    ASSERT_EQ(ask.size(), 1u);
    // The teacher's notice carries the pupil's person ID at 5 and the name at 9, 29 bytes in all.
    // That ID is what the teacher sends back when he answers.
    EXPECT_EQ(ask[0], (BodyBuilder(29).Put<UI16>(0, 29).Put<UI16>(3, GAMEMSG_RESPONSE_NOTICEBOX_NAME).Put<SI32>(5, 1002)
                           .Text(9, "Pupil").bytes));
    Send(1, GAMEMSG_REQUEST_SETTEACHER, Apply(1002, 1, 1));
    // The first accept uses up the ask, so the repeat finds nothing waiting and sends no second
    // record.
    Send(1, GAMEMSG_REQUEST_SETTEACHER, Apply(1002, 1, 1));
    const std::vector<Bytes> db = DB(0);
    ASSERT_EQ(db.size(), 1u) << "one accept per ask";
    EXPECT_EQ(db[0], SetFather(2, 1002, "Teacher", 12));

    // a decline ends the ask and tells nobody
    Send(2, GAMEMSG_REQUEST_SETTEACHER, Apply(1001, 1, 0));
    // The notice of the new ask is thrown away here, since it was checked above.
    teacher.TakeSent();
    Send(1, GAMEMSG_REQUEST_SETTEACHER, Apply(1002, 1, 2));
    EXPECT_TRUE(pupil.TakeSent().empty());
    // The decline removed the ask, so a later accept has nothing to act on.
    Send(1, GAMEMSG_REQUEST_SETTEACHER, Apply(1002, 1, 1));
    EXPECT_TRUE(DB(0).empty());

    // the pupil grew up while the ask waited
    Send(2, GAMEMSG_REQUEST_SETTEACHER, Apply(1001, 1, 0));
    // The level is looked at again when the teacher accepts: 12 was fine at the time of the ask,
    // but 20 is refused now.
    pupil.character.GetPersonInfo()->clIP.clCommon.siLevel = 20;
    Send(1, GAMEMSG_REQUEST_SETTEACHER, Apply(1002, 1, 1));
    EXPECT_TRUE(DB(0).empty());

    // the direct form takes a listed teacher at once
    pupil.character.GetPersonInfo()->clIP.clCommon.siLevel = 19;
    Send(2, GAMEMSG_REQUEST_SETTEACHER, Apply(1001, 0, 0));
    // The level rule holds for the direct form too: person 3 at level 20 gets no record, so just
    // one is found.
    Send(3, GAMEMSG_REQUEST_SETTEACHER, Apply(1001, 0, 0));
    const std::vector<Bytes> direct = DB(0);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0], SetFather(2, 1002, "Teacher", 19));
}

TEST_F(TeacherRequest, PupilsAreListedAndLetGoOnlyByTheirOwnTeacher) {
    Person(1, 40);
    Person(4, 40);
    servertest::OnlinePerson& pupil = Person(2, 12);
    // The pupil's own record says who teaches him, by person ID, and the removal is checked
    // against it.
    pupil.character.GetPersonInfo()->clBI.clTeacher.siPersonID = 1001;
    Send(4, GAMEMSG_REQUEST_REMOVEPUPIL, BodyBuilder(4).Put<SI32>(0, 1002).bytes);
    // Removal and pupil list use session 3, while the records that set a teacher use session 0.
    EXPECT_TRUE(DB(3).empty()) << "another teacher";
    Send(1, GAMEMSG_REQUEST_REMOVEPUPIL, BodyBuilder(4).Put<SI32>(0, 1002).bytes);
    Send(1, GAMEMSG_REQUEST_PUPILLIST, {});
    Send(1, GAMEMSG_REQUEST_PUPILLIST, {});
    const std::vector<Bytes> db = DB(3);
    ASSERT_EQ(db.size(), 2u) << "the second list too soon";
    // The removal names the teacher by character id 1 and the pupil by person ID 1002. The list
    // request below carries both of the teacher's numbers.
    EXPECT_EQ(db[0], (BodyBuilder(16).Put<UI16>(0, 16).Put<UI16>(3, DBMSG_REQUEST_DELCHILD).Put<SI32>(8, 1).Put<SI32>(12, 1002).bytes));
    EXPECT_EQ(db[1], (BodyBuilder(12).Put<UI16>(0, 12).Put<UI16>(3, DBMSG_REQUEST_GETCHILDLIST).Put<UI16>(6, 1).Put<SI32>(8, 1001).bytes));
}

TEST_F(TeacherRequest, TheRecommenderNamesAnAccountSlot) {
    servertest::OnlinePerson& p = Person(1, 10);
    // Twenty letters fill the name field and leave no room for an ending zero. The record expected
    // below holds 19, so the last letter gives way to the zero.
    const Bytes ask = BodyBuilder(21).Text(0, std::string(25, 'r').substr(0, 20)).Put<UI8>(20, 2).bytes;
    Send(1, GAMEMSG_REQUEST_RECOMMEND_PERSON, ask);
    EXPECT_TRUE(DB(0).empty()) << "no account number";
    // Without an account number the request is refused, so the same body that failed above can
    // pass from here on.
    p.character.GetPersonInfo()->clBI.siIDNum = 77;
    Send(1, GAMEMSG_REQUEST_RECOMMEND_PERSON, BodyBuilder(21).Text(0, "Friend").Put<UI8>(20, 3).bytes);
    EXPECT_TRUE(DB(0).empty()) << "slot 3";
    Send(1, GAMEMSG_REQUEST_RECOMMEND_PERSON, ask);
    const std::vector<Bytes> db = DB(0);
    ASSERT_EQ(db.size(), 1u);
    // The expected person comes from the character's slot records where he has them, and is 0
    // otherwise.
    const SI32 slotPerson = p.character.GetSlotRecords() ? p.character.GetSlotRecords()[2].clBI.clPerson.siPersonID : 0;
    EXPECT_EQ(db[0], (BodyBuilder(44).Put<UI16>(0, 44).Put<UI16>(3, DBMSG_REQUEST_RECOMMENDPERSON).Text(5, std::string(19, 'r'))
                          .Put<SI32>(28, 77).Put<UI8>(32, 2).Put<SI32>(36, slotPerson).Put<SI32>(40, 1).bytes));
}

}  // namespace
