/*
 * Picks the charge page for an edition and window and opens it. OpenChargePage handles Japan by a
 * server request; for the rest ChargePageAddress joins a configured host to a fixed path, and an
 * empty address means that no page is opened.
 */
#include "dialogs/mall/itemmall/ChargePages.h"

#include <cstring>

#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/ServiceArea.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "platform/CodePage.h"
#include "platform/UrlOpener.h"

namespace {

constexpr const char* kChinaPath = "AccountManage/AddCostIdx.aspx";
constexpr const char* kUSAPath = "payment/PaymentProcess.qzt";
constexpr const char* kEuropePath = "index.asp";
constexpr const char* kMakerPath = "fillup/payment_option.asp?site_code=solmarin";

std::string Join(const std::string& host, const char* path) {
    if (host.empty()) return {};
    std::string out = host;
    if (out.back() != '/') out += '/';
    return out + path;
}

}  // namespace

sChargePageHosts& ChargePageHosts() {
    static sChargePageHosts hosts;
    return hosts;
}

bool IsPartnerAccount(const char* account) { return account && std::strstr(account, "@qz") != nullptr; }

std::string ChargePageAddress(UI32 area, eChargeWindow window, const char* account) {
    const sChargePageHosts& h = ChargePageHosts();
    const std::string maker = Join(h.strMaker, kMakerPath);
    switch (area) {
        case ConstServiceArea_Korea:
        case ConstServiceArea_Japan:
            return {};
        case ConstServiceArea_China:
            return Join(h.strChina, kChinaPath);
        case ConstServiceArea_QZTChina:
            return Join(h.strQZTChina, "");
        case ConstServiceArea_Taiwan:
            // The main mall window has no page here, while the other three windows use the maker's
            // page.
            return window == eChargeWindow::Mall ? std::string() : maker;
        case ConstServiceArea_USA:
            return window == eChargeWindow::Present ? maker : Join(h.strUSA, kUSAPath);
        case ConstServiceArea_Europe:
            return Join(h.strEurope, kEuropePath);
        case ConstServiceArea_English:
            // The partner page is already a whole address, so it is returned without Join.
            return IsPartnerAccount(account) ? h.strPartnerPage : maker;
        default:
            return window == eChargeWindow::Mall ? std::string() : maker;
    }
}

void OpenChargePage(cltCommonLogic& client, eChargeWindow window) {
    if (client.IsWhereServiceArea(ConstServiceArea_Japan)) {
        sOpenWebPageRequest body = {};
        platform::CopyText(body.szAccount, sizeof body.szAccount, MallHost().GetAccount());
        platform::CopyText(body.szPassword, sizeof body.szPassword, MallHost().GetChargePassword());
        DialogHost().SendRequest<GAMEMSG_REQUEST_CHANNELINGPAGE>(body);
        // The local body holds the password, so it is cleared as soon as the request has been
        // handed over.
        WipeBytes(&body, sizeof body);
        return;
    }
    const std::string address = ChargePageAddress(client.uiServiceArea, window, MallHost().GetAccount());
    // Korea ends here with an empty address, as does an edition whose host is not set.
    if (!address.empty()) platform::GetUrlOpener().Open(address.c_str());
}
