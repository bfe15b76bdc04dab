// What the file browser hands its owner when the user opens a file; the owner subclasses
// it and the browser that receives it owns it and deletes it with itself.
#pragma once

class SaveFile;

class FileSelectedCallback
{
public:
    virtual ~FileSelectedCallback() = default;
    // The opened file: a copy with its save already read, owned by the receiver.
    virtual void FileSelected(SaveFile *file) {}
};
