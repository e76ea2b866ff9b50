// The drawing side of the interface manager: the dialogs over the scene, the pictures that follow
// the cursor, the tooltip and the input method's candidate window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/Clock.h"

namespace {

constexpr SI32 kPictureOffsetX = 60;  // the dragged or captured picture, right of and below the cursor
constexpr SI32 kPictureOffsetY = 20;
constexpr SI32 kToolTipOffsetX = 80;  // the cursor's client point in drawing coordinates
constexpr SI32 kToolTipOffsetY = 40;

// Nine rows and the footer fill this height: the ninth row ends at 16 + 8 * 14 = 128, the footer
// starts at 129 and 129 + 14 = 143. The row, footer and counter positions further down depend on
// it.
constexpr SI32 kVerticalHeight = 143;
constexpr SI32 kVerticalExtraWidth = 15;
constexpr SI32 kTaiwanMinWidth = 56;
constexpr SI32 kHorizontalHeight = 14;
constexpr SI32 kHorizontalExtraWidth = 30;  // the page counter's box at the right
constexpr SI32 kLineHeight = 14;
constexpr SI32 kFirstLineBottom = 16;
constexpr SI32 kFooterHeight = 14;
constexpr platform::TextColor kWhite = platform::TextRGB(255, 255, 255);
constexpr platform::TextColor kBlack = platform::TextRGB(0, 0, 0);
constexpr platform::TextColor kBarColor = platform::TextRGB(140, 158, 168);
constexpr platform::TextColor kSelectedColor = platform::TextRGB(240, 240, 240);
constexpr unsigned kLineFormat = platform::DT_SINGLELINE | platform::DT_VCENTER;

}  // namespace

// Both flags are cleared first, so the tooltip and the candidate window appear only if something
// raises them again while the dialogs are drawn. That is why those two are painted after the
// dialog loop.
void CInterfaceMgr::Draw(CSurface16* surface, SI16 x, SI16 y) {
    m_bToolTipWanted = false;
    m_bCandidateShown = false;
    CGraphicsDevice& device = g_Graphics.Device();

    // The loop walks a copy, because drawing a dialog may add, remove or reorder dialogs and so
    // change the links being followed.
    std::vector<CDialogController*> listed;
    for (CDialogController* d = m_pBack; d; d = d->m_pPrev) listed.push_back(d);
    const UI32 changes = m_uiListChanges;
    const UI32 now = platform::GetMilliseconds();
    for (CDialogController* d : listed) {
        // The list is searched only once its change counter has moved. The test must come before
        // the first use of d, which may have been deleted since the copy was made.
        if (m_uiListChanges != changes && !IsDialog(d)) continue;
        // one that closed itself outside a message (no message may come for a while) is gone already
        if (!d->m_bShow || IsQueuedForDelete(d)) continue;
        // Each dialog gets its own lock, so DrawAfter receives the surface unlocked. DrawAfter
        // runs even when the lock failed.
        if (device.LockSurface(surface) == 1) {
            // The unsigned difference stays right when the millisecond counter wraps: opened at
            // 4294967290 and drawn at 10 gives 16.
            const UI32 elapsed = now - d->m_uiOpenTime;
            // The fade is passed as a percentage: 250 ms into a 1000 ms fade gives 25. The test
            // for zero also guards the division, and the 64-bit product keeps long fades from
            // overflowing.
            if (d->m_uiFadeInTime > 0 && elapsed <= d->m_uiFadeInTime)
                d->DrawDialogFading(x, y, static_cast<SI32>(UI64{elapsed} * 100 / d->m_uiFadeInTime));
            else
                d->DrawDialog(x, y);
            device.UnlockSurface(surface);
        }
        d->DrawAfter(surface, x, y);
    }

    if (device.LockSurface(surface) == 1) {
        SI32 cx = 0, cy = 0;
        GetInterfaceCursor(cx, cy);
        DrawCursorPictures(cx + x, cy + y);
        if (m_bToolTipWanted && !m_bModalActive && m_pToolTip)
            m_pToolTip->Draw(cx + x + kToolTipOffsetX, cy + y + kToolTipOffsetY);
        device.UnlockSurface(surface);
    }
    if (m_bCandidateShown && device.LockSurface(surface) == 1) {
        DrawCandidateWindow();
        device.UnlockSurface(surface);
    }
}

// The switch selects one of two exclusive modes. While it is on, a captured picture is not drawn,
// even when no item is being dragged.
void CInterfaceMgr::DrawCursorPictures(SI32 x, SI32 y) {
    const SI32 px = x + kPictureOffsetX, py = y + kPictureOffsetY;
    if (Switch(Switch_ClickAndDrop)) {
        const sDragItem* drag = m_pDragItem.get();
        const cltItemManager* items = MainManager<cltItemManager>();
        if (!drag || drag->siKind != DRAGITEM_KIND_ITEM || drag->clItem.siUnique <= 0 || !items) return;
        SI32 file = 0, frame = 0;
        if (items->GetItemGImgNum(drag->clItem.siUnique, file, frame))
            g_Graphics.PutSpr(InterfaceGlobalImage(file), px, py, frame, false);
        return;
    }
    // A capture file name, when set, wins over the global image number.
    if (!m_bImageCapture) return;
    // the file form of the capture draws where the global-image form does
    const CSprFile* spr = m_szCaptureFile[0] ? m_clSprCache.GetSpr(m_szCaptureFile) : InterfaceGlobalImage(m_siCaptureImage);
    g_Graphics.PutSpr(spr, px, py, m_siCaptureFrame, false);
}

void CInterfaceMgr::DrawCandidateWindow() {
    if (m_clCandidateImage.IsEmpty()) return;
    const SI32 bottom = InterfaceScreenYSize() - InterfaceStatusBarHeight();
    // The window hangs below the composition line, or stands on the anchor when anchor plus height
    // passes the status bar. With the bar at 550 and a height of 143, an anchor at 500 gives 643,
    // so the top becomes 357; an anchor at 300 with a line height of 16 gives 316.
    const SI32 top = m_siCandidateAnchorY + m_siCandidateHeight > bottom ? m_siCandidateAnchorY - m_siCandidateHeight
                                                                         : m_siCandidateAnchorY + m_siCandidateLineHeight;
    m_clCandidateImage.Draw(m_siCandidateAnchorX + m_siCandidateClauseX, top, m_siCandidateWidth, m_siCandidateHeight);
}

// Draws the page on the work surface, then encodes that area into the candidate image. The old
// image and size are dropped first, so an early return leaves nothing to show. The entries are
// indexed by absolute candidate number, not from the start of the page.
void CInterfaceMgr::SetCandidateWindow(const sImeCandidateList* list, SI32 pageStart, bool vertical,
                                       const sCandidateEntry* entries, SI32 fontHeight, SI32 fontWidth,
                                       SI32 fontWeight, const char* faceName, UI32 textColor) {
    m_clCandidateImage.Free();
    m_siCandidateWidth = m_siCandidateHeight = 0;
    CSurface16* work = m_clWorkSurface.GetSurface();
    if (!work || !list || list->uiCount == 0 || !entries) return;
    // Capped so that the cast cannot turn negative; from here on count is at least 1.
    const SI32 count = static_cast<SI32>(std::min<UI32>(list->uiCount, INT32_MAX));
    // Held in 64 bits so that a huge unsigned value stays positive and simply matches no row.
    const SI64 selection = list->uiSelection;
    const SI32 first = std::clamp(pageStart, 0, count);
    // the entries of the page: at most nine measured, as many as the page size drawn
    const SI32 measured = std::min(count, first + kCandidatePageSize);
    const SI32 drawn = static_cast<SI32>(std::min<SI64>(count, SI64{first} + list->uiPageSize));
    auto text = [&](SI32 i) { return entries[i].szText; };
    // The length is counted in the text itself, bounded by the buffer, and siLength is not used.
    auto length = [&](SI32 i) { return static_cast<int>(strnlen(entries[i].szText, kCandidateTextSize)); };

    work->Fill(kInterfaceColorKey);
    // Declared outside the block so that the font outlives the canvas it is selected into.
    std::unique_ptr<platform::TextFont> font = MakeInterfaceFont(fontHeight, fontWidth, fontWeight, faceName);
    SI32 width = 0, height = 0;
    {
        platform::TextCanvas canvas(InterfaceTextSurface(*work));
        canvas.SelectFont(font.get());
        auto extent = [&](const char* s, int n) {
            platform::TextSize size;
            canvas.GetTextExtentPoint32(s, n, &size);
            return size.cx;
        };
        // The two spaces separate neighbouring candidates in the horizontal list. Measuring and
        // drawing both use this string, so the widths agree.
        auto padded = [&](SI32 i) { return std::string(text(i), static_cast<size_t>(length(i))) + "  "; };

        if (vertical) {
            SI32 widest = 0;
            for (SI32 i = first; i < measured; ++i) widest = std::max(widest, extent(text(i), length(i)));
            width = widest + kVerticalExtraWidth;
            if (pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Taiwan))
                width = std::max(width, kTaiwanMinWidth + kVerticalExtraWidth);
            height = kVerticalHeight;
        } else {
            for (SI32 i = first; i < measured; ++i) {
                const std::string s = padded(i);
                width += extent(s.c_str(), static_cast<int>(s.size()));
            }
            width += kHorizontalExtraWidth;
            height = kHorizontalHeight;
        }
        // The window may not be wider than the surface it is drawn on.
        width = std::clamp(width, 1, kWorkSurfaceWidth);

        canvas.SetBrush(kWhite);
        canvas.SetPen(kBlack, 1);
        canvas.SetTextColor(textColor);
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        canvas.Rectangle(0, 0, width, height);

        char counter[32];
        // Pages count from 1 in steps of nine: first 9 of 20 candidates gives 9 / 9 + 1 = 2 and 19
        // / 9 + 1 = 3, so "2/3 ".
        std::snprintf(counter, sizeof counter, "%d/%d ", first / kCandidatePageSize + 1,
                      (count - 1) / kCandidatePageSize + 1);
        // the counter right-aligned in its box
        auto drawCounter = [&](platform::TextRect box) {
            box.left = std::max(box.left, box.right - extent(counter, -1));
            // Set again because the last row drawn may have been the selected one, which leaves
            // its own colour and opaque background on the canvas.
            canvas.SetTextColor(textColor);
            canvas.SetBkMode(platform::BK_TRANSPARENT);
            canvas.DrawText(counter, -1, &box, kLineFormat);
        };

        if (vertical) {
            canvas.Rectangle(0, height - kFooterHeight, width, height);
            canvas.SetPen(kBlack, 0);
            canvas.SetBrush(kBarColor);
            // The bar down the left side is painted before the rows, since their text starts at x
            // 0 and would otherwise be covered.
            canvas.Rectangle(1, 1, 15, height - 13);
            for (SI32 i = first; i < drawn; ++i) {
                // Rows are 14 apart: the first spans 3 to 16, the second 17 to 30.
                const SI32 bottom = kFirstLineBottom + (i - first) * kLineHeight;
                platform::TextRect rect{0, bottom - 13, width - 1, bottom};
                if (i == selection) {
                    canvas.SetTextColor(kSelectedColor);
                    canvas.SetBkMode(platform::BK_OPAQUE);
                    canvas.SetBkColor(kBlack);
                } else {
                    canvas.SetTextColor(textColor);
                    canvas.SetBkMode(platform::BK_TRANSPARENT);
                }
                canvas.DrawText(text(i), length(i), &rect, kLineFormat);
            }
            // These literals are the footer's place for a height of 143 and must move with
            // kVerticalHeight.
            drawCounter({0, 129, width - 1, 142});
        } else {
            canvas.Rectangle(width - kHorizontalExtraWidth, 0, width, height);
            drawCounter({width - kHorizontalExtraWidth, 0, width, kHorizontalHeight});
            SI32 at = 0;
            // Candidates run left to right without marking the selection: widths of 20 and 24 fill
            // 0 to 20 and 20 to 44, and the counter box takes 44 to 74.
            for (SI32 i = first; i < drawn; ++i) {
                const std::string s = padded(i);
                const SI32 w = extent(s.c_str(), static_cast<int>(s.size()));
                platform::TextRect rect{at, 0, at + w, height};
                canvas.DrawText(s.c_str(), static_cast<int>(s.size()), &rect, kLineFormat);
                at += w;
            }
        }
    }
    // four bytes a pixel: a window of one-pixel runs needs two words a pixel
    m_clCandidateImage.Allocate(width, height);
    if (!m_clCandidateImage.Encode(work, width, height)) {
        m_clCandidateImage.Free();
        return;
    }
    // Size and flag are set only after a successful encode, so Draw never places a window without
    // a picture.
    m_siCandidateWidth = width;
    m_siCandidateHeight = height;
    m_bCandidateShown = true;
}
