// The tag editor's model: the online save being edited (the game screen's) and the views
// that observe it. Every change goes to the save server at once.
#pragma once

#include <string>
#include <vector>

class SaveInfo;
class TagsView;

class TagsModel
{
public:
    TagsModel() = default;
    virtual ~TagsModel() = default;

    // Appends the view and shows it the tags at once.
    void AddObserver(TagsView *observer);
    // The save is not owned; setting it notifies every observer.
    void SetSave(SaveInfo *newSave);
    SaveInfo *GetSave() { return save; }

    // Adds or removes the tag on the server; the save takes the server's list. A refusal
    // throws TagsModelException with the Client's last error and changes nothing.
    void AddTag(std::string tag);
    void RemoveTag(std::string tag);

private:
    void NotifyTagsChanged();

    SaveInfo *save = nullptr;
    std::vector<TagsView *> observers;
};
