// The front end tests' leak checker reads lsan.supp whatever the environment holds (the discovered
// test entries do not all get LSAN_OPTIONS): process-lifetime allocations inside the system
// libraries behind SDL, and SDL's own per-thread error buffer, are not leaks of ours.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" MG_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
