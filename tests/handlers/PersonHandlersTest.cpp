// The person record handlers: the compact record at entry with its pieces at their places, the
// parts sent alone, the teacher and the crystal values of one item slot.
#include "tests/handlers/HandlerFixture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "NLib/NotBuilt.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/menus/CNNewInventoryDlg.h"

namespace testsupport {
namespace {

using PersonRecord = HandlerFixture;

// Each piece of the compact record: its offset there, its bytes and its place in the person record.
struct Piece {
    UI32 compact;
    UI32 bytes;
    size_t record;
};
// The compact offsets are plain numbers while the places in the person record come from offsetof,
// so a piece copied to the wrong member shows up as a mismatch. Bytes between the pieces, 1850 to
// 2567, 2588 to 2591 and 6826 to 6827, are not compared.
const Piece kPieces[] = {
    {0, 824, offsetof(cltPersonInfo, clBI)},
    {824, 64, offsetof(cltPersonInfo, clIP)},
    {888, 960, offsetof(cltPersonInfo, clCharSkill)},
    {1848, 2, offsetof(cltPersonInfo, clCharRank)},
    {2568, 4, offsetof(cltPersonInfo, clBankMoney)},
    {2572, 4, offsetof(cltPersonInfo, clBankMoney) + 4},
    {2576, 8, offsetof(cltPersonInfo, clBankAccount)},
    {2584, 4, offsetof(cltPersonInfo, siValue9)},
    {2592, 1192, offsetof(cltPersonInfo, clStockAccount)},
    {3784, 736, offsetof(cltPersonInfo, clMarketAccount)},
    {4520, 320, offsetof(cltPersonInfo, clRentHouse)},
    {4840, 24, offsetof(cltPersonInfo, clWorldMoney)},
    {4864, 12, offsetof(cltPersonInfo, clHealthInfo)},
    {4876, 508, offsetof(cltPersonInfo, clHorseInfo)},
    {5384, 1160, offsetof(cltPersonInfo, clQuestInfo)},
    {6544, 64, offsetof(cltPersonInfo, clNameValue)},
    {6608, 8, offsetof(cltPersonInfo, clChatOption)},
    {6616, 48, offsetof(cltPersonInfo, clDailyQuest)},
    {6664, 56, offsetof(cltPersonInfo, clDailyQuest2)},
    {6720, 56, offsetof(cltPersonInfo, clDailyQuest3)},
    {6776, 48, offsetof(cltPersonInfo, clWorldMarket)},
    {6824, 2, offsetof(cltPersonInfo, siValue25)},
    {6828, 68, offsetof(cltPersonInfo, clBlock68)},
    {6896, 28, offsetof(cltPersonInfo, clWorldMarketOrder)},
};

// A compact record of pattern bytes, with the level and the teacher set.
std::vector<UI8> Compact(SI16 level, SI32 teacher, bool pattern = true) {
    // The buffer starts as zeros. The pattern gives neighbouring bytes different values, 1, 8, 15
    // and so on, and repeats after 256 bytes, so a piece read from a slightly wrong offset does
    // not match.
    std::vector<UI8> bytes(sPersonTotalInfo::kSize);
    if (pattern)
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<UI8>(i * 7 + 1);
    // The level lies in the piece that starts at 824 and the teacher in the one at 0, so only the
    // level needs a base. Both are written after the pattern, which would otherwise overwrite
    // them.
    const size_t levelAt = 824 + offsetof(cltPIPInfo, clCommon) + offsetof(cltPIPInfoCommon, siLevel);
    std::memcpy(bytes.data() + levelAt, &level, sizeof level);
    const size_t teacherAt = offsetof(cltBasicInfo, clTeacher) + offsetof(cltTeacherLink, siPersonID);
    std::memcpy(bytes.data() + teacherAt, &teacher, sizeof teacher);
    return bytes;
}

// The four 16-bit values directly behind the compact record are the set items, which siSetItem
// takes in order.
MsgBuilder TotalInfo(const std::vector<UI8>& compact) {
    MsgBuilder m(GAMEMSG_RESPONSE_PERSON_TOTALINFO);
    m.Raw(compact.data(), compact.size()).I16(11).I16(12).I16(13).I16(14);
    return m;
}

TEST_F(PersonRecord, TheCompactRecordFillsEveryPieceAtItsPlaceAndLeavesTheItems) {
    // The item is put in before the message: the compact record has no piece for the items, so
    // this one must survive the copy.
    Person().clCharItem.clItem[30].InitUnique(7777);
    const std::vector<UI8> compact = Compact(50, 3);
    Dispatch(TotalInfo(compact));
    const auto* record = reinterpret_cast<const UI8*>(&Person());
    for (const Piece& p : kPieces)
        EXPECT_EQ(std::memcmp(record + p.record, compact.data() + p.compact, p.bytes), 0) << p.compact;
    EXPECT_EQ(Person().clCharItem.clItem[30].siUnique, 7777);
    EXPECT_EQ(me->siSetItem[0], 11);
    EXPECT_EQ(me->siSetItem[3], 14);
    EXPECT_TRUE(client->bPersonDataReady);
    EXPECT_EQ(client->GetDialog(DLG_CHILD), nullptr);  // level 50
}

TEST_F(PersonRecord, ALowLevelPersonWithoutTeacherGetsThePupilDialogUnlessTheAreaCodeIs4) {
    RegisterPanel(29);
    struct Case {
        SI16 level;
        SI32 teacher;
        SI16 area;
        bool opened;
    };
    // The first case opens the dialog and each of the others changes one value: level 20 is the
    // first one too high, teacher 8 means there is a teacher already, and area code 4 blocks it.
    const Case cases[] = {{19, 0, 1, true}, {20, 0, 1, false}, {19, 8, 1, false}, {19, 0, 4, false}};
    for (const Case& c : cases) {
        // A dialog left by an earlier case would make a later one look opened, so it is destroyed
        // first.
        if (CDialogBase* d = client->GetDialog(DLG_CHILD)) client->DestroyInterface(d);
        client->siMapDataAreaCode = c.area;
        Dispatch(TotalInfo(Compact(c.level, c.teacher)));
        EXPECT_EQ(client->GetDialog(DLG_CHILD) != nullptr, c.opened) << c.level << " " << c.teacher << " " << c.area;
    }
}

TEST_F(PersonRecord, OnlyTheShownSlotsWithAnItemSetTheirHeroParts) {
    // the record's items stay: the weapon slot holds one, the headgear and body slots are empty
    // (plain values: the hero image recomputes the abilities from the record)
    Person().clCharItem.clItem[me->siEquipSlot[0]].InitUnique(1200);
    Dispatch(TotalInfo(Compact(50, 3, false)));
    EXPECT_EQ(me->heroParts, (std::vector<std::pair<SI32, SI32>>{{me->siEquipSlot[0], 1200}}));
}

TEST_F(PersonRecord, WithoutTheOwnCharacterTheRecordIsReportedAndStillReady) {
    // With character 1 removed there is no own character to update, and the handler has to cope
    // with that.
    cm->GetIDManager()->DelChar(1);
    ASSERT_EQ(cm->GetCharClient(1), nullptr);
    // Errors recorded so far are taken away, so the one counted below belongs to this message.
    platform::TakeRecordedErrors();
    Dispatch(TotalInfo(Compact(19, 0)));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Error");
    EXPECT_EQ(errors[0].text, "A459");
    EXPECT_TRUE(client->bPersonDataReady);
}

// The parts sent alone, as one table: the body lands at the part's place.
TEST_F(PersonRecord, EachPartLandsAtItsPlace) {
    struct Part {
        UI16 type;
        size_t record;
        UI32 bytes;
    };
    // The two stock account parts leave a small gap: the first covers bytes 0 to 163, the second
    // the last 1024 of 1192, starting at 168. The quest value is four bytes inside the quest info
    // and comes after it in the table, so it overwrites part of what that row wrote.
    const Part parts[] = {
        {GAMEMSG_RESPONSE_PERSON_TRIPLE, offsetof(cltPersonInfo, clHealthInfo), 12},
        {GAMEMSG_RESPONSE_PERSON_SKILL, offsetof(cltPersonInfo, clCharSkill), 960},
        {GAMEMSG_RESPONSE_PERSON_ITEM, offsetof(cltPersonInfo, clCharItem), 6720},
        {GAMEMSG_RESPONSE_PERSON_ACCOUNTVALUES, offsetof(cltPersonInfo, clBankMoney), 20},
        {GAMEMSG_RESPONSE_PERSON_BLOCKA1, offsetof(cltPersonInfo, clStockAccount), 164},
        {GAMEMSG_RESPONSE_PERSON_BLOCKA2, offsetof(cltPersonInfo, clStockAccount) + 1192 - 1024, 1024},
        {GAMEMSG_RESPONSE_PERSON_BLOCKB, offsetof(cltPersonInfo, clMarketAccount), 736},
        {GAMEMSG_RESPONSE_PERSON_SIXVALUES, offsetof(cltPersonInfo, clWorldMoney), 24},
        {GAMEMSG_RESPONSE_PERSON_QUESTINFO, offsetof(cltPersonInfo, clQuestInfo), 1160},
        {GAMEMSG_RESPONSE_PERSON_NAMEVALUE, offsetof(cltPersonInfo, clNameValue), 64},
        {GAMEMSG_RESPONSE_PERSON_QUESTVALUE, offsetof(cltPersonInfo, clQuestInfo) + 12, 4},
    };
    // Takes the quest manager's place and counts the refreshes without running the real one.
    struct CountingQuests : cltQuestManager {
        CountingQuests() : cltQuestManager(PROGRAMMODE_CLIENT, 0) {}
        void Refresh() override { ++refreshes; }
        SI32 refreshes = 0;
    };
    auto* quests = client->Install(MainManagerMember<cltQuestManager>(), new CountingQuests());
    std::set<std::string> refreshedBy;
    for (const Part& p : parts) {
        // Taking the count before each dispatch ties a refresh to the part that caused it.
        const SI32 before = quests->refreshes;
        std::vector<UI8> body(p.bytes);
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<UI8>(i * 3 + p.type);
        // The number sits in bytes 4 to 7; any value but 0 would turn the record into a notice
        // line.
        if (p.type == GAMEMSG_RESPONSE_PERSON_NAMEVALUE) std::memset(body.data() + 4, 0, 4);  // number 0
        MsgBuilder m(p.type);
        m.Raw(body.data(), body.size());
        Dispatch(m);
        EXPECT_EQ(std::memcmp(reinterpret_cast<const UI8*>(&Person()) + p.record, body.data(), p.bytes), 0) << p.type;
        if (quests->refreshes != before) refreshedBy.insert(std::to_string(p.type));
    }
    EXPECT_TRUE(HeadTexts().empty());  // the name-value record with number 0 shows nothing
    // only the quest record refreshes the quest manager
    EXPECT_EQ(refreshedBy, std::set<std::string>{std::to_string(GAMEMSG_RESPONSE_PERSON_QUESTINFO)});
}

// A skill record rebuilds the main inventory window's cells at once: their explanations carry the
// skill conditions.
TEST_F(PersonRecord, ASkillRecordRebuildsTheInventoryWindow) {
    AddItem(5020, "Sword");
    std::vector<UI8> skills(960);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_SKILL).Raw(skills.data(), skills.size()));  // no window: nothing
    DialogClasses().Set(DLG_NEWINVENTORY0,
                        {[]() -> CDialogBase* { return new CNNewInventoryDlg(DLG_NEWINVENTORY0); }, nullptr, nullptr});
    client->CreateInterface(DLG_NEWINVENTORY0, false);
    auto* inventory = client->GetDialogAs<CNNewInventoryDlg>(DLG_NEWINVENTORY0);
    ASSERT_NE(inventory, nullptr);
    // The item goes straight into the person record after the window was created, so the window's
    // copy of slot 16 is still empty. That the copy holds 5020 later can only come from the
    // rebuild.
    Person().clCharItem.clItem[16].InitUnique(5020);  // not yet in the window's copy
    ASSERT_EQ(inventory->GetCopy(16).siUnique, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_SKILL).Raw(skills.data(), skills.size()));
    EXPECT_EQ(inventory->GetCopy(16).siUnique, 5020);
}

TEST_F(PersonRecord, ANameValueWithANumberBecomesTheHeadChatsNoticeLine) {
    // The notice line takes the client's clock as its time, so a known value is set before the
    // message.
    client->CurrentClock = 4000;
    // The body is the value 7, the number 3 and a 56-byte text, 64 bytes in all. The line puts the
    // number first, then the value, then the text: 3:7:Gold.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_NAMEVALUE).I32(7).I32(3).Text("Gold", 56));
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    EXPECT_STREQ(head->GetSlotText(SCREENSLOT_I), "3:7:Gold");
    EXPECT_TRUE(head->IsSlotShown(SCREENSLOT_I));
    EXPECT_EQ(head->GetSlotTime(SCREENSLOT_I), 4000u);
    EXPECT_TRUE(HeadTexts().empty()) << "no scrolling head-chat line";
}

TEST_F(PersonRecord, TheStatusNamesItsCharacter) {
    cltCharClient* other = AddOther(2, 300);
    std::vector<UI8> status(64, 0x5A);
    // The body names the character by its unique, 300, followed by six filler bytes. The status is
    // all 0x5A, so an own level of 0x5A5A would mean that it went to the wrong character.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_STATUS).I16(300).Zeros(6).Raw(status.data(), status.size()));
    EXPECT_EQ(std::memcmp(&other->GetPersonInfo()->clIP, status.data(), 64), 0);
    EXPECT_NE(Person().clIP.clCommon.siLevel, 0x5A5A);
}

TEST_F(PersonRecord, TheTeacherIsWrittenAndReportsQuestCondition83) {
    // Two single bytes stand between the two texts; the first, 3, goes to uiValue1, and the second
    // has to be counted for the last text to start at its place.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSON_FATHER).I32(42).Text("Master", 20).U8(3).U8(0).Text("Second", 20));
    const cltTeacherLink& t = Person().clBI.clTeacher;
    EXPECT_EQ(t.siPersonID, 42);
    EXPECT_STREQ(t.szName, "Master");
    EXPECT_EQ(t.uiValue1, 3);
    EXPECT_STREQ(t.szText, "Second");
    EXPECT_EQ(me->questConditions, std::vector<SI32>{83});
}

TEST_F(PersonRecord, CrystalValuesGoToTheSlotAndASlotOutsideTheRecordIsIgnored) {
    // Slot 79 is the last one in the item record, so 80 and -1 lie just outside it on either side.
    Person().clCharItem.clItem[79].InitUnique(1500);
    // The whole record is compared with this copy, so a stray write shows up wherever it lands,
    // not just in slot 79.
    const cltPersonInfo before = Person();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEM_SLOTVALUES).I16(80).I16(1).I16(2).I16(3).I16(4).I16(5));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEM_SLOTVALUES).I16(-1).I16(1).I16(2).I16(3).I16(4).I16(5));
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEM_SLOTVALUES).I16(79).I16(1).I16(2).I16(3).I16(4).I16(5));
    // The five values go to the five crystals in message order, 1 to 5, and the item itself stays
    // in its slot.
    for (SI32 i = 0; i < 5; ++i) EXPECT_EQ(Person().clCharItem.clItem[79].clCrystal[i].siDurability, i + 1);
    EXPECT_EQ(Person().clCharItem.clItem[79].siUnique, 1500);
}

TEST_F(PersonRecord, APartnerNoticeByKindThenThePartnerKept) {
    // Kind 1 gives the text of a wedding, kind 2 that of a parting, both with the first name
    // filled in. The second name is 20 letters long and fills its field to the last byte.
    auto partner = [](UI8 kind) {
        MsgBuilder m(GAMEMSG_RESPONSE_PERSON_PARTNER);
        m.U8(kind).Text("Romeo", 23).I32(7).I32(8).Text(std::string(20, 'J'), 20);
        return m;
    };
    ClearNotBuiltReached();
    Dispatch(partner(1));
    Dispatch(partner(2));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t10068/wed Romeo", "t10070/parted Romeo"}));
    // the person record has no partner fields yet: the partner reaches its not-yet-built setter
    EXPECT_EQ(NotBuiltReached(), std::set<std::string>{"cltPersonInfo::SetPartner"});
}

// The person record completes the own character's data: its parameters (the walking speed among
// them) are computed from then on, and the next map entry saves its state.
TEST_F(PersonRecord, ThePersonRecordCompletesTheOwnCharactersData) {
    // Checking for false first shows that the record completes the data and not the fixture's own
    // setup.
    EXPECT_FALSE(client->IsMyCharDataComplete());
    Dispatch(TotalInfo(Compact(19, 0)));
    EXPECT_TRUE(client->bPersonDataReady);
    EXPECT_TRUE(client->IsMyCharDataComplete());
    EXPECT_TRUE(client->bMyCharDataComplete);
}

}  // namespace
}  // namespace testsupport
