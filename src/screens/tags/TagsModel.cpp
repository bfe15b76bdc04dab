/*
 * Sends tag changes to the server through the Client and passes the outcome to the observing
 * views. Observers hear only of a new save or a successful change; a refusal leaves as an
 * exception before the save is touched.
 */
#include "screens/tags/TagsModel.h"

#include <list>
#include <memory>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "screens/tags/TagsModelException.h"
#include "screens/tags/TagsView.h"

void TagsModel::AddObserver(TagsView *observer)
{
    observers.push_back(observer);
    observer->NotifyTagsChanged(this);
}

void TagsModel::SetSave(SaveInfo *newSave)
{
    save = newSave;
    NotifyTagsChanged();
}

void TagsModel::AddTag(std::string tag)
{
    // Without a save there is no ID to send, so the request is dropped silently.
    if (!save)
        return;
    // The returned list belongs to this method, and the unique_ptr frees it on every way out, the
    // throw included. Null means refusal; an empty list is a valid answer.
    const std::unique_ptr<std::list<std::string>> tags(Client::Instance().AddTag(save->GetID(), tag));
    if (!tags)
        throw TagsModelException(Client::Instance().GetLastError());
    save->SetTags(*tags);
    NotifyTagsChanged();
}

void TagsModel::RemoveTag(std::string tag)
{
    if (!save)
        return;
    const std::unique_ptr<std::list<std::string>> tags(Client::Instance().RemoveTag(save->GetID(), tag));
    if (!tags)
        throw TagsModelException(Client::Instance().GetLastError());
    save->SetTags(*tags);
    NotifyTagsChanged();
}

void TagsModel::NotifyTagsChanged()
{
    for (TagsView *observer : observers)
        observer->NotifyTagsChanged(this);
}
