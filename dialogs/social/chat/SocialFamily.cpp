#include "dialogs/social/chat/SocialFamily.h"

#include "dialogs/social/chat/CNChatDlg.h"
#include "dialogs/social/chat/CNEmoticonDlg.h"

namespace {

template <class T>
CDialogBase* Construct() {
    return new T();
}

}  // namespace

void RegisterSocialDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNChatDlg::kIndex, {&Construct<CNChatDlg>, nullptr, nullptr});
    classes.Set(CNEmoticonDlg::kIndex, {&Construct<CNEmoticonDlg>, nullptr, nullptr});
}
