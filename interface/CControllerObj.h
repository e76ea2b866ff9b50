#pragma once
// The base of every control of a dialog, the off-screen surface a control renders into, and the
// event codes that controls send to their dialog. A control is a node of its dialog's control list;
// the dialog does not own it (the dialog class deletes its controls in its destructor).
#include <algorithm>
#include <cstdint>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"

class CDialogController;
class CInterfaceMgr;
class CSurface16;
namespace platform {
class TextCanvas;
}

// A position or size cut to the 16 bits that controls and dialogs keep.
inline SI16 ToSI16(SI32 v) { return static_cast<SI16>(std::clamp<SI32>(v, INT16_MIN, INT16_MAX)); }

// Control kinds (CControllerObj::m_siKind).
enum : SI16 {
    CONTROLLER_KIND_STATICTEXT = 3,
    CONTROLLER_KIND_IMAGESTATIC = 4,
    CONTROLLER_KIND_BUTTON = 5,
    CONTROLLER_KIND_EDITBOX = 6,
    CONTROLLER_KIND_LISTBOX = 8,
    CONTROLLER_KIND_LISTVIEW = 9,
    CONTROLLER_KIND_COMBOBOX = 10,
    CONTROLLER_KIND_SCROLLBAR = 11,
    CONTROLLER_KIND_CHECKBOX = 12,
    CONTROLLER_KIND_RADIOBUTTON = 13,
    CONTROLLER_KIND_CHATEDIT = 14,
    CONTROLLER_KIND_TREE = 15,
    CONTROLLER_KIND_OUTLINE = 16,
};

// The events a control reports to its dialog's callback, the only way controls report.
enum : SI32 {
    EVENT_BUTTON_CLICKED = 0,  // also ESC on a closable focus dialog, for control 0
    EVENT_BUTTON_DBCLICKED = 1,
    EVENT_BUTTON_RCLICKED = 2,
    EVENT_COMBOBOX_SELECTION_CHANGED = 3,
    EVENT_COMBOBOX_DROPDOWN = 4,
    EVENT_RADIOBUTTON_CHANGED = 5,
    EVENT_CHECKBOX_CHANGED = 6,
    EVENT_IMAGESTATIC_LBUTTONDOWN = 8,
    EVENT_IMAGESTATIC_LBUTTONDBLCLK = 9,
    EVENT_IMAGESTATIC_LBUTTONUP = 10,
    EVENT_IMAGESTATIC_RBUTTONDOWN = 11,
    EVENT_IMAGESTATIC_RBUTTONUP = 12,
    EVENT_IMAGESTATIC_DRAG = 13,
    EVENT_IMAGESTATIC_MOUSEMOVE = 14,
    EVENT_IMAGESTATIC_WHEEL = 15,
    EVENT_EDITBOX_ENTER = 16,
    EVENT_EDITBOX_CHANGE = 17,
    EVENT_EDITBOX_TAB = 18,
    EVENT_EDITBOX_ARROW_UP = 19,
    EVENT_EDITBOX_ARROW_DOWN = 20,
    EVENT_EDITBOX_PAGE_UP = 21,
    EVENT_EDITBOX_PAGE_DOWN = 22,
    EVENT_LISTBOX_DBCLICKED = 23,
    EVENT_LISTBOX_SELECTION = 24,
    EVENT_LISTBOX_MOUSEOVER = 25,
    EVENT_LISTVIEW_LBUTTONDOWN = 26,
    EVENT_LISTVIEW_LBUTTONUP = 27,
    EVENT_LISTVIEW_RBUTTONDOWN = 28,
    EVENT_LISTVIEW_RBUTTONUP = 29,
    EVENT_TREE_CLICKED = 30,
    EVENT_LISTVIEW_DBCLICKED = 31,
    EVENT_SCROLLBAR_FIRST_ARROW = 32,
    EVENT_SCROLLBAR_SECOND_ARROW = 33,
    EVENT_SCROLLBAR_POSITION = 34,
};

constexpr size_t kInterfaceNameSize = 260;  // file, font and title names: 259 bytes at most
constexpr UI16 kInterfaceColorKey = 0x7111;  // interface surfaces start filled with it
constexpr UI32 kEnabledTextColor = 0x553C32;
constexpr UI32 kDisabledTextColor = 0xA0A0A0;

// An RGB colour as the window system packs it (red in the low byte).
constexpr UI32 InterfaceRGB(UI8 r, UI8 g, UI8 b) {
    return static_cast<UI32>(r) | (static_cast<UI32>(g) << 8) | (static_cast<UI32>(b) << 16);
}

// A keyed 16-bit off-screen surface of a control or a title.
class CControllerSurfaceObj {
public:
    CControllerSurfaceObj();
    ~CControllerSurfaceObj();
    CControllerSurfaceObj(const CControllerSurfaceObj&) = delete;
    CControllerSurfaceObj& operator=(const CControllerSurfaceObj&) = delete;

    // A surface of width x height keyed on 0x7111; false, reported, when it cannot be made. A size
    // of 0 or less makes no surface and reports nothing (nothing would be rendered into it).
    bool Create(SI16 width, SI16 height);
    void Release();

    CSurface16* GetSurface() const { return m_pSurface.get(); }
    SI16 GetWidth() const { return m_siWidth; }
    SI16 GetHeight() const { return m_siHeight; }

private:
    std::unique_ptr<CSurface16> m_pSurface;
    SI16 m_siWidth = 0;
    SI16 m_siHeight = 0;
};

class CControllerObj : public NListNode {
public:
    explicit CControllerObj(CDialogController* parent);
    // Frees the surface and leaves the dialog's list.
    ~CControllerObj() override;

    // ---- Virtual operations, in slot order after the destructor ----
    // x, y: the dialog's absolute position; spare is always 0.
    virtual void Draw(SI16 x, SI16 y, SI16 spare);
    // The rectangular hit test in dialog coordinates: all four edges lie outside; a hidden control
    // is never hit. With the pixel test on and the frame flag off, the image must be opaque there.
    virtual bool IsInside(SI16 x, SI16 y);
    virtual void SetFocus(bool focus);
    // The focus control is offered every message of its dialog here first.
    virtual bool CharProc(UI32 message, uintptr_t* wParam, intptr_t* lParam);
    virtual bool KeyProc(UI32 message, uintptr_t* wParam, intptr_t* lParam);
    // x, y in the dialog's coordinates.
    virtual bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam);
    virtual void OnHotKey();
    // Renders the control into its surface again after a change.
    virtual void Refresh();
    virtual void SetBorder(bool on);
    virtual void SetBackground(bool on);
    virtual const char* GetText();
    // Only the combo box answers: its item of that index.
    virtual void* GetItem(SI16 index);
    virtual void SetText(const char* text);

    // ---- Operations ----
    // Stores the values, makes a new surface of the surface size, and joins the parent's list.
    void Create(SI16 id, SI16 kind, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x,
                SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);
    // Showing refreshes; hiding the dialog's mouse-over control clears the mouse-over.
    void Show(bool show);
    void SetPos(SI16 x, SI16 y);  // then Refresh
    void MoveBy(SI16 dx, SI16 dy);
    void SetRect(SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);  // new surface, Refresh
    void SetSurfaceWidth(SI16 width);  // new surface, Refresh
    // An empty or missing name gives "Tahoma".
    void SetFontName(const char* name);
    // The enabled flag and the text colour (0x553C32 enabled, 0xA0A0A0 disabled), then Refresh.
    void Enable(bool enable);
    // The background box on a canvas over the control's surface: with the border or the background
    // flag, a rectangle from (x, y) to (x + width, y + height) filled with the background colour (5
    // with only the border), outlined one pixel in the border colour when the border flag is set.
    void PaintBox(platform::TextCanvas& canvas, SI32 x, SI32 y, SI32 width, SI32 height) const;

    bool IsShown() const { return m_bShow; }
    bool IsEnabled() const { return m_bEnable; }
    // Shown and enabled.
    bool IsUsable() const { return m_bShow && m_bEnable; }
    CDialogController* GetParent() const { return m_pParent; }
    // The parent's interface manager, else the main object's (null before one exists).
    CInterfaceMgr* GetManager() const;
    CControllerSurfaceObj* GetSurfaceObj() const { return m_pSurface.get(); }
    // The dialog whose list holds this control, null while in none.
    CDialogController* GetListOwner() const { return m_pListOwner; }

    // ---- Fields (dialogs and the control classes set many of them directly) ----
    CDialogController* m_pParent;
    SI16 m_siId = 0;
    SI16 m_siKind = 0;
    UI32 m_uiHotKey = 0;  // virtual key; its release triggers OnHotKey
    bool m_bEnable = true;
    bool m_bShow = true;
    bool m_bFocus = false;
    bool m_bMouseOver = false;
    char m_szImageFile[kInterfaceNameSize] = {};
    SI16 m_siImageFrame = 0;
    bool m_bFrameFlag = true;  // draw sliced; also keeps the hit test rectangular
    SI16 m_siPieces = 9;
    SI16 m_siDrawMode = 0;  // 0 opaque, 1 translucent, 2 screen blend
    SI16 m_siAlphaLevel = 12;
    SI16 m_siX = 0;
    SI16 m_siY = 0;
    SI16 m_siWidth = 0;
    SI16 m_siHeight = 0;
    SI16 m_siSurfaceWidth = 0;
    SI16 m_siSurfaceHeight = 0;
    char m_szFontName[kInterfaceNameSize] = "Tahoma";
    SI16 m_siFontWeight = 400;
    SI16 m_siFontHeight = 13;
    SI16 m_siFontWidth = 0;
    UI32 m_uiTextColor = 0;
    UI32 m_uiTextFormat = 0;
    bool m_bBorder = false;
    UI32 m_uiBorderColor = InterfaceRGB(115, 130, 175);
    bool m_bBackground = false;
    UI32 m_uiBackgroundColor = InterfaceRGB(250, 250, 255);
    bool m_bPixelHitTest = false;

protected:
    // Whether the image frame is opaque at a point of the control (a missing sprite is not).
    bool IsImagePixelOpaque(SI16 x, SI16 y) const;
    // The image at the dialog origin (ox, oy): sliced with the frame flag (a horizontal strip over the
    // surface size), else one frame in the draw mode (mode 2 only where allowed).
    void DrawImage(SI16 ox, SI16 oy, bool allowScreen);
    void MakeSurface();

private:
    friend class CDialogController;
    std::unique_ptr<CControllerSurfaceObj> m_pSurface;
    CDialogController* m_pListOwner = nullptr;
};

// What a combo box offers its dialog: the open list, drawn after every control of the dialog so that
// it covers them (dialog origin ox, oy).
class CComboListDrawer {
public:
    virtual ~CComboListDrawer() = default;
    virtual void DrawComboList(SI16 ox, SI16 oy) = 0;
};

// What a radio button offers its dialog's group operations.
class CRadioGroupMember {
public:
    virtual ~CRadioGroupMember() = default;
    virtual SI32 GetRadioGroup() const = 0;
    // Sets the check state; with notify the button reports its change (event 5).
    virtual void SetCheck(bool checked, bool notify) = 0;
};

// The sprite file a control draws its frames from (its own frame number picks the frame): at most
// 259 characters are kept. A null control or name changes nothing.
void SetControlFileName(CControllerObj* control, const char* fileName);
