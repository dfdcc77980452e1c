// kvad-scenario: runs a control headless from a scenario script (docs/scenarios.md).

#include "tests/support/scenario/runner.h"

int main(int argc, char** argv) { return kvad::scenario::Main(argc, argv); }
