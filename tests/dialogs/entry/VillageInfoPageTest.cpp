// The village page of the information book: its detail kinds with their one request each, the
// rankings the server answers, the war declarations, the questions of a chosen village, the city-hall
// list with its meeting switch through a chat command (refused while chat is blocked), and the warp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "client/ClientHooks.h"
#include "common/records/DialogIndexCore.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/InfoPageLayouts.h"
#include "tests/support/MsgBuilder.h"

namespace {

using testsupport::Bytes;

constexpr const char* kVillageLayout = "NInterface/Data/DLG_NVillageinfo.ddf";

// The control names and ids the page looks for, written out as a layout file. It must be there
// before a test opens the information book.
void WriteVillageLayout() {
    static const std::vector<entrytest::sControlName> controls = {
        {"statictext", "statictext_villagedetail", 308}, {"combobox", "combobox_villagedetail", 309},
        {"listbox", "listbox_villagedetail", 310},       {"button", "button_warptovillage", 311},
        {"editbox", "editbox_villageinfo", 312},         {"checkbox", "checkbox_sortvillage", 314},
        {"button", "button_Set_General_meeting", 315},   {"listbox", "listbox_automake", 316},
        {"editbox", "editbox_name", 317},                {"button", "button_accept", 318},
        {"statictext", "statictext_Back", 319}};
    testsupport::WriteGameFile(kVillageLayout, entrytest::InfoPageLayout("dialog_villageinfo", controls));
}

// 7201's body: the kind, six unread bytes, the values by village number.
template <class T>
std::vector<UI8> Ranking(SI16 kind, const std::vector<std::pair<SI32, T>>& values) {
    // The village number is the index, so it has to stay below 100; villages not named keep 0. The
    // element type sets the size of the body: 8 + 400 bytes for SI32, 8 + 800 for SI64, 8 + 100
    // for UI8.
    T table[100] = {};
    for (const auto& [v, x] : values) table[v] = x;
    Bytes b;
    b.Put(kind).Zero(6).Raw(table, sizeof table);
    return b.v;
}

// Runs the real information book in a test client with six villages. Tests open the page through
// Page(), pick a detail kind or a row, run Action so the page notices, and look at the messages
// sent or feed an answer back through the client.
class VillageInfoPageTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // Registers the dialog classes of this family, so the client can create the book and its
        // pages when a test asks for them.
        RegisterEntryDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        client->SetCountrySwitch(Switch_FindInfo, true);
        WriteVillageLayout();
        // The table has a column per language. The lambda below writes the same text into all
        // five, so a test may switch the service area without changing the texts it expects.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {3643, 5995, 3645, 3646, 3647, 3648, 3649, 3650, 3651, 3652, 3653, 3654, 3655, 3656, 3657,
                        3658, 3659, 3664, 3665, 3666, 5403, 6484, 9839})
            text(key, "d" + std::to_string(key));
        text(5996, "the money ranking");
        // The two ranking formats differ in width: %d prints 32 bits and %I64d prints 64, so they
        // also show which one a kind uses.
        text(1419, "%d) %s = %d");
        text(1420, "%d) %s: %I64d");
        text(5240, "one");
        text(5241, "two");
        text(5242, "three");
        text(1617, "on");
        text(1618, "off");
        text(1413, "Warp");
        text(1415, "choose a village");
        text(1414, "no ticket");
        text(1418, "Paid warp");
        text(1417, "go to %s?");
        text(3189, "Free warp");
        text(1893, "go to %s for free?");
        text(5614, "Blocked");
        text(9626, "#minute# minutes left");
        // The table must be on disk before LoadTexts reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        // Number 6 is left out on purpose of the checks: the sixth row is village 7, so code that
        // takes a row for a village number gives a wrong result.
        for (auto [v, name] : {std::pair<SI32, const char*>{1, "Elm"}, {2, "Cedar"}, {3, "Ash"}, {4, "Birch"},
                               {5, "Fir"}, {7, "Yew"}})
            villages->AddVillage(v, name, 10 * v, 10, 0, 0, false, false);
    }

    // Opens the book and brings its village tab to the front. It returns null when the book or the
    // page is missing, so callers assert on it. The village list may still be empty until Action
    // runs.
    CNVillageinfoDlg* Page() {
        auto* parent = Dlg<CNInfoParentDlg>(CNInfoParentDlg::kMainIndex);
        if (!parent) return nullptr;
        parent->ShowPage();
        parent->SelectPage(CNInfoParentDlg::TAB_VILLAGE);
        return dynamic_cast<CNVillageinfoDlg*>(parent->GetPage(CNInfoParentDlg::TAB_VILLAGE));
    }
    // Looks the kind up in the detail list, since its rows are not in the order of the kind
    // numbers. A kind that is not listed leaves the selection alone.
    void Choose(CNVillageinfoDlg* page, SI32 kind) {
        for (SI16 i = 0; i < page->GetDetailList()->GetCount(); ++i)
            if (page->GetDetail(i).siKind == kind) page->GetDetailList()->SetCurSel(i, true);
    }
    static std::vector<std::string> Rows(const CListBox* list) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, 0));
        return out;
    }
    // Sets the row and nothing else; the page sees the change at its next Action or when a button
    // is clicked.
    static void Select(CNVillageinfoDlg* page, SI16 row) { page->GetVillageList()->SetSelectIndex(row); }
    // A game-server answer through the client's handlers.
    void Answer(UI16 type, const void* body, size_t size) {
        // The size given is the number of body bytes put into the message, so a smaller size makes
        // a message that is cut short.
        const std::vector<UI8> bytes = testsupport::MsgBuilder(type).Raw(body, size).Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // The requests sent: type and body bytes.
    std::vector<std::pair<UI16, std::vector<UI8>>> Sent() const {
        std::vector<std::pair<UI16, std::vector<UI8>>> out;
        // Cuts the header off, so tests compare the type and the body bytes apart from each other.
        for (const auto& m : client->sent)
            out.emplace_back(GetPacketType(m.data()), std::vector<UI8>(m.begin() + kPacketHeaderSize, m.end()));
        return out;
    }
    std::vector<std::string> ChatSent() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) {
            if (GetPacketType(m.data()) != kMsgChat) continue;
            // Zeroed first because a chat message is sent with just the length it needs; the rest
            // of the body then stays 0 and ends the text.
            sChatRequest body{};
            std::memcpy(&body, m.data() + kPacketHeaderSize, m.size() - kPacketHeaderSize);
            EXPECT_EQ(body.uiMode, 1);
            // The size field counts the body without the header and has to agree with the length
            // of the whole message.
            EXPECT_EQ(body.uiSize + kPacketHeaderSize, m.size());
            out.emplace_back(body.szText);
        }
        return out;
    }

    cltVillageManager* villages = nullptr;
};

}  // namespace

// The page is built directly, without the book, because its detail table is set up in the
// constructor. The switch must be set before that, so a new page is made for both values.
TEST_F(VillageInfoPageTest, TheNewMarketSwitchAddsTheLastDetail) {
    for (bool on : {false, true}) {
        client->SetCountrySwitch(Switch_NewMarket, on);
        CNVillageinfoDlg page;
        EXPECT_EQ(page.GetDetailCount(), on ? 23 : 22);
        EXPECT_EQ(page.GetDetail(7).siKind, 10);  // the table's own order
        EXPECT_EQ(std::string(page.GetDetail(1).szDescription), "the money ranking");
    }
}

// Follows the requests through three steps: choosing a kind, receiving its ranking, choosing a
// village in it. The sent list is emptied before a step, so it holds the messages of that step
// alone.
TEST_F(VillageInfoPageTest, EachKindIsAskedOnceAndEachVillageOncePerChange) {
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    page->Action();
    // The numbers in front are running row numbers: Yew is shown as 6 but is village 7, which
    // GetRowVillage gives back.
    EXPECT_EQ(Rows(page->GetVillageList()),
              (std::vector<std::string>{"1. Elm", "2. Cedar", "3. Ash", "4. Birch", "5. Fir", "6. Yew"}));
    EXPECT_EQ(page->GetRowVillage(5), 7);
    // Sorting by name gives the rows new numbers: Ash, village 3, moves from row 2 to row 0.
    page->GetSortCheck()->SetCheck(true, 12, true);
    EXPECT_EQ(Rows(page->GetVillageList()),
              (std::vector<std::string>{"1. Ash", "2. Birch", "3. Cedar", "4. Elm", "5. Fir", "6. Yew"}));
    client->sent.clear();

    Choose(page, 2);
    // The kind is noticed at the first Action. Two more ticks and choosing the same kind again
    // must not send another request.
    for (int step = 0; step < 3; ++step) page->Action();
    Choose(page, 2);
    page->Action();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, GAMEMSG_REQUEST_SIEGE_INFO);
    // The body is the kind as a 16-bit number, low byte first.
    EXPECT_EQ(sent[0].second, (std::vector<UI8>{2, 0}));  // 7 bytes with the header
    // The old rows go away with the request, so no village can be picked from a list that belongs
    // to another kind.
    EXPECT_EQ(page->GetVillageList()->GetRowCount(), 0);
    EXPECT_STREQ(page->GetInfoEdit()->GetText(), "the money ranking");

    // the answer, then a chosen village: one question per change of village
    Answer(GAMEMSG_RESPONSE_SIEGE_INFO, Ranking<SI32>(2, {{3, 50}, {1, 70}}).data(), 8 + 400);
    // Kind 2 lists villages with a value of 0 as well. The highest value comes first, which puts
    // Elm with 70 in row 0 and Ash with 50 in row 1.
    ASSERT_EQ(page->GetVillageList()->GetRowCount(), 6);
    client->sent.clear();
    Select(page, 1);  // Ash
    page->Action();
    // The row has not changed since the tick before, so this one sends nothing; two questions in
    // total are expected.
    page->Action();
    Select(page, 0);  // Elm
    page->Action();
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, GAMEMSG_REQUEST_VILLAGEINFO);
    // The body is two 32-bit numbers: the village, not the row, and what is asked about it. Row 1
    // was chosen and 3 is sent.
    EXPECT_EQ(sent[0].second, (Bytes().Put(SI32{3}).Put(SI32{1}).v));
    EXPECT_EQ(sent[1].second, (Bytes().Put(SI32{1}).Put(SI32{1}).v));

    // the detail kinds 13 and 24 ask the other question
    const struct {
        // village and what are the two numbers expected in the question after row 0 is chosen. For
        // kind 13 row 0 is Fir, the one village with a positive value; for kind 24 the villages
        // stay in number order, so row 0 is Elm.
        SI16 kind;
        std::vector<UI8> answer;
        SI32 village, what;
    } others[] = {{13, Ranking<SI64>(13, {{5, 3}}), 5, 6}, {24, Ranking<UI8>(24, {}), 1, 1}};
    for (const auto& o : others) {
        Choose(page, o.kind);
        page->Action();
        Answer(GAMEMSG_RESPONSE_SIEGE_INFO, o.answer.data(), static_cast<UI32>(o.answer.size()));
        // Choosing the kind has sent its own request; it is dropped here so that the question
        // about the village stands alone.
        client->sent.clear();
        Select(page, 0);
        page->Action();
        sent = Sent();
        ASSERT_EQ(sent.size(), 1u) << o.kind;
        EXPECT_EQ(sent[0].first, GAMEMSG_REQUEST_VILLAGEDETAIL);
        EXPECT_EQ(sent[0].second, (Bytes().Put(o.village).Put(o.what).v)) << o.kind;
    }

    // the answers of a chosen village fill the text
    const char fir[] = "Fir: a fine village";
    // sizeof counts the closing zero, so the text arrives with its end mark.
    Answer(GAMEMSG_RESPONSE_VILLAGEPAGETEXT, fir, sizeof fir);
    EXPECT_STREQ(page->GetInfoEdit()->GetText(), "Fir: a fine village");
}

// The answers are fed in without choosing a kind first: the kind in the body decides how the
// values are read, sorted and printed.
TEST_F(VillageInfoPageTest, RankingAnswersByKind) {
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    // Some cases traced: for kind 24 the values 1 to 3 pick a word and 0 shows the bare name, so 2
    // gives "Elm - two", while 4 and 255 are dropped. For kind 10 the value 0x80000000 is the
    // largest as an unsigned number and comes first, yet %d prints it as -2147483648. For kind 13
    // one is taken off: 8 shows as 7, 1 shows as 0, and 0 is left out.
    const struct {
        const char* what;
        std::vector<UI8> body;
        std::vector<std::string> rows;
    } cases[] = {
        {"only positive, without values",
         Ranking<SI64>(7, {{1, 0}, {2, 9}, {4, -1}, {7, 20}}),
         {"1. Yew", "2. Cedar"}},
        {"number order, own running numbers, four and above left out",
         Ranking<UI8>(24, {{1, 2}, {2, 4}, {3, 0}, {5, 3}, {7, 255}}),
         {"1. Elm - two", "2. Ash", "3. Birch", "4. Fir - three"}},
        {"unsigned order",
         Ranking<UI32>(10, {{1, 0x80000000u}, {2, 5}, {3, 7}}),
         {"1) Elm = -2147483648", "2) Ash = 7", "3) Cedar = 5", "4) Birch = 0", "5) Fir = 0", "6) Yew = 0"}},
        {"only positive values, less one",
         Ranking<SI64>(13, {{2, 8}, {3, 1}, {5, 0}, {7, 4}}),
         {"1) Cedar: 7", "2) Yew: 3", "3) Ash: 0"}},
        {"an unknown kind empties the list", Bytes().Put(SI16{99}).v, {}},
    };
    for (const auto& c : cases) {
        Answer(GAMEMSG_RESPONSE_SIEGE_INFO, c.body.data(), static_cast<UI32>(c.body.size()));
        EXPECT_EQ(Rows(page->GetVillageList()), c.rows) << c.what;
    }
    // a body short of its 100 values changes nothing
    Answer(GAMEMSG_RESPONSE_SIEGE_INFO, Ranking<SI64>(7, {{1, 5}}).data(), 8 + 800);
    // This body would show Cedar. It is sent one byte short of its 100 values, and Elm has to stay
    // on the list.
    const std::vector<UI8> cut = Ranking<SI64>(7, {{2, 5}});
    Answer(GAMEMSG_RESPONSE_SIEGE_INFO, cut.data(), 8 + 799);
    EXPECT_EQ(Rows(page->GetVillageList()), (std::vector<std::string>{"1. Elm"}));
    // One byte is too short even for the kind, so the length must be checked before the kind is
    // read.
    Answer(GAMEMSG_RESPONSE_SIEGE_INFO, cut.data(), 1);
    EXPECT_EQ(Rows(page->GetVillageList()), (std::vector<std::string>{"1. Elm"}));
}

// The war takes place two days after the declaration: the 28th gives the 30th, and the 30th runs
// over the end of the year to 1 January. The clock starts on 29 December at 22:00, the fourth
// number being the day and the fifth the hour.
TEST_F(VillageInfoPageTest, WarDeclarationsByDateTwoDaysOnAndAskedForNothing) {
    client->serverTime = platform::SYSTEMTIME{2026, 12, 0, 29, 22, 0, 0, 0};
    // The index is the village that declares and the value is its target, so this is Elm against
    // Cedar. A target of 0 means no war, whatever the date says.
    villages->siDeclareWar[1] = 2, villages->clDeclareDate[1] = {2026, 12, 28};  // fought on the 30th
    villages->siDeclareWar[3] = 4, villages->clDeclareDate[3] = {2026, 12, 30};  // 1 January
    villages->siDeclareWar[5] = 1, villages->clDeclareDate[5] = {2026, 12, 27};  // today, past the hour
    villages->siDeclareWar[7] = 0, villages->clDeclareDate[7] = {2026, 12, 30};  // no target
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    Choose(page, CNVillageinfoDlg::DETAIL_WARS);
    page->Action();
    // The rows run from the latest war to the nearest one, with the day of the war in brackets and
    // not the day of the declaration.
    EXPECT_EQ(Rows(page->GetVillageList()),
              (std::vector<std::string>{"Ash - Birch [2027/01/01]", "Elm - Cedar [2026/12/30]"}));
    // Building this list needs no server, and choosing a row in it must not send a question about
    // the village either.
    client->sent.clear();
    Select(page, 0);
    page->Action();
    EXPECT_TRUE(client->sent.empty());

    // the other date form and the hour of the day of the war
    client->uiServiceArea = ConstServiceArea_English;
    // At one in the morning the war of the 29th is still ahead, so Fir's row appears that was
    // missing at 22:00.
    client->serverTime = platform::SYSTEMTIME{2026, 12, 0, 29, 1, 0, 0, 0};
    // Choosing the kind that is already shown is no change, so the test goes through another kind
    // to have the list built again with the new clock and date form.
    Choose(page, 2);
    page->Action();
    Choose(page, CNVillageinfoDlg::DETAIL_WARS);
    page->Action();
    EXPECT_EQ(Rows(page->GetVillageList()), (std::vector<std::string>{"Ash - Birch [01-01-2027]",
                                                                      "Elm - Cedar [12-30-2026]",
                                                                      "Fir - Elm [12-29-2026]"}));
}

// The button's command depends on the row's present state: Fir's meeting is on, so it is switched
// off, and Birch's is off, so it is switched on.
TEST_F(VillageInfoPageTest, TheCityHallListSwitchesAMeetingThroughAChatCommand) {
    villages->GetVillage(5)->uiDisplayByte = 1;
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GetMeetingButton()->IsShown());
    page->ShowCityHallList();
    EXPECT_TRUE(page->GetMeetingButton()->IsShown());
    // This mode belongs to no detail kind, so the kind reads 0 while the city-hall list is shown.
    EXPECT_EQ(page->GetDetailKind(), 0);
    const std::vector<std::string> rows = Rows(page->GetVillageList());
    // Rows match village numbers here because the header takes row 0. Number 6 does not exist and
    // Yew is 7, which leaves five villages under the header.
    ASSERT_EQ(rows.size(), 6u);  // the header, then villages 1..6 of the six that exist
    EXPECT_EQ(rows[0], " \xA2\xBA  d3649  \xA2\xB8 ");
    EXPECT_EQ(rows[1], "   1.   Elm < off  X >");
    EXPECT_EQ(rows[5], "   5.   Fir < on  O >");

    client->sent.clear();
    Select(page, 5);
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetMeetingButton());
    Select(page, 4);
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetMeetingButton());
    Select(page, 0);  // the header is no village
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetMeetingButton());
    EXPECT_EQ(ChatSent(), (std::vector<std::string>{"/cityhalloff 5", "/cityhallon 4"}));

    // city-hall mode stays: the village list asks the server
    client->sent.clear();
    // The mode changes what this choice does: outside it the village list is filled without a
    // request, here it sends a chat command for fresh states.
    Choose(page, CNVillageinfoDlg::DETAIL_VILLAGES);
    page->Action();
    EXPECT_EQ(ChatSent(), (std::vector<std::string>{"/cityhallinfo"}));

    // blocked: the minutes left, no command; a block whose time is over: nothing at all
    client->serverTime = platform::SYSTEMTIME{2026, 12, 0, 29, 10, 0, 0, 0};
    client->sent.clear();
    // The block ends 42 minutes and 30 seconds from now; the seconds are dropped and the notice
    // says 42.
    me->SetMuteEnd(platform::SYSTEMTIME{2026, 12, 0, 29, 10, 42, 30, 0});
    Select(page, 5);
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetMeetingButton());
    me->SetMuteEnd(platform::SYSTEMTIME{2026, 12, 0, 29, 9, 0, 0, 0});
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetMeetingButton());
    // Checked after both clicks, so neither the running block nor the one that is over lets a
    // command through. The single notice below comes from the first click.
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Blocked/42 minutes left"}));
}

// ShowVillages must leave the city-hall mode and bring the tab back to the front. The same page
// object is used again, so a mode left on from earlier would still show in its rows.
TEST_F(VillageInfoPageTest, TheBooksVillageTabListsEveryVillage) {
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    page->ShowCityHallList();
    auto* book = Dlg<CNInfoParentDlg>(CNInfoParentDlg::kMainIndex);
    book->SelectPage(CNInfoParentDlg::TAB_ITEM);
    book->ShowVillages();
    EXPECT_EQ(book->GetCurrentPage(), page);
    EXPECT_EQ(Rows(page->GetVillageList()),
              (std::vector<std::string>{"1. Elm", "2. Cedar", "3. Ash", "4. Birch", "5. Fir", "6. Yew"}));
}

TEST_F(VillageInfoPageTest, TheWarpBoxAsksThePaidOrTheFreeQuestion) {
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    page->Action();
    // Row 2 is Ash, village 3. A ticket goes into the bag as well, because without one the click
    // ends in a notice instead of a question.
    Select(page, 2);
    Person().clCharItem.clItem[20].siUnique = CNInfoPageDlg::kWarpTicket;
    Person().clCharItem.clItem[20].siItemNum = 1;
    // Clicks the warp button and returns the title and text of the box, or an empty string if
    // there is none. The box is hidden afterwards, so the second click starts without an open
    // question.
    const auto asked = [&] {
        page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        const std::string shown = box ? std::string(box->GetRequest().szTitle) + "/" + box->GetRequest().szText : "";
        if (box) box->Show(false);
        return shown;
    };
    EXPECT_EQ(asked(), "Paid warp/go to Ash?");
    // The ticket is still in the bag, so the free warp is offered ahead of the paid one.
    me->SetFreeWarpFlag(1);
    EXPECT_EQ(asked(), "Free warp/go to Ash for free?");
}

// The conditions are checked in order: first a chosen row, then a ticket. The first click has
// neither and complains about the village alone.
TEST_F(VillageInfoPageTest, TheWarpNeedsAVillageRowAndATicket) {
    CNVillageinfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    page->Action();
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    Select(page, 2);
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Warp/choose a village", "Warp/no ticket"}));

    Person().clCharItem.clItem[20].siUnique = CNInfoPageDlg::kWarpTicket;
    Person().clCharItem.clItem[20].siItemNum = 1;
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
    ASSERT_TRUE(box && box->IsShown());
    EXPECT_EQ(box->GetRequest().siMsgNumber, CNInfoParentDlg::MSG_VILLAGE_WARP);
    // The data is copied out of the box and handed back below, the way an answered box returns it;
    // the warp request gets its village from these bytes.
    std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());
    client->sent.clear();
    // Answers yes on the box's behalf. The sent list was emptied just before, so the paid warp has
    // to be the one message that follows.
    Dlg<CNInfoParentDlg>(CNInfoParentDlg::kMainIndex)
        ->RetMsgBox(true, CNInfoParentDlg::MSG_VILLAGE_WARP, data.data(), static_cast<SI16>(data.size()));
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_PAID_WARP}));
    sMsgPaidWarp warp;
    std::memcpy(&warp, client->sent[0].data() + kPacketHeaderSize, sizeof warp);
    // The map index equals Ash's village number, 3, and not the chosen row, 2.
    EXPECT_EQ(warp.siMapIndex, 3);
    EXPECT_EQ(warp.uiFlag, 0);
}
