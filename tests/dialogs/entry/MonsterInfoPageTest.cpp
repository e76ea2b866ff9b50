// The monster page of the information book: the name and level orders of its list, the monster's
// drops with their chances and its places from the NPC groups, the quest report, and the links into
// the second book.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NPacket.h"
#include "NLib/Services.h"
#include "client/ClientHooks.h"
#include "common/items/QuestQueries.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNMonsterInfoDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/InfoPageLayouts.h"
#include "tests/support/FakeGameSystemManagers.h"

namespace {

// A quest service in which only IsQuestGoing has content, taken from a map that the test fills by
// quest kind. The other queries give fixed answers for no quest, so a report can come only from an
// entry put into going.
class QuestGoing : public cltQuestQueries {
public:
    std::map<SI32, cltQuestGoing> going;
    SI32 FindQuestType(const char*) override { return -1; }
    // The first argument is ignored, so the quests count for whoever asks. out may be null when
    // only the yes or no matters, and it stays untouched when the quest is not found.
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

// These numbers are repeated as text in the tables SetUp writes, so both places must change
// together. Wolf and bear share a level on purpose, and the lower number decides which of them the
// level order lists.
constexpr SI32 KIND_WOLF = 40;
constexpr SI32 KIND_BEAR = 55;
constexpr SI32 KIND_ANT = 60;
constexpr SI32 KIND_GUARD = 70;  // a war monster
constexpr SI32 KIND_SAGE = 80;   // no monster

// The fixture adds to the shared client a small set of kinds, one item that can drop, a scripted
// source of places and the quest stub. Tests open the page through its parent book and read lists
// and sent messages back.
class MonsterInfoPageTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        // The base has to run first, since client, items and maps used below come from it.
        ActionFixture::SetUp();
        RegisterEntryDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        client->SetCountrySwitch(Switch_FindInfo, true);
        entrytest::WriteMonsterInfoLayout();
        // One table gives each kind name its number and the other lists the kinds by that name.
        // Both must be on disk before CreateKindInfoSet runs, or the lookups below find no kinds.
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n40\tKIND_WOLF\n55\tKIND_BEAR\n60\tKIND_ANT\n70\tKIND_GUARD\n"
                                "80\tKIND_SAGE\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_WOLF\tWolf\t0\t0\t1\nKIND_BEAR\tBear\t0\t0\t1\n"
                                "KIND_ANT\tAnt\t0\t0\t1\nKIND_GUARD\tGuard\t0\t0\t1\nKIND_SAGE\tSage\t0\t0\t1\n");
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        const struct {
            SI32 kind;
            UI32 atb;
            SI32 level;
            const char* name;
        } rows[] = {{KIND_WOLF, ATB_MONSTER, 12, "Wolf"}, {KIND_BEAR, ATB_MONSTER, 12, "Bear"},
                    {KIND_ANT, ATB_MONSTER, 5, "Ant"}, {KIND_GUARD, ATB_MONSTER | ATB_WARMONSTER, 7, "Guard"},
                    {KIND_SAGE, ATB_SYSTEMNPC, 3, "Sage"}};
        for (const auto& r : rows) {
            ASSERT_NE(kinds->GetKindInfo(r.kind), nullptr) << r.kind;
            std::snprintf(kinds->GetKindInfo(r.kind)->szName, sizeof kinds->GetKindInfo(r.kind)->szName, "%s", r.name);
            // The attribute is added to what the loaded kind already has. The guard carries both
            // the monster and the war monster bit, so a test for the monster bit alone would
            // wrongly list it.
            kinds->GetKindInfo(r.kind)->uiAtb |= r.atb;
            // The level order reads this value: wolf and bear have 12, the ant 5.
            kinds->GetKindInfo(r.kind)->siEtcValue1 = r.level;
        }
        client->pclItemLookup = items;  // the drop listing names its items through it
        cltItemInfo* fang = AddItem(5001, 1);
        std::snprintf(fang->szName, sizeof fang->szName, "Fang");
        // The second number is the chance in hundredths of a percent: 1234 is shown as "(
        // 12.34%)".
        kinds->GetKindInfo(KIND_WOLF)->clDrop[0] = {5001, 1234, 3, 1};
        kinds->GetKindInfo(KIND_WOLF)->clDrop[1] = {9999, 100, 1, 1};  // no such item: left out

        groups = testsupport::InstallFakeNPCGroupManager(*client);
        // The return value is the number of entries filled in. Kinds other than the wolf have no
        // places, and the capacity is noted so that a test can check how many rows the page asks
        // for.
        groups->getNPCGroupList = [this](SI32 kind, sNPCGroupEntry* out, SI32 capacity) {
            askedCapacity = capacity;
            if (kind != KIND_WOLF) return 0;
            const char* places[][3] = {{"Field", "(  1,   2)", "east"}, {"Cave", "( 10,  20)", "deep"}};
            for (SI32 i = 0; i < 2; ++i)
                for (SI32 t = 0; t < 3; ++t) std::snprintf(out[i].szText[t], sizeof out[i].szText[t], "%s", places[i][t]);
            return 2;
        };
        sMapInfoColumns columns{};
        columns.siMapType = 1;
        maps->SetMapInfo(0, columns);
        // The service is a member of the fixture, so it must be taken out again in TearDown before
        // the fixture is destroyed.
        SetService<cltQuestQueries>(&quests);
    }
    void TearDown() override {
        // Both links are cut before the base teardown, while the client still exists.
        client->pclItemLookup = nullptr;
        ClearService<cltQuestQueries>(&quests);
        ActionFixture::TearDown();
    }

    // The page belongs to the book, so it is reached by showing the parent and choosing the tab.
    // Null comes back when the book is missing or the tab holds another type.
    CNMonsterInfoDlg* Page(SI16 book = CNInfoParentDlg::kMainIndex) {
        auto* parent = Dlg<CNInfoParentDlg>(book);
        if (!parent) return nullptr;
        parent->ShowPage();
        parent->SelectPage(CNInfoParentDlg::TAB_MONSTER);
        return dynamic_cast<CNMonsterInfoDlg*>(parent->GetPage(CNInfoParentDlg::TAB_MONSTER));
    }
    static std::vector<std::string> Entries(const CComboBox* box) {
        std::vector<std::string> out;
        for (SI16 i = 0; i < box->GetCount(); ++i) out.emplace_back(box->GetItemText(i));
        return out;
    }
    static std::vector<std::string> Row(const CListBox* list, SI16 row) {
        std::vector<std::string> out;
        // A cell without text gives a null pointer, which a std::string must not be built from; it
        // becomes an empty entry. Only the first three columns are read.
        for (SI16 c = 0; c < 3; ++c) out.emplace_back(list->GetText(row, c) ? list->GetText(row, c) : "");
        return out;
    }
    // Picks the quest progress messages out of everything sent and writes each as kind and first
    // parameter, so "99 40" is a report of kind 99 for the wolf. The body is copied out, since the
    // raw bytes need not be aligned for the structure.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) {
            if (GetPacketType(m.data()) != GAMEMSG_REQUEST_QUEST_PROGRESS) continue;
            sMsgQuestProgress body;
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            out.push_back(std::to_string(body.siKind) + " " + std::to_string(body.siParam1));
        }
        return out;
    }
    // The lookup is not checked, so this is only for kinds that SetUp has loaded.
    std::string Name(SI32 kind) const { return kinds->GetKindInfo(kind)->GetName(); }

    cltKindInfoSet* kinds = nullptr;
    testsupport::FakeNPCGroupManager* groups = nullptr;
    SI32 askedCapacity = 0;
    QuestGoing quests;
};

}  // namespace

TEST_F(MonsterInfoPageTest, TheNameOrderListsEveryMonsterAndTheLevelOrderOnePerLevel) {
    CNMonsterInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    // The guard and the sage are absent: one is a war monster and the other no monster at all.
    const std::vector<std::string> byName = {"Ant", "Bear", "Wolf"};
    EXPECT_EQ(Entries(page->GetMonsterList()), byName);
    EXPECT_EQ(page->GetSortMode(), CNMonsterInfoDlg::SORT_NAME);
    EXPECT_FALSE(page->GetSearchDetail()->IsShown());
    // Opening the page may already have filled the list, so later checks compare with this count
    // and not with a fixed number.
    const SI32 fills = page->GetFillCount();

    page->GetLevelSort()->SetCheck(true, true);
    EXPECT_EQ(page->GetSortMode(), CNMonsterInfoDlg::SORT_LEVEL);
    // kinds 40 and 55 share level 12: only the lower kind is listed
    EXPECT_EQ(Entries(page->GetMonsterList()), (std::vector<std::string>{"Ant", "Wolf"}));
    EXPECT_EQ(page->GetFillCount(), fills + 1);

    page->GetLevelSort()->SetCheck(true, true);  // the active button again: nothing rebuilt
    EXPECT_EQ(page->GetFillCount(), fills + 1);
    page->GetNameSort()->SetCheck(true, true);
    EXPECT_EQ(page->GetFillCount(), fills + 2);
    EXPECT_EQ(Entries(page->GetMonsterList()), byName);
}

TEST_F(MonsterInfoPageTest, AMonsterShowsItsDropsAndPlacesAndAnUnknownNameEmptiesThem) {
    CNMonsterInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    // The quest is entered after the page is open and names kind 40 in its third value. Selecting
    // the wolf therefore reports, while an unknown name or the bear does not.
    quests.going[CNMonsterInfoDlg::QUEST_CLEAR_SEARCHMONSTERINFO] = {3, 7, KIND_WOLF, 0};
    // Messages from opening the page are dropped, so the reports counted below come from the
    // selections.
    client->sent.clear();
    page->SelectByName(Name(KIND_WOLF).c_str());
    // Two drops are set but only one has a known item, so there is one row.
    ASSERT_EQ(page->GetItemList()->GetRowCount(), 1);
    const std::vector<std::string> drop = Row(page->GetItemList(), 0);
    EXPECT_EQ(drop[0], "Fang");
    EXPECT_EQ(drop[2], "( 12.34%)");
    ASSERT_EQ(page->GetPlaceList()->GetRowCount(), 2);
    EXPECT_EQ(Row(page->GetPlaceList(), 1), (std::vector<std::string>{"Cave", "( 10,  20)", "deep"}));
    EXPECT_EQ(askedCapacity, CNMonsterInfoDlg::kPlaceRows);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"99 40"}));

    // The box is given a text first, since an empty box would prove nothing about the clearing.
    page->GetInfoEdit()->SetText("old");
    page->ShowMonster("Nobody");
    EXPECT_STREQ(page->GetInfoEdit()->GetText(), "");
    EXPECT_EQ(page->GetItemList()->GetRowCount(), 0);
    EXPECT_EQ(page->GetPlaceList()->GetRowCount(), 0);
    EXPECT_EQ(Reports().size(), 1u);  // a quest on another kind is not reported
    page->SelectByName(Name(KIND_BEAR).c_str());
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(MonsterInfoPageTest, OnlyDropAndPlaceClicksThatNameSomethingOpenTheSecondBook) {
    CNMonsterInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    page->SelectByName(Name(KIND_WOLF).c_str());
    // The page takes the row and the column from the list when it is notified, so both are set
    // before the call.
    auto click = [&](CListBox* list, SI16 row, SI16 column) {
        list->SetSelectIndex(row);
        list->m_siSelectedColumn = column;
        page->Notify(EVENT_LISTBOX_SELECTION, 0, list);
    };
    click(page->GetItemList(), 0, 3);  // the narrow column
    EXPECT_EQ(client->GetDialog(CNInfoParentDlg::kSecondIndex), nullptr);
    // a place on the main field (the name of map 0)
    const std::string field = maps->GetMapName(0) ? maps->GetMapName(0) : "";
    // The replacement holds field by reference, so it may be called only while this test body
    // runs. It answers for every kind with a single place bearing the name of map 0.
    groups->getNPCGroupList = [&field](SI32, sNPCGroupEntry* out, SI32) {
        std::snprintf(out[0].szText[0], sizeof out[0].szText[0], "%s", field.c_str());
        return 1;
    };
    // The monster is shown again because the place list still holds the entries of the earlier
    // source.
    page->ShowMonster(Name(KIND_WOLF).c_str());
    click(page->GetPlaceList(), 0, 0);
    EXPECT_EQ(client->GetDialog(CNInfoParentDlg::kSecondIndex), nullptr);

    // The click that works comes last: once the second book is open, the earlier checks for its
    // absence could no longer hold.
    click(page->GetItemList(), 0, 1);
    ASSERT_NE(client->GetDialog(CNInfoParentDlg::kSecondIndex), nullptr);
    EXPECT_EQ(Dlg<CNInfoParentDlg>(CNInfoParentDlg::kSecondIndex)->GetCurrentTab(), CNInfoParentDlg::TAB_ITEM);
}

TEST_F(MonsterInfoPageTest, ALinkShowsOrSelectsByItsMode) {
    CNMonsterInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    const SI16 before = page->GetMonsterList()->m_siSelected;
    const std::string wolf = Name(KIND_WOLF);
    // Mode 0 fills the page for the wolf but leaves the list's selection where it was. The name is
    // kept in a local so its text lives as long as the link.
    const sInfoPageLink show{wolf.c_str(), 0};
    page->SetData(&show);
    EXPECT_EQ(page->GetItemList()->GetRowCount(), 1);
    EXPECT_EQ(page->GetMonsterList()->m_siSelected, before);
    const std::string bear = Name(KIND_BEAR);
    const sInfoPageLink select{bear.c_str(), 1};
    page->SetData(&select);
    EXPECT_EQ(page->GetMonsterList()->m_siSelected, page->GetMonsterList()->FindItem(bear.c_str()));
    // The bear has no drops, so the count falling from 1 to 0 shows that the selection also
    // changed the content.
    EXPECT_EQ(page->GetItemList()->GetRowCount(), 0);
    // Another mode and a null link only have to return; no expectation follows them.
    const sInfoPageLink other{bear.c_str(), 2};
    page->SetData(&other);
    page->SetData(nullptr);
}
