// A component that shows one save-server user's avatar and reports clicks on it. The
// image is fetched in the background the first time the button is ticked with a name,
// at the component's own size; until it arrives (or for good, when the fetch fails)
// nothing is drawn.
#pragma once

#include <string>

#include "client/RequestListener.h"
#include "ui/Component.h"

class ImageBuffer;

namespace ui
{
class AvatarButton;

class AvatarButtonAction
{
public:
    virtual void OnClick(AvatarButton *sender) {}
    virtual ~AvatarButtonAction() = default;
};

class AvatarButton : public Component, public RequestListener
{
public:
    AvatarButton(Point position, Point size, std::string name);
    // Unregisters first, so that a later result never reaches a deleted button.
    ~AvatarButton() override;

    void OnContextMenuItem(int item) override;
    // Asks for the avatar once, on the first tick that has a name.
    void Tick(float dt) override;
    // The image at its delivered size, or nothing.
    void Draw(const Point &screenPos) override;
    // The right button shows the context menu (when there is one); any other arms the button.
    void OnMouseClick(int x, int y, int button) override;
    // A left release on the armed button runs the action.
    void OnMouseUnclick(int x, int y, int button) override;
    // On the main thread; a null result is ignored.
    void OnRequestDone(void *result, int identifier) override;
    virtual void DoAction();

    // The button owns the action.
    void SetAction(AvatarButtonAction *newAction);

    std::string Name; // may be assigned after construction

private:
    ImageBuffer *avatar = nullptr; // owned
    bool requested = false;        // never cleared: a failed fetch is not retried
    bool pressed = false;
    AvatarButtonAction *action = nullptr; // owned
};
} // namespace ui
