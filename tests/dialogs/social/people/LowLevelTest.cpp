// The low-level list: the request on opening with the move to the right, the rows by level within
// a second of the answer, Talk to the chosen row only while its entry is there, and the toggle.
#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/TupleRecords.h"
#include "dialogs/social/people/CNLowLevelDlg.h"
#include "interface/CListBox.h"
#include "tests/dialogs/social/people/PeopleFixture.h"

namespace {

// One entry of the list's answer. A person of 0 marks an empty entry, whatever its name and level
// say.
struct sEntry {
    SI32 person;
    const char* name;
    SI16 level;
};

class LowLevelTest : public peopletest::PeopleFixture {
protected:
    CNLowLevelDlg* List() { return dynamic_cast<CNLowLevelDlg*>(client->GetDialog(CNLowLevelDlg::kIndex)); }
    // CreateInterface works as a toggle, so this must be called only while the list is closed.
    void Open() {
        client->CreateInterface(CNLowLevelDlg::kIndex, false);
        ASSERT_NE(List(), nullptr);
    }
    // The answer 7613 as its handler hands it on.
    void Answer(const std::vector<sEntry>& entries) {
        // The whole table of kEntries is handed over however few entries a test gives. More than
        // kEntries would write past its end.
        sPersonIdName2 body[CNLowLevelDlg::kEntries];
        for (size_t i = 0; i < entries.size(); ++i) {
            body[i].clPerson.Set(entries[i].person, entries[i].name);
            body[i].siValue = entries[i].level;
        }
        // Looks the dialog up without building it, so the list must already be open.
        auto* list = client->GetDialogAs<CNLowLevelDlg>(CNLowLevelDlg::kIndex);
        ASSERT_NE(list, nullptr);
        list->SetList(reinterpret_cast<const UI8*>(body), sizeof body);
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        CListBox* list = List()->GetList();
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.push_back(std::string(list->GetText(r, 0)) + " " + list->GetText(r, 1));
        return out;
    }
    // Rows are counted as displayed, after sorting, not in the order of the answer.
    void Choose(SI16 row) {
        ASSERT_TRUE(List()->GetList()->SetSelectIndex(row));
        List()->OnEvent(24, CNLowLevelDlg::ID_LIST);
    }
};

TEST_F(LowLevelTest, OpeningAsksForTheListWithTheOwnUniqueAndMovesRight) {
    // A unique of 0 would let the comparison below pass on a field that was never filled.
    ASSERT_NE(me->GetCharUnique(), 0);
    Open();
    // 7 bytes: the 5-byte header and the 16-bit unique.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"7612/7"}));
    SI16 unique = 0;
    std::memcpy(&unique, client->sent[0].data() + kPacketHeaderSize, sizeof unique);
    EXPECT_EQ(unique, me->GetCharUnique());
    EXPECT_EQ(List()->m_siX, 100 + CNLowLevelDlg::kShiftX);  // the layout places it at 100

    client->CreateInterface(CNLowLevelDlg::kIndex, false);  // opened again: closed
    DeletePass();
    EXPECT_EQ(List(), nullptr);
}

TEST_F(LowLevelTest, RowsFollowTheLevelsHighestFirstEqualOnesInEntryOrderWithoutEmptyEntries) {
    Open();
    // Ghost has the highest level but person 0, so it is left out rather than listed first. Ann
    // and Cid share level 12 and keep their entry order.
    Answer({{1, "Ann", 12}, {2, "Bea", 5}, {3, "Cid", 12}, {0, "Ghost", 30}, {5, "Dan", 19}});
    EXPECT_TRUE(Rows().empty());  // rebuilt by the next action pass
    List()->Action();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Dan 19", "Ann 12", "Cid 12", "Bea 5"}));
    // Five entries went in and four are listed, so the fifth place of the order holds -1.
    EXPECT_EQ(List()->GetOrder(4), -1);
    EXPECT_STREQ(List()->FindName(3), "Cid");
    // Person 0 finds nothing, although the entry with that number carries a name.
    EXPECT_EQ(List()->FindName(0), nullptr);
    EXPECT_EQ(List()->FindName(9), nullptr);
}

TEST_F(LowLevelTest, TalkWhispersToTheChosenRowAndReportsItsQuestConditionUntilAnUpdate) {
    Open();
    Answer({{1, "Ann", 12}, {5, "Dan", 19}});
    List()->Action();
    // Drops the request sent on opening, so that only Talk's messages are checked.
    client->sent.clear();
    List()->OnEvent(0, CNLowLevelDlg::ID_TALK);  // no row chosen
    EXPECT_TRUE(client->sent.empty());

    // Dan with level 19 is row 0, so row 1 is Ann, and the whisper must carry person 1.
    Choose(1);
    List()->OnEvent(0, CNLowLevelDlg::ID_TALK);
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_OPENWHISPER}));
    SI32 person = 0;
    std::memcpy(&person, client->sent[0].data() + kPacketHeaderSize, sizeof person);
    EXPECT_EQ(person, 1);
    EXPECT_EQ(reports, (std::vector<SI32>{166}));

    client->sent.clear();
    List()->OnEvent(0, CNLowLevelDlg::ID_UPDATE);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"7612/7"}));
    EXPECT_EQ(Rows().size(), 2u);  // the rows wait for the answer
    client->sent.clear();
    // The update dropped the entries while the old rows stay visible. Talk finds no entry for the
    // chosen row, so it neither sends nor reports.
    List()->OnEvent(0, CNLowLevelDlg::ID_TALK);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(LowLevelTest, TheAnswerReachesTheOpenListOnlyThroughItsHandler) {
    testsupport::MsgBuilder answer(GAMEMSG_RESPONSE_LOWLEVELLIST);
    // One entry takes 4 + 20 + 2 + 22 = 48 bytes. With 19 empty ones the answer has 20 entries.
    answer.I32(4).Text("Eve", 20).I16(9).Zeros(22).Zeros(48 * 19);
    Dispatch(answer);  // no list open: nothing is built
    EXPECT_EQ(List(), nullptr);
    Open();
    Dispatch(answer);
    List()->Action();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Eve 9"}));
}

}  // namespace
