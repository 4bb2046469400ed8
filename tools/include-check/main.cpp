// kestrune-include-check ROOT: checks every quoted #include of the source tree at ROOT against the
// layer table; exit status 1 when one breaks it (each printed as FILE:LINE), 2 on a usage error.
#include <iostream>

#include "tools/include-check/IncludeRules.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrune-include-check SOURCE_ROOT\n";
        return 2;
    }
    return Kestrune::Tools::RunIncludeCheck(argv[1], std::cout, std::cerr);
}
