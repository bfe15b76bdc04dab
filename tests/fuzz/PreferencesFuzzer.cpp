// libFuzzer target for the preferences file: any bytes must be read and written back without a
// crash, and what was written must read and write again to the same bytes. Run with
// -close_fd_mask=2: the reader reports a file that is no JSON on the error stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PreferencesRoundTrip.h"

namespace
{
// A folder of the run's own for the file, removed when the run ends.
struct RunFolder
{
    RunFolder()
    {
        if (!mkdtemp(folder.data()))
            std::abort();
    }
    ~RunFolder() { std::filesystem::remove_all(folder); }
    std::string folder = (std::filesystem::temp_directory_path() / "siltbox-preferences-fuzz-XXXXXX").string();
};

const std::string &PreferencesPath()
{
    static const RunFolder run;
    static const std::string path = run.folder + "/silt.pref";
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (CheckPreferencesBytes(PreferencesPath(), reinterpret_cast<const char *>(data), size))
        std::abort();
    return 0;
}
