"""The single-cycle network problem, straight from its definition.

For every simple cycle of at least three vertices (walked as a sequence of
distinct edges, so parallel edges give distinct cycles), its cost is the total
weight of its edges minus its cheapest edge, plus a minimum spanning forest of
the graph in which the cycle's vertices become one node and every edge with
both ends on the cycle's vertex set is dropped. The answer is the least cost,
or INF when there is no such cycle. Slow on purpose: small graphs only.
"""

INF = 10**18


def spanning_forest_weight(nodes, links):
    """Minimum spanning forest by Prim's method, one tree per component.

    nodes: iterable of node ids; links: (a, b, w) with a != b.
    """
    nodes = list(nodes)
    adj = {x: [] for x in nodes}
    for a, b, w in links:
        adj[a].append((b, w))
        adj[b].append((a, w))
    seen = set()
    total = 0
    for start in nodes:
        if start in seen:
            continue
        seen.add(start)
        frontier = list(adj[start])
        while True:
            best = None
            for b, w in frontier:
                if b not in seen and (best is None or w < best[1]):
                    best = (b, w)
            if best is None:
                break
            seen.add(best[0])
            total += best[1]
            frontier.extend(adj[best[0]])
    return total


def simple_cycles(n, edges):
    """Yields (vertex set, list of edge weights) of every simple cycle of at
    least three vertices, each once per direction. Vertices are 1-based."""
    inc = {v: [] for v in range(1, n + 1)}
    for idx, (u, v, w) in enumerate(edges):
        if u != v:
            inc[u].append((v, w, idx))
            inc[v].append((u, w, idx))
    for s in range(1, n + 1):
        # Cycles whose smallest vertex is s.
        path, weights = [s], []

        def walk(v):
            for to, w, _ in inc[v]:
                if to == s and len(path) >= 3:
                    yield frozenset(path), weights + [w]
                elif to > s and to not in path:
                    path.append(to)
                    weights.append(w)
                    yield from walk(to)
                    path.pop()
                    weights.pop()

        yield from walk(s)


def best_network(n, edges):
    """The least cost, exact however large, or INF when there is no cycle."""
    forest_cache = {}
    best = None
    for cycle_set, weights in simple_cycles(n, edges):
        if cycle_set not in forest_cache:
            merged = lambda x: 0 if x in cycle_set else x  # node 0: the cycle
            nodes = [0] + [x for x in range(1, n + 1) if x not in cycle_set]
            links = [(merged(u), merged(v), w) for u, v, w in edges if merged(u) != merged(v)]
            forest_cache[cycle_set] = spanning_forest_weight(nodes, links)
        cost = sum(weights) - min(weights) + forest_cache[cycle_set]
        best = cost if best is None else min(best, cost)
    return INF if best is None else best


def test_text(tests):
    """Input text of a file of tests, each (n, [(u, v, w), ...])."""
    lines = [str(len(tests))]
    for n, edges in tests:
        lines.append("%d %d" % (n, len(edges)))
        lines.extend("%d %d %d" % e for e in edges)
    return "\n".join(lines) + "\n"
