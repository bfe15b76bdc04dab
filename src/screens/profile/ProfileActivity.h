// The window with one save-server user's public profile: avatar, name, age, location,
// website, save statistics and biography. On the logged-in user's own profile, location
// and biography are editable, "Save" sends them back and "Edit Avatar" opens the save
// server's avatar page. Both requests run on the request broker; a failure is shown in
// an error dialogue on the next tick, after which the window closes. The window shows
// itself when made and deletes itself after it exits.
#pragma once

#include <atomic>
#include <string>

#include "WindowActivity.h"
#include "client/RequestListener.h"
#include "client/UserInfo.h"

namespace ui
{
class Button;
class Component;
class ScrollPanel;
} // namespace ui

class ProfileActivity : public WindowActivity, public RequestListener
{
public:
    static constexpr int Width = 236;
    static constexpr int Height = 300;

    // Builds and shows the window, then asks for the profile.
    explicit ProfileActivity(std::string username);
    // Unregisters from the broker, so that a request still running is dropped.
    ~ProfileActivity() override;

    // Shows a pending error (blocking), then exits.
    void OnTick(float dt) override;
    void OnDraw() override;
    // Escape and a press outside both close the window.
    void OnTryExit(ExitCause cause) override;

    // On the main thread: the profile (a UserInfo, deleted here) while loading, else the
    // save's success, which closes the window.
    void OnRequestDone(void *result, int identifier) override;
    // On the broker's worker: records the error for the next tick.
    void OnRequestFailed(int identifier) override;

    // Fills the window from a profile.
    void setUserInfo(UserInfo newInfo);
    // Sends the edited location and biography, once, when the profile is shown and editable.
    void Save(ui::Button *sender);
    // Grows the panel with the biography; a view at the bottom stays at the bottom.
    void ResizeArea();

    ui::ScrollPanel *scrollPanel = nullptr; // the latest one setUserInfo made; owned by the window
    ui::Component *location = nullptr;      // a Textbox when editable, else a Label
    ui::Component *bio = nullptr;           // a Textbox when editable, else a Label
    ui::Button *saveButton = nullptr;       // only on one's own profile
    UserInfo info;
    bool editable = false;
    bool loading = false;
    bool saving = false;
    // Written by the worker after errorText is complete (release), read by the main
    // thread before it reads the text (acquire).
    std::atomic<bool> errorPending{false};
    std::string errorText;
};
