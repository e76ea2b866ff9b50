#pragma once
// The text-entry control (kind 6): single-line inputs and multi-line text areas, editable or
// read-only. The text is code-page bytes in a buffer of fixed capacity; a double-byte character and
// the CR LF pair are always one unit. It is broken into display lines by pixel width, and the visible
// lines are rendered once per change into the control's surface and kept as a run-length image; a
// frame only blits it and the selection, the caret and the input method's strings. The input
// method's composition and candidate page belong to the box too (CEditBoxIme.cpp). The box reports
// to its dialog with events 16 to 22. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceDraw.h"
#include "platform/InputMethod.h"

class CEditBoxScrollBar;
class CScrollBar;

// Style flags.
enum : UI16 {
    EDITBOX_STYLE_DIGITS = 1,
    EDITBOX_STYLE_PASSWORD = 2,
    EDITBOX_STYLE_TAGS = 4,
};

constexpr UI32 EDITBOX_FORMAT = 32;  // one line
constexpr SI16 kEditBoxBarWidth = 18;
constexpr char kEditBoxCaretFile[] = "NInterface/Common/Common_4X14_00_000.SPR";
constexpr char kEditBoxSelectFile[] = "NInterface/Common/Common_4X14_00_103.Spr";
constexpr char kEditBoxImeBoxFile[] = "NInterface/Common/Common_16X15_00_109.Spr";
constexpr char kEditBoxClauseFile[] = "NInterface/Common/Common_2X14_00_000.Spr";
constexpr size_t kEditBoxImeTextSize = 260;
constexpr SI16 kEditBoxImeImageHeight = 14;

// A display line: both ends inclusive text positions.
struct sEditLineInfo {
    SI32 siLineStart;
    SI32 siLineEnd;
    bool operator==(const sEditLineInfo& o) const = default;
};

struct sEditPoint {
    SI32 x = 0;
    SI32 y = 0;
};

// A rectangle in the box's own pixels (x, y from its top-left corner).
struct sEditRect {
    SI32 x;
    SI32 y;
    SI32 width;
    SI32 height;
    bool operator==(const sEditRect& o) const = default;
};

class CEditBox : public CControllerObj {
public:
    explicit CEditBox(CDialogController* parent);
    ~CEditBox() override;

    // The flags, a zeroed buffer of the capacity, the text area, kind 6, and the hidden scroll bar
    // (id 1, 18 pixels wide at x + width - 19, the box's line height). The box starts empty: a text
    // given here is not shown.
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x,
                SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, bool multiLine, bool readOnly,
                SI16 lineHeight = 14, SI32 capacity = 256, UI16 style = 0, SI16 leftMargin = 3, SI16 topMargin = 3,
                bool autoScroll = false);

    // ---- Virtual operations ----
    void Draw(SI16 x, SI16 y, SI16 spare) override;
    // Losing the focus resets the selection and the input method's strings; gaining it starts text
    // input at the caret.
    void SetFocus(bool focus) override;
    // Characters, clipboard commands and input-method messages.
    bool CharProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) override;
    bool KeyProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Resets the selection and the input method's strings and renders the text image (visible and
    // enabled boxes only).
    void Refresh() override;
    // The buffer itself.
    const char* GetText() override;
    // Nothing for null or the current text; else the box starts over with it (a buffer too small
    // grows to the text's length + 50). The digits-only rule applies.
    void SetText(const char* text) override;
    void SetText(const char* text, UI32 color);

    // ---- Operations ----
    // Empties the box: buffer zeroed (nothing typed outlives it), no lines, caret 0, no selection,
    // scroll range 0..1 with the bar hidden, no text image.
    void Clear();
    void ClearText() { Clear(); }
    // For a size above 0: empties the box and gives it a zeroed buffer of that many bytes, which
    // becomes its capacity (size - 1 characters and the terminator). Other sizes change nothing.
    void SetBufferSize(SI32 size);
    // The base show; hiding also hides the scroll bar, showing renders.
    void Show(bool show);
    // Null clears the tooltip; a text is kept (259 bytes).
    void SetToolTip(const char* text);
    void SetSendTab(bool on) { m_bSendTab = on; }
    void SetAutoScroll(bool on) { m_bAutoScroll = on; }
    void SetDrawScrollBar(bool on) { m_bDrawScrollBar = on; }
    void SetReadOnly(bool on) { m_bReadOnly = on; }
    void SetLineHeight(SI16 pixels) { m_siLineHeight = pixels; }
    void SetDigitsOnly(bool on) { SetStyle(EDITBOX_STYLE_DIGITS, on); }
    void SetPassword(bool on) { SetStyle(EDITBOX_STYLE_PASSWORD, on); }
    void SetTextTags(bool on) { SetStyle(EDITBOX_STYLE_TAGS, on); }
    // The display line holding a position: the first whose end is at or past it, else the last; -1
    // without lines.
    SI32 LineIndexOfPos(SI32 position) const;

    // Inserts at a position (always the caret); false, and nothing changed, for a null or empty text,
    // one that would reach the capacity or, in a digits-only box, one with a byte other than a digit.
    // TAB bytes become spaces.
    bool InsertText(SI32 position, const char* text);
    // Deletes count bytes at a position (cut to the text); nothing in a read-only box.
    void DeleteText(SI32 position, SI32 count);
    bool DeleteSelection();
    // Moves by one unit (a double-byte character or CR LF).
    SI32 NextCharPos(SI32 position) const;
    SI32 PrevCharPos(SI32 position) const;
    // The text position under a point of the box (-1 for none), and the pixel point of a position.
    SI32 PosFromXY(SI32 x, SI32 y);
    bool GetXYFromPos(SI32 position, sEditPoint* point);

    // ---- State ----
    SI32 GetLength() const { return m_siLength; }
    SI32 GetCapacity() const { return m_siCapacity; }
    SI32 GetCaret() const { return m_siCaret; }
    // Moves the caret to a position (cut to the text) and shows it there.
    void SetCaret(SI32 position);
    SI16 GetCaretX() const { return m_siCaretX; }
    SI16 GetCaretY() const { return m_siCaretY; }
    SI32 GetSelStart() const { return m_siSelStart; }
    SI32 GetSelEnd() const { return m_siSelEnd; }
    bool HasSelection() const { return m_siSelStart >= 0 && m_siSelEnd >= 0 && m_siSelStart != m_siSelEnd; }
    bool IsMouseSelecting() const { return m_bMouseSelecting; }
    const std::vector<sEditLineInfo>& GetLines() const { return m_LineInfoList; }
    CScrollBar* GetScrollBar() const;
    const CInterfaceImage& GetTextImage() const { return m_clTextImage; }
    SI16 GetTextAreaWidth() const { return m_siTextAreaWidth; }
    SI16 GetTextAreaHeight() const { return m_siTextAreaHeight; }
    SI16 GetPasswordTextWidth() const { return m_siPasswordTextWidth; }
    SI16 GetAsteriskWidth() const { return m_siAsteriskWidth; }
    bool IsMultiLine() const { return m_bMultiLine; }
    bool IsReadOnly() const { return m_bReadOnly; }
    UI16 GetStyle() const { return m_uiStyle; }
    bool HasToolTip() const { return m_bToolTip; }
    // The highlight blocks of the selection as Draw lays them out (before the cut to whole tiles).
    std::vector<sEditRect> GetSelectionBlocks() const;
    const sEditPoint& GetSelStartPoint() const { return m_ptSelStart; }
    const sEditPoint& GetSelEndPoint() const { return m_ptSelEnd; }

    // ---- The input method (CEditBoxIme.cpp) ----
    const char* GetComposition() const { return m_szComposition; }
    SI16 GetCompositionLength() const { return m_siCompositionLength; }
    const CInterfaceImage& GetCompositionImage() const { return m_clCompositionImage; }
    SI16 GetCompositionWidth() const { return m_siCompositionWidth; }
    SI32 GetClauseStart() const { return m_siClauseStart; }
    SI32 GetClauseEnd() const { return m_siClauseEnd; }
    SI32 GetClauseX() const { return m_siClauseX; }
    bool IsCandidateOpen() const { return m_bCandidateOpen; }
    SI32 GetCandidateCount() const { return m_siCandidateCount; }
    SI16 GetCandidatePageStart() const { return m_siCandidatePageStart; }
    const sCandidateEntry* GetCandidateEntries() const { return m_pCandidateEntries.get(); }
    bool IsVerticalCandidates() const { return m_bVerticalCandidates; }
    // Keyboard layout changes decide the candidate list's direction; the layout follows the edition.
    void CheckInputLocale();
    // No input method of the platform is one of the known Chinese ones: always 0.
    static UI32 GetImeId();
    // " %d  %s" with index + 1 into entry `index` (page indexes 0 to 8 only).
    void FormatCandidateEntry(SI32 entry, SI32 indexInPage, const char* text);
    // Process-wide: the keyboard layout last seen (tests start from none).
    static void ResetInputLocale();

private:
    void SetStyle(UI16 flag, bool on);
    bool IsPassword() const { return (m_uiStyle & EDITBOX_STYLE_PASSWORD) != 0; }
    bool IsTagged() const { return (m_uiStyle & EDITBOX_STYLE_TAGS) != 0; }
    bool IsTwoByteUnitAt(SI32 position) const;
    // Appends the lines of the text from a position.
    void LayoutLines(SI32 from);
    // After every change: the lines from the one before the changed one, the scroll range, a new
    // image, the caret point; the input method's state is cleared.
    void RelayoutFrom(SI32 position);
    void UpdateCaretXY();
    void UpdateSelectionPoints();
    void ResetSelection();
    // The unit before the caret, deleted by Backspace.
    void Backspace();
    // A typed character (CR is inserted as CR LF).
    void TypeCharacter(const char* bytes);
    bool Copy();
    void Paste();
    // Shift moves: the selection end at the caret follows it.
    void ShiftMove(SI32 oldCaret);
    SI32 Anchor(SI32 oldCaret) const;
    void RenderText(CSurface16& surface);
    // The caret's rectangle in the main window's client coordinates.
    platform::TextInputRect CaretInputRect() const;
    // The dialog's absolute position (its parent's added for a child).
    sEditPoint DialogOrigin() const;

    // The input method (CEditBoxIme.cpp).
    bool ImeProc(UI32 message, uintptr_t* wParam, intptr_t* lParam);
    void OnComposition(intptr_t flags);
    void OnCandidateNotify(uintptr_t notification);
    void ShowCandidateList();
    void RenderComposition();
    void DrawIme(SI16 ox, SI16 oy);
    void PlaceCompositionWindow();
    void PlaceCandidateWindow();
    void ClearComposition();
    void ClearCandidates();
    void ClearImeState();

    std::unique_ptr<char[]> m_strText;
    // the input method
    char m_szComposition[kEditBoxImeTextSize] = {};
    SI16 m_siCompositionLength = 0;
    CInterfaceImage m_clCompositionImage;
    SI16 m_siCompositionWidth = 0;
    SI16 m_siCompositionHeight = 0;
    bool m_bHasCandidateList = false;
    sImeCandidateList m_clCandidateList = {};
    std::vector<std::string> m_CandidateTexts;
    bool m_bCandidateOpen = false;
    std::unique_ptr<sCandidateEntry[]> m_pCandidateEntries;
    SI32 m_siCandidateCount = 0;
    SI16 m_siCandidatePageStart = 0;
    bool m_bVerticalCandidates = false;
    SI32 m_siClauseStart = 0;
    SI32 m_siClauseEnd = 0;
    SI32 m_siClauseX = 0;
    // the text
    CInterfaceImage m_clTextImage;
    std::vector<sEditLineInfo> m_LineInfoList;
    bool m_bMultiLine = false;
    bool m_bReadOnly = true;
    UI16 m_uiStyle = 0;
    SI16 m_siPasswordTextWidth = 0;
    SI16 m_siAsteriskWidth = 0;
    SI16 m_siLineHeight = 14;
    SI32 m_siCapacity = 0;
    SI32 m_siLength = 0;
    SI32 m_siCaret = 0;
    bool m_bSendTab = false;
    std::unique_ptr<CEditBoxScrollBar> m_pScrollBar;
    bool m_bAutoScroll = false;
    SI16 m_siTextAreaWidth = 0;
    SI16 m_siTextAreaHeight = 0;
    SI16 m_siLeftMargin = 0;
    SI16 m_siTopMargin = 0;
    SI16 m_siCaretX = 0;
    SI16 m_siCaretY = 0;
    // positions are kept in 32 bits: a text set into a read-only pane may pass 32,767 bytes
    SI32 m_siSelStart = -1;
    SI32 m_siSelEnd = -1;
    bool m_bMouseSelecting = false;
    char m_szSelectFile[kInterfaceNameSize] = {};
    SI16 m_siSelectFrame = 3;
    SI16 m_siSelectPieces = 3;
    SI16 m_siSelectLevel = 8;
    sEditPoint m_ptSelStart;
    sEditPoint m_ptSelEnd;
    bool m_bDrawScrollBar = true;
    bool m_bToolTip = false;
    std::unique_ptr<char[]> m_pToolTipText;
};
