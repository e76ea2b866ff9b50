/*
 * Checks that a text layout becomes working dialogs and controls. Bytes are parsed into entries of
 * CInterfaceFactory, an entry is looked up by name or index, and its values are handed to a
 * control or dialog object that the caller supplies or the factory makes. The tests compare the
 * resulting fields with the entry or with worked numbers. The text manager, the client settings,
 * the remembered dialog places and the list of layout misses are global, so fixtures and tests
 * reset what they use. A dialog is created before the controls that name it as parent, and
 * RecipeDlg at the end shows the whole sequence in one Create.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "NLib/NTextMgr.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CControllerMap.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/CTree.h"
#include "interface/ControllerKinds.h"
#include "interface/LayoutMisses.h"
#include "tests/interface/InterfaceFixture.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace interfacetest {
namespace {

// The path under which SetUp writes the layout. Fixture() asks for the same file with backslashes
// and other letter case, so the two spellings must keep naming one file.
constexpr char kLayout[] = "NInterface/Data/NFixture/DLG_Fixture.ddf";

// Adds a text table and a layout file to the interface manager and cursor of InterfaceTest. Each
// test gets a new object, so entries changed in one test's factory do not reach the next test.
class FactoryTest : public InterfaceTest {
protected:
    // The base runs first so that the manager exists before anything here. The text manager is
    // emptied before loading, which leaves 3001 to 3004 as the texts the tests can rely on.
    void SetUp() override {
        InterfaceTest::SetUp();
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes(
            "3001\tFixture title\n3002\tCaption two\n3003\tNumber three\n3004\tOption four\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
        testsupport::WriteGameFile(kLayout, testsupport::ReadFixture("interface/DLG_Fixture.ddf"));
    }
    // Empties the global text manager again, so the four fixture texts do not stay behind for
    // other tests.
    void TearDown() override {
        g_clTextMgr.Init();
        InterfaceTest::TearDown();
    }

    // A factory over the fixture layout, read through the path resolver in another case.
    std::unique_ptr<CInterfaceFactory> Fixture() {
        // Each call parses the layout into a new factory, so indexes start at 0. EXPECT does not
        // stop the test, so a failed load still returns a factory, and the later look-ups then
        // fail as well.
        auto f = std::make_unique<CInterfaceFactory>();
        EXPECT_TRUE(f->LoadFile("NInterface\\DATA\\nfixture\\dlg_fixture.DDF"));
        return f;
    }
    // Parses one line and returns the entry it appended, found as the last one. This holds only
    // while the table has room: a line skipped by a full table would give back the entry before
    // it. The reference points into the factory and must not outlive it.
    static const sDdfEntry& Parsed(CInterfaceFactory& f, const std::string& line) {
        f.ParseLine(line.c_str());
        return *f.GetEntry(f.GetEntryCount() - 1);
    }

    // A member rather than a local of SetUp, so it is constructed before SetUp writes the layout
    // and lasts until the test object is destroyed.
    testsupport::TempGameFolder dir;
};

// Takes the line by value and changes that copy, so the caller's comma version remains for
// comparison.
std::string WithSemicolons(std::string line) {
    for (char& c : line)
        if (c == ',') c = ';';
    return line;
}

// Feeds single lines to one factory and reads back each entry. Field numbers count from 0 at the
// keyword, so the name is field 1, x is field 2 and the caption field 16.
TEST_F(FactoryTest, ParsesFieldsAsTheFormatSays) {
    // seventeen fields, each followed by its separator: the caption is field 16
    const std::string full = "button>button,button_A, 12abc,-7,72,24,Img/B.spr,70,20,1,3,5,8,spare,9,4,Caption,";
    CInterfaceFactory f;
    const sDdfEntry& e = Parsed(f, full);
    EXPECT_EQ(e.siKind, DDF_KIND_BUTTON);
    EXPECT_STREQ(e.szName, "button_A");
    // The x field is written as " 12abc": the leading blank is skipped and reading stops at the
    // first letter, which gives 12.
    EXPECT_EQ((std::array<SI32, 6>{e.siX, e.siY, e.siWidth, e.siHeight, e.siSurfaceWidth, e.siSurfaceHeight}),
              (std::array<SI32, 6>{12, -7, 72, 24, 70, 20}));
    EXPECT_STREQ(e.szImageFile, "Img/B.spr");
    EXPECT_TRUE(e.bFrameFlag);
    EXPECT_EQ((std::array<SI32, 5>{e.siPieces, e.siImageFrame, e.siSpareNumber12, e.siSpareNumber14, e.siKept15}),
              (std::array<SI32, 5>{3, 5, 8, 9, 4}));
    EXPECT_STREQ(e.szSpareText, "spare");
    EXPECT_STREQ(e.szText, "Caption");

    // without the last separator the caption is not read; ';' means the same as ','
    EXPECT_STREQ(Parsed(f, full.substr(0, full.size() - 1)).szText, "");
    const sDdfEntry& semi = Parsed(f, WithSemicolons(full));
    // Compares every byte of the two entries, including the unused tail of each text array, so
    // entries must start from the same cleared state. It also needs e to stay valid after two more
    // lines were parsed, so appending must not move earlier entries.
    EXPECT_EQ(std::memcmp(&semi, &e, sizeof e), 0);

    struct Case {
        std::string line;
        SI32 kind;
        const char* name;
        SI32 x;
    };
    // Each row names the line and the three values that show how it was read. The lowest number is
    // written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int literal.
    const Case cases[] = {
        // a field of 128 bytes or more reads as empty, 127 are kept and the name cut at 31
        {"button>button," + std::string(128, 'n') + ",5,", DDF_KIND_BUTTON, "", 5},
        {"button>button," + std::string(127, 'n') + ",5,", DDF_KIND_BUTTON, "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", 5},
        // numbers as atoi reads them, held within 32 bits
        {"button>button,n,,", DDF_KIND_BUTTON, "n", 0},
        {"button>button,n,x12,", DDF_KIND_BUTTON, "n", 0},
        {"button>button,n,\t+33;", DDF_KIND_BUTTON, "n", 33},
        {"button>button,n,99999999999,", DDF_KIND_BUTTON, "n", 2147483647},
        {"button>button,n,-99999999999,", DDF_KIND_BUTTON, "n", -2147483647 - 1},
        // keywords are compared exactly: another case is an unknown kind that keeps its fields
        {"Button>Button,button_B,8,", DDF_KIND_NONE, "button_B", 8},
        {"button>button ,button_C,8,", DDF_KIND_NONE, "button_C", 8},
        // a line without any separator still takes an entry: kind 0, no name
        {"no separator at all", DDF_KIND_DIALOG, "", 0},
    };
    // All ten lines go into the same factory after the three above, 13 entries in all, which stays
    // below the limit of 100, so Parsed returns the new entry each time.
    for (const Case& c : cases) {
        const sDdfEntry& p = Parsed(f, c.line);
        EXPECT_EQ(p.siKind, c.kind) << c.line;
        EXPECT_STREQ(p.szName, c.name) << c.line;
        EXPECT_EQ(p.siX, c.x) << c.line;
    }
    // an unknown kind creates nothing
    CButton button(nullptr);
    // The loop has already stored button_B with an unknown kind, so the name is found and the
    // refusal comes from the kind.
    EXPECT_FALSE(f.CreateController(&button, 1, "button_B", 0));
}

// Covers reading whole buffers: line ends, blank lines, overlong lines, the entry limit, and how
// several loads into one factory add up.
TEST_F(FactoryTest, ReadsLinesAndBoundsTheFile) {
    CInterfaceFactory f;
    // The buffer mixes the line ends \r\n, \n and a lone \r, with blank lines between them. Blank
    // lines take no entry, so First, first and Other get the indexes 0, 1 and 2.
    const std::string bytes =
        "\r\n\r\nbutton>button,First,1,\n\nbutton>button,first,2,\rstatictext>statictext,Other,3,\r\n"
        "button>button,Tail,4,";  // no line end: not read
    f.LoadFromMemory(bytes.data(), bytes.size());
    ASSERT_EQ(f.GetEntryCount(), 3);
    // names are found in any case, and the first of two wins
    EXPECT_EQ(f.FindEntry("FIRST"), 0);
    EXPECT_EQ(f.GetEntryIndex("other"), 2);
    EXPECT_EQ(f.FindEntry("Tail"), -1);
    EXPECT_EQ(f.FindEntry(nullptr), -1);
    // With three entries the valid indexes are 0 to 2, so 3 is the first one that yields null.
    EXPECT_EQ(f.GetEntry(3), nullptr);

    // a 5,000-byte line is cut at 4,095 bytes: the field that crosses the cut is lost, the next line
    // is read as usual
    std::string longLine = "button>button,Long," + std::string(4050, 'x') + ",7,";
    // Fills the line up to exactly 5,000 bytes: 5000 - 4072 - 3 gives 925 y's, and ",8," takes the
    // last three.
    longLine += std::string(5000 - longLine.size() - 3, 'y') + ",8,";
    ASSERT_EQ(longLine.size(), 5000u);
    CInterfaceFactory cut;
    const std::string two = longLine + "\r\nbutton>button,After,9,\r\n";
    cut.LoadFromMemory(two.data(), two.size());
    ASSERT_EQ(cut.GetEntryCount(), 2);
    EXPECT_STREQ(cut.GetEntry(0)->szName, "Long");
    EXPECT_EQ(cut.GetEntry(0)->siX, 0);  // the 4,050 x's: too long a field
    EXPECT_EQ(cut.GetEntry(0)->siY, 7);
    EXPECT_EQ(cut.GetEntry(0)->siWidth, 0);  // past the cut
    EXPECT_EQ(cut.GetEntry(1)->siX, 9);
    // The same text given directly to ParseLine is cut at the same place, so the limit does not
    // depend on the file reader.
    cut.ParseLine(longLine.c_str());
    EXPECT_EQ(cut.GetEntry(2)->siWidth, 0);

    // a 101st entry is skipped, from a file as from a line
    std::string many;
    // Names run from e0 to e100. The first hundred fill the indexes 0 to 99, so e100 is the one
    // that finds no room.
    for (int i = 0; i < 101; ++i) many += "button>button,e" + std::to_string(i) + ",\n";
    CInterfaceFactory full;
    full.LoadFromMemory(many.data(), many.size());
    EXPECT_EQ(full.GetEntryCount(), kDdfMaxEntries);
    EXPECT_EQ(full.FindEntry("e99"), 99);
    EXPECT_EQ(full.FindEntry("e100"), -1);
    // A full table ignores the line without reporting it; the unchanged count is the only sign.
    full.ParseLine("button>button,late,");
    EXPECT_EQ(full.GetEntryCount(), kDdfMaxEntries);

    // entries of a second file follow the first's; a missing file is refused
    EXPECT_FALSE(f.LoadFile("NInterface/Data/Missing.ddf"));
    EXPECT_TRUE(f.LoadFile(kLayout));
    EXPECT_EQ(f.FindEntry("dialog_Fixture"), 3);
}

// A caption that is a number of the text table is replaced by that text, and the control's text
// format may change with it. Other captions, such as "Hello" or "0", stay as written and keep the
// format of their class.
TEST_F(FactoryTest, TextNumbersBecomeTextsOfTheTextManager) {
    struct Case {
        const char* name;
        std::unique_ptr<CStaticText> control;
        const char* text;
        UI32 format;
    };
    for (UI32 area : {ConstServiceArea_Korea, ConstServiceArea_Japan}) {
        // Set before the factory is built and the controls are created, so both steps see the same
        // service area.
        main.uiServiceArea = area;
        // Only the static text and the check box follow the area here. The button with a text
        // number expects 37 in both passes.
        const UI32 numberFormat = area == ConstServiceArea_Japan ? 37 : 36;
        // Built again in each pass, so no control carries text or format over from the previous
        // service area.
        Case cases[] = {
            {"button_Fixture1", std::make_unique<CButton>(nullptr), "Caption two", 37},
            {"statictext_Number", std::make_unique<CStaticText>(nullptr), "Number three", numberFormat},
            {"checkbox_Option", std::make_unique<CCheckBox>(nullptr), "Option four", numberFormat},
            {"statictext_NONAME1", std::make_unique<CStaticText>(nullptr), "Hello", STATICTEXT_FORMAT},
            {"radiobutton_First", std::make_unique<CRadioButton>(nullptr), "0", BUTTON_FORMAT},
        };
        auto f = Fixture();
        for (Case& c : cases) {
            ASSERT_TRUE(f->CreateController(c.control.get(), 5, c.name, 0)) << c.name;
            EXPECT_STREQ(c.control->GetStoredText(), c.text) << c.name << " " << area;
            EXPECT_EQ(c.control->m_uiTextFormat, c.format) << c.name << " " << area;
        }
    }
}

// Builds one dialog, a page inside it and one control of each class that has a keyword, then tries
// the calls that must be refused.
TEST_F(FactoryTest, TheFixtureBuildsADialogAndEachControl) {
    auto f = Fixture();
    auto* dialog = new TestDialog("fixture");
    // The entry is found although the name is written in another case. The last argument is false,
    // so no remembered place is used and the position comes from the layout.
    ASSERT_TRUE(f->CreateDialog(dialog, 30, "DIALOG_fixture", &TestDialog::Callback, false));
    // x 0 opens at 150; the title names text 3001; closable gives the close button
    EXPECT_EQ((std::array<SI32, 4>{dialog->m_siX, dialog->m_siY, dialog->m_siWidth, dialog->m_siHeight}),
              (std::array<SI32, 4>{150, 40, 300, 200}));
    EXPECT_STREQ(dialog->m_szTitle, "Fixture title");
    EXPECT_TRUE(dialog->m_bMovable && dialog->m_bClosable && !dialog->m_bSpare);
    EXPECT_NE(dialog->GetCloseButton(), nullptr);
    EXPECT_STREQ(dialog->m_szFrameSprite, "NInterface/Interface/Interface_20x20_00_109.Spr");
    EXPECT_EQ(dialog->m_siFrameImage, 9);
    EXPECT_TRUE(mgr->IsDialog(dialog));

    // a page keeps its own place and its title as written
    TestDialog page("page");
    ASSERT_TRUE(f->CreateChildDialog(&page, 31, "dialog_FixturePage", &TestDialog::Callback, dialog));
    EXPECT_EQ(page.m_siKind, DIALOG_KIND_CHILD);
    EXPECT_EQ(page.GetParent(), dialog);
    EXPECT_EQ(dialog->GetChild(0), &page);
    EXPECT_EQ(page.m_siX, 20);
    EXPECT_STREQ(page.m_szTitle, "3001");
    // The name exists but belongs to a button, so a dialog cannot be built from it. The next call
    // fails because there is no such name.
    EXPECT_FALSE(f->CreateDialog(dialog, 30, "button_Fixture1", &TestDialog::Callback, false));
    EXPECT_FALSE(f->CreateChildDialog(&page, 31, "missing", &TestDialog::Callback, dialog));

    struct Case {
        const char* name;
        SI16 kind;  // CControllerObj::m_siKind after Create
        const std::type_info& type;
        SI32 narrower;  // the check mark's room
    };
    // The order matters further down, where the radio button is picked from made by its position.
    // Check box and radio button end up 12 pixels narrower than their entry's width; the others
    // keep the width as written.
    const Case cases[] = {
        {"button_Fixture1", CONTROLLER_KIND_BUTTON, typeid(CButton), 0},
        {"statictext_NONAME1", CONTROLLER_KIND_STATICTEXT, typeid(CStaticText), 0},
        {"imagestatic_Pic", CONTROLLER_KIND_IMAGESTATIC, typeid(CImageStatic), 0},
        {"checkbox_Option", CONTROLLER_KIND_CHECKBOX, typeid(CCheckBox), 12},
        {"radiobutton_First", CONTROLLER_KIND_RADIOBUTTON, typeid(CRadioButton), 12},
        {"outline_Group", CONTROLLER_KIND_OUTLINE, typeid(COutLine), 0},
        {"listview_Items", CONTROLLER_KIND_LISTVIEW, typeid(CListView), 0},
        {"listbox_Rows", CONTROLLER_KIND_LISTBOX, typeid(CListBox), 0},
        {"chatedit_Log", CONTROLLER_KIND_CHATEDIT, typeid(CChatEdit), 0},
        {"editbox_Input", CONTROLLER_KIND_EDITBOX, typeid(CEditBox), 0},
        {"combobox_Kind", CONTROLLER_KIND_COMBOBOX, typeid(CComboBox), 0},
    };
    // The eleven controls take the ids 10 to 20, and the second creation moves each to id + 50,
    // that is 60 to 70, so the two ranges never meet.
    SI16 id = 10;
    std::vector<std::unique_ptr<CControllerObj>> made;
    for (const Case& c : cases) {
        const SI32 index = f->FindEntry(c.name);
        const sDdfEntry& e = *f->GetEntry(index);
        // by name into a new control, by index into the same one
        CControllerObj* control = nullptr;
        ASSERT_TRUE(f->CreateControllerNew(dialog, &control, id, c.name, 0)) << c.name;
        // CreateControllerNew hands out a plain pointer that the caller must delete, so made takes
        // it over right after the call succeeds.
        made.emplace_back(control);
        EXPECT_EQ(typeid(*control), c.type) << c.name;
        EXPECT_EQ(control->m_siKind, c.kind) << c.name;
        EXPECT_EQ(control->m_siId, id);
        EXPECT_EQ(control->GetParent(), dialog);
        EXPECT_EQ(dialog->GetController(id), control);
        // The expected place comes from the entry itself, so controls can be moved in the layout
        // without touching this test.
        EXPECT_EQ((std::array<SI32, 4>{control->m_siX, control->m_siY, control->m_siWidth, control->m_siHeight}),
                  (std::array<SI32, 4>{e.siX, e.siY, e.siWidth - c.narrower, e.siHeight}))
            << c.name;
        EXPECT_STREQ(control->m_szImageFile, e.szImageFile);
        EXPECT_EQ(control->m_siImageFrame, e.siImageFrame);
        EXPECT_EQ(control->m_bFrameFlag, e.bFrameFlag);
        EXPECT_EQ(control->m_siPieces, e.siPieces);
        EXPECT_EQ(control->m_siSurfaceWidth, e.siSurfaceWidth);
        // A null name makes the factory use the index. Creating the same object a second time must
        // work and replace its id.
        ASSERT_TRUE(f->CreateController(control, static_cast<SI16>(id + 50), nullptr, index)) << c.name;
        EXPECT_EQ(control->m_siId, id + 50);
        ++id;
    }
    // made[4] is radiobutton_First, the fifth row of cases. The cast relies on that row, so a new
    // row has to go behind it.
    EXPECT_EQ(static_cast<CRadioButton*>(made[4].get())->m_siGroup, 7);

    // a wrong kind, an entry of no control class, a missing name or index: false, nothing made
    CImageStatic image(nullptr);
    EXPECT_FALSE(f->CreateController(&image, 1, "button_Fixture1", 0));
    EXPECT_FALSE(f->CreateController(&image, 1, "dialog_Fixture", 0));
    EXPECT_FALSE(f->CreateController(&image, 1, "no_such_entry", 0));
    // The entry count is one past the last valid index, and -1 lies just below the first; both
    // ends are refused.
    EXPECT_FALSE(f->CreateController(&image, 1, nullptr, f->GetEntryCount()));
    EXPECT_FALSE(f->CreateController(&image, 1, nullptr, -1));
    EXPECT_FALSE(f->CreateController(nullptr, 1, "button_Fixture1", 0));
    // Starts out pointing at a real control, so the null afterwards shows that a failed call
    // clears the caller's pointer.
    CControllerObj* none = &image;
    EXPECT_FALSE(f->CreateControllerNew(dialog, &none, 1, "dialog_Fixture", 0));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(f->CreateControllerNew(dialog, &none, 1, "missing", 0));

    // the list view's and the chat view's values arrive in the order their Create takes them
    EXPECT_EQ(DdfListViewArgs(*f->GetEntry(f->FindEntry("listview_Items"))),
              (std::array<SI32, 11>{21, 22, 23, 24, 25, 26, 1, 0, 1, 11, 12}));
    EXPECT_EQ(DdfChatEditArgs(*f->GetEntry(f->FindEntry("chatedit_Log"))),
              (std::array<SI32, 8>{14, 1, 3, 4, -1, -1, 0, 0}));
    // Deletes the controls while their parent dialog still exists, and before the other locals go.
    made.clear();
}

// Follows single layout values into the finished controls and checks the sizes worked out from
// them, such as rows per page, columns and scroll bar places.
TEST_F(FactoryTest, TheListsTakeTheirLayoutValues) {
    auto f = Fixture();
    TestDialog* dialog = TestDialog::Make("lists", 30, 100, 100, 300, 300);
    // The controls of this test are locals with the dialog as parent, so they are destroyed at the
    // end of the body, before TearDown frees the managers.
    CListBox list(dialog);
    ASSERT_TRUE(f->CreateController(&list, 4, "listbox_Rows", 0));
    EXPECT_TRUE(list.m_bFlag1);
    EXPECT_FALSE(list.m_bFlag2);
    EXPECT_EQ(list.GetRowHeight(), 16);
    EXPECT_TRUE(list.m_bHeader);
    EXPECT_TRUE(list.m_bGrid);
    EXPECT_FALSE(list.m_bCellToolTips);
    EXPECT_EQ(list.m_siRowGap, 0);
    // Of the 60 pixels of height 14 are taken off first, and the remaining 46 hold two whole rows
    // of 16; the part of a third row is dropped.
    EXPECT_EQ(list.GetScrollBar()->GetPage(), (60 - 14) / 16);
    CListView view(dialog);
    ASSERT_TRUE(f->CreateController(&view, 5, "listview_Items", 0));
    EXPECT_EQ((std::array<SI32, 6>{view.m_siLeftMargin, view.m_siTopMargin, view.m_siGapX, view.m_siGapY,
                                   view.m_siCellWidth, view.m_siCellHeight}),
              (std::array<SI32, 6>{21, 22, 23, 24, 25, 26}));
    EXPECT_TRUE(view.m_bFixedSlots);
    EXPECT_FALSE(view.m_bShowCounts);
    EXPECT_TRUE(view.m_bToolTips);
    EXPECT_EQ(view.m_siSpare1, 11);
    EXPECT_EQ(view.m_siSpare2, 12);
    // Gap and cell together need 48 pixels, so a width of 200 gives four columns, rounded down.
    EXPECT_EQ(view.GetColumns(), 200 / (23 + 25));
    CChatEdit chat(dialog);
    ASSERT_TRUE(f->CreateController(&chat, 8, "chatedit_Log", 0));
    // The text width is what the left margin of 3 and the bar's 18 pixels leave of 200, which is
    // 179.
    EXPECT_EQ((std::array<SI32, 5>{chat.m_siLineHeight, chat.m_bAutoScroll, chat.m_siLeftMargin, chat.m_siTopMargin,
                                   chat.GetTextWidth()}),
              (std::array<SI32, 5>{14, 1, 3, 4, 200 - 3 - 18}));
    // The bar starts 19 pixels inside the right edge, at x 191. Its height loses the top margin of
    // 4 twice, leaving 52.
    EXPECT_EQ(chat.GetScrollBar()->m_siX, 10 + 200 - 19);
    EXPECT_EQ(chat.GetScrollBar()->m_siHeight, 60 - 2 * 4);

    // the combo box: field 16 is the list height, 14 more pixels of surface, a top margin of 1
    EXPECT_FALSE(dialog->m_bHasComboBox);
    CComboBox combo(dialog);
    ASSERT_TRUE(f->CreateController(&combo, 6, "combobox_Kind", 0));
    EXPECT_TRUE(dialog->m_bHasComboBox);
    EXPECT_EQ(combo.m_siListHeight, 70);
    EXPECT_EQ(combo.m_siSurfaceHeight, 70 + 14);  // the layout's 40 is raised
    EXPECT_EQ(combo.m_siListTopMargin, 1);
    EXPECT_EQ(combo.m_uiTextFormat, COMBOBOX_FORMAT);
    const CScrollBar& bar = *combo.GetScrollBar();
    // The bar belongs to the opened list: it starts under the box at y 170 and is as high as the
    // list, 70. Its x is 111, again 19 pixels inside the right edge.
    EXPECT_EQ((std::array<SI32, 4>{bar.m_siX, bar.m_siY, bar.m_siWidth, bar.m_siHeight}),
              (std::array<SI32, 4>{10 + 120 - 19, 150 + 20, 18, 70}));
    EXPECT_EQ(bar.GetPage(), 5);
    // a tree has no layout entry: no keyword makes one
    CTree tree(dialog);
    // The entry exists and is valid for a combo box; it is the class of the object passed in that
    // does not fit.
    EXPECT_FALSE(f->CreateController(&tree, 7, "combobox_Kind", 0));
}

// The flags come from the layout, while capacity, style and margins are values the factory
// supplies. The entry's text is dropped, so the box starts with no text and no lines.
TEST_F(FactoryTest, AnEditBoxTakesItsFlagsAndTheFixedValuesAndStartsEmpty) {
    auto f = Fixture();
    TestDialog* dialog = TestDialog::Make("edit", 30, 100, 100, 300, 300);
    CEditBox box(dialog);
    ASSERT_TRUE(f->CreateController(&box, 4, "editbox_Input", 0));
    EXPECT_TRUE(box.IsMultiLine());
    EXPECT_FALSE(box.IsReadOnly());
    EXPECT_EQ(box.GetCapacity(), 256);
    EXPECT_EQ(box.GetStyle(), 0);
    // margins 3 and 3, the bar's 18 pixels off a multi-line box's width
    EXPECT_EQ(box.GetTextAreaWidth(), 120 - 3 - 18);
    EXPECT_EQ(box.GetTextAreaHeight(), 40 - 3);
    EXPECT_EQ(box.GetScrollBar()->GetPage(), 40 / 14);
    EXPECT_STREQ(box.GetText(), "");  // the layout's text is not shown
    EXPECT_TRUE(box.GetLines().empty());
}

// The first row meets every condition and opens at the stored 200, 220. Each other row breaks
// exactly one condition and must fall back to the layout's place, 150, 40.
TEST_F(FactoryTest, ADialogOpensOnItsRememberedPlaceOnlyWhenAllAgree) {
    // fix windows, a stored place that fits, remember asked for and an id other than 122
    struct Case {
        bool fixWindows;
        SI16 id;
        SI32 storedX;
        bool remember;
        SI32 x;
        SI32 rememberPos;
    };
    const Case cases[] = {
        {true, 30, 200, true, 200, 1},  {false, 30, 200, true, 150, 0}, {true, 30, 200, false, 150, 0},
        {true, 122, 200, true, 150, 0}, {true, 30, 5000, true, 150, 0},
    };
    auto f = Fixture();
    for (const Case& c : cases) {
        g_clClientSettings.bFixWindows = c.fixWindows;
        *g_clDialogPosTable.Get(c.id) = sDialogPos{1, c.storedX, 220};
        // Destroyed at the end of each pass, which lets the next one create a dialog with the same
        // id.
        TestDialog dialog("remembered");
        ASSERT_TRUE(f->CreateDialog(&dialog, c.id, "dialog_Fixture", &TestDialog::Callback, c.remember));
        EXPECT_EQ(dialog.m_siX, c.x) << c.id << c.fixWindows << c.remember << c.storedX;
        EXPECT_EQ(dialog.m_siY, c.x == 200 ? 220 : 40);
        EXPECT_EQ(dialog.m_siRememberPos, c.rememberPos);
    }
    // a dialog that wants no close button clears the entry's flag before creating
    f->GetEntry(f->GetEntryIndex("dialog_Fixture"))->bClosable = false;
    TestDialog plain("plain");
    ASSERT_TRUE(f->CreateDialog(&plain, 30, "dialog_Fixture", &TestDialog::Callback, false));
    EXPECT_EQ(plain.GetCloseButton(), nullptr);
    EXPECT_FALSE(plain.m_bClosable);

    // y falls back to 150 like x
    CInterfaceFactory g;
    // A dialog line runs to nineteen fields, two more than the control lines above. Both the
    // negative x and the zero y are replaced by 150.
    g.ParseLine("dialog>dialog,d,-3,0,100,100,,100,100,0,1,0,0,,0,,0,0,0,");
    TestDialog dialog("fallback");
    ASSERT_TRUE(g.CreateDialog(&dialog, 40, "d", &TestDialog::Callback, false));
    EXPECT_EQ(dialog.m_siX, 150);
    EXPECT_EQ(dialog.m_siY, 150);
    EXPECT_FALSE(dialog.m_bClosable);
    EXPECT_EQ(dialog.GetCloseButton(), nullptr);
}

// ---- CControllerMap and CreateControllerByKind ----

class CountedImage : public CImageStatic {
public:
    CountedImage(CDialogController* parent, int* deletes) : CImageStatic(parent), deletes(deletes) {}
    ~CountedImage() override { ++*deletes; }
    int* deletes;
};

// Covers the map that owns controls by id: making them from a class number, looking them up by
// class, refusing a taken id and deleting them all.
TEST_F(FactoryTest, TheControllerMapOwnsItsControlsByClass) {
    TestDialog* dialog = TestDialog::Make("mapped", 30, 100, 100, 200, 200);
    struct Case {
        SI32 number;
        const std::type_info* type;  // null: no class registered yet
    };
    const Case cases[] = {
        {0, &typeid(CButton)},       {1, &typeid(CStaticText)},  {2, &typeid(CComboBox)},
        {3, &typeid(CImageStatic)},  {4, &typeid(CTree)},         {5, &typeid(COutLine)},
        {6, &typeid(CListView)},     {7, &typeid(CRadioButton)},  {8, &typeid(CListBox)},
        {9, &typeid(CChatEdit)},     {10, &typeid(CCheckBox)},    {11, &typeid(CEditBox)},
        {-1, nullptr},               {12, nullptr},
    };
    CControllerMap map;
    for (const Case& c : cases) {
        // Ids are 100 plus the class number, so a look-up below tells its class by the last two
        // digits: 103 is the image, 110 the check box. The numbers -1 and 12 lie just outside the
        // known range.
        CControllerObj* control = CreateControllerByKind(&map, c.number, 100 + c.number, dialog);
        if (!c.type) {
            EXPECT_EQ(control, nullptr) << c.number;
            continue;
        }
        ASSERT_NE(control, nullptr) << c.number;
        EXPECT_EQ(typeid(*control), *c.type) << c.number;
        EXPECT_EQ(control->GetParent(), dialog);
        EXPECT_EQ(map.FindController(100 + c.number), control);
    }
    // Exactly the twelve valid numbers left a control; the two refused ones added no empty place.
    EXPECT_EQ(map.Size(), 12u);

    // the typed look-ups answer only for their class (a check box is a button too)
    EXPECT_NE(map.GetButton(100), nullptr);
    EXPECT_EQ(map.GetButton(101), nullptr);
    // Control 100 is a button and still answers as static text. The look-ups accept derived
    // classes, not just the exact one.
    EXPECT_NE(map.GetStaticText(100), nullptr);
    EXPECT_NE(map.GetImageStatic(103), nullptr);
    EXPECT_NE(map.GetOutLine(105), nullptr);
    EXPECT_NE(map.GetRadioButton(107), nullptr);
    EXPECT_NE(map.GetCheckBox(110), nullptr);
    EXPECT_NE(map.GetListView(106), nullptr);
    EXPECT_NE(map.GetListBox(108), nullptr);
    EXPECT_EQ(map.GetListBox(106), nullptr);
    EXPECT_NE(map.GetChatEdit(109), nullptr);
    EXPECT_EQ(map.GetChatEdit(108), nullptr);
    EXPECT_NE(map.GetEditBox(111), nullptr);
    EXPECT_EQ(map.GetEditBox(108), nullptr);
    EXPECT_NE(map.GetComboBox(102), nullptr);
    EXPECT_NE(map.GetButton(102), nullptr);  // a combo box is a button too
    EXPECT_NE(map.GetTree(104), nullptr);
    EXPECT_EQ(map.GetTree(102), nullptr);
    EXPECT_NE(map.GetButton(110), nullptr);
    EXPECT_EQ(map.GetCheckBox(100), nullptr);
    EXPECT_EQ(map.GetButton(999), nullptr);

    // a taken id keeps its control: CreateControllerByKind makes nothing, Insert deletes the newcomer
    CControllerObj* old = map.FindController(100);
    EXPECT_EQ(CreateControllerByKind(&map, 1, 100, dialog), nullptr);
    // Declared after map, so it would go out of scope first. The Clear below deletes the remaining
    // image while the counter still exists.
    int deletes = 0;
    // Insert takes ownership even when it returns false, so a caller must not use or delete the
    // pointer afterwards.
    EXPECT_FALSE(map.Insert(100, new CountedImage(dialog, &deletes)));
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(map.FindController(100), old);
    // Accepted under a free id, so the counter stays at 1 until Clear raises it to 2.
    EXPECT_TRUE(map.Insert(200, new CountedImage(dialog, &deletes)));

    // the controls join the dialog once created; clearing deletes every one
    CInterfaceFactory f;
    // Field 16 holds the caption "Go", which is not a number and so needs no entry in the text
    // table.
    f.ParseLine("button>button,b,1,2,30,20,,30,20,0,1,0,0,,0,0,Go,");
    ASSERT_TRUE(f.CreateController(map.GetButton(100), 100, "b", 0));
    EXPECT_EQ(dialog->GetController(100), old);
    // Deleting the button must also take it out of the dialog's list; otherwise the dialog would
    // keep a pointer to a deleted control.
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(deletes, 2);
    EXPECT_EQ(dialog->FirstController(), nullptr);
    EXPECT_EQ(CreateControllerByKind(nullptr, 0, 1, dialog), nullptr);
}

// ---- A dialog that follows the recipe ----

class RecipeDlg : public CDialogBase {
public:
    // Each id serves both as the key in the map and as the control's id in the dialog, so an
    // event's id can be used directly to look the control up.
    enum : SI16 { ID_BUTTON = 1, ID_TEXT = 2, ID_IMAGE = 3 };

    void Create() override {
        // A second call must return here; running on would create the dialog again and find the
        // map's ids already taken.
        if (m_bCreated) return;
        ++builds;
        // Local to Create, so the parsed entries are gone once it returns. The finished dialog and
        // controls must not refer to them.
        CInterfaceFactory factory;
        factory.LoadFile(kLayout);
        factory.CreateDialog(this, 30, "dialog_Fixture", &StaticCallback, true);
        // Makes an empty button (class number 0), and the next line an empty static text (1), both
        // owned by the map. They get place and text only from CreateController below, which needs
        // them to exist already.
        CreateControllerByKind(&m_controls, 0, ID_BUTTON, this);
        CreateControllerByKind(&m_controls, 1, ID_TEXT, this);
        factory.CreateController(m_controls.GetButton(ID_BUTTON), ID_BUTTON, "button_Fixture1", 0);
        factory.CreateController(m_controls.GetStaticText(ID_TEXT), ID_TEXT, "statictext_NONAME1", 0);
        m_pImage = std::make_unique<CImageStatic>(this);
        factory.CreateController(m_pImage.get(), ID_IMAGE, "imagestatic_Pic", 0);
    }
    // Packs event and id into one number: event 2 of control 3 would be stored as 203. The cast is
    // valid because only RecipeDlg passes this function to CreateDialog.
    static void StaticCallback(CDialogController* dialog, SI32 event, SI32 id, CControllerObj*) {
        static_cast<RecipeDlg*>(dialog)->events.push_back(event * 100 + id);
    }

    int builds = 0;
    std::vector<SI32> events;
    // As members of the derived class, the map and the image are destroyed before the CDialogBase
    // part, so the controls go while the dialog they belong to is still there.
    CControllerMap m_controls;
    std::unique_ptr<CImageStatic> m_pImage;
};

// Runs the whole life of a RecipeDlg: created, asked to create again, sent a click and deleted
// through the manager.
TEST_F(FactoryTest, ADialogBuildsItselfFromItsLayoutOnce) {
    auto* dialog = new RecipeDlg();
    dialog->Create();
    dialog->Create();
    EXPECT_EQ(dialog->builds, 1);
    EXPECT_TRUE(mgr->IsDialog(dialog));
    EXPECT_EQ(mgr->GetFront(), dialog);
    EXPECT_STREQ(dialog->m_controls.GetButton(RecipeDlg::ID_BUTTON)->GetStoredText(), "Caption two");
    EXPECT_STREQ(dialog->m_controls.GetStaticText(RecipeDlg::ID_TEXT)->GetStoredText(), "Hello");
    EXPECT_EQ(dialog->GetController(RecipeDlg::ID_IMAGE), dialog->m_pImage.get());
    EXPECT_EQ(dialog->GetController(RecipeDlg::ID_BUTTON), dialog->m_controls.GetButton(RecipeDlg::ID_BUTTON));
    // its events reach its callback with the control's id
    dialog->Notify(EVENT_BUTTON_CLICKED, 0, dialog->m_controls.FindController(RecipeDlg::ID_BUTTON));
    // The packed value equals the plain id because the click event has the number 0. Comparing the
    // whole list also shows that nothing else was reported while the dialog was built.
    EXPECT_EQ(dialog->events, std::vector<SI32>{RecipeDlg::ID_BUTTON});
    // Only marks the dialog; ProcessDeletes carries the deletion out, so the pointer must not be
    // used after these two lines.
    mgr->QueueDelete(dialog);
    EXPECT_TRUE(mgr->ProcessDeletes());
}

// Layout misses are gathered in a global list of file and entry name. An entry name left empty
// means that the file itself was not found.
TEST_F(FactoryTest, TheFilesAndNamedEntriesADialogMissesAreNotedOnce) {
    ClearLayoutMisses();
    CInterfaceFactory missing;
    EXPECT_FALSE(missing.LoadFile("NInterface/Data/DLG_Missing.ddf"));
    TestDialog dialog("missing");
    // The factory keeps the name of the file it failed to load, so this miss is listed under that
    // file with the dialog's name added.
    EXPECT_FALSE(missing.CreateDialog(&dialog, 30, "dialog_missing", &TestDialog::Callback, false));
    auto f = Fixture();
    CButton button(&dialog);
    EXPECT_FALSE(f->CreateController(&button, 1, "button_Missing", 0));
    // The same miss a second time must not lengthen the list.
    EXPECT_FALSE(f->CreateController(&button, 1, "button_Missing", 0));
    // found entries, lookups by index and plain questions note nothing
    CButton found(&dialog);
    EXPECT_TRUE(f->CreateController(&found, 2, "button_Fixture1", 0));
    EXPECT_FALSE(f->CreateController(&button, 3, nullptr, 99));
    EXPECT_EQ(f->FindEntry("statictext_Missing"), -1);
    // In order of occurrence. The path is kept exactly as it was passed to LoadFile, with its
    // backslashes and letter case, not as the resolved file name.
    const std::vector<sLayoutMiss> expected = {{"NInterface/Data/DLG_Missing.ddf", ""},
                                               {"NInterface/Data/DLG_Missing.ddf", "dialog_missing"},
                                               {"NInterface\\DATA\\nfixture\\dlg_fixture.DDF", "button_Missing"}};
    EXPECT_EQ(GetLayoutMisses(), expected);
    ClearLayoutMisses();
    EXPECT_TRUE(GetLayoutMisses().empty());
}

}  // namespace
}  // namespace interfacetest
