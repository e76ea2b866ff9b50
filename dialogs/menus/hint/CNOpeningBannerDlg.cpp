/*
 * Runs two windows that can lead to a web page: a banner picture with selector buttons, and an
 * add-on notice with a download button. The banner's Create first loads the table into m_banners
 * and builds nothing when no row was kept. It then makes one button per banner and shows a random
 * one; OnControl switches banners or opens the address of the current one. m_siCurrent ties the
 * picture on show to its address, so changes of picture go through ShowBanner. Both windows send
 * their addresses through OpenWebPage, and a Create on an open window does nothing.
 */
#include "dialogs/menus/hint/CNOpeningBannerDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "platform/Random.h"
#include "platform/UrlOpener.h"

namespace {

constexpr char kTable[] = "Data/OpeningBanner.txt";
constexpr char kLayout[] = "NInterface/Data/NOpeningBannerDlg/DLG_NOpeningBanner.ddf";
constexpr char kButtonSprite[] = "NInterface/Button/Button_30x30_01_000.SPR";
constexpr char kAddonLayout[] = "NInterface/Data/NDownloadAddonDlg/DLG_DownloadAddon.ddf";
constexpr SI32 kTextAddon = 6235;
constexpr UI32 kKnownAreas = ConstServiceArea_Korea | ConstServiceArea_China | ConstServiceArea_Japan |
                             ConstServiceArea_English | ConstServiceArea_Taiwan | ConstServiceArea_USA |
                             ConstServiceArea_QZTChina | ConstServiceArea_Europe;
// In this run mode LoadBanners filters rows by their selector column; in other modes it keeps each
// row that names a picture, up to the limit.
constexpr SI32 kRunModeSelecting = 4;

// Tries the layout entry first and calls make only if the factory reports failure, so a control
// missing from the layout still gets fixed coordinates. The caller owns the result.
template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

// Only web pages are handed to the opener, never another kind of address.
void OpenWebPage(const char* address) {
    if (address && platform::IsWebUrl(address)) platform::GetUrlOpener().Open(address);
}

}  // namespace

// ---- CNOpeningBannerDlg ----

CNOpeningBannerDlg::CNOpeningBannerDlg() = default;
// Must stay in this file, where the control classes are complete; the header only forward-declares
// them, and unique_ptr cannot delete an incomplete type.
CNOpeningBannerDlg::~CNOpeningBannerDlg() = default;

void CNOpeningBannerDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNOpeningBannerDlg*>(dialog)) self->OnControl(event, controlId);
}

// Starts from an empty table on each call, so a failure leaves a count of 0 and not old banners.
// True means the table was read, not that a banner was found; Create therefore tests m_siCount.
bool CNOpeningBannerDlg::LoadBanners() {
    m_siCount = 0;
    std::memset(m_banners, 0, sizeof m_banners);
    const cltCommonLogic* c = ClientLogic();
    if (!c) return false;
    TextTableReader table;
    // A bit test against the listed editions picks the loader; both loaders get the same path.
    const bool known = (c->uiServiceArea & kKnownAreas) != 0;
    if (!(known ? table.LoadNCRFile(kTable) : table.LoadFile(kTable))) {
        if (c->siProgramMode != 1) ReportError("Error", "%s", "Opening Banner Load Error");
        return false;
    }
    char picture[260] = {}, address[256] = {};
    SI32 selector = 0;
    // The columns point at the local buffers, so ReadRow delivers its cells there. The buffers
    // must outlive the reading loop, and the TEXTTABLE_END entry closes the list.
    const TextTableColumn columns[] = {{TEXTTABLE_TEXT, picture, sizeof picture},
                                       {TEXTTABLE_TEXT, address, sizeof address},
                                       {TEXTTABLE_INT32, &selector, sizeof selector},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    const SI32 publisher = MenusHost().GetQuillmartJPMode();
    while (m_siCount < kMaxBanners && !table.IsEnd()) {
        // Reset before each row, so a cell that is not filled cannot carry over the previous row's
        // value.
        picture[0] = address[0] = 0;
        selector = 0;
        if (!table.ReadRow()) break;
        // Rows without a picture are skipped and do not use up one of the five places.
        if (!picture[0]) continue;
        if (c->siRunMode == kRunModeSelecting) {
            // Mode 1 takes rows with selector 1, and 0 or a negative mode takes rows with selector
            // 0. Any other mode, such as 2, takes none, so the window stays closed.
            const bool taken = publisher == 1 ? selector == 1 : publisher <= 0 ? selector == 0 : false;
            if (!taken) continue;
        }
        platform::CopyText(m_banners[m_siCount].szPicture, sizeof m_banners[m_siCount].szPicture, picture);
        platform::CopyText(m_banners[m_siCount].szAddress, sizeof m_banners[m_siCount].szAddress, address);
        ++m_siCount;
    }
    return true;
}

// The count is checked before anything is built; it also guards the remainder below against
// division by zero.
void CNOpeningBannerDlg::Create() {
    if (m_bCreated) return;
    LoadBanners();
    cltCommonLogic* c = ClientLogic();
    if (m_siCount <= 0 || !c) return;
    CInterfaceFactory factory;
    if (!(factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_openingbanner", &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 720, 560, true, true, true,
                     0);
    m_pPicture = Bind<CImageStatic>(this, factory, ID_PICTURE, "imagestatic_banner", [](CImageStatic& s) {
        s.Create(ID_PICTURE, nullptr, 0, false, 0, 10, 30, 700, 480, 700, 480);
    });
    m_pExit = Bind<CButton>(this, factory, ID_EXIT, "button_exit", [](CButton& b) {
        b.Create(ID_EXIT, "", nullptr, 0, false, 0, 650, 5, 60, 20, 60, 20);
    });
    for (SI32 i = 0; i < m_siCount; ++i) {
        // Ids run from 522 to at most 526, directly below ID_EXIT at 527. Raising kMaxBanners
        // means moving ID_EXIT, or a banner button would share its id.
        const SI16 id = static_cast<SI16>(ID_FIRST_BUTTON + i);
        // Right-aligns the row at 690. Three banners start at 690 - 90 = 600, then 630 and 660,
        // and the last ends at 690. The sprite frame advances by four per button: 0, 4, 8.
        const SI16 x = static_cast<SI16>(kButtonsRight - m_siCount * kButtonSize + kButtonSize * i);
        m_pButtons[i] = std::make_unique<CButton>(this);
        m_pButtons[i]->Create(id, "", kButtonSprite, static_cast<SI16>(4 * i), false, 0, x, kButtonsY, kButtonSize,
                              kButtonSize, kButtonSize, kButtonSize);
    }
    // Has to follow the creation of m_pPicture, because ShowBanner does nothing without it.
    ShowBanner(platform::GameRand() % m_siCount);
    // Centred, then moved 40 right and 20 down: a 720x560 window on a 1024x768 screen lands at 152
    // + 40 = 192 and 104 + 20 = 124.
    SetRect(static_cast<SI16>((c->GetScreenXSize() - m_siWidth) / 2 + 40),
            static_cast<SI16>((DialogHost().GetScreenYSize() - m_siHeight) / 2 + 20), m_siWidth, m_siHeight);
    SetTopMost(true);
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    Show(true);
}

// An index out of range leaves the current banner and picture unchanged. m_siCurrent is set
// together with the image, so a click opens the address belonging to the picture shown.
void CNOpeningBannerDlg::ShowBanner(SI32 index) {
    if (index < 0 || index >= m_siCount || !m_pPicture) return;
    m_siCurrent = index;
    platform::CopyText(m_pPicture->m_szImageFile, sizeof m_pPicture->m_szImageFile, m_banners[index].szPicture);
    m_pPicture->m_siImageFrame = 0;
    m_pPicture->Refresh();
}

// Puts the window back in front each time it runs, but not while hidden. Create enables the action
// timer for this with an interval of kActionMs.
void CNOpeningBannerDlg::Action() {
    if (!m_bShow) return;
    if (CInterfaceMgr* manager = MainManager<CInterfaceMgr>(ClientLogic())) manager->BringToFront(this);
}

void CNOpeningBannerDlg::OnControl(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_EXIT && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
        return;
    }
    if (controlId == ID_PICTURE && event == EVENT_IMAGESTATIC_LBUTTONUP) {
        if (m_siCurrent >= 0 && m_siCurrent < m_siCount) OpenWebPage(m_banners[m_siCurrent].szAddress);
        return;
    }
    // The id offset is the banner index: 524 - 522 shows banner 2. Ids above the loaded count pass
    // this test but are refused by ShowBanner.
    if (controlId >= ID_FIRST_BUTTON && controlId < ID_FIRST_BUTTON + kMaxBanners && event == EVENT_BUTTON_CLICKED)
        ShowBanner(controlId - ID_FIRST_BUTTON);
}

// ---- CNDownloadAddonDlg ----

CNDownloadAddonDlg::CNDownloadAddonDlg() = default;
CNDownloadAddonDlg::~CNDownloadAddonDlg() = default;

// Returns a reference to one static string shared by all callers, so assigning through it changes
// the page for later clicks.
std::string& CNDownloadAddonDlg::DownloadPage() {
    static std::string page;
    return page;
}

void CNDownloadAddonDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNDownloadAddonDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNDownloadAddonDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    if (!(factory.LoadFile(kAddonLayout) && factory.CreateDialog(this, kIndex, "dialog_downloadaddon", &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 250, 200, 300, 200, true, true,
                     true, 0);
    m_pExplain = Bind<CEditBox>(this, factory, ID_EXPLAIN, "editbox_explain", [](CEditBox& e) {
        e.Create(ID_EXPLAIN, "", nullptr, 0, false, 0, 10, 30, 280, 120, 280, 120, true, true);
    });
    m_pDownload = Bind<CButton>(this, factory, ID_DOWNLOAD, "button_download", [](CButton& b) {
        b.Create(ID_DOWNLOAD, "", nullptr, 0, false, 0, 110, 160, 80, 24, 80, 24);
    });
    // Set after Bind, so the text is the same for a layout control and a fallback one.
    m_pExplain->SetText(GetTxtFromMgr(kTextAddon));
}

void CNDownloadAddonDlg::OnControl(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // The page is read at click time, so it may be set after the window has opened.
    if (controlId == ID_DOWNLOAD && event == EVENT_BUTTON_CLICKED && !DownloadPage().empty())
        OpenWebPage(DownloadPage().c_str());
}
