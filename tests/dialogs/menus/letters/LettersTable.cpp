// The letter windows and the question dialogs for the every-dialog test.
#include "tests/dialogs/DialogFamilyTable.h"
#include "tests/dialogs/menus/letters/LettersLayouts.h"

namespace {

using dialogtest::sFamilyDialog;

// Names and ids are pushed in step, so equal positions belong to the same control. The names go
// over as c_str() pointers into the list, which therefore has to outlive the row; the callers pass
// function statics.
sFamilyDialog Row(SI16 index, const char* className, void (*write)(), const char* layout,
                  const std::vector<entrytest::sControlName>& controls) {
    sFamilyDialog row{index, className, write, layout, {}};
    for (const auto& c : controls) {
        row.controls.push_back(c.name.c_str());
        row.controlIds.push_back(c.id);
    }
    return row;
}

std::vector<sFamilyDialog> LetterRows() {
    using namespace letterstest;
    // Indexes 97 and 160 are two windows of one class and share a layout, so both rows write the
    // same file.
    return {
        Row(97, "CNLetterDlg", &WriteLetterLayout, kLetterLayout, LetterControls()),
        Row(160, "CNLetterDlg", &WriteLetterLayout, kLetterLayout, LetterControls()),
        Row(52, "CNNoticeAdminDlg", &WriteNoticeAdminLayout, kNoticeAdminLayout, NoticeAdminControls()),
        Row(53, "CNRecommendPersonDlg", &WriteRecommendLayout, kRecommendLayout, RecommendControls()),
        Row(100, "CNAutoHuntingDlg", &WriteAutoHuntingLayout, kAutoHuntingLayout, AutoHuntingControls()),
    };
}

// Registration happens in this object's constructor during static initialisation, and it hands
// over the function, not finished rows.
const dialogtest::FamilyTableRegistrar kLetters("menus letters", false, &LetterRows);

}  // namespace
