// A stand-in for a surface service library that lacks DirectDrawCreateEx but
// has some of the other exports the loader looks up.
extern "C" __attribute__((visibility("default"))) void DirectDrawEnumerateA() {}
extern "C" __attribute__((visibility("default"))) void DirectDrawCreate() {}
