#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "base/singleton.h"
#include "services/filter/ftree.h"

namespace pyrrin {

/// Screens chat and player names. Until its list is loaded, each check refuses everything.
/// A list has one entry per line; blank lines and those that start with "[" are ignored.
class WordFilter : public Singleton<WordFilter> {
public:
    using Text = FTree::Text;

    /// The game's title, always banned in chat.
    static constexpr std::array<std::string_view, 2> FixedWords{"砚池", "砚池听松"};

    /// Replaces the chat list, unless `words` is null or empty.
    void LoadBanWords(const Text& words, const Text& noSense);
    /// Replaces the name list. Null raises and keeps the old one.
    void LoadBanNameWords(const Text& words);

    Text FiltrateSensitiveWord(const Text& text) const { return commonFtree_ ? commonFtree_->Filter(text) : "****"; }
    bool HasntSensitiveWord(const Text& text) const { return commonFtree_ && commonFtree_->Validate(text); }
    bool HasntGameBandWord(const Text& name) const { return nameTree_ && nameTree_->Validate(name); }

    /// Every character of the list, and with them the ASCII blanks; an empty text adds nothing at all.
    static void LoadNoSenseText(FTree& tree, std::string_view list);
    /// The list and the FixedWords.
    static void LoadBanWords(FTree& tree, std::string_view list);

    /// Copies a list file with its lines trimmed, without blank and repeated ones.
    static void MinWordText(std::string_view source, std::string_view destination);
    /// Copies a list file, shortest line first, without blank lines and those that contain an earlier one.
    static void MinWordText2(std::string_view source, std::string_view destination);

private:
    std::unique_ptr<FTree> commonFtree_;
    std::unique_ptr<FTree> nameTree_;
};

}  // namespace pyrrin
