// Counts its calls; C linkage keeps the name findable as "Registrator".
extern "C" __attribute__((visibility("default"))) void Registrator(int* calls)
{
    ++*calls;
}
