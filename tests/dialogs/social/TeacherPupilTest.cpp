// The pupil window and the teacher window: opening with their requests, explanation and quest
// reports, the two lists and their orders, the own teacher line, the questions and what their
// answers send.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/records/TupleRecords.h"
#include "dialogs/social/masters/CNChildDlg.h"
#include "dialogs/social/masters/CNFatherDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/MastersFixture.h"

namespace {

// The text colour the teacher buttons have while they are disabled; once enabled they are expected
// to have colour 0.
constexpr UI32 kLightGrey = InterfaceRGB(225, 225, 225);
// The own character's unique as the list requests and the register request carry it. The withdraw
// request carries 0 in the same place.
constexpr SI32 kOwnUnique = 100;

class TeacherPupilTest : public socialtest::MastersFixture {
protected:
    CNChildDlg* Pupil() { return Dlg<CNChildDlg>(CNChildDlg::kIndex); }
    CNFatherDlg* Teacher() { return Dlg<CNFatherDlg>(CNFatherDlg::kIndex); }
    // Writes the teacher straight into the player's record without telling any window, so an open
    // pupil window shows the change only after its next Action(). The name must be shorter than
    // szName to keep its terminator.
    void SetOwnTeacher(SI32 id, const char* name) {
        Person().clBI.clTeacher.siPersonID = id;
        std::memset(Person().clBI.clTeacher.szName, 0, sizeof Person().clBI.clTeacher.szName);
        std::strncpy(Person().clBI.clTeacher.szName, name, sizeof Person().clBI.clTeacher.szName);
    }
    // Each offer has the same 40 and 3, so the tests can tell offers apart only by ids, name and
    // mark. The 40 comes back as the text of list column 1 and the mark as "marked" in column 3.
    static sTwoNames Offer(SI32 unique, SI32 person, const char* name, bool marked) {
        sTwoNames t;
        t.Set(unique, person, 40, 3, marked ? 1 : 0, "acct", name);
        return t;
    }
    // The copy is cut at the size of szName and adds no terminator of its own: a shorter name ends
    // at the zeros set before, while a name that fills the field stays unterminated. The invite
    // test depends on that second case.
    static sPersonIdName2 PupilRecord(SI32 id, const char* name, SI16 level) {
        sPersonIdName2 p;
        p.clPerson.siPersonID = id;
        std::memset(p.clPerson.szName, 0, sizeof p.clPerson.szName);
        std::memcpy(p.clPerson.szName, name, std::min(std::strlen(name), sizeof p.clPerson.szName));
        p.siValue = level;
        return p;
    }
    // Reads one column from the top row down, so the order of an expected vector is the order of
    // the rows on screen.
    static std::vector<std::string> Column(const CListBox* list, SI16 column) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, column));
        return out;
    }
    // Plays the box's part by calling the owner's RetMsgBox with the number and data the box was
    // given. A failed ASSERT here leaves only this helper, and the calling test runs on.
    void AnswerBox(CDialogController* owner, bool ok) {
        CMsgBoxDlg* box = Box();
        ASSERT_NE(box, nullptr);
        // Copied out first, so the bytes stay valid through the call even if the owner's handler
        // changes or closes the box.
        std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());
        owner->RetMsgBox(ok, box->GetRequest().siMsgNumber, data.data(), static_cast<SI16>(data.size()));
    }
    // Event 24 carries only the list's id and no row, so the selection has to be in the list
    // before the event is sent. A dialog of neither type gets the selection but no event.
    void SelectRow(CDialogController* dialog, CListBox* list, SI16 id, SI16 row) {
        list->SetSelectIndex(row);
        if (auto* pupil = dynamic_cast<CNChildDlg*>(dialog)) pupil->OnEvent(24, id);
        if (auto* teacher = dynamic_cast<CNFatherDlg*>(dialog)) teacher->OnEvent(24, id);
    }
    // Pupils as the answer 208 gives them to the teacher window.
    void GivePupils(const std::vector<sPersonIdName2>& pupils) {
        for (const sPersonIdName2& pupil : pupils) Teacher()->AddPupil(pupil);
        // Marks the rows as out of date; the tests then call Action(), which fills the list box.
        // Reading rows before that would show the old list.
        Teacher()->MarkListChanged();
    }
};

TEST_F(TeacherPupilTest, ASecondOpenClosesEitherWindowAndTheyKeepTheirOwnIds) {
    // The same create call opens a closed window and closes an open one. The slot is checked only
    // after the delete pass has run.
    for (SI16 index : {CNChildDlg::kIndex, CNFatherDlg::kIndex}) {
        client->CreateInterface(index, false);
        ASSERT_NE(client->GetDialog(index), nullptr);
        EXPECT_EQ(client->GetDialog(index)->m_siDialogId, index);
        client->CreateInterface(index, false);
        DeletePass();
        EXPECT_EQ(client->GetDialog(index), nullptr);
    }
}

// ---- the pupil window ----

TEST_F(TeacherPupilTest, OpeningThePupilWindowAsksForTeachersAndExplainsTheLevels) {
    // The first number follows the edition, 50 in Korea and 20 in Japan, the same levels at which
    // the teacher window adds its second report. The second number is 20 in both.
    struct sCase {
        UI32 area;
        const char* explanation;
    };
    for (const sCase& c : {sCase{ConstServiceArea_Korea, "Hero 50 20"}, sCase{ConstServiceArea_Japan, "Hero 20 20"}}) {
        client->uiServiceArea = c.area;
        client->sent.clear();
        reports.clear();
        // On the second round this removes the window built for the first area, so that Pupil()
        // builds one under the new area and its opening request and report happen again.
        client->DestroyInterface(client->GetDialog(CNChildDlg::kIndex));
        EXPECT_STREQ(Pupil()->GetExplanation()->GetText(), c.explanation);
        // Five bytes of packet header and the two bytes of the own unique.
        ASSERT_EQ(SentSizes(), (std::vector<size_t>{7}));
        EXPECT_EQ(SentTypes()[0], GAMEMSG_REQUEST_TEACHERLIST);
        EXPECT_EQ(Body<SI16>(0), kOwnUnique);
        EXPECT_EQ(reports, (std::vector<SI32>{177}));
    }
}

TEST_F(TeacherPupilTest, MarkedTeachersListFirstEachGroupInReceivedOrder) {
    // The block has its full number of records even though only four are filled, because
    // SetTeacherList refuses a shorter one.
    std::vector<sTwoNames> list(kTeacherListEntries);
    list[0] = Offer(1, 11, "Ann", false);
    list[1] = Offer(2, 12, "Bob", true);
    list[3] = Offer(3, 13, "Cid", false);  // record 2 is empty
    list[4] = Offer(4, 14, "Dee", true);
    ASSERT_NE(Pupil(), nullptr);
    Pupil()->SetTeacherList(reinterpret_cast<const UI8*>(list.data()), list.size() * sizeof(sTwoNames));
    EXPECT_EQ(Pupil()->GetList()->GetRowCount(), 0);  // the next tick fills it
    Pupil()->Action();
    // Received as Ann, Bob, Cid, Dee with Bob and Dee marked: the marked pair moves to the front,
    // and within each group the received order stays. The empty record makes no row.
    EXPECT_EQ(Column(Pupil()->GetList(), 0), (std::vector<std::string>{"Bob", "Dee", "Ann", "Cid"}));
    EXPECT_EQ(Column(Pupil()->GetList(), 1), (std::vector<std::string>{"40", "40", "40", "40"}));
    // a block short of the fifty records leaves the list as it was
    std::vector<sTwoNames> shorter(kTeacherListEntries);
    shorter[0] = Offer(5, 15, "Eve", false);
    // One byte less than the whole block is enough for a refusal. Eve must not turn up after the
    // next tick, so nothing of the refused block may be taken over.
    EXPECT_FALSE(Pupil()->SetTeacherList(reinterpret_cast<const UI8*>(shorter.data()),
                                         shorter.size() * sizeof(sTwoNames) - 1));
    Pupil()->Action();
    EXPECT_EQ(Column(Pupil()->GetList(), 0), (std::vector<std::string>{"Bob", "Dee", "Ann", "Cid"}));
    EXPECT_EQ(Column(Pupil()->GetList(), 3), (std::vector<std::string>{"marked", "marked", "", ""}));
    // The records themselves are in the sorted order, so a selected row number can be used
    // directly as a record index. Row 1 is Dee, person 14, although she arrived as record 4.
    EXPECT_EQ(Pupil()->GetTeacher(1).siValue2, 14);  // row r shows record r
}

TEST_F(TeacherPupilTest, GainingATeacherShowsItOnTheNextTickAndEnablesItsButtons) {
    CNChildDlg* pupil = Pupil();
    EXPECT_TRUE(pupil->m_bActionTimer);  // a tick a second
    EXPECT_EQ(pupil->m_uiActionInterval, 1000u);
    // The teacher line and the two buttons are brought up to date by the tick, so it has to run
    // once before they are checked.
    pupil->Action();
    EXPECT_STREQ(pupil->GetTeacherLine()->GetText(), "t3152");
    for (SI16 id : {CNChildDlg::ID_TEACHER_WHISPER, CNChildDlg::ID_TEACHER_PAGE}) {
        EXPECT_FALSE(pupil->GetButton(id)->IsEnabled());
        EXPECT_EQ(pupil->GetButton(id)->m_uiTextColor, kLightGrey);
    }
    // Calling OnEvent directly goes past the disabled buttons, which shows that the handlers check
    // for a teacher themselves and answer with a notice.
    pupil->OnEvent(0, CNChildDlg::ID_TEACHER_WHISPER);
    pupil->OnEvent(0, CNChildDlg::ID_TEACHER_PAGE);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t3140/t3141", "t3140/t3142"}));
    // The only message is the list request from opening the window; the two refused clicks added
    // none.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_TEACHERLIST}));

    SetOwnTeacher(77, "Master");
    // No message announces the new teacher. The tick reads the player's record again and changes
    // line, buttons and colours from it.
    pupil->Action();
    EXPECT_STREQ(pupil->GetTeacherLine()->GetText(), "teacher Master");
    for (SI16 id : {CNChildDlg::ID_TEACHER_WHISPER, CNChildDlg::ID_TEACHER_PAGE}) {
        EXPECT_TRUE(pupil->GetButton(id)->IsEnabled());
        EXPECT_EQ(pupil->GetButton(id)->m_uiTextColor, 0u);
    }
}

TEST_F(TeacherPupilTest, TakingATeacherAsksThenSendsTheFlagOfTheEdition) {
    // The own teacher is person 12, who is also offered as the second record. With no offer marked
    // the received order stays, so he is in row 1.
    SetOwnTeacher(12, "Bob");
    std::vector<sTwoNames> list(kTeacherListEntries);
    list[0] = Offer(1, 11, "Ann", false);
    list[1] = Offer(2, 12, "Bob", false);
    CNChildDlg* pupil = Pupil();
    pupil->SetTeacherList(reinterpret_cast<const UI8*>(list.data()), list.size() * sizeof(sTwoNames));
    pupil->Action();
    client->sent.clear();

    SelectRow(pupil, pupil->GetList(), CNChildDlg::ID_LIST, 1);
    pupil->OnEvent(0, CNChildDlg::ID_TAKE);  // the own teacher again
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t3145/t3146"}));
    // The refusal comes before the question, so no box is opened for the teacher the player
    // already has.
    EXPECT_EQ(Box(), nullptr);

    struct sCase {
        UI32 area;
        UI8 flag;
    };
    // The same window serves both rounds, so the flag follows the area in force while the teacher
    // is being taken, not the one the window was opened under.
    for (const sCase& c : {sCase{ConstServiceArea_Korea, 1}, sCase{ConstServiceArea_Japan, 0}}) {
        client->uiServiceArea = c.area;
        client->sent.clear();
        reports.clear();
        SelectRow(pupil, pupil->GetList(), CNChildDlg::ID_LIST, 0);
        pupil->OnEvent(0, CNChildDlg::ID_TAKE);
        ASSERT_NE(Box(), nullptr);
        EXPECT_STREQ(Box()->GetRequest().szTitle, "t3143");  // has a teacher already
        // The box carries the four bytes of the chosen person's id. RetMsgBox gets them back with
        // the answer and takes the person to send from them.
        EXPECT_EQ(Box()->GetDataLength(), 4);
        AnswerBox(pupil, true);
        // Five bytes of header and the eight of sMsgSetTeacher.
        ASSERT_EQ(SentSizes(), (std::vector<size_t>{13}));
        const auto take = Body<sMsgSetTeacher>(0);
        EXPECT_EQ(take.siPersonID, 11);
        EXPECT_EQ(take.uiFlag, c.flag);
        EXPECT_EQ(reports, (std::vector<SI32>{189}));
    }

    // an answer without the whole person id, or cancelled, sends nothing
    client->sent.clear();
    // Two bytes that would read as 11 if they were widened. The handler has to check the length
    // against a whole id before it reads one.
    UI8 shortData[2] = {11, 0};
    pupil->RetMsgBox(true, 0, shortData, sizeof shortData);
    pupil->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(TeacherPupilTest, WhisperingWithoutASelectedTeacherIsRefused) {
    // The window is freshly opened and no row was selected, so the click ends in a notice.
    Pupil()->OnEvent(0, CNChildDlg::ID_WHISPER);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t3149/t3150"}));
}

// ---- the teacher window ----

TEST_F(TeacherPupilTest, OpeningTheTeacherWindowAsksForPupilsAndReportsTheTeacherLevel) {
    struct sCase {
        UI32 area;
        SI32 level;
        std::vector<SI32> reported;
    };
    // Each edition is tried at its teacher level and one below: 50 and 49 in Korea, 20 and 19 in
    // Japan. Report 177 comes in all four cases, and 189 only when the level is reached.
    const sCase cases[] = {{ConstServiceArea_Korea, 50, {177, 189}},
                           {ConstServiceArea_Korea, 49, {177}},
                           {ConstServiceArea_Japan, 20, {177, 189}},
                           {ConstServiceArea_Japan, 19, {177}}};
    for (const sCase& c : cases) {
        client->uiServiceArea = c.area;
        // The level has to be set before Teacher() builds the window, because the reports are made
        // while it opens.
        SetLevel(c.level);
        client->sent.clear();
        reports.clear();
        client->DestroyInterface(client->GetDialog(CNFatherDlg::kIndex));
        ASSERT_NE(Teacher(), nullptr);
        ASSERT_EQ(SentSizes(), (std::vector<size_t>{7}));
        EXPECT_EQ(SentTypes()[0], GAMEMSG_REQUEST_PUPILLIST);
        EXPECT_EQ(Body<SI16>(0), kOwnUnique);
        EXPECT_EQ(reports, c.reported) << c.area << " " << c.level;
    }
}

TEST_F(TeacherPupilTest, PupilsListByLevelWithTheAdultColumnOutsideJapan) {
    struct sCase {
        UI32 area;
        std::vector<std::string> adult;
    };
    // With levels 55, 55 and 30 the third column reads O, O, X in Korea. In Japan it stays empty
    // and the list has three columns instead of four.
    for (const sCase& c : {sCase{ConstServiceArea_Korea, {"O", "O", "X"}}, sCase{ConstServiceArea_Japan, {"", "", ""}}}) {
        client->uiServiceArea = c.area;
        client->DestroyInterface(client->GetDialog(CNFatherDlg::kIndex));
        CNFatherDlg* teacher = Teacher();
        GivePupils({PupilRecord(1, "Thirty", 30), PupilRecord(2, "First55", 55), PupilRecord(3, "Second55", 55)});
        teacher->Action();
        // Higher levels come first and equal levels keep the order they were added in: Thirty
        // arrives first but ends last, and First55 stays ahead of Second55.
        EXPECT_EQ(Column(teacher->GetList(), 0), (std::vector<std::string>{"First55", "Second55", "Thirty"}));
        EXPECT_EQ(Column(teacher->GetList(), 1), (std::vector<std::string>{"55", "55", "30"}));
        EXPECT_EQ(Column(teacher->GetList(), 2), c.adult);
        EXPECT_EQ(teacher->GetList()->GetColumnCount(), c.area == ConstServiceArea_Japan ? 3 : 4);
    }
}

TEST_F(TeacherPupilTest, APupilIsListedOnceAndNoMoreThanFiftyAreKept) {
    CNFatherDlg* teacher = Teacher();
    GivePupils({PupilRecord(5, "Twice", 40)});
    // Person 5 is already listed and person 0 counts as nobody, so neither adds a row.
    GivePupils({PupilRecord(5, "Twice", 40), PupilRecord(0, "Nobody", 40)});
    teacher->Action();
    EXPECT_EQ(teacher->GetList()->GetRowCount(), 1);

    // Ids 6 to 54 are 49 pupils, which with person 5 fill the fifty places. The next one is
    // refused by the return value, and the list stays at fifty rows.
    for (SI32 id = 6; id < 55; ++id) EXPECT_TRUE(teacher->AddPupil(PupilRecord(id, "P", 30))) << id;
    EXPECT_FALSE(teacher->AddPupil(PupilRecord(99, "Extra", 30)));
    teacher->MarkListChanged();
    teacher->Action();
    EXPECT_EQ(teacher->GetList()->GetRowCount(), 50);
}

TEST_F(TeacherPupilTest, RegisterAndWithdrawSendTheOwnUniqueOrZero) {
    CNFatherDlg* teacher = Teacher();
    client->sent.clear();
    teacher->OnEvent(0, CNFatherDlg::ID_REGISTER);
    teacher->OnEvent(0, CNFatherDlg::ID_WITHDRAW);
    // Both buttons send the same message type; only the body tells them apart, the own unique to
    // register and 0 to withdraw.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_TEACHERREGISTER, GAMEMSG_REQUEST_TEACHERREGISTER}));
    EXPECT_EQ(SentSizes(), (std::vector<size_t>{7, 7}));
    EXPECT_EQ(Body<SI16>(0), kOwnUnique);
    EXPECT_EQ(Body<SI16>(1), 0);
}

TEST_F(TeacherPupilTest, RemovingAPupilAsksFirstAndInJapanTheButtonCloses) {
    CNFatherDlg* teacher = Teacher();
    // Ann's level 60 puts her in row 0 and Bob's 30 puts him in row 1, the reverse of the order
    // they were given in.
    GivePupils({PupilRecord(31, "Bob", 30), PupilRecord(32, "Ann", 60)});
    teacher->Action();
    client->sent.clear();
    teacher->OnEvent(0, CNFatherDlg::ID_REMOVE);  // nobody selected
    EXPECT_EQ(Box(), nullptr);

    SelectRow(teacher, teacher->GetList(), CNFatherDlg::ID_LIST, 1);
    teacher->OnEvent(0, CNFatherDlg::ID_REMOVE);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t6862");
    EXPECT_STREQ(Box()->GetRequest().szText, "remove Bob?");
    // The pupil asked about is kept in the window itself until the answer comes, not in the box's
    // data as with taking a teacher.
    EXPECT_EQ(teacher->GetPendingPupil(), 31);
    AnswerBox(teacher, true);
    ASSERT_EQ(SentSizes(), (std::vector<size_t>{9}));
    EXPECT_EQ(SentTypes()[0], GAMEMSG_REQUEST_REMOVEPUPIL);
    // The message is five bytes of header and the four of the kept person id.
    EXPECT_EQ(Body<SI32>(0), 31);
    EXPECT_EQ(teacher->GetPendingPupil(), 0);
    // The first answer cleared the kept pupil, so a second yes for the same question finds 0 and
    // sends nothing.
    teacher->RetMsgBox(true, CNFatherDlg::kRemoveQuestion, nullptr, 0);  // nothing pending any more
    EXPECT_EQ(client->sent.size(), 1u);

    client->uiServiceArea = ConstServiceArea_Japan;
    client->sent.clear();
    // The same button id now closes the window: Bob is neither asked about nor removed.
    teacher->OnEvent(0, CNFatherDlg::ID_REMOVE);
    DeletePass();
    EXPECT_EQ(client->GetDialog(CNFatherDlg::kIndex), nullptr);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(TeacherPupilTest, InvitingAPupilNamesTheHomeVillageAndSendsAtMostNineteenCharacters) {
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    // The village must exist under id 3, because the question's text looks up the home village's
    // name there.
    villages->AddVillage(3, "Oakvale", 10, 10, 0, 0, false, false);
    // Switch 149 makes the invite button visible, while the home village decides whether it is
    // enabled. Both are needed before a pupil can be invited.
    client->SetCountrySwitch(149, true);
    CNFatherDlg* teacher = Teacher();
    EXPECT_FALSE(teacher->GetButton(CNFatherDlg::ID_INVITE)->IsEnabled());  // no home village
    // The window is built anew so that the button's state is worked out with the home village in
    // place.
    client->DestroyInterface(teacher);
    Person().clBI.siHomeVillage = 3;
    teacher = Teacher();
    EXPECT_TRUE(teacher->GetButton(CNFatherDlg::ID_INVITE)->IsEnabled());
    const std::string longName = "ABCDEFGHIJKLMNOPQRST";  // twenty characters, no terminator
    GivePupils({PupilRecord(40, longName.c_str(), 30)});
    teacher->Action();
    client->sent.clear();
    SelectRow(teacher, teacher->GetList(), CNFatherDlg::ID_LIST, 0);
    teacher->OnEvent(0, CNFatherDlg::ID_INVITE);
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t5614");
    // The question shows all twenty characters, so the unterminated name has to be read no further
    // than its field.
    EXPECT_EQ(std::string(Box()->GetRequest().szText), longName + " to Oakvale");
    AnswerBox(teacher, true);
    // Five bytes of header and a twenty-byte name field.
    ASSERT_EQ(SentSizes(), (std::vector<size_t>{25}));
    EXPECT_EQ(SentTypes()[0], GAMEMSG_REQUEST_INVITERESIDENT);
    const auto invite = Body<sName20>(0);
    // The last byte of the sent field is kept for the terminator, so the name loses its final T on
    // the way.
    EXPECT_EQ(std::string(invite.szName), longName.substr(0, 19));
    client->SetCountrySwitch(149, false);
}

TEST_F(TeacherPupilTest, WithoutSwitch149TheInviteButtonIsHidden) {
    // This test does not set the switch, and with it off the button is not shown at all, whatever
    // the home village is.
    EXPECT_FALSE(Teacher()->GetButton(CNFatherDlg::ID_INVITE)->IsShown());
}

}  // namespace
