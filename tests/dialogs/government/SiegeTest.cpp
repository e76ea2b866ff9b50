/*
 * Drives the siege dialog from the outside: it opens it through the client, feeds it server
 * answers as raw bytes and compares the listed rows, the notices and the bytes sent back. The rank
 * page takes its rows from an answer, while the list page is built from the declarations held in
 * villages and from the client's server time, so both must be set before that page is opened.
 * Villages, service area and clock outlive a dialog, so the loops over cases set what they vary
 * again, delete the dialog and end the pass.
 */
#include <gtest/gtest.h>

#include "NLib/ServiceArea.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"
#include "interface/CListBox.h"
#include "tests/dialogs/government/GovernmentFixture.h"
#include "tests/dialogs/government/RulerLayouts.h"

namespace governmenttest {
namespace {

using Rank = CNVardunSiegeRankDlg;
using List = CNVardunSiegeListDlg;

class Siege : public GovernmentFixture {
protected:
    std::string ExtraTexts() const override {
        std::string rows;
        // A row is the key and five columns with the same text, so an expected string does not
        // depend on which column the client reads.
        auto text = [&rows](int key, const std::string& t) {
            rows += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {6473, 6474, 6475, 6476, 6477, 6478}) text(key, "t" + std::to_string(key));
        // Text 5997 is the pattern of a rank row: place 1, Elm and 1,200 give "1. Elm 1,200".
        text(5997, "%d. %s %s");
        return rows;
    }
    void SetUp() override {
        GovernmentFixture::SetUp();
        WriteSiegeLayouts();
        villages->AddVillage(7, "Yew", 16, 10, 0, 0, false, false);
        SetNow(2026, 3, 10, 12);
    }
    void SetNow(int year, int month, int day, int hour) {
        // The third SYSTEMTIME field is the day of the week, left at 0; the day of the month comes
        // after it.
        client->clServerTime = platform::SYSTEMTIME{static_cast<uint16_t>(year), static_cast<uint16_t>(month), 0,
                                                    static_cast<uint16_t>(day), static_cast<uint16_t>(hour), 0, 0, 0};
        client->bServerTimeSet = true;
    }
    CNVardunSiegeDlg* Open(UI8 villageRank = 1, SI8 home = 1) {
        // Rank and home village are written before the dialog is created, because the tests look
        // at its siege button straight after opening.
        Person().clCharRank.Set(villageRank, home);
        Person().clBI.siHomeVillage = home;
        client->CreateInterface(DLG_VARDUNSIEGE, false);
        return client->GetDialogAs<CNVardunSiegeDlg>(DLG_VARDUNSIEGE);
    }
    static MsgBuilder RankAnswer(SI16 kind, std::initializer_list<std::pair<int, SI32>> scores) {
        // Villages not named in scores keep 0. The body is 2 bytes of kind, 6 zero bytes and 100
        // scores of 4 bytes, 408 in all.
        SI32 table[100] = {};
        for (auto [v, s] : scores) table[v] = s;
        MsgBuilder m(GAMEMSG_RESPONSE_SIEGE_INFO);
        m.I16(kind).Zeros(6);
        for (SI32 s : table) m.I32(s);
        return m;
    }
    void Declare(SI32 who, SI32 on, SI16 year, UI8 month, UI8 day) {
        // The index is the declaring village and the value its target; target 0 stands for no
        // declaration.
        villages->siDeclareWar[who] = on;
        villages->clDeclareDate[who] = sVillageWarDate{year, month, day};
    }
};

TEST_F(Siege, TheRankPageAsksKindTwoAndListsTheVillagesByScore) {
    CNVardunSiegeDlg* siege = Open();
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_SIEGE_INFO).I16(2).Bytes()});
    // 5 bytes of header and the 16-bit kind.
    EXPECT_EQ(client->sent[0].size(), 7u);
    EXPECT_TRUE(siege->GetRankPage()->m_bShow);
    EXPECT_FALSE(siege->GetListPage()->m_bShow);
    // villages 1, 5, 7, 88 exist; 3 has a score but no village; 5 and 88 tie
    Dispatch(RankAnswer(2, {{1, 50}, {3, 999}, {5, 1200}, {7, -4}, {88, 1200}}));
    EXPECT_EQ(Rows(siege->GetRankPage()->GetControl(Rank::ID_LISTBOX)),
              (std::vector<std::string>{"1. Elm 1,200", "2. Ash 1,200", "3. Oak 50", "4. Yew -4"}));
    // another kind, or a body cut short, only clears the list
    Dispatch(RankAnswer(3, {{1, 50}}));
    EXPECT_TRUE(Rows(siege->GetRankPage()->GetControl(Rank::ID_LISTBOX)).empty());
    // Fills the list again, so that the cut body has a row to clear.
    Dispatch(RankAnswer(2, {{1, 50}}));
    std::vector<UI8> shortBody = RankAnswer(2, {{1, 50}}).Bytes();
    shortBody.pop_back();
    // The size field is brought in line with the shortened buffer, so the framing still agrees and
    // just the body is one byte short.
    SetPacketSize(shortBody.data(), static_cast<UI16>(shortBody.size()));
    client->InBufferMessageOperation(shortBody.data(), 1);
    EXPECT_TRUE(Rows(siege->GetRankPage()->GetControl(Rank::ID_LISTBOX)).empty());
}

TEST_F(Siege, TheOrderOfEqualKeysFollowsTheSwaps) {
    // 1 swaps with 5, then with 88 and lands behind 7: equal keys keep the order the swaps left
    SI64 key[100] = {};
    key[1] = 1;
    key[5] = 3;
    key[7] = 1;
    key[88] = 3;
    SI32 order[100];
    // The 96 zero keys are left out of the count. Trace: 1,5,7,88 becomes 5,1,7,88, then 5,88,7,1;
    // 7 and 1 are equal and stay. Only the first four places of order are read, as nothing else in
    // it need be set.
    ASSERT_EQ(siege::SortVillages(key, order), 4);
    EXPECT_EQ(std::vector<SI32>(order, order + 4), (std::vector<SI32>{5, 88, 7, 1}));
}

TEST_F(Siege, TheSiegeButtonNeedsAChiefOutsideChina) {
    struct Case {
        UI32 area;
        UI8 rank;
        bool enabled;
    } cases[] = {{ConstServiceArea_Korea, 1, true}, {ConstServiceArea_Korea, 2, false}, {ConstServiceArea_China, 1, false}};
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        CNVardunSiegeDlg* siege = Open(c.rank);
        EXPECT_EQ(siege->GetRankPage()->GetControl(Rank::ID_SIEGE)->IsEnabled(), c.enabled) << c.area;
        siege->DeleteDialog();
        EndPass();
    }
}

TEST_F(Siege, DeclaringWarRefusesVillagesAlreadyInvolved) {
    struct Case {
        SI8 home;
        std::vector<std::pair<SI32, SI32>> declarations;  // who, on whom
        std::vector<std::string> notices;              // none: 5110 sent
    } cases[] = {
        {1, {}, {}},
        {1, {{7, 1}}, {"t6475/t6474"}},
        {1, {{1, 88}}, {"t6475/t6474"}},
        {1, {{7, 5}}, {"t6475/t6473"}},
        {1, {{5, 88}}, {"t6475/t6473"}},
        {1, {{7, 1}, {88, 5}}, {"t6475/t6474", "t6475/t6473"}},
        {0, {{7, 0}}, {}},  // without a home village the own village is not looked at
    };
    for (const Case& c : cases) {
        // The declarations live in villages, not in the dialog, so those of the case before are
        // wiped first.
        for (SI32 v = 0; v < 100; ++v) Declare(v, 0, 0, 0, 0);
        for (auto [who, on] : c.declarations) Declare(who, on, 2026, 3, 9);
        CNVardunSiegeDlg* siege = Open(1, c.home);
        // The scores fall in the order Oak, Elm, Yew, Ash, which puts village 5 at index 1. Text
        // 6474 answers for the own village and 6473 for the target, whether it declared or was
        // declared on; if both are involved, both notices come.
        Dispatch(RankAnswer(2, {{1, 50}, {5, 40}, {7, 30}, {88, 20}}));
        auto* list = dynamic_cast<CListBox*>(siege->GetRankPage()->GetControl(Rank::ID_LISTBOX));
        ClearSent();
        Click(siege->GetRankPage(), Rank::ID_SIEGE);
        EXPECT_TRUE(client->sent.empty());  // nothing selected
        list->SetSelectIndex(1);  // Elm, village 5
        Click(siege->GetRankPage(), Rank::ID_SIEGE);
        EXPECT_EQ(Notices(), c.notices);
        if (c.notices.empty())
            EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_DECLAREWAR).I32(5).Bytes()});
        else
            EXPECT_TRUE(client->sent.empty());
        siege->DeleteDialog();
        EndPass();
        ClearSent();
    }
    // 5 bytes of header and the 32-bit target village.
    ASSERT_EQ(MsgBuilder(GAMEMSG_REQUEST_DECLAREWAR).I32(5).Bytes().size(), 9u);
}

// The war falls two days after the declaration. On the day of the war the row disappears at an
// hour set by the area: 22 in Korea, 2 in the English and Europe areas, 19 in the USA. Korea
// writes the year first, the other three the month.
TEST_F(Siege, TheListShowsDeclarationsUntilTheirWarDayEnds) {
    struct Case {
        UI32 area;
        int day, hour;
        std::vector<std::string> dates;
    } cases[] = {
        // declared on the 10th (Elm) and the 9th (Oak): wars on the 12th and the 11th
        {ConstServiceArea_Korea, 10, 12, {"2026-03-12", "2026-03-11"}},
        {ConstServiceArea_Korea, 11, 21, {"2026-03-12", "2026-03-11"}},
        {ConstServiceArea_Korea, 11, 22, {"2026-03-12"}},
        {ConstServiceArea_Korea, 13, 0, {}},  // past the war day, before the hour limit
        {ConstServiceArea_English, 11, 1, {"03-12-2026", "03-11-2026"}},
        {ConstServiceArea_English, 11, 2, {"03-12-2026"}},
        {ConstServiceArea_Europe, 11, 2, {"03-12-2026"}},
        {ConstServiceArea_USA, 11, 18, {"03-12-2026", "03-11-2026"}},
        {ConstServiceArea_USA, 11, 19, {"03-12-2026"}},
    };
    // These four declarations serve all the cases; just area and clock change. Two of them must
    // never show.
    Declare(1, 88, 2026, 3, 9);
    Declare(5, 7, 2026, 3, 10);
    Declare(7, 0, 2026, 3, 10);  // a date without a target
    Declare(3, 1, 2026, 3, 10);  // no such village
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        SetNow(2026, 3, c.day, c.hour);
        CNVardunSiegeDlg* siege = Open();
        Click(siege, CNVardunSiegeDlg::ID_LIST);
        EXPECT_FALSE(siege->GetRankPage()->m_bShow);
        EXPECT_TRUE(siege->GetListPage()->m_bShow);
        CControllerObj* list = siege->GetListPage()->GetControl(List::ID_LISTBOX);
        // Column 2 holds the war date. Elm, with the later war, stands above Oak although Oak has
        // the lower village number.
        EXPECT_EQ(Rows(list, 2), c.dates) << c.area << " " << c.day << " " << c.hour;
        if (c.dates.size() == 2) {
            EXPECT_EQ(Rows(list, 0), (std::vector<std::string>{"Elm", "Oak"}));
            EXPECT_EQ(Rows(list, 1), (std::vector<std::string>{"Yew", "Ash"}));
        }
        Click(siege, CNVardunSiegeDlg::ID_RANK);
        EXPECT_TRUE(siege->GetRankPage()->m_bShow);
        siege->DeleteDialog();
        EndPass();
    }
}

}  // namespace
}  // namespace governmenttest
