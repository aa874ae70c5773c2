// Writing the operation list of a window sort answer: the operation count and
// one "l r" line per operation.
//
// An answer can hold millions of lines. They are formatted into a buffer and
// handed to standard output a chunk at a time, so that the stream is called
// once per chunk instead of three times per line; the bytes are the same.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iostream>

namespace operation_lines {

class ChunkWriter {
  public:
    ~ChunkWriter() { flush(); }

    template <class Int>
    void number(Int v) {
        make_room();
        used_ = std::to_chars(buffer_ + used_, buffer_ + size, v).ptr - buffer_;
    }

    void character(char c) {
        make_room();
        buffer_[used_++] = c;
    }

    void flush() {
        std::cout.write(buffer_, std::streamsize(used_));
        used_ = 0;
    }

  private:
    static constexpr size_t size = 1 << 16;
    static constexpr size_t widest = 24;  // a 64-bit number in decimal, with room to spare

    void make_room() {
        if (size - used_ < widest) flush();
    }

    char buffer_[size];
    size_t used_ = 0;
};

// Writes the count of `ops` and then, for each operation, the line "l r"
// with (l, r) = bounds(op), 1-based.
template <class Ops, class Bounds>
void write(const Ops& ops, Bounds bounds) {
    ChunkWriter out;
    out.number(uint64_t(ops.size()));
    out.character('\n');
    for (const auto& op : ops) {
        const auto lr = bounds(op);
        out.number(lr.first);
        out.character(' ');
        out.number(lr.second);
        out.character('\n');
    }
}

}  // namespace operation_lines
