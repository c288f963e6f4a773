// The sanitizers' settings, built into every program of the sanitizer build
// (the program and the tests), whoever starts it: scripts/test, ctest, a
// debugger, or a test that starts the program. The environment's
// ASAN_OPTIONS and UBSAN_OPTIONS still add to them.
//
// Leak detection is off: the system's font and plugin libraries keep memory
// until exit by design, and leak detection would only report them.

extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:abort_on_error=0:strict_string_checks=1:"
           "detect_stack_use_after_return=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
