// Stand-ins for the model notifications that painting and the HUD read, each setting only
// the field it names; the game window's own notifications replace them.
#include "graphics/Renderer.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/Tool.h"

// Stand-in: the renderer the frame is drawn with.
void GameView::NotifyRendererChanged(GameModel *sender) { ren = sender->GetRenderer(); }

// Stand-in: the brush whose cursor is drawn.
void GameView::NotifyBrushChanged(GameModel *sender) { activeBrush = sender->GetBrush(); }

// Stand-in: whether the zoom window is on.
void GameView::NotifyZoomChanged(GameModel *sender) { zoomEnabled = sender->GetZoomEnabled(); }

// Stand-in: the cell-grid cursor and the points-for-fill rule follow the last tool.
void GameView::NotifyLastToolChanged(GameModel *sender)
{
    if (Tool *tool = sender->GetLastTool())
    {
        wallBrush = tool->GetBlocky();
        lastToolIsSimTool = tool->GetIdentifier().find("DEFAULT_TOOL_") != std::string::npos;
    }
}

// Stand-in: the centred info tip.
void GameView::NotifyInfoTipChanged(GameModel *sender)
{
    infoTip = sender->GetInfoTip();
    infoTipPresence = 120;
}

// Stand-in: the tool tip's text.
void GameView::NotifyToolTipChanged(GameModel *sender) { toolTip = sender->GetToolTip(); }

// Stand-in: the on-screen log, newest first, 20 entries at most.
void GameView::NotifyLogChanged(GameModel *sender, std::string entry)
{
    logEntries.emplace_front(std::move(entry), 600);
    if (logEntries.size() > 20)
        logEntries.pop_back();
}
