// The tag editor's controller: owns the model and the window. Its owner shows the window,
// polls HasExited and deletes the controller.
#pragma once

#include <string>

class ControllerCallback;
class SaveInfo;
class TagsModel;
class TagsView;

class TagsController
{
public:
    // The callback (owned) may be null; the save is the owner's.
    TagsController(ControllerCallback *callback, SaveInfo *save);
    // Closes the window when it is current, then deletes the model, the window and the callback.
    virtual ~TagsController();
    TagsController(const TagsController &) = delete;
    TagsController &operator=(const TagsController &) = delete;

    // May throw TagsModelException.
    void AddTag(std::string tag);
    void RemoveTag(std::string tag);
    SaveInfo *GetSave();
    // Closes the window, runs the callback, sets HasExited.
    void Exit();

    TagsView *GetView() const { return tagsView; }
    TagsModel *GetModel() const { return tagsModel; }

    bool HasExited = false;

private:
    ControllerCallback *callback;
    TagsView *tagsView;
    TagsModel *tagsModel;
};
