/*
 * Builds a small item window once and then refills it for each obtained item. Show fills the
 * picture and the three texts, fits the window to the name and makes it visible, and Action, run
 * by the dialog's timer, counts passes and hides it again. Create has to run before Show, which
 * writes into the controls made there and measures from the base widths saved there.
 */
#include "dialogs/menus/notices/CNShowGetItemDlg.h"

#include <cstdio>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {
constexpr const char* kLayout = "NInterface/Data/NShowGetItemDlg/DLG_NShowGetItem.ddf";
constexpr const char* kDialogEntry = "dialog_showgetitem";
constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr SI16 kTranslucentLevel = 7;
constexpr SI32 kTextLeft = 32;  // DrawText: single line, left
// Subtracted from a global image number to get the number in the file name: 155 - 154 = 1 gives
// GImg/ItemImg01.spr.
constexpr SI32 kFirstItemImageFile = 154;  // GImg/ItemImg01.spr is global image 155
}  // namespace

CNShowGetItemDlg::CNShowGetItemDlg() = default;

CNShowGetItemDlg::~CNShowGetItemDlg() {
    // The controls were built with this dialog as their owner, so they go first, in the reverse
    // order of Create, while the dialog still exists.
    m_pPrice.reset();
    m_pUnits.reset();
    m_pName.reset();
    m_pImage.reset();
    m_pBackground.reset();
}

// The notice reacts to no event; the function is there because CreateDialog is given a callback.
void CNShowGetItemDlg::Callback(CDialogController*, SI32, SI32, CControllerObj*) {}

void CNShowGetItemDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    m_pBackground = std::make_unique<CImageStatic>(this);
    m_pImage = std::make_unique<CImageStatic>(this);
    m_pName = std::make_unique<CStaticText>(this);
    m_pUnits = std::make_unique<CStaticText>(this);
    m_pPrice = std::make_unique<CStaticText>(this);
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, false);
    if (!built)  // without a layout: a plain frame
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 40, 200, 70,
                                  true, true, false, 0);
    factory.CreateController(m_pBackground.get(), ID_BACKGROUND, "imagestatic_background", 0);
    factory.CreateController(m_pImage.get(), ID_IMAGE, "imagestatic_itemimage", 0);
    // The name is the one control with a fallback of its own, since Show sizes the window by it:
    // without a layout entry it becomes a field 90 wide and 18 high at 50, 5.
    if (!factory.CreateController(m_pName.get(), ID_NAME, "statictext_itemname", 0))
        m_pName->Create(ID_NAME, "", "", 0, false, 0, 50, 5, 90, 18, 90, 18);
    factory.CreateController(m_pUnits.get(), ID_UNITS, "statictext_itemunits", 0);
    factory.CreateController(m_pPrice.get(), ID_PRICE, "statictext_itemprice", 0);
    for (CStaticText* text : {m_pName.get(), m_pUnits.get(), m_pPrice.get()}) text->m_uiTextColor = kWhite;
    // The left edge is counted back from the right side of the screen: 800 pixels wide in a window
    // gives 800 - 655 = 145, and 1024 in full screen gives 1024 - 705 = 319.
    const SI32 screenWidth = client ? client->GetScreenXSize() : 0;
    const bool fullScreen = client && DialogHost().IsFullScreen();
    SetRect(static_cast<SI16>(screenWidth - (fullScreen ? 705 : 655)), 40, m_siWidth, m_siHeight);
    m_siDrawMode = 1;
    SetControllerAlphaLevel(kTranslucentLevel);
    m_siAlphaLevel = kTranslucentLevel;
    // Saved after the layout has set the sizes. Show adds to these two widths and not to the
    // current ones, so a wide name does not leave the window wider for the next item.
    m_siBaseWidth = m_siWidth;
    m_siBaseNameWidth = m_pName->m_siWidth;
    CDialogController::Show(false);
    m_bActionTimer = true;
}

void CNShowGetItemDlg::Action() {
    if (!m_bShow) return;
    if (++m_siCounter >= kShownPasses) {
        CDialogController::Show(false);
        // Back to 0 so that the next item gets its full number of passes.
        m_siCounter = 0;
    }
}

SI32 CNShowGetItemDlg::NameWidth(const char* text) {
    // A measure function set from outside replaces the name field. Otherwise the text is set into
    // the field again just to read its extent, which changes nothing because Show has already put
    // the same text there.
    if (m_pMeasure) return m_pMeasure(text);
    sTextExtent extent;
    m_pName->SetText(text, kTextLeft, &extent);
    return extent.siWidth;
}

void CNShowGetItemDlg::Show(const cltItem* item, const char* name, SI64 price) {
    cltCommonLogic* client = ClientLogic();
    if (!item || !client) return;
    // An item with siUnique 0 skips the picture lookup and leaves the image control as it was. For
    // the others a failed lookup returns before any text or size has changed.
    if (item->siUnique != 0) {
        cltItemManager* items = MainManager<cltItemManager>(client);
        SI32 file = -1, frame = -1;
        if (!items || !items->GetItemGImgNum(item->siUnique, file, frame)) return;
        m_siImageFile = file;
        m_siImageFrame = frame;
        char path[64];
        std::snprintf(path, sizeof path, "GImg/ItemImg%02d.spr", static_cast<int>(file - kFirstItemImageFile));
        SetControlFileName(m_pImage.get(), path);
        m_pImage->m_siImageFrame = static_cast<SI16>(frame);
    }
    char shortName[128];
    platform::CopyText(shortName, sizeof shortName, name ? name : "");
    char text[256];
    // The name is passed as an argument and not as the format, so a percent sign in it is plain
    // text. If formatting fails the field is emptied.
    if (!FormatDataText(text, sizeof text, "[%s]", {static_cast<const char*>(shortName)})) text[0] = '\0';
    m_pName->SetText(text, kTextLeft);
    char units[256];
    if (!FormatDataText(units, sizeof units, GetTxtFromMgr(717), {static_cast<SI32>(item->siItemNum)})) units[0] = '\0';
    m_pUnits->SetText(units, TEXTFORMAT_KEEP);
    char money[256];
    FormatNumberWithCommas(price, money, sizeof money, GetTxtFromMgr(611));
    m_pPrice->SetText(money, TEXTFORMAT_KEEP);

    const SI32 width = NameWidth(text);
    SI32 extra = 0;
    // The growth is cut to a multiple of 4 and then gets 8 more: with a base of 90, a name 123
    // wide gives 33 / 4 * 4 + 8 = 40. A name of 90 or less leaves extra at 0, which also brings a
    // widened window back to its base.
    if (width > kNarrowName) extra = (width - m_siBaseNameWidth) / 4 * 4 + 8;
    SetRect(m_siX, m_siY, static_cast<SI16>(m_siBaseWidth + extra), m_siHeight);
    m_pName->SetRect(m_pName->m_siX, m_pName->m_siY, static_cast<SI16>(m_siBaseNameWidth + extra),
                     m_pName->m_siHeight, static_cast<SI16>(m_siBaseNameWidth + extra), m_pName->m_siHeight);
    CDialogController::Show(true);
}
