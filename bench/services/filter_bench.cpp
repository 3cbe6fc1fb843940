/*
 * Measures the masking of banned words in chat lines. Trie masks with an FTree and Alternation
 * with one large regular expression; both hand their mask to MaskChat, which builds the lines
 * before timing and masks one per iteration.
 */
#include "bench/support/ratio.h"
#include "data/value_list.h"
#include "services/filter/ftree.h"
#include "services/filter/regex_filter.h"
#include "support/chinese_words.h"

namespace pyrrin::bench {
namespace {

// Enough different lines that the processor cannot learn them; every fourth holds a banned word.
std::vector<FTree::Text> ChatLines(const std::vector<std::string>& banned) {
    std::vector<FTree::Text> lines;
    for (unsigned i = 0; i < 200; ++i) {
        // Reads up to banned[196], so the list needs at least 197 words.
        std::string line = i % 4 == 0 ? banned[i] : "ok, ";
        // The seed differs for each line, and from the seed 1 of the banned words.
        for (const std::string& word : test::ChineseWords(10, 100 + i)) line += word;
        lines.emplace_back(line + " see you at 8");
    }
    return lines;
}

template <class Mask>
void MaskChat(benchmark::State& state, const std::vector<std::string>& banned, Mask mask) {
    const std::vector<FTree::Text> lines = ChatLines(banned);
    std::size_t next = 0;
    // Cycles through the 200 lines, starting again at the first after the last.
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(mask(lines[next++ % lines.size()]));
}

template <int WORDS>
void Trie(benchmark::State& state) {
    const auto banned = test::ChineseWords(WORDS, 1);
    FTree tree;
    for (const std::string& word : banned) tree.InsertWord(word);
    MaskChat(state, banned, [&](const FTree::Text& line) { return tree.Filter(line); });
}

void Alternation(benchmark::State& state) {
    // The same count and seed as Trie<50000>, so both mask the same lines against the same words.
    const auto banned = test::ChineseWords(50000, 1);
    RegexFilter::I().UpdateRegexWords(ValueList::ArrayOf(banned));
    const Regex& regex = *RegexFilter::I().GetThreadingRegex()->GetRegex();
    MaskChat(state, banned, [&](const FTree::Text& line) { return regex.Replace(*line, "****"); });
}

// A hundred times the words may at most double the time, which a scan over the whole list could
// not meet.
const Ratio growth("trie masking, 50,000 words / 500 words", Trie<50000>, Trie<500>, AtMost(2));
const Ratio lead("PCRE2 alternation / trie masking, 50,000 words", Alternation, Trie<50000>, AtLeast(10));

}  // namespace
}  // namespace pyrrin::bench
