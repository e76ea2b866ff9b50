/*
 * Checks who may attack whom, what a strike uses up and when a swing may start, by driving real
 * character objects against fake answers from the village, party and event systems. StartMode
 * builds a server or client world, Char places characters in it, and the tests then call the
 * attack methods directly. Melee hits and bullets end in two recording callbacks that fill hits
 * and bullets. Time moves when a test changes main->CurrentClock, so StartMode has to come first:
 * it sets that clock as well as the managers and kinds Char relies on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSession.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharClient.h"
#include "common/combat/cltMagicManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltAttackTypeInfo.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeBulletEffects.h"
#include "tests/support/FakeEventQueries.h"
#include "tests/support/FakeSocialQueries.h"
#include "tests/support/FakeVillageQueries.h"

using namespace chartest;

namespace {

// These values are the row numbers of the two koinobori kinds in the table SetUp writes; they have
// to change together with it.
enum : SI32 { KIND_KOI_RED = 7, KIND_KOI_YELLOW = 8 };

// Attack type numbers that StartMode fills in the type table. Sword strikes land in hits, while
// the bow and both staffs are seen firing bullets.
constexpr SI32 TYPE_SWORD = 2, TYPE_STAFF1 = 6, TYPE_BOW = 7, TYPE_GUN = 8, TYPE_STAFF2 = 52;

// One melee strike as the onHit callback received it. The members are copies, so a test can read
// them after the strike has returned.
struct HitCall {
    SI32 attacker;
    sAttackInfo attack;
    SI16 reach;
    sDamageInfo target;
};
// The two of setBullet's arguments that the tests compare; the recording lambda drops the rest.
struct BulletCall {
    SI32 kind;
    SI32 power;
};

// Fixture for the attack tests. Part of it is public because the table cases are plain functions
// that reach the fixture through a reference rather than as members.
class AttackTest : public CharTest {
public:
    // The table cases arrange through these.
    using CharTest::kinds;
    using CharTest::main;
    // The game systems' answers the cases set; each case starts from none.
    struct Answers {
        testsupport::FakeVillageQueries villages;
        testsupport::FakePartyQueries parties;
        testsupport::FakeVillageEventQueries events;
    };
    // Held by pointer so that the table test can destroy one set of fakes and build a fresh one
    // between two cases of the same test.
    std::unique_ptr<Answers> answers = std::make_unique<Answers>();

protected:
    // The second table refers to kinds by the names the first one numbers, so a new kind needs a
    // row in both. StartMode then asserts that kinds 1 to 8 can be found.
    void SetUp() override {
        CharTest::SetUp();
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n3\tKIND_HORSE\n4\tKIND_JOKER\n"
                                "5\tKIND_BOMB\n6\tKIND_DOG\n7\tKIND_KOINOBORYRED\n8\tKIND_KOINOBORYYELLOW\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n"
                                "KIND_HORSE\tHORSE\t0\t0\t1\nKIND_JOKER\tJOKER\t0\t0\t1\n"
                                "KIND_BOMB\tBOMB\t0\t0\t1\nKIND_DOG\tDOG\t0\t0\t1\n"
                                "KIND_KOINOBORYRED\tKOIRED\t0\t0\t1\nKIND_KOINOBORYYELLOW\tKOIYELLOW\t0\t0\t1\n");
    }
    // The fakes go before the base fixture takes down its world, the reverse of the order in which
    // they came up.
    void TearDown() override {
        answers.reset();
        CharTest::TearDown();
    }

    // Builds a world for one program mode and may run more than once in a test. It leaves hits and
    // bullets as they are, so their counts run on across a second start. Characters have to be
    // placed again with Char afterwards.
    void StartMode(SI32 mode) {
        Start(mode);
        // The bound works because KIND_KOI_YELLOW is the highest kind number. A failed ASSERT
        // leaves StartMode alone, not the test that called it.
        for (SI32 k = 1; k <= KIND_KOI_YELLOW; ++k) {
            cltKindInfo* kind = kinds->GetKindInfo(k);
            ASSERT_NE(kind, nullptr) << k;
            // The bits are added to what the kind already has. Cases that clear ATB_ATTACK or free
            // the animations rely on this loop to restore them at the next start.
            kind->uiAtb |= ATB_ATTACK | ATB_MOVE;
            kind->siSize = 1;
            // a four-frame swing that strikes on frame 2; a frame lasts 50 ms in the server
            kind->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 4, 2, 1, 0, 0, 0, 0, 0, 0);
        }
        kinds->GetKindInfo(KIND_HERO)->uiAtb &= ~static_cast<UI32>(ATB_HERO);  // drawn from its own rows here
        types = main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo());
        // The third value is the bullet kind a strike of that type fires: the bow's 32 comes back
        // as bullets[0].kind in the ammunition test.
        types->Set(TYPE_SWORD, "ATTACKTYPE_SWORD", 0, 0);
        types->Set(TYPE_STAFF1, "ATTACKTYPE_STAFF1", 31, 0);
        types->Set(TYPE_BOW, "ATTACKTYPE_BOW", 32, ATTACKTYPE_ATB_RANGED);
        types->Set(TYPE_GUN, "ATTACKTYPE_GUN", 33, ATTACKTYPE_ATB_RANGED);
        types->Set(TYPE_STAFF2, "ATTACKTYPE_STAFF2", 34, 0);
        villages = main->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        // Built from the mode main was started in, so it has to come after Start.
        magics = main->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(main->siProgramMode));
        // Records the strike in place of real damage. The target's life therefore stays untouched
        // and repeated strikes meet the same target.
        main->onHit = [this](SI32 id, const sAttackInfo& a, SI16 reach, sDamageInfo& t, cltMapCommon*) {
            hits.push_back({id, a, reach, t});
            return true;
        };
        bulletEffects.setBullet = [this](cltMapCommon*, SI32 kind, SI32, SI32 power, SI32, SI32, SI32, SI32,
                                         const sDamageInfo&, SI32, SI32) {
            bullets.push_back({kind, power});
            return 1;
        };
        // A known starting time: the forced attack test reads this 10000 back as the moment its
        // target was set.
        main->CurrentClock = 10000;
    }

    // A live character; persons (ids below 3,000) get a slot of the test's own in the server.
    cltCharCommon* Char(SI32 id, SI32 kind, SI32 x, SI32 y, SI32 level = 30, const sCharIdentity* identity = nullptr,
                        SI32 mapIndex = 5) {
        // Makes a slot for an id that has none yet, so placing the same id again reuses the object
        // and references to it stay good.
        if (!cm->TakeChar(id)) {
            // the slots the table leaves to their owners: the server's persons, the client's own two
            std::unique_ptr<cltCharCommon> own;
            if (main->siProgramMode == PROGRAMMODE_SERVER) own = std::make_unique<cltCharServer>();
            else own = std::make_unique<cltCharClient>();
            EXPECT_TRUE(cm->SetForeignChar(id, own.get()));
            // The character manager was handed a bare pointer, so owned keeps the object alive.
            // Moving the unique_ptr does not move the character itself.
            owned.push_back(std::move(own));
        }
        // The id doubles as the character's unique number, and the person number is ten times the
        // id: character 1 belongs to person 10.
        cltCharCommon* c = Place(id, id, kind, x, y, identity, 0, id * 10, mapIndex);
        // Life, level and weapon come after Place because placing starts the records anew. The
        // defaults are a sword and a range of one tile.
        c->SetLife(100);
        c->GetPersonInfo()->clIP.clCommon.siLevel = static_cast<SI16>(level);
        c->clParam.siAttackType = TYPE_SWORD;
        c->clParam.siAttackRange = 1;
        return c;
    }
public:
    // The same character placed again with another identity (its records start anew).
    void Reidentify(cltCharCommon* c, const sCharIdentity& identity) {
        // The level is read first because Char would otherwise put its default of 30 in its place.
        // Home village and side are not carried over, so callers set them again afterwards; life,
        // weapon and range return to Char's defaults.
        const SI32 level = c->GetLevel();
        Char(c->GetId(), c->GetKind(), c->GetX(), c->GetY(), level, &identity, c->GetMapIndex());
    }
    // The home village is stored in a signed byte, so numbers above 127 do not fit.
    static void SetVillage(cltCharCommon* c, SI32 village) {
        c->GetPersonInfo()->clBI.siHomeVillage = static_cast<SI8>(village);
    }
    // The side sits in siValue1 of the status. The guard case further down also uses siValue2, for
    // the village being guarded.
    static void SetSide(cltCharCommon* c, SI32 side) { c->clStatus.siValue1 = static_cast<SI16>(side); }

    cltVillageManager* villages = nullptr;

protected:
    cltAttackTypeInfo* types = nullptr;
    cltMagicManager* magics = nullptr;
    std::vector<HitCall> hits;
    std::vector<BulletCall> bullets;
    testsupport::FakeBulletEffects bulletEffects;
};

}  // namespace

// Runs a table of arrangements, each in a world of its own. The refusals mostly start from a pair
// that would otherwise be enemies and change one thing, so a false answer points to the rule named
// in the case.
TEST_F(AttackTest, TheEnemyRulesInTheirOrder) {
    struct Case {
        const char* name;
        SI32 mode;
        // A plain function pointer, so the lambdas cannot capture and get the fixture and both
        // characters as arguments.
        void (*arrange)(AttackTest&, cltCharCommon& s, cltCharCommon& t);
        bool enemy;
        SI32 targetId = 2;  // a monster's id where the server's rules ask for one
    };
    const Case cases[] = {
        {"plain characters are no enemies", PROGRAMMODE_SERVER, [](AttackTest&, cltCharCommon&, cltCharCommon&) {}, false},
        {"opposed sides", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) { SetSide(&s, SIDE_A), SetSide(&t, SIDE_B); }, true},
        {"a target that cannot fight", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) {
             // Opposed sides alone make enemies, as the case before shows, so the refusal here
             // comes from the status set on the next line.
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             t.clStatus.siStatus = 32;
         },
         false},
        {"a kind without the attack attribute", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             // It is the target's kind that loses the attribute; the hero can still attack.
             f.kinds->GetKindInfo(KIND_WOLF)->uiAtb &= ~static_cast<UI32>(ATB_ATTACK);
         },
         false},
        {"an attacker kind without the attack animation", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             // Empties the attacker kind's animations, which takes away the swing StartMode gave
             // it.
             f.kinds->GetKindInfo(KIND_HERO)->clCharAniManager.Free();
         },
         false},
        {"identity types 5 and 1 never fight", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             sCharIdentity five, one;
             five.uiIdentity = 5, one.uiIdentity = 1;
             f.Reidentify(&s, five), f.Reidentify(&t, one);
             // Reidentify placed both characters anew and lost their sides. Without setting them
             // again the pair would be no enemies for want of sides, and the identity rule would
             // go untested.
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
         },
         false},
        {"a village guard fights for the guard record's village only", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             // The attacker's home is village 3 while the guard record answers 4, so opposed sides
             // do not help. The next case differs in having home village 4 and gives an enemy.
             SetVillage(&s, 3);
             sCharIdentity guard;
             guard.uiIdentity = 11;
             f.Reidentify(&t, guard);
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             f.answers->villages.getGuardVillage = [] { return 4; };
         },
         false, 8500},
        {"the guard's village", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetVillage(&s, 4);
             sCharIdentity guard;
             guard.uiIdentity = 11;
             f.Reidentify(&t, guard);
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             f.answers->villages.getGuardVillage = [] { return 4; };
         },
         true, 8500},
        {"a party-bound monster of another person outside the party", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             sCharIdentity bound;
             bound.uiIdentity = 12;
             const SI32 other = 777;
             // Puts the owner's number into the four bytes from offset 2 of the identity. memcpy
             // is used because that offset is not aligned for an SI32.
             std::memcpy(reinterpret_cast<UI8*>(&bound) + 2, &other, sizeof other);
             f.Reidentify(&t, bound);
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             // The fake party knows 778 alone, so the owner 777 counts as an outsider and the
             // monster is no enemy.
             f.answers->parties.isPartyMember = [](SI32 id, SI32) { return id == 778; };
         },
         false, 8500},
        {"a party-bound monster of a party member", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             sCharIdentity bound;
             bound.uiIdentity = 12;
             // The same arrangement as above but for this number: 778 is the one the fake party
             // accepts, which turns the answer to true.
             const SI32 other = 778;
             std::memcpy(reinterpret_cast<UI8*>(&bound) + 2, &other, sizeof other);
             f.Reidentify(&t, bound);
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             f.answers->parties.isPartyMember = [](SI32 id, SI32) { return id == 778; };
         },
         true, 8500},
        {"the client asks its party dialog for the owner person", PROGRAMMODE_CLIENT,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             sCharIdentity bound;
             bound.uiIdentity = 12;
             // The owner is person 55 and the dialog reports person 56 as present, so the owner is
             // not in the party and the attack is refused.
             bound.siOwnerPersonID = 55;
             f.Reidentify(&t, bound);
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             f.answers->parties.isMyPartyMemberPresent = [](SI32 person) { return person == 56; };
         },
         false},
        {"a duel decides alone", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) {
             SetSide(&s, SIDE_A), SetSide(&t, SIDE_B);
             // 999 is not the target's number. A running duel overrides the opposed sides, which
             // would have made an enemy; the next case shows the opposite, with no sides set at
             // all.
             s.siPVPOpponent = 999;
         },
         false},
        {"the duel's opponent", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) { s.siPVPOpponent = static_cast<SI16>(t.GetCharUnique()); },
         true},
        {"villages at war by their war targets", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             // The target alone carries the village war side; the attacker is tied to the war
             // through home village 1.
             SetVillage(&s, 1), SetVillage(&t, 2), SetSide(&t, SIDE_VILLAGEWAR);
             f.main->uiWarSwitch = 1;
             f.villages->AddVillage(1, "One", 0, 0, 0, 0, false, false);
             // The village has to be added before it can be fetched. A war target on the
             // attacker's village is enough here: village 2 names none in return.
             f.villages->GetVillage(1)->siWarTarget = 2;
             f.villages->AddVillage(2, "Two", 0, 0, 0, 0, false, false);
         },
         true},
        {"villages at war only by declaration are no war", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             // Like the case above, but no war target is set, so the switch and the side together
             // do not make a war.
             SetVillage(&s, 1), SetVillage(&t, 2), SetSide(&t, SIDE_VILLAGEWAR);
             f.main->uiWarSwitch = 1;
             f.villages->AddVillage(1, "One", 0, 0, 0, 0, false, false);
             f.villages->AddVillage(2, "Two", 0, 0, 0, 0, false, false);
         },
         false},
        {"war targets without the war switch", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             // Here the war target is set and uiWarSwitch is left alone, which shows that the
             // switch is needed too.
             SetVillage(&s, 1), SetVillage(&t, 2), SetSide(&t, SIDE_VILLAGEWAR);
             f.villages->AddVillage(1, "One", 0, 0, 0, 0, false, false);
             f.villages->GetVillage(1)->siWarTarget = 2;
             f.villages->AddVillage(2, "Two", 0, 0, 0, 0, false, false);
         },
         false},
        {"the guard side of the attacker's village", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) {
             SetVillage(&s, 6), SetSide(&t, SIDE_GUARD);
             // The guard's village goes into siValue2; it equals the attacker's home village 6,
             // and that match makes the enemy.
             t.clStatus.siValue2 = 6;
         },
         true},
        {"guilds at war with each other", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) {
             s.GetPersonInfo()->clBI.clGuild.siGuildUnique = 10;
             // Value 2 of a guild holds the guild it fights. Guild 10 names 20 and guild 20 names
             // 10, so the war is mutual.
             s.GetPersonInfo()->clBI.clGuild.SetValue(2, 20);
             t.GetPersonInfo()->clBI.clGuild.siGuildUnique = 20;
             t.GetPersonInfo()->clBI.clGuild.SetValue(2, 10);
         },
         true},
        {"a one-sided guild war", PROGRAMMODE_SERVER,
         [](AttackTest&, cltCharCommon& s, cltCharCommon& t) {
             // Guild 20 names nobody in return, and one direction alone is no war.
             s.GetPersonInfo()->clBI.clGuild.siGuildUnique = 10;
             s.GetPersonInfo()->clBI.clGuild.SetValue(2, 20);
             t.GetPersonInfo()->clBI.clGuild.siGuildUnique = 20;
         },
         false},
        {"PK on a PK field", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             // Three things come together here: the switch, a map marked as a PK field, and the PK
             // side on both characters.
             f.main->uiPKSwitch = 1;
             sMapInfoColumns cols = {};
             cols.siPKField = 1;
             MainManager<cltMapManager>(f.main)->SetMapInfo(kMapIndex, cols);
             SetSide(&s, SIDE_PK), SetSide(&t, SIDE_PK);
         },
         true},
        {"PK with the switch off", PROGRAMMODE_SERVER,
         [](AttackTest& f, cltCharCommon& s, cltCharCommon& t) {
             // Field and sides are as in the case above; the switch is what is missing.
             sMapInfoColumns cols = {};
             cols.siPKField = 1;
             MainManager<cltMapManager>(f.main)->SetMapInfo(kMapIndex, cols);
             SetSide(&s, SIDE_PK), SetSide(&t, SIDE_PK);
         },
         false},
    };
    for (const Case& c : cases) {
        // The old fakes are destroyed before the new ones are built. Assigning straight over the
        // pointer would construct the new set while the old one still existed.
        answers.reset();
        answers = std::make_unique<Answers>();
        StartMode(c.mode);
        // persons 1 and 2 (the client's own ids stand in for the server's persons)
        cltCharCommon* s = Char(1, KIND_HERO, 10, 10);
        cltCharCommon* t = Char(c.targetId, KIND_WOLF, 12, 10);
        c.arrange(*this, *s, *t);
        EXPECT_EQ(s->IsEnemy(c.targetId), c.enemy) << c.name;
        // Checked in all cases: no arrangement, however hostile, makes a character its own enemy.
        EXPECT_FALSE(s->IsEnemy(1)) << c.name;
    }
}

TEST_F(AttackTest, EventMonstersAndTheVillageEventMap) {
    StartMode(PROGRAMMODE_SERVER);
    // Level 49 is one short of what the red koinobori asks for. The yellow one is an enemy at this
    // level already; the red one becomes one at 50.
    cltCharCommon* hero = Char(1, KIND_HERO, 10, 10, 49);
    SetSide(hero, SIDE_A);
    cltCharCommon* yellow = Char(8500, KIND_KOI_YELLOW, 11, 10);
    cltCharCommon* red = Char(8501, KIND_KOI_RED, 12, 10);
    SetSide(yellow, SIDE_B), SetSide(red, SIDE_B);
    EXPECT_TRUE(hero->IsEnemy(8500));
    EXPECT_FALSE(hero->IsEnemy(8501));
    // Written straight into the record, because placing the hero again would lose its side.
    hero->GetPersonInfo()->clIP.clCommon.siLevel = 50;
    EXPECT_TRUE(hero->IsEnemy(8501));

    // map 103: the event areas, then the identity types decide, whatever the sides
    StartMode(PROGRAMMODE_SERVER);
    // Village 7 is the event village from here on; StartMode does not replace the answers, so the
    // fake keeps this one.
    answers->events.getEventVillage = [] { return 7; };
    sCharIdentity one, two;
    one.uiIdentity = 7, two.uiIdentity = 8;
    cltCharCommon* a = Char(1, KIND_HERO, 10, 10, 30, &one, 103);
    cltCharCommon* b = Char(2, KIND_HERO, 12, 10, 30, &two, 103);
    SetVillage(a, 7), SetVillage(b, 7);
    SetSide(a, SIDE_A), SetSide(b, SIDE_B);
    // The collision bits of the tile a character stands on tell its event area: a stands on 0x200
    // and b on 0x400, so they cannot fight despite opposed sides.
    map->SetCollision(10, 10, 0x200);
    map->SetCollision(12, 10, 0x400);
    EXPECT_FALSE(a->IsEnemy(2)) << "different event areas";
    // The old bit is taken off first, so the tile ends up with 0x200 and not with both areas.
    map->ClearCollision(12, 10, 0x400);
    map->SetCollision(12, 10, 0x200);
    EXPECT_TRUE(a->IsEnemy(2));
    SetVillage(b, 8);
    EXPECT_FALSE(a->IsEnemy(2)) << "a person outside the event village";
    SetVillage(b, 7);
    Reidentify(b, one);
    // Both values were lost in Reidentify. If the home village stayed unset, the refusal would
    // come from the village rule rather than from the equal identity types.
    SetVillage(b, 7), SetSide(b, SIDE_B);
    EXPECT_FALSE(a->IsEnemy(2)) << "the same identity type";
}

// Neither character has a side, so an ordinary attack is refused and the forced one passes. The
// checks after that show which refusals hold even when forced.
TEST_F(AttackTest, AForcedAttackOnTheOwnSidePassesAndTheOtherChecks) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharCommon* s = Char(1, KIND_HERO, 10, 10);
    Char(2, KIND_HERO, 11, 10);
    EXPECT_FALSE(s->AttackById(2, false));
    EXPECT_TRUE(s->AttackById(2, true));
    EXPECT_FALSE(s->AttackById(1, true)) << "itself";
    EXPECT_FALSE(s->AttackById(3, true)) << "nobody";
    // It is the attacker who keeps the shop here. Clearing the first entry below is enough for the
    // later steps; the second stays set.
    s->uiPersonalShop[0] = s->uiPersonalShop[1] = 1;
    EXPECT_FALSE(s->AttackById(2, true)) << "a shop keeper";
    s->uiPersonalShop[0] = 0;
    // Id 3 was nobody a moment ago. It now stands on a neighbouring tile by its coordinates but on
    // map 6 instead of 5, so the map alone explains the refusal.
    cltCharCommon* far = Char(3, KIND_HERO, 11, 11, 30, nullptr, 6);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(s->AttackById(3, true)) << "another map";

    Server(2)->uiServerFlag = 1;
    EXPECT_FALSE(s->AttackById(2, true)) << "a server character whose flag byte is set";
    Server(2)->uiServerFlag = 0;

    ASSERT_EQ(s->SetAttackTarget(2, true), 1);
    // The target's id is kept in siKind and the force flag in siValue3. The timing values are a
    // wait of 5,000 ms and the clock at which the target was set.
    EXPECT_EQ(s->clAttackTarget.siKind, 2);
    EXPECT_EQ(s->clAttackTarget.siValue3, 1);
    EXPECT_EQ(s->siAttackTiming[ATTACKTIMING_WAIT], 5000);
    EXPECT_EQ(s->siAttackTiming[ATTACKTIMING_SET], 10000);
    EXPECT_EQ(s->SetAttackTarget(1, true), 0);
}

// Follows ammunition from the equipment to the strike and on to the packet that reports the
// change, for a person and then for a summon. The last part switches to the client to see the
// notices for missing ammunition.
TEST_F(AttackTest, AmmunitionIsFoundUsedUpAndMissedByTheClient) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharCommon* archer = Char(1, KIND_HERO, 10, 10);
    cltCharCommon* wolf = Char(8500, KIND_WOLF, 14, 10);
    SetSide(archer, SIDE_A), SetSide(wolf, SIDE_B);
    archer->clParam.siAttackType = TYPE_BOW;
    archer->clParam.siAttackRange = 6;
    // Points into the archer's own record, so it holds as long as the archer is not placed again.
    cltItem* equip = archer->GetPersonInfo()->clCharItem.clItem;
    equip[5].siUnique = 7850;
    equip[5].siItemNum = 3;
    SI32 ammo = -1;
    EXPECT_TRUE(archer->GetAmmoItem(&ammo));
    EXPECT_EQ(ammo, 7850);
    EXPECT_TRUE(archer->AttackById(8500, false));

    NSession session;
    session.CreateBuffers(1024, 100000, false, false);
    session.SetState(SESSION_STATE_ESTABLISHED);
    archer->SetSession(&session);
    // Checks the waiting block and then consumes it, so the next look at the buffer sees what was
    // sent since. The length covers the entire block, so a second packet in it would fail the
    // check.
    auto takeSent = [&](UI16 expectedType, UI32 expectedLength) {
        const UI8* block = nullptr;
        UI32 length = 0;
        ASSERT_TRUE(session.GetSendBuffer()->GetSendBlock(&block, &length));
        EXPECT_EQ(length, expectedLength);
        EXPECT_EQ(GetPacketType(block), expectedType);
        session.GetSendBuffer()->Consume(length);
    };

    // one arrow a shot, and the client hears of the changed item
    auto shoot = [&] {
        // Puts the animation on its striking step by hand instead of running the clock.
        // uiStrikeDone has to be cleared, or the second shot would be skipped as part of the same
        // swing.
        archer->SetAttackTarget(8500, false);
        archer->clAni.siAniStep = 2;
        archer->clAni.siStepLimit = 2;
        archer->uiStrikeDone = 0;
        archer->Strike();
    };
    shoot();
    EXPECT_EQ(equip[5].siItemNum, 2);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0].kind, 32);
    takeSent(kMsgPersonItemChange, 109);

    // the endless quiver is never used up
    equip[6].siUnique = 13600;
    equip[6].siItemNum = 1;
    // Slot 5 still holds two arrows, yet the quiver in slot 6 is chosen. The shot after this
    // leaves both counts unchanged and sends nothing.
    EXPECT_TRUE(archer->GetAmmoItem(&ammo));
    EXPECT_EQ(ammo, 13600);
    shoot();
    EXPECT_EQ(equip[6].siItemNum, 1);
    EXPECT_EQ(equip[5].siItemNum, 2);
    const UI8* none = nullptr;
    UI32 noLength = 0;
    EXPECT_FALSE(session.GetSendBuffer()->GetSendBlock(&none, &noLength));

    // a summon's arrows come from its equipment in the owner's summon list: message 347
    equip[6].Init();
    sCharIdentity summoned;
    // The packed number has 8600 in its upper half and summon index 0 in its lower half; 8600 <<
    // 16 is 563,609,600 and fits a signed 32-bit value. The last argument is the archer's person
    // number, 1 * 10.
    summoned.Set(IDENTITY_SUMMON, (8600 << 16) | 0, 10);
    summoned.siOwnerCharUnique = 1;
    summoned.siSummonIndex = 0;
    // The owner has to point to the summon as well as the other way round. GetParentCharId is
    // asserted below, before the strike depends on the link.
    archer->SetChildSummonUnique(8600);
    archer->GetPersonInfo()->clSummonInfo.GetSummon(0)->siKind = KIND_DOG;
    // The summon's equipment lives in the owner's record, so this is where the arrow count is
    // checked after the strike: it goes from 2 to 1.
    cltItem* summonEquip = archer->GetPersonInfo()->clSummonInfo.GetEquipItems(0)->clItem;
    summonEquip[3].siUnique = 7850;
    summonEquip[3].siItemNum = 2;
    cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 10, 11, &summoned);
    summon->SetLife(100);
    summon->clParam.siAttackType = TYPE_BOW;
    ASSERT_EQ(summon->GetParentCharId(), 1);
    summon->SetAttackTarget(8500, false);
    summon->clAni.siAniStep = summon->clAni.siStepLimit = 2;
    summon->Strike();
    EXPECT_EQ(summonEquip[3].siItemNum, 1);
    // Read from the archer's session: the summon was given none, and the message about its item
    // goes to the owner.
    takeSent(kMsgSummonItemChange, 93);
    // The session is a local of this test, so the archer has to let go of it while it still
    // exists.
    archer->SetSession(nullptr);

    // a sword needs none; a gun without bullets is refused, and the client shows why
    archer->clParam.siAttackType = TYPE_SWORD;
    EXPECT_FALSE(archer->GetAmmoItem(&ammo));
    StartMode(PROGRAMMODE_CLIENT);
    std::vector<std::string> notices;
    core.showNotice = [&](const char* title, const char* text) {
        notices.push_back(std::string(title) + "|" + text);
    };
    // The text manager is global and outlives the test. It is emptied before the texts are loaded
    // and again at the end, so that these three do not reach other tests.
    g_clTextMgr.Init();
    testsupport::WriteTable("Texts\\AttackTexts.txt", "<data>\nnumber\ttext\n836\tNotice\n5835\tNo arrows\n5836\tNo bullets\n");
    ASSERT_TRUE(g_clTextMgr.LoadFile("Texts\\AttackTexts.txt", 1));
    cltCharCommon* gunner = Char(1, KIND_HERO, 10, 10);
    cltCharCommon* target = Char(60, KIND_WOLF, 14, 10);
    SetSide(gunner, SIDE_A), SetSide(target, SIDE_B);
    gunner->clParam.siAttackType = TYPE_GUN;
    EXPECT_FALSE(gunner->AttackById(60, false));
    gunner->clParam.siAttackType = TYPE_BOW;
    EXPECT_FALSE(gunner->AttackById(60, false));
    // One notice for each refused attack, in order: the gun was tried first, then the bow.
    EXPECT_EQ(notices, (std::vector<std::string>{"Notice|No bullets", "Notice|No arrows"}));
    g_clTextMgr.Init();
}

TEST_F(AttackTest, RangedStrikesPointBlankAndStaffMana) {
    StartMode(PROGRAMMODE_CLIENT);
    cltCharCommon* s = Char(1, KIND_HERO, 10, 10);
    cltCharCommon* t = Char(60, KIND_WOLF, 11, 10);
    SetSide(s, SIDE_A), SetSide(t, SIDE_B);
    // Like the archer's shot above: step at the limit and the done mark cleared, so that each call
    // counts as a new swing.
    auto strike = [&] {
        s->SetAttackTarget(60, false);
        s->clAni.siAniStep = 2;
        s->clAni.siStepLimit = 2;
        s->uiStrikeDone = 0;
        s->Strike();
    };
    // point-blank: 70 percent of the power, at least 1
    s->clParam.siAttackType = TYPE_BOW;
    // Equal minimum and maximum take the chance out of the damage. On the neighbouring tile 10 *
    // 70 / 100 gives 7.
    s->clParam.siMinDamage = s->clParam.siMaxDamage = 10;
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    strike();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0].power, 7);
    // 70 percent of 1 is 0 in whole numbers, which is raised to 1.
    s->clParam.siMinDamage = s->clParam.siMaxDamage = 1;
    strike();
    EXPECT_EQ(bullets.back().power, 1);
    t->SetX(13);
    s->clParam.siMinDamage = s->clParam.siMaxDamage = 10;
    strike();
    EXPECT_EQ(bullets.back().power, 10) << "two tiles away";
    // a strike happens once a swing
    const size_t fired = bullets.size();
    // Called directly and not through the helper, so uiStrikeDone is still set from the last shot
    // and no bullet is added.
    s->Strike();
    EXPECT_EQ(bullets.size(), fired);

    // the staffs that fire cost two mana, and fire nothing without it
    for (SI32 type : {TYPE_STAFF1, TYPE_STAFF2}) {
        s->clParam.siAttackType = type;
        // Three mana pay for one shot of two and leave 1. The second strike cannot pay, so it
        // fires no bullet and the 1 stays.
        s->SetMana(3);
        strike();
        EXPECT_EQ(s->GetMana(), 1) << type;
        const size_t before = bullets.size();
        strike();
        EXPECT_EQ(bullets.size(), before) << type;
        EXPECT_EQ(s->GetMana(), 1) << type;
    }
}

// Runs a real swing frame by frame on the test clock and counts hits after each frame, so it
// covers when a strike lands as well as how far it reaches.
TEST_F(AttackTest, MeleeStrikesOnceAtTheStepLimitWithTheBlessedReach) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharCommon* s = Char(1, KIND_HERO, 10, 10);
    cltCharCommon* t = Char(8500, KIND_WOLF, 11, 10);
    SetSide(s, SIDE_A), SetSide(t, SIDE_B);
    s->clParam.siAttackRange = 1;
    // a range blessing at skill level 30 adds a tile
    cltMagicKindRecord bless = {};
    bless.uiCategory = MAGIC_CATEGORY_SELF;
    const SI32 rangeKind = magics->GetMagicKindInfo()->FindKindByCode("MAGIC_GUN_WIDEVISION");
    ASSERT_GT(rangeKind, 0);
    magics->SetMagicKind(rangeKind, bless);
    s->clBless.SetBless(rangeKind, 0);
    // The effect number of the magic kind is its index in the skill list. With level 30 there, the
    // reach becomes 1 + 1 = 2.
    s->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(rangeKind)].uiLevel = 30;
    EXPECT_EQ(s->GetReach(), 2);

    s->SetAttackTarget(8500, false);
    s->siAttackMotion = ANITYPE_ATTACK;
    s->clAni.Restart();
    std::vector<SI32> strikes;
    // Ties the animation's start to the test clock, so the first 50 ms step leads to frame 1.
    s->clAni.uiRestartClock = main->CurrentClock;
    for (SI32 f = 0; f < 8; ++f) {
        main->CurrentClock += 50;  // one frame
        s->SwingStep();
        // Stores the running total, not the hits of this frame. Eight steps cover two four-frame
        // swings: the total rises to 1 at the second step and to 2 at the sixth.
        strikes.push_back(static_cast<SI32>(hits.size()));
    }
    // frames 1, 2 (the limit), 3, 0: one strike a swing, on frame 2
    EXPECT_EQ(strikes, (std::vector<SI32>{0, 1, 1, 1, 1, 2, 2, 2}));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].attacker, 1);
    EXPECT_EQ(hits[0].attack.siAttackType, TYPE_SWORD);
    EXPECT_EQ(hits[0].reach, 2);
    EXPECT_EQ(hits[0].target.siKind, 8500);
}

TEST_F(AttackTest, TheIntervalTheRangeAndGivingUp) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharCommon* s = Char(1, KIND_HERO, 10, 10);
    cltCharCommon* t = Char(8500, KIND_WOLF, 11, 10);
    SetSide(s, SIDE_A), SetSide(t, SIDE_B);
    // With 14 percent off, the wait is 860 ms: StartSwing answers 1 at 859 and 0, meaning the
    // swing starts, one millisecond later.
    s->clParam.siAttackInterval = 1000;
    cltMagicKindRecord bless = {};
    bless.uiCategory = MAGIC_CATEGORY_SELF;
    const SI32 quick = magics->GetMagicKindInfo()->FindKindByCode("MAGIC_GUN_CANNON");
    ASSERT_GT(quick, 0);
    magics->SetMagicKind(quick, bless);
    s->clBless.SetBless(quick, 0);
    s->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(quick)].uiLevel = 60;  // 14 %
    s->SetAttackTarget(8500, false);
    EXPECT_EQ(s->StartSwing(), 0);
    EXPECT_EQ(s->GetAttackPhase(), 2);
    main->CurrentClock += 859;
    EXPECT_EQ(s->StartSwing(), 1);
    main->CurrentClock += 1;
    EXPECT_EQ(s->StartSwing(), 0) << "1,000 less 14 percent";
    // Raised between two swings to show that the wait follows the current level: 20 percent off
    // 1,000 leaves 800.
    s->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(quick)].uiLevel = 71;  // 20 %
    main->CurrentClock += 799;
    EXPECT_EQ(s->StartSwing(), 1);
    main->CurrentClock += 1;
    EXPECT_EQ(s->StartSwing(), 0) << "the next swing after 800 ms";

    // sizes: half of each size less one comes off the distance
    kinds->GetKindInfo(KIND_HERO)->siSize = 3;
    kinds->GetKindInfo(KIND_WOLF)->siSize = 3;
    // The tiles are 4 apart. Two sizes of 3 take off (3 - 1) / 2 = 1 each, which leaves 2 for
    // IsInAttackRange, while IsWithinDistance works with the full 4.
    t->SetX(14);
    EXPECT_TRUE(s->IsInAttackRange(8500, 2));
    EXPECT_FALSE(s->IsInAttackRange(8500, 1));
    EXPECT_FALSE(s->IsWithinDistance(8500, 3));
    EXPECT_TRUE(s->IsWithinDistance(8500, 4));

    // a server monster gives up after the attack wait
    kinds->GetKindInfo(KIND_WOLF)->siSize = 1;
    kinds->GetKindInfo(KIND_HERO)->siSize = 1;
    // Ten tiles away, so the wolf cannot strike and has to walk while its attack wait runs.
    t->SetX(20);
    ASSERT_EQ(t->SetAttackTarget(1, false), 1);
    t->clCurrentOrder.uiKind = ORDER_ATTACK;
    ASSERT_TRUE(t->AttackById(1, false));
    t->uiTimedHide = 0;
    // Exactly 5,000 ms is still within the wait and gives 1; the extra millisecond below gives -2.
    main->CurrentClock += 5000;
    EXPECT_EQ(t->AttackStep(), 1) << "walks to its target";
    main->CurrentClock += 1;
    t->SetAttackPhase(1);
    EXPECT_EQ(t->AttackStep(), -2);

    // one chance in ten for each reason, drawn in turn: a shop keeper and buff 9
    t->SetAttackTarget(1, false);
    s->uiPersonalShop[0] = s->uiPersonalShop[1] = 1;
    s->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 9, 1, 0, 0);
    t->SetAttackPhase(1);
    // The shop keeper draw comes first and the buff draw second. A 3 lets the monster go on and a
    // 10 makes it give up; in the script below 11 takes the place of the 10 and the attack
    // continues.
    platform::ScriptGameRand({3, 10});
    EXPECT_EQ(t->AttackStep(), -2) << "the second draw";
    t->SetAttackPhase(1);
    platform::ScriptGameRand({3, 11});
    EXPECT_EQ(t->AttackStep(), 1);
}

// Starts each check from a usable spell and breaks one condition, then restores it before the
// next, so the reason number belongs to a single cause.
TEST_F(AttackTest, MagicReasons) {
    StartMode(PROGRAMMODE_SERVER);
    cltCharCommon* s = Char(1, KIND_HERO, 10, 10);
    cltCharCommon* t = Char(8500, KIND_WOLF, 13, 10);
    SetSide(s, SIDE_A), SetSide(t, SIDE_B);
    cltMagicKindRecord fire = {};
    fire.uiCategory = 1;
    fire.siMana = 20;
    fire.siRange = 5;
    fire.siMinSkillLevel = 10;
    const SI32 kind = 14;  // a staff magic
    magics->SetMagicKind(kind, fire);
    s->clParam.siAttackType = 5;
    s->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(kind)].uiLevel = 10;
    // One short of the 20 the magic costs. At exactly 20 the call succeeds and sets the reason
    // back to 0.
    s->SetMana(19);
    SI32 reason = -1;
    EXPECT_FALSE(s->CanUseMagicOn(8500, kind, false, &reason));
    EXPECT_EQ(reason, 1);
    s->SetMana(20);
    EXPECT_TRUE(s->CanUseMagicOn(8500, kind, false, &reason));
    EXPECT_EQ(reason, 0);
    // The distance is now 6 against a range of 5. The target goes back to 13 before the skill
    // check, so that reason 4 cannot be mixed up with reason 2.
    t->SetX(16);
    EXPECT_FALSE(s->CanUseMagicOn(8500, kind, false, &reason));
    EXPECT_EQ(reason, 2);
    t->SetX(13);
    // One below the minimum level of 10, which itself was enough above.
    s->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(kind)].uiLevel = 9;
    EXPECT_FALSE(s->CanUseMagicOn(8500, kind, false, &reason));
    EXPECT_EQ(reason, 4);
    s->GetPersonInfo()->clCharSkill.clSkill[cltMagicKindInfo::GetEffectNumber(kind)].uiLevel = 10;
    s->clParam.siAttackType = TYPE_SWORD;
    EXPECT_FALSE(s->CanUseMagicOn(8500, kind, false, &reason)) << "the weapon does not fit";
    s->clParam.siAttackType = 5;
    // No record was set for 115, while weapon, mana and distance are in order again.
    EXPECT_FALSE(s->CanUseMagicOn(8500, 115, false, &reason)) << "no such magic";
    // Puts the target on the attacker's own side, so the enemy rule refuses what was allowed
    // before.
    SetSide(t, SIDE_A);
    EXPECT_FALSE(s->CanUseMagicOn(8500, kind, false, &reason)) << "no enemy";
}
