#include "dialogs/quest/artifact/NArtifactRestoreDlg.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactRestoreDlg.ddf";

constexpr questdialogs::sControlRow kRows[] = {
    {"button", "button_restore", 177},        {"button", "button_receive", 178},
    {"listview", "listview_equip_register_Item", 179},
    {"listview", "listview_slot1", 180},      {"listview", "listview_slot2", 181},
    {"listview", "listview_slot3", 182},      {"listview", "listview_slot4", 183},
    {"listview", "listview_slot5", 184},      {"outline", "outline_NONAME1", 185},
    {"outline", "outline_NONAME2", 186},      {"outline", "outline_NONAME3", 187},
    {"outline", "outline_NONAME4", 188},      {"outline", "outline_NONAME5", 189},
    {"statictext", "statictext_NONAME1", 190},
};

}  // namespace

NArtifactRestoreDlg::NArtifactRestoreDlg(CNArtifactBaseDlg* owner) : NArtifactPageDlg(owner, "NArtifactRestoreDlg") {}

NArtifactRestoreDlg::~NArtifactRestoreDlg() = default;

void NArtifactRestoreDlg::Create(CDialogController*) {
    BuildPage(kLayout, "dialog_restore", kDialogId, &ArtifactPageEvent<NArtifactRestoreDlg>, kRows, std::size(kRows));
    if (CControllerObj* caption = Control(ID_CAPTION)) caption->m_uiTextFormat = 1;
    ShowController(ID_GAUGE, false);
}

void NArtifactRestoreDlg::OnEvent(SI32, SI32 controlId) {
    if (!Blocked() && controlId == 0) DeleteDialog();
}
