"""Word chain answers straight from the step rule, for small tests.

Every pair of words gets its cheapest step by trying each overlap m in turn;
then shortest paths from word 1. Also the test writer used by the scripts.
"""

import heapq


def step_cost(a, b, k, exclusion=True):
    """Cost of the cheapest step from a to b, or None when there is none.

    exclusion=False drops the lengthening exclusion: every overlap counts.
    """
    top = min(len(a), len(b))
    for m in range(max(k, 1), top + 1):
        if a[len(a) - m:] != b[:m]:
            continue
        # Lengthening exclusion: overlap m + 1 holds as well.
        if exclusion and m + 1 <= top and a[len(a) - m - 1:] == b[:m + 1]:
            continue
        return m
    return None


def answers(k, words, min_overlap=True, exclusion=True):
    """Answers of words 2..n; -1 for an unreachable word.

    k = 0 counts as k = 1 and a negative k admits no step, as the programs
    state for minimum overlaps below 1. A step from a word to itself never
    shortens a chain, so it is not tried. min_overlap=False ignores k (every
    overlap from 1 up may be a step); exclusion=False drops the lengthening
    exclusion.
    """
    n = len(words)
    if not min_overlap:
        k = 1
    if k < 0:
        return [-1] * (n - 1)
    steps = [[] for _ in range(n)]
    for i, a in enumerate(words):
        for j, b in enumerate(words):
            if i != j:
                c = step_cost(a, b, k, exclusion)
                if c is not None:
                    steps[i].append((j, c))
    # Word i is a node of its own even when it equals the source word.
    return shortest(n, steps)


def shortest(n, steps):
    """Distances from word 0 over steps[i] = [(j, cost)], for words 1..n-1;
    -1 for an unreached word."""
    dist = [None] * n
    heap = [(0, 0)]
    while heap:
        d, u = heapq.heappop(heap)
        if dist[u] is not None:
            continue
        dist[u] = d
        for v, c in steps[u]:
            if dist[v] is None:
                heapq.heappush(heap, (d + c, v))
    return [-1 if d is None else d for d in dist[1:]]


def write_tests(tests):
    """Input file for a list of (k, words)."""
    lines = [str(len(tests))]
    for k, words in tests:
        lines.append("%d %d" % (len(words), k))
        lines.append(" ".join(words))
    return "\n".join(lines) + "\n"


def answer_line(values):
    return "".join("%d " % v for v in values) + "\n"


def answers_up_to(k, words, longest):
    """Answers when only the steps of at most `longest` letters are kept.

    The cheapest step of each pair follows the step rule (k below 1 counts as
    1); a pair whose cheapest step is longer has none. Distances are relaxed
    over all steps until nothing changes.
    """
    steps = []
    for i, a in enumerate(words):
        for j, b in enumerate(words):
            c = step_cost(a, b, k) if i != j else None
            if c is not None and c <= longest:
                steps.append((i, j, c))
    dist = [0] + [None] * (len(words) - 1)
    changed = True
    while changed:
        changed = False
        for i, j, c in steps:
            if dist[i] is not None and (dist[j] is None or dist[i] + c < dist[j]):
                dist[j] = dist[i] + c
                changed = True
    return [-1 if d is None else d for d in dist[1:]]
