/* Preloaded into a program by the start-up tests: the moment the program
 * calls execve, the file named by SWAP_FROM is moved over the path named by
 * SWAP_TO, and then the exec goes ahead. This makes the window between a
 * program's start and its re-execution, in which its path can come to name
 * another file, happen every time. The two names come from the environment
 * handed to execve: the C library's own may not be set up yet this early. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

typedef int (*execve_fn)(const char*, char* const[], char* const[]);

static const char* lookup(char* const envp[], const char* name) {
    const size_t len = strlen(name);
    for (; envp && *envp; envp++)
        if (strncmp(*envp, name, len) == 0 && (*envp)[len] == '=') return *envp + len + 1;
    return NULL;
}

int execve(const char* path, char* const argv[], char* const envp[]) {
    const char* from = lookup(envp, "SWAP_FROM");
    const char* to = lookup(envp, "SWAP_TO");
    if (from && to) rename(from, to);
    execve_fn real = (execve_fn)dlsym(RTLD_NEXT, "execve");
    return real(path, argv, envp);
}
