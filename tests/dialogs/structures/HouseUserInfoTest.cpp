// The rented house's window: its pages, the storage moves and the renewal it queues, and what the
// client's action pump makes of the queue.
#include <gtest/gtest.h>

#include <cstring>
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
#include "interface/CListView.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"
#include "tests/support/MsgBuilder.h"

namespace structurestest {
namespace {

using Window = CNHouseUserInfoBaseDlg;
using Storage = CNHouseUserItemDlg;
using testsupport::MsgBuilder;

constexpr SI32 kMyPerson = 42;
constexpr SI32 kHouse = 2;
constexpr SI32 kApple = 7001;

class HouseUserInfoTest : public OrderMarketsFixture {
protected:
    void SetUp() override {
        OrderMarketsFixture::SetUp();
        client->uiServiceArea = 0;
        WriteTexts({1050, 1163, 1164, 1691, 1692, 1695, 1696, 1697, 1698, 2139, 2140, 2141, 2142, 2143, 2148, 3457,
                    3458, 3459, 3460, 7532},
                   {{1051, "level %d"}, {2136, "fee %I64d "}, {2137, "period %d "}, {2138, "from %s"}});
        client->uiServiceArea = ConstServiceArea_Korea;
        houses = client->Install(MainManagerMember<cltHouseManager>(),
                                 new cltHouseManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_HOUSE, ""));
        houses->siOpenVillage = 1;
        cltHousePart part{};
        part.clContract.siRentFee = 50000;
        part.clContract.siRentPeriod = 2;
        std::memcpy(houses->clOpenStrInfo.uiKindPart, &part, sizeof part);
        Person().clBI.clPerson.Set(kMyPerson, "Hero");
        houses->clHouse[kHouse].clOwner.Set(kMyPerson, "Hero");
        AddItem(kApple, ITEMTYPE_FOOD);
        WriteHouseLayouts();
        WriteHouseUserInfoLayouts();
    }
    // The list's enter on the player's house builds the window with it.
    Window* Enter() {
        auto* frame = Open<CNHouseDlg>();
        EXPECT_NE(frame, nullptr);
        auto* list = PageOf<CNHouseListDlg>(frame, 0);
        houses->siSelectedHouse = kHouse;
        Click(list, CNHouseListDlg::MAP_ENTER);
        ClearSent();
        return client->GetDialogAs<Window>(DLG_HOUSEUSERINFOBASE);
    }
    void Own(SI32 slot, SI32 unique, SI32 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(static_cast<SI16>(unique));
        item.siItemNum = static_cast<SI16>(count);
    }
    // Chooses the view's cell and types the count, then clicks the button.
    static void Move(Storage* page, SI16 view, SI16 cell, const char* count, SI16 button) {
        if (cell >= 0) page->Get<CListView>(view)->m_siSelectedSlot = cell;
        page->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, view);
        if (count) page->Get<CEditBox>(Storage::ID_COUNT)->SetText(count);
        page->OnEvent(EVENT_BUTTON_CLICKED, button);
    }
    void Pump() { RunDialogActionPump(client.get()); }
    // A message's bytes after the header, up to the end given.
    static std::vector<UI8> Body(const std::vector<UI8>& m, size_t end) {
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
        for (CDialogBase* page : {static_cast<CDialogBase*>(w->GetItemPage()), static_cast<CDialogBase*>(w->GetHorsePage()),
                                  static_cast<CDialogBase*>(w->GetManagementPage()),
                                  static_cast<CDialogBase*>(w->GetSecondhandPage())})
            EXPECT_EQ(page->IsShown(), page == c.shown);
        for (SI16 id : {Window::ID_ITEMPAGE, Window::ID_HORSEPAGE, Window::ID_MANAGEPAGE})
            EXPECT_EQ(w->Get(id)->m_uiTextColor,
                      id == c.button ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180));
    }
}

TEST_F(HouseUserInfoTest, StorageMovesAreQueuedWithTheCountTypedAndTheQueueIsSentOneAStep) {
    Own(20, kApple, 5);
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    Storage* page = w->GetItemPage();
    // the storage comes after the window (1513): the page's step sees it
    houses->clHouse[kHouse].clStorage.clItem[3].InitUnique(kApple);
    houses->clHouse[kHouse].clStorage.clItem[3].siItemNum = 9;
    page->Action();
    EXPECT_EQ(Shown(page->Get(Storage::ID_STORED)), "(1 / 30)");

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
        if (Notify()) Notify()->clTexts.clear();
        Move(page, c.view, c.cell, c.count, c.button);
        if (c.notice[0]) EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        else EXPECT_TRUE(Notices().empty());
        EXPECT_EQ(w->GetQueue().GetCount(), before + (c.notice[0] ? 0 : 1));
    }
    // choosing a cell writes its count
    Move(page, Storage::ID_STORAGE, 3, nullptr, 0);
    EXPECT_EQ(Shown(page->Get(Storage::ID_COUNT)), "9");

    EXPECT_TRUE(client->sent.empty());
    Pump();
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8> in = client->sent[0];
    ASSERT_EQ(in.size(), 125u);
    EXPECT_EQ(GetPacketType(in.data()), MSG_HOUSE_1514);
    const std::vector<UI8> head = MsgBuilder(MSG_HOUSE_1514)
                                      .I16(26000).Zeros(2).I32(20).I32(0).I32(1).I32(kHouse).I16(kApple).I16(5)
                                      .Bytes();
    EXPECT_EQ(Body(in, head.size()), Body(head, head.size()));
    EXPECT_EQ(std::vector<UI8>(in.end() - 16, in.end()), std::vector<UI8>(16, 0));
    client->sent.clear();
    Pump();
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8> out = client->sent[0];
    const std::vector<UI8> outHead = MsgBuilder(MSG_HOUSE_1515)
                                         .I16(26001).Zeros(2).I32(3).I32(0).I32(1).I32(kHouse).I16(kApple).I16(4)
                                         .Bytes();
    EXPECT_EQ(Body(out, outHead.size()), Body(outHead, outHead.size()));
    client->sent.clear();
    Pump();
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(HouseUserInfoTest, TheContractPageShowsBothContractsAndTheRenewalNeedsLevelTwenty) {
    cltRentContract own;
    own.siRentFee = 3000000000LL;
    own.siRentPeriod = 3;
    ASSERT_TRUE(Person().clRentHouse.Set(1, 1, kHouse, &own));
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    w->OnEvent(EVENT_BUTTON_CLICKED, Window::ID_MANAGEPAGE);
    w->Action();
    CNHouseUserManagementDlg* page = w->GetManagementPage();
    EXPECT_EQ(Shown(page->Get(CNHouseUserManagementDlg::ID_OWN)).rfind("fee 3000000000 period 3 from ", 0), 0u);
    EXPECT_EQ(Shown(page->Get(CNHouseUserManagementDlg::ID_TERMS)), "fee 50000 period 2 ");

    page->OnEvent(EVENT_BUTTON_CLICKED, CNHouseUserManagementDlg::ID_RENEW);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(w->GetQueue().GetCount(), 0);
    w->RetMsgBox(false, CNHouseUserManagementDlg::MSG_RENEW, nullptr, 0);
    EXPECT_EQ(w->GetQueue().GetCount(), 0);
    for (int i = 0; i < 2; ++i) w->RetMsgBox(true, CNHouseUserManagementDlg::MSG_RENEW, nullptr, 0);
    ASSERT_EQ(w->GetQueue().GetCount(), 2);

    SetLevel(19);
    client->sounds.clear();
    Pump();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1050/level 20"});
    EXPECT_EQ(client->sounds.size(), 1u);
    SetLevel(20);
    Pump();
    const std::vector<UI8> renew = MsgBuilder(MSG_HOUSE_RENT)
                                       .I32(1).I32(1).I32(kHouse).Zeros(4).I64(50000).I32(2).I32(0)
                                       .Bytes();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{renew});
    EXPECT_EQ(renew.size(), 37u);
}

TEST_F(HouseUserInfoTest, TheHouseUserRecordShowsTheWindowAgain) {
    Window* w = Enter();
    ASSERT_NE(w, nullptr);
    w->Show(false);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSEUSERINFO).I32(0));
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(w->GetItemPage()->IsShown());
}

}  // namespace
}  // namespace structurestest
