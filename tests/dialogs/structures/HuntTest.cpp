// The hunting ground window: its tabs, entering, the chief's monster entries and storage, and the
// move to another hunting map with its scaled preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/map/cltMapTypeManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltHuntManager.h"
#include "dialogs/structures/hunt/CNHuntDlg.h"
#include "dialogs/structures/hunt/CNHuntPages.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/support/MsgBuilder.h"
#include "tests/support/PictureSprite.h"

namespace structurestest {
namespace {

using testsupport::MsgBuilder;

// Kinds and item numbers are arbitrary but must fit 16 bits, because the hunt manager's tables are
// written through SI16 casts. Kind 99, used later, has no record and stands for an unknown kind.
constexpr SI32 kWolf = 11, kBear = 12, kBoar = 13;
// kBoarDoll and kRareDoll both lead to the boar. They differ in the rare flag that SetUp gives the
// last one, so a refusal of that doll comes from the flag and not from its kind.
constexpr SI32 kWolfDoll = 5001, kBearDoll = 5002, kBoarDoll = 5003, kRareDoll = 5004;

// Gives each palette index its own 16-bit value, so a drawn pixel can be traced back to its index:
// 40 becomes 40 * 257 + 1 = 10281. Indices 0 to 254 give a nonzero value, which sets them apart
// from an untouched black pixel; 255 wraps to 0.
UI16 PaletteIndexPixel(SI32 index) { return static_cast<UI16>(index * 257 + 1); }
using testsupport::PictureSprite;
constexpr auto SpritePixel = &testsupport::PictureSpritePixel;

// Tests write straight into the installed hunt manager and the player's record, then drive the
// window's pages by simulated clicks and compare the recorded packets, explain text and notices.
// The page helpers go through Window() without a null check, so Open() has to come first.
class HuntTest : public StructuresFixture {
protected:
    void SetUp() override {
        StructuresFixture::SetUp();
        // Keys in the first list are expected to read as "t" plus their number, such as t2153. The
        // two in the second list keep a %d so that the tests can see which number was filled in.
        WriteTexts({1287, 1440, 1506, 1534, 1659, 1660, 1661, 1662, 1705, 1706, 1708, 2150, 2151, 2153, 3444, 3445,
                    3843, 3844, 3900, 3901, 4712, 5056, 5508, 5512, 5529, 5530, 8581},
                   {{1707, "%d entered"},
                    {2152, "at most %d"}});
        hunt = client->Install(MainManagerMember<cltHuntManager>(),
                               new cltHuntManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_HUNT, ""));
        // Both tables are built from the same pairs, because they are joined by the code: the wolf
        // has the row "11, KIND_WOLF" in one and a row starting with KIND_WOLF in the other. They
        // must be on disk before the kind set is created.
        std::string unique = "<data>\nnumber\tname\n", create = "<data>\nkind\tcode\n";
        for (auto [kind, code] : {std::pair{kWolf, "KIND_WOLF"}, std::pair{kBear, "KIND_BEAR"}, std::pair{kBoar, "KIND_BOAR"}}) {
            unique += std::to_string(kind) + "\t" + code + "\n";
            create += std::string(code) + "\tN" + std::to_string(kind) + "\t0\t0\t1\n";
        }
        testsupport::WriteTable("data/kindinfo_Unique.txt", unique);
        testsupport::WriteTable("Data/KindInfo_Create.txt", create);
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        // Names go directly into the loaded records, so this has to follow the creation of the
        // set. The pages show these names, and Choose finds kinds by them.
        for (auto [kind, name] : {std::pair{kWolf, "Wolf"}, std::pair{kBear, "Bear"}, std::pair{kBoar, "Boar"}})
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "%s", name);
        // siUseValue8 is the link from a doll item to the monster kind it stands for.
        for (auto [doll, kind] : {std::pair{kWolfDoll, kWolf}, std::pair{kBearDoll, kBear}, std::pair{kBoarDoll, kBoar},
                                  std::pair{kRareDoll, kBoar}})
            AddItem(doll, 1)->siUseValue8 = kind;
        items->GetItemInfo(kRareDoll)->uiAtb |= ITEMINFOATB_RARE_SUMMONDOLL;
        WriteHuntLayouts();
    }
    CNHuntDlg* Open() {
        client->CreateInterface(CNHuntDlg::kIndex, false);
        return Window();
    }
    CNHuntDlg* Window() { return dynamic_cast<CNHuntDlg*>(client->GetDialog(CNHuntDlg::kIndex)); }
    // The first index is the tab's position and the second its row: row 0 holds the player's tabs
    // and row 1 the chief's.
    CNHuntUserDlg* User() { return dynamic_cast<CNHuntUserDlg*>(Window()->GetPage(0, 0)); }
    CNHuntChiefDlg* Chief() { return dynamic_cast<CNHuntChiefDlg*>(Window()->GetPage(0, 1)); }
    CNHuntChangeMapDlg* ChangeMap() { return Window()->GetChangeMapPage(); }
    void Store(SI32 slot, SI32 doll, SI32 count) {
        hunt->siItem[slot][0] = static_cast<SI16>(doll);
        hunt->siItem[slot][1] = static_cast<SI16>(count);
    }
    // The stored order is kind, number, level, while the list boxes and the add packet put the
    // level before the number. Keep this in mind when comparing columns.
    void SetEntry(SI32 i, SI32 kind, SI32 number, SI32 level = 5) {
        hunt->siMonster[i][0] = static_cast<SI16>(kind);
        hunt->siMonster[i][1] = static_cast<SI16>(number);
        hunt->siMonster[i][2] = static_cast<SI16>(level);
    }
    // A null text selects index -1, meaning no choice. The function returns void because ASSERT_NE
    // leaves by a plain return.
    static void Choose(CNStrTabDlg* page, SI32 map, const char* text) {
        auto* combo = dynamic_cast<CComboBox*>(page->GetMapped(map));
        ASSERT_NE(combo, nullptr);
        combo->SetCurSel(text ? combo->FindItem(text) : -1, false);
    }
    // Returns the packet only if exactly one was recorded. Two packets give an empty vector just
    // as none does, so a duplicate send fails a comparison with expected bytes, but an empty
    // result does not prove that nothing was sent.
    std::vector<UI8> Sent() const { return client->sent.size() == 1 ? client->sent[0] : std::vector<UI8>{}; }

    cltHuntManager* hunt = nullptr;
    cltKindInfoSet* kinds = nullptr;
};

TEST_F(HuntTest, TheWindowHasItsTabsAndTextAndEntersWhileThePlayerLives) {
    CNHuntDlg* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->GetPage(0, 0), nullptr);
    // Position 1 of the player's row has no button, yet tab 2 sits at x 85, which is 5 plus one
    // tab of 80. The missing tab therefore leaves no gap.
    EXPECT_EQ(w->GetTabButton(1, 0), nullptr);
    ASSERT_NE(w->GetPage(2, 0), nullptr);
    EXPECT_EQ(w->GetTabButton(2, 0)->m_siX, 85);
    const SI32 widths[4] = {80, 60, 60, 60};
    for (SI32 n = 0; n < 4; ++n) {
        ASSERT_NE(w->GetPage(n, 1), nullptr) << n;
        EXPECT_EQ(w->GetTabButton(n, 1)->m_siWidth, widths[n]);
    }
    ASSERT_NE(ChangeMap(), nullptr);
    // The fifth chief tab starts again at x 5 with a different y, so it has wrapped to another row
    // instead of following the four tabs, which take 260 together.
    EXPECT_EQ(w->GetTabButton(4, 1)->m_siWidth, 140);
    EXPECT_EQ(w->GetTabButton(4, 1)->m_siX, 5);
    EXPECT_NE(w->GetTabButton(4, 1)->m_siY, w->GetTabButton(0, 1)->m_siY);
    EXPECT_EQ(Explain(w), "t2153");

    // With a value of 0 the page shows the fixed text 1708; with 12 it fills the format 1707 and
    // gives "12 entered".
    hunt->siValue = 0;
    SetEntry(0, kWolf, 20, 7);
    SetEntry(3, 99, 5);  // a kind without a name
    User()->Refresh();
    EXPECT_EQ(Text(User(), CNHuntUserDlg::MAP_EXPLAIN), "t1708");
    auto* list = dynamic_cast<CListBox*>(User()->GetMapped(CNHuntUserDlg::MAP_MONSTERS));
    // One row remains out of two entries, so a kind whose name cannot be found is skipped and does
    // not appear as a blank line.
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_STREQ(list->GetText(0, 0), "Wolf");
    EXPECT_STREQ(list->GetText(0, 1), "7");
    EXPECT_STREQ(list->GetText(0, 2), "20");
    hunt->siValue = 12;
    User()->Refresh();
    EXPECT_EQ(Text(User(), CNHuntUserDlg::MAP_EXPLAIN), "12 entered");

    ClearSent();
    Click(User(), CNHuntUserDlg::MAP_ENTER);
    // The packet is 7 bytes: a 5-byte header and one 16-bit value. The other size checks in these
    // tests add up from the same header.
    EXPECT_EQ(Sent(), MsgBuilder(1900).I16(1).Bytes());
    EXPECT_EQ(Sent().size(), 7u);
    // Entering depends on the player's life at the moment of the click, so the same button sends
    // nothing once it is 0.
    Person().clIP.clCommon.siLife = 0;
    ClearSent();
    Click(User(), CNHuntUserDlg::MAP_ENTER);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(HuntTest, AddingKeepsEachNumberAndTheTotalWithinTheirLimits) {
    Store(0, kWolfDoll, 3);
    Store(1, kBearDoll, 3);
    Store(2, kBoarDoll, 3);
    // Wolf 20 and Bear 30 make a total of 50 before each case. Boar has a doll in storage but no
    // entry, so adding it is a new kind, while Wolf replaces an existing number.
    SetEntry(0, kWolf, 20);
    SetEntry(1, kBear, 30);
    Open();
    MakeChief(RANKTYPE_HUNT);
    Chief()->Action();
    auto* numbers = dynamic_cast<CComboBox*>(Chief()->GetMapped(CNHuntChiefDlg::MAP_NUMBER));
    // A choice of 40 is added by hand so that the limit of 30 for a single kind can be exceeded.
    sComboBoxItem forty{};
    forty.Set(0, "40");
    numbers->AddItem(&forty);
    // The cases show a limit of 30 for one kind and 60 for the total. Boar 10 gives 50 + 10 = 60
    // and passes, Boar 20 gives 70 and is refused, and Boar 40 already fails the limit of 30. Wolf
    // 30 passes because its old 20 is left out: 30 + 30 = 60. Levels 0 and 101 and a missing kind
    // are dropped without a notice. A notice is written as title, slash, text.
    const struct {
        const char* kind;
        const char* level;
        const char* number;  // null: none chosen
        const char* notice;  // null: none
        bool sent;
    } kCases[] = {
        {"Boar", "9", "10", nullptr, true},
        {"Boar", "9", "20", "t2150/at most 60", false},
        {"Boar", "9", "40", "t2150/at most 30", false},
        {"Boar", "9", nullptr, "t2150/t2151", false},
        {"Wolf", "9", "30", nullptr, true},  // its own number is not counted
        {"Boar", "0", "10", nullptr, false},
        {"Boar", "101", "10", nullptr, false},
        {nullptr, "9", "10", nullptr, false},
    };
    for (const auto& c : kCases) {
        // Null entries are replaced by a dash because a std::string must not be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.kind ? c.kind : "-") + " " + c.level + " " + (c.number ? c.number : "-"));
        Choose(Chief(), CNHuntChiefDlg::MAP_KIND, c.kind);
        Choose(Chief(), CNHuntChiefDlg::MAP_NUMBER, c.number);
        Type(Chief(), CNHuntChiefDlg::MAP_LEVEL, c.level);
        // Notify() can be null while no notice has been shown. Old texts are cleared so that each
        // case sees its own notice alone.
        if (Notify()) Notify()->clTexts.clear();
        ClearSent();
        Click(Chief(), CNHuntChiefDlg::MAP_ADD);
        EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(client->sent.size(), c.sent ? 1u : 0u);
    }
    // The last case left no kind chosen, so all three inputs are set again before the packet's
    // bytes are checked.
    Choose(Chief(), CNHuntChiefDlg::MAP_KIND, "Boar");
    Choose(Chief(), CNHuntChiefDlg::MAP_NUMBER, "10");
    Type(Chief(), CNHuntChiefDlg::MAP_LEVEL, "9");
    ClearSent();
    Click(Chief(), CNHuntChiefDlg::MAP_ADD);
    // The packet names the monster kind 13, not the doll item 5003, and carries level 9 before
    // number 10. Its size is 5 + 4 + 4 + 2 + 2 = 17.
    EXPECT_EQ(Sent(), MsgBuilder(1901).I32(1).I32(kBoar).I16(9).I16(10).Bytes());
    EXPECT_EQ(Sent().size(), 17u);
}

TEST_F(HuntTest, TheChiefDeletesEveryEntryOfAKindAndMovesItems) {
    Store(4, kWolfDoll, 8);
    // The two Wolf entries are kept apart, with Bear between them and gaps in the table, so that
    // row numbers and entry numbers differ.
    SetEntry(0, kWolf, 10);
    SetEntry(2, kBear, 10);
    SetEntry(5, kWolf, 10);
    Person().clCharItem.clItem[20].InitUnique(kBoarDoll);
    Person().clCharItem.clItem[20].siItemNum = 5;
    Person().clCharItem.clItem[21].InitUnique(kRareDoll);
    Person().clCharItem.clItem[21].siItemNum = 5;
    Open();
    auto* list = dynamic_cast<CListBox*>(Chief()->GetMapped(CNHuntChiefDlg::MAP_MONSTERS));
    ASSERT_EQ(list->GetRowCount(), 3);
    // not the chief: every button refuses
    ClearSent();
    for (SI32 button : {CNHuntChiefDlg::MAP_DELETE, CNHuntChiefDlg::MAP_ADD, CNHuntChiefDlg::MAP_INPUT,
                        CNHuntChiefDlg::MAP_OUTPUT}) {
        // The text is reset before each click; otherwise the refusal left by the first button
        // would make the others pass as well.
        Window()->SetExplainText("before");
        Click(Chief(), button);
        EXPECT_EQ(Explain(Window()), "t1440");
    }
    EXPECT_TRUE(client->sent.empty());
    // The window stays open while the player becomes chief, so the right has to be checked at the
    // click and not when the window opens.
    MakeChief(RANKTYPE_HUNT);

    // Setting the index does not tell the page by itself here; the event is raised by hand so that
    // the page takes over the chosen name.
    list->SetSelectIndex(0);
    Click(Chief(), CNHuntChiefDlg::MAP_MONSTERS, EVENT_LISTBOX_SELECTION);
    EXPECT_EQ(Chief()->GetChosenMonster(), "Wolf");
    ClearSent();
    Click(Chief(), CNHuntChiefDlg::MAP_DELETE);
    // Deleting works by name and sends one packet for each matching entry. The numbers 0 and 5 are
    // table positions: the second Wolf is in list row 2, but entry 5 is sent.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(1903).I32(1).I16(0).Zeros(2).Bytes(),
                                                           MsgBuilder(1903).I32(1).I16(5).Zeros(2).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 13u);

    auto* inventory = dynamic_cast<CListView*>(Chief()->GetMapped(CNHuntChiefDlg::MAP_INVENTORY));
    ASSERT_NE(inventory, nullptr);
    // The slot holds 5 dolls, so 5 may be stored while 6 and 0 are dropped without a text. The
    // rare doll is refused with text 8581 even though its amount is valid.
    const struct {
        SI32 slot;
        const char* amount;
        std::vector<UI8> sent;
        const char* explain;
    } kInputs[] = {
        {20, "5", MsgBuilder(1905).I32(1).I32(kBoarDoll).I16(5).I16(20).Bytes(), "before"},
        {20, "6", {}, "before"},
        {20, "0", {}, "before"},
        {21, "1", {}, "t8581"},
    };
    for (const auto& c : kInputs) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + c.amount);
        // The view counts from inventory slot 15, so slot 20 is its position 5. The packet carries
        // the full slot number 20 again.
        inventory->m_siSelectedSlot = static_cast<SI16>(c.slot - 15);
        Click(Chief(), CNHuntChiefDlg::MAP_INVENTORY, EVENT_LISTVIEW_LBUTTONDOWN);
        Type(Chief(), CNHuntChiefDlg::MAP_AMOUNT, c.amount);
        Window()->SetExplainText("before");
        ClearSent();
        Click(Chief(), CNHuntChiefDlg::MAP_INPUT);
        // The refused case looks at the recorded list itself, since Sent() would also be empty
        // after two packets.
        if (c.sent.empty()) EXPECT_TRUE(client->sent.empty());
        else EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(Explain(Window()), c.explain);
    }

    auto* storage = dynamic_cast<CListView*>(Chief()->GetMapped(CNHuntChiefDlg::MAP_STORAGE));
    // An inventory slot is still chosen from the loop above, which must not count as a choice for
    // taking out.
    ClearSent();
    Type(Chief(), CNHuntChiefDlg::MAP_AMOUNT, "3");
    Click(Chief(), CNHuntChiefDlg::MAP_OUTPUT);
    EXPECT_TRUE(client->sent.empty());  // no storage slot chosen
    storage->m_siSelectedSlot = 4;
    Click(Chief(), CNHuntChiefDlg::MAP_STORAGE, EVENT_LISTVIEW_LBUTTONDOWN);
    EXPECT_EQ(Chief()->GetSelectedStorageSlot(), 4);
    Click(Chief(), CNHuntChiefDlg::MAP_OUTPUT);
    // The amount 3 typed before the storage click still applies. The packet ends with the storage
    // position 4, not an inventory slot.
    EXPECT_EQ(Sent(), MsgBuilder(1907).I32(1).I32(kWolfDoll).I16(3).I16(4).Bytes());
    EXPECT_EQ(Sent().size(), 17u);
}

// Adds a memory screen, a known palette, map types and picture files to the hunt window's data, so
// that both the list of candidate maps and the pixels of the preview can be predicted.
class HuntMapTest : public HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        ASSERT_TRUE(g_Graphics.InitMemory(880, 640, PIXELFORMAT_565));
        UI16 palette[256];
        // A palette in which each index has a known value lets the outline test name the palette
        // index that was drawn.
        for (SI32 i = 0; i < 256; ++i) palette[i] = PaletteIndexPixel(i);
        g_Graphics.Device().SetPalette(palette, 0);
        g_Graphics.Device().SelectPalette(0);
        cltMapTypeManager* types = maps->GetMapTypeManager();
        // The hunting maps already present are collected before the test adds its own, so the
        // expected list does not depend on which ones exist.
        for (SI32 unique = 1; unique < 200; ++unique)
            if (const sMapTypeInfo* info = types->GetInfo(unique); info && info->bHunt == 1) builtIn.push_back(unique);
        // If the number cannot be added, for instance because it is taken, the existing type is
        // overwritten with the test's values.
        auto add = [types](SI32 unique, const char* name, SI32 hunt, SI32 level, SI64 price) {
            sMapTypeValues v;
            v.pszName = name;
            v.bHunt = hunt;
            v.siNeedLevel = level;
            v.siPrice = price;
            if (!types->AddMapType(unique, v)) types->UpdateMapType(unique, v);
        };
        // Den and Cave are the usable candidates. Lake is no hunting map and Far has a number
        // above 99, so both must be missing from the list.
        add(97, "Den", 1, 30, 25000);
        add(98, "Cave", 1, 40, 50000);
        add(96, "Lake", 0, 0, 0);
        add(150, "Far", 1, 0, 0);
        testsupport::WriteGameFile("map/Den/Den.spr", PictureSprite(560, 280));
        testsupport::WriteGameFile("map/Cave/Cave.spr", PictureSprite(560, 280));
        // the village's hunting ground stands on the Cave map
        sMapInfoColumns columns{};
        columns.siMapType = 98;
        maps->SetMapInfo(201, columns);
    }
    std::vector<SI32> builtIn;
};

TEST_F(HuntMapTest, CandidatesStepWithinTheListAndThePreviewIsScaledAndOutlined) {
    Open();
    std::vector<SI32> want = builtIn;
    // Numbers above 99 are left out of the candidates, and 96 is removed because SetUp turned it
    // into a map without hunting, whatever it was before.
    want.erase(std::remove_if(want.begin(), want.end(), [](SI32 u) { return u > 99 || u == 96; }), want.end());
    for (SI32 u : {97, 98})
        if (std::find(want.begin(), want.end(), u) == want.end()) want.push_back(u);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ChangeMap()->GetCandidates(), want);
    // Stepping back from the first candidate must stay at 0 and not wrap to the end; the same is
    // checked at the other end below.
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_PREV);
    EXPECT_EQ(ChangeMap()->GetPosition(), 0);
    while (ChangeMap()->GetPosition() < static_cast<SI32>(want.size()) - 1) {
        const SI32 at = ChangeMap()->GetPosition();
        Click(ChangeMap(), CNHuntChangeMapDlg::MAP_NEXT);
        // This has to be an ASSERT: if a click stopped moving the position, the loop would never
        // end.
        ASSERT_EQ(ChangeMap()->GetPosition(), at + 1);
    }
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_NEXT);
    EXPECT_EQ(ChangeMap()->GetPosition(), static_cast<SI32>(want.size()) - 1);
    // One step back from the end reaches Den as long as Cave, 98, is the last candidate; the next
    // line checks that.
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_PREV);  // on Den
    ASSERT_EQ(want[static_cast<size_t>(ChangeMap()->GetPosition())], 97);

    EXPECT_EQ(Text(ChangeMap(), CNHuntChangeMapDlg::MAP_COST), "25,000 won");
    EXPECT_EQ(Text(ChangeMap(), CNHuntChangeMapDlg::MAP_LEVEL), "30");
    EXPECT_EQ(Text(ChangeMap(), CNHuntChangeMapDlg::MAP_TYPE), "t5512");
    const CSurface16* preview = ChangeMap()->GetPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetWidth(), 280);
    ASSERT_EQ(preview->GetHeight(), 140);
    SI32 wrong = 0;
    // The 560 by 280 picture is halved by taking one source pixel per target pixel, without
    // blending: target (10, 10) is source (20, 20). Mismatches are counted so that a failure gives
    // one message instead of up to 39,200.
    for (SI32 y = 0; y < 140; ++y)
        for (SI32 x = 0; x < 280; ++x) wrong += preview->GetPixel(x, y) != SpritePixel(2 * x, 2 * y);
    EXPECT_EQ(wrong, 0);

    CSurface16 screen(880, 640);
    // The map page is tab 4 of the chief's row, so the row is switched before the tab is shown.
    Window()->ShowTab(0);
    Window()->SetTabRow(1);
    Window()->ShowTab(4);
    ASSERT_TRUE(ChangeMap()->IsShown());
    Window()->DrawAfter(&screen, 0, 0);
    const CControllerObj* image = ChangeMap()->GetMapped(CNHuntChangeMapDlg::MAP_IMAGE);
    // Positions are relative to the parent, so window, page and image offsets are added to get the
    // place on screen.
    const SI32 left = Window()->m_siX + ChangeMap()->m_siX + image->m_siX;
    const SI32 top = Window()->m_siY + ChangeMap()->m_siY + image->m_siY;
    EXPECT_EQ(screen.GetPixel(left + 10, top + 10), SpritePixel(20, 20));
    // The outline lies inside the 280 by 140 area: corners (0, 0) and (279, 139) have palette
    // index 40, and (280, 140) is untouched.
    const UI16 outline = screen.GetPixel(left, top);
    EXPECT_EQ(outline, PaletteIndexPixel(40));
    EXPECT_EQ(screen.GetPixel(left + 279, top + 139), outline);
    EXPECT_EQ(screen.GetPixel(left + 280, top + 140), 0);
}

TEST_F(HuntMapTest, MovingAsksTheChiefAndSendsTheMapOnOk) {
    Open();
    auto& candidates = ChangeMap()->GetCandidates();
    const SI32 den = static_cast<SI32>(std::find(candidates.begin(), candidates.end(), 97) - candidates.begin());
    while (ChangeMap()->GetPosition() < den) Click(ChangeMap(), CNHuntChangeMapDlg::MAP_NEXT);
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_SETUP);
    EXPECT_EQ(Explain(Window()), "t1440");
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_NEXT);  // Cave: the map in use
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_SETUP);
    // The player is not chief yet but gets the text about the map in use, so that check comes
    // before the one for the chief.
    EXPECT_EQ(Explain(Window()), "t1534");
    EXPECT_EQ(ShownBox(), nullptr);
    MakeChief(RANKTYPE_HUNT);
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_PREV);
    Click(ChangeMap(), CNHuntChangeMapDlg::MAP_SETUP);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, 10);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t5530");
    ASSERT_EQ(ShownBox()->GetDataLength(), 4);
    // The box's data is copied so that it can be handed back to the window below in full and cut
    // short.
    std::vector<UI8> data(ShownBox()->GetData(), ShownBox()->GetData() + 4);
    ClearSent();
    // A refusal and an answer with 3 of the 4 data bytes both send nothing. Only the confirmed,
    // complete answer does.
    Window()->RetMsgBox(false, 10, data.data(), 4);
    Window()->RetMsgBox(true, 10, data.data(), 3);
    EXPECT_TRUE(client->sent.empty());
    Window()->RetMsgBox(true, 10, data.data(), 4);
    // The map number 97 comes from the box's data. The size is 5 + 4 + 1 + 3 = 13.
    EXPECT_EQ(Sent(), MsgBuilder(1158).I32(97).U8(6).Zeros(3).Bytes());
    EXPECT_EQ(Sent().size(), 13u);
}

}  // namespace
}  // namespace structurestest
