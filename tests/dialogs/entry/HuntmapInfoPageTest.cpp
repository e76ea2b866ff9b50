// The hunting-map page of the information book: the areas of its file, the maps behind an area's
// gate, a map's monsters, picture and entrance text, the link from other pages, the warp with its
// destination and flag, the sprites of an open page and the one report of a missing file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "common/records/DialogIndexCore.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltNPCGroupManager.h"
#include "dialogs/entry/EntryFamily.h"
#include "dialogs/entry/infobook/CNHuntmapInfoDlg.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNMonsterInfoDlg.h"
#include "dialogs/entry/infobook/CNResidentsInfoDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/NLib/SprFixture.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/InfoPageLayouts.h"

namespace {

// Opens the hunting-map page inside the information book over a small made-up world and checks
// what it lists, shows and sends. SetUp writes the text, area and kind tables, then installs a
// village, the map records and the NPC groups, which are read from strings in memory. The tests
// get the page from its book through Page(), drive it with list and button events, and read back
// its lists, picture frame and entrance text. Warps are checked through the message box and the
// packet that its OK button sends. A test that changes the files or groups does so before it opens
// the page, unless the change itself is under test.
constexpr SI32 KIND_WOLF = 40;
constexpr SI32 KIND_SAGE = 80;  // a system NPC
// The Forest's key plays three parts: the key column of the area file, the parent given to the
// Forest's maps, and the map number used for the gate.
constexpr SI32 kForestKey = 50;
// The Hills' key is also the number of a map of its own, "Hill Gate", whose parent is 400.
constexpr SI32 kHillsKey = 60;

// The groups' files as the group manager reads them: the list, then each group's numbers and kinds.
class GroupFiles : public cltNPCGroupWorld {
public:
    // Keyed by the exact path the manager asks for, backslashes included; a path that is not here
    // reads as a missing file.
    std::map<std::string, std::string> files;
    bool ReadFile(const char* path, std::string& bytes) override {
        auto it = files.find(path);
        if (it == files.end()) return false;
        bytes = it->second;
        return true;
    }
    bool numberedKinds = false;  // "KIND_<n>" names kind n
    // A found name writes its number to value and returns true through the comma operator. In
    // numbered mode "KIND_100" gives 100, so a test can use many kinds without a table of names;
    // the mode has to be set before the groups are loaded.
    bool FindName(const char* name, SI32& value) override {
        if (numberedKinds) return std::sscanf(name, "KIND_%d", &value) == 1;
        if (std::strcmp(name, "KIND_WOLF") == 0) return value = KIND_WOLF, true;
        if (std::strcmp(name, "KIND_SAGE") == 0) return value = KIND_SAGE, true;
        return false;
    }
    UI32 ServiceArea() override { return ConstServiceArea_Korea; }
    SI32 ProgramMode() override { return PROGRAMMODE_CLIENT; }
    // Each map number is answered as existing, so a group may stand on 121 or 131 without this
    // stub knowing the map records.
    bool MapExists(SI32) override { return true; }
    SI32 MotherOf(SI32) override { return 0; }
    void Report(const char*, const char*) override {}
    void Box(const char*, const char*) override {}
};

// Ends each line with CR LF, the last one too; an empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// A group on the map with its kind lines "name wanted level 0".
std::string Group(int map, const std::vector<std::string>& kinds) {
    // The numbers stand on the seventh line with the map as the third value, and the kinds start
    // on the eleventh; the "h" lines only hold places. Group(121, {"KIND_WOLF 3 12 0"}) gives "0
    // 10 121 5 5 3 0 0" as line seven and the wolf as line eleven.
    std::vector<std::string> lines = {"h", "h", "h", "h", "h", "h", "0 10 " + std::to_string(map) + " 5 5 3 0 0",
                                      "h", "h", "h"};
    lines.insert(lines.end(), kinds.begin(), kinds.end());
    return Lines(lines);
}

inline constexpr const char* kHuntLayout = "NInterface/Data/NHuntmapInfo/DLG_HuntmapInfo.ddf";

void WriteHuntLayout() {
    static const std::vector<entrytest::sControlName> controls = {
        {"statictext", "statictext_NONAME1", 146}, {"statictext", "statictext_NONAME3", 147},
        {"button", "button_NONAME1", 148},         {"listbox", "listbox_NONAME2", 150},
        {"listbox", "listbox_NONAME1", 151},       {"combobox", "combobox_NONAME1", 152},
        {"editbox", "editbox_NONAME1", 153},       {"listbox", "listbox_automake", 133},
        {"editbox", "editbox_name", 134},          {"button", "button_accept", 135},
        {"statictext", "statictext_Back", 136}};
    testsupport::WriteGameFile(kHuntLayout, entrytest::InfoPageLayout("dialog_HuntmapInfo", controls));
}

class HuntmapInfoPageTest : public testsupport::ActionFixture {
protected:
    // The base set-up comes first because everything after it uses the client. Tables are written
    // before the call that loads them, and all of it stands before a test opens the page.
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterEntryDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        // Set before a book is built, since the frame's layout follows this switch.
        client->SetCountrySwitch(Switch_FindInfo, true);
        WriteHuntLayout();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same string into all five language columns, so the expected texts do not
        // depend on which column the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(5001, "Forest");
        text(5002, "Hills");
        // The name of the two area rows whose code does not resolve: it never becomes an area, yet
        // the name search still offers it.
        text(5003, "Nowhere");
        // "Grand Hall" contains this word, and its entrance text is expected in the form without a
        // level.
        text(3229, "Hall");
        // The two forms of the entrance text: this one takes the area name only, the next one the
        // area name and the map's lowest level.
        text(3333, "in %s");
        text(3334, "in %s from level %d");
        text(3326, "Hunt warp");
        text(3332, "go to %s?");
        text(3756, "no ticket");
        text(3189, "Free warp");
        text(3760, "free to %s?");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Only these two codes get a number. MAPINDEX_NONE from the area file is left out on
        // purpose, so that its row fails to resolve.
        MainManager<cltNameValueTable>(client)->Add("MAPINDEX_FOREST", 120);
        MainManager<cltNameValueTable>(client)->Add("MAPINDEX_HILLS", 130);
        WriteAreas();

        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n40\tKIND_WOLF\n80\tKIND_SAGE\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_WOLF\tWolf\t0\t0\t1\nKIND_SAGE\tSage\t0\t0\t1\n");
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        std::snprintf(kinds->GetKindInfo(KIND_WOLF)->szName, sizeof kinds->GetKindInfo(KIND_WOLF)->szName, "Wolf");
        // The bit is added to the attributes already there. The link test relies on the
        // difference: Wolf's row opens the monster page, Sage's the residents page.
        kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_MONSTER;
        std::snprintf(kinds->GetKindInfo(KIND_SAGE)->szName, sizeof kinds->GetKindInfo(KIND_SAGE)->szName, "Sage");
        kinds->GetKindInfo(KIND_SAGE)->uiAtb |= ATB_SYSTEMNPC;

        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        // The village has the same name as map 124, which is what the test of the map list needs
        // to see that map left out.
        villages->AddVillage(3, "Ville", 50, 50, 0, 0, false, false);
        // the Forest's maps: two caves (out of order), a hall, a village map, an unnamed one
        AddMap(121, "Wolf Cave", kForestKey, 7, 20);
        // The numbers after the name are the parent, the picture and the lowest level: Bat Cave
        // belongs to area 50, has picture 8 and starts at level 30.
        AddMap(122, "Bat Cave", kForestKey, 8, 30);
        AddMap(123, "Grand Hall", kForestKey, 9, 40);
        AddMap(124, "Ville", kForestKey, 10, 1);
        AddMap(125, "NoName", kForestKey, 11, 1);
        AddMap(126, "Bare Cave", kForestKey, 0, 5);  // no picture
        AddMap(131, "Hill Top", kHillsKey, 12, 60);
        // The parent of 400 is the highest one the warp test expects to be sent.
        AddMap(kHillsKey, "Hill Gate", 400, 13, 1);
        sGateInfo gate{};
        // The position 52, 50 is the point Area() asks about, close to the village at 50, 50.
        gate.Set(kForestKey, "gate", 1, 0, 0, 0, 52, 50, kForestKey, 0, 0, 0);
        maps->GetGateManager()->SetGate(&gate);

        std::vector<std::string> kindLines;
        for (int i = 0; i < 5; ++i) kindLines.push_back("KIND_WOLF 1 " + std::to_string(12 + i) + " 0");
        // Five header lines, then one group per line until END; the name "cave" leads to the file
        // NPCGroup\cave.txt.
        groupFiles.files["NPCGroup\\NPCGroupListK.txt"] = Lines({"h", "h", "h", "h", "h", "cave", "sage", "END"});
        groupFiles.files["NPCGroup\\cave.txt"] = Group(121, {"KIND_WOLF 3 12 0"});
        // Both groups stand on map 121 and both hold the wolf, here with level 99 against 12 in
        // the cave group. That shows whether a repeated kind adds a row or replaces the level.
        groupFiles.files["NPCGroup\\sage.txt"] = Group(121, {"KIND_SAGE 1 3 0", "KIND_WOLF 1 99 0"});
        groups = client->Install(MainManagerMember<cltNPCGroupManager>(), new cltNPCGroupManagerClient(nullptr, &groupFiles));
        // The files have to be in groupFiles by now, because this is the call that reads them.
        ASSERT_TRUE(groups->LoadGroups());
        // Drops the errors recorded during set-up, so that a test counts only those of its own
        // steps.
        platform::TakeRecordedErrors();
    }

    static void WriteAreas() {
        // Four rows, two of them areas: the first 5003 row has an unknown code and the second an
        // empty one. Forest and Hills therefore get the indices 0 and 1, although Hills is the
        // fourth row.
        testsupport::WriteTable("Data/HuntmapInfo.txt",
                                "<data>\nname\tcode\tkey\n5001\tMAPINDEX_FOREST\t50\n5003\tMAPINDEX_NONE\t70\n"
                                "5003\t\t70\n5002\tMAPINDEX_HILLS\t60\n");
    }
    // valueA is the parent, which ties the map to an area's key. Calling it again for the same
    // number replaces the record, which the warp test uses to move Hill Top to another parent.
    void AddMap(SI32 map, const char* name, SI32 valueA, SI32 picture, SI32 level) {
        sMapInfoColumns columns{};
        columns.siMapType = picture;
        columns.siParent = valueA;
        columns.siMinLevel = level;
        maps->SetMapInfo(map, columns);
        // The name is not among the columns set here, so it is written straight into the stored
        // record, after SetMapInfo has filled it; 32 bytes leave room for 31 characters.
        std::snprintf(const_cast<sMapInfo*>(maps->GetMapInfo(map))->szMapName, 32, "%s", name);
    }
    // Opens the book, turns to the hunt tab and returns its page. The result is null when there is
    // no book or the tab holds another class, so callers assert on it first.
    CNHuntmapInfoDlg* Page(SI16 book = CNInfoParentDlg::kMainIndex) {
        auto* parent = Dlg<CNInfoParentDlg>(book);
        if (!parent) return nullptr;
        parent->ShowPage();
        parent->SelectPage(CNInfoParentDlg::TAB_HUNT);
        return dynamic_cast<CNHuntmapInfoDlg*>(parent->GetPage(CNInfoParentDlg::TAB_HUNT));
    }
    static std::vector<std::string> Rows(const CListBox* list, SI16 column = 0) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.emplace_back(list->GetText(r, column));
        return out;
    }
    static void ClickRow(CNHuntmapInfoDlg* page, CListBox* list, SI16 row) {
        // The event names the list but no row, so the selection has to be in place before the page
        // is notified.
        list->SetSelectIndex(row);
        page->Notify(EVENT_LISTBOX_SELECTION, 0, list);
    }
    // Asks the client for the name instead of spelling it out, so the expected entrance text
    // follows whatever the client makes of the gate's position.
    std::string Area() {
        char area[128] = {};
        client->GetAreaName(0, 52, 50, area, sizeof area);
        return area;
    }
    // The warp a confirmed box sends: destination and flag.
    std::pair<SI32, SI32> ConfirmedWarp() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        // The results tell the failures apart: -1, -1 means no box was shown, while -2, -2 means
        // OK did not send exactly one paid-warp packet.
        if (!box || !box->IsShown()) return {-1, -1};
        // Earlier packets are dropped so that the count below covers only what OK sends.
        client->sent.clear();
        box->Notify(EVENT_BUTTON_CLICKED, 0, box->GetOkButton());
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();  // the answered box goes
        if (client->sent.size() != 1 || GetPacketType(client->sent[0].data()) != GAMEMSG_REQUEST_PAID_WARP) return {-2, -2};
        sMsgPaidWarp warp;
        // The body follows the header in the raw bytes and is copied out, which avoids reading the
        // struct at an unaligned address.
        std::memcpy(&warp, client->sent[0].data() + kPacketHeaderSize, sizeof warp);
        return {warp.siMapIndex, warp.uiFlag};
    }

    cltKindInfoSet* kinds = nullptr;
    cltVillageManager* villages = nullptr;
    GroupFiles groupFiles;
    cltNPCGroupManager* groups = nullptr;
};

}  // namespace

TEST_F(HuntmapInfoPageTest, AreasMapsAndMonstersOfTheChosenArea) {
    CNHuntmapInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    // rows without a resolving code are no areas
    ASSERT_EQ(page->GetAreaCount(), 2);
    // The keys keep the file's order once the unresolved rows are skipped.
    EXPECT_EQ(page->GetAreaKey(0), kForestKey);
    EXPECT_EQ(page->GetAreaKey(1), kHillsKey);
    EXPECT_EQ(std::string(page->GetAreaList()->GetItemText(1)), "Hills");
    EXPECT_EQ(page->GetSelectedArea(), 0);
    EXPECT_EQ(page->GetMode(), CNHuntmapInfoDlg::MODE_AREA);
    // sorted; the village's map and the unnamed one left out
    EXPECT_EQ(Rows(page->GetMapList()),
              (std::vector<std::string>{"Bare Cave", "Bat Cave", "Grand Hall", "Wolf Cave"}));
    // created with an empty text and no monsters
    EXPECT_STREQ(page->GetMapText()->GetText(), "");
    EXPECT_EQ(page->GetMonsterList()->GetRowCount(), 0);

    ClickRow(page, page->GetMapList(), 3);  // Wolf Cave: each kind once, with its first group's level
    EXPECT_EQ(page->GetMode(), CNHuntmapInfoDlg::MODE_MAP);
    // Rows follow the order of the groups in the list file, cave before sage. The sage group's
    // wolf adds no second row, and its level 99 does not replace the 12.
    EXPECT_EQ(Rows(page->GetMonsterList()), (std::vector<std::string>{"Wolf", "Sage"}));
    EXPECT_EQ(Rows(page->GetMonsterList(), 1), (std::vector<std::string>{"Lv. 12", "Lv. 3"}));
    // The frame is the map's picture number less one: Wolf Cave has picture 7, so frame 6.
    EXPECT_EQ(page->GetPictureFrame(), 6);
    // An empty area name would let the text comparisons pass without showing that the name was put
    // in.
    ASSERT_FALSE(Area().empty());
    EXPECT_EQ(std::string(page->GetMapText()->GetText()), "in " + Area() + " from level 20");

    ClickRow(page, page->GetMapList(), 2);  // a hall shows no level
    EXPECT_EQ(std::string(page->GetMapText()->GetText()), "in " + Area());
    EXPECT_EQ(page->GetPictureFrame(), 8);
    ClickRow(page, page->GetMapList(), 0);  // no picture: text and frame kept, the monsters change
    EXPECT_EQ(std::string(page->GetMapText()->GetText()), "in " + Area());
    EXPECT_EQ(page->GetPictureFrame(), 8);
    // No group stands on map 126, so the wolf and sage rows must not linger from an earlier map.
    EXPECT_EQ(page->GetMonsterList()->GetRowCount(), 0);

    // Choosing an area leaves the single map and starts over: the list is rebuilt and the entrance
    // text emptied. Hill Gate is not listed, since its parent is 400 and not the Hills' 60.
    page->GetAreaList()->SetCurSel(1, true);
    EXPECT_EQ(page->GetMode(), CNHuntmapInfoDlg::MODE_AREA);
    EXPECT_EQ(Rows(page->GetMapList()), (std::vector<std::string>{"Hill Top"}));
    EXPECT_STREQ(page->GetMapText()->GetText(), "");
}

TEST_F(HuntmapInfoPageTest, AtMostTwentyFiveMonsterRows) {
    std::string list = "h\r\nh\r\nh\r\nh\r\nh\r\n";
    // Thirty groups on Hill Top with one kind each, 100 to 129. No kind repeats, so merging equal
    // kinds cannot shorten the list and only the row limit can.
    for (int kind = 100; kind < 130; ++kind) {
        groupFiles.files["NPCGroup\\g" + std::to_string(kind) + ".txt"] =
            Group(131, {"KIND_" + std::to_string(kind) + " 1 5 0"});
        list += "g" + std::to_string(kind) + "\r\n";
    }
    groupFiles.numberedKinds = true;
    groupFiles.files["NPCGroup\\NPCGroupListK.txt"] = list + "END\r\n";
    // Takes the place of the manager from SetUp, which had already loaded the cave and sage
    // groups.
    groups = client->Install(MainManagerMember<cltNPCGroupManager>(), new cltNPCGroupManagerClient(nullptr, &groupFiles));
    ASSERT_TRUE(groups->LoadGroups());
    CNHuntmapInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    page->ShowMap("Hill Top");
    EXPECT_EQ(page->GetMonsterList()->GetRowCount(), CNHuntmapInfoDlg::kMonsterRows);
}

TEST_F(HuntmapInfoPageTest, MonsterRowsLinkIntoTheSecondBookOnly) {
    CNHuntmapInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    ClickRow(page, page->GetMapList(), 3);
    // Row 1 is Sage and row 0 Wolf, in the order the groups were read.
    ClickRow(page, page->GetMonsterList(), 1);  // the NPC opens the residents page
    auto* second = Dlg<CNInfoParentDlg>(CNInfoParentDlg::kSecondIndex);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCurrentTab(), CNInfoParentDlg::TAB_NPC);
    auto* residents = dynamic_cast<CNResidentsInfoDlg*>(second->GetPage(CNInfoParentDlg::TAB_NPC));
    ASSERT_NE(residents, nullptr);
    EXPECT_TRUE(residents->IsCurrentKind(KIND_SAGE));
    EXPECT_STREQ(residents->GetNPCList()->GetText(), "Sage");
    ClickRow(page, page->GetMonsterList(), 0);  // the monster its page
    EXPECT_EQ(second->GetCurrentTab(), CNInfoParentDlg::TAB_MONSTER);

    // the second book's own page links nowhere
    auto* other = dynamic_cast<CNHuntmapInfoDlg*>(second->GetPage(CNInfoParentDlg::TAB_HUNT));
    ASSERT_NE(other, nullptr);
    second->SelectPage(CNInfoParentDlg::TAB_HUNT);
    // The same map as in the first book, so row 1 is Sage again; there the click turned to the
    // residents tab, here the tab must stay.
    other->ShowMapByLink("Wolf Cave");
    ClickRow(other, other->GetMonsterList(), 1);
    EXPECT_EQ(second->GetCurrentTab(), CNInfoParentDlg::TAB_HUNT);
}

TEST_F(HuntmapInfoPageTest, ALinkShowsTheOneMapAndTheWarpGoesToTheAreaOrTheMap) {
    // One ticket in slot 20 lets the warps below reach the confirmation box; the last step takes
    // it away again.
    Person().clCharItem.clItem[20].siUnique = CNInfoPageDlg::kWarpTicket;
    Person().clCharItem.clItem[20].siItemNum = 1;
    CNHuntmapInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    // Hills is chosen first, so the link has to show a Forest map against the current selection.
    page->GetAreaList()->SetCurSel(1, true);
    page->ShowMapByLink("Wolf Cave");
    // The area box shows a single blank although its selected index is still 1, so text and
    // selection disagree after a link.
    EXPECT_STREQ(page->GetAreaList()->GetText(), " ");
    EXPECT_EQ(page->GetSelectedArea(), 1);  // the selection stays
    EXPECT_EQ(page->GetMode(), CNHuntmapInfoDlg::MODE_MAP);
    EXPECT_EQ(Rows(page->GetMapList()), (std::vector<std::string>{"Wolf Cave"}));
    EXPECT_EQ(Rows(page->GetMonsterList()), (std::vector<std::string>{"Wolf", "Sage"}));

    // to the value A of the one map, to its entrance
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    // Wolf Cave is map 121 with parent 50: the warp names the parent, and flag 0 stands for its
    // entrance.
    EXPECT_EQ(ConfirmedWarp(), (std::pair<SI32, SI32>{kForestKey, 0}));

    // with the in-map warp and a row chosen: into that map
    client->SetCountrySwitch(Switch_WarpInHuntMap, true);
    ClickRow(page, page->GetMapList(), 0);
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    // Now the map's own number is sent, with flag 1 in place of 0.
    EXPECT_EQ(ConfirmedWarp(), (std::pair<SI32, SI32>{121, 1}));

    // an area whose value A lies past 400 sends nothing; 400 itself is sent
    client->SetCountrySwitch(Switch_WarpInHuntMap, false);
    AddMap(131, "Hill Top", 401, 12, 60);
    page->ShowMapByLink("Hill Top");
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    // The refusal comes before the box: -1, -1 says that none was shown.
    EXPECT_EQ(ConfirmedWarp(), (std::pair<SI32, SI32>{-1, -1}));
    page->ShowMapByLink("Hill Gate");
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    EXPECT_EQ(ConfirmedWarp(), (std::pair<SI32, SI32>{400, 0}));

    // without a ticket: the notice, no box
    Person().clCharItem.clItem[20].siUnique = 0;
    page->ShowMapByLink("Wolf Cave");
    page->Notify(EVENT_BUTTON_CLICKED, 0, page->GetWarpButton());
    EXPECT_EQ(ConfirmedWarp(), (std::pair<SI32, SI32>{-1, -1}));
    // The notice joins texts 3326 and 3756, its title and its reason.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Hunt warp/no ticket"}));
}

TEST_F(HuntmapInfoPageTest, AnOpenPageHoldsBothPicturesAgainAfterReopening) {
    ASSERT_TRUE(g_Graphics.InitMemory(16, 16, PIXELFORMAT_565));
    testsupport::SprFixture spr;
    spr.version = 1;
    // One frame of a single pixel is enough, as only loading is checked and nothing is drawn.
    spr.width = 1;
    spr.height = 1;
    spr.frames.push_back(std::vector<UI8>(1, 1));
    // Both files are written, because the page counts as loaded only with its two pictures.
    for (const char* file : {CNHuntmapInfoDlg::kGatewaySpr, CNHuntmapInfoDlg::kPictureSpr})
        dir.Write(file, spr.Bytes());
    CNHuntmapInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->AreSpritesLoaded());
    // Closing lets the sprites go and opening loads them again, so the last check fails if loading
    // happened only when the page was created.
    page->ClosePage();
    EXPECT_FALSE(page->AreSpritesLoaded());
    page->OpenPage();
    EXPECT_TRUE(page->AreSpritesLoaded());
}

TEST_F(HuntmapInfoPageTest, AMissingAreaFileIsReportedOnce) {
    // SetUp has written the file already, so it is removed here, before the page is built and
    // first looks for it.
    std::remove("Data/HuntmapInfo.txt");
    CNHuntmapInfoDlg* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetAreaCount(), 0);
    ASSERT_TRUE(page->HasNameSearch());
    // The name edit gets the focus before the typing, so that Action handles its text as a search.
    page->SetFocusController(page->GetNameEdit());
    // The text differs each time, so each Action has a new search to do while the file is missing;
    // the report must still not repeat.
    for (const char* typed : {"F", "Fo", "For"}) {
        page->GetNameEdit()->SetText(typed);
        page->Action();
    }
    SI32 reports = 0;
    for (const auto& e : platform::TakeRecordedErrors())
        if (e.caption == "Not LoadFromFile HuntmapInfo" && e.text == "Error") ++reports;
    EXPECT_EQ(reports, 1);

    // with the file back, the candidates are its names
    WriteAreas();
    page->GetNameEdit()->SetText("o");
    page->Action();
    // The search goes by the names in the file, not by the areas: both "Nowhere" rows appear
    // though neither resolves. Hills is absent because it has no "o". The page was not reopened,
    // so the earlier failure does not keep it from reading the file.
    EXPECT_EQ(Rows(page->GetAutoList(), 1), (std::vector<std::string>{"Forest", "Nowhere", "Nowhere"}));
}

TEST_F(HuntmapInfoPageTest, TheMonsterAndResidentsPagesOpenAMapHereByLink) {
    entrytest::WriteMonsterInfoLayout();
    entrytest::WriteResidentsInfoLayout();
    // The residents page's place is a map number, so that map needs a record and a name before the
    // link can show it.
    AddMap(CNResidentsInfoDlg::kLinkedHuntMap, "Sage Hall", 0, 5, 1);
    auto* book = Dlg<CNInfoParentDlg>(CNInfoParentDlg::kMainIndex);
    ASSERT_NE(book, nullptr);
    book->ShowPage();
    // Looks the second book up at each call, as it may not exist until a link has been followed;
    // without it the result is null.
    auto linked = [this] {
        auto* second = Dlg<CNInfoParentDlg>(CNInfoParentDlg::kSecondIndex);
        return second ? dynamic_cast<CNHuntmapInfoDlg*>(second->GetPage(CNInfoParentDlg::TAB_HUNT)) : nullptr;
    };

    book->SelectPage(CNInfoParentDlg::TAB_MONSTER);
    auto* monsters = dynamic_cast<CNMonsterInfoDlg*>(book->GetPage(CNInfoParentDlg::TAB_MONSTER));
    ASSERT_NE(monsters, nullptr);
    monsters->SelectAndShow("Wolf");
    ASSERT_GE(monsters->GetPlaceList()->GetRowCount(), 1);
    EXPECT_STREQ(monsters->GetPlaceList()->GetText(0, 0), "Wolf Cave");
    monsters->GetPlaceList()->SetSelectIndex(0);
    monsters->Notify(EVENT_LISTBOX_SELECTION, 0, monsters->GetPlaceList());
    ASSERT_NE(linked(), nullptr);
    EXPECT_EQ(Rows(linked()->GetMapList()), (std::vector<std::string>{"Wolf Cave"}));
    EXPECT_EQ(linked()->GetMode(), CNHuntmapInfoDlg::MODE_MAP);

    book->SelectPage(CNInfoParentDlg::TAB_NPC);
    auto* residents = dynamic_cast<CNResidentsInfoDlg*>(book->GetPage(CNInfoParentDlg::TAB_NPC));
    ASSERT_NE(residents, nullptr);
    residents->ShowNPCKind(KIND_SAGE, "Sage");
    // Places are passed as single bytes, so the map number has to fit in a UI8.
    const UI8 places[] = {static_cast<UI8>(CNResidentsInfoDlg::kLinkedHuntMap)};
    residents->SetPlaces(places, 1);
    residents->GetPlaceList()->SetSelectIndex(0);
    residents->Notify(EVENT_LISTBOX_SELECTION, 0, residents->GetPlaceList());
    // The second book now shows Sage Hall in place of Wolf Cave: a new link replaces the one map
    // shown before.
    EXPECT_EQ(Rows(linked()->GetMapList()), (std::vector<std::string>{"Sage Hall"}));
}
