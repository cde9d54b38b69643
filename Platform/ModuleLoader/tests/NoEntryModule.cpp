// Exports a different name, so looking up "Registrator" here finds nothing.
extern "C" __attribute__((visibility("default"))) void SomethingElse(int*) {}
