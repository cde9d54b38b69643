/*
 * Counts the call before throwing, so tests see that it ran.
 */
#include <stdexcept>

extern "C" __attribute__((visibility("default"))) void Registrator(int* calls)
{
    ++*calls;
    throw std::runtime_error("registration failed");
}
