/*
 * Routes a tile's open, secondary and tertiary actions to the browser's SelectSave, RenameSave and
 * DeleteSave, passing the tile's own record and ignoring a tile that has none.
 */
#include "screens/filebrowser/SaveSelectedAction.h"

#include "screens/filebrowser/FileBrowserActivity.h"
#include "ui/SaveButton.h"

void SaveSelectedAction::OnOpen(ui::SaveButton *sender)
{
    if (sender->GetSaveFile())
        browser->SelectSave(sender->GetSaveFile());
}

void SaveSelectedAction::OnSecondaryAction(ui::SaveButton *sender)
{
    if (sender->GetSaveFile())
        browser->RenameSave(sender->GetSaveFile());
}

void SaveSelectedAction::OnTertiaryAction(ui::SaveButton *sender)
{
    if (sender->GetSaveFile())
        browser->DeleteSave(sender->GetSaveFile());
}
