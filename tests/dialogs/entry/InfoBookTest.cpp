// The information book's pages: the name search with its auto-complete list, the links into the
// second book and the warp confirmation, on a small page of the test's own; and the item page: its
// type and name lists, the description's make line, the material rows, the quest reports and the
// picture's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "client/ClientHooks.h"
#include "common/items/QuestQueries.h"
#include "common/records/DialogIndexCore.h"
#include "common/items/cltItemType.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNItemInfoDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/InfoBookLayouts.h"

namespace {

// The quests the test says are going: clear condition -> the going quest.
class FakeQuestQueries : public cltQuestQueries {
public:
    // A test changes this map between two calls of Action to start, retarget or add a quest while
    // the page stays open.
    std::map<SI32, cltQuestGoing> going;
    SI32 FindQuestType(const char*) override { return -1; }
    // Looks the quest up by clear condition alone and ignores the first argument. The caller may
    // pass null for out when it needs just the yes or no; out is left untouched when nothing is
    // going.
    bool IsQuestGoing(SI32, SI32 kind, cltQuestGoing* out) override {
        auto it = going.find(kind);
        if (it == going.end()) return false;
        if (out) *out = it->second;
        return true;
    }
    bool FindQuest(SI32, SI32&, SI32&) override { return false; }
    SI32 GetQuestOrder(SI32, SI32) override { return 0; }
    bool CheckQuestRecord(SI32, SI32) override { return false; }
    bool GetQuestStatusText(SI32, SI32, char*, SI32) override { return false; }
    SI32 GetQuestNPCKind(SI32) override { return 0; }
    bool GetQuestClearCond(const cltPersonInfo&, SI32, SI32, cltQuestClearCond&, SI32&) override { return false; }
    bool IsAllClear(const cltPersonQuestInfo&, SI32) override { return false; }
    void DrawQuestGuide(SI32, SI32) override {}
};

// A page of the book's shared behaviour: three candidates, the names it was asked to select, and the
// hunting map's warp number.
class StubPage : public CNInfoPageDlg {
public:
    // A failed ASSERT_TRUE returns from this function at once, so the name search is not set up on
    // a dialog that was not built. The test itself goes on after the return.
    void Create(CDialogController* parent) override {
        CInterfaceFactory factory;
        ASSERT_TRUE(factory.LoadFile(entrytest::kStubPageLayout));
        ASSERT_TRUE(factory.CreateChildDialog(this, 500, "dialog_STUB", &Callback, parent));
        // The ids follow StubPageControls: auto-complete list, name edit box, accept button,
        // background text.
        CreateNameSearch(factory, {10, 11, 12, 13});
        // The page answers a message box only under this number; the warp test sends it the
        // village number as well and expects no packet.
        m_siWarpMsgNumber = CNInfoParentDlg::MSG_HUNT_WARP;
    }
    // Records the name instead of looking it up, so a test can see that a search took place and
    // with which text.
    void SelectByName(const char* name) override { selected.emplace_back(name); }
    using CNInfoPageDlg::ConfirmWarp;
    using CNInfoPageDlg::SecondBookPage;
    using CNInfoPageDlg::ShowSecondBook;
    std::vector<std::string> selected;

protected:
    // Chosen so that the typed texts separate the cases: "Ap" fits two names, "Apr" one, and "an"
    // occurs only inside "Banana", which shows that a match need not be at the start.
    std::vector<std::string> AutoCandidates() const override { return {"Apple", "Apricot", "Banana"}; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
        // The cast holds because Create registers this callback for a StubPage and nothing else
        // uses it.
        static_cast<StubPage*>(dialog)->Event(event, controlId);
    }
    void Event(SI32 event, SI32 controlId) { OnNameSearchEvent(event, controlId); }
};

class InfoBookTest : public testsupport::ActionFixture {
protected:
    // Puts in place what the pages read: the dialog classes, the search switch, both layouts, the
    // texts and the quest service. The books are fetched later through Book(), so a test can still
    // change items or quests before its page opens.
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterEntryDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        client->SetCountrySwitch(Switch_FindInfo, true);
        entrytest::WriteItemInfoLayout();
        entrytest::WriteStubPageLayout();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same words into the five language columns, so the expected texts do not
        // depend on which language the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1413, 1414, 5062, 5063}) text(key, "t" + std::to_string(key));
        // The number is followed by two single characters. The item page fills both with a percent
        // sign, which is why a rate of 100 is expected as "rate 100%%".
        text(1228, "rate %d%c%c");
        text(1229, "no materials");
        text(1230, "cannot be made");
        text(900, "A fine blade");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Gives each type a name made from its number, which lets a test find an entry of the type
        // box by text, such as "type1" for the swords. Empty places in the table are skipped.
        for (cltItemType* type : items->pclItemTypeInfo)
            if (type) std::snprintf(type->szName, sizeof type->szName, "type%d", static_cast<int>(type->siItemType));
        SetService<cltQuestQueries>(&quests);
    }
    void TearDown() override {
        // The fake is a member of this fixture, so it is taken out of the service before the
        // fixture goes away; otherwise the service would keep a pointer to a destroyed object.
        ClearService<cltQuestQueries>(&quests);
        ActionFixture::TearDown();
    }

    // Adds an item that the name list accepts: the bit 0x8 in uiAtb is what sets it apart from a
    // plain AddItem, whose item stays out of the list.
    cltItemInfo* Listed(SI32 unique, SI32 type, const char* name) {
        cltItemInfo* info = AddItem(unique, type);
        std::snprintf(info->szName, sizeof info->szName, "%s", name);
        info->uiAtb |= 0x8;
        return info;
    }
    CNInfoParentDlg* Book(SI16 index = CNInfoParentDlg::kMainIndex) { return Dlg<CNInfoParentDlg>(index); }
    // The item page of the book, open.
    CNItemInfoDlg* ItemPage(SI16 index = CNInfoParentDlg::kMainIndex) {
        Book(index)->Show(true);
        return dynamic_cast<CNItemInfoDlg*>(Book(index)->GetPage(CNInfoParentDlg::TAB_ITEM));
    }
    // The fixture owns the page, so the returned pointer stays good when more pages are added: the
    // vector may move its unique_ptrs, but not the pages they point to.
    StubPage* Stub(SI16 book = CNInfoParentDlg::kMainIndex) {
        auto page = std::make_unique<StubPage>();
        page->Create(Book(book));
        stubs.push_back(std::move(page));
        return stubs.back().get();
    }
    // The progress reports sent, as "type unique kind para1".
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) {
            // Other packets are passed over, so a test can count reports without caring what else
            // the page sent.
            if (GetPacketType(m.data()) != GAMEMSG_REQUEST_QUEST_PROGRESS) continue;
            EXPECT_EQ(m.size(), 15u);
            sMsgQuestProgress body;
            // Copied out rather than cast, since the body starts behind the header at an address
            // that need not suit the struct's alignment.
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            out.push_back(std::to_string(body.siQuestType) + " " + std::to_string(body.siQuestUnique) + " " +
                          std::to_string(body.siKind) + " " + std::to_string(body.siParam1));
        }
        return out;
    }
    std::vector<std::string> Column(const CListBox* list, SI16 column) const {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, column));
        return out;
    }
    // Gives null both when there is no message box and when it is hidden, so a null result means
    // that no question is on the screen.
    CMsgBoxDlg* Question() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? box : nullptr;
    }

    FakeQuestQueries quests;
    std::vector<std::unique_ptr<StubPage>> stubs;
};

// ---- the shared behaviour ----

TEST_F(InfoBookTest, TheAutoCompleteListFollowsTheFocusAndTheTextChanges) {
    StubPage* page = Stub();
    CListBox* list = page->GetAutoList();
    ASSERT_TRUE(page->HasNameSearch());
    EXPECT_FALSE(list->IsShown());

    // The list is shown only while the edit box has the focus, so the focus is set before the
    // first update.
    page->SetFocusController(page->GetNameEdit());
    page->GetNameEdit()->SetText("Ap");
    page->UpdateAutoMakeList();
    EXPECT_TRUE(list->IsShown());
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"Apple", "Apricot"}));

    // leaving the edit box hides the list; the same text on coming back does not rebuild it
    page->SetFocusController(nullptr);
    page->UpdateAutoMakeList();
    EXPECT_FALSE(list->IsShown());
    EXPECT_EQ(list->GetRowCount(), 0);
    // The text is still "Ap", the one the last list was made for, so the update finds no change
    // and the emptied list stays hidden.
    page->SetFocusController(page->GetNameEdit());
    page->UpdateAutoMakeList();
    EXPECT_FALSE(list->IsShown());

    // One name is left, but it differs from the typed "Apr", so the list is still shown; only a
    // full match would hide it.
    page->GetNameEdit()->SetText("Apr");
    page->UpdateAutoMakeList();
    EXPECT_TRUE(list->IsShown());
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"Apricot"}));
}

TEST_F(InfoBookTest, AnExactSingleMatchHidesTheListAndNoMatchLeavesItShownEmpty) {
    struct Case {
        const char* text;
        bool shown;
        SI16 rows;
    };
    // "Apple" equals its single match, so there is nothing left to complete and the list is hidden
    // and emptied. "Kiwi" matches nothing, yet the list stays open with no rows. An empty text
    // hides it.
    for (const Case& c : {Case{"Apple", false, 0}, Case{"Kiwi", true, 0}, Case{"an", true, 1}, Case{"", false, 0}}) {
        SCOPED_TRACE(c.text);
        // A new page for each case, because a page remembers the last text it handled and that
        // would carry over into the next case.
        StubPage* page = Stub();
        page->SetFocusController(page->GetNameEdit());
        page->GetNameEdit()->SetText(c.text);
        page->UpdateAutoMakeList();
        EXPECT_EQ(page->GetAutoList()->IsShown(), c.shown);
        EXPECT_EQ(page->GetAutoList()->GetRowCount(), c.rows);
        EXPECT_STREQ(page->GetLastAutoText(), c.text);
    }
}

TEST_F(InfoBookTest, EnterSearchesOnlyWithATextAndAPickedRowFillsTheEditBox) {
    StubPage* page = Stub();
    // Closed first, so that IsShown tells below whether a search opened the page again.
    page->ClosePage();
    page->Notify(EVENT_EDITBOX_ENTER, 0, page->GetNameEdit());
    EXPECT_TRUE(page->selected.empty());
    EXPECT_FALSE(page->IsShown());

    // "Cherry" is not among the candidates: the search hands on the typed text as it is, opens the
    // page and empties the edit box. The accept button takes the same way as Enter.
    page->GetNameEdit()->SetText("Cherry");
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetAcceptButton());
    EXPECT_EQ(page->selected, (std::vector<std::string>{"Cherry"}));
    EXPECT_TRUE(page->IsShown());
    EXPECT_STREQ(page->GetNameEdit()->GetText(), "");

    page->SetFocusController(page->GetNameEdit());
    page->GetNameEdit()->SetText("Ba");
    page->UpdateAutoMakeList();
    page->GetAutoList()->SetSelectIndex(0);
    // Picking the row writes "Banana" in place of the typed "Ba", then hides and empties the list
    // so that it does not stay open over a finished name.
    page->Notify(EVENT_LISTBOX_SELECTION, 0, page->GetAutoList());
    EXPECT_STREQ(page->GetNameEdit()->GetText(), "Banana");
    EXPECT_FALSE(page->GetAutoList()->IsShown());
    EXPECT_EQ(page->GetAutoList()->GetRowCount(), 0);
}

TEST_F(InfoBookTest, ALinkOpensTheSecondBookBesideTheFirstAndNotFromInsideIt) {
    CNInfoParentDlg* first = Book();
    // A known position for the first book; the second one must open at x = 100 plus the first
    // book's width and at the same y of 70.
    first->m_siX = 100;
    first->m_siY = 70;
    StubPage* page = Stub();
    CNInfoPageDlg* target = page->SecondBookPage(CNInfoParentDlg::TAB_HUNT);
    CNInfoParentDlg* second = Book(CNInfoParentDlg::kSecondIndex);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, second->GetPage(CNInfoParentDlg::TAB_HUNT));
    page->ShowSecondBook(CNInfoParentDlg::TAB_HUNT);
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(second->GetCurrentTab(), CNInfoParentDlg::TAB_HUNT);
    EXPECT_EQ(second->m_siX, 100 + first->m_siWidth);
    EXPECT_EQ(second->m_siY, 70);

    // A page that already sits in the second book gets null instead of a target, so links go one
    // step deep and do not replace the book they were clicked in.
    EXPECT_EQ(Stub(CNInfoParentDlg::kSecondIndex)->SecondBookPage(CNInfoParentDlg::TAB_HUNT), nullptr);
}

TEST_F(InfoBookTest, AConfirmedWarpSendsTheReturnedDestinationAndFlag) {
    StubPage* page = Stub();
    // not free and no ticket: the notice
    page->ConfirmWarp(108, 1, 1413, 1414, "Warp", "Go?");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1413/t1414"}));
    EXPECT_EQ(Question(), nullptr);

    // One ticket in any slot the page looks through is enough to get the question instead of the
    // notice; slot 20 is used here.
    Person().clCharItem.clItem[20].siUnique = CNInfoPageDlg::kWarpTicket;
    Person().clCharItem.clItem[20].siItemNum = 1;
    page->ConfirmWarp(108, 1, 1413, 1414, "Warp", "Go?");
    CMsgBoxDlg* box = Question();
    ASSERT_NE(box, nullptr);
    // The question belongs to the book although the page asked it, so the answer reaches the book
    // first and is then handed on to a page.
    EXPECT_EQ(box->GetRequest().pOwner, Book());
    EXPECT_EQ(box->GetRequest().siKind, 1);
    EXPECT_EQ(box->GetRequest().siMsgNumber, CNInfoParentDlg::MSG_HUNT_WARP);
    // A copy of the data the question carried, so that the same answer can be given several times
    // below without relying on the box.
    std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());

    // the book hands the answer to the page whose number it is
    Book()->RetMsgBox(false, CNInfoParentDlg::MSG_HUNT_WARP, data.data(), static_cast<SI16>(data.size()));
    page->RetMsgBox(true, CNInfoParentDlg::MSG_VILLAGE_WARP, data.data(), static_cast<SI16>(data.size()));
    EXPECT_TRUE(client->sent.empty());
    page->RetMsgBox(true, CNInfoParentDlg::MSG_HUNT_WARP, data.data(), static_cast<SI16>(data.size()));
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_PAID_WARP}));
    // The 29 bytes are the packet header plus the warp body. The fee is 0 because the ticket pays
    // for the warp.
    ASSERT_EQ(client->sent[0].size(), 29u);
    sMsgPaidWarp warp;
    std::memcpy(&warp, client->sent[0].data() + kPacketHeaderSize, sizeof warp);
    EXPECT_EQ(warp.siMapIndex, 108);
    EXPECT_EQ(warp.siFee, 0);
    EXPECT_EQ(warp.uiFlag, 1);

    // data without the flag byte warps to the entrance
    client->sent.clear();
    // Four bytes hold the map number and end before the flag, so the page falls back to flag 0
    // instead of reading past the data.
    page->RetMsgBox(true, CNInfoParentDlg::MSG_HUNT_WARP, data.data(), 4);
    ASSERT_EQ(client->sent.size(), 1u);
    std::memcpy(&warp, client->sent[0].data() + kPacketHeaderSize, sizeof warp);
    EXPECT_EQ(warp.uiFlag, 0);
}

// ---- the item page ----

TEST_F(InfoBookTest, TheTypeListSkipsHiddenTypesAndQuestTypesUnlessAll) {
    // Marks food as a quest type before the page fills its list, so the first list shows that the
    // full filling keeps such a type and the second that FillTypeList(false) drops it.
    items->pclItemTypeInfo[ITEMTYPE_FOOD]->siatb |= ITEMATB_QUEST;
    CNItemInfoDlg* page = ItemPage();
    auto types = [page] {
        std::vector<SI32> out;
        for (SI16 i = 0; i < page->GetTypeBox()->GetCount(); ++i) out.push_back(page->GetTypeOfEntry(i));
        return out;
    };
    std::vector<SI32> all = types();
    // Scrolls and the quest type are missing even from the full list, so they are hidden by their
    // type and not by the quest mark.
    EXPECT_EQ(std::count(all.begin(), all.end(), ITEMTYPE_SCROLL), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), ITEMTYPE_QUEST), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), ITEMTYPE_FOOD), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), ITEMTYPE_SWORD), 1);
    page->FillTypeList(false);
    std::vector<SI32> some = types();
    EXPECT_EQ(std::count(some.begin(), some.end(), ITEMTYPE_FOOD), 0);
    EXPECT_EQ(std::count(some.begin(), some.end(), ITEMTYPE_SWORD), 1);
}

TEST_F(InfoBookTest, TheNameListTakesListedItemsAndTheDescriptionEndsInTheMakeLine) {
    // Three kinds of item: Blade has a description text and a material, Club is a sword with
    // neither, and Bread belongs to a type that cannot be made at all.
    cltItemInfo* blade = Listed(1100, ITEMTYPE_SWORD, "Blade");
    blade->siExplainTextNum = 900;
    blade->clMaterial[0] = {1200, 2};
    Listed(1110, ITEMTYPE_SWORD, "Club");
    AddItem(1120, ITEMTYPE_SWORD);  // not listed
    Listed(1200, ITEMTYPE_FOOD, "Bread");
    CNItemInfoDlg* page = ItemPage();

    // Choosing the swords leaves two names: 1120 lacks the listed bit and Bread is a food.
    page->GetTypeBox()->SetCurSel(page->GetTypeBox()->FindItem("type1"), true);
    ASSERT_EQ(page->GetNameBox()->GetCount(), 2);
    EXPECT_STREQ(page->GetNameBox()->GetItemText(0), "Blade");
    EXPECT_STREQ(page->GetNameBox()->GetItemText(1), "Club");
    // Filling the name list does not choose a name, so -1 is expected until an item is selected.
    EXPECT_EQ(page->GetCurrentName(), -1);

    struct Case {
        const char* name;
        const char* description;
        const char* requirements;
    };
    // Blade's own text is followed by a line break and the make line, while the other two consist
    // of the make line alone. Null means the requirements are not compared: Blade has material
    // rows instead.
    for (const Case& c : {Case{"Blade", "A fine blade\r\nrate 100%%", nullptr}, Case{"Club", "no materials", "no materials"},
                          Case{"Bread", "cannot be made", "no materials"}}) {
        SCOPED_TRACE(c.name);
        page->SelectAndShow(c.name);
        EXPECT_EQ(page->GetShownUnique(), items->FindUniqueFromName(c.name));
        EXPECT_STREQ(page->GetDescription()->GetText(), c.description);
        if (c.requirements) {
            EXPECT_STREQ(page->GetRequirements()->GetText(), c.requirements);
        }
    }
    // a name that is no item changes nothing but the lists
    page->ShowItem("Nothing");
    // Bread, the last item shown, stays the shown one.
    EXPECT_EQ(page->GetShownUnique(), 1200);
}

TEST_F(InfoBookTest, MaterialRowsShowHowManyThePlayerHoldsAndFollowTheInventory) {
    cltItemInfo* blade = Listed(1100, ITEMTYPE_SWORD, "Blade");
    // Blade needs 3 Ore, 2 Coal and 1 Sand, and the player holds 0, 1 and 5 of them, which gives
    // one material of each state: none, too few and enough.
    blade->clMaterial[0] = {1200, 3};
    blade->clMaterial[1] = {1210, 2};
    blade->clMaterial[2] = {1220, 1};
    Listed(1200, ITEMTYPE_MINERAL, "Ore");
    Listed(1210, ITEMTYPE_MINERAL, "Coal");
    Listed(1220, ITEMTYPE_MINERAL, "Sand");
    Person().clCharItem.clItem[21].siUnique = 1210;
    Person().clCharItem.clItem[21].siItemNum = 1;
    Person().clCharItem.clItem[22].siUnique = 1220;
    Person().clCharItem.clItem[22].siItemNum = 5;
    CNItemInfoDlg* page = ItemPage();
    page->SelectAndShow("Blade");

    const CListBox* list = page->GetMaterials();
    // The first and last rows are fixed texts around the materials, so the materials start at row
    // 1 and the count column is blank at both ends.
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"t5062", "Ore", "Coal", "Sand", "t5063"}));
    EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"", "0", "1", "5", ""}));
    auto frames = [list] {
        std::vector<SI16> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) {
            const auto* row = static_cast<const sListBoxItem*>(list->GetItem(r, 0));
            // Gives -1 for a row without a picture of kind 0, which marks the two text rows in the
            // result.
            out.push_back(row && row->siImageKind[0] == 0 ? row->siImageFrame[0] : -1);
        }
        return out;
    };
    // Frame 10 stands beside a material the player has none of, 8 beside one with too few (1 of 2)
    // and 9 beside one with enough (5 of 1).
    EXPECT_EQ(frames(), (std::vector<SI16>{-1, 10, 8, 9, -1}));

    Person().clCharItem.clItem[23].siUnique = 1200;
    Person().clCharItem.clItem[23].siItemNum = 7;
    page->Action();  // the refresh left by the choice rebuilds the rows
    EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"", "7", "1", "5", ""}));
    // The refresh is used up by one Action, so the rows are not rebuilt again until something asks
    // for it.
    EXPECT_FALSE(page->IsRefreshSet());
}

TEST_F(InfoBookTest, TheQuestReportsFollowTheShownItem) {
    Listed(1100, ITEMTYPE_SWORD, "Blade");
    Listed(1110, ITEMTYPE_SWORD, "Club");
    CNItemInfoDlg* page = ItemPage();
    page->SelectAndShow("Blade");
    // Drops whatever choosing the item sent, so that the counts below come from Action alone.
    client->sent.clear();

    // Type 7, number 70, waiting for item 1100. The report is sent again on each Action for as
    // long as the quest is going, hence two equal lines.
    quests.going[CNItemInfoDlg::QUEST_CLEAR_ITEMINFO] = {7, 70, 1100, 0};
    page->Action();
    page->Action();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"7 70 16 1100", "7 70 16 1100"}));
    client->sent.clear();
    // The quest now waits for Club while Blade is still shown, so nothing is reported.
    quests.going[CNItemInfoDlg::QUEST_CLEAR_ITEMINFO].siPara1 = 1110;
    page->Action();
    EXPECT_TRUE(Reports().empty());

    // the button of the click quest shows while its quest waits for the shown item
    EXPECT_FALSE(page->GetInfoButton()->IsShown());
    quests.going[CNItemInfoDlg::QUEST_CLEAR_CLICKITEMINFO] = {8, 80, 1100, 0};
    // The button appears on the next Action, not at the moment the quest starts. The frame of the
    // requirements box changes to 72 with it, while the box of the other button keeps frame 0.
    page->Action();
    EXPECT_TRUE(page->GetInfoButton()->IsShown());
    EXPECT_EQ(page->GetRequirements()->m_siImageFrame, 72);
    EXPECT_FALSE(page->GetPropertyButton()->IsShown());
    EXPECT_EQ(page->GetExplain()->m_siImageFrame, 0);
    client->sent.clear();
    // The click sends the click quest with kind 84; the first quest still waits for 1110 and stays
    // silent.
    page->OnEvent(EVENT_BUTTON_CLICKED, CNItemInfoDlg::ID_INFO_BUTTON);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"8 80 84 1100"}));

    // the book's timer runs its page only while the book is open
    quests.going[CNItemInfoDlg::QUEST_CLEAR_ITEMINFO].siPara1 = 1100;
    client->sent.clear();
    Book()->Show(false);
    Book()->Action();
    page->Action();  // the page's own timer
    EXPECT_TRUE(Reports().empty());
    Book()->Show(true);
    Book()->Action();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"7 70 16 1100"}));

    // opening the page reports the page quest
    client->sent.clear();
    // The page quest has no item to wait for, so its report ends in 0. Opening the page sends this
    // one alone, although the item quest still fits.
    quests.going[CNItemInfoDlg::QUEST_CLEAR_ITEMINFODLG] = {9, 90, 0, 0};
    page->OpenPage();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"9 90 24 0"}));
}

TEST_F(InfoBookTest, ThePictureSitsBelowTheListsUnlessTheAutoCompleteListIsOpen) {
    Listed(1100, ITEMTYPE_SWORD, "Blade");
    CNItemInfoDlg* page = ItemPage();
    SI32 x = 0, y = 0;
    page->SelectAndShow("Blade");
    // The two arguments are an offset that is added to the page's own position, followed by the
    // fixed distance of 27 across and 107 down.
    ASSERT_TRUE(page->GetPicturePlace(100, 50, &x, &y));
    EXPECT_EQ(x, page->m_siX + 100 + 27);
    EXPECT_EQ(y, page->m_siY + 50 + 107);
    page->GetAutoList()->Show(true);
    EXPECT_FALSE(page->GetPicturePlace(100, 50, &x, &y));
    // With the search switched off, the open list no longer counts and the picture moves up by 24,
    // from 107 to 83, since the search controls need no room.
    client->SetCountrySwitch(Switch_FindInfo, false);
    ASSERT_TRUE(page->GetPicturePlace(100, 50, &x, &y));
    EXPECT_EQ(y, page->m_siY + 50 + 83);
}

TEST_F(InfoBookTest, AMaterialRowOpensInTheSecondBookAndAnUnknownSearchOnlyOpensThePage) {
    cltItemInfo* blade = Listed(1100, ITEMTYPE_SWORD, "Blade");
    blade->clMaterial[0] = {1200, 3};
    Listed(1200, ITEMTYPE_MINERAL, "Ore");
    CNItemInfoDlg* page = ItemPage();
    page->SelectAndShow("Blade");
    // Row 0 is the heading, so row 1 is the first material, Ore. Both the row and the column are
    // set by hand because the event carries neither.
    page->GetMaterials()->SetSelectIndex(1);
    page->GetMaterials()->m_siSelectedColumn = 0;
    page->OnEvent(EVENT_LISTBOX_SELECTION, CNItemInfoDlg::ID_MATERIALS);
    CNItemInfoDlg* second = ItemPage(CNInfoParentDlg::kSecondIndex);
    EXPECT_EQ(second->GetShownUnique(), 1200);
    EXPECT_TRUE(Book(CNInfoParentDlg::kSecondIndex)->IsShown());

    // the second book's rows open nothing
    second->SelectAndShow("Blade");
    second->GetMaterials()->SetSelectIndex(1);
    second->GetMaterials()->m_siSelectedColumn = 0;
    second->OnEvent(EVENT_LISTBOX_SELECTION, CNItemInfoDlg::ID_MATERIALS);
    EXPECT_EQ(second->GetShownUnique(), 1100);

    // Closed first, so that the check below proves the search itself opened the page. The unknown
    // name leaves Blade as the shown item.
    page->ClosePage();
    page->GetNameEdit()->SetText("Nothing");
    page->OnEvent(EVENT_EDITBOX_ENTER, CNItemInfoDlg::ID_SEARCH_EDIT);
    EXPECT_TRUE(page->IsShown());
    EXPECT_STREQ(page->GetNameEdit()->GetText(), "");
    EXPECT_EQ(page->GetShownUnique(), 1100);
}

}  // namespace
