#pragma once
// The read-only multi-line chat view: a store of chat line records, each a speaker's name and a text
// in two colour kinds, shown as "[name] : text" with the newest at the bottom, broken into rows by
// pixel width (a double-byte character and CR LF kept whole), with its own vertical scroll bar that
// follows new lines while auto-scroll is on. In the Chinese edition emoticon codes ("~" and three
// bytes) of one-row lines show as pictures. Rendered once per change into a run-length image that
// every frame blits. It sends no events and takes no focus of its own. Main thread only.
#include <deque>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/CScrollBar.h"
#include "interface/InterfaceDraw.h"

class CSprFile;
namespace platform {
class TextCanvas;
}

constexpr size_t kChatEditNameSize = 30;
constexpr size_t kChatEditTextSize = 256;
constexpr size_t kChatEditDisplaySize = 306;  // "[%s] : %s" of the two fields
constexpr size_t kChatEditPrefixSize = 128;   // "[%s] : "
constexpr SI32 kChatEditMaxEnds = 64;
constexpr SI32 kChatEditMaxRows = 63;  // a record that needs more is stored and never drawn
constexpr SI32 kChatEditEmoticonImage = 188;  // "GIMG\SmallEmo.spr" of the global images
constexpr SI16 kChatEditBarWidth = 18;

// One chat line as the callers fill it (zeroed, name and text copied bounded, colour kinds set) and
// the view keeps a copy of. Not a wire record.
struct sChatEditData {
    SI16 siSize = 0;           // some callers store the record's size; the view does not read it
    UI16 key = 0;              // the line kind: only the line-kind filter reads it
    char szName[kChatEditNameSize] = {};   // the speaker; empty for a line without one
    char szText[kChatEditTextSize] = {};
    SI16 siNameColor = 0;      // colour kinds for GetColorOfKind
    SI16 siTextColor = 0;
    SI16 siLineCount = 0;      // display rows, set by AddLine; -1: cannot be drawn
};

// An emoticon to draw over the rendered text: where, and its frame.
struct sChatEmoticonPlace {
    SI16 x;
    SI16 y;
    SI32 frame;
};

class CChatEdit : public CControllerObj {
public:
    explicit CChatEdit(CDialogController* parent);
    // Clears, then frees the scroll bar, the placements and the store.
    ~CChatEdit() override;

    // Kind 14. With both bar widths -1 the bar is 18 pixels wide at x + w - 19; otherwise barWidth
    // wide at x + w - barWidth - 1 with arrows of (arrowWidth, arrowHeight). The bar (id 1, hidden)
    // runs from y + topMargin, h - 2 x topMargin long, paging by the line height. The text is not used.
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 lineHeight,
                bool autoScroll, SI16 leftMargin, SI16 topMargin, SI16 barWidth, SI16 secondBarWidth, SI16 arrowWidth,
                SI16 arrowHeight);
    // Stores a copy of the record (dropping the oldest first once more than 512 are kept), with its
    // display rows also written into the caller's record; then scrolls or re-renders. Null: nothing.
    void AddLine(sChatEditData* record);
    // Drops the image and every record; the bar hidden, its range 0..0.
    void Clear();
    // Showing re-renders; hiding also hides the bar.
    void Show(bool show);
    // After a change of size: the bar moved and sized to the view, the range the sum of the rows, the
    // bar shown only when they pass its page, and a visible view with auto-scroll on the last page.
    void UpdateScrollBar();
    // Every record's rows counted again for the current size, the bar updated, then rendered.
    void Relayout();
    // 0 (the default) shows every record; above 0 only those whose key equals it. The bar then
    // counts the rows of the shown records (UpdateScrollBar).
    void SetLineKindFilter(SI32 kind);
    SI32 GetLineKindFilter() const { return m_siLineKindFilter; }

    // The row ends of a display text (the last byte of each row) into ends (64 at most); the number
    // of rows, -1 for no text. Measured with the canvas's font against the text width.
    SI32 BreakLines(platform::TextCanvas& canvas, const char* text, SI32 length, SI32* ends) const;

    size_t GetLineCount() const { return m_Lines.size(); }
    // A render asked for is made first (it marks the records it cannot draw): the image and the
    // marks are a cache of the records, so reading them stays const.
    const sChatEditData& GetLine(size_t index) const {
        const_cast<CChatEdit*>(this)->RenderIfAsked();
        return m_Lines[index];
    }
    CScrollBar* GetScrollBar() const { return m_pScrollBar.get(); }
    // The rendered records; a render asked for since the last one is made first.
    const CInterfaceImage& GetTextImage() const {
        const_cast<CChatEdit*>(this)->RenderIfAsked();
        return m_clTextImage;
    }
    SI16 GetTextWidth() const { return m_siTextWidth; }
    const CSprFile* GetEmoticonSpr() const { return m_pEmoticonSpr; }

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Asks for a render of the records that fit, newest at the bottom; nothing while hidden or
    // disabled. The render is made once, at the next draw or read of the image, however many lines
    // came in between.
    void Refresh() override;

    // ---- Fields ----
    UI16 m_uiMaxLines = 512;
    SI16 m_siLineHeight = 14;
    bool m_bAutoScroll = true;
    SI16 m_siLeftMargin = 0;
    SI16 m_siTopMargin = 0;

private:
    bool IsShownRecord(const sChatEditData& record) const;
    SI32 TotalRows() const;
    // The record's display text into out; its length.
    static SI32 DisplayText(const sChatEditData& record, char (&out)[kChatEditDisplaySize]);
    // The display rows of a record, as BreakLines counts them.
    SI16 CountRows(platform::TextCanvas& canvas, const sChatEditData& record) const;
    // Whether the whole text is at least the text width wide.
    bool IsWiderThanText(platform::TextCanvas& canvas, const char* text, SI32 length) const;
    std::unique_ptr<platform::TextFont> MakeFont() const;
    // The name's prefix at (x, y) when there is a name; its width.
    SI32 DrawPrefix(platform::TextCanvas& canvas, SI32 x, SI32 y, const sChatEditData& record);
    // The text of a one-row record from x (emoticons in the Chinese edition); true when one was placed.
    bool DrawRowText(platform::TextCanvas& canvas, SI32 x, SI32 y, const sChatEditData& record);
    bool DrawRecordRow(platform::TextCanvas& canvas, SI32 x, SI32 y, const sChatEditData& record);
    void DrawRecordRows(platform::TextCanvas& canvas, SI32 x, SI32 y, sChatEditData& record);
    void RenderIfAsked();
    // The asked render made now when a stored record has more rows than a render draws: the render
    // marks it, and the rows it then no longer counts change the bar.
    void RenderBeforeCounting();

    CInterfaceImage m_clTextImage;
    std::deque<sChatEditData> m_Lines;
    std::unique_ptr<CScrollBar> m_pScrollBar;
    SI16 m_siTextWidth = 0;
    std::vector<sChatEmoticonPlace> m_Emoticons;
    const CSprFile* m_pEmoticonSpr = nullptr;
    SI32 m_siLineKindFilter = 0;
    bool m_bRenderAsked = false;
};
