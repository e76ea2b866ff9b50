// The answers to an enchant and to a performance upgrade: who hears what, the guild's points, the
// announcement of a high grade, the refusals and an owner who has left.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/cltGlobalValueTable.h"
#include "NLib/cltManagerSet.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg0300NPCRepair.h"
#include "common/protocol/Msg7200Making.h"
#include "common/systems/cltGuildManager.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

constexpr SI32 kEnchanter = 500, kOwner = 600;
constexpr SI32 kEnchanterId = 3, kOwnerId = 4;
constexpr SI16 kSword = 6000;

class EnchantDB : public dbtest::DBHandlerTest {
protected:
    // The first argument of Put is a byte offset in the whole record, header included. The header
    // carries the enchanter's character id, while 16 and 20 hold the person ids of enchanter and
    // owner, which are the same person unless a test names another owner. The item goes to slot
    // 20. The amounts 111 and 222 are the new balances of enchanter and owner, and the tests
    // expect to find them in siMoney.
    static Record Enchanted(SI32 outcome, SI32 mode, SI16 grade, SI32 owner = kEnchanter, SI64 money = 0) {
        cltItem item = Item(kSword, 1);
        item.siEnchantLevel = grade;
        return Record(DBMSG_RESPONSE_ENCHANTITEM, sizeof(sDBResponse_EnchantItem), kEnchanterId).Put<SI32>(8, outcome)
            .Put<SI32>(12, mode).Put<SI32>(16, kEnchanter).Put<SI32>(20, owner).Put<SI16>(24, 20).Put(28, item)
            .Put<SI64>(112, money).Put<SI64>(120, 111).Put<SI64>(128, 222);
    }
    // Here the character id travels in the body at 12, and none is given for the header. The
    // record changes two slots at once: the sword in slot 20, and in scrollPos the item 6001 with
    // a count of 3.
    static Record Upgraded(SI32 result, SI16 scrollPos) {
        return Record(DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM, sizeof(sDBResponse_PerformanceUpgradeItem)).Put<SI32>(8, result)
            .Put<SI32>(12, kEnchanterId).Put<SI32>(16, kEnchanter).Put<SI16>(20, 20).Put(24, Item(kSword, 1))
            .Put<SI16>(108, scrollPos).Put(112, Item(6001, 3));
    }
    // The matching records are copied, so a result stays usable after a test clears
    // server->dbSent.
    std::vector<Bytes> DBSent(UI16 type) const {
        std::vector<Bytes> out;
        for (const auto& s : server->dbSent)
            if (GetPacketType(s.bytes.data()) == type) out.push_back(s.bytes);
        return out;
    }
    // Guild points need both halves set here: a guild with unique 9 known to the manager, and the
    // same 9 in the person's own guild record. The later check of siGuildUnique against 9 relies
    // on this number.
    void JoinGuild(servertest::OnlinePerson& p) {
        guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
        cltGuild g{};
        g.siUnique = 9;
        ASSERT_TRUE(guilds->AddGuild(&g));
        p.character.GetPersonInfo()->clBI.clGuild.Set(1, 7, 9, "Guild", 1, 0, 0, 0);
    }
    cltGuildManager* guilds = nullptr;
};

}  // namespace

// With the owner left at its default, one client is enchanter and owner in one and hears all three
// messages. With a separate owner, the slot change and the used material go to the owner, and the
// notice goes to both.
TEST_F(EnchantDB, OwnItemAndAnothersItemTellTheRightClients) {
    servertest::OnlinePerson& enchanter = Online(kEnchanterId, kEnchanter, "Smith");
    servertest::OnlinePerson& owner = Online(kOwnerId, kOwner, "Owner");
    Db(Enchanted(1, 1, 3));
    EXPECT_EQ(dbtest::Types(enchanter.TakeSent()),
              (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_MAKE_MATERIALUSED, GAMEMSG_RESPONSE_ENCHANTNOTICE}));
    // TakeSent also empties the client's queue, so from here the enchanter's list shows what this
    // second answer alone has sent.
    Db(Enchanted(1, 1, 3, kOwner));
    EXPECT_EQ(dbtest::Types(enchanter.TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_ENCHANTNOTICE});
    const auto sent = owner.TakeSent();
    EXPECT_EQ(dbtest::Types(sent),
              (std::vector<UI16>{kMsgPersonItemChange, GAMEMSG_RESPONSE_MAKE_MATERIALUSED, GAMEMSG_RESPONSE_ENCHANTNOTICE}));
    // 7211 carries the same slot record as 7210
    EXPECT_EQ(Bytes(sent[0].begin() + kPacketHeaderSize, sent[0].end()), Bytes(sent[1].begin() + kPacketHeaderSize, sent[1].end()));
    // The grade must also reach the server's own copy of the slot, not just the messages.
    EXPECT_EQ(owner.character.GetPersonInfo()->clCharItem.clItem[20].siEnchantLevel, 3);
}

TEST_F(EnchantDB, TheNoticeLevelDecidesTheAnnouncement) {
    servertest::OnlinePerson& enchanter = Online(kEnchanterId, kEnchanter, "Smith");
    servertest::OnlinePerson& other = Online(kOwnerId, kOwner, "Other");
    // The question is put to a bystander who is neither enchanter nor owner, so the notice can
    // reach him only as an announcement to others. Comparing the count with 1 also catches a
    // notice sent twice.
    auto announced = [&](SI16 grade) {
        enchanter.TakeSent();
        Db(Enchanted(1, 1, grade));
        const auto types = dbtest::Types(other.TakeSent());
        return std::count(types.begin(), types.end(), GAMEMSG_RESPONSE_MAKE_RARENOTICE) == 1;
    };
    EXPECT_FALSE(announced(10));  // level 0 never announces
    cltGlobalValueTable* values = server->Managers().pclGlobalValueTable;
    // A table is installed only if the manager set has none yet, and the level is then written to
    // whichever one is in use.
    if (!values) values = server->Install(&cltManagerSet::pclGlobalValueTable, new cltGlobalValueTable());
    // The level itself already counts: with 7 set, grade 6 stays quiet and grade 7 is announced.
    values->Set("GV_Enchant_Success_NoticeLevel", 7);
    EXPECT_FALSE(announced(6));
    EXPECT_TRUE(announced(7));
}

TEST_F(EnchantDB, AGuildMembersGradeGivesItsPoints) {
    servertest::OnlinePerson& enchanter = Online(kEnchanterId, kEnchanter, "Smith");
    JoinGuild(enchanter);
    // Grades 4 and 11 lie just outside the range that earns points and mark its two ends. Inside
    // it, grade 5 must ask for 20 points with reason 4, and grade 10 for 1500 points with reason
    // 17.
    const struct {
        SI16 grade;
        SI32 points, reason;
    } cases[] = {{4, 0, 0}, {5, 20, 4}, {8, 300, 15}, {10, 1500, 17}, {11, 0, 0}};
    for (const auto& c : cases) {
        // Requests pile up in dbSent, so without this the count of one would fail from the second
        // paying grade on.
        server->dbSent.clear();
        Db(Enchanted(1, 1, c.grade));
        const auto sent = DBSent(DBMSG_REQUEST_GUILD_ADDPOINT);
        if (c.points == 0) {
            EXPECT_TRUE(sent.empty()) << c.grade;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.grade;
        sDBRequest_GuildAddPoint r{};
        // Copying the bytes into a real struct avoids reading its fields through a pointer into a
        // byte buffer, which need not be aligned for them.
        std::memcpy(&r, sent[0].data(), sizeof r);
        EXPECT_EQ(r.siGuildUnique, 9);
        EXPECT_EQ(r.siPersonID, kEnchanter);
        EXPECT_EQ(r.siValue[0], c.points);
        EXPECT_EQ(r.siValue[1], c.reason);
        EXPECT_EQ(r.siValue[2], 0);
    }
    // a failure kind of 0 or below earns nothing
    server->dbSent.clear();
    // Grade 10 earned 1500 points in the loop above, so the outcome of 0 is the one thing that can
    // stop the request here.
    Db(Enchanted(0, 1, 10));
    EXPECT_TRUE(DBSent(DBMSG_REQUEST_GUILD_ADDPOINT).empty());
}

TEST_F(EnchantDB, ARefusalSendsTheOwnerItsOwnSlot) {
    servertest::OnlinePerson& enchanter = Online(kEnchanterId, kEnchanter, "Smith");
    servertest::OnlinePerson& owner = Online(kOwnerId, kOwner, "Owner");
    // The outcome is still 1 here; it is mode 2 that makes the answer a refusal. The owner gets a
    // single slot change with reason 23, without the material message or the notice of a success,
    // and the enchanter hears nothing.
    Db(Enchanted(1, 2, 5, kOwner));
    const auto sent = owner.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{kMsgPersonItemChange});
    sPersonItemChange change;
    // The parser takes the body alone, so the header is skipped in both the pointer and the
    // length. The assertion ends the test if parsing fails, before any field of change is read.
    ASSERT_TRUE(change.FromBody(sent[0].data() + kPacketHeaderSize, sent[0].size() - kPacketHeaderSize));
    EXPECT_EQ(change.siReason, 23);
    EXPECT_EQ(change.clItem.siUnique, kSword);
    EXPECT_TRUE(enchanter.TakeSent().empty());
    // a mode other than 1 and 2 does nothing
    Db(Enchanted(1, 3, 5, kOwner));
    EXPECT_TRUE(owner.TakeSent().empty());
}

TEST_F(EnchantDB, AnOwnerWhoLeftStillLeavesTheEnchantersStepsApplied) {
    servertest::OnlinePerson& enchanter = Online(kEnchanterId, kEnchanter, "Smith");
    JoinGuild(enchanter);
    // Person 600 is never brought on line here. The enchanter's side must run to its end all the
    // same: the notice, the new balance of 111, the money message and one request for guild
    // points.
    Db(Enchanted(1, 1, 10, kOwner, 50));
    const auto sent = enchanter.TakeSent();
    EXPECT_EQ(dbtest::Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_ENCHANTNOTICE, GAMEMSG_RESPONSE_PAID_SERVICE}));
    EXPECT_EQ(enchanter.character.GetPersonInfo()->clIP.siMoney, 111);
    EXPECT_EQ(DBSent(DBMSG_REQUEST_GUILD_ADDPOINT).size(), 1u);
}

TEST_F(EnchantDB, MoneyChangesAreToldToBothSides) {
    servertest::OnlinePerson& enchanter = Online(kEnchanterId, kEnchanter, "Smith");
    servertest::OnlinePerson& owner = Online(kOwnerId, kOwner, "Owner");
    Db(Enchanted(1, 1, 3, kOwner, 50));
    // A money value other than 0 adds this message as the last one for each side. The first test
    // sends 0 and sees no such message.
    EXPECT_EQ(dbtest::Types(enchanter.TakeSent()).back(), GAMEMSG_RESPONSE_PAID_SERVICE);
    EXPECT_EQ(dbtest::Types(owner.TakeSent()).back(), GAMEMSG_RESPONSE_PAID_SERVICE);
    EXPECT_EQ(owner.character.GetPersonInfo()->clIP.siMoney, 222);
}

TEST_F(EnchantDB, APerformanceUpgradeChangesBothSlotsOrLogsItsRefusal) {
    servertest::OnlinePerson& p = Online(kEnchanterId, kEnchanter, "Smith");
    // One message covers both slots. Slot 21 must then hold the second item of the record, with
    // its count of 3.
    Db(Upgraded(1, 21));
    EXPECT_EQ(dbtest::Types(p.TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_IGNORED322});
    EXPECT_EQ(p.character.GetPersonInfo()->clCharItem.clItem[21].siItemNum, 3);
    // a scroll slot of 80 changes nothing
    p.character.GetPersonInfo()->clCharItem.clItem[20] = cltItem{};
    // Slot 20 was emptied first so that a write would show. It stays empty, so a bad scroll slot
    // also keeps the upgraded item out of its own valid slot: both are stored or neither.
    Db(Upgraded(1, 80));
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_EQ(p.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 0);
    // A result of 0 leaves one line in the log with the value it got, and the client is told
    // nothing.
    Db(Upgraded(0, 21));
    EXPECT_EQ(LogLines("Config\\UpgradeItem.log"),
              std::vector<std::string>{"DoMsg_DBMSG_RESPONSE_PERFORMANCEUPGRADEITEM pclMsg->siResult = 0"});
    EXPECT_TRUE(p.TakeSent().empty());
}

TEST_F(EnchantDB, TruncatedAnswersAreDropped) {
    Online(kEnchanterId, kEnchanter, "Smith");
    for (Record r : {Enchanted(1, 1, 3), Upgraded(1, 21)}) {
        const size_t full = r.bytes.size();
        r.bytes.pop_back();
        // The size in the header is lowered along with the bytes, so the record agrees with itself
        // and is merely one byte shorter than its struct. The full size was saved beforehand
        // because DbShort needs it as the expected length.
        SetPacketSize(r.bytes.data(), static_cast<UI16>(r.bytes.size()));
        DbShort(r, full);
    }
}
