#include "interface/ControllerKinds.h"

#include <algorithm>
#include <cstdint>

#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/CTree.h"

namespace {

// The row of a class that no layout entry builds (only CreateControllerByKind makes one).
constexpr SI32 kNoEntryKind = -2;


template <class T>
CControllerObj* Allocate(CDialogController* parent) {
    return new T(parent);
}

// A text that names a text number becomes that text of the text manager in the given format.
void ReplaceTextNumber(CStaticText& control, const char* text, UI32 format) {
    if (const SI32 number = DdfTextNumber(text)) control.SetText(GetTxtFromMgr(number), static_cast<SI32>(format));
}

bool CreateButton(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* button = dynamic_cast<CButton*>(control);
    if (!button) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    button->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                   a.siSurfaceWidth, a.siSurfaceHeight);
    ReplaceTextNumber(*button, e.szText, BUTTON_FORMAT);
    return true;
}

bool CreateStaticText(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* text = dynamic_cast<CStaticText*>(control);
    if (!text) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    text->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                 a.siSurfaceWidth, a.siSurfaceHeight);
    ReplaceTextNumber(*text, e.szText, DdfTextNumberFormat());
    return true;
}

bool CreateComboBox(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    // the list height from the entry, 14 pixels more of surface, a top margin of 1
    combo->Create(id, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                  a.siSurfaceWidth, a.siSurfaceHeight, ToSI16(e.siComboParam), 14, 1);
    return true;
}

// No layout entry makes a tree.
bool CreateNothing(CControllerObj*, SI16, const sDdfEntry&) { return false; }

bool CreateImageStatic(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* image = dynamic_cast<CImageStatic*>(control);
    if (!image) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    image->Create(id, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                  a.siSurfaceWidth, a.siSurfaceHeight);
    return true;
}

bool CreateCheckBox(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* box = dynamic_cast<CCheckBox*>(control);
    if (!box) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    box->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                a.siSurfaceWidth, a.siSurfaceHeight);
    ReplaceTextNumber(*box, e.szText, DdfTextNumberFormat());
    return true;
}

bool CreateRadioButton(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* radio = dynamic_cast<CRadioButton*>(control);
    if (!radio) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    radio->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                  a.siSurfaceWidth, a.siSurfaceHeight, e.siGroup);
    ReplaceTextNumber(*radio, e.szText, DdfTextNumberFormat());
    return true;
}

bool CreateOutLine(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* outline = dynamic_cast<COutLine*>(control);
    if (!outline) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    outline->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth,
                    a.siHeight, a.siSurfaceWidth, a.siSurfaceHeight);
    return true;
}

bool CreateEditBox(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* box = dynamic_cast<CEditBox*>(control);
    if (!box) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    box->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                a.siSurfaceWidth, a.siSurfaceHeight, e.bMultiLine, e.bReadOnly, 14, 256, 0, 3, 3, false);
    return true;
}

bool CreateListBox(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* list = dynamic_cast<CListBox*>(control);
    if (!list) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    // grid lines on, no cell tooltips, no row gap
    list->Create(id, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                 a.siSurfaceWidth, a.siSurfaceHeight, e.bListFlag1, e.bListFlag2, e.bHeader, true,
                 ToSI16(e.siRowHeight), false, 0);
    return true;
}

bool CreateListView(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* view = dynamic_cast<CListView*>(control);
    if (!view) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    const std::array<SI32, 11> v = DdfListViewArgs(e);
    view->Create(id, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                 a.siSurfaceWidth, a.siSurfaceHeight, ToSI16(v[0]), ToSI16(v[1]), ToSI16(v[2]), ToSI16(v[3]),
                 ToSI16(v[4]), ToSI16(v[5]), v[6] != 0, v[7] != 0, v[8] != 0, v[9], v[10]);
    return true;
}

bool CreateChatEdit(CControllerObj* control, SI16 id, const sDdfEntry& e) {
    auto* view = dynamic_cast<CChatEdit*>(control);
    if (!view) return false;
    const sDdfImageArgs a = DdfImageArgs(e);
    const std::array<SI32, 8> v = DdfChatEditArgs(e);
    view->Create(id, e.szText, a.pszFile, a.siFrame, a.bFrameFlag, a.siPieces, a.siX, a.siY, a.siWidth, a.siHeight,
                 a.siSurfaceWidth, a.siSurfaceHeight, ToSI16(v[0]), v[1] != 0, ToSI16(v[2]), ToSI16(v[3]),
                 ToSI16(v[4]), ToSI16(v[5]), ToSI16(v[6]), ToSI16(v[7]));
    return true;
}

// One row per control class. Class numbers: 0 button, 1 static text, 2 combo box, 3 image static,
// 4 tree, 5 outline, 6 list view, 7 radio button, 8 list box, 9 chat view, 10 check box, 11 edit box.
const sControllerClass kControllerClasses[] = {
    {DDF_KIND_BUTTON, 0, &Allocate<CButton>, &CreateButton},
    {DDF_KIND_STATICTEXT, 1, &Allocate<CStaticText>, &CreateStaticText},
    {DDF_KIND_COMBOBOX, 2, &Allocate<CComboBox>, &CreateComboBox},
    {DDF_KIND_IMAGESTATIC, 3, &Allocate<CImageStatic>, &CreateImageStatic},
    {kNoEntryKind, 4, &Allocate<CTree>, &CreateNothing},
    {DDF_KIND_OUTLINE, 5, &Allocate<COutLine>, &CreateOutLine},
    {DDF_KIND_LISTVIEW, 6, &Allocate<CListView>, &CreateListView},
    {DDF_KIND_RADIOBUTTON, 7, &Allocate<CRadioButton>, &CreateRadioButton},
    {DDF_KIND_LISTBOX, 8, &Allocate<CListBox>, &CreateListBox},
    {DDF_KIND_CHATEDIT, 9, &Allocate<CChatEdit>, &CreateChatEdit},
    {DDF_KIND_CHECKBOX, 10, &Allocate<CCheckBox>, &CreateCheckBox},
    {DDF_KIND_EDITBOX, 11, &Allocate<CEditBox>, &CreateEditBox},
};

}  // namespace

const sControllerClass* FindControllerClassByKind(SI32 entryKind) {
    if (entryKind < 0) return nullptr;  // an unknown keyword, or a class without entries
    for (const sControllerClass& c : kControllerClasses)
        if (c.siEntryKind == entryKind) return &c;
    return nullptr;
}

const sControllerClass* FindControllerClassByNumber(SI32 classNumber) {
    for (const sControllerClass& c : kControllerClasses)
        if (c.siClassNumber == classNumber) return &c;
    return nullptr;
}

sDdfImageArgs DdfImageArgs(const sDdfEntry& e) {
    return {e.szImageFile,    ToSI16(e.siImageFrame), e.bFrameFlag,         ToSI16(e.siPieces),
            ToSI16(e.siX),    ToSI16(e.siY),          ToSI16(e.siWidth),    ToSI16(e.siHeight),
            ToSI16(e.siSurfaceWidth), ToSI16(e.siSurfaceHeight)};
}

std::array<SI32, 11> DdfListViewArgs(const sDdfEntry& e) {
    return {e.siViewGrid[0], e.siViewGrid[1], e.siViewGrid[2], e.siViewGrid[3],   e.siViewGrid[4],  e.siViewGrid[5],
            e.bViewFlag[0],  e.bViewFlag[1],  e.bViewFlag[2],  e.siViewNumber[0], e.siViewNumber[1]};
}

std::array<SI32, 8> DdfChatEditArgs(const sDdfEntry& e) {
    return {e.siLineHeight, e.bAutoScroll, e.siLeftMargin, e.siTopMargin, -1, -1, 0, 0};
}

UI32 DdfTextNumberFormat() {
    const bool japan = pclClient && pclClient->uiServiceArea == ConstServiceArea_Japan;
    return japan ? 37u : 36u;
}
