#pragma once
// What the market and exchange windows share: the typed numbers, the notices by text number, the
// passport and edition tests, and 64-bit products that never overflow.
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

class cltPersonInfo;

namespace worldmarket {

// A whole decimal number of a box; 0 for none, for junk and for one outside 64 bits.
SI64 ReadNumber(const char* text);
// The notice dialog with a title text and a body text filled with the values.
void Notice(SI32 title, SI32 text, std::initializer_list<cltDataTextArg> args = {});
// The person's trade passport: a name and two values above 0.
bool PassportValid(const cltPersonInfo& person);
// Whether the edition refuses to trade the item directly by its information's special marks.
bool EditionRefuses(SI32 itemUnique);
// a x b / c in 128 bits, kept within 64 bits; c of 0 counts as 1.
SI64 MulDiv(SI64 a, SI64 b, SI64 c);
// The value with thousands separators (and the text's unit when given).
void CommaText(SI64 value, char* out, size_t size, SI32 unitText = 0);
// A market page from its layout, or a plain 540 x 420 child frame at (x, y) where there is none.
void BuildPage(CInterfaceFactory& factory, CDialogBase* page, SI16 index, const char* layout, const char* entry,
               DialogCallback callback, CDialogController* parent, SI16 x, SI16 y);
// The holder's control, made from the layout's entry of that name (left empty without one).
template <class Holder>
void MakeControl(CInterfaceFactory& factory, CDialogController* dialog, Holder& holder, SI16 id, const char* name) {
    holder = std::make_unique<typename Holder::element_type>(dialog);
    factory.CreateController(holder.get(), id, name, 0);
}

}  // namespace worldmarket
