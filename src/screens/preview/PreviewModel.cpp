/*
 * Runs up to three downloads side by side and joins their results into one record with its game
 * save and one page of comments. RequestSave starts them, and Update takes over each one as it
 * finishes. Data and information may arrive in either order; whichever comes second triggers
 * OnSaveDataReady, which reads the data into the record. Comments are independent of both, with
 * commentsLoaded acting as the lock against overlapping page requests. Views are told after each
 * change and read the new state back through the getters.
 */
#include "screens/preview/PreviewModel.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <list>
#include <memory>

#include "Arguments.h"
#include "client/AsyncDownload.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "client/ParseException.h"
#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"
#include "client/SaveReplies.h"
#include "client/ServerRequests.h"
#include "screens/preview/PreviewModelException.h"
#include "screens/preview/PreviewView.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
// A download of the address, authenticated as the logged-in user when there is one.
AsyncDownload *StartDownload(const std::string &url, bool authenticated)
{
    auto *download = new AsyncDownload(url, false);
    if (authenticated)
    {
        // A user id of 0 means no login; the request then goes out without the headers.
        const User user = Client::Instance().GetAuthUser();
        if (user.UserID)
            download->SetAuthHeaders(std::to_string(user.UserID), user.SessionID);
    }
    download->Start();
    return download;
}

// A finished download's result; the body is freed with the object.
struct DownloadResult
{
    char *body = nullptr;
    int length = 0;
    int status = 0;

    // Finish fills length and status and hands over the body, which this object then owns. Update
    // clears its pointer to the download straight afterwards, so a download is finished only once.
    // Copying is deleted because two copies would free the same body.
    explicit DownloadResult(AsyncDownload *download) { body = download->Finish(&length, &status); }
    ~DownloadResult() { std::free(body); }
    DownloadResult(const DownloadResult &) = delete;
    DownloadResult &operator=(const DownloadResult &) = delete;

    // An empty body is no answer: it reads as the missing-body status.
    bool Usable() const { return body && length > 0 && status == 200; }
};

// Leaves the Client's last error describing the status, as the error texts need.
void DescribeStatus(int status)
{
    Client::Instance().ParseServerReturn(nullptr, status, true);
}

// A text member: absent or null reads as empty; a number or a container is a value of the
// wrong kind.
std::string Text(const Json::Value &value, const char *name)
{
    // Null has to be tested first, since a JSON null is not a string and would otherwise be
    // refused.
    if (value.isNull())
        return "";
    if (!value.isString())
        throw ReplyReadError(std::string("\"") + name + "\" is no text");
    return value.asString();
}
std::string TextMember(const Json::Value &root, const char *name)
{
    return Text(ReplyDocument::Member(root, name), name);
}

// The information reply, each member checked for its kind before it is read.
SaveInfo *ReadSaveInfo(const Json::Value &root)
{
    using namespace ReplyDocument;
    // Every member is read into a local before the record is allocated, so a member of the wrong
    // kind throws without leaking a half-filled SaveInfo.
    const int id = Int(root, "ID");
    const int votesUp = Int(root, "ScoreUp");
    const int votesDown = Int(root, "ScoreDown");
    const int vote = Int(root, "ScoreMine");
    std::string userName = TextMember(root, "Username");
    std::string name = TextMember(root, "Name");
    std::string description = TextMember(root, "Description");
    const int created = Int(root, "DateCreated");
    const int updated = Int(root, "Date");
    const bool published = Bool(root, "Published");
    const bool favourite = Bool(root, "Favourite");
    const int comments = Int(root, "Comments");
    const int views = Int(root, "Views");
    const int version = Int(root, "Version");
    // A missing list is accepted and means no tags; a value of another kind makes the whole reply
    // unreadable.
    const Json::Value &tagList = Member(root, "Tags");
    if (!tagList.isNull() && !tagList.isArray())
        throw ReplyReadError("\"Tags\" is no list");
    std::list<std::string> tags;
    for (const Json::Value *tag : SaveReplies::Elements(tagList))
        tags.push_back(Text(*tag, "Tags"));

    auto *info = new SaveInfo(id, created, updated, votesUp, votesDown, vote, std::move(userName), std::move(name),
                              std::move(description), published, std::move(tags));
    info->favourite = favourite;
    info->comments = comments;
    info->views = views;
    info->SetVersion(version);
    return info;
}

// One comment of a page; the special accounts' names get their colour.
SaveComment *ReadComment(const Json::Value &entry)
{
    if (!entry.isObject())
        throw ReplyReadError("a comment is no object");
    // Held by a unique_ptr until the end, because each of the member reads below may throw.
    auto comment = std::make_unique<SaveComment>();
    // The user id comes as text in this reply, unlike the numeric members of the information
    // reply.
    comment->UserID = StringToInt(TextMember(entry, "UserID"));
    comment->Username = TextMember(entry, "Username");
    comment->FormattedUsername = TextMember(entry, "FormattedUsername");
    comment->Text = TextMember(entry, "Text");
    const std::vector<std::string> special = SaveReplies::GetSpecialAccounts();
    if (std::find(special.begin(), special.end(), comment->FormattedUsername) != special.end())
        comment->FormattedUsername = SaveReplies::SpecialAccountPrefix + comment->FormattedUsername;
    return comment.release();
}
} // namespace

PreviewModel::PreviewModel() = default;

PreviewModel::~PreviewModel()
{
    for (AsyncDownload *download : {saveDataDownload, saveInfoDownload, commentsDownload})
        if (download)
            download->Cancel();
    delete saveInfo;
    delete saveData;
    ClearComments();
}

void PreviewModel::AddObserver(PreviewView *view)
{
    // The view is called back at once, normally before anything is loaded, so its handlers must
    // cope with a null record and null comments.
    observers.push_back(view);
    view->NotifySaveChanged(this);
    view->NotifyCommentsChanged(this);
    view->NotifyCommentsPageChanged(this);
    view->NotifyCommentBoxEnabledChanged(this);
}

void PreviewModel::StartSaveDataDownload(const std::string &path)
{
    saveDataDownload = StartDownload(ServerRequests::StaticServerUrl(path), false);
}

void PreviewModel::StartCommentsDownload()
{
    // Pages count from 1 but the server's offset from 0: page 1 asks for Start=0, page 3 for
    // Start=40, both with Count=20.
    const std::string path = "/Browse/Comments.json?ID=" + std::to_string(requestedId) +
                             "&Start=" + std::to_string((commentsPageNumber - 1) * CommentsPerPage) +
                             "&Count=" + std::to_string(CommentsPerPage);
    commentsDownload = StartDownload(ServerRequests::SaveServerUrl(path), true);
}

void PreviewModel::RequestSave(int saveID, int saveDate)
{
    requestedId = saveID;
    requestedDate = saveDate;
    delete saveInfo;
    saveInfo = nullptr;
    DeleteSaveData();
    ClearComments();
    if (!observers.empty())
    {
        NotifySaveChanged();
        NotifyCommentsChanged();
    }

    const std::string id = std::to_string(saveID);
    const std::string date = std::to_string(saveDate);
    // Save 123 with date 0 is fetched as "/123.kvs", with date 456 as "/123_456.kvs". The same
    // rule decides below whether the information request carries a date.
    StartSaveDataDownload(saveDate ? "/" + id + "_" + date + ".kvs" : "/" + id + ".kvs");
    std::string infoPath = "/Browse/View.json?ID=" + id;
    if (saveDate)
        infoPath += "&Date=" + date;
    saveInfoDownload = StartDownload(ServerRequests::SaveServerUrl(infoPath), true);

    if (!doOpen)
    {
        commentsLoaded = false;
        StartCommentsDownload();
    }
}

void PreviewModel::RequestCommentsPage(int pageNumber)
{
    if (!commentsLoaded)
        return;
    // Lowering the flag locks out further page requests until Update has taken this page over.
    commentsLoaded = false;
    ClearComments();
    // Set before the download starts, because StartCommentsDownload works out the offset from it.
    commentsPageNumber = pageNumber;
    if (!doOpen)
        StartCommentsDownload();
    // Sent with no comments present, so views empty their column and already show the new page
    // number while the page loads.
    NotifyCommentsChanged();
    NotifyCommentsPageChanged();
}

int PreviewModel::GetCommentsPageCount() const
{
    // Rounds up: 40 comments give 59 / 20 = 2 pages, 41 give 60 / 20 = 3. No comments give 0,
    // which is raised to 1.
    const int pages = (commentsTotal + CommentsPerPage - 1) / CommentsPerPage;
    return pages > 1 ? pages : 1;
}

void PreviewModel::Update()
{
    if (saveDataDownload && saveDataDownload->CheckDone())
    {
        const DownloadResult result(saveDataDownload);
        saveDataDownload = nullptr;
        // Sets the Client's last error for this very download; the error branch below reads it
        // back.
        DescribeStatus(result.status);
        if (result.Usable())
        {
            DeleteSaveData();
            saveData = new std::vector<char>(result.body, result.body + result.length);
            // Without the record the data just waits; the information branch picks it up, possibly
            // later in this same call.
            if (saveInfo)
                OnSaveDataReady();
        }
        else
            NotifySaveLoadingError(Client::Instance().GetLastError());
    }

    if (saveInfoDownload && saveInfoDownload->CheckDone())
    {
        const DownloadResult result(saveInfoDownload);
        saveInfoDownload = nullptr;
        DescribeStatus(result.status);
        if (result.Usable())
        {
            if (ParseSaveInfo(result.body))
            {
                // Tested after parsing, because ParseSaveInfo may have dropped the data in favour
                // of the fallback save. In that case the data branch finishes the job in a later
                // Update.
                if (saveData)
                    OnSaveDataReady();
            }
            else
                NotifySaveLoadingError("Could not parse save info");
        }
        else
            NotifySaveLoadingError(Client::Instance().GetLastError());
    }

    if (commentsDownload && commentsDownload->CheckDone())
    {
        const DownloadResult result(commentsDownload);
        commentsDownload = nullptr;
        // A failed page raises no error message: the comments stay empty, and the flag below is
        // raised all the same, so another page can be asked for.
        ClearComments();
        DescribeStatus(result.status);
        if (result.Usable())
            ParseComments(result.body);
        commentsLoaded = true;
        NotifyCommentsChanged();
        NotifyCommentsPageChanged();
    }
}

bool PreviewModel::ParseSaveInfo(const char *text)
{
    // The old record goes before the reading starts and the pointer is cleared, so a throw leaves
    // no record rather than a deleted one.
    delete saveInfo;
    saveInfo = nullptr;
    try
    {
        const Json::Value root = ReplyDocument::Parse(text);
        saveInfo = ReadSaveInfo(root);
    }
    catch (const std::exception &)
    {
        // Bad JSON, a value of the wrong kind, or the JSON layer's own exceptions.
        return false;
    }

    // Asked for save 500 and given a record with id 404, the model drops the data of 500, whether
    // it is still on its way or already here, and loads the fallback save's data instead. Someone
    // who asked for save 404 itself gets its own data.
    if (saveInfo->GetID() == 404 && requestedId != 404)
    {
        if (saveDataDownload)
            saveDataDownload->Cancel();
        DeleteSaveData();
        StartSaveDataDownload("/" + std::to_string(FallbackSaveID) + ".kvs");
    }
    return true;
}

void PreviewModel::OnSaveDataReady()
{
    // The total is taken over only here, so the page count stays at its earlier value until both
    // record and data are in.
    commentsTotal = saveInfo->comments;
    try
    {
        // The reader gets a copy, so saveData stays with the model.
        auto *gameSave = new GameSave(std::vector<char>(*saveData));
        // Only a notice: the game save is still put into the record and can be opened.
        if (gameSave->fromNewerVersion)
            new ErrorMessage("This save is from a newer version",
                             "Please update SBX in game or at " + SaveServerWebAddress);
        saveInfo->SetGameSave(gameSave);
    }
    catch (const ParseException &error)
    {
        // The record stays without a game save, and canOpen makes the view disable its Open
        // button.
        new ErrorMessage("Error", error.what());
        canOpen = false;
    }
    catch (const std::exception &error)
    {
        // Anything else the reader runs into is unreadable data too.
        new ErrorMessage("Error", error.what());
        canOpen = false;
    }

    if (!observers.empty())
    {
        NotifySaveChanged();
        NotifyCommentsPageChanged();
        // Comments that arrived before the record are shown again, because the view colours the
        // save author's name and needs the record for that.
        if (commentsLoaded)
            NotifyCommentsChanged();
    }
}

bool PreviewModel::ParseComments(const char *text)
{
    ClearComments();
    // Created before parsing, so an empty list gives an empty vector, while null means that no
    // page is there.
    saveComments = new std::vector<SaveComment *>;
    try
    {
        const Json::Value root = ReplyDocument::Parse(text);
        if (!root.isArray())
            return false;
        for (Json::ArrayIndex i = 0; i < root.size(); i++)
            saveComments->push_back(ReadComment(root[i]));
    }
    catch (const std::exception &)
    {
        return false;
    }
    return true;
}

void PreviewModel::SetFavourite(bool favourite)
{
    if (!saveInfo)
        return;
    Client &client = Client::Instance();
    // The server is asked first; when it refuses, the throw leaves the record and the views
    // unchanged.
    if (client.FavouriteSave(saveInfo->GetID(), favourite) != 0)
        throw PreviewModelException(std::string(favourite ? "Error, could not fav. the save: "
                                                           : "Error, could not unfav. the save: ") +
                                    client.GetLastError());
    saveInfo->favourite = favourite;
    NotifySaveChanged();
}

void PreviewModel::CommentAdded()
{
    // Both counts go up because OnSaveDataReady copies the record's count over the total; raising
    // only the total would lose the new comment there.
    if (saveInfo)
        saveInfo->comments++;
    commentsTotal++;
}

void PreviewModel::SetCommentBoxEnabled(bool enabled)
{
    // An unchanged state must not be announced, since the view answers by rebuilding its comment
    // box and would lose the text typed so far.
    if (enabled == commentBoxEnabled)
        return;
    commentBoxEnabled = enabled;
    NotifyCommentBoxEnabledChanged();
}

void PreviewModel::ClearComments()
{
    if (!saveComments)
        return;
    for (SaveComment *comment : *saveComments)
        delete comment;
    delete saveComments;
    saveComments = nullptr;
}

void PreviewModel::DeleteSaveData()
{
    delete saveData;
    saveData = nullptr;
}

void PreviewModel::NotifySaveLoadingError(const std::string &message)
{
    // Views are expected only to store the message, as Update is still working through its
    // downloads at this point.
    for (PreviewView *view : observers)
        view->SaveLoadingError(message);
}

void PreviewModel::NotifySaveChanged()
{
    for (PreviewView *view : observers)
        view->NotifySaveChanged(this);
}

void PreviewModel::NotifyCommentsChanged()
{
    for (PreviewView *view : observers)
        view->NotifyCommentsChanged(this);
}

void PreviewModel::NotifyCommentsPageChanged()
{
    for (PreviewView *view : observers)
        view->NotifyCommentsPageChanged(this);
}

void PreviewModel::NotifyCommentBoxEnabledChanged()
{
    for (PreviewView *view : observers)
        view->NotifyCommentBoxEnabledChanged(this);
}
