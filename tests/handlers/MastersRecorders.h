#pragma once
// Recording doubles of the masters dialog and the teacher window for the handler tests: what the
// client core hands them.
#include <string>
#include <vector>

#include "client/dialogtable/MastersFaces.h"
#include "common/records/TupleRecords.h"
#include "interface/CDialogController.h"

namespace testsupport {

class MasterRecorder : public CDialogBase, public cltMasterFace {
public:
    void Create() override {}
    void SetList(SI16 skill, const UI8*, SI32 count) override { lists.push_back({skill, count}); }
    void ShowGreeting(const char* name, const char* text) override { greetings.push_back(std::string(name) + ":" + text); }
    static inline std::vector<std::pair<SI16, SI32>> lists;
    static inline std::vector<std::string> greetings;
};

class FatherRecorder : public CDialogBase, public cltFatherFace {
public:
    void Create() override {}
    bool AddPupil(const sPersonIdName2& pupil) override {
        pupils.push_back(pupil.clPerson.GetPersonID());
        return true;
    }
    void MarkListChanged() override { ++changes; }
    static inline std::vector<SI32> pupils;
    static inline SI32 changes = 0;
};

}  // namespace testsupport
