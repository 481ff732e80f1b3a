/*
 * Hands the command line to cli_main and returns its exit status.
 */
#include "cli-run.h"

int main(int argc, char ** argv) {
    return cli_main(argc, argv);
}
