/*
 * Shows a notice in one of two layouts: a fixed large one, or a small one that grows with its text
 * up to the scroll panel's limit. Both end in a single dismiss button, whose action closes the
 * window and asks for its deletion without reporting to anyone.
 */
#include "ui/dialogues/InformationMessage.h"

#include "ui/Button.h"
#include "ui/ButtonAction.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/DialogueLayout.h"

InformationMessage::InformationMessage(std::string title, std::string message, bool large)
    : ui::Window(ui::Point(-1, -1), ui::Point(200, 35))
{
    class DismissAction : public ui::ButtonAction
    {
    public:
        explicit DismissAction(InformationMessage *message) : message(message) {}
        void ActionCallback(ui::Button *) override
        {
            message->CloseIfActive();
            message->DestroyAfterEvent();
        }

    private:
        InformationMessage *message;
    };

    if (large)
    {
        // The size is fixed, so Position stays at −1 on both axes and the window is centred when
        // shown. The panel ends at 24 + 206 = 230, just above the button at 234.
        Size = ui::Point(400, 250);
        auto *panel = new ui::ScrollPanel(ui::Point(4, 24), ui::Point(392, 206));
        AddComponent(panel);
        ui::Label *messageLabel = dialogue::Message(ui::Point(4, 0), Size.X - 28, message);
        panel->AddChild(messageLabel);
        panel->InnerSize = ui::Point(392, messageLabel->Size.Y + 4);
    }
    else
    {
        dialogue::ScrollPanelMessage(this, message, Size.X - 8);
        Position.Y = (dialogue::ScreenHeight() - Size.Y) / 2;
    }
    // Made after the branch because its width follows Size.X: 392 when large, otherwise 192.
    AddComponent(dialogue::Title(ui::Point(4, 5), ui::Point(Size.X - 8, 16), title, ui::ColourLightBlue));

    ui::Button *dismiss =
        dialogue::PlainButton(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "Dismiss", new DismissAction(this));
    AddComponent(dismiss);
    OkayButton = dismiss;
    CancelButton = dismiss;
    ShowIfInactive();
}

InformationMessage::~InformationMessage() = default;

void InformationMessage::OnDraw()
{
    dialogue::DrawFrame(this);
}
