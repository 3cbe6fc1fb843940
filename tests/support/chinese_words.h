#pragma once

#include <random>
#include <string>
#include <vector>

#include "base/unicode.h"

namespace pyrrin::test {

/// Random words of two to four characters out of 3,500, about as many as are in daily use.
inline std::vector<std::string> ChineseWords(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> words(count);
    for (std::string& word : words) {
        for (auto left = 2 + random() % 3; left > 0; --left) AppendUtf8(word, 0x4E00 + random() % 3500);
    }
    return words;
}

}  // namespace pyrrin::test
