// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CorpusWriter.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: quillory-corpus COUNT DIR [SEED]\n";
        return 1;
    }
    // atoi gives 0 for text that is not a number, so such text is refused by the check below
    // together with zero and negatives.
    const int count = std::atoi(argv[1]);
    if (count <= 0) {
        std::cerr << "quillory-corpus: COUNT must be a positive number\n";
        return 1;
    }
    // With no SEED the seed is 1; a SEED that is not a number reads as 0.
    const uint32_t seed = argc > 3 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1;
    qul::bench::WriteCorpus(argv[2], count, seed);
    std::cout << "wrote " << count << " meetings to " << argv[2] << '\n';
    return 0;
}
