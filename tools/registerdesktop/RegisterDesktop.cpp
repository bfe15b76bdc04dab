// Registers the program with the desktop from the working directory, as the game screen's
// install action does, and exits with 0 when that counts as done, 1 otherwise.
//
// The registration names the executable that runs it, so the desktop-integration tests
// run copies of this program from folders of their choosing.
#include "client/Client.h"

int main()
{
    Client client("silt.pref");
    return client.RegisterDesktopIntegration() ? 0 : 1;
}
