// The undo history of the game screen: a snapshot before each change, undo and redo.
// Every snapshot carries the Client's authorship record of its moment, and restoring a
// snapshot restores that record with it.
#include <algorithm>
#include <deque>

#include "client/Client.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

void GameController::HistorySnapshot()
{
    std::deque<Snapshot *> history = gameModel->GetHistory();
    unsigned int position = gameModel->GetHistoryPosition();
    Snapshot *snapshot = gameModel->GetSimulation()->MakeSnapshot();
    if (!snapshot)
        return;
    snapshot->authors = Client::Instance().GetAuthorInfo();

    // A new change ends the redo branch.
    while (history.size() > position)
    {
        delete history.back();
        history.pop_back();
    }
    // A stored limit of 0 keeps one step, so the oldest entry is only dropped from a
    // list that has one.
    const std::size_t limit = std::max(gameModel->GetUndoHistoryLimit(), 1u);
    if (history.size() >= limit)
    {
        delete history.front();
        history.pop_front();
        if (history.size() < position)
            position--;
    }
    history.push_back(snapshot);
    gameModel->SetHistory(history);
    gameModel->SetHistoryPosition(std::min<std::size_t>(history.size(), position + 1));

    delete gameModel->GetRedoHistory();
    gameModel->SetRedoHistory(nullptr);
}

void GameController::HistoryRestore()
{
    std::deque<Snapshot *> history = gameModel->GetHistory();
    if (history.empty())
        return;
    Simulation *sim = gameModel->GetSimulation();
    unsigned int position = gameModel->GetHistoryPosition();
    // The first undo of a series keeps the state it leaves, for redo.
    if (position == history.size())
    {
        Snapshot *redo = sim->MakeSnapshot();
        if (redo)
            redo->authors = Client::Instance().GetAuthorInfo();
        delete gameModel->GetRedoHistory();
        gameModel->SetRedoHistory(redo);
    }
    if (position > 0)
        position--;
    Snapshot *target = history[position];
    sim->RestoreSnapshot(*target);
    Client::Instance().SetAuthorInfo(target->authors);
    gameModel->SetHistory(history);
    gameModel->SetHistoryPosition(position);
}

void GameController::HistoryForward()
{
    std::deque<Snapshot *> history = gameModel->GetHistory();
    if (history.empty())
        return;
    unsigned int position = gameModel->GetHistoryPosition() + 1;
    Snapshot *target;
    if (position >= history.size())
    {
        target = gameModel->GetRedoHistory();
        position = history.size();
    }
    else
        target = history[position];
    if (!target)
        return;
    gameModel->GetSimulation()->RestoreSnapshot(*target);
    Client::Instance().SetAuthorInfo(target->authors);
    gameModel->SetHistoryPosition(position);
}
