#include "screens/search/SearchController.h"

// Interim: the preview screen is not part of the program yet.
void SearchController::OpenPreview(int, int) {}

void SearchController::DeletePreview() {}

void SearchController::UpdatePreview() {}
