#pragma once
// The message box (dialog 0) of the merchants' tests: the last question and its data.
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "interface/CInterfaceMgr.h"
#include "tests/support/RecordingDialogs.h"

namespace merchantstest {

class QuestionBox : public testsupport::RecordingPanel, public CMsgBoxTarget {
public:
    QuestionBox() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        clRequest = request;
        clData.assign(data, data + (length > 0 ? length : 0));
    }
    sMsgBox clRequest = {};
    std::vector<UI8> clData;
};
inline CDialogBase* MakeQuestionBox() { return new QuestionBox(); }

}  // namespace merchantstest
