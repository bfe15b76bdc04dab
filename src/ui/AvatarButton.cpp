/*
 * Fetches, keeps and draws one avatar and turns clicks into an action. Tick queues the request,
 * OnRequestDone takes over the image and Draw shows it from then on. The press and release
 * handlers share the pressed flag.
 */
#include "ui/AvatarButton.h"

#include <utility>

#include "client/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "ui/ContextMenu.h"

namespace ui
{
AvatarButton::AvatarButton(Point position, Point size, std::string name)
    : Component(position, size), Name(std::move(name))
{
}

AvatarButton::~AvatarButton()
{
    RequestBroker::Instance().UnregisterListener(this);
    delete avatar;
    delete action;
}

void AvatarButton::OnContextMenuItem(int) {}

void AvatarButton::Tick(float)
{
    if (avatar || requested || Name.empty())
        return;
    requested = true;
    RequestBroker::Instance().QueueAvatarFetch(Name, Size.X, Size.Y, this);
}

void AvatarButton::Draw(const Point &screenPos)
{
    if (avatar)
        GetCanvas()->DrawImage(avatar, screenPos.X, screenPos.Y, 255);
}

void AvatarButton::OnMouseClick(int x, int y, int button)
{
    if (button == 3)
    {
        if (Menu)
        {
            const Point at = ScreenPosition() + Point(x, y);
            Menu->Show(at.X, at.Y);
        }
        // Returns even without a menu, so a right press does not arm the button.
        return;
    }
    pressed = true;
}

void AvatarButton::OnMouseUnclick(int, int, int button)
{
    if (button != 1 || !pressed)
        return;
    // Cleared first, so nothing of the button is touched after the action has run.
    pressed = false;
    DoAction();
}

void AvatarButton::OnRequestDone(void *result, int)
{
    if (!result)
        return;
    delete avatar;
    // The button now owns the delivered image and deletes it in its destructor.
    avatar = static_cast<ImageBuffer *>(result);
}

void AvatarButton::DoAction()
{
    if (action)
        action->OnClick(this);
}

void AvatarButton::SetAction(AvatarButtonAction *newAction)
{
    delete action;
    action = newAction;
}
} // namespace ui
