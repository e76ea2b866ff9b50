// The dialog gallery: every row of the dialog table whose class builds a dialog, opened one at a
// time in the sample game folder on the headless memory device at 800 x 600, is checked for raw
// control names, missing texts, "NULL", unfilled formats, cut captions, controls outside it, its
// place on the screen and a way to close it. With VARDUN_DIALOG_GALLERY=DIR each one's picture is
// written there (dialog-INDEX.png) with an index page, index.html (tools/dialog-gallery.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMisses.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "client/frame/PresentedDump.h"
#include "client/media/ClientText.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "platform/PngWriter.h"
#include "platform/TextCanvas.h"
#include "platform/UiMsg.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/dialogs/gallery/DialogChecks.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

namespace {

using gallery::sFinding;

// The building rows that still fail, each with the checks it fails (as the gallery names them). A
// row that fails a check not on its line fails the gallery, and so does a line naming a check the
// row now passes: take it off the line (and the line out once it is empty).
const std::map<SI16, std::string> kStillFailing = {
    {13, "screen"},  // CNStatusBarDlg
    {24, "built"},  // CNHuntmapInfoDlg
    {33, "built"},  // CNMonsterInfoDlg
    {34, "built"},  // CNVillageinfoDlg
    {42, "screen"},  // CNSelectWorldListDlg
    {47, "screen"},  // CNLoginDlg
    {49, "screen"},  // CNSelectCharDlg
    {51, "screen"},  // CNMakeCharDlg
    {64, "screen"},  // CNHozoBaseDlg
    {73, "screen"},  // CNByungzoDlg
    {74, "screen"},  // CNIzoBaseDlg
    {76, "screen"},  // CNGongzoDlg
    {77, "screen"},  // CNVardunDlg
    {78, "screen"},  // CNYezoBaseDlg
    {83, "screen"},  // CNHyungzoBaseDlg
    {102, "built"},  // CNNPCRepairDlg
    {122, "built"},  // CNItemMallDlg
    {123, "built"},  // CNItemMallManager1Dlg
    {137, "screen"},  // CNCharMenuDlg
    {154, "screen"},  // CNCityHallSuggestDlg
    {157, "built"},  // CNRouletteGameDlg
    {179, "screen"},  // CNSummonHeroMarketDlg
    {193, "built"},  // CNMenuBarDlg
    {202, "null text"},  // CNBlackArmyMVPDlg
    {203, "screen"},  // CNNewMakeItemDlg
    {206, "screen"},  // CNNewEnchantOtherDlg
    {208, "built"},  // CNBuyWindowDlg
    {209, "built"},  // CNPresentWindowDlg
    {210, "built"},  // CNNewItemMallInfoDlg
    {211, "built"},  // CNPresentInfoWindowDlg
    {212, "screen text"},  // CNAccountBookBaseDlg
    {218, "screen"},  // CNVardunPolicyDlg
    {219, "screen"},  // CNCharListDlg
    {222, "built"},  // CNItemMallGiveStatusDlg
    {223, "close"},  // CNShowGetItemDlg
    {225, "screen text"},  // CNAqTradeWindowDlg
    {226, "screen"},  // CNSetWorldMoneyBuyDlg
    {227, "outside"},  // CNInfoParentDlg
    {230, "null screen text"},  // CNTradeBaseDlg
    {231, "outside"},  // CNInfoParentDlg
    {234, "screen text"},  // CNSetCountryDlg
    {235, "screen text"},  // CNUserListByCountryDlg
    {237, "screen text"},  // CNRPBaseDlg
    {241, "null text"},  // CNDownloadAddonDlg
    {242, "built"},  // CNItemMallProductDlg
    {243, "screen"},  // CNSelectItemCountDlg
    {244, "built"},  // CNOpeningBannerDlg
    {248, "built"},  // CNMarketUserBuySubDlg
    {249, "screen text"},  // CNVardunSiegeDlg
    {250, "text"},  // CNMyGuildBaseDlg
    {259, "text"},  // CNGuildInfoDlg
    {261, "text"},  // CNGuildDungeonDlg
    {262, "text"},  // CNGuildDungeonApplyDlg
    {263, "null text"},  // CNGuildMemberDlg
    {269, "screen text"},  // CNManufactureNPCDlg
    {270, "screen"},  // CNBeginnerWeaponNPCDlg
    {272, "text"},  // CNGuildWarRecommandDlg
    {273, "screen"},  // CNMakeItemDemoDlg
    {275, "built"},  // CNGachaDlg
    {276, "built"},  // CNMofuMofuListDlg
    {278, "built"},  // CNBuySecondWindowDlg
    {280, "built"},  // CNNamingQuestListDlg
    {281, "built"},  // CNHelpButtonDlg
    {282, "built"},  // CNSelectNamingDlg
    {283, "built"},  // CNKindbloomDlg
    {284, "built"},  // CNSystemRewardListDlg
    {285, "built"},  // CNAttendCheckDlg
    {286, "built"},  // CNQuestSelectItemDlg
    {287, "built"},  // CNNewNotifyDlg
    {290, "built"},  // CNAuctionEventDlg
    {291, "built"},  // CNExchangeStockDlg
    {292, "built"},  // CNChristnasEventDlg
    {293, "built"},  // CNChristmasQuestDlg
    {294, "built"},  // CNNewYearDlg
    {295, "built"},  // CNTransformCharInfoDlg
    {296, "built"},  // CNTransformCharStoryDlg
    {297, "built"},  // CNTransformCharStoryReadDlg
    {298, "null text"},  // CNInstantDungeonBoardDlg
    {303, "close"},  // CNBlackWarReformRewardDlg
    {304, "null text"},  // CNSpaceBoxDlg
    {305, "null outside text"},  // CNArtifactBaseDlg
    {314, "null text"},  // CNDailyQuest2Dlg
    {315, "built"},  // CNAttendNoticeDlg
    {323, "close"},  // CNStatusMenuDlg
    {324, "close"},  // CNStatusButtonMenuDlg
    {325, "close"},  // CNStatusButtonMenu2Dlg
    {326, "null text"},  // CNDailyQuest3Dlg
    {327, "screen text"},  // CNCharStatusAbilityDetailDlg
    {329, "null text"},  // CNOpenBigItemBoxDlg
    {330, "outside"},  // CNMonsterAttackEventDlg
    {332, "screen"},  // CNSummonResetDlg
    {333, "null outside text"},  // CNChangeDlg
    {334, "outside"},  // CNSetChatDlg
    {335, "null text"},  // CNBuffRouletteDlg
    {337, "text"},  // CNServerEventRankDlg
    {344, "null text"},  // CNMarketConditionsDlg
    {345, "built"},  // CNPostOfficeGroupListDlg
    {346, "text"},  // CNQuestInfoParentDlg
    {350, "null text"},  // CNMySummonDlg
    {351, "built"},  // CNGachaNewDlg
    {352, "built"},  // CNChoiseItemGameStartDlg
    {353, "built"},  // CNOpenBoxDlg
    {354, "built"},  // CNRecievedItemDlg
    {355, "outside screen"},  // CNMyKeyDlg
    {356, "outside screen"},  // CNMyKeyMiniDlg
    {357, "null outside text"},  // CNAcuTradeParentDlg
    {362, "built"},  // CNAmberBoxDlg
    {363, "built"},  // CNCharRouletteDlg
    {369, "built"},  // CNYesOrNoDlg
    {370, "built"},  // CNHelperMiniDlg
    {372, "built"},  // CNHelperQuestionOrAnswerDlg
    {373, "built"},  // CNHelperQuestionListDlg
    {374, "built"},  // CNHelperAnswerCompleteDlg
    {376, "built"},  // CNPVPLeagueDlg
    {377, "built"},  // CNGacha2Dlg
    {378, "built"},  // CNNewYearEventRouletteDlg
    {379, "built"},  // CNElixirStatusDlg
    {380, "built"},  // CNElixirUseDlg
    {381, "built"},  // CNElixirNPCDlg
    {382, "built"},  // CNValantineDlg
    {383, "built"},  // CNNewSelectBoxDlg
    {387, "built"},  // CNGuildDungeon2Dlg
    {388, "built"},  // CNGuildHutmapRequestDlg
};

// The screens and panels a player does not close, which stay while their screen shows: the login
// road's screens, the game screen's bars, chat, panels and run-information boards, and the pop-ups
// that close themselves.
const std::map<SI16, const char*> kNoClose = {
    {11, "the pop-up list, made not closable"},
    {12, "the game screen's button bar"},
    {13, "the game screen's status bar"},
    {42, "the world-list screen"},
    {47, "the login screen"},
    {49, "the character-select screen"},
    {51, "the make-character screen"},
    {137, "the character pop-up menu, which closes after a command or when it loses the focus"},
    {195, "the game screen's chat"},
    {277, "the premium status panel"},
    {279, "the buff panel"},
    {300, "the instant dungeon's run board"},
    {302, "the black war's run board"},
    {319, "the date and money panel"},
    {320, "the character status panel"},
    {321, "the summon panel"},
    {322, "the organ panel"},
    {336, "the dungeon score board"},
    {338, "the server event's quest board"},
    {340, "the server event's dungeon board"},
    {356, "the key bar"},
    {375, "the magic cool-time panel"},
};

// The dialogs that put controls outside their own rectangle on purpose (a list drawn above a bar,
// a window drawn only through its text box, a paper wider than its panel), as the every-dialog
// test's tables mark them.
const std::set<SI16> kControlsOutside = {195, 239, 240, 265, 302, 331, 337, 338, 339, 340};

// The rows whose class is the dialog base itself, which builds nothing.
const std::set<SI16> kBuildsNothing = {44, 105, 136, 196};

constexpr SI32 kOwnUnique = 1234;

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

std::string Checks(const std::set<std::string>& checks) {
    std::string out;
    for (const std::string& c : checks) out += (out.empty() ? "" : " ") + c;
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
        cltPersonInfo person;
        person.clBI.SetKind(5);
        person.clBI.clPerson.Set(1, "Aldric");
        person.clIP.clCommon.siLevel = 12;
        person.clIP.clCommon.siLife = 40;
        me->SetCharInfo(PLAYER_CHAR_ID, kOwnUnique, 1, 33, 36, nullptr, nullptr, &person, nullptr);
        client->siMyCharUnique = kOwnUnique;
        client->SetGameState(GAMESTATE_IN_GAME);
        platform::TakeRecordedErrors();
        layouts = gallery::ReadLayoutNames("NInterface");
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

    // The dialog drawn alone at its place over a grey screen, its rectangle written as a PNG.
    std::string WritePicture(CDialogBase& dialog, SI16 index) {
        if (pictures.empty()) return {};
        CSurface16 surface(mode.width, mode.height);
        surface.Fill(0x8410);
        {
            CSurfaceDrawScope scope(g_Graphics, &surface);
            if (!scope.IsLocked()) return {};
            dialog.DrawDialog(0, 0);
        }
        const SI32 x = std::max<SI32>(0, dialog.m_siX), y = std::max<SI32>(0, dialog.m_siY);
        const SI32 right = std::min<SI32>(mode.width, dialog.m_siX + dialog.m_siWidth);
        const SI32 bottom = std::min<SI32>(mode.height, dialog.m_siY + dialog.m_siHeight);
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
    std::string pictures;
};

TEST_F(DialogGallery, EveryBuildingRowIsLabelledInsideTheScreenAndClosable) {
    sScreenRect view;
    client->GetViewRect(&view);
    std::vector<sShown> shown;
    std::ostringstream lines;  // the list as it would stand now
    SI32 building = 0, failing = 0;
    for (SI16 index = 0; index < MAX_DIALOG; ++index) {
        if (!DialogClasses().Get(index)) continue;
        std::set<SI16> before;
        for (SI16 i = 0; i < MAX_DIALOG; ++i)
            if (client->GetDialog(i)) before.insert(i);
        ClearTextMisses();
        client->CreateInterface(index, false);
        CDialogBase* dialog = client->GetDialog(index);
        if (!dialog || kBuildsNothing.count(index)) {
            if (dialog && !before.count(index)) client->DestroyInterface(dialog);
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
            s.picture = WritePicture(*dialog, index);
        }
        gallery::sCheckInput in;
        in.dialog = dialog;
        in.layouts = &layouts;
        in.screenLeft = cltClient::kViewMarginX;
        in.screenTop = cltClient::kViewMarginY;
        in.screenRight = in.screenLeft + view.right;
        in.screenBottom = in.screenTop + view.bottom;
        for (const sTextMiss& m : GetTextMisses()) in.textMisses.push_back(m.caption + " " + m.key);
        in.checkClose = !kNoClose.count(index) && dialog->m_bCreated;
        in.checkOutside = !kControlsOutside.count(index);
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

        std::set<std::string> failed;
        for (const sFinding& f : findings) failed.insert(f.check);
        std::set<std::string> listed;
        if (auto it = kStillFailing.find(index); it != kStillFailing.end()) {
            std::istringstream words(it->second);
            for (std::string w; words >> w;) listed.insert(w);
        }
        if (!failed.empty()) {
            ++failing;
            lines << "    {" << index << ", \"" << Checks(failed) << "\"},  // " << s.className << "\n";
        }
        for (const sFinding& f : findings)
            if (!listed.count(f.check))
                ADD_FAILURE() << "dialog " << index << " " << s.className << ": " << f.check << ": " << f.control << " "
                              << f.detail;
        for (const std::string& c : listed)
            if (!failed.count(c))
                ADD_FAILURE() << "dialog " << index << " " << s.className << " now passes \"" << c
                              << "\": take it off its line of the still-failing list";
        shown.push_back(std::move(s));

        if (CDialogBase* still = client->GetDialog(index); still && !before.count(index))
            client->DestroyInterface(still);
        // what opening it opened besides
        for (SI16 i = 0; i < MAX_DIALOG; ++i)
            if (CDialogBase* other = client->GetDialog(i); other && !before.count(i)) client->DestroyInterface(other);
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get())) mgr->ProcessDeletes();
    }
    for (const auto& [index, checks] : kStillFailing)
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const sShown& s) { return s.index == index; }))
            << "the still-failing list names row " << index << ", which builds nothing: take its line out";
    if (!pictures.empty()) WriteIndex(shown);
    std::printf("%d building rows, %d failing a check\n", static_cast<int>(building), static_cast<int>(failing));
    if (HasFailure()) std::printf("the still-failing list as it stands now:\n%s", lines.str().c_str());
    EXPECT_GT(building, 0);
}

}  // namespace
