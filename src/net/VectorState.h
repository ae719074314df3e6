#pragma once

// Qt's string hash uses 256-bit AES instructions on processors that have
// them (every QHash<QString> lookup, so every INI parse) and can return with
// the upper halves of the vector registers still in use. Until they are
// cleared, 128-bit vector code elsewhere (ours, glibc's small copies) runs
// several times slower: a burst of 37000 pings took 6 ms instead of 1 ms after
// a single INI lookup. Clearing costs one instruction, so the loops over
// received bytes clear them before they start.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))

__attribute__((target("avx"))) inline void ClearUpperVectorStateAvx()
{
    __builtin_ia32_vzeroupper();
}

inline void ClearUpperVectorState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        ClearUpperVectorStateAvx();
    }
}

#else

inline void ClearUpperVectorState() {}

#endif
