// The X11 clipboard: copies claim the CLIPBOARD selection, requests from other
// programs are answered from the kept text, pastes ask the owner and wait for its
// answer while the program's own events go on being handled.
#include "Clipboard.h"

#include <X11/Xatom.h>

#include <cstdio>
#include <cstring>

#include "ClipboardX11.h"
#include "CrashScreen.h"
#include "SdlFrontEnd.h"

Atom clipboardAtom = None;
Atom targetsAtom = None;
Atom utf8StringAtom = None;

namespace
{
std::string clipboardText;
bool joinedToX = false;
bool pasteWaiting = false;

Display *WindowDisplay()
{
    return windowManagerInfo.info.x11.display;
}

Window OwnWindow()
{
    return windowManagerInfo.info.x11.window;
}

// The display lock of SDL's X11 connection, held for the scope; X errors raised by the
// calls in the scope are caught and counted instead of ending the program.
class XCallScope
{
public:
    XCallScope()
    {
        windowManagerInfo.info.x11.lock_func();
        errorsSeen = 0;
        previousHandler = XSetErrorHandler(CountError);
    }
    ~XCallScope()
    {
        XSync(WindowDisplay(), False);
        XSetErrorHandler(previousHandler);
        windowManagerInfo.info.x11.unlock_func();
    }
    XCallScope(const XCallScope &) = delete;
    XCallScope &operator=(const XCallScope &) = delete;

    // Waits for the server's answers so far; true when one of them was an error.
    bool Failed()
    {
        XSync(WindowDisplay(), False);
        return errorsSeen != 0;
    }

private:
    FrontEndCallScope frontEndCall;
    static int CountError(Display *, XErrorEvent *)
    {
        errorsSeen++;
        return 0;
    }
    static inline int errorsSeen = 0;
    XErrorHandler previousHandler;
};

void AnswerSelectionRequest(const XSelectionRequestEvent &request)
{
    XCallScope scope;
    Display *display = WindowDisplay();
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    // Clients that name no property expect the answer in the target's name.
    reply.xselection.property = request.property != None ? request.property : request.target;
    reply.xselection.time = request.time;
    if (request.target == targetsAtom)
    {
        const Atom targets[] = {targetsAtom, XA_STRING, utf8StringAtom};
        XChangeProperty(display, request.requestor, reply.xselection.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(targets), 3);
    }
    else if (request.target == XA_STRING || request.target == utf8StringAtom)
    {
        // The text goes with its zero byte, as stored, for both targets.
        XChangeProperty(display, request.requestor, reply.xselection.property, request.target, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(clipboardText.c_str()),
                        int(clipboardText.size() + 1));
    }
    else
        reply.xselection.property = None;
    // A property the server would not take (a text too large for one change) is a refusal.
    if (scope.Failed())
        reply.xselection.property = None;
    XSendEvent(display, request.requestor, False, 0, &reply);
}

bool IsAnswerToOwnRequest(const SDL_Event &event)
{
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent &x = event.syswm.msg->event.xevent;
    return x.type == SelectionNotify && x.xselection.requestor == OwnWindow();
}

// Waits for the owner's SelectionNotify, handing every other event on; false when
// none came within the bound.
bool WaitForAnswer()
{
    const Uint32 start = SDL_GetTicks();
    SDL_Event event;
    while (SDL_GetTicks() - start < PasteWaitMs)
    {
        bool got;
        {
            FrontEndCallScope scope;
            got = SDL_PollEvent(&event);
            if (!got)
                SDL_Delay(1);
        }
        if (!got)
            continue;
        if (IsAnswerToOwnRequest(event))
            return true;
        HandleSdlEvent(event);
    }
    return false;
}

std::string ReadAnswer()
{
    XCallScope scope;
    Display *display = WindowDisplay();
    Atom type;
    int format;
    unsigned long items = 0, remaining = 0;
    unsigned char *data = nullptr;
    XGetWindowProperty(display, OwnWindow(), clipboardAtom, 0, 0, False, AnyPropertyType, &type, &format, &items,
                       &remaining, &data);
    if (data)
        XFree(data);
    data = nullptr;
    if (scope.Failed() || remaining == 0)
        return "";
    std::string result;
    const int status = XGetWindowProperty(display, OwnWindow(), clipboardAtom, 0, long(remaining), False,
                                          AnyPropertyType, &type, &format, &items, &remaining, &data);
    if (status == Success && !scope.Failed())
    {
        if (data)
            result.assign(reinterpret_cast<const char *>(data), strnlen(reinterpret_cast<const char *>(data), items));
        XDeleteProperty(display, OwnWindow(), clipboardAtom);
    }
    else
    {
        std::fputs("Failed to pull from clipboard\n", stdout);
        result = "?";
    }
    if (data)
        XFree(data);
    return result;
}
} // namespace

void InternClipboardAtoms()
{
    windowManagerInfo.info.x11.lock_func();
    Display *display = WindowDisplay();
    clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
    targetsAtom = XInternAtom(display, "TARGETS", False);
    utf8StringAtom = XInternAtom(display, "UTF8_STRING", False);
    windowManagerInfo.info.x11.unlock_func();
    joinedToX = display != nullptr;
}

void HandleClipboardEvent(const XEvent &event)
{
    if (!joinedToX)
        return;
    if (event.type == SelectionRequest)
        AnswerSelectionRequest(event.xselectionrequest);
    else if (event.type == SelectionClear)
    {
        windowManagerInfo.info.x11.lock_func();
        clipboardText.clear();
        windowManagerInfo.info.x11.unlock_func();
    }
}

void PushClipboard(const std::string &text)
{
    clipboardText = text;
    if (!joinedToX)
        return;
    XCallScope scope;
    XSetSelectionOwner(WindowDisplay(), clipboardAtom, OwnWindow(), CurrentTime);
    XFlush(WindowDisplay());
}

std::string PullClipboard()
{
    if (!joinedToX)
        return clipboardText;
    // A paste asked for by an event handled while one waits gets nothing.
    if (pasteWaiting)
        return "";
    {
        XCallScope scope;
        Display *display = WindowDisplay();
        if (XGetSelectionOwner(display, clipboardAtom) == None)
            return "";
        XConvertSelection(display, clipboardAtom, utf8StringAtom, clipboardAtom, OwnWindow(), CurrentTime);
        XFlush(display);
        if (scope.Failed())
            return "";
    }
    pasteWaiting = true;
    const bool answered = WaitForAnswer();
    pasteWaiting = false;
    if (!answered)
        return "";
    return ReadAnswer();
}
