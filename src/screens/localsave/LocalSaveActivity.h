// The small window that names the current simulation and writes it as "Saves/<name>.kvs",
// with a thumbnail of the save rendered in the background under the name box. A
// successful write hands the window's record to the callback and closes the window.
#pragma once

#include <string>

#include "WindowActivity.h"
#include "client/RequestListener.h"
#include "client/SaveFile.h"

class FileSavedCallback;
class ImageBuffer;
namespace ui
{
class Textbox;
}

class LocalSaveActivity : public WindowActivity, public RequestListener
{
public:
    static constexpr int Width = 220;
    static constexpr int Height = 200;
    static constexpr const char *Directory = "Saves";
    static constexpr const char *Extension = ".kvs";

    class CancelAction;
    class SaveAction;

    // Copies the record and owns the callback (which may be null); shows itself and,
    // when the record holds a save, queues its thumbnail.
    LocalSaveActivity(SaveFile save, FileSavedCallback *callback);
    // Unregisters from the request broker, so that a late thumbnail is not delivered,
    // and deletes the thumbnail and the callback.
    ~LocalSaveActivity() override;

    // The backdrop picture, the frame and the thumbnail.
    void OnDraw() override;
    // Refuses a blank name or one that would leave "Saves", names the record, asks
    // before overwriting, writes.
    virtual void Save();
    // The thumbnail (an ImageBuffer*) replaces the one shown; the identifier is ignored.
    void OnRequestDone(void *result, int identifier) override;

    // Stamps the authorship, serialises and writes the file; on success tells the
    // callback and exits. Every failure shows an error and leaves the window open.
    void WriteSave(std::string path);

    SaveFile &GetSaveFile() { return save; }
    ImageBuffer *GetThumbnail() const { return thumbnail; }
    ui::Textbox *GetNameBox() const { return filenameField; }

private:
    SaveFile save;
    ImageBuffer *thumbnail = nullptr;
    ui::Textbox *filenameField;
    FileSavedCallback *callback;
};
