// Linked into every sanitized program, so that the leak check reports our leaks and not the graphics driver's.

// NOLINTBEGIN(bugprone-reserved-identifier): these are looked up by name.
extern "C" {

/// Keeps the driver loaded after the last window has closed: what it holds stays reachable, and its name known.
int dlclose(void* /*library*/) {
    return 0;
}

/// Mesa loses the back buffer of a window that closes before its first frame, and on a real display the session bus
/// library that SDL opens keeps a buffer of its own.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak check's own record of dynamic thread-local storage can go stale once a GL driver has been loaded, and then
/// its scan of the main thread crashes. Static thread-local storage, which holds ours, is scanned all the same.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier)
