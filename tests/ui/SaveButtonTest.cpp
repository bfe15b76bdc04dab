// The save tile: its score texts and vote bars, the title cut, the one thumbnail request
// (rendered, fetched from the fake save server reached through the proxy setting, or
// none), the pointer rules and menus, and a picture of tiles for a person to look at.
// The broker's image cache outlives each test, so every test uses save ids of its own.
// Test labels: threads
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/FakeHttpServer.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/http/HttpClient.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"
#include "graphics/PictureFiles.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/ContextMenu.h"
#include "ui/DeliveryWaits.h"
#include "ui/SaveButton.h"
#include "ui/TileRegions.h"
#include "ui/WidgetFixture.h"

namespace
{
// Logs every action call as "open", "secondary", "tertiary" or "selection".
class RecordingAction : public ui::SaveButtonAction
{
public:
    explicit RecordingAction(std::vector<std::string> &log) : log(log) {}
    void OnOpen(ui::SaveButton *) override { log.push_back("open"); }
    void OnSecondaryAction(ui::SaveButton *) override { log.push_back("secondary"); }
    void OnTertiaryAction(ui::SaveButton *) override { log.push_back("tertiary"); }
    void OnSelectionChanged(ui::SaveButton *sender) override
    {
        log.push_back(sender->GetSelected() ? "selection(on)" : "selection(off)");
    }

private:
    std::vector<std::string> &log;
};

// A tile that counts the results delivered to it.
class CountingTile : public ui::SaveButton
{
public:
    using ui::SaveButton::SaveButton;
    void OnRequestDone(void *result, int identifier) override
    {
        deliveries++;
        ui::SaveButton::OnRequestDone(result, identifier);
    }
    int deliveries = 0;
};

SaveInfo *OnlineSave(int id, int up, int down, const std::string &name = "A save", const std::string &user = "someone")
{
    return new SaveInfo(id, 0, 0, up, down, user, name);
}

// A small save with a row of dust across the middle: 128 by 72 pixels, 16:9.
GameSave *DustSave()
{
    auto *save = new GameSave(32, 18);
    for (int k = 0; k < 30; k++)
    {
        Particle &particle = save->particles[k];
        particle.type = PT_DUST;
        particle.x = float(4 * k + 4);
        particle.y = 36;
        particle.temp = 300;
    }
    save->particlesCount = 30;
    return save;
}

class SaveButtonTest : public WidgetTest
{
protected:
    // Tiles of 170 by 115: the thumbnail is 160 by 90 (115 − 25 = 90, 90 × 16/9 = 160),
    // which leaves room for the frame and vote bar beside it.
    static constexpr int TileW = 170;
    static constexpr int TileH = 115;

    void SetUp() override
    {
        WidgetTest::SetUp();
        HttpInit(server.Address().c_str());
    }
    void TearDown() override
    {
        // Nothing may be left in flight when the process ends: discard what is.
        broker.DeliverCompleted();
        broker.Shutdown();
        HttpInit(nullptr);
        WidgetTest::TearDown();
    }

    // A 16:9 picture, red on the left half and blue on the right.
    void ServeThumbnail(const std::string &path, int width = 320, int height = 180)
    {
        ImageBuffer image(width, height);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                image.Buffer[y * width + x] = x < width / 2 ? PixRGB(220, 40, 40) : PixRGB(40, 40, 220);
        const std::vector<unsigned char> packed = PackImageBuffer(image);
        server.Route(StaticServerHost, path, FakeHttpServer::Ok(std::string(packed.begin(), packed.end())));
    }
    template <typename Condition> bool TickUntil(Condition condition)
    {
        return TickAndDeliverUntil(engine, condition);
    }
    // Lets every result still to come arrive: the broker is left holding no request.
    void Settle() { ASSERT_TRUE(DeliverEverything()); }
    template <class T> T *AddTile(T *tile)
    {
        Add(tile);
        tile->SetAction(new RecordingAction(actions));
        return tile;
    }
    // Frame point of a tile-local point of a tile at window position (10, 10).
    static int FX(int x) { return WindowX + 10 + x; }
    static int FY(int y) { return WindowY + 10 + y; }
    std::vector<std::string> TakeActions()
    {
        std::vector<std::string> taken;
        taken.swap(actions);
        return taken;
    }

    RequestBroker &broker = RequestBroker::Instance();
    FakeHttpServer server;
    std::vector<std::string> actions;
};
} // namespace

TEST_F(SaveButtonTest, ScoreTextsAndBackgrounds)
{
    struct Case
    {
        int up, down;
        std::string votes, background, background2;
    } cases[] = {
        {0, 3, "-\xB2", "\xBB\xBC\xB9\xBA", "\xAD\xAE\xAB\xAC"},
        {0, 0, "\xAF", "\xBB\xB9\xBA", "\xAD\xAB\xAC"},
        {15, 3, "\xB0\xB1", "\xBB\xBC\xB9\xBA", "\xAD\xAE\xAB\xAC"},
    };
    for (const Case &c : cases)
    {
        ui::SaveButton tile({0, 0}, {TileW, TileH}, OnlineSave(1, c.up, c.down));
        SCOPED_TRACE(std::to_string(c.up - c.down));
        EXPECT_EQ(tile.VotesString, c.votes);
        EXPECT_EQ(tile.VotesBackground, c.background);
        EXPECT_EQ(tile.VotesBackground2, c.background2);
    }
}

TEST_F(SaveButtonTest, VoteBarHeights)
{
    struct Case
    {
        int up, down, heightUp, heightDown;
    } cases[] = {
        {100, 10, 32, 2}, {66, 33, 32, 15}, {2, 1, 4, 1}, {1, 0, 3, -1}, {0, 0, 0, 0},
        {0, 1, -1, 3},    {4, 0, 7, -1},    {6, 6, 15, 15}, {7, 2, 32, 8}, {34, 34, 32, 32},
    };
    for (const Case &c : cases)
    {
        ui::SaveButton tile({0, 0}, {TileW, TileH}, OnlineSave(1, c.up, c.down));
        SCOPED_TRACE(std::to_string(c.up) + " up, " + std::to_string(c.down) + " down");
        EXPECT_EQ(tile.VoteBarHeightUp, c.heightUp);
        EXPECT_EQ(tile.VoteBarHeightDown, c.heightDown);
    }
}

TEST_F(SaveButtonTest, TitlesWiderThanTheTileAreCut)
{
    const std::string longTitle = "A very long title for a save that will never fit";
    ASSERT_GT(Canvas::TextWidth(longTitle), 100);
    const std::string cut = longTitle.substr(0, Canvas::CharIndexAtX(longTitle, 100 - 22)) + "...";

    ui::SaveButton online({0, 0}, {100, TileH}, OnlineSave(1, 0, 0, longTitle));
    EXPECT_EQ(online.Title, cut);
    auto *file = new SaveFile("saves/x.stm");
    file->SetDisplayName(longTitle);
    ui::SaveButton local({0, 0}, {100, TileH}, file);
    EXPECT_EQ(local.Title, cut);

    ui::SaveButton fits({0, 0}, {100, TileH}, OnlineSave(1, 0, 0, "Short"));
    EXPECT_EQ(fits.Title, "Short");
    ui::SaveButton none({0, 0}, {100, TileH}, static_cast<SaveInfo *>(nullptr));
    EXPECT_EQ(none.Title, "");
    none.Tick(0);
    EXPECT_FALSE(none.WaitingForThumb);
}

TEST_F(SaveButtonTest, AnOnlineSaveWithItsDataIsRenderedOnceAtSixteenByNine)
{
    SaveInfo *save = OnlineSave(5001, 3, 1);
    save->SetGameSave(DustSave());
    auto *tile = AddTile(new CountingTile({10, 10}, {TileW, TileH}, save));
    Ticks(3);
    EXPECT_TRUE(tile->WaitingForThumb);
    ASSERT_TRUE(TickUntil([&] { return tile->Thumbnail != nullptr; }));
    Settle();
    Ticks(3);
    Settle();
    EXPECT_EQ(tile->deliveries, 1);
    EXPECT_FALSE(tile->WaitingForThumb);
    EXPECT_EQ(tile->Thumbnail->Width, 160);
    EXPECT_EQ(tile->Thumbnail->Height, 90);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SaveButtonTest, AnOnlineSaveWithAnIdIsFetchedOnceWithItsVersion)
{
    ServeThumbnail("/5002_7_small.sbi");
    SaveInfo *save = OnlineSave(5002, 3, 1);
    save->SetVersion(7);
    auto *tile = AddTile(new CountingTile({10, 10}, {TileW, TileH}, save));
    Ticks(3);
    ASSERT_TRUE(server.WaitForRequests(1));
    ASSERT_TRUE(TickUntil([&] { return tile->Thumbnail != nullptr; }));
    Ticks(3);
    Settle();
    EXPECT_EQ(server.RequestsFor("/5002_7_small.sbi").size(), 1u);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(tile->deliveries, 1);
    EXPECT_EQ(tile->Thumbnail->Width, 160);
    EXPECT_EQ(tile->Thumbnail->Height, 90);
}

// A tile narrower than the 16:9 box its height allows takes the box its width allows:
// a save with an id keeps 3 pixels on either side for its frame and vote bar.
TEST_F(SaveButtonTest, ANarrowTileTakesTheBoxItsWidthAllows)
{
    struct Case
    {
        int id; // 0: a local save
        ui::Point size;
        int thumbnailWidth, thumbnailHeight;
    };
    const Case cases[] = {
        {5011, {150, 115}, 144, 81},  // 115 − 25 = 90 would give 160 by 90
        {5012, {321, 221}, 314, 177}, // the online browser's tile: a box of 315 by 177
        {0, {319, 214}, 318, 179},    // the stamps browser's tile: a box of 319 by 179
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.size.X);
        ui::SaveButton *tile;
        if (c.id)
        {
            ServeThumbnail("/" + std::to_string(c.id) + "_small.sbi", 640, 360);
            tile = AddTile(new ui::SaveButton({10, 10}, c.size, OnlineSave(c.id, 5, 2)));
            tile->Save->SetPublished(true); // the unpublished icon stands 2 pixels above the tile
        }
        else
        {
            auto *file = new SaveFile("saves/dust.sav");
            file->SetGameSave(DustSave());
            tile = AddTile(new ui::SaveButton({10, 10}, c.size, file));
        }
        ASSERT_TRUE(TickUntil([&] { return tile->Thumbnail != nullptr; }));
        EXPECT_EQ(tile->Thumbnail->Width, c.thumbnailWidth);
        EXPECT_EQ(tile->Thumbnail->Height, c.thumbnailHeight);
        tileregions::ExpectThumbnailsInsideTiles(engine, {tile});
        window->RemoveComponent(tile);
        delete tile;
    }
}

TEST_F(SaveButtonTest, WithNothingToShowNothingIsAskedUntilThereIs)
{
    SaveInfo *save = OnlineSave(0, 0, 0);
    auto *online = AddTile(new CountingTile({10, 10}, {TileW, TileH}, save));
    auto *local = AddTile(new CountingTile({200, 10}, {TileW, TileH}, new SaveFile("saves/broken.sav")));
    Ticks(3);
    Settle();
    EXPECT_FALSE(online->WaitingForThumb);
    EXPECT_FALSE(local->WaitingForThumb);
    EXPECT_TRUE(server.Requests().empty());

    // The test repeats every frame: data that arrives later is rendered.
    save->SetGameSave(DustSave());
    engine.Tick();
    EXPECT_TRUE(online->WaitingForThumb);
    EXPECT_FALSE(local->WaitingForThumb);
    ASSERT_TRUE(TickUntil([&] { return online->Thumbnail != nullptr; }));
    EXPECT_EQ(online->deliveries, 1);
    EXPECT_EQ(local->deliveries, 0);
}

TEST_F(SaveButtonTest, ALocalSaveIsRenderedAndOneThatFailedToLoadSaysSo)
{
    auto *file = new SaveFile("saves/dust.sav");
    file->SetGameSave(DustSave());
    auto *loaded = AddTile(new CountingTile({10, 10}, {TileW, TileH}, file));
    auto *broken = AddTile(new CountingTile({200, 10}, {TileW, TileH}, new SaveFile("saves/broken.sav")));
    ASSERT_TRUE(TickUntil([&] { return loaded->Thumbnail != nullptr; }));
    EXPECT_EQ(loaded->Thumbnail->Width, 160);
    EXPECT_EQ(broken->Thumbnail, nullptr);

    Draw();
    // The error text, grey, centred in the broken tile at (H − 28) / 2, and nothing below it.
    const int textY = WindowY + 10 + (TileH - 28) / 2;
    const int textW = Canvas::TextWidth("Error loading save");
    const int textX = WindowX + 200 + (TileW - textW) / 2;
    EXPECT_EQ(MaxRed(textX, textY, textW, 10), 180);
    EXPECT_EQ(MaxRed(textX, textY + 12, textW, 10), 0);
}

TEST_F(SaveButtonTest, ANullDeliveryIsIgnored)
{
    ServeThumbnail("/5003_small.sbi");
    auto *tile = AddTile(new ui::SaveButton({10, 10}, {TileW, TileH}, OnlineSave(5003, 0, 0)));
    engine.Tick();
    ASSERT_TRUE(tile->WaitingForThumb);
    tile->OnRequestDone(nullptr, 0);
    EXPECT_TRUE(tile->WaitingForThumb);
    EXPECT_EQ(tile->Thumbnail, nullptr);
    ASSERT_TRUE(TickUntil([&] { return tile->Thumbnail != nullptr; }));
}

TEST_F(SaveButtonTest, NoDeliveryAfterDestruction)
{
    ServeThumbnail("/5004_small.sbi");
    auto *gone = new CountingTile({10, 10}, {TileW, TileH}, OnlineSave(5004, 0, 0));
    auto *kept = AddTile(new CountingTile({200, 10}, {TileW, TileH}, OnlineSave(5004, 0, 0)));
    gone->Tick(0);
    engine.Tick();
    ASSERT_TRUE(gone->WaitingForThumb);
    delete gone;
    // Both asked for the same address: the one request completes both, and only the tile
    // still there hears of it.
    ASSERT_TRUE(TickUntil([&] { return kept->Thumbnail != nullptr; }));
    Settle();
    EXPECT_EQ(kept->deliveries, 1);
}

TEST_F(SaveButtonTest, MenusAndTheirSelectItem)
{
    auto *online = AddTile(new ui::SaveButton({10, 10}, {TileW, TileH}, OnlineSave(0, 0, 0)));
    online->BuildContextMenu(0);
    auto *local = AddTile(new ui::SaveButton({200, 10}, {TileW, TileH}, new SaveFile("saves/a.sav")));
    local->BuildContextMenu(1);
    auto items = [](ui::SaveButton *tile) {
        std::vector<std::string> listed;
        for (const ui::ContextMenuItem &item : tile->Menu->items)
            listed.push_back(std::to_string(item.ID) + ":" + item.Text + (item.Enabled ? "" : "(off)"));
        return listed;
    };
    EXPECT_EQ(items(online),
              (std::vector<std::string>{"0:Open", "1:Select", "2:View History", "3:More by this user"}));
    EXPECT_EQ(items(local), (std::vector<std::string>{"0:Open", "2:Rename", "3:Delete"}));

    // Item 1 flips the selection even on a tile that is not selectable; the action hears of
    // it only when the tile is.
    online->OnContextMenuItem(1);
    EXPECT_TRUE(online->GetSelected());
    EXPECT_EQ(online->Menu->items[1].Text, "Deselect");
    EXPECT_TRUE(TakeActions().empty());
    online->SetSelectable(true);
    online->OnContextMenuItem(1);
    EXPECT_FALSE(online->GetSelected());
    EXPECT_EQ(online->Menu->items[1].Text, "Select");
    for (int item : {0, 2, 3, 7})
        online->OnContextMenuItem(item);
    for (int item : {0, 2, 3})
        local->OnContextMenuItem(item);
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"selection(off)", "open", "secondary", "tertiary", "open",
                                                      "secondary", "tertiary"}));

    // A right click shows the menu at the pointer; a tile without one ignores it.
    Click(FX(30), FY(30), 3);
    EXPECT_EQ(engine.CurrentWindow, online->Menu);
    engine.CloseWindow();
    auto *bare = AddTile(new ui::SaveButton({10, 200}, {TileW, TileH}, OnlineSave(0, 0, 0)));
    Click(FX(30), FY(220), 3);
    EXPECT_EQ(engine.CurrentWindow, window);
    EXPECT_FALSE(bare->GetSelected());
    EXPECT_TRUE(TakeActions().empty());
}

TEST_F(SaveButtonTest, PointerRules)
{
    auto *tile = AddTile(new ui::SaveButton({10, 10}, {TileW, TileH}, OnlineSave(0, 0, 0)));
    tile->BuildContextMenu(0);

    // A plain left click opens; the bottom 10 pixels run the tertiary action.
    Click(FX(60), FY(40));
    Click(FX(60), FY(TileH - 10));
    Click(FX(60), FY(TileH - 11));
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"open", "tertiary", "open"}));

    // The history spot counts only with votes shown.
    Click(FX(4), FY(TileH - 25));
    tile->SetShowVotes(true);
    Click(FX(4), FY(TileH - 25));
    Click(FX(9), FY(TileH - 25));
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"open", "secondary", "open"}));

    // The selection box of a tile that is not selectable opens it like the rest.
    Click(FX(TileW - 12), FY(12));
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"open"}));
    // On a selectable tile it toggles the selection and opens nothing.
    tile->SetSelectable(true);
    Click(FX(TileW - 12), FY(12));
    EXPECT_TRUE(tile->GetSelected());
    EXPECT_EQ(tile->Menu->items[1].Text, "Deselect");
    Click(FX(TileW - 20), FY(20));
    EXPECT_FALSE(tile->GetSelected());
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"selection(on)", "selection(off)"}));
    // Its edges: just outside the box opens.
    Click(FX(TileW - 5), FY(12));
    Click(FX(TileW - 12), FY(5));
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"open", "open"}));

    // The middle button toggles a selectable tile without opening it.
    Click(FX(60), FY(40), 2);
    EXPECT_TRUE(tile->GetSelected());
    EXPECT_EQ(TakeActions(), (std::vector<std::string>{"selection(on)"}));
    tile->SetSelectable(false);
    Click(FX(60), FY(40), 2);
    EXPECT_TRUE(tile->GetSelected());
    EXPECT_TRUE(TakeActions().empty());

    // A release without a press on the tile runs nothing.
    tile->IsButtonDown = false;
    Press(FX(300), FY(40));
    Release(FX(60), FY(40));
    EXPECT_TRUE(TakeActions().empty());
}

TEST_F(SaveButtonTest, APictureOfTiles)
{
    constexpr int PictureW = 180; // wide enough for the thumbnail and its vote bars
    ServeThumbnail("/5101_small.sbi");
    ServeThumbnail("/5102_small.sbi", 400, 225);
    auto *voted = AddTile(new ui::SaveButton({10, 10}, {PictureW, TileH}, OnlineSave(5101, 40, 12, "Voted and shown")));
    voted->Save->SetPublished(true);
    voted->SetShowVotes(true);
    SaveInfo *unpublished = OnlineSave(5102, 2, 1, "Unpublished, a long title here", "author");
    unpublished->SetPublished(false);
    auto *hidden = AddTile(new ui::SaveButton({200, 10}, {PictureW, TileH}, unpublished));
    hidden->SetShowVotes(true);
    hidden->SetSelectable(true);
    hidden->SetSelected(true);
    auto *file = new SaveFile("saves/dust.sav");
    file->SetDisplayName("Dust row");
    file->SetGameSave(DustSave());
    auto *local = AddTile(new ui::SaveButton({390, 10}, {PictureW, TileH}, file));
    AddTile(new ui::SaveButton({10, 140}, {PictureW, TileH}, new SaveFile("saves/broken.sav")));
    SaveInfo *draft = OnlineSave(0, 0, 0, "Not uploaded");
    draft->SetGameSave(DustSave());
    auto *notUploaded = AddTile(new ui::SaveButton({200, 140}, {PictureW, TileH}, draft));
    ASSERT_TRUE(TickUntil(
        [&] { return voted->Thumbnail && hidden->Thumbnail && local->Thumbnail && notUploaded->Thumbnail; }));
    Settle();
    MoveTo(WindowX + 200 + 4, WindowY + 10 + TileH - 25); // over the second tile's history spot
    Draw();
    // The selected tile's box, filled.
    EXPECT_EQ(Rgb(WindowX + 200 + PictureW - 13, WindowY + 10 + 13), std::make_tuple(255, 255, 255));
    WritePng(FramePart(canvas->GetFrame(), WindowX, WindowY, 590, 270), "save-tiles.png");
}
