/*
 * Gives the game screen's panels their shared building blocks. The lookups start from the client
 * object and give null when a step on the way is missing, so a panel tests one pointer. The
 * builders try the layout file first and fall back to the caller's position and size. The bar code
 * turns a ratio into pixels, then draws 2-pixel pieces in either screen or normal mode.
 */
#include "dialogs/menus/panels/PanelSupport.h"

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "graphics/CGraphics.h"
#include "interface/CDialogController.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace panels {

cltCharClient* OwnChar() {
    cltClient* client = ClientObject();
    // The manager is asked for only once a client exists, and id 1 is checked before its character
    // is fetched.
    cltCharManager* cm = client ? MainManager<cltCharManager>() : nullptr;
    return cm && cm->IsValidCharId(1) ? cm->GetCharClient(1) : nullptr;
}

cltPersonInfo* OwnPerson() {
    cltCharClient* me = OwnChar();
    return me ? me->GetPersonInfo() : nullptr;
}

namespace {
void NoEvents(CDialogController*, SI32, SI32, CControllerObj*) {}
}  // namespace

void CreatePanel(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 id,
                 SI16 x, SI16 y, SI16 width, SI16 height) {
    bool built = false;
    // A layout that fails to load and an entry that isn't found both leave built false, so the
    // plain dialog below is made.
    if (factory.LoadFile(layout) && factory.GetEntry(factory.FindEntry(entry)))
        built = factory.CreateDialog(dialog, id, entry, &NoEvents, false);
    if (!built)
        dialog->CreateDialog(id, DIALOG_KIND_TOP, nullptr, &NoEvents, "", "", 0, false, 9, x, y, width, height, true,
                             true, false, 0);
    dialog->m_bKeepPixels = true;  // drawn every frame, mostly unchanged
}

void CreateControl(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name, SI16 x, SI16 y,
                   SI16 width, SI16 height) {
    if (factory.CreateController(control, id, name, 0)) return;
    // Without a layout entry just these two control types get a fallback; another type is left
    // uncreated.
    if (auto* text = dynamic_cast<CStaticText*>(control))
        text->Create(id, "", "", 0, false, 0, x, y, width, height, width, height);
    else if (auto* image = dynamic_cast<CImageStatic*>(control))
        image->Create(id, "", 0, false, 0, x, y, width, height, width, height);
}

SI32 BarLength(double ratio, SI32 length) {
    const double v = ratio * length;
    // Written as a negation so that a NaN ratio, as from 0/0, also gives 0. Ratio 0.5 of 75 gives
    // 37, and 1.2 of 75 gives 75.
    if (!(v > 0)) return 0;
    return v >= length ? length : static_cast<SI32>(v);
}

namespace {
void Piece(const CSprFile& spr, SI32 x, SI32 y, SI32 frame, bool screen) {
    if (screen)
        g_Graphics.PutSprScreen(&spr, x, y, frame, false);
    else
        g_Graphics.PutSpr(&spr, x, y, frame, false);
}
}  // namespace

void DrawPiecedBar(const CSprFile& spr, SI32 x, SI32 y, SI32 n, SI32 first, SI32 middle, SI32 end, bool screen) {
    if (n <= 0) return;
    if (n <= 2) {
        Piece(spr, x, y, end, screen);
        return;
    }
    Piece(spr, x, y, first, screen);
    SI32 offset = 2;
    // For n = 7 the first piece is at 0, middles at 2 and 4, and the end at 6; for n = 3 there is
    // no middle and the end is at 2.
    for (; offset < n - 2; offset += 2) Piece(spr, x + offset, y, middle, screen);
    Piece(spr, x + offset, y, end, screen);
}

void DrawPlainBar(const CSprFile& spr, SI32 x, SI32 y, SI32 n, SI32 frame, bool screen) {
    // For n = 7 pieces go at 0, 2 and 4; n of 2 or less draws nothing.
    for (SI32 offset = 0; offset < n - 2; offset += 2) Piece(spr, x + offset, y, frame, screen);
}

}  // namespace panels
