/*
 * Builds a seccomp filter that compares the number of each system call with the given list, and
 * installs it with `prctl`.
 */
#include "tests/support/RefusedCalls.h"

#include <cstddef>
#include <cstdlib>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

namespace Testing {

void RefuseSystemCalls(std::initializer_list<long> calls, int error) {
    const auto count = static_cast<unsigned char>(calls.size());
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : calls) {
        // Each match jumps past the checks that follow it and past the rule that allows.
        const auto following = static_cast<unsigned char>(count - (filter.size() - 1));
        // With two calls the rules are load, check, check, allow, refuse: the first check jumps 2
        // ahead and the second 1, both to refuse.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), following, 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // The kernel takes a filter from an unprivileged process only after no-new-privileges is set.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::_Exit(2);
    }
}

} // namespace Testing
