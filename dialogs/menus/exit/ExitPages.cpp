/*
 * Keeps the page settings in one object for the whole process and picks a page by service area.
 * The choosers return pointers into that object, with null standing for both an area without a
 * page and an empty setting, so callers test one pointer.
 */
#include "dialogs/menus/exit/ExitPages.h"

#include <cstring>

#include "NLib/ServiceArea.h"

sExitPages& ExitPages() {
    // Created at the first call and kept until the process ends, so the returned page pointers
    // stay usable; a later change of a setting shows through them.
    static sExitPages pages;
    return pages;
}

namespace exitpages {

namespace {

// The account id as the edition compares it: its first 31 bytes.
bool AccountHolds(const char* accountId, const char* part) {
    if (!accountId) return false;
    char id[32] = {};
    // Copying 31 bytes leaves the last zero in place. A part that reaches past byte 31 is not
    // found.
    std::strncpy(id, accountId, sizeof id - 1);
    return std::strstr(id, part) != nullptr;
}

const std::string* NonEmpty(const std::string& page) { return page.empty() ? nullptr : &page; }

}  // namespace

const std::string* HomePage(UI32 serviceArea, const char* accountId) {
    const sExitPages& p = ExitPages();
    switch (serviceArea) {
        case ConstServiceArea_Korea: return NonEmpty(p.strPageK);
        case ConstServiceArea_Japan: return NonEmpty(p.strPageJ);
        case ConstServiceArea_English: return NonEmpty(AccountHolds(accountId, "@qzt") ? p.strPageA : p.strPageE);
        case ConstServiceArea_Taiwan: return NonEmpty(p.strPageK);
        case ConstServiceArea_USA: return NonEmpty(p.strPageA);
        case ConstServiceArea_QZTChina: return NonEmpty(p.strPageQ);
        case ConstServiceArea_Europe: return NonEmpty(p.strPageU);
        default: return nullptr;
    }
}

const std::string* PromotionPage(UI32 serviceArea, const char* accountId) {
    const sExitPages& p = ExitPages();
    switch (serviceArea) {
        case ConstServiceArea_Korea: return NonEmpty(p.strPageK);
        // The part is shorter than in HomePage: an id holding "@qza" takes strPageA here but
        // strPageE there.
        case ConstServiceArea_English: return NonEmpty(AccountHolds(accountId, "@qz") ? p.strPageA : p.strPageE);
        case ConstServiceArea_Taiwan: return NonEmpty(p.strPageT);
        case ConstServiceArea_USA: return NonEmpty(p.strPageA);
        case ConstServiceArea_QZTChina: return NonEmpty(p.strPageA);
        case ConstServiceArea_Europe: return NonEmpty(p.strPageV);
        default: return nullptr;
    }
}

std::string ItemListAddress() {
    const std::string& host = ExitPages().strItemListHost;
    return host.empty() ? std::string() : host + kItemListPath;
}

}  // namespace exitpages
