/*
 * Builds the status menu and its two button menus and carries out their entries. All three are
 * created hidden, and their clicks go through a static Callback and OnEvent to
 * statusmenu::RunItem, which picks the action by control id alone. The two entries that lead to a
 * button menu only switch between those menus; any other id first hides all three menus and then
 * acts, mostly by opening a dialog or calling a dialog's face. The home page entry uses the
 * address table behind StatusHomePages, whose address check the status bar shares.
 */
#include "dialogs/entry/statusbar/CNStatusMenuDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/FriendFaces.h"
#include "client/dialogtable/OptionsWindow.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "dialogs/entry/statusbar/StatusHomePages.h"
#include "graphics/CScreenShot.h"
#include "interface/CButton.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr const char* kMenuFrame = "NInterface/Interface/Interface_114X153_00_000.SPR";
constexpr const char* kMenuButtonSprite = "NInterface/Button/Button_106X20_00_000.SPR";
constexpr const char* kButtonMenuFrame = "NInterface/Interface/INTERFACE_4x4_00_000.SPR";
constexpr const char* kButtonMenuSprite = "NInterface/Button/BUTTON_4X24_00_000.SPR";
constexpr const char* kAreaOneFont = "Harrowvale";
constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr UI32 kFormatLeft = 36;
constexpr UI32 kScreenShotColour = 0xDCDCDC;  // RGB(220, 220, 220)
constexpr SI32 kScreenShotText = 960;
constexpr SI32 kSwitchQuestInfo = 135;
constexpr SI32 kSwitchPVPLeague = 152;
constexpr SI32 kGameState = 9;
constexpr SI32 kTeacherLevelJapan = 20;
// Equal to kSwitchPVPLeague in value only: this number goes to ReportQuestCondition, the other to
// IsCountrySwitch.
constexpr SI32 kShopDataQuestCondition = 152;

struct sMenuButton {
    SI16 id;
    SI32 text;
    SI16 y;
    SI16 frame;
};
// One row per button, from top to bottom in steps of 25. Sprite frames do not follow that order:
// the home page button comes fifth but uses frame 20, and the last one uses 16. A missing row
// would be zero-filled and give a button with id 0, whose clicks OnEvent ignores.
constexpr sMenuButton kMenuButtons[CNStatusMenuDlg::kButtons] = {
    {CNStatusMenuDlg::ID_SKILL, 8313, 4, 0},      {CNStatusMenuDlg::ID_MAGIC, 8314, 29, 4},
    {CNStatusMenuDlg::ID_QUEST, 8315, 54, 8},     {CNStatusMenuDlg::ID_MENU1, 8316, 79, 12},
    {CNStatusMenuDlg::ID_HOMEPAGE, 8317, 104, 20}, {CNStatusMenuDlg::ID_MENU2, 8318, 129, 16},
};

bool AreaOne(const cltCommonLogic* client) { return client && client->IsWhereServiceArea(ConstServiceArea_Korea); }

SI16 OriginX(const cltCommonLogic* client) {
    SI32 x = 0, y = 0;
    if (client) EntryHost().GetMapViewOrigin(&x, &y);
    return static_cast<SI16>(x);
}

SI32 ScreenHeight(const cltCommonLogic* client) { return client ? DialogHost().GetScreenYSize() : 600; }

// Slot 1 of the character manager is taken as the player's own character. The result is null
// without a client or a manager, so callers test it before use.
cltCharCommon* OwnChar(cltCommonLogic* client) {
    cltCharManager* cm = client ? MainManager<cltCharManager>(client) : nullptr;
    return cm ? cm->GetChar(1) : nullptr;
}

// The eight-byte body holds the character's unique number in bytes 0 and 1, zeros in 2 and 3, and
// the mode from byte 4 on. Without a character the number sent is 0. The client must not be null;
// RunItem has checked it.
void SendShopRequest(cltCommonLogic* client, SI32 mode) {
    cltCharCommon* me = OwnChar(client);
    UI8 body[8] = {};
    const SI16 unique = static_cast<SI16>(me ? me->GetCharUnique() : 0);
    std::memcpy(body, &unique, sizeof unique);
    std::memcpy(body + 4, &mode, sizeof mode);
    cltMsg msg(kMsgCommand107, sizeof body, body);
    client->SendMsg(msg);
}

// Opens windows by the player's level, which counts as 0 when there is no character or person
// info. In Japan level 20 gives DLG_FATHER and level 19 DLG_CHILD, and DLG_LOWLEVEL follows in
// both cases. Elsewhere DLG_LOWLEVEL comes only with DLG_FATHER.
void OpenTeacherWindows(cltCommonLogic* client) {
    cltCharCommon* me = OwnChar(client);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    const SI32 level = person ? person->clIP.clCommon.siLevel : 0;
    if (client->IsWhereServiceArea(ConstServiceArea_Japan)) {
        DialogHost().CreateInterface(level >= kTeacherLevelJapan ? DLG_FATHER : DLG_CHILD, false);
        DialogHost().CreateInterface(DLG_LOWLEVEL, false);
        return;
    }
    // elsewhere the teacher level is the server's setting
    if (level >= EntryHost().GetPupilLevelLimit()) {
        DialogHost().CreateInterface(DLG_FATHER, false);
        DialogHost().CreateInterface(DLG_LOWLEVEL, false);
    } else {
        DialogHost().CreateInterface(DLG_CHILD, false);
    }
}

// The first use only creates the map. Later uses show it if it was hidden and switch its size mode
// in either case, so reopening a hidden map also changes its size.
void OpenMiniMap(cltCommonLogic*) {
    CDialogBase* map = DialogHost().GetDialog(DLG_MINIMAP);
    if (!map) {
        DialogHost().CreateInterface(DLG_MINIMAP, false);
        return;
    }
    if (!map->IsShown()) map->Show(true);
    if (auto* face = DialogHost().GetDialogFace<cltMiniMapFace>(DLG_MINIMAP)) face->SwitchSizeMode();
}

// Two option windows exist, and CNSoundOnOffDlg takes precedence when it is registered; the other
// is closed so that both are not up together. Both are opened by a toggle, so the shown state is
// tested first: without that test, choosing the entry with the window open would close it.
void OpenOptions(cltCommonLogic*) {
    if (auto* options = dynamic_cast<CNSoundOnOffDlg*>(DialogHost().GetDialog(CNSoundOnOffDlg::kIndex))) {
        g_OptionsWindow.Close();
        if (!options->IsWindowShown()) options->Toggle();
        return;
    }
    if (!g_clClientSettings.bOptionsWindowShown) g_OptionsWindow.Toggle();
}

void TakeScreenShot(cltCommonLogic* client) {
    if (!EntryHost().GetScreenShot()) return;
    // The capture comes before the name is read, since the message below reports the file of this
    // capture.
    EntryHost().GetScreenShot()->Capture(nullptr);
    char file[256];
    platform::CopyText(file, sizeof file, EntryHost().GetScreenShot()->GetFileName());
    // Kept in a named string because the format call below takes a pointer into it.
    const std::string folder = platform::GetCurrentDirectory();
    char text[512];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kScreenShotText), {folder.c_str(), static_cast<const char*>(file)}))
        return;
    // The picture has been taken by now; a failed format or a missing cltScreenMsg costs only the
    // message.
    if (cltScreenMsg* screen = MainManager<cltScreenMsg>(client)) screen->SetMsg(text, nullptr, kScreenShotColour, 0);
}

// A dead player with a death notice still pending gets that notice instead of the exit window.
// Both conditions must hold: a dead player without a pending notice can still reach DLG_EXIT.
void Exit(cltCommonLogic* client) {
    cltCharCommon* me = OwnChar(client);
    if (me && me->GetLife() <= 0 && EntryHost().IsDeathNoticePending()) {
        EntryHost().OpenDeathNotice();
        return;
    }
    DialogHost().CreateInterface(DLG_EXIT, false);
}

void OpenHomePage(cltCommonLogic* client) {
    // HomePage returns null when the area or account has no page, and then nothing opens. The
    // pointer refers to a string in the shared table, so it is used at once and not kept.
    const char* page = statusmenu::HomePage(client->uiServiceArea, EntryHost().GetAccount());
    if (page && IsStatusWebAddress(page)) platform::GetUrlOpener().Open(page);
}

}  // namespace

// One table for the whole run, built on the first call. It is returned by reference, so a change
// made by a caller is seen by the next HomePage call.
sStatusHomePages& StatusHomePages() {
    static sStatusHomePages pages;
    return pages;
}

bool IsStatusWebAddress(const char* address) {
    if (!address) return false;
    auto starts = [address](const char* prefix) {
        for (size_t i = 0; prefix[i]; ++i) {
            const char c = address[i];
            if (!c) return false;
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != prefix[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

namespace statusmenu {

// Chooses the page by exact area value, so a mask combining several areas matches no case and
// gives null. An empty entry also gives null, which spares callers a separate test.
const char* HomePage(UI32 serviceArea, const char* accountId) {
    const sStatusHomePages& pages = StatusHomePages();
    const std::string* page = nullptr;
    switch (serviceArea) {
        case ConstServiceArea_Korea: page = &pages.strKorea; break;
        case ConstServiceArea_China: page = &pages.strChina; break;
        // The braces are needed: later case labels may not jump over the initialised locals
        // declared here.
        case ConstServiceArea_Japan: {
            const char* at = accountId ? std::strchr(accountId, '@') : nullptr;
            if (!at) return nullptr;
            // The code is everything after the first '@' and must match exactly, including case:
            // "player@RB" finds strJapanRB, while "player@rb" or "player@RB2" leaves page null. An
            // id without '@' has already returned.
            const std::string code = at + 1;
            if (code == "RB") page = &pages.strJapanRB;
            else if (code == "LD") page = &pages.strJapanLD;
            else if (code == "FV") page = &pages.strJapanFV;
            else if (code == "TK") page = &pages.strJapanTK;
            else if (code == "CV") page = &pages.strJapanCV;
            break;
        }
        case ConstServiceArea_English:
            // The marker may stand anywhere in the id. A null id falls to the English page,
            // because && binds tighter than ?: and stops before strstr.
            page = accountId && std::strstr(accountId, "@qz") ? &pages.strUSA : &pages.strEnglish;
            break;
        case ConstServiceArea_Taiwan: page = &pages.strTaiwan; break;
        case ConstServiceArea_USA: page = &pages.strUSA; break;
        case ConstServiceArea_QZTChina: page = &pages.strQZTChina; break;
        case ConstServiceArea_Europe: page = &pages.strEurope; break;
        default: break;
    }
    return page && !page->empty() ? page->c_str() : nullptr;
}

// Takes all three menus down together, since a button menu is a dialog of its own and would stay
// on screen without its parent. A menu that is not registered is skipped.
void HideMenus(cltCommonLogic* client) {
    if (!client) return;
    for (SI16 index : {CNStatusMenuDlg::kIndex, CNStatusButtonMenuDlg::kIndex, CNStatusButtonMenu2Dlg::kIndex})
        if (CDialogBase* menu = DialogHost().GetDialog(index)) menu->Show(false);
}

// Ids of three classes meet in one switch, so their values must differ from one another; a
// repeated value would not compile. A new entry needs its case here as well as its button.
void RunItem(cltCommonLogic* client, SI32 id) {
    if (!client) return;
    if (id == CNStatusMenuDlg::ID_MENU1 || id == CNStatusMenuDlg::ID_MENU2) {
        const bool first = id == CNStatusMenuDlg::ID_MENU1;
        CDialogBase* other = DialogHost().GetDialog(first ? CNStatusButtonMenu2Dlg::kIndex : CNStatusButtonMenuDlg::kIndex);
        CDialogBase* own = DialogHost().GetDialog(first ? CNStatusButtonMenuDlg::kIndex : CNStatusButtonMenu2Dlg::kIndex);
        // The other button menu goes before this one is toggled, as both open in the same column
        // beside the status menu. The status menu itself stays up.
        if (other) other->Show(false);
        if (own) own->Show(!own->IsShown());
        return;
    }
    // Done before the action, so the menus are already gone when a window opens or a screenshot is
    // taken. An id without a case below still closes them.
    HideMenus(client);
    switch (id) {
        case CNStatusMenuDlg::ID_SKILL:
            // The skill window needs both the expected game state and a skill manager; otherwise
            // the click only closes the menus.
            if (EntryHost().GetGameState() == kGameState && MainManager<cltSkillManager>(client))
                DialogHost().CreateInterface(DLG_SKILL, false);
            break;
        case CNStatusMenuDlg::ID_MAGIC:
            if (auto* magic = DialogHost().GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO)) magic->Toggle();
            break;
        case CNStatusMenuDlg::ID_QUEST:
            if (client->IsCountrySwitch(kSwitchQuestInfo)) DialogHost().CreateInterface(DLG_QUESTINFOPARENT, false);
            else {
                // nothing builds the quest status before the player first asks for it
                if (!DialogHost().GetDialog(DLG_CHARSTATUSQUEST)) DialogHost().CreateInterface(DLG_CHARSTATUSQUEST, false);
                // The face is fetched again after the creation above, so the first click both
                // builds the window and toggles it.
                if (auto* quests = DialogHost().GetDialogFace<cltQuestStatusFace>(DLG_CHARSTATUSQUEST)) quests->ToggleWindow();
            }
            break;
        case CNStatusMenuDlg::ID_HOMEPAGE: OpenHomePage(client); break;
        case CNStatusButtonMenuDlg::ID_RESIDENTS:
            // the residents' own toggle checks the home village and asks for the list
            if (auto* residents = DialogHost().GetDialogFace<cltResidentsFace>(DLG_RESIDENTS)) residents->Toggle();
            break;
        case CNStatusButtonMenuDlg::ID_TEACHER: OpenTeacherWindows(client); break;
        case CNStatusButtonMenuDlg::ID_GUILD: DialogHost().CreateInterface(DLG_GUILDMEMBER, false); break;
        case CNStatusButtonMenuDlg::ID_FRIENDS:
            // the list's own toggle asks for the list when it opens
            if (auto* friends = DialogHost().GetDialogFace<cltNewFriendFace>(DLG_NEWFRIEND)) friends->Toggle();
            break;
        case CNStatusButtonMenuDlg::ID_SHOP0:
            SendShopRequest(client, 0);
            // Only this shop entry reports a quest condition; ID_SHOP1 sends its request with mode
            // 1 and nothing more.
            if (cltCharCommon* me = OwnChar(client)) me->ReportQuestCondition(kShopDataQuestCondition);
            break;
        case CNStatusButtonMenuDlg::ID_SHOP1: SendShopRequest(client, 1); break;
        case CNStatusButtonMenuDlg::ID_MASTERS: DialogHost().CreateInterface(DLG_MASTER, false); break;
        case CNStatusButtonMenuDlg::ID_PVPLEAGUE: DialogHost().CreateInterface(DLG_PVPLEAGUE, false); break;
        case CNStatusButtonMenu2Dlg::ID_MINIMAP: OpenMiniMap(client); break;
        case CNStatusButtonMenu2Dlg::ID_OPTIONS: OpenOptions(client); break;
        case CNStatusButtonMenu2Dlg::ID_SCREENSHOT: TakeScreenShot(client); break;
        // A text of four letters, not a null pointer.
        case CNStatusButtonMenu2Dlg::ID_HELP: DialogHost().ShowHelp("NULL"); break;
        case CNStatusButtonMenu2Dlg::ID_EXIT: Exit(client); break;
        default: break;
    }
}

}  // namespace statusmenu

// ---- the status menu ----

CNStatusMenuDlg::CNStatusMenuDlg() = default;

CNStatusMenuDlg::~CNStatusMenuDlg() {
    for (auto& button : m_pButtons) button.reset();
}

void CNStatusMenuDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNStatusMenuDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNStatusMenuDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    // On a 600-high screen the top is 600 - 178 = 422 and the bottom 422 + 153 = 575, exactly
    // where the 25-high status bar begins. The left edge matches the bar's, which puts the menu
    // right above its button.
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", kMenuFrame, 0, false, 9,
                 static_cast<SI16>(OriginX(client) + 80), static_cast<SI16>(ScreenHeight(client) - 178), 114, 153,
                 false, true, false, 0);
    const bool areaOne = AreaOne(client);
    for (SI32 i = 0; i < kButtons; ++i) {
        const sMenuButton& b = kMenuButtons[i];
        m_pButtons[i] = std::make_unique<CButton>(this);
        CButton* button = m_pButtons[i].get();
        if (areaOne) button->SetFontName(kAreaOneFont);
        button->m_siFontHeight = areaOne ? 15 : 11;
        button->Create(b.id, GetTxtFromMgr(b.text), kMenuButtonSprite, b.frame, false, 0, 4, b.y, 106, 20, 106, 20);
    }
    SetTopMost(true);
    m_bActionTimer = true;
    Show(false);  // hidden until the player opens it
}

// Showing affects this menu alone; hiding goes through HideMenus so that an open button menu
// closes with it.
void CNStatusMenuDlg::ShowMenu(bool show) {
    if (show) {
        Show(true);
        return;
    }
    statusmenu::HideMenus(ClientLogic());
}

void CNStatusMenuDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != 0 || controlId == 0) return;
    statusmenu::RunItem(ClientLogic(), controlId);
}

// ---- the button menus ----

CNStatusButtonMenuBase::~CNStatusButtonMenuBase() {
    for (auto& button : m_pButtons) button.reset();
}

// The cast is to the shared base, so one callback serves both button menus.
void CNStatusButtonMenuBase::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNStatusButtonMenuBase*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNStatusButtonMenuBase::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != 0 || controlId == 0) return;
    statusmenu::RunItem(ClientLogic(), controlId);
}

// Lays out a button menu from a list of entries. A y of 0 means "measure from the screen's
// bottom", so a top edge of 0 cannot be asked for. Seven entries give a height of 20 * 7 + 16 =
// 156 and, at 600 high, a top of 600 - 76 - 156 = 368; eight give 176 and 348. The bottom edge
// stays at 524, so extra entries grow the menu upwards.
void CNStatusButtonMenuBase::Build(SI16 index, const sStatusMenuItem* items, SI32 count, SI16 y) {
    cltCommonLogic* client = ClientLogic();
    m_siItems = count < kMaxItems ? count : kMaxItems;
    // The entries are copied because callers pass arrays local to their Create, which end when it
    // returns, while the buttons' captions are taken from m_clItems.
    for (SI32 i = 0; i < m_siItems; ++i) m_clItems[i] = items[i];
    const SI16 height = static_cast<SI16>(20 * m_siItems + 16);
    // The left edge, 194, is the status menu's 80 plus its width of 114, so the two menus touch
    // without overlapping.
    CreateDialog(index, DIALOG_KIND_TOP, nullptr, &Callback, "", kButtonMenuFrame, 0, true, 9,
                 static_cast<SI16>(OriginX(client) + 194), y == 0 ? static_cast<SI16>(ScreenHeight(client) - 76 - height) : y,
                 100, height, false, true, false, 0);
    m_siDrawMode = 1;
    m_siAlphaLevel = 13;
    const bool areaOne = AreaOne(client);
    for (SI32 i = 0; i < m_siItems; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        CButton* button = m_pButtons[i].get();
        if (areaOne) {
            button->SetFontName(kAreaOneFont);
            button->m_siFontHeight = 15;
        }
        button->m_uiTextColor = kWhite;
        button->m_uiTextFormat = kFormatLeft;
        // Rows start 8 below the top and leave 8 at the bottom: the last of seven starts at 128
        // and ends at 148 in a menu 156 high.
        button->Create(static_cast<SI16>(m_clItems[i].siId), m_clItems[i].szCaption, kButtonMenuSprite, 0, true, 3, 6,
                       static_cast<SI16>(20 * i + 8), 88, 20, 88, 20);
    }
    SetTopMost(true);
    Show(false);  // hidden until the player opens it
}

namespace {

// The caption is copied when the menu is built, so a later change of the text table does not reach
// it. One longer than szCaption is cut.
sStatusMenuItem Item(SI32 id, SI32 text) {
    sStatusMenuItem item{};
    item.siId = id;
    platform::CopyText(item.szCaption, sizeof item.szCaption, GetTxtFromMgr(text));
    return item;
}

}  // namespace

void CNStatusButtonMenuDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    // Up to eight entries are written below, so kMaxItems must be at least 8; Build's own limit
    // comes too late to protect this array.
    sStatusMenuItem items[kMaxItems];
    SI32 n = 0;
    items[n++] = Item(ID_RESIDENTS, 8319);
    items[n++] = Item(ID_TEACHER, 8320);
    items[n++] = Item(ID_GUILD, 8321);
    items[n++] = Item(ID_FRIENDS, 8322);
    items[n++] = Item(ID_SHOP0, 8323);
    items[n++] = Item(ID_SHOP1, 8324);
    items[n++] = Item(ID_MASTERS, 8325);
    // The switch is read once, when the menu is built; turning it on later adds no entry, because
    // a second Create returns at once.
    if (client && client->IsCountrySwitch(kSwitchPVPLeague)) items[n++] = Item(ID_PVPLEAGUE, 9581);
    Build(kIndex, items, n, 0);
}

void CNStatusButtonMenu2Dlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    const sStatusMenuItem items[] = {Item(ID_MINIMAP, 8326), Item(ID_OPTIONS, 8327), Item(ID_SCREENSHOT, 8328),
                                     Item(ID_HELP, 8329), Item(ID_EXIT, 8330)};
    // The count must match the array above. The explicit top gives 600 - 166 = 434 on a 600-high
    // screen, and five entries make the menu 116 high, ending at 550.
    Build(kIndex, items, 5, static_cast<SI16>(ScreenHeight(client) - 166));
}
