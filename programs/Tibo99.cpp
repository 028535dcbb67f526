// Tibo99: the primary-school edition.
#include "common/screens/program.h"

int main(int argc, char** argv)
{
    return runProgram(argc, argv, tiboEdition(), QStringLiteral("TiboBegrüßung"));
}
