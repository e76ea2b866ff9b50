#pragma once
// The client's dialog table: one slot per dialog index (0 to 388), each empty or owning one dialog,
// and the rows that say what each index builds. cltClient::CreateInterface builds a row's dialog on
// first use and opens it again later; cltClient::DestroyInterface deletes it and empties the slot.
//
// Every row names its dialog class (74 rows name none and build nothing). The classes live in the
// dialog families above the client, which the program root registers (cltDialogClasses::AddFamily);
// a row whose class is not registered builds nothing yet. The client registers only its own: the
// toolkit's message boxes and popup list, and the rows whose class is the dialog base itself.
#include <array>
#include <vector>

#include "NLib/NDataTypes.h"

class CDialogBase;

constexpr SI32 MAX_DIALOG = 389;

// What opens a row only while it holds.
enum class eDialogGate : UI8 {
    None,
    InterfaceSwitch,  // the client settings' interface switch
    OwnCharacter,     // the character table holds the player's character (id 1)
};

// A row's step after Create and the keep flag.
enum class eDialogStep : UI8 {
    None,
    Hide,                // shown hidden at once
    ShowMinimiseButton,  // the letter dialog's minimise button (97)
    SetupSubWindow,      // an extra bag view of the inventory (238 to 240)
};

struct sDialogRow {
    const char* className;  // null: an empty row, asking for it does nothing
    eDialogGate gate;
    eDialogStep step;
    bool whisper;  // a whisper window (139 to 148): built by Create(index), closed by it again
};

// The row of an index; an empty row for any index outside 0 to 388.
const sDialogRow& GetDialogRow(SI32 index);

// How a registered class builds and sets up its dialogs.
struct sDialogClass {
    // A new dialog (not built yet).
    CDialogBase* (*construct)() = nullptr;
    // Whisper windows: in place of CDialogBase::Create, CNPrivateChatDlg::Create(index), which
    // builds a new window and closes a built one.
    void (*createIndexed)(CDialogBase* dialog, SI16 index) = nullptr;
    // The class's operation behind the row's step: CNLetterDlg::ShowMinimiseButton(true) or
    // CNNewInventoryDlg::SetupSubWindow(index).
    void (*setUp)(CDialogBase* dialog, SI16 index) = nullptr;
    // Registered by the stand-ins family in place of the row's own class, until that is built.
    bool standIn = false;
};

// The constructor of a class row: a new dialog of the class.
template <class T>
CDialogBase* Construct() {
    return new T();
}

class cltDialogClasses;
// A dialog family's registration of its classes.
using DialogFamily = void (*)(cltDialogClasses& classes);

// The classes registered for the rows. The first use registers the client's own; the families
// added then register theirs over them, each in the order added.
class cltDialogClasses {
public:
    cltDialogClasses();
    // Outside 0 to 388 nothing; a class without a constructor leaves the row unbuilt.
    void Set(SI32 index, const sDialogClass& cls);
    // Null for an index without a registered class.
    const sDialogClass* Get(SI32 index) const;
    // Registers the family's classes now and on every reset; a family added already is not added
    // twice.
    void AddFamily(DialogFamily family);
    // Takes the family out and resets.
    void RemoveFamily(DialogFamily family);
    // Back to the client's own registrations and those of the families added, in order.
    void ResetToDefaults();

private:
    std::array<sDialogClass, MAX_DIALOG> m_classes;
    std::vector<DialogFamily> m_families;
};
cltDialogClasses& DialogClasses();

// Counts of the row table: rows naming a class, and empty rows.
SI32 CountDialogRows(bool named);
