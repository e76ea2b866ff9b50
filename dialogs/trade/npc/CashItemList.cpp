#include "dialogs/trade/npc/CashItemList.h"

#include <charconv>
#include <vector>

#include "NLib/ServiceArea.h"
#include "platform/Paths.h"

const char* cltCashItemList::FileName(UI32 serviceArea) {
    switch (serviceArea) {
        case ConstServiceArea_Korea: return "Item/Data/CashItemBuyInfoK.txt";
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return "Item/Data/CashItemBuyInfoC.txt";
        case ConstServiceArea_English: return "Item/Data/CashItemBuyInfoE.txt";
        case ConstServiceArea_Taiwan: return "Item/Data/CashItemBuyInfoT.txt";
        case ConstServiceArea_USA: return "Item/Data/CashItemBuyInfoU.txt";
        case ConstServiceArea_Europe: return "Item/Data/CashItemBuyInfoG.txt";
        default: return nullptr;
    }
}

void cltCashItemList::Load(UI32 serviceArea) {
    Clear();
    const char* name = FileName(serviceArea);
    std::vector<uint8_t> bytes;
    if (!name || !platform::ReadWholeFile(name, bytes, 1u << 20)) return;
    LoadFromText(bytes.data(), bytes.size());
}

void cltCashItemList::LoadFromText(const uint8_t* data, size_t size) {
    Clear();
    if (!data) return;
    SI32 lineNumber = 0;
    size_t start = 0;
    while (start < size && m_siCount < kMaxItems) {
        // as a text read with a 1,024-byte buffer hands it over: up to and with the line feed, at most
        // 1,023 bytes
        size_t end = start;
        while (end < size && end - start < kLineBuffer - 1 && data[end] != '\n') ++end;
        if (end < size && data[end] == '\n' && end - start < kLineBuffer - 1) ++end;
        TakeLine(reinterpret_cast<const char*>(data + start), end - start, &lineNumber);
        start = end;
    }
}

void cltCashItemList::TakeLine(const char* line, size_t length, SI32* lineNumber) {
    if ((*lineNumber)++ < kHeaderLines) return;
    size_t cell = 0;
    while (cell < length && line[cell] != '\t' && line[cell] != '\r' && line[cell] != '\n' && line[cell] != '\0')
        ++cell;
    while (cell > 0 && line[cell - 1] == ' ') --cell;
    size_t first = 0;
    while (first < cell && line[first] == ' ') ++first;
    SI32 unique = 0;
    const auto [end, error] = std::from_chars(line + first, line + cell, unique);  // the C locale's digits
    if (error != std::errc() || end != line + cell || unique < 1 || unique > 32767) return;
    m_siUniques[m_siCount++] = static_cast<SI16>(unique);
}

bool cltCashItemList::IsCashItem(SI32 unique) const {
    for (SI32 i = 0; i < m_siCount; ++i)
        if (m_siUniques[i] == unique) return true;
    return false;
}
