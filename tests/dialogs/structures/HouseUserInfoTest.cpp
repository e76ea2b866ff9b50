// The rented house's window: its pages, the storage moves and the renewal it queues, and what the
// client's action pump makes of the queue.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "client/requests/DialogActionPump.h"
#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/Msg5000RealEstate.h"
#include "common/systems/cltHouseManager.h"
#include "dialogs/structures/house/CNHouseDlg.h"
#include "dialogs/structures/house/CNHouseUserInfoDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"
#include "tests/support/MsgBuilder.h"

namespace structurestest {
namespace {

using Window = CNHouseUserInfoBaseDlg;
using Storage = CNHouseUserItemDlg;
using testsupport::MsgBuilder;

// Owner of the house under test, so the player counts as its tenant.
constexpr SI32 kMyPerson = 42;
// The index as messages carry it; the list would show this house as 3.
constexpr SI32 kHouse = 2;
// An item made up for these tests. The number must fit 16 bits, as both InitUnique() and the
// storage messages take it in that size.
constexpr SI32 kApple = 7001;

// Puts the player in as tenant of house 2 in village 1, with an offer of 50000 for a period of 2.
// Window actions go into a queue that only Pump() turns into messages, so the tests check the
// queue first and client->sent after a pump.
class HouseUserInfoTest : public OrderMarketsFixture {
protected:
    void SetUp() override {
        OrderMarketsFixture::SetUp();
        client->uiServiceArea = 0;
        // As in the house tests, a listed id reads as "t" and the number. Notices are compared as
        // title and text joined by a slash, as in "t1164/t1163".
        WriteTexts({1050, 1163, 1164, 1691, 1692, 1695, 1696, 1697, 1698, 2139, 2140, 2141, 2142, 2143, 2148, 3457,
                    3458, 3459, 3460, 7532, 370, 372, 825, 1192, 1196, 2125, 2129, 2130, 2131, 2132, 2133, 2134,
                    2135, 2149, 3273, 3898, 3899},
                   {{1051, "level %d"}, {2136, "fee %I64d "}, {2137, "period %d "}, {2138, "from %s"},
                    {2126, "all %d open"}, {6132, "need %I64d"}, {6133, "pay %I64d?"}});
        client->uiServiceArea = ConstServiceArea_Korea;
        houses = client->Install(MainManagerMember<cltHouseManager>(),
                                 new cltHouseManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_HOUSE, ""));
        houses->siOpenVillage = 1;
        cltHousePart part{};
        part.clContract.siRentFee = 50000;
        part.clContract.siRentPeriod = 2;
        std::memcpy(houses->clOpenStrInfo.uiKindPart.uiBytes, &part, sizeof part);
        Person().clBI.clPerson.Set(kMyPerson, "Hero");
        // The owner is written directly, with no owner message, so the list's enter button finds
        // the player as tenant.
        houses->clHouse[kHouse].clOwner.Set(kMyPerson, "Hero");
        AddItem(kApple, ITEMTYPE_FOOD);
        WriteHouseLayouts();
        WriteHouseUserInfoLayouts();
    }
    // The list's enter on the player's house builds the window with it.
    Window* Enter() {
        // Goes through the real list page, so the window is built the way the client builds it.
        // The requests sent on the way are dropped. The result is null when no window came up,
        // which the tests assert on.
        auto* frame = Open<CNHouseDlg>();
        EXPECT_NE(frame, nullptr);
        auto* list = PageOf<CNHouseListDlg>(frame, 0);
        houses->siSelectedHouse = kHouse;
        Click(list, CNHouseListDlg::MAP_ENTER);
        ClearSent();
        return client->GetDialogAs<Window>(DLG_HOUSEUSERINFOBASE);
    }
    // Fills an inventory slot directly; the item's id must already be registered with AddItem(),
    // as SetUp() does for kApple.
    void Own(SI32 slot, SI32 unique, SI32 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(static_cast<SI16>(unique));
        item.siItemNum = static_cast<SI16>(count);
    }
    // Chooses the view's cell and types the count, then clicks the button.
    static void Move(Storage* page, SI16 view, SI16 cell, const char* count, SI16 button) {
        // A cell of -1 leaves the view's choice as it is, which at the start means nothing chosen.
        if (cell >= 0) page->Get<CListView>(view)->m_siSelectedSlot = cell;
        page->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, view);
        // Typed after the event above, because choosing a cell writes that cell's count into the
        // same field and would replace it. Null keeps the count the page wrote.
        if (count) page->Get<CEditBox>(Storage::ID_COUNT)->SetText(count);
        page->OnEvent(EVENT_BUTTON_CLICKED, button);
    }
    // One call is one step of the client and handles at most one queued action.
    void Pump() { RunDialogActionPump(client.get()); }
    // A message's bytes after the header, up to the end given.
    static std::vector<UI8> Body(const std::vector<UI8>& m, size_t end) {
        // The end is counted from the start of the message, header included, so the size of a
        // built message can be passed for the longer one it is compared with.
        return std::vector<UI8>(m.begin() + kPacketHeaderSize, m.begin() + static_cast<std::ptrdiff_t>(end));
    }
    static std::string Shown(CControllerObj* c) { return c && c->GetText() ? c->GetText() : "<none>"; }

    cltHouseManager* houses = nullptr;
};

TEST_F(HouseUserInfoTest, EnteringShowsTheStoragePageAndTheButtonsSwitchPages) {
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetCurrentPage(), Window::PAGE_ITEM);
    EXPECT_TRUE(w->GetItemPage()->IsShown());
    EXPECT_EQ(Shown(w->GetItemPage()->Get(Storage::ID_STORED)), "(0 / 30)");
    // The storage page comes last, so it has to be shown again after being hidden, not merely
    // still be there from the opening.
    const struct {
        SI16 button;
        SI32 page;
        CDialogBase* shown;
    } kCases[] = {
        {Window::ID_HORSEPAGE, Window::PAGE_HORSE, w->GetHorsePage()},
        {Window::ID_MANAGEPAGE, Window::PAGE_MANAGE, w->GetManagementPage()},
        {Window::ID_ITEMPAGE, Window::PAGE_ITEM, w->GetItemPage()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        w->OnEvent(EVENT_BUTTON_CLICKED, c.button);
        EXPECT_EQ(w->GetCurrentPage(), c.page);
        // The secondhand page is in the loop though none of the three buttons leads to it: it must
        // stay hidden throughout.
        for (CDialogBase* page : {static_cast<CDialogBase*>(w->GetItemPage()), static_cast<CDialogBase*>(w->GetHorsePage()),
                                  static_cast<CDialogBase*>(w->GetManagementPage()),
                                  static_cast<CDialogBase*>(w->GetSecondhandPage())})
            EXPECT_EQ(page->IsShown(), page == c.shown);
        // Each button is checked after each switch, so the one left must also get its plain colour
        // back.
        for (SI16 id : {Window::ID_ITEMPAGE, Window::ID_HORSEPAGE, Window::ID_MANAGEPAGE})
            EXPECT_EQ(w->Get(id)->m_uiTextColor,
                      id == c.button ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180));
    }
}

TEST_F(HouseUserInfoTest, StorageMovesAreQueuedWithTheCountTypedAndTheQueueIsSentOneAStep) {
    // Five apples in slot 20, which the inventory view shows as cell 5; the request further down
    // names the slot, not the cell.
    Own(20, kApple, 5);
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    Storage* page = w->GetItemPage();
    // the storage comes after the window (1513): the page's step sees it
    houses->clHouse[kHouse].clStorage.clItem[3].InitUnique(kApple);
    houses->clHouse[kHouse].clStorage.clItem[3].siItemNum = 9;
    // The count on the page is brought up to date by its step, not by the change itself.
    page->Action();
    EXPECT_EQ(Shown(page->Get(Storage::ID_STORED)), "(1 / 30)");

    // The count must lie between 1 and what the chosen cell holds: of 5 apples, 6 and 0 are
    // refused and 5 is allowed; of 9 stored, 10 is refused and 4 allowed. The first two rows come
    // before any choice is made in their view.
    const struct {
        SI16 view, cell;
        const char* count;
        SI16 button;
        const char* notice;  // empty: queued
    } kCases[] = {
        {Storage::ID_INVENTORY, -1, "1", Storage::ID_PUTIN, "t2142/t2141"},  // nothing chosen
        {Storage::ID_STORAGE, -1, "1", Storage::ID_TAKEOUT, "t2142/t2143"},
        {Storage::ID_INVENTORY, 5, "6", Storage::ID_PUTIN, "t1164/t1163"},
        {Storage::ID_INVENTORY, 5, "0", Storage::ID_PUTIN, "t1164/t1163"},
        {Storage::ID_STORAGE, 3, "10", Storage::ID_TAKEOUT, "t1164/t1163"},
        {Storage::ID_INVENTORY, 5, "5", Storage::ID_PUTIN, ""},  // the whole stack
        {Storage::ID_STORAGE, 3, "4", Storage::ID_TAKEOUT, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.view) + " " + c.count);
        const SI32 before = w->GetQueue().GetCount();
        // There may be no notice window before the first notice, hence the test for null.
        if (Notify()) Notify()->clTexts.clear();
        Move(page, c.view, c.cell, c.count, c.button);
        if (c.notice[0]) EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        else EXPECT_TRUE(Notices().empty());
        // A refused move leaves the queue as it was and an accepted one adds a single entry.
        EXPECT_EQ(w->GetQueue().GetCount(), before + (c.notice[0] ? 0 : 1));
    }
    // choosing a cell writes its count
    Move(page, Storage::ID_STORAGE, 3, nullptr, 0);
    EXPECT_EQ(Shown(page->Get(Storage::ID_COUNT)), "9");

    // Two moves are waiting by now, yet nothing goes out before the pump runs.
    EXPECT_TRUE(client->sent.empty());
    Pump();
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8> in = client->sent[0];
    // The message has one fixed size, larger than the fields checked here; the end of it is
    // compared with zeros below.
    ASSERT_EQ(in.size(), 125u);
    EXPECT_EQ(GetPacketType(in.data()), MSG_HOUSE_1514);
    // After the first number come two zeros of padding, then slot 20, a 0, village 1, house 2, the
    // item's id and the count 5.
    const std::vector<UI8> head = MsgBuilder(MSG_HOUSE_1514)
                                      .I16(26000).Zeros(2).I32(20).I32(0).I32(1).I32(kHouse).I16(kApple).I16(5)
                                      .Bytes();
    EXPECT_EQ(Body(in, head.size()), Body(head, head.size()));
    EXPECT_EQ(std::vector<UI8>(in.end() - 16, in.end()), std::vector<UI8>(16, 0));
    client->sent.clear();
    // The second step sends the second move: the queue keeps the order in which the buttons were
    // pressed.
    Pump();
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8> out = client->sent[0];
    // For the storage the cell is the slot, so cell 3 is sent as 3.
    const std::vector<UI8> outHead = MsgBuilder(MSG_HOUSE_1515)
                                         .I16(26001).Zeros(2).I32(3).I32(0).I32(1).I32(kHouse).I16(kApple).I16(4)
                                         .Bytes();
    EXPECT_EQ(Body(out, outHead.size()), Body(outHead, outHead.size()));
    client->sent.clear();
    // The queue is empty after two moves, so a third step sends nothing.
    Pump();
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(HouseUserInfoTest, TheContractPageShowsBothContractsAndTheRenewalNeedsLevelTwenty) {
    cltRentContract own;
    // Does not fit 32 bits, so a fee cut short on the page would show. It also differs from the
    // village's 50000, which keeps the two contracts apart.
    own.siRentFee = 3000000000LL;
    own.siRentPeriod = 3;
    ASSERT_TRUE(Person().clRentHouse.Set(1, 1, kHouse, &own));
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    w->OnEvent(EVENT_BUTTON_CLICKED, Window::ID_MANAGEPAGE);
    w->Action();
    CNHouseUserManagementDlg* page = w->GetManagementPage();
    // Only the beginning is compared, since the text goes on with the contract's date: rfind()
    // with position 0 gives 0 just when the string starts this way.
    EXPECT_EQ(Shown(page->Get(CNHouseUserManagementDlg::ID_OWN)).rfind("fee 3000000000 period 3 from ", 0), 0u);
    EXPECT_EQ(Shown(page->Get(CNHouseUserManagementDlg::ID_TERMS)), "fee 50000 period 2 ");

    page->OnEvent(EVENT_BUTTON_CLICKED, CNHouseUserManagementDlg::ID_RENEW);
    ASSERT_NE(ShownBox(), nullptr);
    // The button only asks; a renewal enters the queue when the question is answered with "yes".
    EXPECT_EQ(w->GetQueue().GetCount(), 0);
    w->RetMsgBox(false, CNHouseUserManagementDlg::MSG_RENEW, nullptr, 0);
    EXPECT_EQ(w->GetQueue().GetCount(), 0);
    // Queued twice, so that there is one for the step that refuses and one for the step that
    // sends.
    for (int i = 0; i < 2; ++i) w->RetMsgBox(true, CNHouseUserManagementDlg::MSG_RENEW, nullptr, 0);
    ASSERT_EQ(w->GetQueue().GetCount(), 2);

    // Lowered after both renewals were queued: the level is checked when the pump handles an
    // entry, so the refusal appears as a notice at that point.
    SetLevel(19);
    client->sounds.clear();
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1050/level 20"});
    EXPECT_EQ(client->sounds.size(), 1u);
    SetLevel(20);
    Pump();
    // The renewal carries the village's present terms, 50000 for 2, and not those of the player's
    // own contract. With the header it comes to 5 + 4 × 4 + 8 + 4 + 4 = 37 bytes.
    const std::vector<UI8> renew = MsgBuilder(MSG_HOUSE_RENT)
                                       .I32(1).I32(1).I32(kHouse).Zeros(4).I64(50000).I32(2).I32(0)
                                       .Bytes();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{renew});
    EXPECT_EQ(renew.size(), 37u);
}

TEST_F(HouseUserInfoTest, TheHouseUserRecordShowsTheWindowAgain) {
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    // Hidden first, or there would be no telling whether a message showed it.
    w->Show(false);
    // the server's dismantling preview under the same type is not the house user record
    const std::vector<UI8> preview = sharedlayouts::DismantlePreview(5000);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSEUSERINFO).Raw(preview.data(), preview.size()));
    EXPECT_FALSE(w->IsShown());
    // The same type as the preview above, but this one is taken as the house user record and
    // brings the window back with its storage page.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSEUSERINFO).I32(0));
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(w->GetItemPage()->IsShown());
}

// Opens the window on the stable page with one place in each state: occupied, open and empty,
// closed. The player is on foot, owns a horse of type 3 and has just the money that one more place
// costs.
class StableTest : public HouseUserInfoTest {
protected:
    using Stable = CNHouseUserHorseDlg;
    void SetUp() override {
        HouseUserInfoTest::SetUp();
        // Entering resets the house's stored items, so the stable is filled after it rather than
        // before.
        w = Enter();
        ASSERT_NE(w, nullptr);
        // place 0 holds a horse, place 1 is open and empty, the others closed
        cltHouseStorage& storage = houses->clHouse[kHouse].clStorage;
        storage.uiHorseFlag[0] = storage.uiHorseFlag[1] = 1;
        storage.clHorse[0].siHorseType = 2;
        std::memcpy(storage.clHorse[0].szName, "Swift", 5);  // the name's field need not end in 0
        Person().clHorseInfo.uiRiding = 0;
        // The horse at index 1, type 3 as set below, is the one offered for stabling.
        Person().clHorseInfo.siCurrentHorseIndex = 1;
        Person().clHorseInfo.clHorse[1].siHorseType = 3;
        // The price of a place follows this rate: with 7 it is 7000, the sum given to the player
        // on the next line.
        items->clStatistic.siNPCPriceRate = 7;
        Person().clIP.siMoney = 7000;
        // Switched to after the data is in place, so the rows are there without a further step.
        w->OnEvent(EVENT_BUTTON_CLICKED, Window::ID_HORSEPAGE);
        page = w->GetHorsePage();
        ClearSent();
    }
    void Choose(SI16 place) {
        // Selecting from code is followed by the event that a click would raise, since it is the
        // event that makes the page take over the choice.
        ASSERT_TRUE(page->Get<CListBox>(Stable::ID_PLACES)->SetSelectIndex(place));
        page->OnEvent(EVENT_LISTBOX_SELECTION, Stable::ID_PLACES);
    }
    // The notices and requests of one click.
    std::pair<std::vector<std::string>, std::vector<std::vector<UI8>>> Press(SI16 button) {
        // Notices and requests are cleared first, so the returned pair holds what this click alone
        // caused.
        if (Notify()) Notify()->clTexts.clear();
        ClearSent();
        page->OnEvent(EVENT_BUTTON_CLICKED, button);
        return {Notices(), client->sent};
    }
    std::vector<bool> Enabled() const {
        std::vector<bool> out;
        // The order of the results is open, put in, take out; the tables below rely on it.
        for (SI16 id : {Stable::ID_OPEN, Stable::ID_PUTIN, Stable::ID_TAKEOUT}) out.push_back(page->Get(id)->IsEnabled());
        return out;
    }

    Window* w = nullptr;
    Stable* page = nullptr;
};

TEST_F(StableTest, ThePlacesShowAsRowsAndAChoiceEnablesItsOneButton) {
    const auto* list = page->Get<CListBox>(Stable::ID_PLACES);
    ASSERT_EQ(list->GetRowCount(), 5);
    EXPECT_EQ(Cell(list, 0, 0), "Swift");
    EXPECT_EQ(Cell(list, 1, 0), "t2149");
    EXPECT_EQ(Cell(list, 4, 0), "t1192");
    EXPECT_EQ(page->m_siPictureFrame, 3);
    // Nothing is chosen yet, so all three buttons are off.
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(page->Get(Stable::ID_OPEN)->m_uiTextColor, InterfaceRGB(225, 225, 225));
    // Each state of a place allows one action: an open empty place takes a horse, a closed one can
    // be opened, an occupied one gives its horse back. The choices also run in an order where each
    // turns off the button the one before turned on.
    const struct {
        SI16 place;
        std::vector<bool> enabled;
        SI32 frame;
        const char* description;  // null: the horse's explanation
    } kCases[] = {
        {1, {false, true, false}, 1, "t3899"},
        {2, {true, false, false}, 0, "t3898"},
        {0, {false, false, true}, 3, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.place);
        Choose(c.place);
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_EQ(page->m_siPictureFrame, c.frame);
        // The explanation of a horse is left unchecked; the place's own texts are compared.
        if (c.description) {
            EXPECT_EQ(Shown(page->Get(Stable::ID_PICTURE)), c.description);
        }
    }
    EXPECT_EQ(page->Get(Stable::ID_TAKEOUT)->m_uiTextColor, 0u);
    // a change of the stable fills the rows again
    houses->clHouse[kHouse].clStorage.uiHorseFlag[2] = 1;
    // Place 2 was closed; the window's step notices the changed flag and shows the row as open and
    // empty.
    w->Action();
    EXPECT_EQ(Cell(list, 2, 0), "t2149");
}

TEST_F(StableTest, OnlyTheTenantUsesTheStable) {
    // The tenant changes while the window is open, so the checks must look at the owner anew each
    // time.
    houses->clHouse[kHouse].clOwner.Set(77, "Other");
    // Emptied by hand, because the rows were already filled for the player; the count of 0
    // afterwards shows that Fill() added none.
    page->Get<CListBox>(Stable::ID_PLACES)->Clear();
    page->Fill();
    EXPECT_EQ(page->Get<CListBox>(Stable::ID_PLACES)->GetRowCount(), 0);
    for (SI16 button : {Stable::ID_OPEN, Stable::ID_PUTIN, Stable::ID_TAKEOUT})
        EXPECT_EQ(Press(button).first, std::vector<std::string>{"t370/t1196"}) << button;
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(StableTest, OpeningAPlaceAsksAtTheIndexPriceAndSendsOnConfirmation) {
    // One short of the price: a notice names the sum needed and no question appears.
    Person().clIP.siMoney = 6999;
    EXPECT_EQ(Press(Stable::ID_OPEN).first, std::vector<std::string>{"t2125/need 7000"});
    EXPECT_EQ(ShownBox(), nullptr);
    Person().clIP.siMoney = 7000;
    // Exactly the price is enough, and the press asks without sending.
    EXPECT_TRUE(Press(Stable::ID_OPEN).first.empty());
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_TRUE(client->sent.empty());
    const SI16 place = 2;
    UI8 data[2];
    // The place travels with the question as two raw bytes and is read back from the answer, not
    // from the row chosen at that time.
    std::memcpy(data, &place, sizeof data);
    w->RetMsgBox(true, Stable::MSG_OPEN_PLACE, data, 1);  // short data is no place
    w->RetMsgBox(false, Stable::MSG_OPEN_PLACE, data, 2);
    EXPECT_TRUE(client->sent.empty());
    w->RetMsgBox(true, Stable::MSG_OPEN_PLACE, data, 2);
    // Village 1, house 2, place 2 and two zeros: 5 + 4 + 4 + 2 + 2 = 17 bytes.
    const std::vector<UI8> open = MsgBuilder(GAMEMSG_REQUEST_HOUSE_BUILDSTABLE).I32(1).I32(kHouse).I16(2).Zeros(2).Bytes();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{open});
    EXPECT_EQ(open.size(), 17u);
    // Sending the request drops the choice, so the next action needs a new one.
    EXPECT_EQ(page->m_siSelection, -1);

    // With no closed place left the press stops at a notice, which counts the five places.
    for (UI8& flag : houses->clHouse[kHouse].clStorage.uiHorseFlag) flag = 1;
    EXPECT_EQ(Press(Stable::ID_OPEN).first, std::vector<std::string>{"t2125/all 5 open"});
}

TEST_F(StableTest, PuttingTheHorseInAndTakingItOutAreCheckedFirst) {
    // The 3 is the type of the player's current horse. In the message below, 0 is the place and 2
    // the type of the horse standing there.
    const std::vector<UI8> in = MsgBuilder(GAMEMSG_REQUEST_HOUSE_PUTHORSE).I32(1).I32(kHouse).I16(1).I16(3).I32(1).Bytes();
    const std::vector<UI8> out = MsgBuilder(GAMEMSG_REQUEST_HOUSE_TAKEHORSE).I32(1).I32(kHouse).I16(0).I16(2).Bytes();
    EXPECT_EQ(in.size(), 21u);
    EXPECT_EQ(out.size(), 17u);
    // Each case sets one obstacle on top of a state that would otherwise work, then names the
    // notices and requests expected. An empty place on taking out gives neither: the press does
    // nothing. An item in slot 40 is what stops the horse with a bag.
    const struct {
        const char* name;
        SI16 place;  // -1: none chosen
        std::function<void()> arrange;
        SI16 button;
        std::vector<std::string> notices;
        std::vector<std::vector<UI8>> sent;
    } kCases[] = {
        {"in, nothing chosen", -1, [] {}, Stable::ID_PUTIN, {"t2129/t2130"}, {}},
        {"in, closed place", 3, [] {}, Stable::ID_PUTIN, {"t2129/t2130"}, {}},
        {"in, riding", 1, [this] { Person().clHorseInfo.uiRiding = 1; }, Stable::ID_PUTIN, {"t372/t2131"}, {}},
        {"in, no horse", 1, [this] { Person().clHorseInfo.siCurrentHorseIndex = 7; }, Stable::ID_PUTIN,
         {"t372/t3273"}, {}},
        {"in, horse bag", 1, [this] { Own(40, kApple, 1); }, Stable::ID_PUTIN, {"t2132/t2133"}, {}},
        {"in", 1, [] {}, Stable::ID_PUTIN, {}, {in}},
        {"out, nothing chosen", -1, [] {}, Stable::ID_TAKEOUT, {"t2129/t2134"}, {}},
        {"out, empty place", 1, [] {}, Stable::ID_TAKEOUT, {}, {}},
        {"out, riding", 0, [this] { Person().clHorseInfo.uiRiding = 1; }, Stable::ID_TAKEOUT, {"t372/t2135"}, {}},
        {"out", 0, [] {}, Stable::ID_TAKEOUT, {}, {out}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // These four lines undo whatever the case before arranged, so the cases do not depend on
        // their order.
        Person().clHorseInfo.uiRiding = 0;
        Person().clHorseInfo.siCurrentHorseIndex = 1;
        Person().clCharItem.clItem[40] = cltItem{};
        page->m_siSelection = -1;
        if (c.place >= 0) Choose(c.place);
        // Runs after the place is chosen, so the check at the press must see the change, not the
        // state at the time of choosing.
        c.arrange();
        // The event goes straight to the page, so even a button that is off at the moment is
        // pressed and its own check has to hold.
        const auto [notices, sent] = Press(c.button);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(sent, c.sent);
    }
}

}  // namespace
}  // namespace structurestest
