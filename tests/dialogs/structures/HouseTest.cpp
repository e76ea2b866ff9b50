// The house rental and farm land windows: the lists (the house's own-houses form), the application
// under the village's terms, the chief's terms, lists and renting, the recall and account questions.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/systems/cltHouseManager.h"
#include "common/protocol/Msg1200Bank.h"
#include "common/protocol/Msg2500Land.h"
#include "common/systems/cltRentalManagers.h"
#include "dialogs/structures/house/CNHouseDlg.h"
#include "dialogs/structures/house/CNLandDlg.h"
#include "interface/CListBox.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"
#include "tests/support/MsgBuilder.h"

namespace structurestest {
namespace {

using List = CNHouseListDlg;
using User = CNHouseUserDlg;
using Chief = CNHouseChiefDlg;
using testsupport::MsgBuilder;

// The id that SetUp() gives the player and that ReceiveOwners() writes for house index 2, so the
// page sees the two as the same person. The ids 77 and 90 in the tests below belong to other
// people.
constexpr SI32 kMyPerson = 42;

// A built message's body, after the header.
std::vector<UI8> Body(const std::vector<UI8>& whole) {
    // Expected bodies are built with MsgBuilder(0), whose type means nothing: it is cut off here
    // with the rest of the header. The message must be at least kPacketHeaderSize bytes long.
    return std::vector<UI8>(whole.begin() + kPacketHeaderSize, whole.end());
}

// Holds a client whose open village is 1, with a house manager the tests may change directly
// through houses. State changed that way reaches a page only when its Action() runs or a control
// is clicked, so the tests change first and then step or click.
class HouseTest : public OrderMarketsFixture {
protected:
    void SetUp() override {
        OrderMarketsFixture::SetUp();
        // the texts load as the markets' did, before the edition was set
        client->uiServiceArea = 0;
        // The ids in the first list read back as "t" and the number, as in "t1691". The pairs
        // carry formats, so the values filled in can be checked: 1051 with 20 gives "level 20".
        WriteTexts({1440, 1547, 1669, 1684, 1685, 1686, 1687, 1691, 1692, 1695, 1696, 1697, 1698, 1699, 1703,
                    1820, 1821, 1824, 1827, 1828, 1829, 3442, 3443, 3444, 3445, 3457, 3458, 3459, 3460, 3493, 3494,
                    3495, 3942, 7115, 7532, 7533, 8417, 8418, 15241},
                   {{1051, "level %d"}, {1682, "at least %d"}, {1683, "at most %d"}, {1693, "#%d %s %I64d until "},
                    {1825, "plot %d %s %I64d until "}, {3808, "%d/%d/%d %d"}});
        // The tests expect the Korean edition's windows; the ones about China change this after
        // the window is open.
        client->uiServiceArea = ConstServiceArea_Korea;
        houses = client->Install(MainManagerMember<cltHouseManager>(),
                                 new cltHouseManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_HOUSE, ""));
        // The same 1 stands in ReceiveOwners() and leads most of the expected house requests.
        houses->siOpenVillage = 1;
        // Needs the manager installed above, since the terms are written into its memory.
        SetTerms(50000, 1);
        Person().clBI.clPerson.Set(kMyPerson, "Hero");
        Person().clBankMoney.itMoney = 1000000;
        WriteHouseLayouts();
    }
    // Writes the village's offer. The part starts zeroed, so whatever else it holds is reset on
    // each call. It may be called with the window open: the next press of the apply button goes by
    // the new terms.
    void SetTerms(SI64 fee, SI32 period) {
        cltHousePart part{};
        part.clContract.siRentFee = fee;
        part.clContract.siRentPeriod = period;
        // The village keeps the part as raw bytes, so it is copied in whole from the first byte.
        std::memcpy(houses->clOpenStrInfo.uiKindPart.uiBytes, &part, sizeof part);
    }
    CNHouseDlg* OpenWindow() {
        window = Open<CNHouseDlg>();
        // An ASSERT cannot be used in a function that returns a value, so a null window is only
        // recorded here and the callers assert on the result.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // 1502: houses 3 (the player's) and 8 (someone else's) rented.
    void ReceiveOwners() {
        // The body is the village number, then one record for each house, free ones included: the
        // owner's id and a name of width 20. An id of 0 means no tenant. The tests call the page's
        // Action() afterwards, before they read its rows.
        MsgBuilder m(GAMEMSG_RESPONSE_HOUSEOWNERS);
        m.I32(1);
        for (SI32 i = 0; i < cltHouseManager::kHouses; ++i) {
            // Indexes count from 0 while the window counts from 1, so index 2 is the house shown
            // as 3.
            if (i == 2) m.I32(kMyPerson).Text("Hero", 20);
            else if (i == 7) m.I32(77).Text("Other", 20);
            else m.I32(0).Text("", 20);
        }
        Dispatch(m);
    }
    // Gives null when the mapped control is not a list box.
    static CListBox* ListOf(CNStrTabDlg* page, SI32 map) { return dynamic_cast<CListBox*>(page->GetMapped(map)); }
    static bool Enabled(CNStrTabDlg* page, SI32 map) { return page->GetMapped(map)->IsEnabled(); }
    // The one request of the type: its whole size and body.
    std::pair<size_t, std::vector<UI8>> One(UI16 type) const {
        // Any count but one is a failure, so a request sent twice is caught as well as one not
        // sent. The empty pair returned then keeps the code from indexing an empty list and fails
        // the caller's comparison too.
        const auto all = SentOf(type);
        EXPECT_EQ(all.size(), 1u) << type;
        if (all.size() != 1) return {0, {}};
        // The size counts the header, the bytes do not. With a header of 5, a body of two 4-byte
        // numbers gives 13.
        return {all[0].size(), std::vector<UI8>(all[0].begin() + kPacketHeaderSize, all[0].end())};
    }

    cltHouseManager* houses = nullptr;
    CNHouseDlg* window = nullptr;
};

TEST_F(HouseTest, TheListShowsEveryHouseAndOnlyTheTenantEntersOrGivesBack) {
    ASSERT_NE(OpenWindow(), nullptr);
    List* list = PageOf<List>(window, 0);
    ASSERT_NE(list, nullptr);
    // Opening the window is enough to ask for the owners: 5 header bytes and one 4-byte number.
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_UNITLIST).first, 9u);
    // No row is chosen yet, so there is no house to enter.
    EXPECT_FALSE(Enabled(list, List::MAP_ENTER));
    ReceiveOwners();
    // The page's step turns the received owners into rows.
    list->Action();
    const CListBox* rows = ListOf(list, List::MAP_LIST);
    ASSERT_EQ(rows->GetRowCount(), 100);
    EXPECT_EQ(Cell(rows, 0, 0), "1");
    // Text 1691 takes the owner's place where the id is 0.
    EXPECT_EQ(Cell(rows, 0, 1), "t1691");
    EXPECT_EQ(Cell(rows, 2, 1), "Hero");
    EXPECT_EQ(Cell(rows, 2, 2), "t7532");
    EXPECT_EQ(Cell(rows, 99, 0), "100");

    Choose(list, List::MAP_LIST, 7);  // someone else's
    EXPECT_FALSE(Enabled(list, List::MAP_ENTER));
    EXPECT_FALSE(Enabled(list, List::MAP_RECALL));
    // Row 2 has owner 42, the player, which is what turns both buttons on.
    Choose(list, List::MAP_LIST, 2);
    EXPECT_TRUE(Enabled(list, List::MAP_ENTER));
    EXPECT_TRUE(Enabled(list, List::MAP_RECALL));

    ClearSent();
    Click(list, List::MAP_RECALL);
    // The request names the house by its index, 2, though the row shows 3.
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_RECALL), (std::pair<size_t, std::vector<UI8>>{
                                                      13u, Body(MsgBuilder(0).I32(1).I32(2).Bytes())}));
    // The row is still chosen and still the player's; the press itself turned the button off.
    EXPECT_FALSE(Enabled(list, List::MAP_RECALL));

    // A leftover item, planted to prove that entering empties the stored items of that house
    // before the window shows them.
    houses->clHouse[2].clStorage.clItem[0].siUnique = 5;
    Click(list, List::MAP_ENTER);
    EXPECT_EQ(houses->clHouse[2].clStorage.clItem[0].siUnique, 0);
    EXPECT_NE(client->GetDialog(DLG_HOUSEUSERINFOBASE), nullptr);
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_ENTER).first, 13u);

    // the China edition leaves the rented column empty
    client->uiServiceArea = ConstServiceArea_China;
    // No new owner message comes here, so the flag is raised by hand to make the next Action()
    // fill the rows again under the changed edition.
    houses->bHousesChanged[0] = true;
    list->Action();
    EXPECT_EQ(Cell(rows, 2, 2), "");
}

TEST_F(HouseTest, TheNewListShowsOwnHousesInBothListsAndOneSelectionAtATime) {
    // Set before the window opens, because the kind of list page is settled when the window is
    // built. The new page derives from the old one, so the same map numbers serve both.
    client->SetCountrySwitch(Switch_ChangeHouseList, true);
    ASSERT_NE(OpenWindow(), nullptr);
    List* list = PageOf<List>(window, 0);
    ASSERT_NE(dynamic_cast<CNHouseNewListDlg*>(list), nullptr);
    ReceiveOwners();
    list->Action();
    CListBox* all = ListOf(list, List::MAP_LIST);
    CListBox* mine = ListOf(list, List::MAP_MYLIST);
    EXPECT_EQ(all->GetRowCount(), 100);
    // The row's key is the house index. Row 0 of the player's own list therefore stands for house
    // 2, and code that took the row for the house would pick the wrong one.
    ASSERT_EQ(RowKeys(mine), std::vector<SI32>{2});
    SI16 row = -1, column = -1;
    Choose(list, List::MAP_LIST, 5);
    Choose(list, List::MAP_MYLIST, 0);
    all->GetSelectedIndex(&row, &column);
    // A row of -1 means nothing is chosen: picking from the own list has cleared the choice in the
    // full one.
    EXPECT_EQ(row, -1);
    // The manager takes the key 2, not the row 0 that was clicked.
    EXPECT_EQ(houses->siSelectedHouse, 2);
    EXPECT_TRUE(Enabled(list, List::MAP_ENTER));
    Choose(list, List::MAP_LIST, 5);
    mine->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(houses->siSelectedHouse, 5);
    // House 5 has no tenant, so the button that house 2 had turned on goes off again.
    EXPECT_FALSE(Enabled(list, List::MAP_ENTER));
}

TEST_F(HouseTest, TheUserPageShowsTheTermsAndAppliesOnlyWhenEveryCheckPasses) {
    // Set before opening, since the page's texts are read straight after the tab is shown, with no
    // step between.
    SetTerms(1234567, 2);
    ASSERT_NE(OpenWindow(), nullptr);
    User* user = PageOf<User>(window, 1);
    ASSERT_NE(user, nullptr);
    window->ShowTab(1);
    // The house page groups the digits of the fee; the land page further down prints them plain.
    EXPECT_EQ(Text(user, User::MAP_FEE), "1,234,567");
    EXPECT_EQ(Text(user, User::MAP_PERIOD), "2");
    EXPECT_EQ(Text(user, User::MAP_CONTRACT), "t1703");

    // One application that must be refused: the state of the player and of the offer, and the
    // explanation expected.
    struct Case {
        SI32 level;
        SI32 account;
        SI64 balance;
        SI32 period;
        const char* explain;
    };
    // The rows follow the order of the checks, each passing those before it: level 19 is below 20,
    // account 0 is no account, a balance of 1234566 is one short of the fee, and a period of 0
    // means nothing is on offer.
    const Case cases[] = {
        {19, 0, 0, 0, "level 20"},          // the level first, whatever else fails
        {20, 0, 5000000, 2, "t15241"},
        {20, 7, 1234566, 2, "t7115"},
        {20, 7, 5000000, 0, "t1699"},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        Person().clBankAccount.Set(1, c.account);
        Person().clBankMoney.itMoney = c.balance;
        SetTerms(1234567, c.period);
        ClearSent();
        client->sounds.clear();
        // Emptied so that a text left by the case before cannot pass for this one's.
        window->SetExplainText("");
        Click(user, User::MAP_APPLY);
        EXPECT_EQ(Explain(window), c.explain) << c.level << " " << c.account << " " << c.balance << " " << c.period;
        EXPECT_TRUE(client->sent.empty()) << c.explain;
        // A refusal makes exactly one sound, which is why the sounds are cleared before each
        // click.
        EXPECT_EQ(client->sounds.size(), 1u) << c.explain;
    }
    // The last case left level 20, account 7 and enough money, so a valid period is all that was
    // lacking.
    SetTerms(1234567, 2);
    ClearSent();
    Click(user, User::MAP_APPLY);
    Click(user, User::MAP_APPLY, EVENT_EDITBOX_CHANGE);  // not a press
    // 29 bytes: the header's 5, the village 4, 4 zeros that bring the fee to offset 8 of the body,
    // the fee 8, the period 4 and 4 more zeros. The fee and period travel with the request as the
    // player saw them.
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_APPLY),
              (std::pair<size_t, std::vector<UI8>>{29u, Body(MsgBuilder(0).I32(1).Zeros(4).I64(1234567).I32(2).I32(0).Bytes())}));
    Click(user, User::MAP_CANCEL);
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_APPLYCANCEL).first, 9u);
}

TEST_F(HouseTest, ABrokenHouseTakesNoApplication) {
    // The switch and the siDura of 0 are both in place before the window opens, and the button is
    // off from the start, without a step or a click.
    client->SetCountrySwitch(Switch_BasicStructureSet, true);
    houses->clOpenStrInfo.siDura = 0;
    ASSERT_NE(OpenWindow(), nullptr);
    User* user = PageOf<User>(window, 1);
    EXPECT_FALSE(Enabled(user, User::MAP_APPLY));
}

// Starts each test with the player as chief of the houses in village 1, the window open and the
// requests of the opening moved into a member, so that what is in client->sent comes from the
// test's own clicks.
class HouseChiefTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // The rank comes before the window, so that the window is opened for a chief and has the
        // page looked up below.
        MakeChief(RANKTYPE_HOUSE, 1);
        ASSERT_NE(OpenWindow(), nullptr);
        chief = PageOf<Chief>(window, 0, 1);
        ASSERT_NE(chief, nullptr);
        // Kept in sending order, as ClearSent() on the next line drops them.
        opening = SentTypes();
        ClearSent();
    }
    // One press of the terms button, not to be confused with SetUp(). The requests and the
    // explanation are cleared first, so what a test then reads is this press's result alone. Both
    // values go in as text, as a player types them.
    void Setup(const char* fee, const char* period) {
        ClearSent();
        window->SetExplainText("");
        Type(chief, Chief::MAP_FEE, fee);
        Type(chief, Chief::MAP_PERIOD, period);
        Click(chief, Chief::MAP_SETUP);
    }
    Chief* chief = nullptr;
    std::vector<UI16> opening;
};

TEST_F(HouseChiefTest, TheChiefsPageAsksForTheThreeListsAndFormatsTheTypedFee) {
    // the list page asks for the houses too
    opening.erase(opening.begin(), std::find(opening.begin(), opening.end(), GAMEMSG_REQUEST_HOUSE_UNITLIST));
    // The erase drops what was sent before the first house list request but keeps that request.
    // The first of the two equal entries is thus the list page's; the other three are the chief
    // page's own, in this order.
    EXPECT_EQ(opening, (std::vector<UI16>{GAMEMSG_REQUEST_HOUSE_UNITLIST, GAMEMSG_REQUEST_HOUSE_UNITLIST,
                                          GAMEMSG_REQUEST_HOUSE_CONTRACTLIST, GAMEMSG_REQUEST_HOUSE_APPLYERLIST}));
    // A limit above the typed fee leaves the number alone, so only the grouping of digits shows.
    globals->Set(Chief::kFeeLimit, 5000000);
    Type(chief, Chief::MAP_FEE, "1234567");
    Click(chief, Chief::MAP_FEE, EVENT_EDITBOX_CHANGE);
    EXPECT_EQ(Text(chief, Chief::MAP_FEE), "1,234,567");
    // The field now holds "1,234,567", commas included. It is read back as a number, found above
    // the limit and replaced by 300,000.
    globals->Set(Chief::kFeeLimit, 300000);
    Click(chief, Chief::MAP_FEE, EVENT_EDITBOX_CHANGE);
    EXPECT_EQ(Text(chief, Chief::MAP_FEE), "300,000");
}

TEST_F(HouseChiefTest, SettingTheTermsRefusesFeesAndPeriodsOutOfRange) {
    // Each row is the typed fee and period, then the explanation. The limits are tested one step
    // outside: 9,999 under 10000 and 200,001 over 200000. 5000000000 does not fit 32 bits and must
    // still count as too high. The last two rows have a valid fee, so the period alone, 3 or 0, is
    // refused.
    const std::pair<const char*, const char*> refused[][2] = {
        {{"9,999", "1"}, {"at least 10000", ""}},
        {{"200,001", "1"}, {"at most 200000", ""}},
        {{"5000000000", "1"}, {"at most 200000", ""}},
        {{"200,000", "3"}, {"t1684", ""}},
        {{"200,000", "0"}, {"t1684", ""}},
    };
    for (const auto& c : refused) {
        Setup(c[0].first, c[0].second);
        EXPECT_EQ(Explain(window), c[1].first) << c[0].first << " " << c[0].second;
        EXPECT_TRUE(client->sent.empty()) << c[0].first;
    }
    // Both values sit on their upper limit and pass; the comma is gone from the number sent.
    Setup("200,000", "2");
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_SETCONTRACT),
              (std::pair<size_t, std::vector<UI8>>{29u, Body(MsgBuilder(0).I32(1).Zeros(4).I64(200000).I32(2).I32(0).Bytes())}));
}

TEST_F(HouseChiefTest, TheListsFillAndAContractShowsItsEnd) {
    ReceiveOwners();
    cltDate date;
    date.Set(5, 7, 3, 9, 0);
    // Fee 60000 for a period of 2, starting at the date above.
    houses->clHouse[2].clContract.Set(60000, 2, &date);
    houses->clApplicant[1].clPerson.Set(90, "Asker");
    // The applicant is written directly rather than received, so the page must be told that its
    // list changed.
    houses->bApplicantsChanged = true;
    chief->Action();
    const CListBox* rent = ListOf(chief, Chief::MAP_RENTLIST);
    const CListBox* apply = ListOf(chief, Chief::MAP_APPLYLIST);
    ASSERT_EQ(rent->GetRowCount(), 100);
    // The chief's lists put the number and the name in one column, unlike the tenant's list.
    EXPECT_EQ(Cell(rent, 0, 0), "1 t1691");
    EXPECT_EQ(Cell(rent, 2, 0), "3 Hero");
    ASSERT_EQ(apply->GetRowCount(), 50);
    // Text 1692 marks an applicant place that nobody has taken.
    EXPECT_EQ(Cell(apply, 0, 0), "1 t1692");
    EXPECT_EQ(Cell(apply, 1, 0), "2 Asker");
    Choose(chief, Chief::MAP_RENTLIST, 2);
    // The end is worked out from the start and the period: 5/7/3 at 9 with a period of 2 gives
    // 7/7/3 at 9. Text 1693 makes the first part and 3808 the date.
    EXPECT_EQ(Text(chief, Chief::MAP_EXPLAIN), "#3 Hero 60000 until 7/7/3 9");
}

TEST_F(HouseChiefTest, RentingNeedsAFreeHouseAndARealApplicant) {
    ReceiveOwners();
    houses->clApplicant[1].clPerson.Set(90, "Asker");
    houses->bApplicantsChanged = true;
    chief->Action();
    struct Case {
        SI16 house, applicant;  // rows, -1 none chosen
        const char* explain;
    };
    // In turn: no house chosen, house 2 already rented to the player, no applicant chosen, and a
    // chosen applicant row that is empty. The last two give the same explanation, so an empty row
    // counts as no choice.
    const Case cases[] = {{-1, 1, "t1685"}, {2, 1, "t1686"}, {4, -1, "t1687"}, {4, 0, "t1687"}};
    for (const Case& c : cases) {
        // A row of -1 makes no choice at all, so without this reset the choice of the case before
        // would still count.
        houses->siChiefSelectedHouse = houses->siChiefSelectedApplicant = -1;
        if (c.house >= 0) Choose(chief, Chief::MAP_RENTLIST, c.house);
        if (c.applicant >= 0) Choose(chief, Chief::MAP_APPLYLIST, c.applicant);
        ClearSent();
        Click(chief, Chief::MAP_RENT);
        EXPECT_EQ(Explain(window), c.explain) << c.house << " " << c.applicant;
        EXPECT_TRUE(client->sent.empty()) << c.explain;
    }
    Choose(chief, Chief::MAP_RENTLIST, 4);
    Choose(chief, Chief::MAP_APPLYLIST, 1);
    ClearSent();
    Click(chief, Chief::MAP_RENT);
    // The applicant is named by person id, 90, not by row 1; the house by its index, 4.
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_RENT),
              (std::pair<size_t, std::vector<UI8>>{17u, Body(MsgBuilder(0).I32(90).I32(1).I32(4).Bytes())}));
    Click(chief, Chief::MAP_CLEAR);
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_CLEARAPPLYERS), (std::pair<size_t, std::vector<UI8>>{9u, Body(MsgBuilder(0).I32(1).Bytes())}));
}

TEST_F(HouseChiefTest, NonChiefsAreRefusedEveryChiefButton) {
    // The rank is taken away with the window already open, so the refusals below prove that each
    // button looks at the rank when pressed, not only when the page is built.
    Person().clCharRank.Set(0, 0);
    for (SI32 map : {Chief::MAP_SETUP, Chief::MAP_REFRESH_APPLY, Chief::MAP_RENT, Chief::MAP_CLEAR}) {
        ClearSent();
        window->SetExplainText("");
        Click(chief, map);
        EXPECT_EQ(Explain(window), "t1440") << map;
        EXPECT_TRUE(client->sent.empty()) << map;
    }
    ClearSent();
    // Asking for the rent list again is the exception: it is still sent without the rank.
    Click(chief, Chief::MAP_REFRESH_RENT);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_HOUSE_UNITLIST});
}

TEST_F(HouseTest, ConfirmingTheRecallQuestionSendsTheConfirmation) {
    ASSERT_NE(OpenWindow(), nullptr);
    // Set directly, without a row chosen: the confirmation takes the house from the manager when
    // the answer arrives.
    houses->siSelectedHouse = 6;
    ClearSent();
    // A "no" to the right question, then a "yes" to another question's number: neither may send
    // anything.
    window->RetMsgBox(false, CNHouseDlg::MSG_RECALL, nullptr, 0);
    window->RetMsgBox(true, 3, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    window->RetMsgBox(true, CNHouseDlg::MSG_RECALL, nullptr, 0);
    EXPECT_EQ(One(GAMEMSG_REQUEST_HOUSE_RECALL_OK),
              (std::pair<size_t, std::vector<UI8>>{13u, Body(MsgBuilder(0).I32(1).I32(6).Bytes())}));
}

// ---- the farm land ----

class LandTest : public HouseTest {
protected:
    // The house set-up supplies the person, the texts and the edition; the land manager is added
    // beside the house manager and keeps its own offer.
    void SetUp() override {
        HouseTest::SetUp();
        land = client->Install(MainManagerMember<cltLandManager>(),
                               new cltLandManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_LAND, ""));
        land->siOpenVillage = 1;
        SetOffer(50000, 1);
        WriteLandLayouts();
        // Account 7 in village 1, so that applications are not stopped for want of one; the test
        // about a missing account sets it back to 0.
        Person().clBankAccount.Set(1, 7);
    }
    // The counterpart of SetTerms() with the land's own part type: again everything but the fee
    // and period becomes zero, and the open window sees the change at the next press.
    void SetOffer(SI64 fee, SI32 period) {
        cltRentalPart part{};
        part.clContract.siRentFee = fee;
        part.clContract.siRentPeriod = period;
        std::memcpy(land->clOpenStrInfo.uiKindPart.uiBytes, &part, sizeof part);
    }
    CNLandDlg* OpenLand() {
        landWindow = Open<CNLandDlg>();
        EXPECT_NE(landWindow, nullptr);
        return landWindow;
    }
    // 2502: plot 3 rented.
    void ReceivePlots() {
        // The same layout as the house owners' message, with one record for each of the kUnits
        // plots.
        MsgBuilder m(GAMEMSG_RESPONSE_LANDOWNERS);
        m.I32(1);
        for (SI32 i = 0; i < cltRentUnits::kUnits; ++i) {
            if (i == 2) m.I32(77).Text("Farmer", 20);
            else m.I32(0).Text("", 20);
        }
        Dispatch(m);
    }
    // Presses the button once with requests, sounds and explanation cleared, so counts read
    // afterwards belong to this press.
    void Apply(CNLandUserDlg* user) {
        ClearSent();
        client->sounds.clear();
        landWindow->SetExplainText("");
        Click(user, CNLandUserDlg::MAP_APPLY);
    }

    cltLandManager* land = nullptr;
    CNLandDlg* landWindow = nullptr;
};

TEST_F(LandTest, TheListAsksForTheVillagesPlotsAndShowsThemWithoutTheRentedColumnInChina) {
    ASSERT_NE(OpenLand(), nullptr);
    auto* list = PageOf<CNLandListDlg>(landWindow, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(One(GAMEMSG_REQUEST_LAND_UNITLIST), (std::pair<size_t, std::vector<UI8>>{9u, Body(MsgBuilder(0).I32(1).Bytes())}));
    ReceivePlots();
    list->Action();
    const CListBox* rows = ListOf(list, CNLandListDlg::MAP_LIST);
    ASSERT_EQ(rows->GetRowCount(), 50);
    EXPECT_EQ(Cell(rows, 0, 1), "t1824");
    EXPECT_EQ(Cell(rows, 2, 1), "Farmer");
    EXPECT_EQ(Cell(rows, 2, 2), "t7532");
    client->uiServiceArea = ConstServiceArea_China;
    // As with the houses, the flag makes the step fill the rows again, since changing the edition
    // brings no message.
    land->clRent.bUnitsChanged[0] = true;
    list->Action();
    EXPECT_EQ(Cell(rows, 2, 2), "");
    landWindow->ShowDefaultExplain();
    EXPECT_EQ(Explain(landWindow), "t1829");
}

TEST_F(LandTest, TheApplicationShowsTheWholeFeeAndRefusesInOrder) {
    // More than a signed 32-bit number can hold (2147483647), so a fee cut to 32 bits anywhere on
    // its way to the page would show.
    SetOffer(3000000000LL, 2);
    ASSERT_NE(OpenLand(), nullptr);
    auto* user = PageOf<CNLandUserDlg>(landWindow, 1);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(Text(user, CNLandUserDlg::MAP_FEE), "3000000000");

    // Land asks for level 30 where a house asks for 20; 29 is one short.
    SetLevel(29);
    Apply(user);
    EXPECT_EQ(Explain(landWindow), "level 30");
    EXPECT_EQ(client->sounds.size(), 1u);
    SetLevel(30);
    // One less than the fee is not enough.
    Person().clBankMoney.itMoney = 2999999999LL;
    Apply(user);
    EXPECT_EQ(Explain(landWindow), "t7115");
    Person().clBankMoney.itMoney = 3000000000LL;
    // The money now covers the fee many times over, so the period of 0 is the only thing left to
    // refuse.
    SetOffer(50000, 0);
    Apply(user);
    EXPECT_EQ(Explain(landWindow), "t1827");
    EXPECT_EQ(client->sounds.size(), 1u);
    EXPECT_TRUE(client->sent.empty());

    SetOffer(50000, 2);
    Apply(user);
    Click(user, CNLandUserDlg::MAP_APPLY, EVENT_EDITBOX_CHANGE);  // not a press
    // Unlike the house's application, the body starts with the fee and carries no village number
    // or zeros before it: 5 + 8 + 4 + 4 = 21 bytes.
    EXPECT_EQ(One(GAMEMSG_REQUEST_LAND_APPLY),
              (std::pair<size_t, std::vector<UI8>>{21u, Body(MsgBuilder(0).I64(50000).I32(2).I32(0).Bytes())}));
    Click(user, CNLandUserDlg::MAP_CANCEL);
    EXPECT_EQ(One(GAMEMSG_REQUEST_LAND_APPLYCANCEL).first, 9u);
}

TEST_F(LandTest, WithoutAnAccountTheVillagesBankIsOfferedOrTheNoticeShown) {
    ASSERT_NE(OpenLand(), nullptr);
    auto* user = PageOf<CNLandUserDlg>(landWindow, 1);
    Person().clBankAccount.Set(7, 0);  // an account number of 0 is no account
    Apply(user);
    EXPECT_TRUE(client->sent.empty());
    // Title and text of the notice. The village has no bank yet, so no question is asked.
    EXPECT_EQ(Notices(), std::vector<std::string>{"t3942/t8418"});

    // With the bank's flag set, the same press asks whether to open an account instead, and still
    // sends nothing by itself.
    villages->GetVillage(1)->clStrSlots.siRankTypeFlag[RANKTYPE_BANK] = 1;
    Apply(user);
    EXPECT_EQ(Explain(landWindow), "t1669");
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_TRUE(client->sent.empty());
    // the answer's character id is read only when it is whole
    const SI32 id = 1;
    UI8 data[4] = {};
    std::memcpy(data, &id, sizeof id);
    // Three bytes are too few for the 4-byte id, so even a "yes" is dropped; the next call has all
    // four but answers "no".
    landWindow->RetMsgBox(true, CNLandUserDlg::MSG_OPEN_ACCOUNT, data, 3);
    landWindow->RetMsgBox(false, CNLandUserDlg::MSG_OPEN_ACCOUNT, data, 4);
    EXPECT_TRUE(client->sent.empty());
    landWindow->RetMsgBox(true, CNLandUserDlg::MSG_OPEN_ACCOUNT, data, 4);
    EXPECT_EQ(One(GAMEMSG_REQUEST_CREATEBANKACCOUNT), (std::pair<size_t, std::vector<UI8>>{9u, Body(MsgBuilder(0).I32(1).Bytes())}));
}

// Like HouseChiefTest, but it keeps the opening's whole messages, not just their types, because
// the test below tells two requests of one type apart by their bodies.
class LandChiefTest : public LandTest {
protected:
    void SetUp() override {
        LandTest::SetUp();
        MakeChief(RANKTYPE_LAND, 1);
        ASSERT_NE(OpenLand(), nullptr);
        chief = PageOf<CNLandChiefDlg>(landWindow, 0, 1);
        ASSERT_NE(chief, nullptr);
        opening = client->sent;
        ClearSent();
    }
    CNLandChiefDlg* chief = nullptr;
    std::vector<std::vector<UI8>> opening;
};

TEST_F(LandChiefTest, TheChiefTabAsksForTheListsAndChecksTheTerms) {
    std::vector<std::vector<UI8>> asked;
    // The list page and the chief page send the same request type, the first with village 1 and
    // the second with 0. The first body byte, the low byte of that number, is enough to leave out
    // the list page's.
    for (const auto& m : opening)
        if (GetPacketType(m.data()) != GAMEMSG_REQUEST_LAND_UNITLIST || m[kPacketHeaderSize] == 0) asked.push_back(m);
    const std::vector<std::vector<UI8>> expected = {MsgBuilder(GAMEMSG_REQUEST_LAND_UNITLIST).I32(0).Bytes(),
                                                    MsgBuilder(GAMEMSG_REQUEST_LAND_CONTRACTLIST).I32(0).Bytes(),
                                                    MsgBuilder(GAMEMSG_REQUEST_LAND_APPLYERLIST).I32(0).Bytes()};
    std::vector<std::vector<UI8>> ours;
    // Only the land's types, 2500 to 2599, are compared; other requests sent on opening do not
    // matter here.
    for (const auto& m : asked)
        if (GetPacketType(m.data()) >= 2500 && GetPacketType(m.data()) < 2600) ours.push_back(m);
    EXPECT_EQ(ours, expected);

    // One below the lowest fee, one above the highest, and a number too large for 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"4999", "at least 5000"}, {"200001", "at most 200000"}, {"99999999999", "at most 200000"}};
    for (const auto& [fee, explain] : cases) {
        ClearSent();
        Type(chief, CNLandChiefDlg::MAP_FEE, fee);
        Type(chief, CNLandChiefDlg::MAP_PERIOD, "1");
        Click(chief, CNLandChiefDlg::MAP_SETUP);
        EXPECT_EQ(Explain(landWindow), explain) << fee;
        EXPECT_TRUE(client->sent.empty()) << fee;
    }
    // The lowest fee allowed, with a period one too long, so the refusal can only come from the
    // period.
    Type(chief, CNLandChiefDlg::MAP_FEE, "5000");
    Type(chief, CNLandChiefDlg::MAP_PERIOD, "3");
    Click(chief, CNLandChiefDlg::MAP_SETUP);
    EXPECT_EQ(Explain(landWindow), "t1684");
    // From here two presses are valid: 5000 for 2, then 200000 for 2. The requests are not cleared
    // between them, hence the two expected below.
    Type(chief, CNLandChiefDlg::MAP_PERIOD, "2");
    Click(chief, CNLandChiefDlg::MAP_SETUP);
    Type(chief, CNLandChiefDlg::MAP_FEE, "200000");
    Click(chief, CNLandChiefDlg::MAP_SETUP);
    const auto sent = SentOf(GAMEMSG_REQUEST_LAND_SETCONTRACT);
    ASSERT_EQ(sent.size(), 2u);
    // Compared with the header included, so the type is checked along with the fields.
    EXPECT_EQ(sent[0], MsgBuilder(GAMEMSG_REQUEST_LAND_SETCONTRACT).I32(1).Zeros(4).I64(5000).I32(2).Zeros(4).Bytes());
    EXPECT_EQ(sent[1].size(), 29u);
}

TEST_F(LandChiefTest, APlotShowsItsEndAndRentingNeedsAFreePlotAndARealApplicant) {
    ReceivePlots();
    cltDate date;
    date.Set(10, 4, 2, 6, 0);
    // The end shown below follows from this: 10/4/2 at 6 with a period of 2 gives 12/4/2 at 6.
    land->clRent.clUnit[2].clContract.Set(6000, 2, &date);
    land->clRent.clApplicant[1].clPerson.Set(90, "Asker");
    land->clRent.bApplicantsChanged = true;
    chief->Action();
    EXPECT_EQ(Cell(ListOf(chief, CNLandChiefDlg::MAP_RENTLIST), 0, 0), "1 t1824");
    EXPECT_EQ(Cell(ListOf(chief, CNLandChiefDlg::MAP_APPLYLIST), 0, 0), "1 t1692");
    Choose(chief, CNLandChiefDlg::MAP_RENTLIST, 2);
    EXPECT_EQ(Text(chief, CNLandChiefDlg::MAP_EXPLAIN), "plot 3 Farmer 6000 until 12/4/2 6");

    struct Case {
        SI16 plot, applicant;
        const char* explain;
    };
    // The same four refusals as for houses, with the land's own texts for a missing plot and a
    // rented one.
    const Case cases[] = {{-1, 1, "t1820"}, {2, 1, "t1821"}, {4, -1, "t1687"}, {4, 0, "t1687"}};
    for (const Case& c : cases) {
        // Cleared so that a row of -1 really means no choice, whatever the case before picked.
        land->clRent.siChiefSelectedUnit = land->clRent.siChiefSelectedApplicant = -1;
        if (c.plot >= 0) Choose(chief, CNLandChiefDlg::MAP_RENTLIST, c.plot);
        if (c.applicant >= 0) Choose(chief, CNLandChiefDlg::MAP_APPLYLIST, c.applicant);
        ClearSent();
        Click(chief, CNLandChiefDlg::MAP_RENT);
        EXPECT_EQ(Explain(landWindow), c.explain) << c.plot << " " << c.applicant;
        EXPECT_TRUE(client->sent.empty()) << c.explain;
    }
    Choose(chief, CNLandChiefDlg::MAP_RENTLIST, 4);
    Choose(chief, CNLandChiefDlg::MAP_APPLYLIST, 1);
    ClearSent();
    Click(chief, CNLandChiefDlg::MAP_RENT);
    EXPECT_EQ(One(GAMEMSG_REQUEST_LAND_RENT),
              (std::pair<size_t, std::vector<UI8>>{17u, Body(MsgBuilder(0).I32(90).I32(1).I32(4).Bytes())}));
    Click(chief, CNLandChiefDlg::MAP_CLEAR);
    EXPECT_EQ(One(GAMEMSG_REQUEST_LAND_CLEARAPPLYER), (std::pair<size_t, std::vector<UI8>>{9u, Body(MsgBuilder(0).I32(1).Bytes())}));

    // Plot 4 and applicant 1 were good enough a moment ago; without the rank the same button only
    // explains.
    Person().clCharRank.Set(0, 0);
    ClearSent();
    Click(chief, CNLandChiefDlg::MAP_RENT);
    EXPECT_EQ(Explain(landWindow), "t1440");
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
}  // namespace structurestest
