#include "dialogs/social/chat/SocialFamily.h"

#include "dialogs/social/chat/CNChatDlg.h"
#include "dialogs/social/chat/CNEmoticonDlg.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/party/CNPartyInviteDlg.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}

}  // namespace

void RegisterSocialDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNChatDlg::kIndex, {&Construct<CNChatDlg>, nullptr, nullptr});
    classes.Set(CNEmoticonDlg::kIndex, {&Construct<CNEmoticonDlg>, nullptr, nullptr});
    classes.Set(CNPartyDlg::kIndex, {&Construct<CNPartyDlg>, nullptr, nullptr});
    classes.Set(CNPartyInviteDlg::kIndex, {&Construct<CNPartyInviteDlg>, nullptr, nullptr});
}
