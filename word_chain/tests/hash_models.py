"""Answers of the hash-keyed word chain programs on words of any bytes.

On words of a to z these programs follow the step rule (or their named
deviation from it). Bytes outside a to z enter their hashes with the values
that the programs state, and there the answers follow the hash arithmetic
rather than the step rule: equal keys of different strings, and steps that the
prefix groups never try. The functions below compute those answers from the
stated arithmetic, on words given as bytes, with C++'s signed remainder.
"""

from brute import shortest


def c_rem(a, m):
    """a % m as C++ computes it: the remainder takes the sign of a."""
    r = abs(a) % m
    return r if a >= 0 else -r


def signed_byte(c):
    return c - 256 if c >= 128 else c


# Prefix groups: the end marker and the letter value (code as a signed byte,
# minus 96).
END_MARKER = ord("{")


def group_value(c):
    return signed_byte(c) - 96


class TwoKey:
    """chain-twokey: bases 29 and 31 modulo 1000000007; the key is the base-31
    hash times the modulus plus the base-29 hash; the exclusion value is the
    key of the letter before the suffix followed by the suffix."""
    mod = 1000000007
    bases = (29, 31)

    @classmethod
    def key(cls, h, length):
        return h[1] * cls.mod + h[0]

    @classmethod
    def compared(cls, h):
        return cls.key(h, 0)

    @classmethod
    def exclusion(cls, h, a, f):
        if f == 0:
            return cls.key(h, 0)
        longer = [c_rem(h[j] * b + group_value(a[f - 1]), cls.mod) for j, b in enumerate(cls.bases)]
        return cls.key(longer, 0)


class OneKey:
    """chain-onekey: one hash, base 29 modulo 998244353, as the whole key; the
    exclusion value 29 times the suffix's hash plus the letter before it, not
    reduced."""
    mod = 998244353
    bases = (29,)

    @classmethod
    def key(cls, h, length):
        return h[0]

    @classmethod
    def compared(cls, h):
        return h[0]

    @classmethod
    def exclusion(cls, h, a, f):
        return h[0] if f == 0 else 29 * h[0] + group_value(a[f - 1])


class OrderedKey(OneKey):
    """chain-orderedkey: the key is the pair (string length, hash)."""

    @classmethod
    def key(cls, h, length):
        return (length, h[0])


class ShiftedLetter(OrderedKey):
    """chain-shiftedletter: the exclusion value takes the suffix's own first
    letter in place of the letter before it."""

    @classmethod
    def exclusion(cls, h, a, f):
        return h[0] if f == 0 else 29 * h[0] + group_value(a[f])


PREFIX_GROUP_KEYS = {
    "chain-twokey": TwoKey,
    "chain-onekey": OneKey,
    "chain-orderedkey": OrderedKey,
    "chain-shiftedletter": ShiftedLetter,
}


def prefix_group_answers(k, words, keys):
    """Answers of a prefix-group program: every prefix of length >= k of a
    word followed by the end marker joins the group of its key (an edge of
    weight length - 1 to the word); every suffix of length m >= k (none when k
    is negative) reaches the groups of the keys of the suffix followed by a to
    z or the end marker, unless that candidate's value equals the exclusion
    value."""
    mod, bases = keys.mod, keys.bases
    groups = {}
    for i, word in enumerate(words):
        b = bytes(word) + bytes([END_MARKER])
        h = [0] * len(bases)
        pw = [1] * len(bases)
        for length in range(1, len(b) + 1):
            c = group_value(b[length - 1])
            for j, base in enumerate(bases):
                h[j] = c_rem(h[j] + c * pw[j], mod)
                pw[j] = pw[j] * base % mod
            if length >= k:
                groups.setdefault(keys.key(h, length), []).append((i, length - 1))
    steps = [[] for _ in words]
    for i, a in enumerate(words):
        h = [0] * len(bases)
        pw = [1] * len(bases)
        for f in range(len(a) - 1, -1, -1):
            m = len(a) - f
            for j, base in enumerate(bases):
                h[j] = c_rem(h[j] * base + group_value(a[f]), mod)
                pw[j] = pw[j] * base % mod
            if k < 0 or m < k:
                continue
            excluded = keys.exclusion(h, a, f)
            for x in range(1, 28):
                cand = [c_rem(h[j] + x * pw[j], mod) for j in range(len(bases))]
                if keys.compared(cand) == excluded:
                    continue
                steps[i].extend(groups.get(keys.key(cand, m + 1), ()))
    return shortest(len(words), steps)


# Suffix maps: base 50497 modulo 1000000007, characters by their signed byte
# value.
SUFFIX_MOD = 1000000007
SUFFIX_BASE = 50497


def suffix_prefix_hashes(w):
    h = [0]
    for c in w:
        x = c_rem(h[-1] * SUFFIX_BASE, SUFFIX_MOD) + signed_byte(c)
        if x > SUFFIX_MOD - 1:
            x -= SUFFIX_MOD
        h.append(x)
    return h


def suffix_part_hash(h, i, j):
    x = h[j] - c_rem(h[i] * pow(SUFFIX_BASE, j - i, SUFFIX_MOD), SUFFIX_MOD)
    return x + SUFFIX_MOD if x < 0 else x


def suffix_map_answers(k, words):
    """Answers of chain-suffixmap (k below 1 as 1): a step from b to another
    word a of cost L (k <= L <= |a|, |b|) when the hash of a's prefix of length
    L equals the hash of b's suffix of length L, unless both words are longer
    than L and the hashes of length L + 1 are equal as well."""
    k = max(k, 1)
    hs = [suffix_prefix_hashes(w) for w in words]
    steps = [[] for _ in words]
    for a, wa in enumerate(words):
        for b, wb in enumerate(words):
            if a == b:
                continue
            A, B = len(wa), len(wb)
            for L in range(k, min(A, B) + 1):
                if hs[a][L] != suffix_part_hash(hs[b], B - L, B):
                    continue
                if L < A and L < B and hs[a][L + 1] == suffix_part_hash(hs[b], B - L - 1, B):
                    continue
                steps[b].append((a, L))
    return shortest(len(words), steps)
