// kvad: runs one KVAD control in a window. kvad --help tells how.

#include "host/program.h"

int main(int argc, char** argv) { return kvad::host::RunProgram(argc, argv); }
