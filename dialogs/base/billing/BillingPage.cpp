/*
 * Builds the address of the billing page with its digest and opens it for the player's own
 * character. OpenBillingPage collects the account data and the shared settings, BillingPageAddress
 * turns them into a URL, and an empty result, which stands for a missing host, opens nothing.
 */
#include "dialogs/base/billing/BillingPage.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NMD5.h"
#include "NLib/NUrlEncode.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CWebPageDlg.h"

namespace {
constexpr const char kBillingPath[] = "/charge/vardun/vardunitemlist.asp";
constexpr SI32 kServerIndex = 100;
constexpr SI32 kBillingWidth = 970, kBillingHeight = 756;
}  // namespace

// One shared instance, returned by reference so that its values can be filled in; until then
// strHost is empty and no page opens.
sBillingPageSettings& BillingPageSettings() {
    static sBillingPageSettings settings;
    return settings;
}

std::string BillingPageAddress(const std::string& host, const std::string& salt, SI32 accountNumber,
                               const char* account, const char* name) {
    if (host.empty()) return {};
    account = account ? account : "";
    name = name ? name : "";
    // The digest covers the raw texts in this order, with the salt last; the percent-encoded forms
    // appear in the query alone.
    const std::string input = std::to_string(kServerIndex) + std::to_string(accountNumber) + account + name + salt;
    char digest[MD5_STRING_SIZE] = {};
    MakeMD5String(input.data(), digest, input.size());
    // Trailing slashes are removed, as kBillingPath brings its own.
    std::string out = host;
    while (!out.empty() && out.back() == '/') out.pop_back();
    out += kBillingPath;
    out += "?server_index=" + std::to_string(kServerIndex) + "&m_idPlayer=" + std::to_string(accountNumber) +
           "&m_szName=" + PercentEncode(name) + "&user_id=" + PercentEncode(account) + "&md5=" + digest;
    return out;
}

void OpenBillingPage() {
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsWhereServiceArea(ConstServiceArea_Taiwan)) return;
    cltCharManager* chars = MainManager<cltCharManager>(c);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // A missing manager or character above also ends here, as it leaves person null.
    if (!person) return;
    const sBillingPageSettings& s = BillingPageSettings();
    const std::string address = BillingPageAddress(s.strHost, s.strSalt, person->clBI.siIDNum, person->clBI.szAccountID,
                                                   person->clBI.clPerson.GetName());
    if (!address.empty())
        g_WebPageDlg.Open(address.c_str(), kBillingWidth, kBillingHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);
}
