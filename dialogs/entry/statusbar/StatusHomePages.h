#pragma once
// The editions' home pages that the status menu opens: settings, empty where an edition has none
// (an empty page opens nothing). Only web addresses are opened.
#include <string>

#include "NLib/NDataTypes.h"

struct sStatusHomePages {
    std::string strKorea;          // area 1
    std::string strChina;          // area 2
    std::string strJapanRB, strJapanLD, strJapanFV, strJapanTK, strJapanCV;  // area 4, by channel code
    std::string strEnglish;        // area 8
    std::string strTaiwan;         // area 16
    std::string strUSA;            // area 32, and area 8 for account ids holding "@qz"
    std::string strQZTChina;       // area 64
    std::string strEurope;         // area 128
};
sStatusHomePages& StatusHomePages();

// "http://" or "https://" in any case of its letters.
bool IsStatusWebAddress(const char* address);
