// The edit box's input method: the composition and result messages, the composition image drawn at
// the caret, and the candidate page handed to the interface manager. With country switch 84 the
// input method's own windows are placed at the caret instead and no page is built.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "graphics/CGraphics.h"
#include "graphics/FontCharSet.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "interface/CEditBox.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/InputMethod.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

// Added to the measured text width on every render: a text 30 pixels wide gives an image 35 wide.
// The drawing rectangle, the stored width and the highlight behind the composition all follow from
// that sum.
constexpr SI32 kImeImageExtraWidth = 5;
constexpr UI32 kImeTextFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

bool UseDefaultIme() { return Switch(Switch_UseDefaultIME); }

// The keyboard layout last seen; 0 before any.
UI32 g_uiLastInputLocale = 0;

// The keyboard layout: its language follows the edition.
UI32 CurrentInputLocale() { return GetKeyboardLanguage(pclClient ? pclClient->uiServiceArea : 0); }

}  // namespace

// With 0 stored, the next CheckInputLocale takes any nonzero layout as a change and works out the
// list direction again.
void CEditBox::ResetInputLocale() { g_uiLastInputLocale = 0; }

UI32 CEditBox::GetImeId() { return 0; }

void CEditBox::CheckInputLocale() {
    const UI32 layout = CurrentInputLocale();
    if (layout == g_uiLastInputLocale) return;
    g_uiLastInputLocale = layout;
    // The low 10 bits are the primary language and the bits above them the sublanguage: 0x0412
    // splits into 0x12 and 1.
    const UI32 primary = layout & 0x3FF, sub = layout >> 10;
    switch (primary) {
        case LANGUAGE_CHINESE:
            // GetImeId returns 0, so the second test holds and every Chinese layout gets the
            // vertical list, simplified or not.
            m_bVerticalCandidates = sub != SUBLANGUAGE_CHINESE_SIMPLIFIED || GetImeId() == 0;
            break;
        case LANGUAGE_JAPANESE: m_bVerticalCandidates = true; break;
        case LANGUAGE_KOREAN: m_bVerticalCandidates = false; break;
        // Other languages keep the direction the box already had.
        default: break;
    }
}

// Drops text, image and clause together, because the clause positions are offsets into the text
// and mean nothing without it. Zeroing the first byte is enough to empty the string.
void CEditBox::ClearComposition() {
    m_szComposition[0] = '\0';
    m_siCompositionLength = 0;
    m_clCompositionImage.Free();
    m_siCompositionWidth = m_siCompositionHeight = 0;
    m_siClauseStart = m_siClauseEnd = m_siClauseX = 0;
}

// The box owns the entry array, and ShowCandidateList hands out a raw pointer to it. That pointer
// is valid only until this runs, which happens on a close, on each new list and whenever the input
// method's state is cleared.
void CEditBox::ClearCandidates() {
    m_bHasCandidateList = false;
    m_clCandidateList = {};
    m_CandidateTexts.clear();
    m_pCandidateEntries.reset();
    m_siCandidateCount = 0;
    m_siCandidatePageStart = 0;
    m_bCandidateOpen = false;
}

void CEditBox::ClearImeState() {
    ClearComposition();
    ClearCandidates();
}

bool CEditBox::ImeProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) {
    // A box without the focus changes nothing, so one composition never lands in two boxes.
    if (!m_bFocus) return false;
    const bool system = UseDefaultIme();
    switch (message) {
        case WM_INPUTLANGCHANGE:
            // there is no status window to move
            return false;
        case WM_IME_STARTCOMPOSITION:
            if (system) PlaceCompositionWindow();
            return true;
        case WM_IME_ENDCOMPOSITION: ClearImeState(); return true;
        case WM_IME_COMPOSITION:
            // A read-only box still answers true but takes no text. A null lParam counts as no
            // flags, and OnComposition then does nothing.
            if (!m_bReadOnly) OnComposition(lParam ? *lParam : 0);
            return true;
        // Nothing is inserted here: finished text enters through GCS_RESULTSTR in OnComposition,
        // and inserting it here too would double it.
        case WM_IME_CHAR: return true;
        case WM_IME_NOTIFY: {
            const uintptr_t what = wParam ? *wParam : 0;
            switch (what) {
                case IMN_CHANGECANDIDATE:
                    if (system) {
                        PlaceCandidateWindow();
                    } else {
                        TextTagTrace("IMN_CHANGECANDIDATE\r\n");
                        OnCandidateNotify(what);
                    }
                    return false;
                case IMN_CLOSECANDIDATE:
                    if (system) {
                        // With the system's own windows no page is built, so the flag alone
                        // records that a list is open; DrawIme passes it on to the manager.
                        m_bCandidateOpen = false;
                        return false;
                    }
                    TextTagTrace("IMN_CLOSECANDIDATE\r\n");
                    OnCandidateNotify(what);
                    return true;
                case IMN_OPENCANDIDATE:
                    if (system) {
                        m_bCandidateOpen = true;
                        PlaceCandidateWindow();
                        return false;
                    }
                    TextTagTrace("IMN_OPENCANDIDATE\r\n");
                    OnCandidateNotify(what);
                    return true;
                case IMN_SETCONVERSIONMODE:
                case IMN_SETOPENSTATUS: CheckInputLocale(); return false;
                // no private reading strings: no input method here is one of the known Chinese ones
                case IMN_PRIVATE:
                default: return false;
            }
        }
        default: return false;
    }
}

// One message can carry several flags, and the order matters. The string comes first because
// ClearComposition resets the clause and the attribute step needs the new length.
void CEditBox::OnComposition(intptr_t flags) {
    const InputContext& context = GetInputContext();
    if (flags & GCS_COMPSTR) {
        // Clearing before the length test lets an empty string remove the old composition from the
        // screen.
        ClearComposition();
        // At most 259 bytes are asked for, so the terminator written at index n still fits the
        // 260-byte buffer.
        const size_t n = SafeCutLength(context.composition.data(), context.composition.size(), kEditBoxImeTextSize - 1);
        if (n > 0) {
            std::memcpy(m_szComposition, context.composition.data(), n);
            m_szComposition[n] = '\0';
            m_siCompositionLength = static_cast<SI16>(n);
            RenderComposition();
        }
    }
    if (flags & GCS_RESULTSTR) {
        // The result replaces the selection. The caret is read only after this deletion, since
        // deleting can move it.
        DeleteSelection();
        // no event 17 for a result
        if (!context.result.empty()) InsertText(GetCaret(), context.result.c_str());
    }
    if (flags & GCS_COMPATTR) {
        const std::string& a = context.attributes;
        // Attributes run parallel to the text, one byte each, so the scan stops at the shorter of
        // the two. The clause is the first run of one target value, with an exclusive end: targets
        // at bytes 2 to 5 give start 2 and end 6. Without a target both equal n and the clause is
        // empty.
        const SI32 n = std::min<SI32>(static_cast<SI32>(a.size()), m_siCompositionLength);
        SI32 start = 0;
        while (start < n && a[start] != ATTR_TARGET_CONVERTED && a[start] != ATTR_TARGET_NOTCONVERTED) ++start;
        SI32 end = start;
        while (end < n && a[end] == a[start]) ++end;
        m_siClauseStart = start;
        m_siClauseEnd = end;
        // The string step rendered with an empty clause, so a second render is needed to add the
        // mark.
        if (end > start) RenderComposition();
    }
}

namespace {

// The composition's image at the caret: the text (width + 5) x 14, centred, with the target clause's
// mark under that clause.
struct ImeImage {
    SI32 width = 0;
    SI32 clauseX = 0;
    SI32 clauseWidth = 0;
};

}  // namespace

void CEditBox::RenderComposition() {
    // Freed before the early return, so a missing surface or an empty text leaves no stale image
    // behind.
    m_clCompositionImage.Free();
    m_siCompositionWidth = m_siCompositionHeight = 0;
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    if (!surface || m_siCompositionLength <= 0) return;
    // The surface is reused between renders; filling it with the key colour wipes earlier pixels
    // before the new text is encoded.
    surface->Fill(kInterfaceColorKey);
    ImeImage image;
    {
        // The font is declared before the canvas, so it is destroyed after it and outlives its
        // selection there. Both are gone before the clause mark is drawn on the same surface.
        std::unique_ptr<TextFont> font = MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
        TextCanvas canvas(InterfaceTextSurface(*surface));
        canvas.SelectFont(font.get());
        canvas.SetTextColor(0);
        canvas.SetBkMode(BK_TRANSPARENT);
        auto extent = [&](const char* s, SI32 n) {
            TextSize size;
            if (n > 0) canvas.GetTextExtentPoint32(s, n, &size);
            return n > 0 ? size.cx : 0;
        };
        // Clamping start first and end against start keeps both inside the text and end - start
        // from going negative, whatever clause is stored.
        const SI32 start = std::clamp(m_siClauseStart, 0, static_cast<SI32>(m_siCompositionLength));
        const SI32 end = std::clamp(m_siClauseEnd, start, static_cast<SI32>(m_siCompositionLength));
        image.width = extent(m_szComposition, m_siCompositionLength) + kImeImageExtraWidth;
        image.clauseX = extent(m_szComposition, start);
        image.clauseWidth = extent(m_szComposition + start, end - start);
        TextRect rect{0, 0, image.width - 1, kEditBoxImeImageHeight - 1};
        canvas.DrawText(m_szComposition, m_siCompositionLength, &rect, kImeTextFormat);
    }
    // Pixel width of the text before the clause; DrawIme gives it to the manager along with the
    // candidate anchor.
    m_siClauseX = image.clauseX;
    if (image.clauseWidth > 0 && m_siClauseEnd > m_siClauseStart) {
        CSurfaceDrawScope scope(g_Graphics, surface);
        DrawFrameRect(GetInterfaceSpr(m_pParent, kEditBoxClauseFile), INTERFACE_DRAW_OPAQUE, 1, 0,
                      static_cast<SI16>(image.clauseX), 0, static_cast<SI16>(image.clauseWidth), m_siLineHeight, 1,
                      true);
    }
    m_siCompositionWidth = static_cast<SI16>(image.width);
    m_siCompositionHeight = kEditBoxImeImageHeight;
    m_clCompositionImage.Allocate(image.width, kEditBoxImeImageHeight);
    m_clCompositionImage.Encode(surface, image.width, kEditBoxImeImageHeight);
}

void CEditBox::DrawIme(SI16 ox, SI16 oy) {
    const SI32 X = ox + m_siX + m_siLeftMargin + m_siCaretX;
    const SI32 Y = oy + m_siY + m_siCaretY;
    const CSprFile* box = GetInterfaceSpr(m_pParent, kEditBoxImeBoxFile);
    auto boxed = [&](const CInterfaceImage& image, SI32 x, SI32 width, SI32 height, SI16 frame) {
        // Also guards the division by the tile width. Without a usable sprite the image is drawn
        // with no box behind it.
        if (box && box->GetXSize() > 0) {
            // raised to the next whole tile; an exact fit still gains one
            const SI32 fw = box->GetXSize();
            // With tiles 16 wide, a width of 35 gives 48, and so does an exact 32.
            const SI32 w = (width / fw + 1) * fw;
            DrawFrameRect(box, INTERFACE_DRAW_OPAQUE, frame, 0, static_cast<SI16>(x), static_cast<SI16>(Y),
                          static_cast<SI16>(w), static_cast<SI16>(height), 3, true);
        }
        image.Draw(x, Y, width, height);
    };
    if (m_siCompositionLength > 0 && !m_clCompositionImage.IsEmpty() && m_bShow)
        boxed(m_clCompositionImage, X, m_siCompositionWidth, m_siCompositionHeight, 0);
    if (!m_bCandidateOpen) return;
    CInterfaceMgr* mgr = GetManager();
    if (!mgr) return;
    // Set on each draw while a list is open, in both modes. The anchor values below serve only the
    // page the box builds itself.
    mgr->m_bCandidateShown = true;
    if (UseDefaultIme()) return;
    mgr->m_siCandidateAnchorX = X;
    // The anchor is the top of the box, not the caret's line, unlike the composition image.
    mgr->m_siCandidateAnchorY = oy + m_siY;
    mgr->m_siCandidateLineHeight = m_siCompositionHeight;
    mgr->m_siCandidateClauseX = m_siClauseX;
}

void CEditBox::PlaceCompositionWindow() {
    const TextInputRect rect = CaretInputRect();
    InputContext& context = GetInputContext();
    context.compositionWindow = {true, rect.x, rect.y};
    GetKeyboardDevice().SetTextInputRect(rect);
}

void CEditBox::PlaceCandidateWindow() {
    const sEditPoint d = DialogOrigin();
    // 40 pixels left of the caret and 40 above the box's top: dialog x 100, box x 20, margin 3 and
    // caret 30 give 113.
    GetInputContext().candidateWindow = {true, d.x + m_siX + m_siLeftMargin + m_siCaretX - 40, d.y + m_siY - 40};
}

void CEditBox::OnCandidateNotify(uintptr_t notification) {
    if (notification == IMN_CLOSECANDIDATE) {
        ClearCandidates();
        return;
    }
    if (notification != IMN_OPENCANDIDATE && notification != IMN_CHANGECANDIDATE) return;
    InputContext& context = GetInputContext();
    // the system's own list is kept out of sight
    context.candidateWindow = {true, -10000, -10000};
    // Leaves before ClearCandidates, so a notification without a list keeps the page already
    // built.
    if (!context.hasCandidates) return;
    const ImeCandidateList& list = context.candidates;
    ClearCandidates();
    m_bHasCandidateList = true;
    m_CandidateTexts = list.candidates;
    const UI32 count = static_cast<UI32>(m_CandidateTexts.size());
    m_clCandidateList = {static_cast<UI32>(sizeof(sImeCandidateList)), list.style, count, list.selection,
                         list.pageStart, list.pageSize};
    m_siCandidateCount = static_cast<SI32>(std::min<UI32>(count, INT32_MAX));
    // A page size of 0 would divide by zero below. The list is stored but stays closed, as
    // ClearCandidates has reset the open flag.
    if (list.pageSize == 0) return;
    // Start of the page holding the selection, by integer division: selection 13 with pages of 9
    // gives 9.
    const UI32 pageStart = list.pageSize * (list.selection / list.pageSize);
    m_siCandidatePageStart = static_cast<SI16>(std::min<UI32>(pageStart, INT16_MAX));
    // In these service areas, a page start that differs from the reported one is queued as a
    // request to the input method.
    if (pclClient &&
        pclClient->IsWhereServiceArea(ConstServiceArea_China | ConstServiceArea_Taiwan | ConstServiceArea_QZTChina) &&
        pageStart != list.pageStart)
        context.pageStartRequests.push_back(pageStart);
    if (m_siCandidateCount > 0) {
        m_pCandidateEntries = std::make_unique<sCandidateEntry[]>(static_cast<size_t>(m_siCandidateCount));
        // Entries are indexed by candidate, not by place on the page, and those outside the page
        // stay zeroed. With 20 candidates, start 9 and size 9, entries 9 to 17 are filled and
        // numbered 1 to 9. The 64-bit sum cannot overflow.
        for (SI32 i = m_siCandidatePageStart;
             i < static_cast<SI64>(m_siCandidatePageStart) + list.pageSize && i < m_siCandidateCount; ++i)
            FormatCandidateEntry(i, i - m_siCandidatePageStart, m_CandidateTexts[static_cast<size_t>(i)].c_str());
    }
    m_bCandidateOpen = true;
    ShowCandidateList();
}

void CEditBox::FormatCandidateEntry(SI32 entry, SI32 indexInPage, const char* text) {
    // Entries past the ninth of a page are left zeroed, so the printed number is a single digit
    // from 1 to 9.
    if (!m_pCandidateEntries || entry < 0 || entry >= m_siCandidateCount || indexInPage < 0 || indexInPage > 8) return;
    char formatted[kCandidateTextSize + 16];
    std::snprintf(formatted, sizeof formatted, " %d  ", indexInPage + 1);
    std::string s = formatted;
    s += text ? text : "";
    sCandidateEntry& e = m_pCandidateEntries[static_cast<size_t>(entry)];
    CopyText(e.szText, sizeof e.szText, s.c_str());
    // Measured on the stored copy, so the length matches what fitted into the entry: index 2 with
    // "ab" gives " 3  ab" and 6.
    e.siLength = static_cast<SI32>(std::strlen(e.szText));
}

void CEditBox::ShowCandidateList() {
    CInterfaceMgr* mgr = GetManager();
    if (!mgr || !m_bHasCandidateList) return;
    // The list and the entries are passed by address and remain the box's property; the entry
    // pointer is null when the list has no candidates.
    mgr->SetCandidateWindow(&m_clCandidateList, m_siCandidatePageStart, m_bVerticalCandidates,
                            m_pCandidateEntries.get(), m_siFontHeight, m_siFontWidth, m_siFontWeight,
                            m_szFontName[0] ? m_szFontName : "Tahoma", 0);
}
