#!/usr/bin/env bash
# fuzz/finding on logs of failed libFuzzer runs (taken from real runs of the
# fuzz build, their repeated runtime frames cut): what it prints of each kind
# of failure is all a CI log keeps of it.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
crashes="$tmp/crashes/angle_text_fuzz"
mkdir -p "$crashes"
failures=0

# The checks run in the shell itself: on a loaded machine each process
# started costs more than the work, so fuzz/finding's own run is the only one.
# A log from its text, the checkout and the crash folder put in for @ROOT@ and @CRASHES@.
log() {
    local text
    IFS= read -r -d '' text || true
    text="${text//@ROOT@/$root}"
    printf '%s' "${text//@CRASHES@/$crashes}" >"$tmp/$1.log"
}
run() { out="$("$root/fuzz/finding" "$tmp/$1.log" ${2:+"$2"} 2>&1)"; }
# A whole line of the output, as written.
expect() {
    if [[ $'\n'"$out"$'\n' != *$'\n'"$1"$'\n'* ]]; then
        printf 'FAIL: no line %s in:\n%s\n\n' "$1" "$out"
        failures=$((failures + 1))
    fi
}
# An extended regular expression found nowhere in the output.
expect_none() {
    if [[ $out =~ $1 ]]; then
        printf 'FAIL: %s found in:\n%s\n\n' "$1" "$out"
        failures=$((failures + 1))
    fi
}

printf '\n0\n-0.00001\n' >"$crashes/crash-6b7e"
log property <<'EOF'
INFO: seed corpus: files: 27 min: 1b max: 60b total: 601b rss: 31Mb
property broken: a shown angle does not read as its d.mmss: [-0°00'00"]
==26969== ERROR: libFuzzer: deadly signal
    #0 0x55b5b7042d01 in __sanitizer_print_stack_trace (@ROOT@/build-fuzz/fuzz/angle_text_fuzz+0x115d01) (BuildId: a7f9ec38e8de8b51b939e73cdf996f94b019e1db)
    #1 0x55b5b6fb5658 in fuzzer::PrintStackTrace() (@ROOT@/build-fuzz/fuzz/angle_text_fuzz+0x88658) (BuildId: a7f9ec38e8de8b51b939e73cdf996f94b019e1db)
    #2 0x55b5b6f9af23 in fuzzer::Fuzzer::CrashCallback() (@ROOT@/build-fuzz/fuzz/angle_text_fuzz+0x6df23) (BuildId: a7f9ec38e8de8b51b939e73cdf996f94b019e1db)
    #3 0x7f16fc25a04f  (/lib/x86_64-linux-gnu/libc.so.6+0x3c04f) (BuildId: 93ac61ec5a8eb1396f9fbd350e3169a558528a40)
    #4 0x7f16fc2a8eeb in __pthread_kill_implementation nptl/./nptl/pthread_kill.c:43:17
    #5 0x7f16fc259fb1 in raise signal/../sysdeps/posix/raise.c:26:13
    #6 0x7f16fc244471 in abort stdlib/./stdlib/abort.c:79:7
    #7 0x55b5b707b300 in velmora::fuzz::Fail(char const*, std::basic_string_view<char, std::char_traits<char> >) @ROOT@/build-fuzz/../fuzz/FuzzSupport.h:24:5
    #8 0x55b5b7079c93 in LLVMFuzzerTestOneInput @ROOT@/build-fuzz/../fuzz/angle_text_fuzz.cpp:97:13
    #9 0x55b5b6f9c313 in fuzzer::Fuzzer::ExecuteCallback(unsigned char const*, unsigned long) (@ROOT@/build-fuzz/fuzz/angle_text_fuzz+0x6f313) (BuildId: a7f9ec38e8de8b51b939e73cdf996f94b019e1db)
    #14 0x55b5b6fb5e92 in main (@ROOT@/build-fuzz/fuzz/angle_text_fuzz+0x88e92) (BuildId: a7f9ec38e8de8b51b939e73cdf996f94b019e1db)
    #17 0x55b5b6f809b0 in _start (@ROOT@/build-fuzz/fuzz/angle_text_fuzz+0x539b0) (BuildId: a7f9ec38e8de8b51b939e73cdf996f94b019e1db)

NOTE: libFuzzer has rudimentary signal handlers.
      Combine libFuzzer with AddressSanitizer or similar for better crash reports.
SUMMARY: libFuzzer: deadly signal
MS: 0 ; base unit: 0000000000000000000000000000000000000000
0xa,0x30,0xa,0x2d,0x30,0x2e,0x30,0x30,0x30,0x30,0x31,0xa,
\0120\012-0.00001\012
artifact_prefix='@CRASHES@/'; Test unit written to @CRASHES@/crash-6b7e
Base64: CjAKLTAuMDAwMDEK
stat::number_of_executed_units: 2
EOF
run property
expect 'Kind: a fault: a broken property'
expect "What: property broken: a shown angle does not read as its d.mmss: [-0°00'00\"]"
expect 'SUMMARY: libFuzzer: deadly signal'
expect '    #7 in velmora::fuzz::Fail(char const*, std::basic_string_view<char, std::char_traits<char> >) fuzz/FuzzSupport.h:24:5'
expect '    #8 in LLVMFuzzerTestOneInput fuzz/angle_text_fuzz.cpp:97:13'
expect "Input: $crashes/crash-6b7e, 12 bytes"
expect '  as text: "\n0\n-0.00001\n"'
expect '    000000 0a 30 0a 2d 30 2e 30 30 30 30 31 0a              >.0.-0.00001.<'
expect '  to replay: echo CjAKLTAuMDAwMDEK | base64 -d >input && build-fuzz/fuzz/angle_text_fuzz input'
# The fuzzer's own frames, above and below the target's, and addresses are left out.
expect_none 'fuzzer::|abort|raise|libc|_start|main \(|0x55|BuildId'

# Any byte of an input reads in the text: escaped where it is no printable
# character, and cut with the hex at 256 bytes.
{ printf 'a\\"b\x00\xff\xc2\xb0\t'; head -c 400 /dev/zero | tr '\0' 'z'; } >"$crashes/crash-6b7e"
run property
expect "Input: $crashes/crash-6b7e, 409 bytes, the first 256 shown"
expect "  as text: \"a\\\\\\\"b\\x00\\xff°\\t$(printf 'z%.0s' {1..247})\""
expect '    000000 61 5c 22 62 00 ff c2 b0 09 7a 7a 7a 7a 7a 7a 7a  >a\"b.....zzzzzzz<'
expect '    0000f0 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a 7a  >zzzzzzzzzzzzzzzz<'
expect '    000100'

# The property's message quotes the input's bytes as they are: a NUL or a
# byte that is no UTF-8 leaves it a property broken, its bytes escaped.
printf 'property broken: a station text does not read back: [1\x00+\xff0]\n==7== ERROR: libFuzzer: deadly signal\nSUMMARY: libFuzzer: deadly signal\n' >"$tmp/bytes.log"
run bytes
expect 'Kind: a fault: a broken property'
expect 'What: property broken: a station text does not read back: [1\x00+\xff0]'
expect_none 'binary file'

printf '5e3' >"$crashes/timeout-92fb"
log timeout <<'EOF'
INFO: seed corpus: files: 430 min: 1b max: 101b total: 16103b rss: 31Mb
ALARM: working on the last Unit for 11 seconds
       and the timeout value is 10 (use -timeout=N to change)
MS: 0 ; base unit: 0000000000000000000000000000000000000000
0x35,0x65,0x33,
5e3
artifact_prefix='@CRASHES@/'; Test unit written to @CRASHES@/timeout-92fb
Base64: NWUz
==32638== ERROR: libFuzzer: timeout after 11 seconds
    #0 0x55befa2d8d81 in __sanitizer_print_stack_trace (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x11ad81) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)
    #1 0x55befa24b6d8 in fuzzer::PrintStackTrace() (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x8d6d8) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)
    #2 0x55befa230f19 in fuzzer::Fuzzer::AlarmCallback() (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x72f19) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)
    #3 0x7fd9a865a04f  (/lib/x86_64-linux-gnu/libc.so.6+0x3c04f) (BuildId: 93ac61ec5a8eb1396f9fbd350e3169a558528a40)
    #4 0x55befa30c4ca in velmora::ReadNumericText(std::basic_string_view<char, std::char_traits<char> >) @ROOT@/frame/core/NumberText.cpp:120:9
    #5 0x55befa30c4ca in LLVMFuzzerTestOneInput @ROOT@/fuzz/number_text_fuzz.cpp:34:27
    #6 0x55befa232393 in fuzzer::Fuzzer::ExecuteCallback(unsigned char const*, unsigned long) (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x74393) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)

SUMMARY: libFuzzer: timeout
EOF
# Stand-ins for the target: one that runs the input within the limit, one that passes it again.
printf '#!/bin/sh\necho "Executed $2 in 3 ms"\n' >"$tmp/quick_fuzz"
printf '#!/bin/sh\necho "ALARM: working on the last Unit for 11 seconds"\nexit 70\n' >"$tmp/hang_fuzz"
chmod +x "$tmp/quick_fuzz" "$tmp/hang_fuzz"
run timeout "$tmp/quick_fuzz"
expect "Kind: a timeout: a single input ran longer than the per-input limit of 10 s (libFuzzer's -timeout); on a loaded machine a slow input can pass it, a hang always does"
expect 'SUMMARY: libFuzzer: timeout'
expect '    #4 in velmora::ReadNumericText(std::basic_string_view<char, std::char_traits<char> >) frame/core/NumberText.cpp:120:9'
expect '  as text: "5e3"'
expect "Replayed alone once: it took 3 ms, within the limit: the load on the machine (or what earlier inputs left) made it time out, not this input alone; the run fails all the same."
run timeout "$tmp/hang_fuzz"
expect 'Replayed alone once: it passed the limit again, so the input is slow or hangs in itself.'
run timeout
expect_none 'Replayed'

log asan <<'EOF'
=================================================================
==877==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x6020000002a4 at pc 0x56056d41f27a bp 0x7fffa661ef50 sp 0x7fffa661ef48
READ of size 4 at 0x6020000002a4 thread T0
    #0 0x56056d41f279 in LLVMFuzzerTestOneInput @ROOT@/fuzz/number_text_fuzz.cpp:36:73
    #1 0x56056d342393 in fuzzer::Fuzzer::ExecuteCallback(unsigned char const*, unsigned long) (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x74393) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)

0x6020000002a4 is located 8 bytes to the right of 12-byte region [0x602000000290,0x60200000029c)
allocated by thread T0 here:
    #0 0x56056d419a4d in operator new(unsigned long) (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x14ba4d) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)
    #1 0x56056d41c6e7 in LLVMFuzzerTestOneInput @ROOT@/fuzz/number_text_fuzz.cpp:36:45

SUMMARY: AddressSanitizer: heap-buffer-overflow @ROOT@/fuzz/number_text_fuzz.cpp:36:73 in LLVMFuzzerTestOneInput
MS: 0 ; base unit: 0000000000000000000000000000000000000000
artifact_prefix='@CRASHES@/'; Test unit written to @CRASHES@/crash-gone
EOF
run asan
expect 'Kind: a fault: a sanitizer report'
expect 'READ of size 4 at 0x6020000002a4 thread T0'
expect 'SUMMARY: AddressSanitizer: heap-buffer-overflow fuzz/number_text_fuzz.cpp:36:73 in LLVMFuzzerTestOneInput'
expect '    #0 in LLVMFuzzerTestOneInput fuzz/number_text_fuzz.cpp:36:73'
expect "Input: $crashes/crash-gone (no longer there)"
# Only the first stack: the allocation's is left out.
expect_none 'cpp:36:45'

log oom <<'EOF'
==1061== ERROR: libFuzzer: out-of-memory (malloc(3221225472))
   To change the out-of-memory limit use -rss_limit_mb=<N>

    #7 0x5636abcddbc2 in operator new[](unsigned long) (@ROOT@/build-fuzz/fuzz/number_text_fuzz+0x14bbc2) (BuildId: 30d70c904c7acaa51bcabce85e7ae0b8dcde9e0c)
    #8 0x5636abce08c4 in LLVMFuzzerTestOneInput @ROOT@/fuzz/number_text_fuzz.cpp:38:48

SUMMARY: libFuzzer: out-of-memory
EOF
run oom
expect "Kind: out of memory: with a single input the target passed libFuzzer's memory limit (-rss_limit_mb, or -malloc_limit_mb for one allocation)"
expect 'What: ==1061== ERROR: libFuzzer: out-of-memory (malloc(3221225472))'
expect 'Input: none written (the run stopped before the fuzzer kept one)'

log unknown <<'EOF'
@ROOT@/build-fuzz/fuzz/number_text_fuzz: error while loading shared libraries: libfoo.so.1: cannot open shared object file
EOF
run unknown
expect 'Kind: unknown: the log names no finding (the target may not have started); its last lines follow'
expect '    build-fuzz/fuzz/number_text_fuzz: error while loading shared libraries: libfoo.so.1: cannot open shared object file'

[ "$failures" -eq 0 ] && echo "fuzz/finding: every case as expected"
exit $(( failures > 0 ))
