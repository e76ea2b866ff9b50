#pragma once
// Small layouts of the city-hall window, its pages and its side dialogs, with the controls their
// classes build.
#include <string>
#include <vector>

#include "tests/dialogs/base/structure/StrLayouts.h"
#include "tests/dialogs/government/GovernmentLayouts.h"

namespace governmenttest {

inline const sLayout& ResidentListLayout() {
    static const sLayout layout{"NInterface/Data/NStructureDlg/DLG_ResidentListDlg.ddf", "dialog_residentlist",
                                {{"statictext", "statictext_resident_search", 4136},
                                 {"statictext", "statictext_id", 4137},
                                 {"statictext", "statictext_resident_info", 4138},
                                 {"statictext", "statictext_score", 4139},
                                 {"button", "button_residentlist", 4140},
                                 {"button", "button_residentinfo", 4141},
                                 {"button", "button_openminihome", 4142},
                                 {"button", "button_expulsion_resident", 4143},
                                 {"button", "button_setscore", 4144},
                                 {"editbox", "editbox_name", 4145},
                                 {"editbox", "editbox_residentinfo", 4146},
                                 {"editbox", "editbox_score", 4147},
                                 {"listbox", "listbox_resident", 4148},
                                 {"combobox", "combobox_sort", 4149},
                                 {"statictext", "outline_NONAME1", 4150},
                                 {"statictext", "outline_NONAME2", 4151},
                                 {"statictext", "outline_NONAME3", 4152}}};
    return layout;
}

inline const sLayout& AppointmentLayout() {
    static const sLayout layout{"NInterface/Data/NAppointmentDlg/DLG_NAppointment.ddf", "dialog_appointment",
                                {{"listbox", "listbox_candidate", 4183},
                                 {"button", "button_appointment", 4184},
                                 {"button", "button_delall", 4185}}};
    return layout;
}

inline const sLayout& BeResidentLayout() {
    static const sLayout layout{"NInterface/Data/NBeResidentDlg/DLG_NBeResident.ddf", "dialog_beresident",
                                {{"button", "button_resident", 4179},
                                 {"button", "button_delresident", 4180},
                                 {"editbox", "editbox_name", 4181},
                                 {"listbox", "listbox_resident", 4182}}};
    return layout;
}

inline void WriteCityHallLayouts() {
    strtest::WriteFrameLayout();
    strtest::WriteCommonPageLayouts();
    const std::string folder = "NInterface/Data/NStructureDlg/";
    auto page = [&folder](const char* file, const char* entry, std::vector<sControl> controls) {
        const std::string path = folder + file;
        WriteMinistryLayout({path.c_str(), entry, std::move(controls)});
    };
    const std::vector<sControl> plain{{"button", "button_ok", 1}};
    page("DLG_Cityhall_Info.ddf", "dialog_cityhallinfo", plain);
    page("DLG_Cityhall_Info2.ddf", "dialog_cityhallinfo2", plain);
    page("DLG_Cityhall_StockHolder.ddf", "dialog_cityhallstockholder", plain);
    page("DLG_Cityhall_GeneralMeeting.ddf", "dialog_cityhallgeneralmeeting", plain);
    page("DLG_Cityhall_Donate.ddf", "dialog_donate", plain);
    page("DLG_Cityhall_Capital.ddf", "dialog_cityhallcapital", plain);
    page("DLG_Cityhall_God.ddf", "dialog_cityhallgod", plain);
    page("DLG_Cityhall_SetBaseMoney.ddf", "dialog_cityhallsetbasemoney", plain);
    page("DLG_Cityhall_Event.ddf", "dialog_cityhallevent", plain);
    page("DLG_Cityhall_Chief.ddf", "dialog_cityhallchief", {{"combobox", "combobox_struct", 1}});
    page("DLG_Cityhall_Resident.ddf", "dialog_cityhallresident",
         {{"editbox", "editbox_chiefname", 1},
          {"editbox", "editbox_beginchief", 2},
          {"editbox", "editbox_endchief", 3},
          {"button", "button_residentapply", 4},
          {"button", "button_cancel_residentapply", 5},
          {"button", "button_rankapply", 6},
          {"button", "button_cancel_rankapply", 7},
          {"combobox", "combobox_rank", 8}});
    WriteMinistryLayout(ResidentListLayout());
    WriteMinistryLayout(AppointmentLayout());
    WriteMinistryLayout(BeResidentLayout());
}

}  // namespace governmenttest
