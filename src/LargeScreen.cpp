#include "LargeScreen.h"

// The question itself comes with the saves named on the command line; until then the
// doubled window is kept, as when the question is answered yes.
void ConfirmLargeScreen()
{
}
