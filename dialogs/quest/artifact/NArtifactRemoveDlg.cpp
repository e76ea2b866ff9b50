#include "dialogs/quest/artifact/NArtifactRemoveDlg.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NArtifactDlg/NArtifactRemoveDlg.ddf";

constexpr questdialogs::sControlRow kRows[] = {
    {"button", "button_remove", 131},           {"listview", "listview_equip_register_Item", 132},
    {"listview", "listview_NONAME1", 133},      {"listview", "listview_NONAME2", 134},
    {"listview", "listview_NONAME3", 135},      {"listview", "listview_NONAME4", 136},
    {"listview", "listview_NONAME5", 137},      {"statictext", "statictext_NONAME1", 138},
    {"statictext", "statictext_NONAME2", 139},  {"statictext", "statictext_NONAME3", 140},
    {"statictext", "statictext_NONAME4", 141},  {"statictext", "statictext_NONAME5", 142},
    {"statictext", "statictext_NONAME6", 143},  {"statictext", "statictext_NONAME7", 144},
    {"statictext", "statictext_NONAME8", 145},  {"editbox", "editbox_NONAME1", 146},
    {"editbox", "editbox_NONAME2", 147},        {"editbox", "editbox_NONAME3", 148},
    {"editbox", "editbox_NONAME4", 149},        {"editbox", "editbox_NONAME5", 150},
    {"editbox", "editbox_NONAME6", 151},        {"outline", "outline_NONAME1", 152},
    {"outline", "outline_NONAME2", 153},        {"outline", "outline_NONAME3", 154},
    {"outline", "outline_NONAME4", 155},        {"outline", "outline_NONAME7", 158},
};

}  // namespace

NArtifactRemoveDlg::NArtifactRemoveDlg(CNArtifactBaseDlg* owner) : NArtifactPageDlg(owner, "NArtifactRemoveDlg") {}

NArtifactRemoveDlg::~NArtifactRemoveDlg() = default;

void NArtifactRemoveDlg::Create(CDialogController*) {
    BuildPage(kLayout, "dialog_remove", kDialogId, &ArtifactPageEvent<NArtifactRemoveDlg>, kRows, std::size(kRows));
    for (SI16 id : {ID_CENTRED1, ID_CENTRED2})
        if (CControllerObj* text = Control(id)) text->m_uiTextFormat = 1;
    ShowController(ID_GAUGE, false);
}

void NArtifactRemoveDlg::OnEvent(SI32, SI32 controlId) {
    if (!Blocked() && controlId == 0) DeleteDialog();
}
