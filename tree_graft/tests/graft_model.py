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


def link(children, parents, offset):
    """Enters a 1-based parent list into the child lists, its vertices
    numbered from offset on; returns the root (its own parent)."""
    root = None
    for i, p in enumerate(parents):
        if p - 1 == i:
            root = offset + i
        else:
            children[offset + p - 1].append(offset + i)
    return root


def best_graft(tree1, tree2):
    """Largest leaf XOR sum over all trees made by hanging one root under a vertex of the other."""
    best = None
    for host, guest in ((tree1, tree2), (tree2, tree1)):
        hv, hp = host
        gv, gp = guest
        n = len(hv)
        values = list(hv) + list(gv)
        children = [[] for _ in values]
        root = link(children, hp, 0)
        guest_root = link(children, gp, n)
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


def candidate_values(tree1, tree2):
    """Graft value of every candidate of both trees, first tree's vertices
    first, from the problem's terms: the host's leaf XOR sum, minus the
    candidate's own path XOR when it is a leaf, plus the path XOR of every
    leaf of the guest seen through the candidate. Candidates that share a
    path XOR and leafness share the value, which is worked out once."""
    summaries = [tree_summary(t) for t in (tree1, tree2)]
    values = []
    for side in (0, 1):
        path_xor, is_leaf, leaf_sum = summaries[side]
        guest_leaves = [summaries[1 - side][0][v] for v in range(len(summaries[1 - side][0]))
                        if summaries[1 - side][1][v]]
        known = {}
        for x, leaf in zip(path_xor, is_leaf):
            if (x, leaf) not in known:
                known[x, leaf] = leaf_sum - (x if leaf else 0) + sum(x ^ y for y in guest_leaves)
            values.append(known[x, leaf])
    return values


def tree_summary(tree):
    """(path XOR per vertex, leaf flag per vertex, leaf XOR sum) of a tree
    with one root; vertices are 0-based here."""
    values, parents = tree
    n = len(values)
    children = [[] for _ in range(n)]
    root = link(children, parents, 0)
    path_xor = [0] * n
    is_leaf = [False] * n
    leaf_sum = 0
    stack = [(root, 0)]
    while stack:
        v, acc = stack.pop()
        path_xor[v] = acc ^ values[v]
        if children[v]:
            stack.extend((c, path_xor[v]) for c in children[v])
        else:
            is_leaf[v] = True
            leaf_sum += path_xor[v]
    return path_xor, is_leaf, leaf_sum
