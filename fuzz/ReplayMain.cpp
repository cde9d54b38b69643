#include SOLVARI_FUZZ_HEADER

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

// Runs the target the build names once over each file given, as a libFuzzer binary does with
// files: a failed property or a sanitizer report ends the process.
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Zantro::Fuzz::SOLVARI_FUZZ_FUNCTION(bytes.data(), bytes.size());
    }
    std::printf("%d inputs replayed\n", argc - 1);
    return 0;
}
