/*
 * Builds the update texts from the channel and version numbers of an announced update. Both
 * functions choose by the same UpdateInfo channel values. An unknown channel gives an empty
 * notification, and a question with nothing after its new version heading.
 */
#include "screens/game/UpdateMessages.h"

#include "client/UpdateInfo.h"

namespace UpdateMessages
{
std::string NotificationMessage(int type)
{
    switch (type)
    {
    case UpdateInfo::Stable:
        return "A new version is available - click here to update";
    case UpdateInfo::Beta:
        return "A new beta is available - click here to update";
    case UpdateInfo::Snapshot:
        return "A new mod update is available - click here to update";
    default:
        return "";
    }
}

std::string Question(const UpdateInfo &info)
{
    std::string question = "Are you sure you want to run the updater? Please save any changes before updating.\n\n"
                           "Current version:\n Mod version " +
                           std::to_string(ModVersion) + "\nNew version:\n ";
    // Stable and beta versions are named by three numbers: 9, 5 and 300 give "9 5 Stable, Build
    // 300". A snapshot shows its Time as the mod version instead.
    switch (info.Type)
    {
    case UpdateInfo::Stable:
        question += std::to_string(info.Major) + " " + std::to_string(info.Minor) + " Stable, Build " +
                    std::to_string(info.Build);
        break;
    case UpdateInfo::Beta:
        question += std::to_string(info.Major) + " " + std::to_string(info.Minor) + " Beta, Build " +
                    std::to_string(info.Build);
        break;
    case UpdateInfo::Snapshot:
        question += "Mod version " + std::to_string(info.Time);
        break;
    default:
        break;
    }
    // The heading goes in together with the text, so an empty change log leaves no bare title.
    if (!info.Changelog.empty())
        question += "\n\nChangelog:\n" + info.Changelog;
    return question;
}
} // namespace UpdateMessages
