/*
 * Builds a small window around one number, shown as the text of a copy button below a hint. The
 * constructor lays out every component, registers one button for both answers and shows the window
 * as its last step. The button's action and OnTryExit end the same way: the window is closed first
 * and its deletion is put off until the current event is over.
 */
#include "ui/dialogues/SaveIDMessage.h"

#include <string>

#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/CopyTextButton.h"
#include "ui/Label.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

// Centred on the 1600 by 900 simulation area, not on the whole screen.
SaveIDMessage::SaveIDMessage(int saveID) : ui::Window(ui::Point(678, 405), ui::Point(244, 90))
{
    class DismissAction : public ui::ButtonAction
    {
    public:
        explicit DismissAction(SaveIDMessage *message) : message(message) {}
        void ActionCallback(ui::Button *) override
        {
            message->CloseIfActive();
            // This runs inside a click on a button that belongs to the window, so deleting the
            // window here would take the button and this action away while they are still in use.
            message->DestroyAfterEvent();
        }

    private:
        SaveIDMessage *message;
    };

    const std::string title = "Save ID";
    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(Canvas::TextWidth(title) + 20, 16), title,
                                 ui::ColourLightBlue));

    const std::string saved = "Saved Successfully!";
    auto *savedLabel = new ui::Label(ui::Point(4, 24), ui::Point(Canvas::TextWidth(saved) + 20, 16), saved);
    savedLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    savedLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    AddComponent(savedLabel);

    const std::string hint = "Click the box below to copy the save id";
    const int hintWidth = Canvas::TextWidth(hint);
    // The box is the text plus 20, so taking off the same 20 before halving centres it: a 200 wide
    // hint gives x = (244 - 200 - 20) / 2 = 12 and a right edge at 232, leaving 12 on both sides.
    auto *hintLabel = new ui::Label(ui::Point((Size.X - hintWidth - 20) / 2, 35), ui::Point(hintWidth + 20, 16), hint);
    hintLabel->TextColour = ui::Colour(150, 150, 150, 255);
    hintLabel->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    AddComponent(hintLabel);

    const std::string id = std::to_string(saveID);
    const int idWidth = Canvas::TextWidth(id);
    AddComponent(new ui::CopyTextButton(ui::Point((Size.X - idWidth - 10) / 2, 50), ui::Point(idWidth + 10, 18), id,
                                        hintLabel));

    auto *ok = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "OK", "");
    ok->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    ok->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    ok->SetAction(new DismissAction(this));
    AddComponent(ok);
    // With one button in both roles, Return and Escape run the same DismissAction.
    OkayButton = ok;
    CancelButton = ok;
    ShowIfInactive();
}

SaveIDMessage::~SaveIDMessage() = default;

void SaveIDMessage::OnDraw()
{
    dialogue::DrawFrame(this);
}

void SaveIDMessage::OnTryExit(ExitCause cause)
{
    CloseIfActive();
    DestroyAfterEvent();
}
