// The dialog gallery: every row of the dialog table whose class builds a dialog, opened one at a
// time in the sample game folder on the headless memory device at 800 x 600, is checked for raw
// control names, missing texts, "NULL", unfilled formats, cut captions, words run together, a layout
// or picture it asks for that the folder lacks, a control a player uses that draws nothing, a title,
// controls outside it or over one another, its place on the screen and a way to close it. With VARDUN_DIALOG_GALLERY=DIR each one's picture is
// written there (dialog-INDEX.png) with an index page, index.html (tools/dialog-gallery.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextMisses.h"
#include "client/cltClient.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "interface/CChatEdit.h"
#include "interface/InterfaceDraw.h"
#include "client/dialogtable/DialogTable.h"
#include "client/frame/PresentedDump.h"
#include "client/input/WorldInputFaces.h"
#include "client/media/ClientText.h"
#include "dialogs/mall/events/AttendDialogs.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "dialogs/trade/npc/CNNPCRepairDlg.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "dialogs/trade/private/CNPrivateTradeButtonDlg.h"
#include "dialogs/entry/notices/CNDeathDlg.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"
#include "dialogs/menus/panels/CNPannelCharStatusDlg.h"
#include "common/records/DateMoney.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "dialogs/menus/notices/CNShowGetItemDlg.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/DialogIndexMall.h"
#include "common/systems/cltQuestManager.h"
#include "interface/CMsgBoxDlg.h"
#include "NLib/NDataTextFormat.h"
#include "platform/CodePage.h"
#include "tests/support/MsgBuilder.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/LayoutMisses.h"
#include "platform/ErrorSink.h"
#include "platform/PngWriter.h"
#include "platform/TextCanvas.h"
#include "platform/UiMsg.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/dialogs/gallery/DialogChecks.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"

namespace {

using gallery::sFinding;

// The windows without a close button that Escape leaves open: the login road's screens, the game
// screen's bars, chat, menus, panels and run-information boards, which stay while their screen shows,
// and the notices and prompts that hide themselves or close through their own buttons.
const std::map<SI16, const char*> kNoClose = {
    {11, "the pop-up list, made not closable"},
    {12, "the game screen's button bar, built without a close button"},
    {13, "the game screen's status bar, built in code in front of the others"},
    {42, "the world-list screen, built without a close button"},
    {47, "the login screen, built without a close button"},
    {49, "the character-select screen, built without a close button"},
    {51, "the make-character screen, built without a close button"},
    {89, "the quest panel at the screen's bottom, closed by its own Close button"},
    {122, "the item mall's button on the game screen, built without a close button"},
    {137, "the character pop-up menu, which closes after a command or when it loses the focus"},
    {193, "the wider screens' menu bar at the screen's bottom, built without a close button"},
    {195, "the game screen's chat, built without a close button for the whole game"},
    {223, "the got-item notice, built without a close button, hidden by itself after ten beats"},
    {277, "the premium status panel, built in code without a close button"},
    {279, "the buff panel, built in code without a close button"},
    {300, "the instant dungeon's run board, its close flag cleared before it is built"},
    {302, "the black war's run board, its close flag cleared before it is built"},
    {303, "the black war's result, its close flag cleared: its own Close button (74) deletes it"},
    {319, "the date and money panel of the game screen"},
    {320, "the character status panel of the game screen"},
    {321, "the summon panel of the game screen"},
    {322, "the organ panel of the game screen"},
    {323, "the status bar's menu, built in code, opened and closed by the bar's button"},
    {324, "the status menu's community menu, built in code, opened and closed by its button"},
    {325, "the status menu's system menu, built in code, opened and closed by its button"},
    {294, "the new year's notice, its close flag cleared: its one button answers and deletes it"},
    {336, "the dungeon score board, built in code while the dungeon lasts"},
    {338, "the server event's quest board, closed by the server's answer"},
    {339, "the server event's bonus notice, which closes itself a few seconds after its paper opens"},
    {281, "the help button, one picture at the screen's edge that opens the help"},
    {330, "the monster attack's poster, shown while the event runs"},
    {340, "the server event's dungeon board, built without a close button, closed on leaving"},
    {356, "the key bar, its close flag cleared before it is built"},
    {369, "the yes-or-no prompt, its close flag cleared: answered by its two buttons"},
    {370, "the helper's mini button, its close flag cleared"},
    {374, "the helper's answer, closed only by its two rating buttons"},
    {375, "the magic cool-time panel, built again by every frame when missing"},
};

// The dialogs that put controls outside their own rectangle on purpose (a list drawn above a bar,
// a window drawn only through its text box, a paper wider than its panel), as the every-dialog
// test's tables mark them; the blessings panel (279), one icon wide, whose icons run leftwards from
// it; and the person menu (137), whose class makes it 16 pixels a button plus
// 16 high while its buttons start 19 down and its frame 15 down, 8 pixels taller than the buttons.
const std::set<SI16> kControlsOutside = {137, 195, 239, 240, 265, 279, 302, 331, 337, 338, 339, 340};

// The panels whose class hangs them from the login picture's top edge (y -8 in a window, above the
// view's top), with the rows at their top that draw nothing and hold no control: the world list,
// the login, the character select and the make panel.
const std::map<SI16, SI32> kHangsFromTheTop = {{42, 48}, {47, 48}, {49, 48}, {51, 48}};

// The rows drawn over a picture the screen draws behind them or drawing behind their own controls:
// the share of their place they cover alone and their controls that draw nothing are not checked.
const std::map<SI16, const char*> kDrawnWithTheirBackground = {
    {13, "the status bar, its prompt button over the notices' ticker it draws itself"},
    {42, "the world list, a frame over the login picture the screen draws behind it"},
    {49, "the character select, a frame over the login picture, its slot buttons over the slots' pictures it "
         "draws itself"},
    {195, "the chat bar, its input line on the bar's own frame, empty until the player types"},
    {219, "the persons' list at the pointer, frameless: their names over the world the screen draws behind it"},
    {336, "the map's banner, frameless: the map's name in shadowed letters over the world, its tip lines empty "
          "in editions without tips"},
};

// The rows that lay controls over others on purpose: their place is their class's.
const std::map<SI16, const char*> kLaidOver = {
    {137, "the person menu, its name banner over the top edge of the frame behind its buttons"},
    {195, "the chat bar, its tabs over the foot of the chat lines and its input line a pixel into the "
          "language mark"},
    {219, "the persons' list, its close mark on the list's heading, as the list fills the window"},
    {336, "the map's banner, each line over its shadow a pixel down and right, the tip over the name's foot"},
};

// The closable rows built without a title: the block game, whose board picture is the whole window,
// and the persons' list, whose heading names it.
const std::set<SI16> kUntitled = {19, 219};

// The rows built only in the large screen modes (2 and 4), or laid out for them (the sample game runs
// in mode 2), checked in the 1024 x 768 one.
const std::map<SI16, const char*> kLargeScreenOnly = {
    {193, "the menu bar, built only in the wider screens"},
    {51, "the make panel, whose class draws the four kinds' captions 232 pixels apart across 928"},
    {207, "the new item mall, whose class moves its charge button 635 down its window"},
};

// The rows whose window is never shown: it holds a question, and the player sees the message box
// that asks it (checked and pictured for the row).
const std::map<SI16, SI16> kShownThrough = {
    {DLG_PRIVATETRADEBUTTON, DLG_MSGBOX11},  // the trade request's
    {DLG_PRIVATETRADEREPLY, DLG_MSGBOX11},   // the enchanting request's
};

// The rows whose class is the dialog base itself, which builds nothing.
const std::set<SI16> kBuildsNothing = {44, 105, 136, 196};

// The rows whose factory build is the base's empty Create, their dialog built by its owner: the
// information book's pages, which the book (227) builds as its children and the gallery checks there.
const std::map<SI16, const char*> kBuiltByTheirOwner = {
    {24, "the information book's hunting-map page"},
    {33, "the information book's monster page"},
    {34, "the information book's village page"},
};

// The rows built only with a country switch on, checked with it on.
const std::map<SI16, SI32> kCountrySwitchOnly = {
    {287, Switch_LevelupUpText},  // the level notice
};

constexpr SI32 kOwnUnique = 1234;
// the second player, who whispers, invites and asks to trade
constexpr const char* kOtherName = "Corwin";
constexpr SI32 kOtherUnique = 1235;
constexpr SI32 kOtherPerson = 2;
constexpr SI32 kVillageMap = 1;

std::string Html(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

struct sShown {
    SI16 index;
    std::string className;
    std::string picture;  // file name, empty without one
    std::vector<sFinding> findings;
};

class DialogGallery : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        InstallClientText();  // the captions measured and drawn in the real faces
        saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        g_clClientSettings.bFullScreen = false;
        g_clClientSettings.bLargeScreen = false;  // the start-up that chooses the 800 x 600 screen
        RegisterClientProgram();
        DialogClasses().ResetToDefaults();
        testsupport::WriteSampleGameFolder();
        for (const sScreenModeSurface& m : GetScreenModeSurfaces())
            if (m.kind == RESOLUTION_800X600) mode = m;
        ASSERT_EQ(mode.kind, RESOLUTION_800X600);
        client = std::make_unique<cltClient>();
        client->uiServiceArea = ConstServiceArea_English;
        client->siScreenMode = 1;
        ASSERT_TRUE(client->Create());
        ASSERT_TRUE(g_Graphics.InitMemory(mode.width, mode.height, PIXELFORMAT_565));
        client->siResolutionKind = mode.kind;
        client->siScreenWidth = mode.width;
        client->siScreenHeight = mode.height;
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(PLAYER_CHAR_ID);
        ASSERT_NE(me, nullptr);
        // Aldric stands in the sample village, whose structures name it in their windows' titles
        cltMapManager* maps = MainManager<cltMapManager>(client.get());
        ASSERT_NE(maps, nullptr);
        ASSERT_EQ(maps->LoadMapByIndex(client.get(), kVillageMap, 0), 1);
        maps->SetCurrentMap(kVillageMap);
        cltPersonInfo person;
        person.clBI.SetKind(5);
        person.clBI.SetMapIndex(kVillageMap);
        person.clBI.clPerson.Set(1, "Aldric");
        person.clIP.clCommon.siLevel = 12;
        person.clIP.clCommon.siLife = 40;
        // his bag as the sample's database holds it: five salves, three herbs, the first sword and armour
        for (const auto& [slot, unique, count] : {std::tuple{16, 5020, 5}, std::tuple{17, 5000, 3},
                                                  std::tuple{18, testsupport::kSampleGearSword, 1},
                                                  std::tuple{19, testsupport::kSampleGearArmour, 1}}) {
            person.clCharItem.clItem[slot].InitUnique(unique);
            person.clCharItem.clItem[slot].siItemNum = static_cast<SI16>(count);
        }
        me->SetCharInfo(PLAYER_CHAR_ID, kOwnUnique, 1, 33, 36, maps->GetMap(kVillageMap), nullptr, &person, nullptr);
        client->siMyCharUnique = kOwnUnique;
        client->SetGameState(GAMESTATE_IN_GAME);
        platform::TakeRecordedErrors();
        layouts = gallery::ReadLayoutNames("NInterface");
        // the folder's own words: its texts' and its items' names
        for (const char* table : {"client/SampleTexts.txt", "client/SampleWindowTexts.txt",
                                  "client/SampleGameWindowTexts.txt", "items/folder/TextMgr.txt"})
            gallery::AddWords(testsupport::ReadFixture(table), words);
        // and ordinary words that two others make
        for (const char* word : {"output", "everyone", "restore"}) words.insert(word);
        // the developer's font window's own title
        words.insert("testdlg");
        if (const char* out = std::getenv("VARDUN_DIALOG_GALLERY"); out && out[0]) pictures = out;
    }
    void TearDown() override {
        client.reset();
        g_GraphicsDevice.Release();
        platform::InstallTextBackend(platform::MakeFixedMetricText());
        DialogClasses().ResetToDefaults();
        g_clClientSettings = saved;
        platform::TakeRecordedErrors();
    }

    // The dialog drawn alone at its place over a grey screen (the texts its drawing asks for are
    // checked with the others), its rectangle written as a PNG when pictures are asked for.
    std::string WritePicture(CDialogBase& dialog, SI16 index) {
        // on the device's back buffer, where some windows draw their words straight
        CSurface16* back = g_GraphicsDevice.GetBackBuffer();
        if (!back) return {};
        CSurface16& surface = *back;
        surface.Fill(0x8410);
        {
            CSurfaceDrawScope scope(g_Graphics, &surface);
            if (!scope.IsLocked()) return {};
            dialog.DrawDialog(0, 0);
        }
        const SI32 x = std::max<SI32>(0, dialog.m_siX), y = std::max<SI32>(0, dialog.m_siY);
        const SI32 right = std::min<SI32>(mode.width, dialog.m_siX + dialog.m_siWidth);
        const SI32 bottom = std::min<SI32>(mode.height, dialog.m_siY + dialog.m_siHeight);
        // how much of its place the window covers
        SI32 changed = 0;
        for (SI32 py = y; py < bottom; ++py)
            for (SI32 px = x; px < right; ++px) changed += surface.GetPixel(px, py) != 0x8410 ? 1 : 0;
        drawnShare = right > x && bottom > y ? static_cast<double>(changed) / ((right - x) * (bottom - y)) : 1.0;
        if (pictures.empty()) return {};
        if (right <= x || bottom <= y) return {};
        const std::vector<UI8> ppm = MakePresentedPpm(surface, x, y, right - x, bottom - y);
        size_t at = 0;  // the pixels follow the PPM's three header lines
        for (int line = 0; line < 3 && at < ppm.size(); ++at)
            if (ppm[at] == '\n') ++line;
        const std::vector<uint8_t> png = platform::EncodePng(ppm.data() + at, right - x, bottom - y);
        const std::string name = "dialog-" + std::to_string(index) + ".png";
        std::ofstream file(pictures + "/" + name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return file ? name : std::string();
    }

    // The client and the memory device in a screen mode and its surface; the view it leaves.
    bool UseScreen(SI32 screenMode, SI32 kind, sScreenRect* view) {
        for (const sScreenModeSurface& m : GetScreenModeSurfaces())
            if (m.kind == kind) mode = m;
        if (mode.kind != kind || !g_Graphics.InitMemory(mode.width, mode.height, PIXELFORMAT_565)) return false;
        client->siScreenMode = screenMode;
        client->siResolutionKind = mode.kind;
        client->siScreenWidth = mode.width;
        client->siScreenHeight = mode.height;
        client->GetViewRect(view);
        return true;
    }

    // The pop-ups a click on the map places: the list of the persons under the pointer, at the
    // pointer (clicked in the view's middle), and the person menu, over the person there (the sample
    // has no current map to give the person's place on the screen).
    void OpenAsTheGameDoes(SI16 index) {
        constexpr SI32 kMouseX = 400, kMouseY = 300;
        if (auto* menu = client->GetDialogFace<cltCharMenuFace>(DLG_CHARMENU); menu && index == DLG_CHARMENU) {
            // the own character stands for the person clicked, named (the set-up's record leaves its name empty)
            MainManager<cltCharManager>(client.get())->GetChar(PLAYER_CHAR_ID)->SetName("Aldric");
            menu->Open(PLAYER_CHAR_ID, kOwnUnique, kMouseX - 10, kMouseY - 40, false);
            CDialogBase* dialog = client->GetDialog(DLG_CHARMENU);
            dialog->m_siX = static_cast<SI16>(cltClient::kViewMarginX + kMouseX);  // the person's screen place
            dialog->m_siY = static_cast<SI16>(cltClient::kViewMarginY + kMouseY - 150);  // less 150, as Open puts it
        }
        // the repair window's factory build is empty: its open operation builds it from its layout
        if (auto* repair = dynamic_cast<CNNPCRepairDlg*>(client->GetDialog(DLG_NPCREPAIR)); repair && index == DLG_NPCREPAIR)
            repair->Open(0);
        // the stamp board opens from its icon, its shrunk form
        if (auto* board = dynamic_cast<CNAttendCheckDlg*>(client->GetDialog(DLG_ATTENDCHECK)); board && index == DLG_ATTENDCHECK)
            board->SetShowMode(1);
        // the level notice shows itself only with the level's words
        if (auto* notice = dynamic_cast<CNNewNotifyDlg*>(client->GetDialog(DLG_NEWNOTIFY)); notice && index == DLG_NEWNOTIFY)
            notice->ShowText(GetTxtFromMgr(5614), "You reached level %d. New hunting grounds are open to you.", {13});
        // the answers and calls that open and fill a window in the game
        const auto dispatch = [this](UI16 type, const void* body, size_t size) {
            const std::vector<UI8> bytes = testsupport::MsgBuilder(type).Raw(body, size).Bytes();
            client->InBufferMessageOperation(bytes.data(), 1);
        };
        const std::string className = GetDialogRow(index).className ? GetDialogRow(index).className : "";
        if (className == "CMsgBoxDlg" && index != DLG_MSGBOX11) {
            // the question a message box asks: the second player's trade request
            if (auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(index))) {
                char text[256] = {};
                FormatDataText(text, sizeof text, GetTxtFromMgr(5754), {kOtherName});
                sMsgBox request{};
                request.Set(nullptr, GetTxtFromMgr(2329), text, MSGBOX_KIND_OKCANCEL, 0);
                box->SetUp(request, nullptr, 0);
            }
        }
        if (index == DLG_PRIVATETRADEBUTTON || index == DLG_MSGBOX11 || index == DLG_PRIVATETRADEREPLY) {
            // the second player asks to trade (or to have an item enchanted): the notice builds the
            // holder itself, and its box asks
            if (CDialogBase* holder = client->GetDialog(index); holder && index != DLG_MSGBOX11) {
                client->DestroyInterface(holder);
                if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
            }
            sPrivateTradeAskNotice notice{};
            notice.siCharUnique = kOtherUnique;
            notice.siCode = index == DLG_PRIVATETRADEREPLY ? PRIVATETRADE_ASK_ENCHANT : PRIVATETRADE_ASK_TRADE;
            notice.siLevel = 10;
            platform::CopyText(notice.szName, sizeof notice.szName, kOtherName);
            OnPrivateTradeAskNotice(*client, notice);
        }
        if (index == DLG_PARTYINVITE) {
            sPartyInviteBody invite{};
            invite.siPersonId = kOtherPerson;
            platform::CopyText(invite.szName, sizeof invite.szName, kOtherName);
            dispatch(GAMEMSG_RESPONSE_PARTY_INVITE, &invite, sizeof invite);
        }
        if (index == DLG_DEATH)
            if (auto* death = client->GetDialogAs<CNDeathDlg>(DLG_DEATH)) death->Open(20, 5, GetTxtFromMgr(40030));
        if (index >= DLG_PRIVATECHAT0 && index <= DLG_PRIVATECHAT9)
            if (auto* chat = client->GetDialogFace<cltPrivateChatFace>(index)) {
                chat->SetPartner(kOtherUnique, kOtherName, 10);
                chat->AddLine(kOtherName, "Hello, Aldric! Shall we hunt the raccoons together?");
            }
        if (index == DLG_QUEST || index == DLG_NEWQUEST)
            if (cltQuestManager* quests = MainManager<cltQuestManager>(client.get())) {
                // the elder offers his hunt in a shown window
                if (CDialogBase* talk = client->GetDialog(index)) talk->Show(true);
                quests->OpenQuestDialog(testsupport::kSampleQuestGiverKind);
            }
        if (index == CNNPCTrade1Dlg::kIndex) {
            // the shopkeeper's goods, as the server answers a click on her
            sMsgNPCGoods goods{};
            goods.siKind = testsupport::kSampleShopKind;
            const std::pair<SI32, SI64> kGoods[] = {{testsupport::kSampleShopCloak, 50},
                                                    {testsupport::kSampleShopSword, 50},
                                                    {testsupport::kSampleShopPotion, 500}};
            for (size_t i = 0; i < std::size(kGoods); ++i) {
                goods.clGoods[i].clItem.InitUnique(kGoods[i].first);
                goods.clGoods[i].clItem.siItemNum = 1;
                goods.clGoods[i].siPrice = kGoods[i].second;
            }
            dispatch(GAMEMSG_RESPONSE_NPCGOODS, &goods, sizeof goods);
        }
        // the revival question a fallen player without a revival item sees
        if (auto* notice = client->GetDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX); notice && index == DLG_NOTICEBOX)
            notice->Open(1);
        // the menu a click on a person of the village opens, with her greeting and two choices
        if (auto* menu = client->GetDialogFace<cltNPCMenuFace>(DLG_NPCMENU); menu && index == DLG_NPCMENU)
            menu->Open(testsupport::kSampleShopKind, 2, GetTxtFromMgr(1098), GetTxtFromMgr(1099), GetTxtFromMgr(1097));
        // the got-item notice after picking up two salves
        if (auto* got = client->GetDialogAs<CNShowGetItemDlg>(DLG_SHOWGETITEM); got && index == DLG_SHOWGETITEM) {
            cltItem salves;
            salves.InitUnique(5020);
            salves.siItemNum = 2;
            got->Show(&salves, "Salve", 0);
        }
        // the blessings panel over two blessings the player holds (taken off again after the picture)
        if (CDialogBase* panel = client->GetDialog(DLG_BUFFPANEL); panel && index == DLG_BUFFPANEL)
            if (cltPersonInfo* person = MainManager<cltCharManager>(client.get())->GetChar(PLAYER_CHAR_ID)->GetPersonInfo()) {
                person->clBI.clBufInfo.SetBuf(0, 1, 10, 0, 1000000);
                person->clBI.clBufInfo.SetBuf(1, 3, 10, 0, 1000000);
                panel->Action();
                person->clBI.clBufInfo.Init();
            }
        if (index >= DLG_PANNELDATEMONEY && index <= DLG_PANNELORGAN) {
            // the panels as a frame of the game screen fills them: the date the server told, the
            // money, and the character's words the status panel takes while it draws
            cltDate date;
            date.SetFromDays(3 * 360 + 2 * 30 + 11);
            const UI32 word = date.GetWord();
            dispatch(GAMEMSG_RESPONSE_GAMEDATE, &word, sizeof word);
            client->clPannelManager.Update(nullptr, 0, 0, 0, 0);
            if (auto* status = client->GetDialogAs<CNPannelCharStatusDlg>(DLG_PANNELCHARSTATUS)) status->UpdateTexts();
            if (CDialogBase* organs = client->GetDialog(DLG_PANNELORGAN)) organs->Action();
        }
        // the got-item notice of a made or found item, and the event notice with its picture
        if (auto* got = client->GetDialogAs<CNNotifyGetItemDlg>(DLG_NOTIFYGETITEM); got && index == DLG_NOTIFYGETITEM) {
            cltItem salves;
            salves.InitUnique(5020);
            salves.siItemNum = 2;
            got->Show(&salves, 0);
        }
        if (auto* event = client->GetDialogAs<CNNoticeEventMsgDlg>(DLG_NOTICEEVENTMSG); event && index == DLG_NOTICEEVENTMSG)
            event->Show(GetTxtFromMgr(5614), 0);
        // the new year's button fades in, the black war's board unfolds and the block game's board
        // slides down to its place (116 pixels, 4 a beat) over their first beats
        if (index == DLG_NEWYEAR || index == DLG_BLACKWARREFORMRUN || index == DLG_MONSTERCORPORATION)
            if (CDialogBase* dialog = client->GetDialog(index))
                for (int beat = 0; beat < (index == DLG_NEWYEAR ? 17 : index == DLG_BLACKWARREFORMRUN ? 2 : 29); ++beat)
                    dialog->Action();
        // the banner of the village the player entered
        if (auto* banner = client->GetDialogFace<cltMapNoticeFace>(DLG_MAPNOTICE); banner && index == DLG_MAPNOTICE)
            banner->SetMapName(kVillageMap);
        // the character select with Aldric in the first slot, as the server's list of characters fills it
        if (auto* select = client->GetDialogAs<CNSelectCharDlg>(DLG_SELECTCHAR); select && index == DLG_SELECTCHAR) {
            sCharSlotInfo& first = client->clCharListInfo[0];
            first.clBI.SetKind(5);
            first.clBI.clPerson.Set(1, "Aldric");
            first.clIP.clCommon.siLevel = 12;
            select->Refresh(0);
        }
        if (index == DLG_NEWITEMMALL) {
            // the mall's first page, as the answer to the list the window asks for on opening
            auto page = std::make_unique<sMsgNewItemMallProductList>();
            std::memset(page.get(), 0, sizeof *page);
            page->siResult = 1;
            page->siPage = page->siPageCount = 1;
            for (sItemMallProduct& p : page->clProduct) p.Init();
            const std::tuple<SI32, SI32, const char*> kProducts[] = {{5020, 300, "Salve"}, {5000, 100, "Herb"}};
            for (size_t i = 0; i < std::size(kProducts); ++i) {
                auto& [unique, price, name] = kProducts[i];
                sItemMallProduct& p = page->clProduct[i];
                p.clItem[0].InitUnique(unique);
                p.clItem[0].siItemNum = 1;
                p.siPrice = price;
                p.siProductKey = static_cast<SI32>(i + 1);
                p.siImageUnique = unique;
                platform::CopyText(p.szName, sizeof p.szName, name);
            }
            dispatch(GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTLIST, page.get(), sizeof *page);
        }
        if (auto* list = client->GetDialogFace<cltCharListFace>(DLG_CHARLIST); list && index == DLG_CHARLIST) {
            // the two persons under the pointer
            list->Clear();
            list->AddEntry(PLAYER_CHAR_ID, 5, 12, "Aldric");
            list->AddEntry(kOtherPerson, 5, 10, kOtherName);
            list->Fill(false);
            CDialogBase* dialog = client->GetDialog(DLG_CHARLIST);
            dialog->Show(true);
            dialog->m_siX = static_cast<SI16>(kMouseX - 5);
            dialog->m_siY = static_cast<SI16>(kMouseY - dialog->m_siHeight);
        }
    }

    // The sample game shows no opening banner; the gallery opens its window with one in the table.
    static void WriteOneBanner(bool one) {
        testsupport::WriteTable("Data/OpeningBanner.txt",
                                std::string("banners\n<data>\npicture\taddress\tselector\n") +
                                    (one ? "NInterface/Image/SAMPLE_BANNER.SPR\t\t0\n" : ""),
                                testsupport::FileForm::Container);
    }

    // Escape sent while the dialog has the focus closes it (hides it or takes it from its slot).
    bool EscapeCloses(SI16 index, CDialogBase* dialog) {
        CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get());
        if (!mgr || !mgr->IsDialog(dialog)) return false;
        dialog->Show(true);
        mgr->BringToFront(dialog);
        uintptr_t key = platform::VK_ESCAPE;
        intptr_t lParam = 0;
        mgr->MsgProc(platform::WM_KEYDOWN, &key, &lParam);
        mgr->ProcessDeletes();
        return client->GetDialog(index) != dialog || !dialog->m_bShow;
    }

    void WriteIndex(const std::vector<sShown>& shown) const {
        std::ofstream page(pictures + "/index.html");
        page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Dialog gallery</title>\n"
                "<style>body{font-family:sans-serif;background:#eee}figure{display:inline-block;vertical-align:top;"
                "margin:8px;padding:8px;background:#fff}figcaption{max-width:420px}.fail{color:#a00}</style>"
                "</head><body>\n<h1>Dialog gallery</h1>\n<p>"
             << shown.size() << " dialogs at 800 x 600 in the sample game folder.</p>\n";
        for (const sShown& s : shown) {
            page << "<figure id=\"d" << s.index << "\">";
            if (!s.picture.empty()) page << "<img src=\"" << s.picture << "\" alt=\"dialog " << s.index << "\">";
            page << "<figcaption><b>" << s.index << " " << Html(s.className) << "</b>";
            for (const sFinding& f : s.findings)
                page << "<br><span class=\"fail\">" << f.check << ": " << Html(f.control) << " " << Html(f.detail)
                     << "</span>";
            page << "</figcaption></figure>\n";
        }
        page << "</body></html>\n";
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sClientSettings saved;
    sScreenModeSurface mode{};
    std::unique_ptr<cltClient> client;
    std::vector<gallery::sLayoutName> layouts;
    std::set<std::string> words;
    std::string pictures;
    double drawnShare = 1.0;  // the share of its place the window last drawn covers
};

TEST_F(DialogGallery, EveryBuildingRowIsLabelledInsideTheScreenAndClosable) {
    sScreenRect view;
    client->GetViewRect(&view);
    std::vector<sShown> shown;
    SI32 building = 0, failing = 0;
    std::vector<SI16> standIns;
    for (SI16 index = 0; index < MAX_DIALOG; ++index) {
        if (!DialogClasses().Get(index)) continue;
        // a class not built yet, whose stand-in is a panel titled with the class's name: listed with
        // the program's not-yet-owned parts, not checked as a window
        if (DialogClasses().Get(index)->standIn) {
            standIns.push_back(index);
            continue;
        }
        // a window the start-up built is built again, so that what its build asks for is seen
        if (CDialogBase* built = client->GetDialog(index)) {
            client->DestroyInterface(built);
            if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
        }
        std::set<SI16> before;
        for (SI16 i = 0; i < MAX_DIALOG; ++i)
            if (client->GetDialog(i)) before.insert(i);
        ClearTextMisses();
        ClearLayoutMisses();
        const bool large = kLargeScreenOnly.count(index) != 0;
        if (large) {
            ASSERT_TRUE(UseScreen(2, RESOLUTION_1024X768, &view));
        }
        const auto countrySwitch = kCountrySwitchOnly.find(index);
        if (countrySwitch != kCountrySwitchOnly.end()) client->SetCountrySwitch(countrySwitch->second, true);
        if (index == DLG_OPENINGBANNER) WriteOneBanner(true);
        client->CreateInterface(index, false);
        if (index == DLG_OPENINGBANNER) WriteOneBanner(false);
        if (countrySwitch != kCountrySwitchOnly.end()) client->SetCountrySwitch(countrySwitch->second, false);
        OpenAsTheGameDoes(index);
        CDialogBase* dialog = client->GetDialog(index);
        if (auto through = kShownThrough.find(index); through != kShownThrough.end())
            dialog = client->GetDialog(through->second);
        if (!dialog || kBuildsNothing.count(index) || kBuiltByTheirOwner.count(index)) {
            if (dialog && !before.count(index)) client->DestroyInterface(dialog);
            if (large) {
                ASSERT_TRUE(UseScreen(1, RESOLUTION_800X600, &view));
            }
            continue;
        }
        ++building;
        const char* className = GetDialogRow(index).className;
        sShown s{index, className ? className : "-", {}, {}};
        if (!dialog->m_bCreated) {
            // its Create found nothing to build from in the folder
            s.findings.push_back({gallery::kCheckBuilt, "dialog", "builds nothing in the sample folder"});
        } else {
            dialog->Show(true);
            drawnShare = 1.0;
            s.picture = WritePicture(*dialog, index);
        }
        gallery::sCheckInput in;
        in.dialog = dialog;
        in.layouts = &layouts;
        in.screenLeft = cltClient::kViewMarginX;
        in.screenTop = cltClient::kViewMarginY;
        if (auto hang = kHangsFromTheTop.find(index); hang != kHangsFromTheTop.end()) in.screenTop -= hang->second;
        in.screenRight = in.screenLeft + view.right;
        in.screenBottom = in.screenTop + view.bottom;
        for (const sTextMiss& m : GetTextMisses()) in.textMisses.push_back(m.caption + " " + m.key);
        for (const sLayoutMiss& m : GetLayoutMisses())
            in.layoutMisses.push_back(m.entry.empty() ? "file " + m.file : "entry " + m.entry + " of " + m.file);
        in.words = &words;
        in.drawnShare = drawnShare;
        in.checkClose = !kNoClose.count(index) && dialog->m_bCreated;
        in.checkOutside = !kControlsOutside.count(index);
        in.checkMarks = !kDrawnWithTheirBackground.count(index);
        in.checkOver = !kLaidOver.count(index);
        in.checkTitle = !kUntitled.count(index);
        // the words and places first: Escape may delete the dialog
        in.escapeCloses = false;
        std::vector<sFinding> findings = s.findings;
        if (dialog->m_bCreated)
            for (sFinding& f : gallery::CheckDialog(in)) findings.push_back(std::move(f));
        const bool needsClose = std::any_of(findings.begin(), findings.end(),
                                            [](const sFinding& f) { return f.check == gallery::kCheckClose; });
        if (needsClose && EscapeCloses(index, dialog))
            findings.erase(std::remove_if(findings.begin(), findings.end(),
                                          [](const sFinding& f) { return f.check == gallery::kCheckClose; }),
                           findings.end());
        s.findings = findings;

        for (const sFinding& f : findings)
            ADD_FAILURE() << "dialog " << index << " " << s.className << ": " << f.check << ": " << f.control << " "
                          << f.detail;
        if (!findings.empty()) ++failing;
        shown.push_back(std::move(s));

        if (CDialogBase* still = client->GetDialog(index); still && !before.count(index))
            client->DestroyInterface(still);
        // what opening it opened besides
        for (SI16 i = 0; i < MAX_DIALOG; ++i)
            if (CDialogBase* other = client->GetDialog(i); other && !before.count(i)) client->DestroyInterface(other);
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
        if (large) {
            ASSERT_TRUE(UseScreen(1, RESOLUTION_800X600, &view));
        }
    }
    if (!pictures.empty()) WriteIndex(shown);
    std::printf("%d building rows, %d failing a check; %d stand-ins not checked:", static_cast<int>(building),
                static_cast<int>(failing), static_cast<int>(standIns.size()));
    for (SI16 index : standIns) std::printf(" %d", static_cast<int>(index));
    std::printf("\n");
    EXPECT_GT(building, 0);
}

// The first log-in opens the pupil's teacher window and asks who brought the new player: on each
// screen neither window covers the other, nor does a panel of the game screen cover either.
TEST_F(DialogGallery, TheFirstLogInsTeacherWindowAndRecommenderQuestionLeaveEachOtherClear) {
    // what the game screen shows at the top and around its edges as the player first enters (the
    // minimap is a corner icon until opened)
    const SI16 kScreenPanels[] = {DLG_PANNELDATEMONEY, DLG_PANNELCHARSTATUS, DLG_BUFFPANEL,
                                  DLG_PREMIUMSTATUS,   DLG_MENUBAR,          DLG_CHAT,      DLG_STATUSBAR};
    sScreenRect view;
    for (const auto& [screenMode, kind] : {std::pair{1, RESOLUTION_800X600}, std::pair{2, RESOLUTION_1024X768}}) {
        ASSERT_TRUE(UseScreen(screenMode, kind, &view));
        client->SetResolutionFromScreenMode(screenMode, false);
        client->CreateInterface(DLG_CHILD, false);
        client->CreateInterface(DLG_RECOMMENDPERSON, false);
        const CDialogBase* teacher = client->GetDialog(DLG_CHILD);
        const CDialogBase* question = client->GetDialog(DLG_RECOMMENDPERSON);
        ASSERT_TRUE(teacher && question && teacher->m_bCreated && question->m_bCreated) << screenMode;
        const auto clear = [](const CDialogBase& a, const CDialogBase& b) {
            return a.m_siX + a.m_siWidth <= b.m_siX || b.m_siX + b.m_siWidth <= a.m_siX ||
                   a.m_siY + a.m_siHeight <= b.m_siY || b.m_siY + b.m_siHeight <= a.m_siY;
        };
        EXPECT_TRUE(clear(*teacher, *question))
            << "screen mode " << screenMode << ": the teacher at " << teacher->m_siX << "," << teacher->m_siY << " "
            << teacher->m_siWidth << "x" << teacher->m_siHeight << ", the question at " << question->m_siX << ","
            << question->m_siY << " " << question->m_siWidth << "x" << question->m_siHeight;
        for (SI16 index : kScreenPanels) client->CreateInterface(index, false);
        for (SI16 index : kScreenPanels) {
            const CDialogBase* panel = client->GetDialog(index);
            if (!panel || !panel->m_bCreated) continue;
            for (const CDialogBase* d : {teacher, question})
                EXPECT_TRUE(clear(*panel, *d)) << "screen mode " << screenMode << ": panel " << index << " at "
                                               << panel->m_siX << "," << panel->m_siY << " " << panel->m_siWidth << "x"
                                               << panel->m_siHeight << " covers " << d->m_siX << "," << d->m_siY;
        }
        for (const CDialogBase* d : {teacher, question}) {
            EXPECT_GE(d->m_siX, cltClient::kViewMarginX) << screenMode;
            EXPECT_GE(d->m_siY, cltClient::kViewMarginY) << screenMode;
            EXPECT_LE(d->m_siX + d->m_siWidth, client->GetScreenXSize()) << screenMode;
            EXPECT_LE(d->m_siY + d->m_siHeight, client->GetScreenYSize()) << screenMode;
        }
        for (SI16 index : {DLG_CHILD, DLG_RECOMMENDPERSON}) client->DestroyInterface(client->GetDialog(index));
        for (SI16 index : kScreenPanels)
            if (CDialogBase* panel = client->GetDialog(index)) client->DestroyInterface(panel);
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
    }
}

// The elder's hunt pays experience, money and fame: the NPC quest window's reward box, and the
// older quest window's, show every line of it.
TEST_F(DialogGallery, TheQuestWindowsRewardBoxesShowEveryLineOfTheReward) {
    cltQuestManager* quests = MainManager<cltQuestManager>(client.get());
    ASSERT_NE(quests, nullptr);
    for (const auto& [index, reward] : {std::pair{DLG_NEWQUEST, SI16{4200}}, std::pair{DLG_QUEST, SI16{0}}}) {
        client->CreateInterface(index, false);
        CDialogBase* window = client->GetDialog(index);
        ASSERT_NE(window, nullptr) << index;
        window->Show(true);
        quests->OpenQuestDialog(testsupport::kSampleQuestGiverKind);
        const CEditBox* box = nullptr;
        for (const CControllerObj* c = window->FirstController(); c && !box; c = window->NextController(c)) {
            const auto* edit = dynamic_cast<const CEditBox*>(c);
            const char* text = edit ? const_cast<CEditBox*>(edit)->GetText() : nullptr;
            if (edit && (reward == 0 || c->m_siId == reward) && text && std::strstr(text, "Exp 5")) box = edit;
        }
        ASSERT_NE(box, nullptr) << "dialog " << index << " shows no reward";
        const std::string text = const_cast<CEditBox*>(box)->GetText();
        for (const char* line : {"Exp 5", "10 money", "Fame 2"})
            EXPECT_NE(text.find(line), std::string::npos) << index << ": " << text;
        // the lines that hold words (the text's closing line break leaves an empty one)
        SI32 lines = 0;
        for (const sEditLineInfo& l : box->GetLines())
            lines += l.siLineStart < static_cast<SI32>(text.size()) && l.siLineEnd >= l.siLineStart ? 1 : 0;
        EXPECT_GE(lines, 3) << index << ": " << text;
        EXPECT_LE(lines * 14, box->GetTextAreaHeight()) << "dialog " << index << ": " << lines << " lines in "
                                                        << box->GetTextAreaHeight();
        client->DestroyInterface(window);
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
    }
}

// The NPC quest panel draws its frame picture as it opens and once shown (its talk and quest forms),
// as the game shows it by the elder: a frame that cannot be drawn leaves its boxes floating over the
// world.
TEST_F(DialogGallery, TheNPCQuestPanelDrawsItsFrameOpenedAndShown) {
    cltQuestManager* quests = MainManager<cltQuestManager>(client.get());
    ASSERT_NE(quests, nullptr);
    for (SI32 screenMode : {1, 2}) {
        sScreenRect view;
        ASSERT_TRUE(UseScreen(screenMode, screenMode == 1 ? RESOLUTION_800X600 : RESOLUTION_1024X768, &view));
        client->SetResolutionFromScreenMode(screenMode, false);
        client->CreateInterface(DLG_NEWQUEST, false);
        auto* panel = dynamic_cast<CNNewQuestDlg*>(client->GetDialog(DLG_NEWQUEST));
        ASSERT_NE(panel, nullptr);
        const auto drawable = [&](const char* when) {
            const CSprFile* frame = GetInterfaceSpr(panel, panel->m_szFrameSprite);
            ASSERT_NE(frame, nullptr) << when << ": " << panel->m_szFrameSprite;
            EXPECT_LT(panel->m_siFrameImage, frame->GetFrameNum()) << when << ": " << panel->m_szFrameSprite;
            if (panel->m_bFrameFlag) {
                EXPECT_TRUE(panel->m_siPieces == 9 || panel->m_siPieces == 3 || panel->m_siPieces == 1)
                    << when << ": a sliced frame of " << panel->m_siPieces << " pieces";
            }
        };
        drawable("opened");
        quests->OpenQuestDialog(testsupport::kSampleQuestGiverKind);
        panel->ShowExpanded(true);
        drawable("shown");
        client->DestroyInterface(panel);
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
    }
}

}  // namespace
