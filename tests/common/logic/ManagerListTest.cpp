/*
 * Checks how the main object owns its managers and finds them by class. Install puts a manager
 * into its member of cltManagerSet and takes ownership; it is freed when another takes its place,
 * by FreeManagers, or when the main object ends. The probe classes add their names to the shared
 * g_freed on destruction, so its order is the order of freeing, and tests that read it must clear
 * it first. The remaining tests cover MainManager and MainManagerMember, which go from a class to
 * its member.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltDiseaseManager.h"
#include "common/logic/StandInManagers.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltSkillManager.h"
#include "tests/support/GameFolder.h"

namespace {

std::vector<std::string> g_freed;

// Managers that note when they are freed.
struct SkillProbe : cltSkillManager {
    explicit SkillProbe(std::string n) : name(std::move(n)) {}
    // The name is noted only if freeing reaches this derived destructor, not just that of
    // cltSkillManager.
    ~SkillProbe() { g_freed.push_back(name); }
    std::string name;
};
struct HorseProbe : cltHorseManager {
    explicit HorseProbe(std::string n) : name(std::move(n)) {}
    ~HorseProbe() { g_freed.push_back(name); }
    std::string name;
};
struct DiseaseProbe : cltDiseaseManager {
    explicit DiseaseProbe(std::string n) : name(std::move(n)) {}
    ~DiseaseProbe() { g_freed.push_back(name); }
    std::string name;
};

class Main : public cltCommonLogic {};

}  // namespace

TEST(ManagerList, ManagersAreFreedInReverseOrderOfInstallationAndTheirMembersCleared) {
    g_freed.clear();
    {
        Main main;
        main.SetFreeOrder();  // no fixed order: what the base's order does not name
        main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("skills"));
        main.Install(&cltManagerSet::pclHorseManager, new HorseProbe("horses"));
        auto* diseases = main.Install(&cltManagerSet::pclDiseaseManager, new DiseaseProbe("diseases"));
        EXPECT_EQ(main.Managers().pclDiseaseManager, diseases);
        main.FreeManagers();
        // Installed as skills, horses, diseases and therefore freed from the last to the first.
        EXPECT_EQ(g_freed, (std::vector<std::string>{"diseases", "horses", "skills"}));
        EXPECT_EQ(main.Managers().pclSkillManager, nullptr);
        EXPECT_EQ(main.Managers().pclHorseManager, nullptr);
        EXPECT_EQ(main.Managers().pclDiseaseManager, nullptr);
    }
    // nothing is freed twice by the destructor
    EXPECT_EQ(g_freed.size(), 3u);
}

TEST(ManagerList, AnExplicitFreeOrderGoesFirstAndTheRestInReverse) {
    g_freed.clear();
    {
        Main main;
        main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("skills"));
        main.Install(&cltManagerSet::pclHorseManager, new HorseProbe("horses"));
        main.Install(&cltManagerSet::pclDiseaseManager, new DiseaseProbe("diseases"));
        main.Install(&cltManagerSet::pclLog, new cltLog());
        // The two named members go first, in the order given here. The log and the horses are
        // left, and the log goes before the horses because it was installed later; it is no probe,
        // so it adds no name. The end of the block does the freeing.
        main.SetFreeOrder(&cltManagerSet::pclSkillManager, &cltManagerSet::pclDiseaseManager);
    }
    EXPECT_EQ(g_freed, (std::vector<std::string>{"skills", "diseases", "horses"}));
}

TEST(ManagerList, InstallingOverAManagerFreesTheOldOne) {
    g_freed.clear();
    Main main;
    main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("first"));
    main.Install(&cltManagerSet::pclSkillManager, new SkillProbe("second"));
    // The first probe is freed during the second Install, before FreeManagers runs.
    EXPECT_EQ(g_freed, (std::vector<std::string>{"first"}));
    main.FreeManagers();
    EXPECT_EQ(g_freed, (std::vector<std::string>{"first", "second"}));
}

TEST(ManagerList, MainManagerAnswersTheInstalledManagerOfItsMainObject) {
    EXPECT_EQ(MainManager<cltSkillManager>(), nullptr);  // no main object yet
    Main main;
    // The first main object becomes pclClient, and making other does not change that. A lookup
    // without an argument therefore asks main, while other has to be passed by address.
    ASSERT_EQ(pclClient, &main);
    Main other;
    EXPECT_EQ(MainManager<cltSkillManager>(), nullptr);  // nothing installed yet
    auto* skills = main.Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    auto* otherSkills = other.Install(&cltManagerSet::pclSkillManager, new cltSkillManager());
    EXPECT_EQ(MainManager<cltSkillManager>(), skills);
    EXPECT_EQ(MainManager<cltSkillManager>(&other), otherSkills);
    // An explicit null is not replaced by pclClient: it answers null although main has a skill
    // manager.
    EXPECT_EQ(MainManager<cltSkillManager>(nullptr), nullptr);

    // the class listed twice answers its first member only
    auto* japan = main.Install(&cltManagerSet::pclJapanCountryInfo, new cltCountryInfo());
    EXPECT_EQ(MainManager<cltCountryInfo>(), nullptr);
    auto* country = main.Install(MainManagerMember<cltCountryInfo>(), new cltCountryInfo());
    EXPECT_EQ(MainManager<cltCountryInfo>(), country);
    EXPECT_EQ(main.Managers().pclCountryInfo, country);
    EXPECT_EQ(main.Managers().pclJapanCountryInfo, japan);

    main.FreeManagers();
    EXPECT_EQ(MainManager<cltSkillManager>(), nullptr);
    EXPECT_EQ(MainManager<cltCountryInfo>(), nullptr);
}

TEST(ManagerList, EveryListedClassAnswersItsFirstMember) {
    std::set<std::string> seen;
// Expanded once for each entry of VARDUN_MANAGERS. The insert succeeds just the first time a class
// name appears, so a later member of the same class, such as pclJapanCountryInfo, is skipped.
// Pointers to members are compared, so no main object is needed.
#define VARDUN_CHECK_FIRST_MEMBER(type, member, ...)                             \
    if (seen.insert(#type).second) {                                             \
        EXPECT_EQ(MainManagerMember<type>(), &cltManagerSet::member) << #member; \
    }
    VARDUN_MANAGERS(VARDUN_CHECK_FIRST_MEMBER)
#undef VARDUN_CHECK_FIRST_MEMBER
}
