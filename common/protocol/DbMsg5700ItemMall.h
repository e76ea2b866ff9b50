/*
 * Defines the message numbers and fixed-size records that the item mall exchanges with the
 * database manager, along with two letters about presents. A request goes out under an even or odd
 * number that can depend on the edition, and its answer comes back as a record with its own
 * number. Both ends read by byte offset, so padding is spelled out, and the number in a pad's or
 * value's name is its offset. The static_asserts stop the build when a checked field moves.
 * Purchases and gifts have several layouts by edition, so the number chosen and the record filled
 * must belong together.
 */
#pragma once
// Database-manager block 5700, the item mall: the mall box and its items taken out, the items that
// act at once (name, kind, premium switch, megaphone, package), product pages and lists, the cash,
// purchases and gifts with the receiver check, the gift letter and the billing refresh requests.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 DBMSG_RESPONSE_ITEMMALLNEWITEM = 5701;
constexpr UI16 DBMSG_RESPONSE_ITEMMALLBOXLIST = 5703;
constexpr UI16 DBMSG_RESPONSE_ITEMMALLTAKEITEM = 5705;
constexpr UI16 DBMSG_RESPONSE_CHANGENAME = 5707;
constexpr UI16 DBMSG_RESPONSE_CHANGECHARKIND = 5709;
constexpr UI16 DBMSG_RESPONSE_MEGAPHONENOTICE = 5713;
constexpr UI16 DBMSG_RESPONSE_SETPREMIUM = 5715;
constexpr UI16 DBMSG_RESPONSE_ITEMMALLPRODUCTPAGE = 5717;
// PRODUCTLIST means different steps in the two directions. Here it is 5719, the three short
// products, while DBMSG_REQUEST_ITEMMALLPRODUCTLIST is 5716 and carries a page number as the 5717
// answer does. Match messages by number, not by name.
constexpr UI16 DBMSG_RESPONSE_ITEMMALLPRODUCTLIST = 5719;
constexpr UI16 DBMSG_RESPONSE_ITEMMALLCASH = 5721;
constexpr UI16 DBMSG_RESPONSE_ITEMMALL_BUYITEM = 5723;
constexpr UI16 DBMSG_RESPONSE_ITEMMALL_GIFTITEM = 5725;
constexpr UI16 DBMSG_RESPONSE_CHECKGIFTRECEIVER = 5727;
constexpr UI16 DBMSG_RESPONSE_MALLPACKAGEITEMS = 5729;
constexpr UI16 DBMSG_RESPONSE_ITEMMALL_5731 = 5731;
// This number and the next share sDBResponse_ItemMall_ForXNoti, which has no kind field, so only
// the message type tells a purchase from a gift.
constexpr UI16 DBMSG_RESPONSE_ITEMMALL_BUYITEM_FORXNOTI = 5747;
constexpr UI16 DBMSG_RESPONSE_ITEMMALL_GIFTITEM_FORXNOTI = 5749;
// The billing refresh requests by edition; their answers have no handler.
constexpr UI16 DBMSG_REQUEST_BILLINGREFRESH_JAPAN = 5720;
constexpr UI16 DBMSG_REQUEST_BILLINGREFRESH_ENGLISH = 5736;
constexpr UI16 DBMSG_REQUEST_BILLINGREFRESH_CHINA = 5740;
constexpr UI16 DBMSG_REQUEST_BILLINGREFRESH_USA = 5754;
constexpr UI16 DBMSG_REQUEST_BILLINGREFRESH_QZT = 5758;

// These four counts are array lengths inside the records, so changing one changes a wire size.
// With 8 box items, for example, 5703 takes 28 + 8 * 4 + 8 * 84 = 732 bytes.
constexpr SI32 kMallBoxItems = 8;
constexpr SI32 kMallPageProducts = 6;
constexpr SI32 kMallListProducts = 3;
constexpr SI32 kMallPackageItems = 10;

// The answers' common start: the result at 8, the character id at 12 and the person id at 16.
struct sDBResponse_MallHead {
    // The item head takes the first 12 bytes, so the ids fall at 12 and 16 and a record built on
    // this head starts its own fields at 20. Answers that keep a 16-bit character id or put the
    // person id at 12 don't use it and must not be read through it.
    sDBResponse_ItemHead clHead;
    SI32 siCharID;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_MallHead, 20);

// 5701: the new-item mark of the mall box.
struct sDBResponse_ItemMallNewItem {
    sDBResponse_MallHead clHead;
    UI8 uiMark;
    UI8 uiPad[3];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMallNewItem, 24);

// 5703: a page of the mall box.
struct sDBResponse_ItemMallBoxList {
    sDBResponse_MallHead clHead;
    // The fields before the arrays end at 28, the eight values at 60. Item i starts at 60 + 84 *
    // i, so the last one, i = 7, starts at 648 and ends at 732. The arrays always hold eight
    // entries, so a loop over siCount has to stay within kMallBoxItems.
    SI32 siPage;
    SI32 siCount;
    SI32 siValue[kMallBoxItems];
    cltItem clItem[kMallBoxItems];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMallBoxList, 732);
static_assert(offsetof(sDBResponse_ItemMallBoxList, siValue) == 28 && offsetof(sDBResponse_ItemMallBoxList, clItem) == 60);

// 5705: an item taken out of the mall box (the character id is 16 bits here).
struct sDBResponse_ItemMallTakeItem {
    // Built on the item head, not on the mall head, because of the short character id. The two pad
    // bytes after it keep the person id at 16, the same place as in the mall head.
    sDBResponse_ItemHead clHead;
    UI16 usCharID;
    UI8 uiPad14[2];
    SI32 siPersonID;
    SI16 siSlot;
    UI8 uiPad22[2];
    SI32 siValue;
    cltItem clItem;
    UI8 uiPutIntoSlot;  // 1: the slot takes the item
    UI8 uiPad113[3];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMallTakeItem, 116);
static_assert(offsetof(sDBResponse_ItemMallTakeItem, siSlot) == 20 && offsetof(sDBResponse_ItemMallTakeItem, clItem) == 28 &&
              offsetof(sDBResponse_ItemMallTakeItem, uiPutIntoSlot) == 112);

// ---- the requests of the mall items that change the character ----
constexpr UI16 DBMSG_REQUEST_CHANGENAME = 5706;
constexpr UI16 DBMSG_REQUEST_CHANGECHARKIND = 5708;

// 5706: a new name paid with the ticket of the slot (count 1). Sent whole: the database takes the
// ticket away by the whole item record.
struct sDBRequest_ChangeName {
    // These three requests have no initializers, unlike the mall requests further down. The sender
    // has to fill the head and clear the pads itself, or they hold whatever was in memory.
    sDBCharHead clHead;
    SI32 siPersonID;
    char szName[20];
    // The slot is unsigned in the requests but SI16 in the answers, so a comparison between the
    // two needs a range check on the answer's value first.
    UI16 uiSlot;
    UI8 uiPad34[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeName, 120);
static_assert(offsetof(sDBRequest_ChangeName, szName) == 12 && offsetof(sDBRequest_ChangeName, uiSlot) == 32 &&
              offsetof(sDBRequest_ChangeName, clItem) == 36);

// 5708: a new character kind (1..8) paid with the ticket of the slot.
struct sDBRequest_ChangeCharKind {
    sDBCharHead clHead;
    SI32 siPersonID;
    // Kind and slot share the four bytes at 12, which puts the item at 16 with no padding. The
    // answer 5709 puts the same pair at 16, after its longer head.
    UI16 uiKind;
    UI16 uiSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBRequest_ChangeCharKind, 100);
static_assert(offsetof(sDBRequest_ChangeCharKind, uiKind) == 12 && offsetof(sDBRequest_ChangeCharKind, clItem) == 16);

// 5714: a premium service (1..5) switched on until a new end day, paid with the item of the slot.
struct sDBRequest_SetPremium {
    // sDBRequest_ServiceEnd goes out under the same number 5714 with the same 108 bytes: person at
    // 8, item at 16 and service at 104. Its fields at 12, 14 and 100 stand where the switch, slot
    // and end day are here. A change to one layout has to be made in the other as well.
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiSwitch;
    UI8 uiPad13;
    UI16 uiSlot;
    cltItem clItem;
    SI32 siEndDay;
    SI32 siService;
};
VARDUN_WIRE_RECORD(sDBRequest_SetPremium, 108);
static_assert(offsetof(sDBRequest_SetPremium, uiSlot) == 14 && offsetof(sDBRequest_SetPremium, clItem) == 16 &&
              offsetof(sDBRequest_SetPremium, siEndDay) == 100 && offsetof(sDBRequest_SetPremium, siService) == 104);

// 5707: a name change by a mall item (the character by the person id at 12).
struct sDBResponse_ChangeName {
    // The person id follows the result directly, with no character id before it. Read through
    // sDBResponse_MallHead, the person id would be taken for a character id and the first four
    // letters of the name for a person id.
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    char szName[20];
    SI16 siSlot;
    UI8 uiPad38[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeName, 124);
static_assert(offsetof(sDBResponse_ChangeName, szName) == 16 && offsetof(sDBResponse_ChangeName, siSlot) == 36 &&
              offsetof(sDBResponse_ChangeName, clItem) == 40);

// 5709: a change of the character's kind (1..8).
struct sDBResponse_ChangeCharKind {
    // Starts like the name change, with the person id at 12, so the mall head doesn't fit here
    // either.
    sDBResponse_ItemHead clHead;
    SI32 siPersonID;
    SI16 siKind;
    SI16 siSlot;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBResponse_ChangeCharKind, 104);
static_assert(offsetof(sDBResponse_ChangeCharKind, siKind) == 16 && offsetof(sDBResponse_ChangeCharKind, clItem) == 20);

// 5713: a megaphone's notice (kind byte set: kind 6).
struct sDBResponse_MegaphoneNotice {
    sDBResponse_MallHead clHead;
    SI16 siSlot;
    UI8 uiPad22[2];
    cltItem clItem;
    UI8 uiKind;
    // Text has no alignment need, so it starts at the odd offset 109, right after the kind byte.
    // It ends at 237, and three pad bytes round the record to 240.
    char szText[128];
    UI8 uiPad237[3];
};
VARDUN_WIRE_RECORD(sDBResponse_MegaphoneNotice, 240);
static_assert(offsetof(sDBResponse_MegaphoneNotice, clItem) == 24 && offsetof(sDBResponse_MegaphoneNotice, uiKind) == 108 &&
              offsetof(sDBResponse_MegaphoneNotice, szText) == 109);

// 5715: a premium service switched by a mall item.
struct sDBResponse_SetPremium {
    sDBResponse_MallHead clHead;
    // The switch is at 20 and the slot at 22, so the item starts at 24, as in the megaphone
    // answer. The request 5714 has the same order of fields from its offset 12 on.
    UI8 uiSwitch;
    UI8 uiPad21;
    SI16 siSlot;
    cltItem clItem;
    SI32 siDate;
    SI32 siKind;  // 1..5
};
VARDUN_WIRE_RECORD(sDBResponse_SetPremium, 116);
static_assert(offsetof(sDBResponse_SetPremium, siSlot) == 22 && offsetof(sDBResponse_SetPremium, siDate) == 108 &&
              offsetof(sDBResponse_SetPremium, siKind) == 112);

// One product of a page answer.
struct sDBMallProductBlock {
    // The offsets noted beside the fields below are places in the product object that takes the
    // values, not places in this block. They don't rise in step with the block, so the values have
    // to be copied one by one and not as a whole.
    SI32 siProductKey;   // to the product's 844
    SI32 siGroupKey;     // to 848
    UI8 uiFlagA;         // to 1496
    // Begins at 9, directly after the flag byte, and ends at 137. The three pad bytes then bring
    // the price to 140.
    char szName[128];
    UI8 uiPad137[3];
    SI32 siPrice;        // to 840
    SI32 siImageUnique;  // to 852
    char szExplain[512];
    UI8 uiSilverCoin;    // to 1497 (China only; elsewhere 0)
    UI8 uiBuyFlag;       // to 1498
    UI8 uiPad662[2];
};
VARDUN_WIRE_RECORD(sDBMallProductBlock, 664);
static_assert(offsetof(sDBMallProductBlock, szName) == 9 && offsetof(sDBMallProductBlock, siPrice) == 140 &&
              offsetof(sDBMallProductBlock, szExplain) == 148 && offsetof(sDBMallProductBlock, uiSilverCoin) == 660);

// A product's items in a page answer: uniques, counts and level requirements.
struct sDBMallProductItems {
    // Three parallel arrays: entry i of each describes the same item of the product. The length 10
    // is written out here and is not tied to kMallPackageItems, though the two are equal.
    SI32 siUnique[10];
    SI32 siCount[10];
    SI16 siNeedLevel[10];
};
VARDUN_WIRE_RECORD(sDBMallProductItems, 100);

// 5717: a product page.
struct sDBResponse_ItemMallProductPage {
    sDBResponse_MallHead clHead;
    SI32 siValue20;
    SI32 siValue24;
    char szValue28[4];
    SI32 siPage;
    SI32 siPageCount;
    // All six products come first and all six item lists after them, so product i and its items
    // are joined by index only. Product i starts at 40 + 664 * i and its items at 4024 + 100 * i:
    // for i = 5 that is 3360 and 4524, and the record ends at 4624.
    sDBMallProductBlock clProduct[kMallPageProducts];
    sDBMallProductItems clItems[kMallPageProducts];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMallProductPage, 4624);
static_assert(offsetof(sDBResponse_ItemMallProductPage, clProduct) == 40 &&
              offsetof(sDBResponse_ItemMallProductPage, clItems) == 4024);

// 5719: three short products.
struct sDBMallShortProduct {
    // Only the key, name and price are sent here. Group key, flags, image and explanation come
    // with sDBMallProductBlock alone, so a product filled from this form gets none of them from
    // it.
    SI32 siProductKey;  // to 844
    char szName[128];
    SI32 siPrice;       // to 840
};
VARDUN_WIRE_RECORD(sDBMallShortProduct, 136);
struct sDBResponse_ItemMallProductList {
    sDBResponse_MallHead clHead;
    sDBMallShortProduct clProduct[kMallListProducts];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMallProductList, 428);

// 5721: the account's cash (the character id is 16 bits here).
struct sDBResponse_ItemMallCash {
    sDBResponse_ItemHead clHead;
    // With no person id in this answer, the cash already starts at 16, where the mall head has the
    // person id. Only the short character id names the receiver.
    UI16 usCharID;
    UI8 uiPad14[2];
    SI32 siCash;
    SI32 siSecondCash;
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMallCash, 24);

// 5723: a purchase for oneself.
struct sDBResponse_ItemMall_Buyitem {
    sDBResponse_MallHead clHead;
    SI32 siProductKey;
    UI8 uiPad24[20];
    // The count comes before the unit price here. The gift answer has them the other way round,
    // and so do the requests, so code copied from one to another would swap two SI32 values
    // without any compiler error.
    SI32 siCount;
    SI32 siUnitPrice;
    SI32 siCash;
    SI32 siSecondCash;
    char szText[50];
    char szProductName[50];
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMall_Buyitem, 160);
static_assert(offsetof(sDBResponse_ItemMall_Buyitem, siCount) == 44 && offsetof(sDBResponse_ItemMall_Buyitem, szText) == 60 &&
              offsetof(sDBResponse_ItemMall_Buyitem, szProductName) == 110);

// 5725: a purchase as a gift. The receiver's server is 16 bits: its name follows at 382.
struct sDBResponse_ItemMall_Giftitem {
    sDBResponse_MallHead clHead;
    SI32 siValue20;
    UI8 uiPad24[20];
    char szReceiverAccount[20];
    // Unit price first, then count: the reverse of the purchase answer. The product name and the
    // text below are swapped against it as well, both being 50 bytes, so neither exchange would
    // show in the record's size.
    SI32 siUnitPrice;
    SI32 siCount;
    SI32 siCash;
    SI32 siSecondCash;
    char szProductName[50];
    char szText[50];
    char szMessage[200];
    // Being 16 bits wide, the server ends at 382. Widened to 32 bits, it would move the name by
    // two bytes and the static_assert below would fail.
    SI16 siReceiverServer;
    char szReceiverName[20];
    UI8 uiPad402[2];
    SI32 siValue404;
    SI32 siReceiverPersonID;
    SI32 siValue412;
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMall_Giftitem, 416);
static_assert(offsetof(sDBResponse_ItemMall_Giftitem, szReceiverAccount) == 44 &&
              offsetof(sDBResponse_ItemMall_Giftitem, siUnitPrice) == 64 &&
              offsetof(sDBResponse_ItemMall_Giftitem, szProductName) == 80 &&
              offsetof(sDBResponse_ItemMall_Giftitem, szMessage) == 180 &&
              offsetof(sDBResponse_ItemMall_Giftitem, siReceiverServer) == 380 &&
              offsetof(sDBResponse_ItemMall_Giftitem, szReceiverName) == 382 &&
              offsetof(sDBResponse_ItemMall_Giftitem, siValue404) == 404 &&
              offsetof(sDBResponse_ItemMall_Giftitem, siValue412) == 412);

// 5727: the gift receiver's check (it counts only with the first text set).
struct sDBResponse_CheckGiftReceiver {
    sDBResponse_MallHead clHead;
    // The kind is 16 bits at 20, so the three texts of 20 bytes start at 22, 42 and 62, and two
    // pad bytes close the record at 84.
    UI16 uiKind;
    char szName[20];
    char szText1[20];
    char szText2[20];
    UI8 uiPad82[2];
};
VARDUN_WIRE_RECORD(sDBResponse_CheckGiftReceiver, 84);
static_assert(offsetof(sDBResponse_CheckGiftReceiver, szName) == 22 && offsetof(sDBResponse_CheckGiftReceiver, szText2) == 62);

// 5729: a package's items into their slots.
struct sDBResponse_MallPackageItems {
    sDBResponse_MallHead clHead;
    // This slot and item stand apart from the ten pairs below, which are joined by index:
    // siItemSlot[i] goes with clPackageItem[i].
    SI16 siSlot;
    UI8 uiPad22[2];
    cltItem clItem;
    // Slot i lies at 108 + 2 * i and its item at 128 + 84 * i. The last item, i = 9, starts at 884
    // and ends at 968.
    SI16 siItemSlot[kMallPackageItems];
    cltItem clPackageItem[kMallPackageItems];
};
VARDUN_WIRE_RECORD(sDBResponse_MallPackageItems, 968);
static_assert(offsetof(sDBResponse_MallPackageItems, siItemSlot) == 108 &&
              offsetof(sDBResponse_MallPackageItems, clPackageItem) == 128);

// 5747, 5749: a notification's array index.
struct sDBResponse_ItemMall_ForXNoti {
    // Built on the bare packet header, so there is no result field. The array index takes offset
    // 8, where the other answers have their result, and must not be tested as one.
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siArrayIndex;
};
VARDUN_WIRE_RECORD(sDBResponse_ItemMall_ForXNoti, 12);

// Letter kind 54, a gift bought for the receiver: the account-letter channel carries it.
constexpr UI16 LETTER_KIND_ITEMMALLGIFT = 54;
struct sLetterItemMallGift {
    // Kind, size, server, name at 6 and message at 26 stand at the same offsets in
    // sLetterItemMallThanks. From 226 on only this letter has fields.
    UI16 uiKind;
    UI16 uiSize;
    SI16 siServerUnique;
    char szGiverName[20];
    char szMessage[200];
    char szProductName[50];
    SI32 siUnitPrice;
    SI32 siValue;
    char szGiverAccount[20];

    sLetterItemMallGift() {
        // Zeroing covers the whole record, so it has to run before kind and size are set; the
        // other way round would wipe them. It also clears the unused ends of the texts.
        ZeroRecord(this);
        uiKind = LETTER_KIND_ITEMMALLGIFT;
        // The letter gives its own length, 304 bytes, so a new field is counted without a change
        // here.
        uiSize = sizeof *this;
    }
};
VARDUN_WIRE_RECORD(sLetterItemMallGift, 304);
static_assert(offsetof(sLetterItemMallGift, szGiverName) == 6 && offsetof(sLetterItemMallGift, szMessage) == 26 &&
              offsetof(sLetterItemMallGift, szProductName) == 226 && offsetof(sLetterItemMallGift, siUnitPrice) == 276 &&
              offsetof(sLetterItemMallGift, siValue) == 280 && offsetof(sLetterItemMallGift, szGiverAccount) == 284);

// The billing refresh after a purchase or a gift: 32 bytes, or 36 with the extra value.
struct sDBRequest_BillingRefresh {
    // Written out from the bare header: 5 header bytes, one pad byte and the character id at 6
    // make up the first 8 bytes, so the person id is at 8 as in the requests below.
    sPacketHeader clHeader;
    UI8 uiPad5;
    UI16 usCharID;
    SI32 siPersonID;
    char szAccount[20];
    SI32 siExtra;

    // The type and the extra value are chosen separately and not checked against each other. The
    // caller has to pass the edition's number together with the form that edition uses, then fill
    // in the ids and the account.
    sDBRequest_BillingRefresh(UI16 type, bool withExtra) {
        ZeroRecord(this);
        clHeader.uiType = type;
        // The short form ends where siExtra begins, so offsetof gives 32, against 36 for the
        // whole. The object in memory is 36 bytes in both cases, and only uiSize tells the forms
        // apart. This works only while siExtra is the last field.
        clHeader.uiSize = withExtra ? sizeof *this : offsetof(sDBRequest_BillingRefresh, siExtra);
    }
};
VARDUN_WIRE_RECORD(sDBRequest_BillingRefresh, 36);
static_assert(offsetof(sDBRequest_BillingRefresh, szAccount) == 12 && offsetof(sDBRequest_BillingRefresh, siExtra) == 32);

// ---- the mall requests to the database manager (session 4 unless named) ----
constexpr UI16 DBMSG_REQUEST_ITEMMALLEXISTENCE = 5700;
constexpr UI16 DBMSG_REQUEST_ITEMMALLITEMLIST = 5702;
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM = 5704;
// The edition numbers break the pattern of even requests and odd answers: 5745, 5741 and 5737 are
// requests, while 5747 and 5749 are answers. Parity can't be used to tell the direction.
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM_KOREA = 5745;
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM_CHINA = 5741;
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM_ENGLISH = 5737;
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM_TAIWAN = 5751;
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM_USA = 5755;
constexpr UI16 DBMSG_REQUEST_ITEMMALLGETITEM_QZT = 5759;
constexpr UI16 DBMSG_REQUEST_ITEMMALLPRODUCTLIST = 5716;
constexpr UI16 DBMSG_REQUEST_ITEMMALLPRODUCTINFO = 5718;
constexpr UI16 DBMSG_REQUEST_ITEMMALLCASHINFO_KOREA = 5744;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_BUYITEM = 5722;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_BUYITEM_KOREA = 5742;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_BUYITEM_ENGLISH = 5734;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_BUYITEM_CHINA = 5738;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_BUYITEM_USA = 5752;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_BUYITEM_QZT = 5756;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_GIFTITEM = 5724;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_GIFTITEM_KOREA = 5743;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_GIFTITEM_ENGLISH = 5735;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_GIFTITEM_CHINA = 5739;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_GIFTITEM_USA = 5753;
constexpr UI16 DBMSG_REQUEST_ITEMMALL_GIFTITEM_QZT = 5757;
constexpr UI16 DBMSG_REQUEST_CHECKGIFTRECEIVER = 5726;
constexpr SI32 kMallDBSession = 4;
constexpr size_t kMallAddressSize = 64;
// These lengths size the request texts and the thanks letter. The answers and the gift letter
// write 20, 50 and 200 out as plain numbers, so a change here would leave them behind.
constexpr size_t kMallTextSize = 20;
constexpr size_t kMallProductNameSize = 50;
constexpr size_t kMallMessageSize = 200;
constexpr size_t kMallSecretSize = 9;

// The member initializers give a new object its type, its size and zeroed fields, so a sender
// fills in only what differs. Taking sizeof of the struct inside itself works because default
// initializers are compiled once the class is complete. The request records below follow the same
// pattern.
struct sDBRequest_ItemMall_Existence {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALLEXISTENCE, sizeof(sDBRequest_ItemMall_Existence)};
    SI32 siPersonID = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Existence, 12);

struct sDBRequest_ItemMall_ItemList {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALLITEMLIST, sizeof(sDBRequest_ItemMall_ItemList)};
    SI32 siPersonID = 0;
    // Defaults to the capacity of the 5703 answer. A larger page would not fit the eight entries
    // that answer has.
    SI32 siPageSize = kMallBoxItems;
    SI32 siStart = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_ItemList, 20);

// An item taken out of the mall storage into the inventory slot chosen (the type by edition).
struct sDBRequest_ItemMall_GetItem {
    // Starts as 5704. For an edition with a number of its own, the sender puts that type over it;
    // the layout and the size of 108 stay the same.
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALLGETITEM, sizeof(sDBRequest_ItemMall_GetItem)};
    SI32 siPersonID = 0;
    UI16 uiSlot = 0;
    UI8 uiPad14[2] = {};
    SI32 siKey = 0;
    cltItem clItem{};
    // Starts at 1, unlike the other fields, so clearing the record after construction would lose
    // it along with the type and the size.
    UI8 uiOne = 1;
    UI8 uiObject = 0;
    UI8 uiPad106[2] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_GetItem, 108);
static_assert(offsetof(sDBRequest_ItemMall_GetItem, siKey) == 16 && offsetof(sDBRequest_ItemMall_GetItem, clItem) == 20 &&
              offsetof(sDBRequest_ItemMall_GetItem, uiOne) == 104);

// The category is a 4-byte text between numbers, at 20, and keeps the page at 24 and the last
// field at 28. The 5717 answer also has a 4-byte text, at 28.
struct sDBRequest_ItemMall_ProductList {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALLPRODUCTLIST, sizeof(sDBRequest_ItemMall_ProductList)};
    SI32 siPersonID = 0;
    SI32 siGroup = 0;
    SI32 siSubGroup = 0;
    char szCategory[4] = {};
    SI32 siPage = 0;
    SI32 siAdult = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_ProductList, 32);
static_assert(offsetof(sDBRequest_ItemMall_ProductList, szCategory) == 20 && offsetof(sDBRequest_ItemMall_ProductList, siAdult) == 28);

// Asks by product key alone, without the group, category or page that the 5716 request carries.
struct sDBRequest_ItemMall_ProductInfo {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALLPRODUCTINFO, sizeof(sDBRequest_ItemMall_ProductInfo)};
    SI32 siPersonID = 0;
    SI32 siKey = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_ProductInfo, 16);

// A purchase: the 160-byte form of most editions (Japan and the others, Korea, English, Taiwan,
// Europe), which QZT China extends with the character's name and the init value.
struct sDBRequest_ItemMall_Buyitem {
    // Starts as 5722. An edition that uses this form under another number, such as 5742 for Korea,
    // needs only the type replaced, since the size of 160 holds for it too.
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALL_BUYITEM, sizeof(sDBRequest_ItemMall_Buyitem)};
    SI32 siPersonID = 0;
    SI32 siKey = 0;
    char szAccount[kMallTextSize] = {};
    // Price before count, the reverse of the order in the 5723 answer.
    SI32 siPrice = 0;
    SI32 siCount = 0;
    char szAddress[kMallAddressSize] = {};
    char szProductName[kMallProductNameSize] = {};
    // These two bytes round the record from 158 to 160. The QZT form has its name start exactly
    // here.
    UI8 uiPad158[2] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Buyitem, 160);
static_assert(offsetof(sDBRequest_ItemMall_Buyitem, szAccount) == 16 && offsetof(sDBRequest_ItemMall_Buyitem, siPrice) == 36 &&
              offsetof(sDBRequest_ItemMall_Buyitem, szAddress) == 44 && offsetof(sDBRequest_ItemMall_Buyitem, szProductName) == 108);

// Repeats the fields of the common form and doesn't embed it, because the name begins at 158,
// inside the common form's closing pad. With the 160-byte record as a member, the name would start
// at 160 and the size would no longer be 184.
struct sDBRequest_ItemMall_Buyitem_QZT {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALL_BUYITEM_QZT, sizeof(sDBRequest_ItemMall_Buyitem_QZT)};
    SI32 siPersonID = 0;
    SI32 siKey = 0;
    char szAccount[kMallTextSize] = {};
    SI32 siPrice = 0;
    SI32 siCount = 0;
    char szAddress[kMallAddressSize] = {};
    char szProductName[kMallProductNameSize] = {};
    char szName[kMallTextSize] = {};
    UI8 uiPad178[2] = {};
    SI32 siInitValue = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Buyitem_QZT, 184);
static_assert(offsetof(sDBRequest_ItemMall_Buyitem_QZT, szName) == 158 && offsetof(sDBRequest_ItemMall_Buyitem_QZT, siInitValue) == 180);

// China: the char unique as 32 bits at 8 (6 stays 0) and the 9-byte text at 162.
struct sDBRequest_ItemMall_Buyitem_China {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALL_BUYITEM_CHINA, sizeof(sDBRequest_ItemMall_Buyitem_China)};
    // The extra 32-bit field pushes everything after it four bytes on from the common form: the
    // person id from 8 to 12, the address from 44 to 48 and the product name from 108 to 112. Code
    // that fills one form by offset can't serve the other.
    SI32 siCharUnique = 0;
    SI32 siPersonID = 0;
    SI32 siKey = 0;
    char szAccount[kMallTextSize] = {};
    SI32 siPrice = 0;
    SI32 siCount = 0;
    char szAddress[kMallAddressSize] = {};
    char szProductName[kMallProductNameSize] = {};
    // Takes the 9 bytes from 162 to 171, and one pad byte makes the size 172.
    char szSecret[kMallSecretSize] = {};
    UI8 uiPad171 = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Buyitem_China, 172);
static_assert(offsetof(sDBRequest_ItemMall_Buyitem_China, szAddress) == 48 &&
              offsetof(sDBRequest_ItemMall_Buyitem_China, szProductName) == 112 &&
              offsetof(sDBRequest_ItemMall_Buyitem_China, szSecret) == 162);

// An order of its own: the product name comes before the account, which moves the account to 66
// and needs two pad bytes before the price at 88. The record has two fields for the product name,
// at 16 and at 160, and both start empty, so each has to be filled.
struct sDBRequest_ItemMall_Buyitem_USA {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALL_BUYITEM_USA, sizeof(sDBRequest_ItemMall_Buyitem_USA)};
    SI32 siPersonID = 0;
    SI32 siKey = 0;
    char szProductName[kMallProductNameSize] = {};
    char szAccount[kMallTextSize] = {};
    UI8 uiPad86[2] = {};
    SI32 siPrice = 0;
    SI32 siCount = 0;
    char szAddress[kMallAddressSize] = {};
    char szProductName2[kMallProductNameSize] = {};
    UI8 uiPad210[2] = {};
    SI32 siBilling = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Buyitem_USA, 216);
static_assert(offsetof(sDBRequest_ItemMall_Buyitem_USA, szAccount) == 66 && offsetof(sDBRequest_ItemMall_Buyitem_USA, siPrice) == 88 &&
              offsetof(sDBRequest_ItemMall_Buyitem_USA, szAddress) == 96 &&
              offsetof(sDBRequest_ItemMall_Buyitem_USA, szProductName2) == 160 &&
              offsetof(sDBRequest_ItemMall_Buyitem_USA, siBilling) == 212);

// A present: the 404-byte form, which China extends with its text and QZT China with the
// character's name and the init value.
struct sDBRequest_ItemMall_Giftitem {
    // The China and QZT gifts embed this record as their first member. A field added here moves
    // their tails and changes their sizes as well.
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALL_GIFTITEM, sizeof(sDBRequest_ItemMall_Giftitem)};
    SI32 siPersonID = 0;
    SI32 siKey = 0;
    char szAccount[kMallTextSize] = {};
    char szReceiver[kMallTextSize] = {};
    SI32 siPrice = 0;
    SI32 siCount = 0;
    char szMessage[kMallMessageSize] = {};
    char szAddress[kMallAddressSize] = {};
    char szProductName[kMallProductNameSize] = {};
    // The product name ends at 378, so the 16-bit server fits without padding and the receiver's
    // text starts at 380. The last field then ends exactly at 404, with no closing pad.
    SI16 siServer = 0;
    char szReceiverText[kMallTextSize] = {};
    SI32 siValue = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Giftitem, 404);
static_assert(offsetof(sDBRequest_ItemMall_Giftitem, szReceiver) == 36 && offsetof(sDBRequest_ItemMall_Giftitem, siPrice) == 56 &&
              offsetof(sDBRequest_ItemMall_Giftitem, szMessage) == 64 && offsetof(sDBRequest_ItemMall_Giftitem, szAddress) == 264 &&
              offsetof(sDBRequest_ItemMall_Giftitem, szProductName) == 328 && offsetof(sDBRequest_ItemMall_Giftitem, siServer) == 378 &&
              offsetof(sDBRequest_ItemMall_Giftitem, szReceiverText) == 380 && offsetof(sDBRequest_ItemMall_Giftitem, siValue) == 400);

// The common gift fits in whole because it has no closing pad: the text follows at 404 and three
// pad bytes make 416. The embedded head starts with the base's type 5724 and size 404, so the
// sender has to set the China type and the full size through clBase.clHead.
struct sDBRequest_ItemMall_Giftitem_China {
    sDBRequest_ItemMall_Giftitem clBase;
    char szSecret[kMallSecretSize] = {};
    UI8 uiPad413[3] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Giftitem_China, 416);

// The name follows the base at 404 and the last value is at 424, which gives 428 bytes. As in the
// China gift, the head starts with the base's type and size, and the sender has to replace both.
struct sDBRequest_ItemMall_Giftitem_QZT {
    sDBRequest_ItemMall_Giftitem clBase;
    char szName[kMallTextSize] = {};
    SI32 siInitValue = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Giftitem_QZT, 428);

// Follows the USA purchase in putting the product name ahead of the account and carrying it a
// second time after the address. Offsets therefore differ from the 404-byte form from 16 on: the
// price is at 108 and not at 56, the message at 116 and not at 64.
struct sDBRequest_ItemMall_Giftitem_USA {
    sDBRequest_Head clHead{DBMSG_REQUEST_ITEMMALL_GIFTITEM_USA, sizeof(sDBRequest_ItemMall_Giftitem_USA)};
    SI32 siPersonID = 0;
    SI32 siKey = 0;
    char szProductName[kMallProductNameSize] = {};
    char szAccount[kMallTextSize] = {};
    char szReceiver[kMallTextSize] = {};
    UI8 uiPad106[2] = {};
    SI32 siPrice = 0;
    SI32 siCount = 0;
    char szMessage[kMallMessageSize] = {};
    char szAddress[kMallAddressSize] = {};
    char szProductName2[kMallProductNameSize] = {};
    SI16 siServer = 0;
    char szReceiverText[kMallTextSize] = {};
    SI32 siValue = 0;
    SI32 siBilling = 0;
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_Giftitem_USA, 460);
static_assert(offsetof(sDBRequest_ItemMall_Giftitem_USA, szReceiver) == 86 && offsetof(sDBRequest_ItemMall_Giftitem_USA, siPrice) == 108 &&
              offsetof(sDBRequest_ItemMall_Giftitem_USA, szMessage) == 116 && offsetof(sDBRequest_ItemMall_Giftitem_USA, szAddress) == 316 &&
              offsetof(sDBRequest_ItemMall_Giftitem_USA, siServer) == 430 && offsetof(sDBRequest_ItemMall_Giftitem_USA, siValue) == 452 &&
              offsetof(sDBRequest_ItemMall_Giftitem_USA, siBilling) == 456);

// The server is 16 bits at 12, so the name starts at 14 and two pad bytes close the record at 36.
// The answer 5727 gives a name back at 22, after its own 16-bit field.
struct sDBRequest_ItemMall_CheckReceiver {
    sDBRequest_Head clHead{DBMSG_REQUEST_CHECKGIFTRECEIVER, sizeof(sDBRequest_ItemMall_CheckReceiver)};
    SI32 siPersonID = 0;
    UI16 uiServer = 0;
    char szName[kMallTextSize] = {};
    UI8 uiPad34[2] = {};
};
VARDUN_WIRE_RECORD(sDBRequest_ItemMall_CheckReceiver, 36);
static_assert(offsetof(sDBRequest_ItemMall_CheckReceiver, szName) == 14);

// The thanks letter for a present (letter kind 55), kept for the giver's account or sent at once.
struct sLetterItemMallThanks {
    SI16 siKind = 55;
    // Follows the struct by itself, here 226. With nothing wider than 16 bits in the letter, no
    // closing pad is added; a 32-bit field could change both the size and the offsets.
    SI16 siSize = sizeof(sLetterItemMallThanks);
    SI16 siServerUnique = 0;
    char szName[kMallTextSize] = {};
    char szMessage[kMallMessageSize] = {};
};
VARDUN_WIRE_RECORD(sLetterItemMallThanks, 226);
static_assert(offsetof(sLetterItemMallThanks, szName) == 6 && offsetof(sLetterItemMallThanks, szMessage) == 26);
