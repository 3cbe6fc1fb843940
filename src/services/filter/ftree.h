#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pyrrin {

/// A pointer or reference to a node lasts until a sibling is inserted.
struct FNode {
    explicit FNode(char16_t unit) : key(unit) {}
    FNode(FNode&&) noexcept = default;
    FNode& operator=(FNode&&) noexcept = default;
    ~FNode();

    /// The child with that key, made if need be.
    FNode& InsertChild(char16_t unit);
    const FNode* BinarySearch(char16_t unit) const;

    char16_t key;
    bool terminated = false;    ///< A banned word ends here.
    std::vector<FNode> childs;  ///< Sorted by key.
};

struct FTreeHelper {
    static FNode& BinaryInsert(char16_t key, std::vector<FNode>& childs);
    static const FNode* BinarySearch(char16_t key, const std::vector<FNode>& childs);
};

/// Banned words as a trie of UTF-16 units. Texts are matched in lower case, so words must be given in lower case.
/// Add the no-sense characters before the words. A filled tree may be read by several threads.
class FTree {
public:
    using Text = std::optional<std::string>;

    FTree();

    /// A character that does not hide a word when it is put inside it.
    void InsertNoSense(char16_t unit) { noSenseChars_.set(unit); }
    void InsertWord(std::string_view word);

    /// Replaces each 16-bit unit of every banned word by "*". Inside a Chinese word, anything but another Chinese
    /// character counts as no-sense.
    Text Filter(const Text& text) const;
    /// True when the text holds no banned word.
    bool Validate(const Text& text) const;

private:
    enum class Skip { Nothing, NoSense, NoSenseAndNonChinese };

    bool IsSkipped(char16_t unit, Skip skip) const;
    /// False when no banned word starts as `text` does. Its first unit is not skipped.
    bool MayStartWord(std::u16string_view text, Skip skip) const;
    /// The length of the longest banned word that `text` starts with, or 0.
    std::size_t MatchLength(std::u16string_view text, Skip skip) const;
    bool ContainsWord(std::u16string_view text, Skip skip) const;
    /// Nothing when there was nothing to mask.
    std::optional<std::u16string> Mask(std::u16string_view text, Skip skip) const;

    FNode root_{0};
    std::bitset<0x10000> noSenseChars_;
    // In a large list nearly every common character starts some word, but few pairs of characters do. These two turn
    // most positions of a text away before the trie is searched.
    std::bitset<0x10000> oneUnitWords_;
    std::vector<bool> openingPairs_;  ///< By the hash of a word's first two units.
};

}  // namespace pyrrin
