"""The tree graft problem written from its definition, for the tests.

A tree is (values, parents) with 1-based parents and the root its own parent.
"""

import random


def leaf_xor_sum(values, children, root):
    """Sum over the leaves of the XOR of the values on the root-to-leaf path."""
    total = 0
    stack = [(root, 0)]
    while stack:
        v, acc = stack.pop()
        x = acc ^ values[v]
        if children[v]:
            stack.extend((c, x) for c in children[v])
        else:
            total += x
    return total


def best_graft(tree1, tree2):
    """Largest leaf XOR sum over all trees made by hanging one root under a vertex of the other."""
    best = None
    for host, guest in ((tree1, tree2), (tree2, tree1)):
        hv, hp = host
        gv, gp = guest
        n = len(hv)
        values = list(hv) + list(gv)
        children = [[] for _ in values]
        root = None
        for i, p in enumerate(hp):
            if p - 1 == i:
                root = i
            else:
                children[p - 1].append(i)
        guest_root = None
        for i, p in enumerate(gp):
            if p - 1 == i:
                guest_root = n + i
            else:
                children[n + p - 1].append(n + i)
        for v in range(n):
            children[v].append(guest_root)
            value = leaf_xor_sum(values, children, root)
            children[v].pop()
            best = value if best is None else max(best, value)
    return best


def random_parents(rng, n, shape):
    """1-based parent list of a random tree of the given shape, vertices relabelled."""
    order = list(range(n))
    rng.shuffle(order)
    parent = [0] * n
    parent[order[0]] = order[0] + 1
    for i in range(1, n):
        if shape == "path":
            p = order[i - 1]
        elif shape == "star":
            p = order[0]
        else:
            p = order[rng.randrange(i)]
        parent[order[i]] = p + 1
    return parent


def test_text(tests):
    """Input file for a list of (tree1, tree2) tests."""
    lines = [str(len(tests))]
    for t1, t2 in tests:
        for values, parents in (t1, t2):
            lines += [str(len(values)), " ".join(map(str, values)), " ".join(map(str, parents))]
    return "\n".join(lines) + "\n"
