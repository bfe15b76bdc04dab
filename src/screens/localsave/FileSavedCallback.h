// What the local save window tells its owner after it has written the file; the window
// that receives the callback owns it and deletes it with itself.
#pragma once

class SaveFile;

class FileSavedCallback
{
public:
    // The file was written. The record stays the window's: a receiver that needs it
    // after the call copies it.
    virtual void FileSaved(SaveFile *file) {}
    virtual ~FileSavedCallback() = default;
};
