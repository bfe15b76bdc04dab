// The texts of an announced newer version: the notification's message and the question
// asked before the updater runs.
#pragma once

#include <string>

class UpdateInfo;

namespace UpdateMessages
{
// The program's own mod version, shown as the current version.
constexpr int ModVersion = 1;

// The notification's text for the update channel; empty for an unknown channel, which
// gets no notification.
std::string NotificationMessage(int type);
// The "Run Updater" question: the current and the new version, and the change log when
// there is one.
std::string Question(const UpdateInfo &info);
} // namespace UpdateMessages
