// Font configuration keeps a few process-long caches that the leak checker would report at
// exit; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
