/*
 * Tests a list of teachers: who may enter it, who is replaced when it is full, how flags are
 * refreshed, the separate list of received entries, and the sort order. PersonTable supplies the
 * characters, so the presence and level that the list sees are what a test logged in. The helper
 * Add logs a character in before offering its entry; tests that need an absent or changed
 * character work on chars directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/map/cltFatherList.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"

namespace {

// Persons standing on ids, each with a level; logging out frees the id.
class PersonTable : public cltCharTable {
public:
    cltPersonInfo& Login(SI32 id, SI32 personId, SI16 level) {
        // An id holds one person, so a second Login on it destroys the earlier record, and
        // references returned before for that id dangle.
        auto& p = m_persons[id];
        p = std::make_unique<cltPersonInfo>();
        p->clBI.clPerson.Set(personId, "P");
        p->clIP.clCommon.siLevel = level;
        return *p;
    }
    void Logout(SI32 id) { m_persons.erase(id); }

protected:
    bool IsCharInUse(SI32 id) const override { return m_persons.count(id) != 0; }
    // The id must be in use: at throws for an id without a person.
    cltPersonInfo* PersonInfoOf(SI32 id) override { return m_persons.at(id).get(); }
    // The unique is the id itself, so it stays the same when another person takes the id over;
    // only the person id tells the two apart.
    SI32 CharUniqueOf(SI32 id) const override { return id; }

private:
    std::map<SI32, std::unique_ptr<cltPersonInfo>> m_persons;
};

sTwoNames Entry(SI32 id, SI32 personId, SI16 level) {
    sTwoNames e;
    e.Set(id, personId, level, 0, 0, "account", "name");
    return e;
}

class FatherListTest : public ::testing::Test {
protected:
    // Fifty teachers on ids 1..50 (person 100 + id), of level 50 + id; teacher 20 has level 30.
    void FillList() {
        // Entries fill in order, so teacher id sits at index id - 1: teacher 20 is at index 19.
        // Levels run from 51 to 100 apart from that one 30, which makes teacher 20 the single
        // weakest.
        for (SI32 id = 1; id <= MAX_FATHER_LIST; ++id) {
            const SI16 level = static_cast<SI16>(id == 20 ? 30 : 50 + id);
            chars.Login(id, 100 + id, level);
            sTwoNames e = Entry(id, 100 + id, level);
            SI32 result = 0;
            ASSERT_EQ(list->Add(&e, &result, &chars), 1);
        }
    }
    SI32 Add(SI32 id, SI32 personId, SI16 level, SI32* result) {
        // This overwrites whoever stood on the id, so the character's level and the listed level
        // start out equal.
        chars.Login(id, personId, level);
        sTwoNames e = Entry(id, personId, level);
        return list->Add(&e, result, &chars);
    }

    PersonTable chars;
    std::unique_ptr<cltFatherList> list = std::make_unique<cltFatherList>();
};

}  // namespace

TEST_F(FatherListTest, AddRefusesInvalidEntriesAndRepeats) {
    // The value -7 is a marker: it has to survive the refusals that give no reason.
    SI32 result = -7;
    sTwoNames noPerson = Entry(1, 0, 40);
    // Person 0 is logged in, so the refusal comes from the person id and not from an absent
    // character.
    chars.Login(1, 0, 40);
    EXPECT_EQ(list->Add(&noPerson, &result, &chars), 0);
    sTwoNames offline = Entry(9, 5, 40);  // id 9 is nobody's
    EXPECT_EQ(list->Add(&offline, &result, &chars), 0);
    EXPECT_EQ(result, -7);  // no reason for these

    EXPECT_EQ(Add(2, 200, 40, &result), 1);
    EXPECT_TRUE(list->Contains(200));
    EXPECT_EQ(Add(2, 200, 40, &result), 0);
    EXPECT_EQ(result, FATHERLIST_ALREADY);
    EXPECT_FALSE(list->Contains(0));
    EXPECT_FALSE(list->Remove(0));
    EXPECT_TRUE(list->Remove(200));
    EXPECT_FALSE(list->Contains(200));
    EXPECT_EQ(Add(2, 200, 40, &result), 1);  // the freed entry takes it again
    EXPECT_EQ(list->GetTeacher(0)->siValue2, 200);
}

TEST_F(FatherListTest, AFullListReplacesTheWeakestTeacherOnlineOnlyByAStrongerOne) {
    FillList();
    SI32 result = 0;
    // level 30 ties with the weakest: the list stays full
    EXPECT_EQ(Add(60, 160, 30, &result), 0);
    EXPECT_EQ(result, FATHERLIST_FULL);
    EXPECT_TRUE(list->Contains(120));

    // a teacher below everyone who logged out is never the one replaced
    list->Remove(110);
    // Level 5 is far below the 30 of teacher 20, so this entry would be the first to go if
    // characters who are offline counted.
    chars.Login(10, 110, 5);
    EXPECT_EQ(Add(10, 110, 5, &result), 1);  // takes the freed entry 10
    chars.Logout(10);
    // Teacher 10 is offline, which leaves level 30 as the weakest online; 31 beats it and takes
    // over index 19.
    EXPECT_EQ(Add(61, 161, 31, &result), 1);
    EXPECT_FALSE(list->Contains(120));  // teacher 20 (level 30) went, not teacher 10
    EXPECT_TRUE(list->Contains(110));
    EXPECT_EQ(list->GetTeacher(19)->siValue2, 161);

    // the level compared is the character's now, not the one listed
    chars.Login(5, 105, 1);
    // Teacher 5 was listed at level 55 but now stands at 1, so a newcomer of level 2 is strong
    // enough.
    EXPECT_EQ(Add(62, 162, 2, &result), 1);
    EXPECT_FALSE(list->Contains(105));
    // an id reused by another person does not stand for the teacher who left it
    chars.Login(10, 999, 1);
    result = 0;
    // The weakest teacher really online is now 162 with level 2, and 2 against 2 is a tie, so the
    // list stays full. Matching by id alone would find level 1 at id 10 and wrongly drop teacher
    // 110.
    EXPECT_EQ(Add(63, 163, 2, &result), 0);  // level 1 at id 10 would be replaced
    EXPECT_EQ(result, FATHERLIST_FULL);
    EXPECT_TRUE(list->Contains(110));
}

TEST_F(FatherListTest, FlagsFollowTheTeachersCharacters) {
    SI32 result = 0;
    // The flag is set on the character only; the entry added below receives it through
    // RefreshFlags.
    chars.Login(3, 300, 40).clBI.uiAngel = 1;
    sTwoNames e = Entry(3, 300, 40);
    ASSERT_EQ(list->Add(&e, &result, &chars), 1);
    ASSERT_EQ(Add(4, 400, 40, &result), 1);
    list->RefreshFlags(&chars);
    EXPECT_EQ(list->GetTeacher(0)->uiValue5, 1);
    EXPECT_EQ(list->GetTeacher(1)->uiValue5, 0);
    // A teacher who is offline loses the flag at the next refresh but keeps the place in the list.
    chars.Logout(3);
    list->RefreshFlags(&chars);
    EXPECT_EQ(list->GetTeacher(0)->uiValue5, 0);
}

TEST_F(FatherListTest, ReceivedEntries) {
    EXPECT_STREQ(list->GetReceived(0)->clPerson.GetName(), "NOPERSONNAME");
    EXPECT_EQ(list->siSelection, -1);
    EXPECT_EQ(list->uiChanged, 0);
    sPersonIdName2 r;
    sPersonIdName person;
    person.Set(0, "Zero");
    r.Set(&person, 1, "t");
    EXPECT_FALSE(list->AddReceived(&r));
    for (SI32 i = 1; i <= MAX_FATHER_LIST; ++i) {
        person.Set(i, std::string("T").append(std::to_string(i)).c_str());
        r.Set(&person, 1, "t");
        ASSERT_TRUE(list->AddReceived(&r)) << i;
        ASSERT_FALSE(list->AddReceived(&r)) << i;  // already present
    }
    person.Set(51, "T51");
    r.Set(&person, 1, "t");
    // The list already holds MAX_FATHER_LIST entries, so this new person is refused for want of
    // room, not as a repeat.
    EXPECT_FALSE(list->AddReceived(&r));
    EXPECT_STREQ(list->FindReceived(7), "T7");
    EXPECT_EQ(list->FindReceived(51), nullptr);
    EXPECT_EQ(list->FindReceived(0), nullptr);
    list->ClearReceived();
    EXPECT_EQ(list->FindReceived(7), nullptr);
    // The record still holds person 51, refused above while the list was full, and now fits.
    EXPECT_TRUE(list->AddReceived(&r));
}

TEST_F(FatherListTest, SortByValueOrdersDescendingWithTiesToTheLowerIndex) {
    SI32 values[MAX_FATHER_LIST];
    for (SI32& v : values) v = -1;
    values[3] = 5;
    values[7] = 9;
    values[1] = 5;
    values[40] = 0;
    list->SortByValue(values);
    // Value 9 at index 7 comes first, then the two fives at 1 and 3 with the lower index ahead,
    // then 0 at index 40. A value of 0 is still ranked; the entries of -1 are left out and their
    // places read -1.
    const SI32 want[] = {7, 1, 3, 40};
    for (SI32 i = 0; i < 4; ++i) EXPECT_EQ(list->GetOrder(i), want[i]) << i;
    for (SI32 i = 4; i < MAX_FATHER_LIST; ++i) EXPECT_EQ(list->GetOrder(i), -1) << i;
}
