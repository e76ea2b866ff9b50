#include "dialogs/menus/bars/MenuWindowSupport.h"

#include <algorithm>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NMD5.h"
#include "NLib/NTextMgr.h"
#include "NLib/NUrlEncode.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CWebPageDlg.h"

namespace menuwindows {

namespace {

constexpr SI32 kClosedMallText = 962;

bool StartsNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

cltClient* Client() { return dynamic_cast<cltClient*>(pclClient); }

cltCharClient* OwnChar(cltClient* client) {
    cltCharManager* cm = client ? MainManager<cltCharManager>(client) : nullptr;
    return cm && cm->IsValidCharId(1) ? cm->GetCharClient(1) : nullptr;
}

cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharClient* me = OwnChar(client);
    return me ? me->GetPersonInfo() : nullptr;
}

void PlayMenuClick(cltClient& client) {
    client.PlaySoundEffect(client.GetUniqueFromHash("SOUND_EFFECT_MENU_CLICK"), 0, 0);
}

bool IsWebAddress(const std::string& address) {
    return StartsNoCase(address, "http://") || StartsNoCase(address, "https://");
}

std::string SignedMallLink(cltClient& client, const std::string& address, const std::string& salt) {
    const cltPersonInfo* person = OwnPerson(&client);
    if (!person || salt.empty() || !IsWebAddress(address)) return {};
    const SI32 personId = person->clBI.clPerson.GetPersonID();
    char account[MAX_ACCOUNT_ID + 1] = {};
    std::memcpy(account, person->clBI.szAccountID, MAX_ACCOUNT_ID);
    const std::string name = person->clBI.GetName();
    std::string signedText = std::to_string(kServerIndex) + std::to_string(personId) + account + name + salt;
    char md5[MD5_STRING_SIZE];
    MakeMD5String(signedText.data(), md5, signedText.size());
    // the salted text goes as soon as its hash is made
    std::fill(signedText.begin(), signedText.end(), '\0');
    std::string link = address;
    link += address.find('?') == std::string::npos ? '?' : '&';
    link += "server_index=" + std::to_string(kServerIndex);
    link += "&m_idPlayer=" + std::to_string(personId);
    link += "&m_szName=" + UrlEncode(name);
    link += "&user_id=" + UrlEncode(account);
    link += "&md5=";
    link += md5;
    return link;
}

bool OpenMallPage(const std::string& link) {
    if (link.empty()) return false;
    g_WebPageDlg.Open(link.c_str(), kMallPageWidth, kMallPageHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);
    return true;
}

void ShowClosedMallNotice(cltClient& client) {
    char world[cltClient::kWorldNameSize + 1] = {};
    std::memcpy(world, client.szSelectedWorldName, cltClient::kWorldNameSize);
    char text[512];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kClosedMallText), {static_cast<const char*>(world)})) return;
    if (auto* notify = client.OpenDialogFace<cltNotifyMsgFace>(kNotifyIndex)) notify->ShowText("ItemMall", text);
}

void RunItemMallStep(cltClient& client, const std::string& address) {
    if (!client.IsItemMallOpen()) {
        ShowClosedMallNotice(client);
        return;
    }
    if (!client.IsCountrySwitch(Switch_UseWebPageItemMall)) {
        client.CreateInterface(kItemMallIndex, false);
        return;
    }
    if (client.uiServiceArea == ConstServiceArea_Taiwan)
        OpenMallPage(SignedMallLink(client, address, client.strBillingSecret));
}

}  // namespace menuwindows
