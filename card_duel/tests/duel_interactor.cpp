// Test interactor of the card duel: plays one game of 500 rounds of six turns
// against a player started as a child process over pipes.
//
//   duel-interactor [--timeout-ms N] (--kind K --seed S | --script) -- <player> [args...]
//
// --kind K --seed S: the hidden bot is of kind K (0..7) and plays, every
//   round, a hand drawn uniformly from the kind's hands with an engine seeded
//   by S.
// --script: the replies are the whitespace-separated tokens of our standard
//   input, sent one per card line as they stand (so they may be no number at
//   all). When the tokens run out the player's input is closed.
//
// Protocol enforced: the player writes first; each turn it writes exactly one
// line holding one card 1..6, then gets one reply; it writes nothing before
// reading a reply (as far as can be seen; not once its input has ended or a
// reply was no 32-bit integer), 3000 card lines in all, nothing
// after the last one, and ends by itself with status 0. Every wait for the
// player is bounded by the time-out (default 20000 ms).
//
// Standard output, one line per round: the player's six cards, a blank and the
// six replies joined by commas ("-" for a reply not sent), then "invalid hands
// N" (the rounds whose six cards are no hand, that is no permutation of 1 to
// 6: a judge rejects such a game), "wins N" (the rounds whose round score,
// player against replies, is at least 1; a round with a reply that is no
// integer is not won) and "ok". On a protocol fault
// the last line is "protocol error: ..." and the status is 1. The player's
// standard error is passed through untouched; ours stays empty.
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const int rounds = 500;
const int cards = 6;
const std::string every_card = "123456";  // a hand holds each card once

using Hand = std::vector<int>;

// The hands of a bot kind, straight from the kind's description: every
// permutation of 1..6 that the rule of the kind allows.
bool allowed(int kind, const Hand& h) {
    auto smallest_left = [&](int turn, int among) {
        // Is h[turn] one of the `among` smallest cards not yet played?
        int smaller = 0;
        for (int i = turn + 1; i < cards; i++)
            if (h[i] < h[turn]) smaller++;
        return smaller < among;
    };
    auto largest_left = [&](int turn, int among) {
        int larger = 0;
        for (int i = turn + 1; i < cards; i++)
            if (h[i] > h[turn]) larger++;
        return larger < among;
    };
    switch (kind) {
        case 0: return h == Hand{1, 2, 3, 4, 5, 6};
        case 1: return h == Hand{6, 5, 4, 3, 2, 1};
        case 2: return h[0] <= 3 && h[1] <= 3 && h[2] <= 3;
        case 3: return h[0] >= 4 && h[1] >= 4 && h[2] >= 4;
        case 4:
        case 5:
        case 6:
        case 7: {
            const int among = kind <= 5 ? 2 : 3;
            const int turns = kind <= 5 ? 5 : 4;
            for (int t = 0; t < turns; t++) {
                const bool ok = kind % 2 == 0 ? smallest_left(t, among) : largest_left(t, among);
                if (!ok) return false;
            }
            return true;
        }
    }
    return false;
}

std::vector<Hand> support(int kind) {
    std::vector<Hand> out;
    Hand h = {1, 2, 3, 4, 5, 6};
    do {
        if (allowed(kind, h)) out.push_back(h);
    } while (std::next_permutation(h.begin(), h.end()));
    return out;
}

// Text of the player's output as it can stand in one report line.
std::string shown(const std::string& s) {
    std::string out;
    for (char ch : s) out += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    return out;
}

struct Child {
    pid_t pid = -1;
    int to = -1;    // player's standard input
    int from = -1;  // player's standard output
};

Child start(char** argv) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        perror("pipe");
        exit(2);
    }
    Child c;
    c.pid = fork();
    if (c.pid < 0) {
        perror("fork");
        exit(2);
    }
    if (c.pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[0]); close(in[1]); close(out[0]); close(out[1]);
        execv(argv[0], argv);
        perror("exec");
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    c.to = in[1];
    c.from = out[0];
    return c;
}

class Game {
public:
    Game(Child c, int timeout_ms) : c_(c), timeout_ms_(timeout_ms) {}

    [[noreturn]] void fail(const std::string& why) {
        std::cout << "protocol error: " << why << std::endl;
        if (c_.pid > 0) {
            kill(c_.pid, SIGKILL);
            waitpid(c_.pid, nullptr, 0);
        }
        exit(1);
    }

    // Reads the next card line; `input_open` tells whether the player still
    // has to wait for our reply before it may write again.
    int read_card(bool input_open) {
        size_t nl;
        while ((nl = buf_.find('\n')) == std::string::npos) {
            const int got = fill();
            if (got == 0) fail("output ended after " + std::to_string(lines_) + " card lines");
        }
        const std::string line = buf_.substr(0, nl);
        buf_.erase(0, nl + 1);
        lines_++;
        if (line.size() != 1 || line[0] < '1' || line[0] > '6')
            fail("card line " + std::to_string(lines_) + " is \"" + shown(line) + "\", not one card 1 to 6");
        if (input_open && !buf_.empty())
            fail("wrote again before reading the reply to card line " + std::to_string(lines_));
        return line[0] - '0';
    }

    // `needed`: the player still has to read this reply. Once its reads have
    // failed it may already have ended, and a closed pipe is no fault.
    void send(const std::string& token, bool needed) {
        const std::string s = token + "\n";
        size_t done = 0;
        while (done < s.size()) {
            const ssize_t w = write(c_.to, s.data() + done, s.size() - done);
            if (w < 0) {
                if (errno == EINTR) continue;
                if (!needed) return;
                fail("player stopped reading its input (" + std::string(strerror(errno)) + ")");
            }
            done += size_t(w);
        }
    }

    void close_input() {
        if (c_.to >= 0) close(c_.to);
        c_.to = -1;
    }

    // After the last reply: no more output, then a normal end with status 0.
    void finish() {
        while (fill() != 0) {
        }
        if (!buf_.empty()) fail("wrote after the last round: \"" + shown(buf_.substr(0, 40)) + "\"");
        close_input();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms_);
        int status = 0;
        for (;;) {
            const pid_t r = waitpid(c_.pid, &status, WNOHANG);
            if (r == c_.pid) break;
            if (std::chrono::steady_clock::now() > deadline) fail("did not end after the game");
            usleep(2000);
        }
        c_.pid = -1;
        if (WIFSIGNALED(status)) fail("ended by signal " + std::to_string(WTERMSIG(status)));
        if (WEXITSTATUS(status) != 0) fail("exit status " + std::to_string(WEXITSTATUS(status)));
    }

private:
    // Waits for output within the time-out; returns the bytes read, 0 at end.
    int fill() {
        pollfd p{c_.from, POLLIN, 0};
        for (;;) {
            const int r = poll(&p, 1, timeout_ms_);
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) fail("no output within " + std::to_string(timeout_ms_) + " ms after card line " +
                             std::to_string(lines_));
            break;
        }
        char tmp[4096];
        ssize_t got;
        do {
            got = read(c_.from, tmp, sizeof tmp);
        } while (got < 0 && errno == EINTR);
        if (got < 0) fail("read error");
        buf_.append(tmp, size_t(got));
        return int(got);
    }

    Child c_;
    int timeout_ms_;
    std::string buf_;
    int lines_ = 0;
};

std::optional<int64_t> as_integer(const std::string& s) {
    if (s.empty() || s.size() > 18) return std::nullopt;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    for (size_t j = i; j < s.size(); j++)
        if (s[j] < '0' || s[j] > '9') return std::nullopt;
    return std::stoll(s);
}

[[noreturn]] void usage() {
    std::cout << "usage: duel-interactor [--timeout-ms N] (--kind K --seed S | --script) -- player [args]"
              << std::endl;
    exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);
    int timeout_ms = 20000;
    int kind = -1;
    uint32_t seed = 0;
    bool script = false;
    int i = 1;
    for (; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "--") {
            i++;
            break;
        }
        if (i + 1 >= argc) usage();
        if (a == "--timeout-ms") timeout_ms = std::atoi(argv[++i]);
        else if (a == "--kind") kind = std::atoi(argv[++i]);
        else if (a == "--seed") seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--script") script = true;
        else usage();
    }
    if (i >= argc || script == (kind >= 0) || kind > 7 || timeout_ms <= 0) usage();

    std::vector<std::string> replies;  // scripted replies, in order
    if (script) {
        std::string tok;
        while (std::cin >> tok) replies.push_back(tok);
    }
    const std::vector<Hand> hands = kind >= 0 ? support(kind) : std::vector<Hand>{};
    std::mt19937 engine(seed);

    Game g(start(argv + i), timeout_ms);
    size_t next_reply = 0;
    bool input_open = true;
    // Once a reply is no 32-bit integer the player's reads fail, and it may
    // write its remaining cards without waiting for replies.
    bool replies_readable = true;
    int won = 0;
    int invalid = 0;
    for (int round = 0; round < rounds; round++) {
        std::vector<std::string> bot(cards);
        if (kind >= 0) {
            const Hand& h = hands[std::uniform_int_distribution<size_t>(0, hands.size() - 1)(engine)];
            for (int t = 0; t < cards; t++) bot[t] = std::to_string(h[t]);
        }
        std::string played;
        std::string sent;
        int score = 0;
        bool numeric = true;
        for (int t = 0; t < cards; t++) {
            const int card = g.read_card(input_open && replies_readable);
            played += char('0' + card);
            std::string reply = "-";
            if (kind >= 0) {
                reply = bot[t];
            } else if (next_reply < replies.size()) {
                reply = replies[next_reply++];
            } else if (input_open) {
                g.close_input();
                input_open = false;
            }
            if (input_open) g.send(reply, replies_readable);
            const auto v = as_integer(reply);
            if (!v) numeric = false;
            if (input_open && (!v || *v < INT32_MIN || *v > INT32_MAX)) replies_readable = false;
            else if (v) score += (card > *v) - (card < *v);
            sent += (t ? "," : "") + reply;
        }
        if (numeric && score >= 1) won++;
        if (!std::is_permutation(played.begin(), played.end(), every_card.begin())) invalid++;
        std::cout << played << ' ' << sent << '\n';
    }
    g.finish();
    std::cout << "invalid hands " << invalid << "\nwins " << won << "\nok" << std::endl;
    return 0;
}
