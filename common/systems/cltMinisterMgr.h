#pragma once
// The game server's government: the six ministries and the ruler's office, entries 1 to 7 of the
// minister table (1 Izo, 2 Hozo, 3 Yezo, 4 Byungzo, 5 Hyungzo, 6 Gongzo, 7 Vardun). The database
// keeps their state: each entry reads it with its get request, keeps the information record the
// clients are shown and hands it to a character that asks. The items ask the finance ministry
// through cltMinisterQueries.
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/items/MinisterQueries.h"
#include "common/protocol/Msg0400MinistryBodies.h"

enum : SI32 {
    MINISTER_IZO = 1,
    MINISTER_HOZO = 2,
    MINISTER_YEZO = 3,
    MINISTER_BYUNGZO = 4,
    MINISTER_HYUNGZO = 5,
    MINISTER_GONGZO = 6,
    MINISTER_VARDUN = 7,
    MINISTER_COUNT = 7
};

// What every entry does with the database and the clients.
class cltMinisterBase {
public:
    cltMinisterBase(SI32 index, UI16 getRequest, UI16 infoMessage);
    virtual ~cltMinisterBase() = default;
    cltMinisterBase(const cltMinisterBase&) = delete;
    cltMinisterBase& operator=(const cltMinisterBase&) = delete;

    SI32 GetIndex() const { return siIndex; }
    // Sends the entry's get request (header only) on the database link.
    bool InitializeDB();
    // Takes a get answer (a whole record: 8 the result, 16 the information record); false, nothing
    // changed, for a failed answer or one too short to hold the record.
    bool SetInfoFromDB(const UI8* record);
    // Sends the information record to a live character as the answer to its get request.
    bool SendInfo(SI32 charId) const;
    // Takes a set answer of the same form; on success the asking character (at 6) is shown the new
    // record.
    bool SetInfoResult(const UI8* record);
    // Charges an amount of 0 or more to the budget: request 5830 with the amount negated; false for
    // a negative amount.
    bool SpendBudget(SI64 amount);
    // Whether the person (above 0) holds the post.
    bool IsHolder(SI32 personId) const;
    // Whether an information record has come from the database.
    bool HasInfo() const { return bInfo; }
    // A minister's set request (the whole message) from the sender. The ministries' own checks and
    // database requests are not built yet: the request is only counted.
    virtual void SetInfo(const UI8* msg, SI32 senderId);
    SI32 GetSetRequests() const { return siSetRequests; }
    const sMinisterHead& GetHead() const { return *static_cast<const sMinisterHead*>(InfoRecord()); }

protected:
    // The information record: its head first, then the ministry's own fields.
    virtual void* InfoRecord() = 0;
    virtual const void* InfoRecord() const = 0;
    virtual UI32 InfoSize() const = 0;
    // Brings a received record's values into their ranges.
    virtual void OnInfo() {}

private:
    bool TakeInfo(const UI8* record);
    SI32 siIndex;
    SI32 siSetRequests = 0;
    UI16 uiGetRequest;
    UI16 uiInfoMessage;
    bool bInfo = false;
};

// An entry of the table: the information record and the tax it has collected.
class cltMinister : public cltMinisterBase {
public:
    using cltMinisterBase::cltMinisterBase;
    // Adds an amount of 0 or more to the collected tax (a negative amount adds nothing).
    void AddTax(SI64 amount);
    SI64 GetTax() const { return siTax; }
    // The making-experience rate of a class 1..13 when it lies in 0..50, else 0 (only the works
    // ministry sets rates).
    virtual SI32 GetMakeRate(SI32 makeClass) const;

private:
    SI64 siTax = 0;
};

// An entry whose information record is a Record (its head first).
template <class Record>
class cltMinisterOf : public cltMinister {
public:
    static_assert(offsetof(Record, clHead) == 0);
    using cltMinister::cltMinister;
    Record clInfo{};

protected:
    void* InfoRecord() override { return &clInfo; }
    const void* InfoRecord() const override { return &clInfo; }
    UI32 InfoSize() const override { return sizeof clInfo; }
};

class cltIzo final : public cltMinisterOf<sIzoInfo> {
public:
    static constexpr SI32 kDefaultMerchantTax = 5;
    cltIzo();
    // The tax (per cent) on sales to the trade merchant.
    SI32 GetMerchantTaxRate() const { return clInfo.siTaxRate; }
    SI32 GetPriceRate() const { return clInfo.siPriceRate; }
    SI16 GetDismantleBonus() const { return clInfo.siSecondRate; }
};

class cltHozo final : public cltMinisterOf<sHozoInfo> {
public:
    static constexpr SI32 kMaxShopLimit = 40;
    cltHozo();
    SI32 GetResidentLimit() const { return clInfo.siResidentLimit; }
    // The game date of the last rate setting, stamped when it goes to the database.
    UI32 uiRateDate = 0;
    // Personal shops a village allows, 0..40.
    SI32 GetShopLimit() const { return clInfo.siShopLimit; }

    // The lists as the database gives them (whole records: 8 the result, 12 the 50 entries); false,
    // nothing changed, for a failed or short answer.
    bool SetAngelApplyerList(const UI8* record);
    bool SetAngelList(const UI8* record);
    const UI8* GetAngelApplyerList() const { return uiApplyer; }
    const UI8* GetAngelList() const { return uiAngel; }
    // 5851: the two limits, each taken only when it is higher than the one kept.
    bool SetLimits(const UI8* record);
    // The last set answer of an applicant (5837) and of an angel (5839), kept whole as received.
    void SetAngelApplyer(const UI8* record);
    void SetAngel(const UI8* record);
    const std::vector<UI8>& GetAngelApplyerAnswer() const { return clApplyerAnswer; }
    const std::vector<UI8>& GetAngelAnswer() const { return clAngelAnswer; }

private:
    void OnInfo() override;
    std::vector<UI8> clApplyerAnswer;
    std::vector<UI8> clAngelAnswer;
    UI8 uiApplyer[HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE] = {};
    UI8 uiAngel[HOZO_ANGEL_ENTRIES * HOZO_ANGEL_ENTRY_SIZE] = {};
};

class cltYezo final : public cltMinisterOf<sYezoInfo> {
public:
    cltYezo();
};

class cltByungzo final : public cltMinisterOf<sByungzoInfo> {
public:
    cltByungzo();
};

class cltHyungzo final : public cltMinisterOf<sHyungzoInfo> {
public:
    cltHyungzo();
    // The police (7 entries, stored as they come) and the criminal list (30 entries, only from an
    // answer whose result is nonzero); false, nothing changed, for an answer too short.
    bool SetPoliceList(const UI8* record);
    bool SetCriminalList(const UI8* record);
    const UI8* GetPoliceList() const { return uiPolice; }
    const UI8* GetCriminalList() const { return uiCriminal; }
    // The last set answer of a police officer (5843) and of a criminal (5847), kept whole as received.
    void SetPolice(const UI8* record);
    void SetCriminal(const UI8* record);
    const std::vector<UI8>& GetPoliceAnswer() const { return clPoliceAnswer; }
    const std::vector<UI8>& GetCriminalAnswer() const { return clCriminalAnswer; }

private:
    std::vector<UI8> clPoliceAnswer;
    std::vector<UI8> clCriminalAnswer;
    UI8 uiPolice[HYUNGZO_POLICE_ENTRIES * HYUNGZO_POLICE_ENTRY_SIZE] = {};
    UI8 uiCriminal[HYUNGZO_CRIMINAL_ENTRIES * HYUNGZO_CRIMINAL_ENTRY_SIZE] = {};
};

class cltGongzo final : public cltMinisterOf<sGongzoInfo> {
public:
    cltGongzo();
    SI32 GetMakeRate(SI32 makeClass) const override;
};

class cltVardun final : public cltMinisterOf<sVardunInfo> {
public:
    static constexpr SI32 kPosts = 8;  // government posts 1..7
    cltVardun();
    // The office's own record of its decisions, stamped when they go to the database: the game day
    // of each post's last appointment (posts 2..7), the policy hours and the local date (year,
    // month, day) they were last set.
    SI32 siAppointDay[kPosts] = {};
    SI16 siPolicyHour[2] = {};
    SI16 siPolicyDate[3] = {};
};

class cltMinisterMgr : public cltMinisterQueries {
public:
    using ServiceInterface = cltMinisterQueries;
    cltMinisterMgr();
    ~cltMinisterMgr() override;

    // The entry of post 1..7; null for another.
    cltMinister* GetMinister(SI32 index) const;
    cltIzo* GetIzo() const { return pclIzo; }
    cltHozo* GetHozo() const { return pclHozo; }
    cltByungzo* GetByungzo() const { return pclByungzo; }
    cltHyungzo* GetHyungzo() const { return pclHyungzo; }
    cltGongzo* GetGongzo() const { return pclGongzo; }
    cltVardun* GetVardun() const { return pclVardun; }
    // Every entry sends its get request.
    void InitializeDB();

    // ---- cltMinisterQueries: the finance ministry's values, once the database has given them ----
    bool GetDismantleBonus(SI16& bonus) override;
    bool GetRate(SI32& rate) override;
    bool GetLevelBonus(SI64& units) override;
    bool GetSkillBonusRate(SI64& rate) override;
    bool ChargeRuler(SI64 amount) override;
    bool GetTutorialBonus(SI64& units) override;
    bool GetShopLimit(SI32& limit) override;

private:
    std::unique_ptr<cltMinister> pclMinister[MINISTER_COUNT];
    cltIzo* pclIzo;
    cltHozo* pclHozo;
    cltByungzo* pclByungzo;
    cltHyungzo* pclHyungzo;
    cltGongzo* pclGongzo;
    cltVardun* pclVardun;
};
