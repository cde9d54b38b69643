// Gives DyLibTest an exported function with an unmangled name to look up.
extern "C" __attribute__((visibility("default"))) int TestEntry()
{
    return 42;
}
