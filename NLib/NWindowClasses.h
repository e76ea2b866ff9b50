#pragma once
// Hot-spot buttons on a plain window and the container that tracks the mouse over them. The window
// is reached through a small interface (a drawing context for redraws, the hand cursor), so the
// buttons need no particular window system.
#include <vector>

#include "NLib/NDataTypes.h"

class NDrawContext;  // whatever the window draws with; opaque here

class NHotWindow {
public:
    virtual ~NHotWindow() = default;
    virtual NDrawContext* GetDrawContext() = 0;
    virtual void ReleaseDrawContext(NDrawContext* dc) = 0;
    virtual void ShowHandCursor() = 0;
};

class NHotButtonSet;

enum : SI32 {
    HOTBUTTON_NONE = 0,  // not yet in a set
    HOTBUTTON_NORMAL = 1,
    HOTBUTTON_PRESSED = 2,
    HOTBUTTON_HOVERED = 3,
};

class NHotButton {
public:
    NHotButton() = default;
    NHotButton(SI32 x, SI32 y, SI32 width, SI32 height) : siX(x), siY(y), siWidth(width), siHeight(height) {}
    virtual ~NHotButton() = default;

    // Inside when x lies in [x, x + width) and y in [y, y + height).
    virtual bool HitTest(SI32 x, SI32 y) const;
    virtual void Update() {}
    // Draws the button on its window, when it has one.
    virtual void Redraw();
    virtual void Draw(NDrawContext* dc) { (void)dc; }
    virtual void OnMouseEnter() {}
    virtual void OnMouseMove(SI32 x, SI32 y) { (void)x, (void)y; }
    virtual void OnPress(SI32 x, SI32 y) { (void)x, (void)y; }
    virtual void OnRelease(SI32 x, SI32 y) { (void)x, (void)y; }

    NHotButtonSet* pclSet = nullptr;
    NHotWindow* pclWindow = nullptr;
    SI32 siState = HOTBUTTON_NONE;
    SI32 siIndex = -1;
    SI32 siToggle = 0;  // flips on every press
    SI32 siX = 0;
    SI32 siY = 0;
    SI32 siWidth = 0;
    SI32 siHeight = 0;
};

// Holds button pointers (it does not own the buttons) and the one under the mouse.
class NHotButtonSet {
public:
    SI32 Create(NHotWindow* window, SI32 capacity);
    void Clear();
    bool Set(SI32 index, NHotButton* button);
    NHotButton* Get(SI32 index) const;  // null out of range

    void OnMouseMove(SI32 x, SI32 y);
    // The index of the button pressed or released, or -1.
    SI32 OnMouseDown(SI32 x, SI32 y);
    SI32 OnMouseUp(SI32 x, SI32 y);
    SI32 DrawAll(NDrawContext* dc);

    NHotButton* GetHotButton() const { return m_hot; }
    SI32 GetCapacity() const { return static_cast<SI32>(m_buttons.size()); }

private:
    void ShowHand() {
        if (m_window) m_window->ShowHandCursor();
    }

    std::vector<NHotButton*> m_buttons;
    NHotButton* m_hot = nullptr;
    NHotWindow* m_window = nullptr;
};
