#pragma once
// Blocks 6800 and 6900: the item mall's storage, the old and the new mall, name and appearance
// changes, timed services, web pages and portal links, and the gacha.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_ITEMMALLEXISTENCE = 6801;  // one byte: items wait
constexpr UI16 GAMEMSG_REQUEST_ITEMMALLITEMLIST = 6802;    // SI32 page
constexpr UI16 GAMEMSG_RESPONSE_ITEMMALLITEMLIST = 6803;   // sMsgItemMallItemList
constexpr UI16 GAMEMSG_RESPONSE_ITEMMALLGETITEM = 6805;    // sMsgItemMallGetItem
constexpr UI16 GAMEMSG_RESPONSE_CHANGENAME = 6815;         // SI32 result; 4 the name (20 bytes)
constexpr UI16 GAMEMSG_RESPONSE_CHANGECHARKIND = 6817;     // SI32 result; 4 SI16 kind
constexpr UI16 GAMEMSG_RESPONSE_ITEMMALLSERVICE = 6820;    // SI32 service; 4 flag byte; 8 SI32 value
constexpr UI16 GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTLIST = 6822;
constexpr UI16 GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTINFO = 6824;
constexpr UI16 GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH = 6826;
constexpr UI16 GAMEMSG_RESPONSE_NEWITEMMALL_BUY = 6828;
constexpr UI16 GAMEMSG_RESPONSE_NEWITEMMALL_PRESENT = 6830;
constexpr UI16 GAMEMSG_RESPONSE_NEWITEMMALL_CHECKNAME = 6832;
constexpr UI16 GAMEMSG_REQUEST_CHANNELINGPAGE = 6833;      // 0 the account id (148 bytes); also called GAMEMSG_REQUEST_OPENWEBPAGE
constexpr UI16 GAMEMSG_RESPONSE_OPENWEBPAGE = 6834;        // the address
constexpr UI16 GAMEMSG_RESPONSE_IGNORED6835 = 6835;
constexpr UI16 GAMEMSG_REQUEST_WEBLOGINKEY = 6838;            // 0 account id (20); 20 key (128)
constexpr UI16 GAMEMSG_RESPONSE_PORTALLOGIN_GAMESLOT = 6839;  // the token
constexpr UI16 GAMEMSG_REQUEST_WEBLOGINPAGE = 6840;           // as 6838; 148 the page path (260)
constexpr UI16 GAMEMSG_RESPONSE_PORTALLOGIN_PAGE = 6841;      // 0 the token (1,024); 1024 the path
// The bodies of the web messages: an address or token of 1,024 bytes (at most 1,023 characters and
// 0), a path of 260; and of the requests that lead to them.
constexpr UI32 kWebTextSize = 1024;
constexpr UI32 kWebPathSize = 260;
constexpr UI32 kWebLoginBody = kWebTextSize + kWebPathSize;
constexpr UI32 kChannelingPageBody = 148;
constexpr UI32 kWebAccountSize = 20;
constexpr UI32 kWebKeySize = 128;
constexpr UI32 kWebLoginKeyBody = kWebAccountSize + kWebKeySize;
constexpr UI32 kWebLoginPageBody = kWebLoginKeyBody + kWebPathSize;
constexpr UI16 GAMEMSG_RESPONSE_GACHA_PRODUCTLIST = 6901;     // sMsgGachaProductList
constexpr UI16 GAMEMSG_RESPONSE_GACHA2_PRODUCTLIST = 6905;    // sMsgGachaProductList

// 6803: a page of the mall storage with its 32 extra bytes, the total count and a second value.
struct sMsgItemMallItemList {
    cltItem clItem[8];
    UI8 uiExtra[32];
    SI32 siCount;  // negative taken as 0
    SI32 siSecond;
};
static_assert(std::is_trivially_copyable_v<sMsgItemMallItemList> && sizeof(sMsgItemMallItemList) == 712 &&
              offsetof(sMsgItemMallItemList, uiExtra) == 672 && offsetof(sMsgItemMallItemList, siCount) == 704);

// 6805: an item taken from the storage into an inventory slot.
struct sMsgItemMallGetItem {
    SI16 siSlot;
    UI8 uiPad[2];
    cltItem clItem;
};
static_assert(std::is_trivially_copyable_v<sMsgItemMallGetItem> && sizeof(sMsgItemMallGetItem) == 88 &&
              offsetof(sMsgItemMallGetItem, clItem) == 4);

constexpr SI32 ITEMMALL_PRODUCT_ITEMS = 10;
constexpr size_t ITEMMALL_NAME_SIZE = 128;
constexpr size_t ITEMMALL_EXPLAIN_SIZE = 256;

// One product of the new mall: the items it gives, its price and keys, its name and explanation, the
// currency and buy flags and one level requirement per item. Shared by the mall windows and the
// server's mall answers.
struct sItemMallProduct {
    cltItem clItem[ITEMMALL_PRODUCT_ITEMS];
    SI32 siPrice;
    SI32 siProductKey;  // sent back in buy and present requests
    SI32 siGroupKey;    // 2 or more: the product has variants, asked with 6823
    SI32 siImageUnique; // the item whose picture and name picture stand for the product
    char szName[ITEMMALL_NAME_SIZE];
    char szExplain[ITEMMALL_EXPLAIN_SIZE];
    UI8 uiPad[256];     // the stated offsets leave these bytes unused after the explanation
    UI8 bFlagA;         // 1 after Init; the windows never read it
    UI8 bSilverCoin;    // 1: paid with silver coins (the event money)
    UI8 bBuyFlag;       // copied into the last byte of a buy request
    UI8 uiPad1499;
    SI16 siNeedLevel[ITEMMALL_PRODUCT_ITEMS];  // per item, 0 none

    // Every byte 0 but bFlagA, which is 1.
    void Init();
    // Field by field from another record; name and explanation bounded and terminated.
    void Set(const sItemMallProduct& other);
    // The largest level requirement of the items.
    SI16 GetNeedLevel() const;
};
static_assert(std::is_trivially_copyable_v<sItemMallProduct> && sizeof(sItemMallProduct) == 1520);
static_assert(offsetof(sItemMallProduct, siPrice) == 840 && offsetof(sItemMallProduct, siProductKey) == 844 &&
              offsetof(sItemMallProduct, siGroupKey) == 848 && offsetof(sItemMallProduct, siImageUnique) == 852 &&
              offsetof(sItemMallProduct, szName) == 856 && offsetof(sItemMallProduct, szExplain) == 984 &&
              offsetof(sItemMallProduct, bFlagA) == 1496 && offsetof(sItemMallProduct, bSilverCoin) == 1497 &&
              offsetof(sItemMallProduct, bBuyFlag) == 1498 && offsetof(sItemMallProduct, siNeedLevel) == 1500);

// Ten consecutive items, each constructed and zeroed (a product's items in a message).
void InitItemArray10(cltItem* items);

// 6822: a page of six products. Offset 16 is the current page and 20 the number of pages.
struct sMsgNewItemMallProductList {
    SI32 siResult;
    SI32 siValue4;
    SI32 siValue8;
    char szValue12[4];
    SI32 siPage;
    SI32 siPageCount;
    sItemMallProduct clProduct[6];
};
static_assert(std::is_trivially_copyable_v<sMsgNewItemMallProductList> &&
              sizeof(sMsgNewItemMallProductList) == 9144 && offsetof(sMsgNewItemMallProductList, siPage) == 16 &&
              offsetof(sMsgNewItemMallProductList, siPageCount) == 20 &&
              offsetof(sMsgNewItemMallProductList, clProduct) == 24);

// 6824: the variants of a product group.
struct sMsgNewItemMallProductInfo {
    SI32 siResult;
    sItemMallProduct clProduct[3];
};
static_assert(std::is_trivially_copyable_v<sMsgNewItemMallProductInfo> && sizeof(sMsgNewItemMallProductInfo) == 4564);

// 6828: a purchase's result, the product, and the balances after it.
struct sMsgNewItemMallBuy {
    SI32 siResult;
    sItemMallProduct clProduct;
    SI32 siValue;  // the count bought
    SI32 siCash;
    SI32 siSecondCash;
    char szText[50];
    UI8 uiPad1586[2];
};
static_assert(std::is_trivially_copyable_v<sMsgNewItemMallBuy> && sizeof(sMsgNewItemMallBuy) == 1588 &&
              offsetof(sMsgNewItemMallBuy, siValue) == 1524 && offsetof(sMsgNewItemMallBuy, siCash) == 1528 &&
              offsetof(sMsgNewItemMallBuy, szText) == 1536);

// 6830: a present's result.
struct sMsgNewItemMallPresent {
    SI32 siResult;
    char szRecipient[20];
    SI32 siValue;
    SI32 siUnitPrice;
    SI32 siCount;
    SI32 siCash;
    SI32 siSecondCash;
    char szProductName[50];
    char szProduct[50];  // the answer's text
    SI32 siReason;
};
static_assert(std::is_trivially_copyable_v<sMsgNewItemMallPresent> && sizeof(sMsgNewItemMallPresent) == 148 &&
              offsetof(sMsgNewItemMallPresent, siCash) == 36 && offsetof(sMsgNewItemMallPresent, szProduct) == 94 &&
              offsetof(sMsgNewItemMallPresent, siReason) == 144);

// 6815, 6817, 6820, 6826: a name change, a kind change, a premium service and the cash.
struct sMsgChangeNameResult {
    SI32 siResult;
    char szName[20];
};
static_assert(std::is_trivially_copyable_v<sMsgChangeNameResult> && sizeof(sMsgChangeNameResult) == 24);
struct sMsgChangeCharKindResult {
    SI32 siResult;
    SI16 siKind;
    UI8 uiPad[2];
};
static_assert(std::is_trivially_copyable_v<sMsgChangeCharKindResult> && sizeof(sMsgChangeCharKindResult) == 8);
struct sMsgItemMallService {
    SI32 siKind;
    UI8 uiSwitch;
    UI8 uiPad[3];
    SI32 siDate;
};
static_assert(std::is_trivially_copyable_v<sMsgItemMallService> && sizeof(sMsgItemMallService) == 12);
struct sMsgNewItemMallMyCash {
    SI32 siResult;
    SI32 siCash;
    SI32 siSecondCash;
};
static_assert(std::is_trivially_copyable_v<sMsgNewItemMallMyCash> && sizeof(sMsgNewItemMallMyCash) == 12);

// 6832: whether the present's recipient exists, with the texts handed to the present window.
struct sMsgNewItemMallCheckName {
    SI32 siResult;
    UI16 uiKind;
    char szName[20];
    char szText1[20];
    char szText2[20];
};
static_assert(std::is_trivially_copyable_v<sMsgNewItemMallCheckName> && sizeof(sMsgNewItemMallCheckName) == 68 &&
              offsetof(sMsgNewItemMallCheckName, szName) == 6 && offsetof(sMsgNewItemMallCheckName, szText1) == 26 &&
              offsetof(sMsgNewItemMallCheckName, szText2) == 46);

// 6901 and 6905: nine items, the first the rare prize, and a value the dialog keeps.
struct sMsgGachaProductList {
    cltItem clItem[9];
    UI16 uiValue;
};
static_assert(std::is_trivially_copyable_v<sMsgGachaProductList> && offsetof(sMsgGachaProductList, uiValue) == 756);
constexpr UI32 kGachaProductListBody = 758;

// 6903: the prize. Byte 0 is the rare (first-prize) flag, 88 the gacha counter.
struct sMsgGachaBuy {
    UI8 uiRare;
    UI8 uiPad[3];
    cltItem clItem;
    UI16 uiCounter;
    UI8 uiPad90[2];
};
static_assert(std::is_trivially_copyable_v<sMsgGachaBuy> && sizeof(sMsgGachaBuy) == 92);
static_assert(std::is_trivially_copyable_v<sMsgGachaBuy> && offsetof(sMsgGachaBuy, clItem) == 4 &&
              offsetof(sMsgGachaBuy, uiCounter) == 88);
constexpr UI32 kGachaBuyBody = 90;

// ---- requests of the gacha machines ----
constexpr UI16 GAMEMSG_REQUEST_GACHA_PRODUCTLIST = 6900;   // no body
constexpr UI16 GAMEMSG_REQUEST_GACHA_BUY = 6902;           // sRequest_GachaBuy, kinds 1 to 4
constexpr UI16 GAMEMSG_REQUEST_GACHA2_PRODUCTLIST = 6904;  // no body
constexpr UI16 GAMEMSG_REQUEST_GACHA2_BUY = 6906;          // sRequest_GachaBuy, kind 5
struct sRequest_GachaBuy {
    SI32 siKeyKind;
};
static_assert(std::is_trivially_copyable_v<sRequest_GachaBuy> && sizeof(sRequest_GachaBuy) == 4);

// ---- requests of the storage and the new mall ----
constexpr UI16 GAMEMSG_REQUEST_ITEMMALLGETITEM = 6804;  // sItemMallItemRequest
constexpr UI16 GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST = 6821;
constexpr UI16 GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO = 6823;
constexpr UI16 GAMEMSG_REQUEST_NEWITEMMALL_MYCASH = 6825;  // no body
constexpr UI16 GAMEMSG_REQUEST_NEWITEMMALL_BUY = 6827;
constexpr UI16 GAMEMSG_REQUEST_NEWITEMMALL_PRESENT = 6829;
constexpr UI16 GAMEMSG_REQUEST_NEWITEMMALL_CHECKNAME = 6831;

constexpr size_t ITEMMALL_PRODUCTNAME_SIZE = 50;
constexpr size_t ITEMMALL_SECONDPASSWORD_SIZE = 9;
constexpr size_t ITEMMALL_RECIPIENT_SIZE = 20;
constexpr size_t ITEMMALL_PRESENTTEXT_SIZE = 200;
constexpr size_t ITEMMALL_ACCOUNT_SIZE = 20;
constexpr size_t ITEMMALL_PASSWORD_SIZE = 128;

// 6800 and 6802: one number (0, or the storage page from 1).
struct sItemMallNumberRequest {
    SI32 siValue;
};
static_assert(std::is_trivially_copyable_v<sItemMallNumberRequest> && sizeof(sItemMallNumberRequest) == 4);

// 6821: a page of a product list: "A" a category's, "N" the new, "P" the popular products.
struct sNewItemMallListRequest {
    SI32 siMainCategory;
    SI32 siSubCategory;
    char szListCode[4];
    SI32 siPage;
};
static_assert(std::is_trivially_copyable_v<sNewItemMallListRequest> && sizeof(sNewItemMallListRequest) == 16 &&
              offsetof(sNewItemMallListRequest, szListCode) == 8 && offsetof(sNewItemMallListRequest, siPage) == 12);

// 6823: the variants of a product group.
struct sNewItemMallGroupRequest {
    SI32 siGroupKey;
};
static_assert(std::is_trivially_copyable_v<sNewItemMallGroupRequest> && sizeof(sNewItemMallGroupRequest) == 4);

// 6827: a purchase of 1 to 10 of a product.
struct sNewItemMallBuyRequest {
    SI32 siProductKey;
    SI32 siCount;
    SI32 siPrice;
    char szName[ITEMMALL_PRODUCTNAME_SIZE];
    char szSecondPassword[ITEMMALL_SECONDPASSWORD_SIZE];  // empty outside the second-password window
    UI8 bBuyFlag;
};
static_assert(std::is_trivially_copyable_v<sNewItemMallBuyRequest> && sizeof(sNewItemMallBuyRequest) == 72 &&
              offsetof(sNewItemMallBuyRequest, szName) == 12 &&
              offsetof(sNewItemMallBuyRequest, szSecondPassword) == 62 && offsetof(sNewItemMallBuyRequest, bBuyFlag) == 71);

// 6829: a present, with the recipient's names as answer 6832 gave them.
struct sNewItemMallPresentRequest {
    char szRecipient3[ITEMMALL_RECIPIENT_SIZE];
    SI32 siProductKey;
    SI32 siCount;
    SI32 siPrice;
    char szMessage[ITEMMALL_PRESENTTEXT_SIZE];
    char szName[ITEMMALL_PRODUCTNAME_SIZE];
    SI16 siChannel;
    char szRecipient1[ITEMMALL_RECIPIENT_SIZE];
    SI32 siImageUnique;
    char szSecondPassword[ITEMMALL_SECONDPASSWORD_SIZE];
    UI8 uiPad[3];
};
static_assert(std::is_trivially_copyable_v<sNewItemMallPresentRequest> && sizeof(sNewItemMallPresentRequest) == 320 &&
              offsetof(sNewItemMallPresentRequest, siProductKey) == 20 &&
              offsetof(sNewItemMallPresentRequest, szMessage) == 32 && offsetof(sNewItemMallPresentRequest, szName) == 232 &&
              offsetof(sNewItemMallPresentRequest, siChannel) == 282 &&
              offsetof(sNewItemMallPresentRequest, szRecipient1) == 284 &&
              offsetof(sNewItemMallPresentRequest, siImageUnique) == 304 &&
              offsetof(sNewItemMallPresentRequest, szSecondPassword) == 308);

// 6831: whether a recipient exists on a channel.
struct sNewItemMallCheckNameRequest {
    SI16 siChannel;  // the channel box's selection + 1
    char szName[ITEMMALL_RECIPIENT_SIZE];
};
static_assert(std::is_trivially_copyable_v<sNewItemMallCheckNameRequest> &&
              sizeof(sNewItemMallCheckNameRequest) == 22 && offsetof(sNewItemMallCheckNameRequest, szName) == 2);

// 6833: the Japanese edition's charge page, asked with the account and the login password, each
// zero-padded to its field.
struct sOpenWebPageRequest {
    char szAccount[ITEMMALL_ACCOUNT_SIZE];
    char szPassword[ITEMMALL_PASSWORD_SIZE];
};
static_assert(std::is_trivially_copyable_v<sOpenWebPageRequest> && sizeof(sOpenWebPageRequest) == 148 &&
              offsetof(sOpenWebPageRequest, szPassword) == 20);

// 6804: a stored item taken into the inventory, with the status points a hat or a dress gives.
struct sItemMallTakeRequest {
    SI32 siEntry;  // the storage entry number
    SI32 siSlot;   // 0 to 7 on the storage page
    cltItem clItem;  // the stored item, its count the count taken
    SI16 siStatus[6];  // strength, dexterity, magic, vitality, hand, luck; 0 for other items
};
static_assert(std::is_trivially_copyable_v<sItemMallTakeRequest> && sizeof(sItemMallTakeRequest) == 104 &&
              offsetof(sItemMallTakeRequest, clItem) == 8 && offsetof(sItemMallTakeRequest, siStatus) == 92);
