/*
 * Tracks which button the mouse is on and moves it between the normal, hovered and pressed states,
 * redrawing on changes. OnMouseMove is what picks the hot button; OnMouseDown and OnMouseUp act on
 * that one alone, so without an earlier move onto a button they return -1.
 */
#include "NLib/NWindowClasses.h"

bool NHotButton::HitTest(SI32 x, SI32 y) const {
    return x >= siX && x < siX + siWidth && y >= siY && y < siY + siHeight;
}

void NHotButton::Redraw() {
    if (!pclWindow) return;
    NDrawContext* dc = pclWindow->GetDrawContext();
    Draw(dc);
    pclWindow->ReleaseDrawContext(dc);
}

SI32 NHotButtonSet::Create(NHotWindow* window, SI32 capacity) {
    m_window = window;
    m_hot = nullptr;
    m_buttons.assign(capacity > 0 ? capacity : 0, nullptr);
    return capacity;
}

// The slots are emptied but kept, so Set works again without another Create.
void NHotButtonSet::Clear() {
    for (auto& b : m_buttons) b = nullptr;
    m_hot = nullptr;
}

bool NHotButtonSet::Set(SI32 index, NHotButton* button) {
    if (m_buttons.empty() || index < 0 || index >= GetCapacity()) return false;
    if (button) {
        button->pclSet = this;
        button->siState = HOTBUTTON_NORMAL;
        button->siIndex = index;
        button->siToggle = 0;
    }
    m_buttons[index] = button;
    return true;
}

NHotButton* NHotButtonSet::Get(SI32 index) const {
    return index >= 0 && index < GetCapacity() ? m_buttons[index] : nullptr;
}

void NHotButtonSet::OnMouseMove(SI32 x, SI32 y) {
    if (m_hot) {
        m_hot->OnMouseMove(x, y);
        // While the mouse stays inside, the state is left alone, so a pressed button still looks
        // pressed as the mouse moves.
        if (m_hot->HitTest(x, y)) {
            ShowHand();
            return;
        }
        m_hot->siState = HOTBUTTON_NORMAL;
        m_hot->Redraw();
        m_hot = nullptr;
    }
    // Where buttons overlap, the lowest index wins, because the search ends at the first hit.
    for (NHotButton* b : m_buttons) {
        if (!b || !b->HitTest(x, y)) continue;
        ShowHand();
        b->OnMouseEnter();
        if (b->siState == HOTBUTTON_NORMAL) {
            b->siState = HOTBUTTON_HOVERED;
            b->Redraw();
            m_hot = b;
        }
        return;
    }
}

SI32 NHotButtonSet::OnMouseDown(SI32 x, SI32 y) {
    if (!m_hot) return -1;
    NHotButton* b = m_hot;
    if (b->HitTest(x, y)) {
        b->OnPress(x, y);
        ShowHand();
        b->siState = HOTBUTTON_PRESSED;
        b->siToggle = !b->siToggle;
        b->Redraw();
        return b->siIndex;
    }
    b->OnRelease(x, y);
    b->siState = HOTBUTTON_NORMAL;
    b->Redraw();
    m_hot = nullptr;
    return -1;
}

SI32 NHotButtonSet::OnMouseUp(SI32 x, SI32 y) {
    if (!m_hot) return -1;
    NHotButton* b = m_hot;
    const bool inside = b->HitTest(x, y);
    b->OnRelease(x, y);
    // Released inside, the button stays hot and can be pressed again without a move; released
    // outside, it is dropped.
    if (inside) {
        ShowHand();
        b->siState = HOTBUTTON_HOVERED;
        b->Redraw();
        return b->siIndex;
    }
    b->siState = HOTBUTTON_NORMAL;
    b->Redraw();
    m_hot = nullptr;
    return -1;
}

SI32 NHotButtonSet::DrawAll(NDrawContext* dc) {
    for (NHotButton* b : m_buttons) {
        if (!b) continue;
        // A button without a window takes the set's here, and Redraw does nothing until it has
        // one.
        if (!b->pclWindow) b->pclWindow = m_window;
        b->Draw(dc);
    }
    return GetCapacity();
}
