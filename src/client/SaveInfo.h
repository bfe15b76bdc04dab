// The record of one save on the online save server: identity, author, title, votes,
// counters, tags (always sorted byte-wise) and, once downloaded, the save data, which
// the record owns.
#pragma once

#include <list>
#include <string>

class GameSave;

class SaveInfo
{
public:
    int id;
    int createdDate;
    int updatedDate;
    int votesUp;
    int votesDown;
    int vote;
    bool favourite; // written directly by the online client
    int comments;   // written directly by the online client
    int views;      // written directly by the online client
    int version;
    std::string userName;
    std::string name;
    std::string description;
    bool published;
    std::list<std::string> tags; // ascending by unsigned byte-wise comparison, duplicates kept
    GameSave *gameSave;          // owned; null while not loaded

    // For search results and uploads: no description, not published, no tags.
    SaveInfo(int id, int createdDate, int updatedDate, int votesUp, int votesDown, std::string userName,
             std::string name);
    SaveInfo(int id, int createdDate, int updatedDate, int votesUp, int votesDown, int vote, std::string userName,
             std::string name, std::string description, bool published, std::list<std::string> tags);
    // Copies every field but favourite, which starts false; the save data is deep-copied.
    SaveInfo(const SaveInfo &other);
    SaveInfo &operator=(const SaveInfo &) = delete;
    ~SaveInfo();

    int GetID() { return id; }
    void SetID(int newID) { id = newID; }
    std::string GetName() { return name; }
    void SetName(const std::string &newName) { name = newName; }
    std::string GetDescription() { return description; }
    void SetDescription(const std::string &newDescription) { description = newDescription; }
    bool GetPublished() { return published; }
    void SetPublished(bool newPublished) { published = newPublished; }
    int GetVote() { return vote; }
    void SetVote(int newVote) { vote = newVote; }
    std::string GetUserName() { return userName; }
    void SetUserName(const std::string &newUserName) { userName = newUserName; }
    int GetVotesUp() { return votesUp; }
    void SetVotesUp(int newVotesUp) { votesUp = newVotesUp; }
    int GetVotesDown() { return votesDown; }
    void SetVotesDown(int newVotesDown) { votesDown = newVotesDown; }
    int GetVersion() { return version; }
    void SetVersion(int newVersion) { version = newVersion; }

    // Borrowed; the record keeps ownership.
    GameSave *GetGameSave() { return gameSave; }
    // Deletes the held save and takes ownership of the given one (null: none).
    void SetGameSave(GameSave *newGameSave);

    std::list<std::string> GetTags() { return tags; }
    // Replaces the tags with a sorted copy.
    void SetTags(std::list<std::string> newTags);
};
