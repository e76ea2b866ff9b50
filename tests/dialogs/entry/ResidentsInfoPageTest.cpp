// The residents page of the information book: fixed place texts or the server's question, the
// answer's villages and maps reaching only the page that shows the kind (the investment NPC always
// fills the main book's page), the link of the one hunting map and the warp to a map place.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5200NPCPosition.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNResidentsInfoDlg.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/InfoPageLayouts.h"
#include "tests/support/MsgBuilder.h"

namespace {

// These numbers must match the rows of the kind table written in SetUp, which ties each number to
// the constant's name.
constexpr SI32 KIND_WAITINGMAN2 = 20;  // a fixed place text
constexpr SI32 KIND_TRADER = 21;       // asked of the server
constexpr SI32 KIND_INVESTMENT = 22;
constexpr SI32 KIND_HIDDEN = 23;       // not in the NPC list
constexpr SI32 KIND_OUTLAW = 24;       // the person-named NPCs with a fixed place text
constexpr SI32 KIND_HONGILDONG = 25;

// Adds the information book's classes, texts, six NPC kinds, one village and three map names to
// the action fixture. Tests choose an NPC on the page, feed in server answers as raw packets and
// read back the place list.
class ResidentsInfoPageTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first, because the following lines use the client and the
        // map data it provides.
        ActionFixture::SetUp();
        RegisterEntryDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        client->SetCountrySwitch(Switch_FindInfo, true);
        entrytest::WriteResidentsInfoLayout();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same text into all five language columns, so the expected strings hold
        // whichever column the client reads. Each call adds one row: the key, then the text five
        // times, separated by tabs.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(2383, "by the gate");
        text(2385, "in the hills");
        text(5235, "in the east");
        text(898, "invest here");
        text(1287, "nowhere");
        text(1891, "Warp");
        text(2382, "not a village");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n20\tKIND_WAITINGMAN2\n21\tKIND_TRADER\n22\tKIND_INVESTMENT\n"
                                "23\tKIND_HIDDEN\n24\tKIND_OUTLAW\n25\tKIND_HONGILDONG\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_WAITINGMAN2\tGuide\t0\t0\t1\nKIND_TRADER\tTrader\t0\t0\t1\n"
                                "KIND_INVESTMENT\tBanker\t0\t0\t1\nKIND_HIDDEN\tGhost\t0\t0\t1\n"
                                "KIND_OUTLAW\tOutlaw\t0\t0\t1\nKIND_HONGILDONG\tHong\t0\t0\t1\n");
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        for (auto [kind, name] : {std::pair<SI32, const char*>{KIND_WAITINGMAN2, "Guide"}, {KIND_TRADER, "Trader"},
                                  {KIND_INVESTMENT, "Banker"}, {KIND_HIDDEN, "Ghost"}, {KIND_OUTLAW, "Outlaw"},
                                  {KIND_HONGILDONG, "Hong"}}) {
            ASSERT_NE(kinds->GetKindInfo(kind), nullptr) << kind;
            // The bit is added with OR, so attributes that the tables already set are kept.
            kinds->GetKindInfo(kind)->uiAtb |= ATB_SYSTEMNPC;
            // The name is written over the table's value because Choose finds an NPC by its name;
            // the names must therefore be different from each other.
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "%s", name);
        }
        kinds->GetKindInfo(KIND_HIDDEN)->uiAtb |= 0x1000;  // ATB_NONPCLIST
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        // Number 3 is both a village and a map name here, while 120 and 158 are maps only. The
        // tests use this to separate places that are villages from those that are not.
        villages->AddVillage(3, "Three", 10, 10, 0, 0, false, false);
        for (auto [map, name] : {std::pair<SI32, const char*>{120, "Marsh"}, {158, "Hall"}, {3, "Three"}})
            std::strcpy(const_cast<sMapInfo*>(maps->GetMapInfo(map))->szMapName, name);
    }

    // Opens the given book on its NPC tab and returns that page. The result is null when the book
    // cannot be had or the page is of another class, so callers assert it before use.
    CNResidentsInfoDlg* Page(SI16 book = CNInfoParentDlg::kMainIndex) {
        auto* parent = Dlg<CNInfoParentDlg>(book);
        if (!parent) return nullptr;
        parent->ShowPage();
        parent->SelectPage(CNInfoParentDlg::TAB_NPC);
        return dynamic_cast<CNResidentsInfoDlg*>(parent->GetPage(CNInfoParentDlg::TAB_NPC));
    }
    void Choose(CNResidentsInfoDlg* page, SI32 kind) {
        page->SelectByName(kinds->GetKindInfo(kind)->GetName());
    }
    // Collects the kinds the client asked the server about, in order, and skips packets of other
    // types. Each request must be 7 bytes long, checked before its body is copied out.
    std::vector<SI32> Asked() const {
        std::vector<SI32> out;
        for (const auto& m : client->sent) {
            if (GetPacketType(m.data()) != GAMEMSG_REQUEST_NPCPOSITION) continue;
            EXPECT_EQ(m.size(), 7u);
            sMsgNPCPositionRequest body;
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            out.push_back(body.siKind);
        }
        return out;
    }
    // The server's answer 5207: the kind, the count and the place bytes.
    void Places(SI32 kind, const UI8* places, UI16 count) {
        const std::vector<UI8> bytes = testsupport::MsgBuilder(5207).I16(static_cast<SI16>(kind)).U16(count).Raw(places, count).Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    static std::vector<std::string> Rows(const CListBox* list) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, 0));
        return out;
    }

    cltKindInfoSet* kinds = nullptr;
    cltVillageManager* villages = nullptr;
};

}  // namespace

// Covers the three kinds with fixed texts, both through selection and through the link, and one
// kind that needs the server. An entry is checked by its row text as well as by the absence of
// requests.
TEST_F(ResidentsInfoPageTest, FixedTextNPCsAreNeverAskedForAndOthersAre) {
    CNResidentsInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> listed;
    for (SI16 i = 0; i < page->GetNPCList()->GetCount(); ++i) listed.emplace_back(page->GetNPCList()->GetItemText(i));
    EXPECT_EQ(listed.size(), 5u);  // the one marked for no list is left out
    client->sent.clear();
    const std::pair<SI32, const char*> fixed[] = {
        {KIND_WAITINGMAN2, "by the gate"}, {KIND_OUTLAW, "in the hills"}, {KIND_HONGILDONG, "in the east"}};
    for (const auto& [kind, place] : fixed)
        for (int round = 0; round < 2; ++round) {
            // Choosing the same NPC a second time must leave a single row, which shows that the
            // list is replaced and not appended to.
            Choose(page, kind);
            EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{place})) << kind;
        }
    // the hunting-map page's link takes the shorter table, which holds them too
    page->ShowNPCKind(KIND_HONGILDONG, "Hong");
    EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{"in the east"}));
    EXPECT_TRUE(Asked().empty());
    Choose(page, KIND_WAITINGMAN2);
    Choose(page, KIND_TRADER);
    // The guide chosen just before adds no request, so the trader is the single kind asked for in
    // the whole test.
    EXPECT_EQ(Asked(), (std::vector<SI32>{KIND_TRADER}));
    EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{"by the gate"}));  // kept until the answer
}

TEST_F(ResidentsInfoPageTest, AnAnswerReachesOnlyThePageShowingItsKind) {
    CNResidentsInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    Choose(page, KIND_TRADER);
    const UI8 places[] = {0, 3, 120, 200};  // none, a village, a map, a map without a name
    Places(KIND_WAITINGMAN2, places, 4);
    // The answer is for the guide while the page shows the trader, so its places must not appear.
    EXPECT_NE(Rows(page->GetPlaceList()), (std::vector<std::string>{"Three", "Marsh"}));
    Places(KIND_TRADER, places, 4);
    // Four bytes give two rows: 0 is no place, 3 becomes "Three", 120 becomes "Marsh", and 200 is
    // dropped because its map has no name.
    EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{"Three", "Marsh"}));

    // the investment NPC fills the main book's page whatever it shows, with its line where it is shown
    Places(KIND_INVESTMENT, places + 1, 1);
    EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{"Three"}));
    Choose(page, KIND_INVESTMENT);
    Places(KIND_INVESTMENT, places + 2, 1);
    EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{"Marsh", "invest here"}));
    page->SetPlaceText("");
    EXPECT_EQ(Rows(page->GetPlaceList()), (std::vector<std::string>{"nowhere"}));
}

TEST_F(ResidentsInfoPageTest, OnlyTheHallOpensTheHuntingMapPageAndAMapPlaceIsNoWarp) {
    CNResidentsInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    Choose(page, KIND_TRADER);
    const UI8 places[] = {120, 158, 3};
    Places(KIND_TRADER, places, 3);
    // Sets the selection and then sends the list's event by hand, since the page reacts to the
    // event. Rows follow the order of the answer: 0 is map 120, 1 is map 158 and 2 is village 3.
    auto click = [&](SI16 row) {
        page->GetPlaceList()->SetSelectIndex(row);
        page->Notify(EVENT_LISTBOX_SELECTION, 0, page->GetPlaceList());
    };
    click(0);
    EXPECT_EQ(page->GetPlaceMap(), 120);
    EXPECT_EQ(client->GetDialog(CNInfoParentDlg::kSecondIndex), nullptr);
    // Place 120 is a map and not a village, so the warp button leads to a notice with the title
    // "Warp" instead of a warp.
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Warp/not a village"}));

    click(2);
    EXPECT_EQ(page->GetPlaceMap(), 3);
    // The hall is clicked last because it opens the second book, which has to be absent for the
    // check after the first click.
    click(1);
    EXPECT_EQ(page->GetPlaceMap(), 158);
    ASSERT_NE(client->GetDialog(CNInfoParentDlg::kSecondIndex), nullptr);
    EXPECT_EQ(Dlg<CNInfoParentDlg>(CNInfoParentDlg::kSecondIndex)->GetCurrentTab(), CNInfoParentDlg::TAB_HUNT);
}
