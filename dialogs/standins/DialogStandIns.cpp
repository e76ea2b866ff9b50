#include "dialogs/standins/DialogStandIns.h"

#include <cstring>
#include <utility>

#include "client/dialogtable/DialogTable.h"
#include "graphics/CGraphics.h"
#include "dialogs/standins/WorldDialogStandIns.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CInterfaceFactory.h"

namespace {

// Stand-ins open in a grid by index, so that several shown at once stay apart, the whole grid
// inside the smallest screen's view ((80, 40) to (880, 640)).
constexpr SI16 kStandInX = 100;
constexpr SI16 kStandInY = 100;
constexpr SI16 kGridColumns = 3;
constexpr SI16 kGridRows = 4;
constexpr SI16 kGridWidth = 220;
constexpr SI16 kGridHeight = 120;
constexpr SI16 kTitleHeight = 20;

// A stand-in is opened by the player and closed by its close button (ESC clicks it too).
void CloseOnItsButton(CDialogController* dialog, SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0 && dialog) dialog->DeleteDialog();
}

}  // namespace

void RegisterStandInDialogs(cltDialogClasses& table) {
    cltStandInClasses classes(table);
    // the dialogs the clicks on the world open and talk to, the notify box among them
    RegisterWorldDialogClasses(classes);
}

// ---- cltStandInClasses ----

void cltStandInClasses::Set(SI32 index, sDialogClass cls) {
    cls.standIn = true;
    m_classes.Set(index, cls);
}

// ---- cltStandInDlg ----

cltStandInDlg::cltStandInDlg(SI16 index, SI16 width, SI16 height)
    : m_siIndex(index), m_siStandInWidth(width), m_siStandInHeight(height) {}

void cltStandInDlg::Create() {
    // asked for again, a panel built hidden opens
    if (!m_bCreated) Build(m_siIndex);
    else Show(true);
}

void cltStandInDlg::Build(SI16 id) {
    const char* name = GetDialogRow(m_siIndex).className;
    const SI16 x = static_cast<SI16>(kStandInX + m_siIndex % kGridColumns * kGridWidth);
    const SI16 y = static_cast<SI16>(kStandInY + m_siIndex / kGridColumns % kGridRows * kGridHeight);
    CreateDialog(id, DIALOG_KIND_TOP, nullptr, &CloseOnItsButton, name ? name : "", "", 0, true, 9, x, y,
                 m_siStandInWidth, m_siStandInHeight, true, true, true, 0);
}

void cltStandInDlg::DrawBack(SI16 x, SI16 y) {
    // a plain panel under the title, so that the stand-in is seen
    CGraphicsDevice& device = g_Graphics.Device();
    const SI32 left = x + m_siX, top = y + m_siY + kTitleHeight;
    const SI32 right = left + m_siWidth - 1, bottom = y + m_siY + m_siHeight - 1;
    if (bottom <= top) return;
    device.FillBox(left, top, right, bottom, device.MakeRGB(40, 48, 72));
    device.DrawBox(left, top, right, bottom, device.MakeRGB(115, 130, 175));
}
