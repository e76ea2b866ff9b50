#pragma once
// The control classes that layout entries and CreateControllerByKind build: one row per class with
// its entry kind, its class number, and how to allocate one and create it from an entry. A control
// class joins the factory by adding its row in ControllerKinds.cpp; until then entries of its kind
// and its class number build nothing.
#include <array>
#include <cstddef>

#include "NLib/NDataTypes.h"

class CControllerObj;
class CDialogController;
struct sDdfEntry;

struct sControllerClass {
    SI32 siEntryKind;        // DDF_KIND_
    SI32 siClassNumber;      // CreateControllerByKind's number
    CControllerObj* (*Allocate)(CDialogController* parent);
    // Creates the control from the entry; false, and nothing done, when it is of another class.
    bool (*Create)(CControllerObj* control, SI16 id, const sDdfEntry& entry);
};

// The row of an entry kind or of a class number; null when no class is registered for it.
const sControllerClass* FindControllerClassByKind(SI32 entryKind);
const sControllerClass* FindControllerClassByNumber(SI32 classNumber);

// The image values every Create takes after its leading arguments, held in the controls' 16 bits.
struct sDdfImageArgs {
    const char* pszFile;
    SI16 siFrame;
    bool bFrameFlag;
    SI16 siPieces;
    SI16 siX;
    SI16 siY;
    SI16 siWidth;
    SI16 siHeight;
    SI16 siSurfaceWidth;
    SI16 siSurfaceHeight;
};
sDdfImageArgs DdfImageArgs(const sDdfEntry& entry);

// The list view's values in the order its Create takes them after the image values: the grid
// numbers (fields 21 to 26), the three flags (16 to 18) and the two numbers (19, 20).
std::array<SI32, 11> DdfListViewArgs(const sDdfEntry& entry);
// The chat view's values after the image values: line height (17), auto-scroll (18), left and top
// margins (19, 20), both bar widths -1, arrow width and height 0.
std::array<SI32, 8> DdfChatEditArgs(const sDdfEntry& entry);

// Static texts, check boxes and radio buttons whose text names a text number show it centred on
// one line in the Japanese edition and left-aligned on one line in the others.
UI32 DdfTextNumberFormat();
