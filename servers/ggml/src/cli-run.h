#pragma once

// The whole run of kavel3-cli: hand-over to the sub-modes, option pass and checks, backbone load,
// expert mask, then one mode or the backbone summary. Returns the exit status.
int cli_main(int argc, char ** argv);
