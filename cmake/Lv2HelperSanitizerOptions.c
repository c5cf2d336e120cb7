/* The LV2 build's Turtle writer loads the sanitized plug-in only to describe
   it, and exits at once: leaks are the tests' business, not the build's. */
const char* __asan_default_options (void);
const char* __asan_default_options (void)
{
    return "detect_leaks=0";
}
