/*
 * Finds banned words by walking a trie from one position of the text after another. InsertWord
 * strips the no-sense characters from a word, and matching can step over them in the text, so both
 * sides meet on the same units. It also fills two tables that rule out most positions before the
 * trie is touched. Filter masks the longest match at a position and goes on behind it, while
 * Validate stops at the first match.
 */
#include "services/filter/ftree.h"

#include <algorithm>

#include "base/unicode.h"

namespace pyrrin {
namespace {

// 128 KiB of flags, of which 50,000 words set one in twenty.
constexpr int PAIR_HASH_BITS = 20;

bool IsChinese(char16_t unit) {
    return unit >= 0x4E00 && unit <= 0x9FA5;
}

char16_t FoldCase(char16_t unit) {
    return !IsChinese(unit) && IsUpper(unit) ? static_cast<char16_t>(ToLower(unit)) : unit;
}

std::size_t HashOfPair(char16_t first, char16_t second) {
    constexpr std::uint32_t GOLDEN_RATIO = 0x9E3779B1;
    // The product wraps at 32 bits and its top 20 are kept as the index. Two pairs may share a
    // flag, which costs a needless walk of the trie but cannot hide a word.
    return (std::uint32_t{first} << 16 | second) * GOLDEN_RATIO >> (32 - PAIR_HASH_BITS);
}

// Halves without branching on the keys, which a processor cannot predict.
std::size_t LowerBound(const std::vector<FNode>& nodes, char16_t key) {
    if (nodes.empty()) return 0;
    std::size_t first = 0;
    // Each round drops half of the range, whichever way the comparison goes. For "f" among "a",
    // "c" and "e", first goes from 0 to 1 to 2, and the test after the loop makes it 3, the place
    // to insert at.
    for (std::size_t count = nodes.size(); count > 1; count -= count / 2) {
        first += nodes[first + count / 2].key < key ? count / 2 : 0;
    }
    return first + (nodes[first].key < key ? 1 : 0);
}

}  // namespace

// A word is as deep as it is long, so the descendants are taken apart in a loop.
FNode::~FNode() {
    // Each child hands its own children up to this list before it is destroyed, so it has none
    // left by then and the destructors do not nest as deep as the trie.
    while (!childs.empty()) {
        std::vector<FNode> orphans = std::move(childs.back().childs);
        childs.pop_back();
        std::move(orphans.begin(), orphans.end(), std::back_inserter(childs));
    }
}

FNode& FNode::InsertChild(char16_t unit) {
    return FTreeHelper::BinaryInsert(unit, childs);
}

const FNode* FNode::BinarySearch(char16_t unit) const {
    return FTreeHelper::BinarySearch(unit, childs);
}

FNode& FTreeHelper::BinaryInsert(char16_t key, std::vector<FNode>& childs) {
    const auto place = childs.begin() + static_cast<std::ptrdiff_t>(LowerBound(childs, key));
    return place != childs.end() && place->key == key ? *place : *childs.emplace(place, key);
}

const FNode* FTreeHelper::BinarySearch(char16_t key, const std::vector<FNode>& childs) {
    const std::size_t place = LowerBound(childs, key);
    return place < childs.size() && childs[place].key == key ? &childs[place] : nullptr;
}

FTree::FTree() : openingPairs_(std::size_t{1} << PAIR_HASH_BITS) {}

void FTree::InsertWord(std::string_view word) {
    std::u16string units = ToUtf16(word);
    std::erase_if(units, [this](char16_t unit) { return noSenseChars_[unit]; });
    // A word of nothing but no-sense characters is dropped; it would otherwise mark the root as
    // the end of a word.
    if (units.empty()) return;

    FNode* node = &root_;
    for (const char16_t unit : units) node = &node->InsertChild(unit);
    node->terminated = true;
    if (units.size() == 1) {
        oneUnitWords_.set(units[0]);
    } else {
        openingPairs_[HashOfPair(units[0], units[1])] = true;
    }
}

FTree::Text FTree::Filter(const Text& text) const {
    if (!text) return text;
    const std::u16string input = ToUtf16(*text);
    // What is found across no-sense characters replaces what exact matching would have found.
    std::optional<std::u16string> masked = Mask(input, Skip::NoSense);
    if (!masked) masked = Mask(input, Skip::Nothing);
    // This pass reads the text as masked so far, so earlier asterisks are kept. A two-character
    // Chinese word with "ab" inside it becomes four asterisks, because the letters lie within the
    // match.
    if (auto further = Mask(masked ? *masked : input, Skip::NoSenseAndNonChinese)) masked = std::move(further);
    return masked ? ToUtf8(*masked) : text;
}

bool FTree::Validate(const Text& text) const {
    // A missing text counts as empty and passes.
    const std::u16string input = ToUtf16(text.value_or(""));
    return !ContainsWord(input, Skip::NoSense) && !ContainsWord(input, Skip::NoSenseAndNonChinese);
}

bool FTree::IsSkipped(char16_t unit, Skip skip) const {
    return (skip != Skip::Nothing && noSenseChars_[unit]) || (skip == Skip::NoSenseAndNonChinese && !IsChinese(unit));
}

bool FTree::MayStartWord(std::u16string_view text, Skip skip) const {
    const char16_t first = FoldCase(text.front());
    if (oneUnitWords_[first]) return true;
    // The pair is made with the next unit that is not skipped, just as InsertWord hashed a word
    // already stripped. If there is none, only a one-unit word could match, and that was tested
    // above.
    for (const char16_t second : text.substr(1)) {
        if (!IsSkipped(second, skip)) return openingPairs_[HashOfPair(first, FoldCase(second))];
    }
    return false;
}

std::size_t FTree::MatchLength(std::u16string_view text, Skip skip) const {
    if (IsSkipped(text.front(), skip) || !MayStartWord(text, skip)) return 0;
    std::size_t length = 0;
    const FNode* node = &root_;
    for (std::size_t i = 0; i < text.size() && node; ++i) {
        if (IsSkipped(text[i], skip)) continue;
        node = node->BinarySearch(FoldCase(text[i]));
        // The length includes the units skipped on the way: with "-" as no-sense, "ab" matches 3
        // units of "a-bc". The walk goes on after a word ends, in case a longer one follows, and
        // keeps the last end it passed.
        if (node && node->terminated) length = i + 1;
    }
    return length;
}

bool FTree::ContainsWord(std::u16string_view text, Skip skip) const {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (MatchLength(text, skip) > 0) return true;
    }
    return false;
}

std::optional<std::u16string> FTree::Mask(std::u16string_view text, Skip skip) const {
    std::optional<std::u16string> masked;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t length = MatchLength(text.substr(offset), skip);
        if (length > 0) {
            if (!masked) masked.emplace(text);
            // The replacement is as long as the match, so offsets into the text stay right for the
            // copy.
            masked->replace(offset, length, length, u'*');
        }
        offset += std::max<std::size_t>(length, 1);
    }
    return masked;
}

}  // namespace pyrrin
