// The city-hall window: its tabs, boxes and post titles; the residency tab; the resident list; the
// post appointment and residency admission dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NotBuilt.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/Msg1100CityHall.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallGuardianDlgs.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CNResidentListDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/government/CityHallLayouts.h"
#include "tests/dialogs/government/CityHallFixture.h"
#include "tests/dialogs/government/GovernmentFixture.h"
#include "common/records/DialogIndexCore.h"

namespace governmenttest {
namespace {


// ---- the window ----

TEST_F(CityHall, TheTabsStandInTwoLinesPerRowWithTheirWidths) {
    // One row of expectations per setting. The sizes of the two width lists also give the number
    // of tabs, because the loop below asks for one tab past the end and expects null.
    struct sCase {
        bool china, donate;
        std::vector<SI32> user, chief;  // widths per tab
    };
    // With the donation switch off, the user's row loses its sixth tab, the 100-wide one, and has
    // five. The chief keeps seven tabs in both cases. The third and fourth change from 60 and 90
    // to 50 and 100, so the first line still adds up to 270.
    const sCase cases[] = {
        {false, true, {80, 80, 80, 80, 160, 100}, {60, 60, 60, 90, 90, 90, 90}},
        {true, false, {80, 80, 80, 80, 160}, {60, 60, 50, 100, 90, 90, 90}},
    };
    for (const sCase& c : cases) {
        // Both settings are made before Open, and the window is closed again at the end of each
        // case, so that the next one is built under its own settings.
        client->uiServiceArea = c.china ? 2 : 8;
        client->SetCountrySwitch(Switch_DonateDlg, c.donate);
        CNCityhallDlg* w = Open();
        ASSERT_NE(w, nullptr);
        for (SI32 chief : {0, 1}) {
            const auto& widths = chief ? c.chief : c.user;
            // The chief's row breaks after four tabs, the user's after three. At the break x goes
            // back to 5 and y moves down 16. For the user in the first case, tab 2 stands at 165,
            // 96, tab 3 at 5, 112 and tab 4 at 85, 112.
            const size_t firstLine = chief ? 4 : 3;
            SI32 x = 5;
            for (size_t n = 0; n < widths.size(); ++n) {
                if (n == firstLine) x = 5;
                CButton* b = w->GetTabButton(static_cast<SI32>(n), chief);
                ASSERT_NE(b, nullptr) << chief << n;
                EXPECT_EQ(b->m_siWidth, widths[n]) << chief << n;
                EXPECT_EQ(b->m_siX, x) << chief << n;
                EXPECT_EQ(b->m_siY, (n < firstLine ? 6 : 7) * 16) << chief << n;
                x += widths[n];
            }
            // One index past the last tab must give null, which catches a tab too many, such as a
            // donation tab left in while its switch is off.
            EXPECT_EQ(w->GetTabButton(static_cast<SI32>(widths.size()), chief), nullptr);
        }
        EXPECT_EQ(w->GetShownPage(), w->GetPage(0, 0));
        EXPECT_EQ(w->m_uiActionInterval, 200u);
        EXPECT_TRUE(w->m_bActionTimer);
        ClearSent();
        // Box 31 belongs to the donation page. OK with null data of length 0 counts as an empty
        // amount and brings one notice. With the switch off the same call must pass without a
        // notice.
        w->RetMsgBox(true, 31, nullptr, 0);  // the donation tab refuses an empty amount
        EXPECT_EQ(Notices().size(), c.donate ? 1u : 0u);
        // Asking for a dialog that is already open closes it. The test looks for the window only
        // after EndPass, and the next case needs it gone, or its Open would meet the old one.
        client->CreateInterface(CNCityhallDlg::kIndex, false);
        EndPass();
        ASSERT_EQ(Window(), nullptr);
    }
}

TEST_F(CityHall, TheTutorialVillageLeavesTheChiefOnlyItsFirstTab) {
    client->SetCountrySwitch(Switch_DonateDlg, true);
    client->SetCountrySwitch(Switch_TutorialVillage, true);
    CNCityhallDlg* w = Open();
    ASSERT_EQ(hall->siOpenVillage, 1);
    // The user's side keeps tabs 0, 1 and 3 here, while the chief's side keeps tab 0 alone. All
    // tabs still exist, since they are asked for by the same numbers, but the others are disabled.
    for (SI32 n = 0; n < 6; ++n) EXPECT_EQ(w->GetTabButton(n, 0)->IsEnabled(), n != 2 && n != 4 && n != 5) << n;
    for (SI32 n = 0; n < 7; ++n) EXPECT_EQ(w->GetTabButton(n, 1)->IsEnabled(), n == 0) << n;
    EXPECT_EQ(Explain(w), "t1610");
}

TEST_F(CityHall, EachBoxNumberReachesItsPageOnce) {
    client->SetCountrySwitch(Switch_DonateDlg, true);
    CNCityhallDlg* w = Open();
    // each box number reaches the page that asked: what it sends tells which page took it
    SI32 kind = 7;
    UI8* data = reinterpret_cast<UI8*>(&kind);
    const struct {
        SI16 number;
        std::vector<UI8> sent;
    } routes[] = {
        {21, MsgBuilder(1115).I16(1).Zeros(2).I32(7).Bytes()},
        {25, MsgBuilder(1117).I16(4).Zeros(2).I32(0).Bytes()},
        {30, MsgBuilder(5135).I32(1).I32(7).Bytes()},
    };
    for (const auto& r : routes) {
        w->RetMsgBox(true, r.number, data, sizeof kind);
        // The whole list of sent messages is compared with a list of one, so an answer that
        // reached two pages, or was handled twice, fails here even if the first message is right.
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{r.sent}) << r.number;
        ClearSent();
    }
    EXPECT_EQ(w->PageOfBox(20), w->GetPage(CNCityhallDlg::CHIEF_EVENT, 1));
    // the meeting tab asks nothing of its own: its numbers reach it and do nothing
    ClearNotBuiltReached();
    // OK is given with null data, so a page that read the answer for these numbers would have
    // nothing to read.
    for (SI16 number : {0, 1, 26}) w->RetMsgBox(true, number, nullptr, 0);
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_EQ(w->PageOfBox(30), w->GetPage(CNCityhallDlg::CHIEF_CHIEF, 1));
    EXPECT_EQ(w->PageOfBox(31), w->GetPage(CNCityhallDlg::USER_DONATE, 0));
    EXPECT_EQ(w->PageOfBox(0), w->GetPage(CNCityhallDlg::USER_MEETING, 0));
    EXPECT_EQ(w->PageOfBox(1), w->GetPage(CNCityhallDlg::USER_MEETING, 0));
    EXPECT_EQ(w->PageOfBox(2), Resident());
    EXPECT_EQ(w->PageOfBox(3), Resident());
    EXPECT_TRUE(client->sent.empty());
}

// Stands in the village tree (190) and the meeting vote (201): built by Create only when asked to.
template <bool kBuild>
class SideDialog : public CDialogBase {
public:
    void Create() override {
        if (kBuild)
            CreateDialog(0, DIALOG_KIND_TOP, nullptr, &Ignore, "", "", 0, true, 9, 0, 0, 50, 50, true, false,
                         false, 0);
    }
    static void Ignore(CDialogController*, SI32, SI32, CControllerObj*) {}
};

// The two dialogs follow different rules. The tree is closed only if its window was built, whereas
// the vote is closed whenever the object exists, built or not.
TEST_F(CityHall, ClosingTakesTheVillageTreeWhenBuiltAndTheVoteWhenPresent) {
    enum eSide { kNone, kUnbuilt, kBuilt };
    struct sCase {
        eSide tree, vote;
        bool treeStays;
    };
    // In the middle case both objects exist without a window: the tree must survive and the vote
    // must go. In the last case neither exists, so treeStays is false because there is nothing to
    // stay, and closing must cope with both lookups giving null.
    const sCase cases[] = {{kBuilt, kBuilt, false}, {kUnbuilt, kUnbuilt, true}, {kNone, kNone, false}};
    for (const sCase& c : cases) {
        for (auto [index, side] : {std::pair{DLG_VILLAGETREE, c.tree}, std::pair{DLG_CITYHALLGENERALMEETING2, c.vote}}) {
            // Registering the class under the real index lets CreateInterface make the test's
            // dialog in place of the usual one. A null constructor makes no dialog, which gives
            // the kNone case. The assertion below confirms that an unbuilt dialog still counts as
            // present.
            DialogClasses().Set(index, {side == kBuilt     ? &Construct<SideDialog<true>>
                                        : side == kUnbuilt ? &Construct<SideDialog<false>>
                                                           : nullptr,
                                        nullptr, nullptr});
            client->CreateInterface(static_cast<SI16>(index), false);
            ASSERT_EQ(client->GetDialog(index) != nullptr, side != kNone) << index;
        }
        ASSERT_NE(Open(), nullptr);
        client->CreateInterface(CNCityhallDlg::kIndex, false);
        EndPass();
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(client->GetDialog(DLG_VILLAGETREE) != nullptr, c.treeStays) << c.tree;
        EXPECT_EQ(client->GetDialog(DLG_CITYHALLGENERALMEETING2), nullptr) << c.vote;
        // The unbuilt tree outlives its case by design. It is destroyed here because the next case
        // expects no tree at all.
        if (CDialogBase* tree = client->GetDialog(DLG_VILLAGETREE)) client->DestroyInterface(tree);
    }
}

TEST_F(CityHall, PostTitlesComeFromTheTextTable) {
    // The titles have to be filled in before the rows are read or searched.
    hall->FillRankTitles();
    struct sCase {
        SI32 rank;
        const char *name, *title, *explain;
    };
    for (const sCase& c : {sCase{5, "t5008", "t5024", "t5040"}, sCase{17, "t5360", "t5361", "t5362"},
                           sCase{18, "t9832", "t9835", "t9836"}}) {
        const sStrKindRow* row = hall->GetStrKindRow(c.rank);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->szName, c.name);
        EXPECT_STREQ(row->szSecondName, c.title);
        EXPECT_STREQ(row->szExplain, c.explain);
    }
    // Name and title are searched separately. Post 5 is found by title t5024 and by name t5008,
    // but its name given as a title finds nothing, and 0 is the answer for no match.
    EXPECT_EQ(hall->GetRankTypeByTitle("t5024"), 5);
    EXPECT_EQ(hall->GetRankTypeByName("t5008"), 5);
    EXPECT_EQ(hall->GetRankTypeByTitle("t5008"), 0);
}

// ---- the residency tab ----

TEST_F(CityHall, TheRankBoxListsTheVillagesPostsAndOnlyTheGuildInTheTutorialVillage) {
    Open();
    // The box shows titles, not names: t5361 is the second name of post 17 in the test above. The
    // order matters too, since later tests pick the guild as entry 0 and the horse market as entry
    // 1.
    EXPECT_EQ(Combo(dynamic_cast<CComboBox*>(Resident()->GetMapped(CNCityhallResidentDlg::MAP_RANK))),
              (std::vector<std::string>{"t5361", "t5028"}));
    client->CreateInterface(CNCityhallDlg::kIndex, false);
    EndPass();
    client->SetCountrySwitch(Switch_TutorialVillage, true);
    Open();
    EXPECT_EQ(Combo(dynamic_cast<CComboBox*>(Resident()->GetMapped(CNCityhallResidentDlg::MAP_RANK))),
              (std::vector<std::string>{"t5361"}));
}

TEST_F(CityHall, TheChiefsTermLastsTwoYearsWrappingInEightBits) {
    Open();
    CNCityhallResidentDlg* page = Resident();
    // The three controls are the chief's name, the first day of the term and the last, in that
    // order.
    auto texts = [page] {
        return std::vector<std::string>{page->GetControlText(0), page->GetControlText(1), page->GetControlText(2)};
    };
    page->ShowChief();
    EXPECT_EQ(texts(), (std::vector<std::string>{"t1561", "t1561", "t1561"}));
    std::strcpy(hall->szInfoName[0][1], "Boss");
    struct sCase {
        UI32 year;
        std::string begin, end;
    };
    // The end is the begin year plus two, kept in eight bits, with month and day unchanged. Year 3
    // gives 5, while 255 + 2 = 257 wraps to 1.
    for (const sCase& c : {sCase{3, "3.4.5", "5.4.5"}, sCase{255, "255.4.5", "1.4.5"}}) {
        cltDate d;
        d.uiYear = c.year, d.uiMonth = 4, d.uiDay = 5;
        hall->clOpenStrInfo.CityHall()->siChiefDate = static_cast<SI32>(d.GetWord());
        page->ShowChief();
        EXPECT_EQ(texts(), (std::vector<std::string>{"Boss", c.begin, c.end}));
    }
    // A chief whose name equals the text t1561 counts as no chief. The date from the last case is
    // still stored, yet both date controls must go back to t1561, so the name decides and not the
    // date.
    std::strcpy(hall->szInfoName[0][1], "t1561");
    page->ShowChief();
    EXPECT_EQ(texts(), (std::vector<std::string>{"t1561", "t1561", "t1561"}));
}

TEST_F(CityHall, TheResidencyRequestsAndTheirQuestions) {
    CNCityhallDlg* w = Open();
    CNCityhallResidentDlg* page = Resident();
    auto click = [page](SI32 map) { page->NotifyEvent(EVENT_BUTTON_CLICKED, page->GetMappedId(map), page->GetMapped(map)); };
    click(CNCityhallResidentDlg::MAP_RESIDENTAPPLY);
    EXPECT_EQ(Sent(), MsgBuilder(1125).I32(1).Bytes());
    // The sizes checked in these tests include five bytes ahead of the body: 5 + 4 = 9 here, 5 + 4
    // + 4 = 13 for the next request and 5 + 1 + 1 = 7 for a post application.
    EXPECT_EQ(Sent().size(), 9u);

    ClearSent();
    // Withdrawing is a two-step request. The click only shows a question, and the message leaves
    // when box 2 comes back with OK.
    click(CNCityhallResidentDlg::MAP_CANCEL_RESIDENTAPPLY);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_TRUE(client->sent.empty());
    w->RetMsgBox(false, 2, nullptr, 0);
    EXPECT_TRUE(client->sent.empty()) << "only OK sends";
    w->RetMsgBox(true, 2, nullptr, 0);
    EXPECT_EQ(Sent(), MsgBuilder(1128).I32(1).I32(4242).Bytes());
    EXPECT_EQ(Sent().size(), 13u);

    ClearSent();
    auto* rank = dynamic_cast<CComboBox*>(page->GetMapped(CNCityhallResidentDlg::MAP_RANK));
    click(CNCityhallResidentDlg::MAP_RANKAPPLY);
    EXPECT_TRUE(client->sent.empty()) << "no title picked";
    rank->SetCurSel(1, false);  // the horse market's post
    click(CNCityhallResidentDlg::MAP_RANKAPPLY);
    EXPECT_EQ(Sent(), MsgBuilder(1104).U8(RANKTYPE_HORSEMARKET).U8(1).Bytes());
    EXPECT_EQ(Sent().size(), 7u);
    ClearSent();
    // A title that belongs to no post is added and picked, so the lookup from title to post fails.
    // The page must then send nothing and explain why with t1600.
    sComboBoxItem unknown;
    unknown.Set(0, "nobody's post");
    rank->SetCurSel(rank->AddItem(&unknown), false);
    click(CNCityhallResidentDlg::MAP_RANKAPPLY);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Explain(w), "t1600");

    click(CNCityhallResidentDlg::MAP_CANCEL_RANKAPPLY);
    w->RetMsgBox(true, 3, nullptr, 0);
    EXPECT_EQ(Sent(), MsgBuilder(1105).I32(1).Bytes());
    EXPECT_EQ(Sent().size(), 9u);
}

TEST_F(CityHall, TheTutorialVillageTakesGuildApplicationsOfAngelsOnly) {
    client->SetCountrySwitch(Switch_TutorialVillage, true);
    Open();
    CNCityhallResidentDlg* page = Resident();
    auto* rank = dynamic_cast<CComboBox*>(page->GetMapped(CNCityhallResidentDlg::MAP_RANK));
    rank->SetCurSel(0, false);
    auto click = [page] {
        page->NotifyEvent(EVENT_BUTTON_CLICKED, page->GetMappedId(CNCityhallResidentDlg::MAP_RANKAPPLY), nullptr);
    };
    // The same entry is clicked twice and only the rank changes in between, so the refusal of the
    // first click can come from nothing but the player's rank.
    click();
    EXPECT_TRUE(client->sent.empty());
    SetRank(0, 1);
    click();
    EXPECT_EQ(Sent(), MsgBuilder(1104).U8(RANKTYPE_GUILD).U8(1).Bytes());
}

TEST_F(CityHall, APageWithoutItsWindowAsksNothing) {
    // This page is made directly and no window owns it. A click and a box answer must both return
    // without showing a box or sending anything.
    CNCityhallResidentDlg orphan;
    orphan.NotifyEvent(EVENT_BUTTON_CLICKED, 0, nullptr);
    orphan.RetMsgBox(true, 7, nullptr, 0);
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_TRUE(client->sent.empty());
}

// ---- the resident list ----

class ResidentList : public CityHall {
protected:
    CNResidentListDlg* OpenList() {
        Open();
        client->CreateInterface(CNResidentListDlg::kIndex, false);
        return client->GetDialogAs<CNResidentListDlg>(DLG_RESIDENTLIST);
    }
    // Builds the 40-byte resident record: person at 0, name at 4 to 23, the two numbers at 24 and
    // 28, the two dates at 32 and 36. The buffer starts as zeros, so a shorter name ends in zeros,
    // but a name of 20 bytes fills its field and has no terminator.
    static std::vector<UI8> Record(SI32 person, const char* name, SI32 a, SI32 b) {
        std::vector<UI8> bytes(40, 0);
        const SI32 values[] = {a, b, 0x00506003, 0x00708004};  // the dates 3/0/6 and 4/0/8
        std::memcpy(bytes.data(), &person, 4);
        std::memcpy(bytes.data() + 4, name, std::min<size_t>(std::strlen(name), 20));
        std::memcpy(bytes.data() + 24, values, sizeof values);
        return bytes;
    }
};

TEST_F(ResidentList, OpeningPlacesItAndAsksForTheListInOrderZero) {
    CNResidentListDlg* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_siX, 880 - 420);
    EXPECT_EQ(list->m_siY, 100);
    EXPECT_EQ(Sent(), MsgBuilder(1134).I32(1).I32(0).Bytes());
    EXPECT_EQ(Sent().size(), 13u);
    EXPECT_FALSE(list->Get(CNResidentListDlg::ID_MINIHOME)->IsShown());
    EXPECT_EQ(list->m_uiActionInterval, 500u);
    // the sort entries swap codes in pairs
    for (auto [entry, code] : {std::pair<SI16, SI32>{0, 1}, {3, 2}, {6, 7}}) {
        ClearSent();
        list->Get<CComboBox>(CNResidentListDlg::ID_SORT)->SetCurSel(entry, false);
        Answer(list, CNResidentListDlg::ID_LIST_BUTTON, EVENT_BUTTON_CLICKED);
        EXPECT_EQ(Sent(), MsgBuilder(1134).I32(1).I32(code).Bytes()) << entry;
    }
    client->CreateInterface(CNResidentListDlg::kIndex, false);
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_RESIDENTLIST), nullptr) << "a second open closes it";
}

TEST_F(ResidentList, TheListTheLookUpAndWhatTheChiefDoesWithTheFoundResident) {
    CNResidentListDlg* list = OpenList();
    MsgBuilder answer(GAMEMSG_RESPONSE_RESIDENTLIST);
    // The second number is the count of records that follow, so it must match the three appended
    // below.
    answer.I32(1).I32(3);
    for (const auto& r : {Record(7, "Ann", 5, 6), Record(8, "Bo", 1, 2),
                          Record(9, "NameOfTwentyBytesXYZ", 3, 4)})
        answer.Raw(r.data(), r.size());
    Dispatch(answer);
    // The answer is dispatched first and Action runs before the rows are read, here and for the
    // look-up answers further down.
    list->Action();
    auto* rows = list->Get<CListBox>(CNResidentListDlg::ID_LIST);
    // The third name fills all 20 bytes of its field, and the list shows 19 of them: the last byte
    // gives way to the terminator, so the final Z is lost.
    EXPECT_EQ(Column0(rows), (std::vector<std::string>{"Ann", "Bo", "NameOfTwentyBytesXY"}));
    EXPECT_STREQ(rows->GetText(0, 1), "5");
    EXPECT_STREQ(rows->GetText(0, 3), "3/0/6");

    // a picked row's name goes into the name box
    SelectRow(rows, 1);
    Answer(list, CNResidentListDlg::ID_LIST, EVENT_LISTBOX_SELECTION);
    EXPECT_STREQ(list->Get(CNResidentListDlg::ID_NAME)->GetText(), "Bo");

    ClearSent();
    Answer(list, CNResidentListDlg::ID_EXPEL, EVENT_BUTTON_CLICKED);
    ASSERT_NE(ShownBox(), nullptr);
    // The expel button shows box 0 while no resident has been looked up, and its OK does nothing.
    // Picking Bo's row above filled the name box but did not count as finding him. After a look-up
    // the question is box 1, and its OK sends the request.
    list->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty()) << "nobody found: the box only informs";
    EndPass();

    Answer(list, CNResidentListDlg::ID_INFO_BUTTON, EVENT_BUTTON_CLICKED);
    EXPECT_EQ(Sent(), MsgBuilder(1136).I32(1).Text("Bo", 20).Bytes());
    EXPECT_EQ(Sent().size(), 29u);
    MsgBuilder found(GAMEMSG_RESPONSE_RESIDENTINFO);
    // The score is 12 here but 1 in the list, so the text checked below must come from this answer
    // and not from the row.
    const std::vector<UI8> bo = Record(8, "Bo", 12, 2);
    found.I32(1).Raw(bo.data(), bo.size());
    Dispatch(found);
    list->Action();
    EXPECT_STREQ(list->Get(CNResidentListDlg::ID_INFO)->GetText(), "Bo has 12 since 3/0/6");

    ClearSent();
    // A score of 0 is refused without a message. With 40 the request carries person 8, taken from
    // the look-up answer.
    list->Get(CNResidentListDlg::ID_SCORE)->SetText("0");
    Answer(list, CNResidentListDlg::ID_SETSCORE, EVENT_BUTTON_CLICKED);
    EXPECT_TRUE(client->sent.empty());
    list->Get(CNResidentListDlg::ID_SCORE)->SetText("40");
    Answer(list, CNResidentListDlg::ID_SETSCORE, EVENT_BUTTON_CLICKED);
    EXPECT_EQ(Sent(), MsgBuilder(1138).I32(1).I32(8).I32(40).Bytes());
    EXPECT_EQ(Sent().size(), 17u);

    ClearSent();
    Answer(list, CNResidentListDlg::ID_EXPEL, EVENT_BUTTON_CLICKED);
    list->RetMsgBox(true, 1, nullptr, 0);
    EXPECT_EQ(Sent(), MsgBuilder(1128).I32(1).I32(8).Bytes());

    // A leading 0 means nobody was found, and no record follows it. The dialog must show t1589 in
    // place of Bo's line.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTINFO).I32(0));
    list->Action();
    EXPECT_STREQ(list->Get(CNResidentListDlg::ID_INFO)->GetText(), "t1589");
}

TEST_F(ResidentList, LongNamesAreNeitherCopiedNorTyped) {
    CNResidentListDlg* list = OpenList();
    auto* rows = list->Get<CListBox>(CNResidentListDlg::ID_LIST);
    sListBoxItem item;
    // A 32-character name is too long for the name box. Picking the row must leave the box empty,
    // not put a shortened name there that could match another resident.
    item.SetText(0, std::string(32, 'a').c_str());
    rows->AddItem(&item);
    SelectRow(rows, 0);
    Answer(list, CNResidentListDlg::ID_LIST, EVENT_LISTBOX_SELECTION);
    EXPECT_STREQ(list->Get(CNResidentListDlg::ID_NAME)->GetText(), "");

    auto* name = list->Get<CEditBox>(CNResidentListDlg::ID_NAME);
    // Of 21 typed characters the box keeps 20, which is the width of the name field in the look-up
    // request.
    for (int i = 0; i < 21; ++i) name->InsertText(i, "x");
    EXPECT_EQ(std::string(name->GetText()), std::string(20, 'x'));
}

// ---- the appointment and residency admission dialogs ----

TEST_F(CityHall, TheAppointmentDialogServesThePostPickedWhenItOpened) {
    Open();
    client->CreateInterface(CNAppointmentDlg::kIndex, false);
    auto* empty = client->GetDialogAs<CNAppointmentDlg>(DLG_APPOINTMENT);
    ASSERT_NE(empty, nullptr);
    // Without a picked structure the dialog object exists but has no controls and asks for
    // nothing. It still has to be closed by the second CreateInterface before a real one can be
    // opened.
    EXPECT_EQ(empty->Get(CNAppointmentDlg::ID_LIST), nullptr) << "no pick: nothing built";
    EXPECT_TRUE(client->sent.empty());
    client->CreateInterface(CNAppointmentDlg::kIndex, false);
    EndPass();

    hall->FillRankTitles();
    PickStructure("t5012");  // the horse market
    client->CreateInterface(CNAppointmentDlg::kIndex, false);
    auto* dlg = client->GetDialogAs<CNAppointmentDlg>(DLG_APPOINTMENT);
    EXPECT_EQ(Sent(), MsgBuilder(1106).U8(RANKTYPE_HORSEMARKET).U8(1).Bytes());
    EXPECT_EQ(dlg->m_siX, 880 - 420);

    // Slot 1 carries person 0, which marks it as empty even though it has a name. It gets no row,
    // so Di from slot 2 stands in row 1.
    for (auto [slot, person, name] : {std::tuple<SI32, SI32, const char*>{0, 31, "Cy"}, {1, 0, "Gone"}, {2, 32, "Di"}})
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_STRUCTURECHIEF).I32(slot).U8(RANKTYPE_HORSEMARKET).U8(1).Zeros(2).I32(person).Text(name, 20));
    // The pick changes after the dialog opened and before Action runs. The appointment below must
    // still name the horse market, so the post has to be kept from the moment of opening.
    PickStructure("t5006");  // a pick changed later serves no other post
    dlg->Action();
    auto* list = dlg->Get<CListBox>(CNAppointmentDlg::ID_LIST);
    EXPECT_EQ(Column0(list), (std::vector<std::string>{"Cy", "Di"}));

    ClearSent();
    SelectRow(list, 1);
    Answer(dlg, CNAppointmentDlg::ID_APPOINT, EVENT_BUTTON_CLICKED);
    // Row 1 must lead to person 32, not to slot 1. The 20 bytes after the person are sent as
    // zeros: the name is not filled in.
    EXPECT_EQ(Sent(), MsgBuilder(1100).U8(RANKTYPE_HORSEMARKET).U8(1).Zeros(2).I32(32).Zeros(20).Bytes());
    EXPECT_EQ(Sent().size(), 33u);
    // Appointing closes the dialog by itself, as does the delete button below, so the test opens
    // it afresh and first picks the horse market again.
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_APPOINTMENT), nullptr);

    PickStructure("t5012");
    client->CreateInterface(CNAppointmentDlg::kIndex, false);
    ClearSent();
    Answer(client->GetDialog(DLG_APPOINTMENT), CNAppointmentDlg::ID_DELALL, EVENT_BUTTON_CLICKED);
    EXPECT_EQ(Sent(), MsgBuilder(1111).U8(RANKTYPE_HORSEMARKET).U8(1).Bytes());
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_APPOINTMENT), nullptr);
}

TEST_F(CityHall, TheAdmissionDialogAdmitsAndRefusesByExactName) {
    Open();
    client->CreateInterface(CNBeResidentDlg::kIndex, false);
    auto* dlg = client->GetDialogAs<CNBeResidentDlg>(DLG_BERESIDENT);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Sent(), MsgBuilder(1132).I32(1).Bytes());
    MsgBuilder answer(GAMEMSG_RESPONSE_RESIDENTAPPLYLIST);
    answer.I32(0).I32(3);
    // Each applicant is a person, a 20-byte name, a number and a date. The number is twice the
    // person, so Fay's 104 in column 1 cannot be mistaken for her person, 52.
    for (auto [person, name] : {std::pair<SI32, const char*>{51, "Eve"}, {52, "Fay"}, {53, "Gil"}})
        answer.I32(person).Text(name, 20).I32(person * 2).I32(0x00203002);
    Dispatch(answer);
    dlg->Action();
    auto* list = dlg->Get<CListBox>(CNBeResidentDlg::ID_LIST);
    EXPECT_EQ(Column0(list), (std::vector<std::string>{"Eve", "Fay", "Gil"}));
    EXPECT_STREQ(list->GetText(1, 1), "104");
    EXPECT_STREQ(list->GetText(1, 2), "2/0/3");

    struct sCase {
        const char* typed;
        SI16 button;
        std::vector<UI8> sent;
    };
    // The typed name must match an applicant in full and in case. Neither "fay" nor the beginning
    // "Fa" may send anything, since a loose match could admit or refuse the wrong person.
    const sCase cases[] = {
        {"Fay", CNBeResidentDlg::ID_ADMIT, MsgBuilder(1130).I32(1).I32(52).Bytes()},
        {"Gil", CNBeResidentDlg::ID_REFUSE, MsgBuilder(1128).I32(1).I32(53).Bytes()},
        {"fay", CNBeResidentDlg::ID_ADMIT, {}},
        {"Fa", CNBeResidentDlg::ID_REFUSE, {}},
    };
    for (const sCase& c : cases) {
        ClearSent();
        dlg->Get(CNBeResidentDlg::ID_NAME)->SetText(c.typed);
        Answer(dlg, c.button, EVENT_BUTTON_CLICKED);
        EXPECT_EQ(Sent(), c.sent) << c.typed;
    }

    SelectRow(list, 1);
    Answer(dlg, CNBeResidentDlg::ID_LIST, EVENT_LISTBOX_SELECTION);
    EXPECT_STREQ(dlg->Get(CNBeResidentDlg::ID_NAME)->GetText(), "Fay");
    // All three rows are still there after the admit and refuse clicks above: the buttons only
    // send, and a row goes when this message names its person. An unknown person, 99, changes
    // nothing.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL).I32(99));
    EXPECT_EQ(list->GetRowCount(), 3) << "not an applicant";
    // Removing Fay also empties the name box, which held her name from the picked row. The change
    // shows straight after Dispatch, without a call to Action.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL).I32(52));
    EXPECT_EQ(Column0(list), (std::vector<std::string>{"Eve", "Gil"}));
    EXPECT_STREQ(dlg->Get(CNBeResidentDlg::ID_NAME)->GetText(), "");
}

}  // namespace
}  // namespace governmenttest
