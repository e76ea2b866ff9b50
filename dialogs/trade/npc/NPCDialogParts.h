#pragma once
// What the NPC merchants' dialogs share: the client, the player's person record, the frame built from
// a closable layout entry, the list-view cell of an item and the kind numbers by name.
#include <cstddef>
#include <initializer_list>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "client/dialogtable/DialogTable.h"
#include "interface/CDialogController.h"

class cltItem;
class cltPersonInfo;
class CInterfaceFactory;
class CControllerObj;
struct sListViewItem;

namespace npcdialogs {

constexpr SI32 kPlayerCharId = 1;
constexpr SI32 kItemSlots = 80;
constexpr SI32 kFirstInventorySlot = 15;
constexpr SI32 kMaxCount = 10000;
constexpr UI32 kWrapFormat = 16;
constexpr UI32 kButtonFormat = 37;
constexpr SI32 kMoneyUnitText = 611;

// The player's person record (character 1); null without it.
cltPersonInfo* Person();
// The kind number registered under the name; 0 for none.
SI32 KindNumber(const char* name);
// The named sound effect.
void PlaySound(const char* name);

// Builds the dialog from the layout's entry (with its close button); without the file or the entry a
// plain closable frame of the given size.
void BuildFrame(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName, SI16 index,
                DialogCallback callback, SI16 width, SI16 height);
// The cell of an item at a list position: its global image and frame, count, name (the full name with
// the rare-grade suffix when asked) and explanation. False when the item is empty or its image or
// name is unknown.
bool ItemCell(const cltItem& item, SI16 position, bool fullName, sListViewItem* cell);
// Whether the person's slots 15 to 79 differ from the copy byte for byte.
bool InventoryChanged(const cltItem* copy);
// The value with thousands separators and the money unit.
void MoneyText(SI64 value, char* out, size_t size);
// The text of the number filled with the values; empty when it does not take them.
void FormatText(char* out, size_t size, SI32 textNumber, std::initializer_list<cltDataTextArg> args);

// The control shows the item's picture ("GImg/ItemImg<nn>.spr" of its global image, and the frame);
// false, and the picture cleared, when the item has none.
bool ShowItemImage(CControllerObj* control, SI32 unique);
void ClearImage(CControllerObj* control);
// Asks with a yes-and-no message box owned by the dialog.
void AskYesNo(CDialogController* owner, const char* title, const char* text, SI16 msgNumber, const void* data = nullptr,
              SI32 length = 0);

// A class row of the dialog table for a dialog class built with new.
template <class T>
sDialogClass DialogClass() {
    return {&Construct<T>, nullptr, nullptr};
}

}  // namespace npcdialogs
