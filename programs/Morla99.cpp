// Morla99: the secondary-school edition.
#include "common/screens/program.h"

int main(int argc, char** argv)
{
    return runProgram(argc, argv, morlaEdition(), QStringLiteral("Begrüßung"));
}
