// The windows a player opens from the game screen's menu bar and status menus, in the sample game
// folder at each screen mode: each opens from its button, lies inside the window with every control
// it shows, and asks for no text the folder lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMisses.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "dialogs/entry/statusbar/CNStatusBarDlg.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/letters/CNRecommendPersonDlg.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "dialogs/trade/private/CNPTradeChildDlgs.h"
#include "dialogs/trade/private/CNPrivateTradeDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CCheckBox.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/InterfaceDraw.h"
#include "interface/InterfaceScreen.h"
#include "platform/ErrorSink.h"
#include "platform/UiMsg.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"

namespace {

constexpr SI32 kOwnUnique = 1234;
constexpr SI16 kMenuBar = 193, kStatusBar = 13, kStatusMenu = 323, kCommunityMenu = 324, kSystemMenu = 325;

std::string Misses() {
    std::string out;
    for (const sTextMiss& m : GetTextMisses()) out += m.caption + " " + m.key + "; ";
    return out;
}

class SampleMenuWindowsTest : public ::testing::TestWithParam<sScreenModeSurface> {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        g_clClientSettings.bFullScreen = false;
        RegisterClientProgram();
        DialogClasses().ResetToDefaults();
        testsupport::WriteSampleGameFolder();
        const sScreenModeSurface& mode = GetParam();
        client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_English;
        client->siScreenMode = mode.kind == RESOLUTION_1024X768 ? 2 : mode.kind == RESOLUTION_1024X600 ? 4 : 1;
        ASSERT_TRUE(client->Create());
        ASSERT_TRUE(g_Graphics.InitMemory(mode.width, mode.height, PIXELFORMAT_565));
        client->siResolutionKind = mode.kind;
        client->siScreenWidth = mode.width;
        client->siScreenHeight = mode.height;
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(PLAYER_CHAR_ID);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        person.clBI.SetKind(5);
        person.clBI.clPerson.Set(1, "Aldric");
        person.clIP.clCommon.siLevel = 12;
        person.clIP.clCommon.siLife = 40;
        me->SetCharInfo(PLAYER_CHAR_ID, kOwnUnique, 1, 33, 36, nullptr, nullptr, &person, nullptr);
        client->siMyCharUnique = kOwnUnique;
        client->SetGameState(GAMESTATE_IN_GAME);
        client->CreateStartupDialogs();
        platform::TakeRecordedErrors();
        ClearTextMisses();
    }
    void TearDown() override {
        client.reset();
        g_GraphicsDevice.Release();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = saved;
        platform::TakeRecordedErrors();
    }

    // A click on a control of a dialog, as the interface hands it on.
    void Click(SI16 index, SI16 control) {
        CDialogBase* d = client->GetDialog(index);
        ASSERT_NE(d, nullptr) << index;
        d->Show(true);
        CControllerObj* c = d->GetController(control);
        ASSERT_NE(c, nullptr) << index << " " << control;
        d->Notify(0, 0, c);
    }
    // The dialog shows inside the window (the view from (80, 40), the screen less its margins), and
    // so does every control it shows.
    void ExpectShownInside(SI16 index) {
        CDialogBase* d = client->GetDialog(index);
        ASSERT_NE(d, nullptr) << index;
        ASSERT_TRUE(d->m_bShow) << index;
        const SI32 left = cltClient::kViewMarginX, top = cltClient::kViewMarginY;
        const SI32 right = GetParam().width - left, bottom = GetParam().height - top;
        EXPECT_TRUE(d->m_siX >= left && d->m_siY >= top && d->m_siX + d->m_siWidth <= right &&
                    d->m_siY + d->m_siHeight <= bottom)
            << index << " at " << d->m_siX << "," << d->m_siY << " " << d->m_siWidth << "x" << d->m_siHeight;
        for (const CControllerObj* c = d->FirstController(); c; c = d->NextController(c)) {
            if (!c->m_bShow) continue;
            const SI32 x = d->m_siX + c->m_siX, y = d->m_siY + c->m_siY;
            EXPECT_TRUE(x >= left && y >= top && x + c->m_siWidth <= right && y + c->m_siHeight <= bottom)
                << index << " control " << c->m_siId << " at " << x << "," << y;
        }
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sClientSettings saved;
    std::unique_ptr<cltClient> client;
};

TEST_P(SampleMenuWindowsTest, EachWindowOpensFromItsButtonInsideTheWindowWithItsTexts) {
    struct sOpen {
        const char* name;
        std::vector<std::pair<SI16, SI16>> clicks;  // dialog and control, in order
        SI16 index;
    };
    const std::pair<SI16, SI16> statusMenu{kStatusBar, 286}, community{kStatusMenu, 291}, system{kStatusMenu, 292};
    const sOpen windows[] = {
        {"character status", {{kMenuBar, 52}}, 92},
        {"equipment", {{kMenuBar, 53}}, 198},
        {"inventory", {{kMenuBar, 54}}, 197},
        {"quest status", {statusMenu, {kStatusMenu, 290}}, 199},
        {"friends", {statusMenu, community, {kCommunityMenu, 298}}, 267},
        {"minimap", {statusMenu, system, {kSystemMenu, 303}}, 138},
        {"options", {statusMenu, system, {kSystemMenu, 304}}, 32},
        {"skills", {statusMenu, {kStatusMenu, 288}}, 131},
    };
    const bool menuBar = client->siScreenMode == 2 || client->siScreenMode == 4;
    for (const sOpen& w : windows) {
        SCOPED_TRACE(w.name);
        if (!menuBar && w.clicks.front().first == kMenuBar) continue;  // the bar shows in the wide modes only
        for (const auto& [dialog, control] : w.clicks) {
            Click(dialog, control);
            CNStatusBarDlg::HasClicked() = false;  // the bar takes one click a second
        }
        ExpectShownInside(w.index);
    }
    // the weapon-skill window and the weapon master, opened as their button and their NPC open them
    for (SI16 index : {132, 133}) {
        client->CreateInterface(index, false);
        ExpectShownInside(index);
    }
    EXPECT_EQ(Misses(), "");
}

// Words a layout gives a control: never its own name nor a piece of one ("checkbox_backgrou"); the
// windows lie on a frame, and the check boxes' sheet holds the frames they draw.
TEST_P(SampleMenuWindowsTest, TheWindowsShowWordsOnAFrame) {
    const std::pair<SI16, int> windows[] = {{32, 25}, {227, 0}};  // the options window, the information book
    for (const auto& [index, checkBoxes] : windows) {
        SCOPED_TRACE(index);
        client->CreateInterface(index, false);
        CDialogBase* d = client->GetDialog(index);
        ASSERT_NE(d, nullptr);
        EXPECT_NE(std::string(d->m_szFrameSprite), "");
        int boxes = 0;
        for (CControllerObj* c = d->FirstController(); c; c = d->NextController(c)) {
            const std::string text = c->GetText() ? c->GetText() : "";
            EXPECT_EQ(text.find('_'), std::string::npos) << "control " << c->m_siId << " reads " << text;
            if (c->m_siKind == CONTROLLER_KIND_CHECKBOX || c->m_siKind == CONTROLLER_KIND_RADIOBUTTON) {
                ++boxes;
                EXPECT_FALSE(text.empty()) << "control " << c->m_siId;
            }
        }
        EXPECT_EQ(boxes, checkBoxes);
    }
    const CSprFile* sheet = GetInterfaceSpr(client->GetDialog(DLG_SOUNDONOFF), kCheckBoxSheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_GT(sheet->GetFrameNum(), 13);
    EXPECT_EQ(sheet->GetXSize(), kCheckBoxSize);
}

// The equipment window's and the inventory's item lists lie on pictures of their slots.
TEST_P(SampleMenuWindowsTest, TheItemListsDrawTheirSlots) {
    if (client->siScreenMode != 2 && client->siScreenMode != 4) return;  // the menu bar's modes
    for (const auto& [index, button] : {std::pair<SI16, SI16>{198, 53}, {197, 54}}) {
        SCOPED_TRACE(index);
        Click(kMenuBar, button);
        CNStatusBarDlg::HasClicked() = false;
        CDialogBase* d = client->GetDialog(index);
        ASSERT_NE(d, nullptr);
        int lists = 0;
        for (CControllerObj* c = d->FirstController(); c; c = d->NextController(c)) {
            if (c->m_siKind != CONTROLLER_KIND_LISTVIEW || !c->m_bShow) continue;
            ++lists;
            const CSprFile* slots = GetInterfaceSpr(d, c->m_szImageFile);
            ASSERT_NE(slots, nullptr) << "list " << c->m_siId;
            EXPECT_EQ(slots->GetXSize(), c->m_siWidth) << "list " << c->m_siId;
            EXPECT_EQ(slots->GetYSize(), c->m_siHeight) << "list " << c->m_siId;
        }
        EXPECT_GE(lists, 4);
    }
}

// The item windows in the sample folder: every item the player carries shows its own picture in its
// cell of the inventory, of the shop's "Your items" and of the trade window's item page, and a pile
// its count under it; an empty cell only its box.
TEST_P(SampleMenuWindowsTest, TheItemWindowsDrawEachItemsPictureAndThePilesCount) {
    if (client->siScreenMode != 2) return;  // one screen is enough: the pictures are the folder's
    cltPersonInfo* person = MainManager<cltCharManager>(client.get())->GetChar(PLAYER_CHAR_ID)->GetPersonInfo();
    ASSERT_NE(person, nullptr);
    const std::pair<SI32, SI16> carried[] = {{testsupport::kSampleRaccoonDrop, 5},
                                             {testsupport::kSampleGearSword, 1},
                                             {testsupport::kSampleShopPotion, 3},
                                             {testsupport::kSampleShopCloak, 1}};
    for (size_t i = 0; i < std::size(carried); ++i) {
        cltItem& item = person->clCharItem.clItem[15 + i];
        item.InitUnique(carried[i].first);
        item.siItemNum = carried[i].second;
    }
    // the colours of a rectangle of the surface
    const auto colours = [](const CSurface16& s, SI32 x, SI32 y, SI32 w, SI32 h) {
        std::vector<UI16> seen;
        for (SI32 row = y; row < y + h; ++row)
            for (SI32 col = x; col < x + w; ++col)
                if (std::find(seen.begin(), seen.end(), s.GetPixel(col, row)) == seen.end())
                    seen.push_back(s.GetPixel(col, row));
        return seen.size();
    };
    const auto draw = [](CListView* list) {
        CSurface16 surface(list->m_siWidth, list->m_siHeight);
        surface.Fill(0);
        CSurfaceDrawScope scope(g_Graphics, &surface);
        list->Draw(static_cast<SI16>(-list->m_siX), static_cast<SI16>(-list->m_siY), 0);
        return surface;
    };
    struct sWindow {
        const char* name;
        SI16 index;
        CListView* (*list)(CDialogBase*);
    };
    const sWindow windows[] = {
        // made with the game screen: its cells again from the person's slots
        {"inventory", DLG_NEWINVENTORY0,
         [](CDialogBase* d) {
             static_cast<CNNewInventoryDlg*>(d)->Refresh();
             return dynamic_cast<CListView*>(d->GetController(17));
         }},
        {"shop", DLG_NPCTRADE1,
         [](CDialogBase* d) {
             static_cast<CNNPCTrade1Dlg*>(d)->Action();  // its timer's pass follows the person's slots
             return static_cast<CNNPCTrade1Dlg*>(d)->GetInventoryList();
         }},
        {"trade", DLG_PRIVATETRADE,
         [](CDialogBase* d) { return static_cast<CNPrivateTradeDlg*>(d)->GetItemPage()->GetList(); }},
    };
    for (const sWindow& w : windows) {
        SCOPED_TRACE(w.name);
        client->CreateInterface(w.index, false);
        CDialogBase* d = client->GetDialog(w.index);
        ASSERT_NE(d, nullptr);
        CListView* list = w.list(d);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), static_cast<SI16>(std::size(carried)));
        const CSurface16 shown = draw(list);
        list->SetShowCounts(false);
        const CSurface16 uncounted = draw(list);
        list->SetShowCounts(true);
        for (SI16 cell = 0; cell <= static_cast<SI16>(std::size(carried)); ++cell) {
            const SI32 x = list->m_siLeftMargin + cell % list->m_siColumns * (list->m_siCellWidth + list->m_siGapX);
            const SI32 y = list->m_siTopMargin + cell / list->m_siColumns * (list->m_siCellHeight + list->m_siGapY);
            const size_t n = colours(shown, x, y, list->m_siCellWidth, list->m_siCellHeight);
            if (cell == static_cast<SI16>(std::size(carried))) {
                EXPECT_LE(n, 3u) << "the empty cell";
                continue;
            }
            ASSERT_NE(list->GetItem(cell), nullptr) << cell;
            EXPECT_GE(n, 4u) << list->GetItem(cell)->szName << " shows no picture";
            bool counted = false;
            for (SI32 row = y + 29; row < y + 41; ++row)
                for (SI32 col = x; col < x + 8; ++col) counted |= shown.GetPixel(col, row) != uncounted.GetPixel(col, row);
            EXPECT_TRUE(counted) << list->GetItem(cell)->szName << " shows no count";
        }
    }
    EXPECT_EQ(Misses(), "");
}

// Below the mall's level the notice says so in words.
TEST_P(SampleMenuWindowsTest, TheItemMallBelowItsLevelSaysWhenItOpens) {
    client->CreateInterface(DLG_NEWITEMMALL, false);
    CDialogBase* notice = client->GetDialog(DLG_NOTIFYMSG);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->m_bShow);
    std::string words;
    for (CControllerObj* c = notice->FirstController(); c; c = notice->NextController(c))
        if (c->GetText()) words += c->GetText();
    EXPECT_EQ(words, "The item mall opens at level 30.");
    EXPECT_EQ(Misses(), "");
}

// Windows that stand on the screen together lie apart, and off the player's character in the view's
// middle: at the first log-in the pupil's window (opened by the person record) and the recommender
// question (centred by its class; on the 880-pixel-wide screens it stands partly over the pupil's
// window, which is wider than either side beside it), and the equipment beside the inventory.
TEST_P(SampleMenuWindowsTest, WindowsShownTogetherLieApartAndOffThePlayersCharacter) {
    struct sRect {
        SI32 x, y, w, h;
    };
    const auto rect = [this](SI32 index) {
        const CDialogBase* d = client->GetDialog(index);
        return d && d->m_bShow ? sRect{d->m_siX, d->m_siY, d->m_siWidth, d->m_siHeight} : sRect{0, 0, 0, 0};
    };
    const auto apart = [](const sRect& a, const sRect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    // the character stands at the middle of the view, the window's part of the interface
    const SI32 left = cltClient::kViewMarginX, top = cltClient::kViewMarginY;
    const SI32 middleX = left + (client->GetScreenXSize() - left) / 2, middleY = top + (client->GetScreenYSize() - top) / 2;
    const auto offMiddle = [&](const sRect& r) {
        return !(middleX >= r.x && middleX < r.x + r.w && middleY >= r.y && middleY < r.y + r.h);
    };
    auto* question = dynamic_cast<CNRecommendPersonDlg*>(client->GetDialog(DLG_RECOMMENDPERSON));
    if (!question) {
        client->CreateInterface(DLG_RECOMMENDPERSON, false);
        question = dynamic_cast<CNRecommendPersonDlg*>(client->GetDialog(DLG_RECOMMENDPERSON));
    }
    ASSERT_NE(question, nullptr);
    question->Open();
    client->OpenDialog(DLG_CHILD);
    const sRect pupil = rect(DLG_CHILD), asked = rect(DLG_RECOMMENDPERSON);
    ASSERT_GT(pupil.w, 0);
    ASSERT_GT(asked.w, 0);
    if (client->GetScreenXSize() > 880) {
        EXPECT_TRUE(apart(pupil, asked)) << pupil.x << "," << pupil.y << " " << pupil.w << "x" << pupil.h << " over " << asked.x << "," << asked.y << " " << asked.w << "x" << asked.h;
    }
    EXPECT_TRUE(offMiddle(pupil));

    if (client->siScreenMode != 2 && client->siScreenMode != 4) return;  // the menu bar's modes
    Click(kMenuBar, 53);
    CNStatusBarDlg::HasClicked() = false;
    Click(kMenuBar, 54);
    const sRect equipment = rect(198), inventory = rect(197);
    ASSERT_GT(equipment.w, 0);
    ASSERT_GT(inventory.w, 0);
    EXPECT_TRUE(apart(equipment, inventory)) << equipment.x + equipment.w << " over " << inventory.x;
    EXPECT_TRUE(offMiddle(equipment));
    EXPECT_TRUE(offMiddle(inventory));
}

// With the item mall closed on the world, its button's notice says so and names the world chosen in
// the world list.
TEST_P(SampleMenuWindowsTest, TheItemMallClosedOnTheWorldSaysSoWithTheWorldsName) {
    if (client->siScreenMode != 2 && client->siScreenMode != 4) return;  // the menu bar's modes
    std::snprintf(client->szSelectedWorldName, sizeof client->szSelectedWorldName, "World1");
    client->uiWorldSetting[cltClient::kItemMallSetting] = 0;
    Click(kMenuBar, 56);
    CDialogBase* notice = client->GetDialog(DLG_NOTIFYMSG);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->m_bShow);
    EXPECT_STREQ(notice->m_szTitle, "ItemMall");
    std::string words;
    for (CControllerObj* c = notice->FirstController(); c; c = notice->NextController(c))
        if (c->GetText()) words += c->GetText();
    EXPECT_EQ(words, "The item mall is not open on World1.");
    EXPECT_EQ(Misses(), "");
}

// Escape closes the window in front when it is closable: the teacher window the person record opens
// on its own, the exit window; over a bar or panel in front it reaches the game (which opens the exit
// window). A message box in front holds the clicks beside it and Escape answers it.
TEST_P(SampleMenuWindowsTest, EscapeClosesTheClosableWindowInFrontAndAMessageBoxHoldsTheClicks) {
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get());
    ASSERT_NE(mgr, nullptr);
    auto key = [&](UI32 message, uintptr_t wParam, intptr_t lParam = 0) {
        const bool used = mgr->MsgProc(message, &wParam, &lParam);
        mgr->ProcessDeletes();
        return used;
    };
    auto shown = [&](SI16 index) {
        const CDialogBase* d = client->GetDialog(index);
        return d && d->m_bShow;
    };
    for (SI16 index : {DLG_CHILD, DLG_EXIT}) {
        SCOPED_TRACE(index);
        client->OpenDialog(index);
        ASSERT_TRUE(shown(index));
        EXPECT_TRUE(client->GetDialog(index)->GetCloseButton() && client->GetDialog(index)->GetCloseButton()->m_bShow);
        EXPECT_TRUE(key(platform::WM_KEYDOWN, platform::VK_ESCAPE));
        EXPECT_FALSE(shown(index));
    }
    mgr->BringToFront(client->GetDialog(kStatusBar));
    EXPECT_FALSE(key(platform::WM_KEYDOWN, platform::VK_ESCAPE));

    client->OpenDialog(DLG_EXIT);
    CDialogBase* exit = client->GetDialog(DLG_EXIT);
    ASSERT_NE(exit, nullptr);
    sMsgBox box{};
    box.Set(exit, "Exit", "Quit the game?", 1, 0);
    client->PushMsgBox(&box, nullptr, 0);
    CDialogBase* question = client->GetDialog(DLG_MSGBOX0);
    ASSERT_TRUE(question && question->m_bShow);
    // a click on the exit window beside the box goes nowhere
    const intptr_t onExit =
        platform::MakePointLParam(exit->m_siX + 4 - kInterfaceOffsetX, exit->m_siY + 4 - kInterfaceOffsetY);
    EXPECT_TRUE(key(platform::WM_LBUTTONDOWN, 0, onExit));
    EXPECT_EQ(mgr->GetFocusDialog(), question);
    EXPECT_TRUE(key(platform::WM_KEYDOWN, platform::VK_ESCAPE));
    EXPECT_FALSE(shown(DLG_MSGBOX0));
    EXPECT_TRUE(shown(DLG_EXIT));
}

INSTANTIATE_TEST_SUITE_P(ScreenModes, SampleMenuWindowsTest, ::testing::ValuesIn(GetScreenModeSurfaces()),
                         [](const ::testing::TestParamInfo<sScreenModeSurface>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
