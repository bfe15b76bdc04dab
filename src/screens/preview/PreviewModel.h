// What the preview screen shows of one online save: its information record, its save data,
// the current page of comments, and the flags for opening, commenting and paging. The three
// downloads (data from the static content host, information and one comment page from the
// save server) run on the download worker and are polled once a frame by Update, so loading
// never blocks the main thread. Views are told of each kind of change by a notifier of the
// same name. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "client/SaveComment.h"

class AsyncDownload;
class PreviewView;
class SaveInfo;

class PreviewModel
{
public:
    // Comments on one page.
    static constexpr int CommentsPerPage = 20;
    // The save shown for an information record whose id reads 404.
    static constexpr int FallbackSaveID = 2157797;

    PreviewModel();
    // Cancels the downloads in flight; deletes the record, the data and the comments.
    virtual ~PreviewModel();
    PreviewModel(const PreviewModel &) = delete;
    PreviewModel &operator=(const PreviewModel &) = delete;

    // Appends the view and brings it up to date with the four notifications.
    void AddObserver(PreviewView *view);
    // Forgets what was loaded and starts the data and information downloads, and the
    // current comment page unless the save is to be opened at once.
    void RequestSave(int saveID, int saveDate);
    // Ignored while a page is on its way.
    void RequestCommentsPage(int pageNumber);
    // Takes the results of the finished downloads: data, information, comments.
    void Update();
    // A blocking server call; throws PreviewModelException when it fails.
    void SetFavourite(bool favourite);
    // One more comment on the save; tells no one.
    void CommentAdded();
    void SetCommentBoxEnabled(bool enabled);
    void SetDoOpen(bool doOpen) { this->doOpen = doOpen; }

    bool GetDoOpen() const { return doOpen; }
    bool GetCanOpen() const { return canOpen; }
    bool GetCommentBoxEnabled() const { return commentBoxEnabled; }
    bool GetCommentsLoaded() const { return commentsLoaded; }
    // Whether a download of the save's data, information or comments has not been taken over.
    bool DownloadsUnderWay() const { return saveDataDownload || saveInfoDownload || commentsDownload; }
    int GetCommentsPageNum() const { return commentsPageNumber; }
    // At least 1: 0 to 20 comments are one page.
    int GetCommentsPageCount() const;
    SaveInfo *GetSaveInfo() const { return saveInfo; }
    std::vector<SaveComment *> *GetComments() const { return saveComments; }
    int GetCommentsTotal() const { return commentsTotal; }
    int GetRequestedSaveID() const { return requestedId; }
    int GetRequestedSaveDate() const { return requestedDate; }

    void ClearComments();
    void NotifySaveChanged();
    void NotifyCommentsChanged();
    void NotifyCommentsPageChanged();
    void NotifyCommentBoxEnabledChanged();

    // The reply readers; false when the text is no JSON of the expected shape or a
    // value has the wrong kind. A failed comment page keeps the comments read before.
    bool ParseSaveInfo(const char *text);
    bool ParseComments(const char *text);
    // Reads the data into the record once both are present.
    void OnSaveDataReady();

private:
    void StartSaveDataDownload(const std::string &path);
    void StartCommentsDownload();
    void NotifySaveLoadingError(const std::string &message);
    void DeleteSaveData();

    bool doOpen = false;
    bool canOpen = true;
    std::vector<PreviewView *> observers;
    SaveInfo *saveInfo = nullptr;
    std::vector<char> *saveData = nullptr;
    std::vector<SaveComment *> *saveComments = nullptr;
    AsyncDownload *saveDataDownload = nullptr;
    AsyncDownload *saveInfoDownload = nullptr;
    AsyncDownload *commentsDownload = nullptr;
    int requestedId = 0;
    int requestedDate = 0;
    bool commentBoxEnabled = false;
    bool commentsLoaded = false;
    int commentsTotal = 0;
    int commentsPageNumber = 1;
};
