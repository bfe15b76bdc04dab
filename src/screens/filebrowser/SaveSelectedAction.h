// What a local save browser's tile does: open hands the file to the browser's caller,
// the secondary action renames it and the tertiary action (the tile's bottom line, or
// "Delete" in its menu) deletes it after asking.
#pragma once

#include "ui/SaveButton.h"

class FileBrowserActivity;

class SaveSelectedAction : public ui::SaveButtonAction
{
public:
    explicit SaveSelectedAction(FileBrowserActivity *browser) : browser(browser) {}

    void OnOpen(ui::SaveButton *sender) override;
    void OnSecondaryAction(ui::SaveButton *sender) override;
    void OnTertiaryAction(ui::SaveButton *sender) override;

private:
    FileBrowserActivity *browser;
};
