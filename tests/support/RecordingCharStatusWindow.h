#pragma once
// The character status window as the handlers reach it: a plain panel that counts the refreshes of its
// horse and summon pages. Header only; the test links the entry dialogs.
#include "client/dialogtable/DialogTable.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"

namespace testsupport {

class RecordingCharStatusWindow : public CNCharStatusDlg {
public:
    void Create() override {
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, true, 9, 100, 100, 200, 100, true, true,
                     false, 0);
    }
    void RefreshHorsePage() override { ++siHorseRefreshes; }
    void RefreshSummonPage() override { ++siSummonRefreshes; }
    SI32 siHorseRefreshes = 0;
    SI32 siSummonRefreshes = 0;

    static void Register(cltDialogClasses& classes) {
        classes.Set(kIndex, {[]() -> CDialogBase* { return new RecordingCharStatusWindow(); }, nullptr, nullptr});
    }
};

}  // namespace testsupport
