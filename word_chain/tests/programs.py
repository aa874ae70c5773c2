"""The word chain programs that these tests drive, by family and by how their
answers relate to the step rule."""

# Prefix-group programs: no timing line, no fixed capacity.
PREFIX_GROUPS = ("chain-twokey", "chain-onekey", "chain-orderedkey", "chain-shiftedletter")
# Trie programs on the timed skeleton, with fixed capacities.
TRIE = ("chain-trie-a", "chain-trie-b", "chain-trie-c", "chain-trie-anylength",
        "chain-trie-allruns", "chain-trie-probing")
ALL = PREFIX_GROUPS + TRIE

# The answers of the step rule (node-key collisions aside).
EXACT = ("chain-twokey", "chain-trie-a", "chain-trie-b", "chain-trie-c", "chain-trie-probing")
# One hash and an unreduced exclusion value: extra steps inside runs of one
# letter longer than six; the step rule's answers on shorter words.
SINGLE_KEY = ("chain-onekey", "chain-orderedkey", "chain-shiftedletter")
# Its exclusion value is built from the suffix's own first letter.
SHIFTED = ("chain-shiftedletter",)
# The step rule whatever k is (every overlap from 1 up).
ANYLENGTH = ("chain-trie-anylength",)
# The step rule without the lengthening exclusion.
ALLRUNS = ("chain-trie-allruns",)

# The brute force's options that give each program's answers on any test.
RULES = {name: {} for name in EXACT}
RULES.update({name: {"min_overlap": False} for name in ANYLENGTH})
RULES.update({name: {"exclusion": False} for name in ALLRUNS})
