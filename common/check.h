// Assertion reports with a fixed expression text, source name and line.
//
// Several programs must report a failed check exactly as a plain assert() in
// a source file of a given name and line would, wherever the check sits in our
// own files. CHECK_AS hands the given texts to the C library's assertion
// routine, which prints the report on standard error and aborts.
#pragma once

#include <cassert>

namespace common {

[[noreturn]] inline void assertion_failed(const char* expr, const char* source,
                                          unsigned line, const char* function) {
    __assert_fail(expr, source, line, function);
}

}  // namespace common

// Checks `cond`; when it is false, reports `expr_text` at `source`:`line`.
#define CHECK_AS(cond, expr_text, source, line)                                        \
    ((cond) ? static_cast<void>(0)                                                     \
            : ::common::assertion_failed((expr_text), (source), (line), __PRETTY_FUNCTION__))
