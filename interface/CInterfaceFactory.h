#pragma once
// Layout files (.ddf): every dialog builds itself from one. A line is one entry, fields separated
// by ',' or ';', each field followed by its separator; field 0 is the kind keyword, field 1 the
// entry's name, then the rectangle, the image and the kind's own values. A dialog keeps a factory on
// the stack in its Create, loads its file, creates itself and its controls from named entries and
// lets the factory go. Main thread only.
#include <cstddef>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CControllerObj;

// Entry kinds, from the keyword of field 0.
enum : SI32 {
    DDF_KIND_NONE = -1,  // an unknown keyword: the entry keeps its fields and creates nothing
    DDF_KIND_DIALOG = 0,
    DDF_KIND_BUTTON = 1,
    DDF_KIND_COMBOBOX = 2,
    DDF_KIND_EDITBOX = 3,
    DDF_KIND_STATICTEXT = 4,
    DDF_KIND_IMAGESTATIC = 5,
    DDF_KIND_LISTBOX = 6,
    DDF_KIND_LISTVIEW = 7,
    DDF_KIND_CHECKBOX = 8,
    DDF_KIND_RADIOBUTTON = 9,
    DDF_KIND_OUTLINE = 10,
    DDF_KIND_CHATEDIT = 11,
};

constexpr SI32 kDdfMaxEntries = 100;       // entries past these are skipped
constexpr size_t kDdfMaxLineLength = 4095;  // longer lines are cut here
constexpr size_t kDdfMaxFieldLength = 127;  // a longer field reads as empty
constexpr SI32 kDdfDefaultPos = 150;        // a dialog at 0 or less on an axis opens here
constexpr SI16 kDdfNoRememberDialogId = 122;  // never opens on a remembered place

// One parsed line. Texts always end with a terminator.
struct sDdfEntry {
    SI32 siKind;
    char szName[32];
    SI32 siX;
    SI32 siY;
    SI32 siWidth;
    SI32 siHeight;
    char szImageFile[256];
    SI32 siSurfaceWidth;
    SI32 siSurfaceHeight;
    bool bFrameFlag;
    SI32 siPieces;
    SI32 siImageFrame;
    SI32 siSpareNumber12;  // fields 12 to 14 are kept and read by nothing
    char szSpareText[32];
    SI32 siSpareNumber14;

    // ---- The kind's own fields, from field 15 on ----
    // The dialog's title (field 15) or a control's caption or text (field 16).
    char szText[64];
    SI32 siKept15;  // the controls' field 15, kept and read by nothing
    // dialog
    bool bDialogSpare;  // 16
    bool bMovable;      // 17
    bool bClosable;     // 18: the close button at (width - 20, 2), and ESC
    // combo box
    SI32 siComboParam;   // 16: handed to the combo box
    SI32 siComboKept17;  // 17, kept
    // edit box
    bool bMultiLine;  // 17
    bool bReadOnly;   // 18
    // list box
    bool bListFlag1;   // 16
    bool bListFlag2;   // 17
    SI32 siRowHeight;  // 18
    bool bHeader;      // 19
    // list view
    bool bViewFlag[3];     // 16 to 18
    SI32 siViewNumber[2];  // 19, 20
    SI32 siViewGrid[6];    // 21 to 26
    // radio button
    SI32 siGroup;  // 17
    // chat view
    SI32 siLineHeight;   // 17
    bool bAutoScroll;    // 18
    SI32 siLeftMargin;   // 19
    SI32 siTopMargin;    // 20
};

// The numbers a layout field gives: like atoi (leading blanks, a sign, digits up to the first other
// character; empty is 0), held within 32 bits.
SI32 DdfNumber(const char* text);
// A caption or text that names a text of the text manager: its number when that is 1 or more, else 0.
SI32 DdfTextNumber(const char* text);

class CInterfaceFactory {
public:
    CInterfaceFactory();
    ~CInterfaceFactory();
    CInterfaceFactory(const CInterfaceFactory&) = delete;
    CInterfaceFactory& operator=(const CInterfaceFactory&) = delete;

    // Appends the entries of a layout file (a game path) to those already read; false when the file
    // cannot be opened. A line ends at CR or LF; text after the last line end is not read.
    bool LoadFile(const char* fileName);
    // The same over bytes in memory.
    void LoadFromMemory(const void* data, size_t size);
    // One entry from one line (cut at 4,095 bytes); nothing once 100 entries are held.
    void ParseLine(const char* line);

    // The first entry of that name in any case of its letters, or -1.
    SI32 FindEntry(const char* name) const;
    SI32 GetEntryIndex(const char* name) const { return FindEntry(name); }
    // The entry of an index (for a dialog to change before creating from it); null out of range.
    sDdfEntry* GetEntry(SI32 index);
    const sDdfEntry* GetEntry(SI32 index) const;
    SI32 GetEntryCount() const { return m_siEntryCount; }

    // A top-level dialog from a dialog entry: on its remembered place when remember is set, the
    // option to remember positions is on, the place fits the screen and the id is not 122; else at
    // the entry's x and y (150 for 0 or less). A title naming a text number shows that text.
    bool CreateDialog(CDialogBase* dialog, SI16 dialogId, const char* name, DialogCallback callback, bool remember);
    // A page of a parent at the entry's own place (relative to the parent), title as written.
    bool CreateChildDialog(CDialogBase* dialog, SI16 dialogId, const char* name, DialogCallback callback,
                           CDialogController* parent);
    // Creates a control from an entry (by name, or by index when name is null). False when there is
    // no such entry, its kind builds no control, or the control is of another class.
    bool CreateController(CControllerObj* control, SI16 controlId, const char* name, SI32 index);
    // The same after allocating the control of the entry's kind with the given parent, handed back
    // through out (the caller owns it; null when nothing was made).
    bool CreateControllerNew(CDialogController* parent, CControllerObj** out, SI16 controlId, const char* name,
                             SI32 index);

private:
    // The entry an index or name names; null when missing, and a name missing is noted as a layout
    // miss (interface/LayoutMisses.h).
    const sDdfEntry* Resolve(const char* name, SI32 index) const;
    void ParseLine(const char* line, size_t length);
    void FeedBytes(const char* bytes, size_t size);

    std::unique_ptr<sDdfEntry[]> m_pEntries;
    SI32 m_siEntryCount = 0;
    // The line being read by LoadFile: at most 4,095 bytes are kept.
    std::unique_ptr<char[]> m_pLine;
    size_t m_lineLength = 0;
    std::string m_lastFile;  // the last file LoadFile was asked for, for the misses
};
