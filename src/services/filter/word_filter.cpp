/*
 * Turns word lists into search trees for chat and names, and condenses list files. Each load fills
 * a new tree and moves it in only when it is complete, so a failure midway keeps the old one in
 * use. The two MinWordText functions work on files alone and leave the trees untouched.
 */
#include "services/filter/word_filter.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "base/file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "base/unicode.h"

namespace pyrrin {
namespace {

using Lines = std::vector<std::string_view>;

// The entries are views into `list`, which must outlive them.
Lines Entries(std::string_view list) {
    Lines entries;
    for (const std::string_view line : Split(list, "\n")) {
        const std::string_view entry = Trim(line);
        if (!entry.empty() && !entry.starts_with('[')) entries.push_back(entry);
    }
    return entries;
}

void WriteList(std::string_view path, const Lines& lines) {
    // The three leading bytes are the UTF-8 byte order mark. The last line gets no line break.
    WriteFileAtomically(path, AsBytes(fmt::format("\xEF\xBB\xBF{}", fmt::join(lines, "\n"))));
}

}  // namespace

void WordFilter::LoadBanWords(const Text& words, const Text& noSense) {
    if (!words || words->empty()) return;
    auto tree = std::make_unique<FTree>();
    LoadNoSenseText(*tree, noSense.value_or(""));
    LoadBanWords(*tree, *words);
    commonFtree_ = std::move(tree);
}

void WordFilter::LoadBanNameWords(const Text& words) {
    auto tree = std::make_unique<FTree>();
    for (const std::string_view word : Entries(Require(words, "the name list"))) tree->InsertWord(word);
    nameTree_ = std::move(tree);
}

void WordFilter::LoadNoSenseText(FTree& tree, std::string_view list) {
    if (list.empty()) return;
    Lines entries = Entries(list);
    // Added after Entries has run, which would trim this entry to nothing and drop it.
    entries.emplace_back(" \t\n\r");
    for (const std::string_view entry : entries) {
        // Goes by UTF-16 unit, so a character beyond the basic plane is entered as its two
        // surrogates.
        for (const char16_t unit : ToUtf16(entry)) tree.InsertNoSense(unit);
    }
}

void WordFilter::LoadBanWords(FTree& tree, std::string_view list) {
    for (const std::string_view word : Entries(list)) tree.InsertWord(word);
    for (const std::string_view word : FixedWords) tree.InsertWord(word);
}

void WordFilter::MinWordText(std::string_view source, std::string_view destination) {
    const std::string text = DecodeText(ReadFile(source));
    std::unordered_set<std::string_view> seen;
    Lines kept;
    for (const std::string_view line : Split(text, "\n")) {
        const std::string_view word = Trim(line);
        // The first of several equal words stays, in file order. The set and the result both hold
        // views into `text`.
        if (!word.empty() && seen.insert(word).second) kept.push_back(word);
    }
    WriteList(destination, kept);
}

void WordFilter::MinWordText2(std::string_view source, std::string_view destination) {
    const std::string text = DecodeText(ReadFile(source));
    Lines lines = Split(text, "\n");
    // A line can only contain lines that are no longer than itself, so with the shortest first one
    // pass over the kept ones is enough: "abc", "b", "ab" becomes "b", "ab", "abc", and only "b"
    // is kept. Equal lines contain each other, so repeats go as well.
    std::stable_sort(lines.begin(), lines.end(), [](auto a, auto b) { return Utf16Length(a) < Utf16Length(b); });

    Lines kept;
    for (const std::string_view line : lines) {
        const auto isInLine = [line](std::string_view word) { return line.find(word) != std::string_view::npos; };
        if (!Trim(line).empty() && std::none_of(kept.begin(), kept.end(), isInLine)) kept.push_back(line);
    }
    WriteList(destination, kept);
}

}  // namespace pyrrin
