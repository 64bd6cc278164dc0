// Linked into sanitized programs only. Leaks are looked for at exit, and one inside a driver that has been unloaded by
// then has no name by which .ci/driver-leaks.supp could know it.
extern "C" int dlclose(void*) {
    return 0;
}
