// Morla99: the secondary-school edition.
#include "common/screens/program.h"
#include "programs/editions/editions.h"
#include "programs/editions/screens/screen_tables.h"

// The edition supplies the data and morlaScreens the screens; runProgram's result becomes the exit
// code.
int main(int argc, char** argv)
{
    return runProgram(argc, argv, morlaEdition(), morlaScreens());
}
