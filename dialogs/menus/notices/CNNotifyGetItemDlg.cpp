/*
 * Fills, times and paints two small notice windows. For a gained item, Show copies the item,
 * builds title and body from numbered texts and hands them to ShowText, while DrawBack later looks
 * the picture up from that copy. Action counts the passes, and Hide clears the count and turns the
 * timer off. The event notice keeps no count; its image number also tells DrawBack whether there
 * is a picture to paint.
 */
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CStaticText.h"
#include "interface/InterfaceScreen.h"

namespace {

constexpr UI32 kTitleColor = InterfaceRGB(80, 100, 135);
// "물품 획득" and "공지 사항": the program's own titles, in the Korean code page.
constexpr const char* kGetItemTitle = "\xB9\xB0\xC7\xB0\x20\xC8\xB9\xB5\xE6";
constexpr const char* kEventTitle = "\xB0\xF8\xC1\xF6\x20\xBB\xE7\xC7\xD7";
constexpr const char* kGetItemFrame = "Interface/NotifyGetItemDlg/NotifyGetItemDlg.Spr";
constexpr const char* kGetItemBody = "Interface/NotifyGetItemDlg/NotifyGetItemDlgTextStatic.Spr";
constexpr const char* kEventFrame = "Interface/NoticeEventMsgDlg/NoticeEventMsgDlg.Spr";
constexpr SI32 kTextWordWrap = 16;
constexpr SI32 kMoneyUnitText = 611;

struct sPictureImage {
    SI32 image;
    SI32 frames;
};
// The order is part of the numbering: PictureOf adds the frame counts up as it goes, so changing
// one entry shifts the picture numbers of the entries after it.
constexpr sPictureImage kPictureImages[] = {{155, 200}, {156, 191}, {157, 210}, {158, 200}};

}  // namespace

// ---- CNNotifyGetItemDlg ----

CNNotifyGetItemDlg::CNNotifyGetItemDlg() = default;

// Defined here because the header only forward-declares CStaticText, and the unique_ptr needs the
// complete type to delete it.
CNNotifyGetItemDlg::~CNNotifyGetItemDlg() { m_pBody.reset(); }

// The cast gives null for a dialog of another class, which is then ignored. Event 0 is a click and
// control 0 the close button.
void CNNotifyGetItemDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    auto* self = dynamic_cast<CNNotifyGetItemDlg*>(dialog);
    if (self && event == 0 && controlId == 0) self->Hide();
}

void CNNotifyGetItemDlg::Create() {
    if (m_bCreated) return;
    CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, kGetItemTitle, kGetItemFrame, 0, false, 0,
                              80, 140, 254, 77, true, true, true, 1);
    m_pBody = std::make_unique<CStaticText>(this);
    m_pBody->Create(ID_BODY, "", kGetItemBody, 0, false, 0, 57, 22, 192, 48, 192, 48);
    Hide();
}

void CNNotifyGetItemDlg::Hide() {
    CDialogController::Show(false);
    m_siTicks = 0;
    m_bActionTimer = false;
}

void CNNotifyGetItemDlg::Action() {
    // Show turns the timer on before its own checks, so a pass can arrive with nothing on screen;
    // it must not count.
    if (!m_bShow) return;
    // The count is tested before it is raised: six passes see 0 to 5 and leave the box open, the
    // next sees 6 and hides it.
    if (m_siTicks++ >= kShownPasses) Hide();
}

void CNNotifyGetItemDlg::Show(const cltItem* item, SI64 price) {
    m_bActionTimer = true;
    cltCommonLogic* client = ClientLogic();
    if (!item || !client || client->IsWatchMode()) return;
    CDialogController::Show(true);
    // Kept as a copy because DrawBack needs the item on later frames, when the caller's object may
    // be gone.
    m_clItem = *item;
    m_siTicks = 0;
    char name[128];
    if (!m_clItem.GetFullName(MainManager<cltItemManager>(client), name, sizeof name)) return;
    char body[512];
    bool filled;
    // With a price the text takes three arguments, in the order name, count, money; at 0 or below
    // another text takes only the first two.
    if (price > 0) {
        char money[256];
        FormatNumberWithCommas(price, money, sizeof money, GetTxtFromMgr(kMoneyUnitText));
        filled = FormatDataText(body, sizeof body, GetTxtFromMgr(2393),
                                {static_cast<const char*>(name), m_clItem.GetItemNum(), static_cast<const char*>(money)});
    } else {
        filled = FormatDataText(body, sizeof body, GetTxtFromMgr(2394),
                                {static_cast<const char*>(name), m_clItem.GetItemNum()});
    }
    if (!filled) body[0] = '\0';
    char title[128];
    if (!FormatDataText(title, sizeof title, GetTxtFromMgr(3909), {static_cast<const char*>(name)})) title[0] = '\0';
    // The finished body goes in as an argument of "%s", so a percent sign in an item's name is not
    // read as a format.
    ShowText(title, "%s", {static_cast<const char*>(body)});
}

void CNNotifyGetItemDlg::ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) {
    CDialogController::Show(true);
    SetTitle(title, kTitleColor, kDialogTitleFontHeight, 0, 0);
    char text[kTextSize];
    if (!format || !FormatDataText(text, sizeof text, format, args)) text[0] = '\0';
    if (m_pBody) m_pBody->SetText(text, kTextWordWrap);
    m_siTicks = 0;
}

// Walks the table with the running total of frames before each entry. Number 395 passes 155 (0 to
// 199) and 156 (200 to 390), then gives image 157, frame 395 - 391 = 4. Negative numbers and those
// from 801 up match no entry and take the fallback.
void CNNotifyGetItemDlg::PictureOf(SI32 imageNumber, SI32& image, SI32& frame) {
    SI32 before = 0;
    for (const sPictureImage& p : kPictureImages) {
        if (imageNumber >= before && imageNumber < before + p.frames) {
            image = p.image;
            frame = imageNumber - before;
            return;
        }
        before += p.frames;
    }
    image = kPictureImages[0].image;
    frame = 0;
}

void CNNotifyGetItemDlg::DrawBack(SI16 x, SI16 y) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const cltItemInfo* info = items ? items->GetItemInfo(m_clItem.siUnique) : nullptr;
    if (!info) return;
    SI32 image = 0, frame = 0;
    PictureOf(info->siImageIndex, image, frame);
    const SI32 left = m_siX + x + 5, top = m_siY + y + 22;
    // Filled before the sprite is put, so the picture lies on top. The box spans 5 to 53 across
    // the dialog, just left of the body text at 57.
    g_GraphicsDevice.FillBox(left, top, left + 48, top + 48, g_GraphicsDevice.MakeRGB(233, 255, 255));
    if (CSprFile* picture = InterfaceGlobalImage(image)) g_Graphics.PutSpr(picture, left, top, frame, false);
}

// ---- CNNoticeEventMsgDlg ----

void CNNoticeEventMsgDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    auto* self = dynamic_cast<CNNoticeEventMsgDlg*>(dialog);
    if (self && event == 0 && controlId == 0) self->Hide();
}

void CNNoticeEventMsgDlg::Create() {
    if (m_bCreated) return;
    CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, kEventTitle, kEventFrame, 0, false, 0, 425,
                              100, 276, 368, true, true, true, 1);
    Hide();
}

void CNNoticeEventMsgDlg::Show(const char* title, SI32 imageNumber) {
    CDialogController::Show(true);
    SetTitle(title, kTitleColor, kDialogTitleFontHeight, 0, 0);
    m_siImage = imageNumber;
}

void CNNoticeEventMsgDlg::Hide() {
    CDialogController::Show(false);
    m_siImage = -1;
}

void CNNoticeEventMsgDlg::DrawBack(SI16 x, SI16 y) {
    // Hide sets -1, so an old picture cannot outlast its notice.
    if (m_siImage == -1) return;
    if (CSprFile* picture = InterfaceGlobalImage(m_siImage)) g_Graphics.PutSpr(picture, m_siX + x + 5, m_siY + y + 23, 0, false);
}
