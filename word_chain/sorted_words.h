// Words sorted byte-wise and compared letter by letter: the pieces that the
// programs over sorted words (chain-rangetree, chain-scan, chain-scan-short)
// share. A suffix P of a word has a block: the sorted positions of the words
// that begin with P; the bisections find it with the tests below.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace sorted_words {

// A word and its input index (0 = the source word).
using Entry = std::pair<std::string, int32_t>;

// Ascending by word in byte-wise lexicographic order, bytes taken as unsigned
// (a word before every longer word that begins with it), ties by input index.
inline void sort(Entry* first, Entry* last) { std::sort(first, last); }

// Length of the common prefix of a and b, compared letter by letter.
inline size_t lcp(std::string_view a, std::string_view b) {
    size_t c = 0;
    while (c < a.size() && c < b.size() && a[c] == b[c]) c++;
    return c;
}

inline bool begins_with(std::string_view word, std::string_view p) { return lcp(word, p) == p.size(); }

// The bisections compare letters as unsigned bytes, as the sort does, so that
// every test they make is monotone over the sorted words whatever bytes the
// words hold; a position past the end of a word counts as smaller than every
// letter. c is lcp(word, p).
inline bool letter_less(char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); }

// The word begins with p or sorts after it.
inline bool at_or_after(std::string_view word, std::string_view p, size_t c) {
    return c >= p.size() || (c < word.size() && letter_less(p[c], word[c]));
}

// The word sorts after p without beginning with it.
inline bool after(std::string_view word, std::string_view p, size_t c) {
    return c < p.size() && c < word.size() && letter_less(p[c], word[c]);
}

}  // namespace sorted_words
