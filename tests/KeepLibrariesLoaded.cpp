// Linked into every sanitized program. SDL and EGL unload the graphics driver when the last window closes, and what the
// driver keeps for the life of the process would then be reported as leaked.

// NOLINTNEXTLINE(readability-identifier-naming): it takes the place of the C library's function.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
