#pragma once
// What the personal shop's make page and the make shop window share: the list of items the player
// can make, the four numbers of a make offer, the offer in the shop record's first entry and its
// message; and the one Create step of the make shop and the beginners' NPC windows.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CComboBox;
class CInterfaceFactory;
class cltCommonLogic;
class cltItemManager;
class cltPersonInfo;
class cltItem;
struct sPersonShopData;
struct sPersonalShopTradeMsg;

namespace makeoffer {

// A row of the makeable list: the item and how many the player can make, kept beside the row's text.
struct sMakeable {
    SI32 siUnique;
    SI32 siCount;
};

// The combo's rows from the makeable list of the player's 64 inventory slots from slot 15: text 2246
// (name, count), the row's data word its index in rows.
void FillMakeableList(CComboBox* combo, std::vector<sMakeable>& rows, cltCommonLogic* client, cltPersonInfo* person,
                      cltItemManager* items);
// The selected row's entry; false without a selection or for a row outside the list.
bool SelectedMakeable(const CComboBox* combo, const std::vector<sMakeable>& rows, sMakeable& out);

// The offer's count, price, hand and skill points, each read as a 64-bit number.
struct sMakeOffer {
    SI64 siCount;
    SI64 siPrice;
    SI64 siHand;
    SI64 siSkill;
};
// False when any of the four texts is missing or empty.
bool ReadMakeOffer(const char* count, const char* price, const char* hand, const char* skill, sMakeOffer& out);
// The offer as the record's first entry, its hand and skill points beside it.
void StoreMakeOffer(sPersonShopData& shop, SI32 unique, const sMakeOffer& offer);
// The offer's message: the template of text number text with the item's full name and the numbers.
std::string MakeOfferMessage(SI32 text, const char* fullName, const sMakeOffer& offer);

// A visitor's trade with a shop: the item at the count traded, the price per piece, the values 0.
sPersonalShopTradeMsg ShopTrade(SI32 ownerCharId, SI32 mode, SI32 ownerPersonId, const cltItem& item, SI64 count,
                                SI64 price);
// An order of the offer (entry 0) at the count, its hand and skill points beside.
sPersonalShopTradeMsg MakeOrder(const sPersonShopData& shop, SI32 ownerCharId, SI32 mode, SI32 ownerPersonId,
                                SI64 count);

// The dialog from its layout entry, or a plain top-level dialog of that size when the layout cannot
// be read.
void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry,
                      SI16 index, DialogCallback callback, SI16 width, SI16 height);

}  // namespace makeoffer
