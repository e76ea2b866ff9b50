#pragma once
// Two-state boxes with a caption: the check box, and the radio button, which belongs to a numbered
// group in which one is meant to be checked. Both draw the fixed 12 x 12 sheet, not their own image,
// and keep the button's caption, enabling, tooltip and keys (Enter, Space and the hot key click
// without changing the state).
#include "NLib/NDataTypes.h"
#include "interface/CButton.h"

constexpr char kCheckBoxSheet[] = "NInterface/Common/Common_12X12_00_000.Spr";
constexpr SI16 kCheckBoxSize = 12;  // the box, left of the caption

class CCheckBox : public CButton {
public:
    explicit CCheckBox(CDialogController* parent);
    ~CCheckBox() override;

    // Kind 12 and 12 pixels narrower (the box), then the caption centred on one line.
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight);
    // Stores the state; with notify, event 6 for kind 12 and event 5 for kind 13 (callers pass their
    // own kind).
    void SetCheck(bool checked, SI16 kind, bool notify);
    // The state without any event.
    void SetChecked(bool checked) { m_bChecked = checked; }
    bool IsChecked() const { return m_bChecked; }

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;

    bool m_bChecked = false;

protected:
    void DrawBox(SI16 ox, SI16 oy, SI16 boxFrame, SI16 markFrame);
    // A press inside (no capture) and the focus; true when it was one.
    bool Press(UI32 message, SI16 x, SI16 y);
};

class CRadioButton : public CCheckBox, public CRadioGroupMember {
public:
    explicit CRadioButton(CDialogController* parent);
    ~CRadioButton() override;

    // Kind 13, 12 pixels narrower, in a group, then the caption centred on one line.
    void Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI32 group);
    // Checks this button and clears the others of its group in the dialog, all without events.
    void Select();

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;

    // The dialog's group operations.
    SI32 GetRadioGroup() const override { return m_siGroup; }
    void SetCheck(bool checked, bool notify) override { CCheckBox::SetCheck(checked, m_siKind, notify); }
    using CCheckBox::SetCheck;

    SI32 m_siGroup = -1;
};
