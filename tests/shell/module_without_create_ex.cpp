// A stand-in for a surface service library that has every entry point the
// loader looks up except DirectDrawCreateEx. Each answers differently, so no
// two can be folded into one address and a lookup that took the wrong name
// shows.
#define TEST_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

TEST_MODULE_EXPORT int DirectDrawEnumerateA() {
    return 1;
}
TEST_MODULE_EXPORT int DirectDrawEnumerateW() {
    return 2;
}
TEST_MODULE_EXPORT int DirectDrawEnumerateExA() {
    return 3;
}
TEST_MODULE_EXPORT int DirectDrawEnumerateExW() {
    return 4;
}
TEST_MODULE_EXPORT int DirectDrawCreate() {
    return 5;
}
TEST_MODULE_EXPORT int DirectDrawCreateClipper() {
    return 6;
}
