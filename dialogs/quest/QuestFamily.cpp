#include "dialogs/quest/QuestFamily.h"

#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/CNQuestDlg.h"
#include "dialogs/quest/CNQuestViewerDlg.h"

void RegisterQuestDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNQuestDlg::kIndex, {&Construct<CNQuestDlg>, nullptr, nullptr});
    classes.Set(CNNewQuestDlg::kIndex, {&Construct<CNNewQuestDlg>, nullptr, nullptr});
    classes.Set(CNQuestViewerDlg::kIndex, {&Construct<CNQuestViewerDlg>, nullptr, nullptr});
}
