#pragma once
// The notice dialogs the handlers reach by their class, registered for the handler tests: each is the
// dialog itself, doing its work, and keeps in order what it was asked, where the dialog keeps only the
// last of it.
#include <initializer_list>
#include <string>
#include <vector>

#include "client/dialogtable/DialogTable.h"
#include "dialogs/menus/notices/CNErrorPrintDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"
#include "interface/CEditBox.h"

namespace testsupport {

// The notice window (16): each notice as it shows, the title and the body's text.
class HandlerNotifyMsg : public CNNotifyMsgDlg {
public:
    using CNNotifyMsgDlg::ShowText;
    void ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) override {
        CNNotifyMsgDlg::ShowText(title, format, args);
        clTexts.push_back({title ? title : "", GetBody() ? GetBody()->GetText() : ""});
    }
    struct sText {
        std::string title, text;
    };
    std::vector<sText> clTexts;
};

// The notice box (192): the kinds opened in order, and the last target and auto-close.
class HandlerNoticeBox : public CNNoticeBoxDlg {
public:
    void Open(SI32 kind) override {
        clKinds.push_back(kind);
        CNNoticeBoxDlg::Open(kind);
    }
    void SetTargetId(SI32 id) override {
        siTarget = id;
        CNNoticeBoxDlg::SetTargetId(id);
    }
    void SetAutoClose(SI32 seconds) override {
        siAutoClose = seconds;
        CNNoticeBoxDlg::SetAutoClose(seconds);
    }
    std::string Text() const { return GetBody() ? GetBody()->GetText() : ""; }
    std::vector<SI32> clKinds;
    SI32 siTarget = 0;
    SI32 siAutoClose = 0;
};

// The two print windows (150, 151): the title last set, and the edit box's text.
template <class Window>
class HandlerErrorPrint : public Window {
public:
    void SetTitleText(const char* text) override {
        strTitle = text ? text : "";
        Window::SetTitleText(text);
    }
    std::string Text() const { return this->GetEdit() ? this->GetEdit()->GetText() : ""; }
    std::string strTitle;
};

// The doubles above over the rows of their dialogs.
inline void RegisterHandlerDialogDoubles() {
    DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new HandlerNotifyMsg(); }, nullptr, nullptr});
    DialogClasses().Set(DLG_NOTICEBOX, {[]() -> CDialogBase* { return new HandlerNoticeBox(); }, nullptr, nullptr});
    DialogClasses().Set(DLG_ERRORPRINT,
                        {[]() -> CDialogBase* { return new HandlerErrorPrint<CNErrorPrintDlg>(); }, nullptr, nullptr});
    DialogClasses().Set(DLG_ERRORPRINT1,
                        {[]() -> CDialogBase* { return new HandlerErrorPrint<CNErrorPrint1Dlg>(); }, nullptr, nullptr});
}

}  // namespace testsupport
